/*
 * Hands its texts, element name and player call to the parameterless base; Clone completes it.
 */
#include "actions/CForwardBehavior.h"

#include <wx/intl.h>

CForwardBehavior::CForwardBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Forward"), _("One scene forward"), "ForwardAction", "forward()")
{
}

std::unique_ptr<CBehavior> CForwardBehavior::Clone() const
{
    return std::make_unique<CForwardBehavior>(*this);
}
