#pragma once

#include "actions/CControlBehavior.h"

// "Left": the "left" motion of the scene viewer or the map viewer.
class CLeftBehavior : public CControlBehavior
{
public:
    CLeftBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
