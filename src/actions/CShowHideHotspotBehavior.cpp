#include "actions/CShowHideHotspotBehavior.h"

#include <wx/intl.h>

CShowHideHotspotBehavior::CShowHideHotspotBehavior(const wxString& name)
    : CBehavior(name == _("Show/hide radar") ? "ShowHideRadarAction" : "ShowHideHotspotAction",
                name)
{
}

std::unique_ptr<CBehavior> CShowHideHotspotBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CShowHideHotspotBehavior(*this));
}
