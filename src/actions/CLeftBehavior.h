#pragma once

#include "actions/CBehavior.h"

// Action stored as "LeftAction".
class CLeftBehavior : public CBehavior
{
public:
    CLeftBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
