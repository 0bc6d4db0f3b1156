/*
 * Passes its two identifiers to the control base and translates its texts once, at construction.
 */
#include "actions/CUpBehavior.h"

#include <wx/intl.h>

CUpBehavior::CUpBehavior() : CControlBehavior("UpAction", "up")
{
    ActionName = _("Up");
    Description = _("Scene moves up automatically");
}

std::unique_ptr<CBehavior> CUpBehavior::Clone() const
{
    return std::make_unique<CUpBehavior>(*this);
}
