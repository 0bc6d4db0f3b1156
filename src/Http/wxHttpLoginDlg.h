#pragma once

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxHttpUploader;
class wxStaticText;
class wxTextCtrl;

// First dialog of an upload: account name and password, checked against the service on
// Sign in; ends with wxID_OK only once the service has accepted the account.
class wxHttpLoginDlg : public wxDialog
{
public:
    wxHttpLoginDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                   const wxSize& size, long style);

    void SetAccountName(const wxString& account) { m_strAccount = account; }
    const wxString& GetAccountName() const { return m_strAccount; }
    void SetPassword(const wxString& password) { m_strPassword = password; }
    const wxString& GetPassword() const { return m_strPassword; }
    void SetAutoSignIn(bool on) { m_bAutoSignIn = on; }
    bool GetAutoSignIn() const { return m_bAutoSignIn; }
    void SetUploader(wxHttpUploader* uploader) { m_pUploader = uploader; }

    int ShowModal() override;

private:
    void OnOkClick(wxCommandEvent& event);

    wxTextCtrl* m_pUserName = nullptr;
    wxTextCtrl* m_pPasswordField = nullptr;
    wxCheckBox* m_pAutoSignIn = nullptr;
    wxStaticText* m_pStatus = nullptr;
    wxButton* m_pSignIn = nullptr;
    wxString m_strAccount;
    wxString m_strPassword;
    bool m_bAutoSignIn = false;
    wxHttpUploader* m_pUploader = nullptr;
};
