#pragma once

#include "actions/CBehavior.h"

// Action stored as "ResetAction".
class CResetBehavior : public CBehavior
{
public:
    CResetBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
