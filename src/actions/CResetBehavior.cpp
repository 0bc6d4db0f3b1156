/*
 * Supplies the translated texts, element name and player call for resetting a scene;
 * CParameterlessBehavior does the rest.
 */
#include "actions/CResetBehavior.h"

#include <wx/intl.h>

CResetBehavior::CResetBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Reset"), _("Reset scene to its initial setup"), "ResetAction", "reset()")
{
}

std::unique_ptr<CBehavior> CResetBehavior::Clone() const
{
    return std::make_unique<CResetBehavior>(*this);
}
