#pragma once

#include "actions/CBehavior.h"

// Action stored as "NextSceneAction".
class CNextSceneBehavior : public CBehavior
{
public:
    CNextSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
