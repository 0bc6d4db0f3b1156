#include "actions/CZoomOutBehavior.h"

#include <wx/intl.h>

CZoomOutBehavior::CZoomOutBehavior() : CBehavior("ZoomOutAction", _("Zoom out"))
{
}

std::unique_ptr<CBehavior> CZoomOutBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CZoomOutBehavior(*this));
}
