#pragma once

#include "actions/CBehavior.h"

// Action stored as "DownAction".
class CDownBehavior : public CBehavior
{
public:
    CDownBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
