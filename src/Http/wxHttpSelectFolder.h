#pragma once

#include <wx/dialog.h>

class wxHttpUploader;
class wxStaticText;
class wxTextCtrl;
class zqHyperlinkCtrl;
class zqHyperlinkEvent;

// Second dialog of an upload: greets the user, takes the tour folder and checks the size
// of what is to be sent before it closes. ShowModal returns wxID_OK (upload), wxID_CANCEL
// or ID_SIGNED_OUT (Sign out, which turns auto sign-in off).
class wxHttpSelectFolder : public wxDialog
{
public:
    enum
    {
        ID_SIGNED_OUT = 5102
    };

    wxHttpSelectFolder();
    wxHttpSelectFolder(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                       const wxSize& size, long style);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    void SetNickname(const wxString& nickname) { m_strNickname = nickname; }
    void SetAutoSignIn(bool on) { m_bAutoSignIn = on; }
    bool GetAutoSignIn() const { return m_bAutoSignIn; }
    void SetTourType(int type) { m_nTourType = type; }
    int GetTourType() const { return m_nTourType; }
    void SetUploader(wxHttpUploader* uploader) { m_pUploader = uploader; }
    void SetFolderPath(const wxString& path) { m_strFolderPath = path; }
    const wxString& GetFolderPath() const { return m_strFolderPath; }
    void SetImagePath(const wxString& path) { m_strImagePath = path; }
    const wxString& GetImagePath() const { return m_strImagePath; }

    // Returns the result code, not the modal loop's own result.
    int ShowModal() override;

private:
    void OnHyperLink(zqHyperlinkEvent& event);
    void OnButtonSelectClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    int m_nResult = wxID_OK;
    wxStaticText* m_pWelcome = nullptr;
    zqHyperlinkCtrl* m_pSignOut = nullptr;
    wxTextCtrl* m_pFolderField = nullptr;
    wxString m_strFolderPath;
    wxString m_strImagePath;
    bool m_bAutoSignIn = false;
    wxString m_strNickname;
    int m_nTourType = 0;
    wxHttpUploader* m_pUploader = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxHttpSelectFolder);
    wxDECLARE_EVENT_TABLE();
};
