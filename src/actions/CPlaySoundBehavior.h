#pragma once

#include "actions/CParameterlessBehavior.h"

// "Play sound": neither stored nor published.
class CPlaySoundBehavior : public CParameterlessBehavior
{
public:
    CPlaySoundBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
