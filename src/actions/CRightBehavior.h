#pragma once

#include "actions/CBehavior.h"

// Action stored as "RightAction".
class CRightBehavior : public CBehavior
{
public:
    CRightBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
