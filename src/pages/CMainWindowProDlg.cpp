#include "pages/CMainWindowProDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

CMainWindowProDlg::CMainWindowProDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     int dlgType)
    : wxDialog(parent, id, title, pos, size, style), m_nDlgType(dlgType)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer();
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizer(sizer);
}
