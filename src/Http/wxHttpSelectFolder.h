#pragma once

#include <wx/dialog.h>

class wxHttpUploader;
class wxStaticText;
class wxTextCtrl;

// Second dialog of an upload: greets the user, takes the tour folder and checks its size;
// Sign out ends it with ID_SIGNED_OUT and auto sign-in off.
class wxHttpSelectFolder : public wxDialog
{
public:
    enum
    {
        ID_SIGNED_OUT = 5102
    };

    wxHttpSelectFolder(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                       const wxSize& size, long style);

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

    // Returns wxID_OK, wxID_CANCEL or ID_SIGNED_OUT.
    int ShowModal() override;

private:
    void OnSignOut(wxCommandEvent& event);
    void OnButtonSelectClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    int m_nResult = wxID_OK;
    wxStaticText* m_pWelcome = nullptr;
    wxWindow* m_pSignOut = nullptr;
    wxTextCtrl* m_pFolderField = nullptr;
    wxString m_strFolderPath;
    wxString m_strImagePath;
    bool m_bAutoSignIn = false;
    wxString m_strNickname;
    int m_nTourType = 0;
    wxHttpUploader* m_pUploader = nullptr;
};
