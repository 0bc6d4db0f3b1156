#include "actions/CPreviousSceneBehavior.h"

#include <wx/intl.h>

CPreviousSceneBehavior::CPreviousSceneBehavior() : CBehavior("PreviousSceneAction", _("Previous scene"))
{
}

std::unique_ptr<CBehavior> CPreviousSceneBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CPreviousSceneBehavior(*this));
}
