#pragma once

#include "actions/CParameterlessBehavior.h"

// "Reset", stored as "ResetAction", published as "reset()".
class CResetBehavior : public CParameterlessBehavior
{
public:
    CResetBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
