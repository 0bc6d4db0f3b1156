#pragma once

#include "actions/CBehavior.h"

// Action stored as "StopAction".
class CStopBehavior : public CBehavior
{
public:
    CStopBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
