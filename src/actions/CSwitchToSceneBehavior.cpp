#include "actions/CSwitchToSceneBehavior.h"

#include <wx/intl.h>

CSwitchToSceneBehavior::CSwitchToSceneBehavior() : CBehavior("SwitchToSceneAction", _("Link to scene"))
{
}

std::unique_ptr<CBehavior> CSwitchToSceneBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CSwitchToSceneBehavior(*this));
}
