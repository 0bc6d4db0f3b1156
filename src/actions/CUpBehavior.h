#pragma once

#include "actions/CControlBehavior.h"

// "Up": the "up" motion of the scene viewer or the map viewer.
class CUpBehavior : public CControlBehavior
{
public:
    CUpBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
