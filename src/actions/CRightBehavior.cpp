#include "actions/CRightBehavior.h"

#include <wx/intl.h>

CRightBehavior::CRightBehavior() : CBehavior("RightAction", _("Turn right"))
{
}

std::unique_ptr<CBehavior> CRightBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CRightBehavior(*this));
}
