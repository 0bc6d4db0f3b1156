#pragma once

#include "actions/CParameterlessBehavior.h"

// "Mute/sound", stored as "MuteAction", published as "mute()".
class CMuteSoundBehavior : public CParameterlessBehavior
{
public:
    CMuteSoundBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
