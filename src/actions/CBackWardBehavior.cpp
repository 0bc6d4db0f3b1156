/*
 * Supplies the fixed texts of the backward action to its base class and copies itself through
 * Clone.
 */
#include "actions/CBackWardBehavior.h"

#include <wx/intl.h>

CBackWardBehavior::CBackWardBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Backward"), _("One scene backward"), "BackwardAction", "backward()")
{
}

std::unique_ptr<CBehavior> CBackWardBehavior::Clone() const
{
    return std::make_unique<CBackWardBehavior>(*this);
}
