/*
 * Defines the zoom-out action, whose label and description keep the language in force at
 * construction.
 */
#include "actions/CZoomOutBehavior.h"

#include <wx/intl.h>

CZoomOutBehavior::CZoomOutBehavior() : CControlBehavior("ZoomOutAction", "zoomOut")
{
    ActionName = _("Zoom out");
    Description = _("Scene zooms out");
}

std::unique_ptr<CBehavior> CZoomOutBehavior::Clone() const
{
    return std::make_unique<CZoomOutBehavior>(*this);
}
