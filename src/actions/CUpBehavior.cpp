#include "actions/CUpBehavior.h"

#include <wx/intl.h>

CUpBehavior::CUpBehavior() : CBehavior("UpAction", _("Turn up"))
{
}

std::unique_ptr<CBehavior> CUpBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CUpBehavior(*this));
}
