#include "actions/CCloseWindowBehavior.h"

#include <wx/intl.h>

CCloseWindowBehavior::CCloseWindowBehavior() : CBehavior("CloseWindowAction", _("Close window"))
{
}

std::unique_ptr<CBehavior> CCloseWindowBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CCloseWindowBehavior(*this));
}
