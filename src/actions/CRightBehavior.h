#pragma once

#include "actions/CControlBehavior.h"

// "Right": the "right" motion of the scene viewer or the map viewer.
class CRightBehavior : public CControlBehavior
{
public:
    CRightBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
