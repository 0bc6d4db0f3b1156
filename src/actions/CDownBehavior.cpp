/*
 * Supplies the downward motion's names and texts; reading, writing and publishing come from
 * CControlBehavior.
 */
#include "actions/CDownBehavior.h"

#include <wx/intl.h>

CDownBehavior::CDownBehavior() : CControlBehavior("DownAction", "down")
{
    ActionName = _("Down");
    Description = _("Scene moves down automatically");
}

std::unique_ptr<CBehavior> CDownBehavior::Clone() const
{
    return std::make_unique<CDownBehavior>(*this);
}
