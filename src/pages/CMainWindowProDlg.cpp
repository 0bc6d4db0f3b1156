/*
 * Hosts a CMainWindowProPage as the only content of a modal dialog. Create builds the window, then
 * the page, and only then fits and centres the dialog, because the fit depends on the page's
 * layout. ShowModal has the page load the main window's values before the modal loop starts; OK is
 * handled in the page, which ends the dialog itself.
 */
#include "pages/CMainWindowProDlg.h"

#include "pages/CMainWindowProPage.h"
#include "prefs/SettingDlgSupport.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMainWindowProDlg, wxDialog);

CMainWindowProDlg::CMainWindowProDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     int dlgType)
{
    Create(parent, id, caption, pos, size, style, dlgType);
}

bool CMainWindowProDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style, int dlgType)
{
    m_nDlgType = dlgType;
    SettingDlgSupport::CreateDialogWindow(this, parent, id, caption, pos, size, style);
    CreateControls();
    // The close box is the dialog's Cancel: left to the toolkit it would press OK.
    SettingDlgSupport::EndOnCloseBox(this);
    SettingDlgSupport::FitAndCentre(this);
    return true;
}

void CMainWindowProDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_pPage = new CMainWindowProPage(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL | wxBORDER_NONE, m_nDlgType);
    sizer->Add(m_pPage, 1, wxEXPAND);
}

// Changes which mode the page's handlers follow; controls already built by Create stay as they
// are.
void CMainWindowProDlg::SetDlgType(int dlgType)
{
    m_nDlgType = dlgType;
    if (m_pPage)
        m_pPage->SetDlgType(dlgType);
}

int CMainWindowProDlg::ShowModal()
{
    m_pPage->ShowModal();
    // Return confirms the settings at once.
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetFocus();
    return wxDialog::ShowModal();
}
