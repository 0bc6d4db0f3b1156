#pragma once

#include "actions/CBehavior.h"

// Action stored as "UpAction".
class CUpBehavior : public CBehavior
{
public:
    CUpBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
