#pragma once

#include "actions/CParameterlessBehavior.h"

// "Show/hide mapviewer", stored as "ShowHideMapViewerAction", published as "showMapviewer()".
class CShowHideMapViewerBehavior : public CParameterlessBehavior
{
public:
    CShowHideMapViewerBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
