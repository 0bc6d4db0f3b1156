#include "actions/CFullScreenBehavior.h"

#include <wx/intl.h>

CFullScreenBehavior::CFullScreenBehavior() : CBehavior("FullScreenAction", _("Full screen"))
{
}

std::unique_ptr<CBehavior> CFullScreenBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CFullScreenBehavior(*this));
}
