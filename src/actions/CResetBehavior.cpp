#include "actions/CResetBehavior.h"

#include <wx/intl.h>

CResetBehavior::CResetBehavior() : CBehavior("ResetAction", _("Reset"))
{
}

std::unique_ptr<CBehavior> CResetBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CResetBehavior(*this));
}
