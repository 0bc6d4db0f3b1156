#include "actions/CClosePopupWindowBehavior.h"

#include <wx/intl.h>

CClosePopupWindowBehavior::CClosePopupWindowBehavior() : CBehavior("ClosePopupWindowAction", _("Close Popupwindow"))
{
}

std::unique_ptr<CBehavior> CClosePopupWindowBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CClosePopupWindowBehavior(*this));
}

wxString CClosePopupWindowBehavior::GetName() const
{
    return GetKeptValue("Name");
}

void CClosePopupWindowBehavior::SetPopupWindowName(const wxString& name)
{
    SetKeptValue("Name", name);
}
