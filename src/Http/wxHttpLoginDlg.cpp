#include "Http/wxHttpLoginDlg.h"

#include "Http/wxHttpUploader.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxHttpLoginDlg::wxHttpLoginDlg(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* rows = new wxFlexGridSizer(2, 5, 5);
    rows->Add(new wxStaticText(this, wxID_STATIC, _("User name:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pUserName = new wxTextCtrl(this, 10003, wxString(), wxDefaultPosition, wxSize(223, -1));
    rows->Add(m_pUserName);
    rows->Add(new wxStaticText(this, wxID_STATIC, _("Password:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pPasswordField = new wxTextCtrl(this, 10004, wxString(), wxDefaultPosition,
                                      wxSize(223, -1), wxTE_PASSWORD);
    rows->Add(m_pPasswordField);
    column->Add(rows, 0, wxALL, 10);
    m_pAutoSignIn = new wxCheckBox(this, 10005, _("Sign me in automatically"));
    column->Add(m_pAutoSignIn, 0, wxALIGN_CENTER | wxALL, 5);
    m_pStatus = new wxStaticText(this, 10015, wxString());
    m_pStatus->SetForegroundColour(wxColour(255, 0, 0));
    column->Add(m_pStatus, 0, wxALIGN_CENTER | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    m_pSignIn = new wxButton(this, wxID_OK, _("&Sign in"));
    buttons->AddButton(m_pSignIn);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 5);
    SetSizerAndFit(column);
    Centre();
    Bind(wxEVT_BUTTON, &wxHttpLoginDlg::OnOkClick, this, wxID_OK);
}

int wxHttpLoginDlg::ShowModal()
{
    m_pUserName->ChangeValue(m_strAccount);
    if (!m_bAutoSignIn)
        m_strPassword.clear();
    m_pPasswordField->ChangeValue(m_strPassword);
    m_pAutoSignIn->SetValue(m_bAutoSignIn);
    return wxDialog::ShowModal();
}

void wxHttpLoginDlg::OnOkClick(wxCommandEvent& event)
{
    m_pSignIn->Disable();
    m_strAccount = m_pUserName->GetValue();
    m_strPassword = m_pPasswordField->GetValue();
    m_bAutoSignIn = m_pAutoSignIn->GetValue();
    if (!m_pUploader)
        return;
    m_pUploader->SetAccountName(m_strAccount);
    m_pUploader->SetPassword(m_strPassword);
    m_pStatus->SetLabel(_("Signing in..."));
    const int state = m_pUploader->VerifyUserInfo();
    switch (state)
    {
    case wxHttpUploader::STATE_FINISHED:
        event.Skip();
        break;
    case wxHttpUploader::STATE_BAD_USER:
        m_pUserName->SetFocus();
        break;
    case wxHttpUploader::STATE_BAD_PASSWORD:
        m_pPasswordField->SetFocus();
        break;
    case wxHttpUploader::STATE_NO_ANSWER:
        m_pSignIn->SetFocus();
        break;
    default:
        break;
    }
    m_pStatus->SetLabel(m_pUploader->GetErrorMessageString(state));
    m_pSignIn->Enable();
}
