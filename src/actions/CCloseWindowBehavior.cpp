/*
 * Hands its texts, element name and player call to the parameterless base; only Clone is written
 * here.
 */
#include "actions/CCloseWindowBehavior.h"

#include <wx/intl.h>

CCloseWindowBehavior::CCloseWindowBehavior()
    : CParameterlessBehavior(_("Window"), _("Close window"), _("Close the virtual tour"), "CloseWindowAction", "closeWindow()")
{
}

std::unique_ptr<CBehavior> CCloseWindowBehavior::Clone() const
{
    return std::make_unique<CCloseWindowBehavior>(*this);
}
