/*
 * Supplies the translated texts, element name and player call for printing; CParameterlessBehavior
 * does the rest.
 */
#include "actions/CPrintPageBehavior.h"

#include <wx/intl.h>

CPrintPageBehavior::CPrintPageBehavior()
    : CParameterlessBehavior(_("Misc"), _("Print page"), _("Print the virtual tour"), "PrintAction", "print()")
{
}

std::unique_ptr<CBehavior> CPrintPageBehavior::Clone() const
{
    return std::make_unique<CPrintPageBehavior>(*this);
}
