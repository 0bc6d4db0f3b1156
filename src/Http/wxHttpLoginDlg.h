#pragma once

#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxCheckBox;
class wxHttpUploader;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxTextCtrl;
class wxTimer;
class wxTimerEvent;
class zqHyperlinkCtrl;

// First dialog of an upload: the service's terms, the account and its password, checked
// against the service on Sign in. Ends with wxID_OK only once the service has accepted
// the account. With auto sign-in on it signs in by itself 100 ms after it shows.
class wxHttpLoginDlg : public wxDialog
{
public:
    wxHttpLoginDlg();
    wxHttpLoginDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                   const wxSize& size, long style);
    ~wxHttpLoginDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    void SetAccountName(const wxString& account) { m_strAccount = account; }
    const wxString& GetAccountName() const { return m_strAccount; }
    void SetPassword(const wxString& password) { m_strPassword = password; }
    const wxString& GetPassword() const { return m_strPassword; }
    void SetAutoSignIn(bool on) { m_bAutoSignIn = on; }
    bool GetAutoSignIn() const { return m_bAutoSignIn; }
    void SetUploader(wxHttpUploader* uploader) { m_pUploader = uploader; }

    // Fills the fields; with auto sign-in off the password is forgotten first.
    int ShowModal() override;

private:
    void OnRadioAgreeSelected(wxCommandEvent& event);
    void OnRadioDisagreeSelected(wxCommandEvent& event);
    void OnHyperlinkClicked(wxHyperlinkEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void EnableAccount(bool enable);

    wxTextCtrl* m_pUserName = nullptr;
    wxHyperlinkCtrl* m_pSignup = nullptr;
    wxTextCtrl* m_pPasswordField = nullptr;
    wxHyperlinkCtrl* m_pForget = nullptr;
    wxCheckBox* m_pAutoSignInBox = nullptr;
    zqHyperlinkCtrl* m_pStatus = nullptr;
    wxButton* m_pSignIn = nullptr;
    wxString m_strAccount;
    wxString m_strPassword;
    bool m_bAutoSignIn = false;
    wxHttpUploader* m_pUploader = nullptr;
    std::unique_ptr<wxTimer> m_pTimer;

    wxDECLARE_DYNAMIC_CLASS(wxHttpLoginDlg);
    wxDECLARE_EVENT_TABLE();
};
