#pragma once

#include "actions/CParameterlessBehavior.h"

// "Backward", stored as "BackwardAction", published as "backward()".
class CBackWardBehavior : public CParameterlessBehavior
{
public:
    CBackWardBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
