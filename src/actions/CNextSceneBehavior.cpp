#include "actions/CNextSceneBehavior.h"

#include <wx/intl.h>

CNextSceneBehavior::CNextSceneBehavior() : CBehavior("NextSceneAction", _("Next scene"))
{
}

std::unique_ptr<CBehavior> CNextSceneBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CNextSceneBehavior(*this));
}
