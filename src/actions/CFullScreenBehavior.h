#pragma once

#include "actions/CBehavior.h"

// Action stored as "FullScreenAction".
class CFullScreenBehavior : public CBehavior
{
public:
    CFullScreenBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
