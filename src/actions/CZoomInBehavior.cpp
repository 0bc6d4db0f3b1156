#include "actions/CZoomInBehavior.h"

#include <wx/intl.h>

CZoomInBehavior::CZoomInBehavior() : CBehavior("ZoomInAction", _("Zoom in"))
{
}

std::unique_ptr<CBehavior> CZoomInBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CZoomInBehavior(*this));
}
