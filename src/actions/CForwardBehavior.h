#pragma once

#include "actions/CParameterlessBehavior.h"

// "Forward", stored as "ForwardAction", published as "forward()".
class CForwardBehavior : public CParameterlessBehavior
{
public:
    CForwardBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
