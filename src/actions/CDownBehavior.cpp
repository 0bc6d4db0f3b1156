#include "actions/CDownBehavior.h"

#include <wx/intl.h>

CDownBehavior::CDownBehavior() : CBehavior("DownAction", _("Turn down"))
{
}

std::unique_ptr<CBehavior> CDownBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CDownBehavior(*this));
}
