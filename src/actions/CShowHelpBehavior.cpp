/*
 * Supplies translated texts and a player call for the help; the empty element name keeps Write
 * from storing it.
 */
#include "actions/CShowHelpBehavior.h"

#include <wx/intl.h>

CShowHelpBehavior::CShowHelpBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Show help"), _("Show the tour's help"), "", "showHelp()")
{
}

std::unique_ptr<CBehavior> CShowHelpBehavior::Clone() const
{
    return std::make_unique<CShowHelpBehavior>(*this);
}
