/*
 * Passes its element and motion names to CControlBehavior, then sets the translated name and
 * description itself.
 */
#include "actions/CRightBehavior.h"

#include <wx/intl.h>

CRightBehavior::CRightBehavior() : CControlBehavior("RightAction", "right")
{
    ActionName = _("Right");
    Description = _("Scene turns right automatically");
}

std::unique_ptr<CBehavior> CRightBehavior::Clone() const
{
    return std::make_unique<CRightBehavior>(*this);
}
