#pragma once

#include "actions/CBehavior.h"

// Action stored as "MuteAction".
class CMuteSoundBehavior : public CBehavior
{
public:
    CMuteSoundBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
