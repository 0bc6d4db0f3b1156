#include "actions/COpenPopupWindowBehavior.h"

#include <wx/intl.h>

COpenPopupWindowBehavior::COpenPopupWindowBehavior() : CBehavior("OpenPopupWindowAction", _("Open Popupwindow"))
{
}

std::unique_ptr<CBehavior> COpenPopupWindowBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new COpenPopupWindowBehavior(*this));
}

wxString COpenPopupWindowBehavior::GetName() const
{
    return GetKeptValue("Name");
}

void COpenPopupWindowBehavior::SetPopupWindowName(const wxString& name)
{
    SetKeptValue("Name", name);
}
