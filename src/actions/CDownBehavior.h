#pragma once

#include "actions/CControlBehavior.h"

// "Down": the "down" motion of the scene viewer or the map viewer.
class CDownBehavior : public CControlBehavior
{
public:
    CDownBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
