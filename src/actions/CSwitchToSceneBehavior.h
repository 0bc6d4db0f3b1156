#pragma once

#include "actions/CBehavior.h"

// Action stored as "SwitchToSceneAction".
class CSwitchToSceneBehavior : public CBehavior
{
public:
    CSwitchToSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
