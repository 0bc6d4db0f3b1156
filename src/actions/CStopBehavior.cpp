/*
 * Supplies the translated texts, element name and player call for stopping autorotation;
 * CParameterlessBehavior does the rest.
 */
#include "actions/CStopBehavior.h"

#include <wx/intl.h>

CStopBehavior::CStopBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Stop"), _("Stop autorotation"), "StopAction", "stop()")
{
}

std::unique_ptr<CBehavior> CStopBehavior::Clone() const
{
    return std::make_unique<CStopBehavior>(*this);
}
