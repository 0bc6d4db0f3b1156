#include "actions/CShowHideMapViewerBehavior.h"

#include <wx/intl.h>

CShowHideMapViewerBehavior::CShowHideMapViewerBehavior() : CBehavior("ShowHideMapViewerAction", _("Show/hide map viewer"))
{
}

std::unique_ptr<CBehavior> CShowHideMapViewerBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CShowHideMapViewerBehavior(*this));
}
