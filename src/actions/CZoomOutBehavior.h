#pragma once

#include "actions/CControlBehavior.h"

// "Zoom out": the "zoomOut" motion of the scene viewer or the map viewer.
class CZoomOutBehavior : public CControlBehavior
{
public:
    CZoomOutBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
