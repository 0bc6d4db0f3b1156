#include "actions/CShowHidePopupWindowBehavior.h"

#include <wx/intl.h>

CShowHidePopupWindowBehavior::CShowHidePopupWindowBehavior() : CBehavior("ShowHidePopupWindowAction", _("Show/Hide Popupwindow"))
{
}

std::unique_ptr<CBehavior> CShowHidePopupWindowBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CShowHidePopupWindowBehavior(*this));
}

wxString CShowHidePopupWindowBehavior::GetName() const
{
    return GetKeptValue("Name");
}

void CShowHidePopupWindowBehavior::SetPopupWindowName(const wxString& name)
{
    SetKeptValue("Name", name);
}
