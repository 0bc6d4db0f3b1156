#include "actions/CStopBehavior.h"

#include <wx/intl.h>

CStopBehavior::CStopBehavior() : CBehavior("StopAction", _("Stop"))
{
}

std::unique_ptr<CBehavior> CStopBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CStopBehavior(*this));
}
