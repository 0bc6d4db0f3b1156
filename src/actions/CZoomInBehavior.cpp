/*
 * Defines the zoom-in action; Clone() copies the whole object, so base fields come along too.
 */
#include "actions/CZoomInBehavior.h"

#include <wx/intl.h>

CZoomInBehavior::CZoomInBehavior() : CControlBehavior("ZoomInAction", "zoomIn")
{
    ActionName = _("Zoom in");
    Description = _("Scene zooms in");
}

std::unique_ptr<CBehavior> CZoomInBehavior::Clone() const
{
    return std::make_unique<CZoomInBehavior>(*this);
}
