#include "actions/CSwitchToMapBehavior.h"

#include <wx/intl.h>

CSwitchToMapBehavior::CSwitchToMapBehavior() : CBehavior("SwitchToMapAction", _("Link to map"))
{
}

std::unique_ptr<CBehavior> CSwitchToMapBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CSwitchToMapBehavior(*this));
}

wxString CSwitchToMapBehavior::GetDestMapName() const
{
    return GetKeptValue("DestMapName");
}

void CSwitchToMapBehavior::SetDestMapName(const wxString& name)
{
    SetKeptValue("DestMapName", name);
}
