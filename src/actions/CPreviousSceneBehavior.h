#pragma once

#include "actions/CBehavior.h"

// Action stored as "PreviousSceneAction".
class CPreviousSceneBehavior : public CBehavior
{
public:
    CPreviousSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
