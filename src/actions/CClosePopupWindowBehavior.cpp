#include "actions/CClosePopupWindowBehavior.h"

#include <wx/intl.h>

CClosePopupWindowBehavior::CClosePopupWindowBehavior() : CBehavior("ClosePopupWindowAction", _("Close Popupwindow"))
{
}

std::unique_ptr<CBehavior> CClosePopupWindowBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CClosePopupWindowBehavior(*this));
}
