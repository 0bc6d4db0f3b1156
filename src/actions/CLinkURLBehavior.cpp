#include "actions/CLinkURLBehavior.h"

#include <wx/intl.h>

CLinkURLBehavior::CLinkURLBehavior() : CBehavior("LinkURLAction", _("Link to URL"))
{
}

std::unique_ptr<CBehavior> CLinkURLBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CLinkURLBehavior(*this));
}
