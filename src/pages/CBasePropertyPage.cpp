#include "pages/CBasePropertyPage.h"

#include "actions/CActionAddDlg.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBasePropertyPage, wxPanel);

CBasePropertyPage::CBasePropertyPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
}

void CBasePropertyPage::OnActionEdit(wxCommandEvent&)
{
    CActionAddDlg dialog(this, CActionAddDlg::ID_DIALOG, _("Manage Actions"), wxPoint(500, 500),
                         wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.Centre(wxBOTH);
    dialog.ShowModal();
}
