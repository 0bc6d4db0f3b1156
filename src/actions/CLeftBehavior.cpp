/*
 * Supplies the leftward motion's names and texts; reading, writing and publishing come from
 * CControlBehavior.
 */
#include "actions/CLeftBehavior.h"

#include <wx/intl.h>

CLeftBehavior::CLeftBehavior() : CControlBehavior("LeftAction", "left")
{
    ActionName = _("Left");
    Description = _("Scene turns left automatically");
}

std::unique_ptr<CBehavior> CLeftBehavior::Clone() const
{
    return std::make_unique<CLeftBehavior>(*this);
}
