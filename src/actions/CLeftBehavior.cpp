#include "actions/CLeftBehavior.h"

#include <wx/intl.h>

CLeftBehavior::CLeftBehavior() : CBehavior("LeftAction", _("Turn left"))
{
}

std::unique_ptr<CBehavior> CLeftBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CLeftBehavior(*this));
}
