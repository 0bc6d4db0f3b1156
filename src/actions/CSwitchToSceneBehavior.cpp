#include "actions/CSwitchToSceneBehavior.h"

#include <wx/intl.h>

CSwitchToSceneBehavior::CSwitchToSceneBehavior() : CBehavior("SwitchToSceneAction", _("Link to scene"))
{
}

std::unique_ptr<CBehavior> CSwitchToSceneBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CSwitchToSceneBehavior(*this));
}

wxString CSwitchToSceneBehavior::GetDestSceneName() const
{
    return GetKeptValue("DestSceneName");
}

void CSwitchToSceneBehavior::SetDestSceneName(const wxString& name)
{
    SetKeptValue("DestSceneName", name);
}
