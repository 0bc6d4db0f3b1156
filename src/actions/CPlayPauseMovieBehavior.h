#pragma once

#include "actions/CParameterlessBehavior.h"

// "Play/pause movie": neither stored nor published.
class CPlayPauseMovieBehavior : public CParameterlessBehavior
{
public:
    CPlayPauseMovieBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
