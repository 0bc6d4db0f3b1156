#pragma once

#include "actions/CControlBehavior.h"

// "Zoom in": the "zoomIn" motion of the scene viewer or the map viewer.
class CZoomInBehavior : public CControlBehavior
{
public:
    CZoomInBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
