#pragma once

#include "actions/CBehavior.h"

// Action stored as "SwitchToMapAction".
class CSwitchToMapBehavior : public CBehavior
{
public:
    CSwitchToMapBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
