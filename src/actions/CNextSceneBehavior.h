#pragma once

#include "actions/CParameterlessBehavior.h"

// "Next scene", stored as "NextSceneAction", published as "nextScene()".
class CNextSceneBehavior : public CParameterlessBehavior
{
public:
    CNextSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
