#include "actions/CExecuteScriptBehavior.h"

#include <wx/intl.h>

CExecuteScriptBehavior::CExecuteScriptBehavior() : CBehavior("ExecuteScriptAction", _("Execute script"))
{
}

std::unique_ptr<CBehavior> CExecuteScriptBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CExecuteScriptBehavior(*this));
}
