#pragma once

#include "actions/CParameterlessBehavior.h"

// "Previous scene", stored as "PreviousSceneAction", published as "previousScene()".
class CPreviousSceneBehavior : public CParameterlessBehavior
{
public:
    CPreviousSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
