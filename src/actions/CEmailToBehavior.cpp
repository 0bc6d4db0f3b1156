#include "actions/CEmailToBehavior.h"

#include <wx/intl.h>

CEmailToBehavior::CEmailToBehavior() : CBehavior("EmailAction", _("Send e-mail"))
{
}

std::unique_ptr<CBehavior> CEmailToBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CEmailToBehavior(*this));
}
