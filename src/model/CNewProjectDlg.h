#pragma once

#include <wx/dialog.h>

class wxFileDirPickerEvent;
class wxFilePicker;
class wxStaticPicture;
class wxTextCtrl;
class wxTreeEvent;
namespace qm
{
class wxTreeListCtrl;
}

// Asks for a new project's name, location and skin template. It closes with OK only once
// the project folder exists; the caller reads the two paths afterwards.
class CNewProjectDlg : public wxDialog
{
public:
    enum
    {
        ID_NAME_LABEL = 5105,
        ID_PREVIEW = 5105,
        ID_TEMPLATE_TREE = 6599
    };

    CNewProjectDlg() { Init(); }
    // `path` is the proposed project file.
    explicit CNewProjectDlg(const wxString& path);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    void Init() {}

    // The project file; ends in ".qm" once the dialog accepted it.
    wxString m_strProjectPath;
    // The chosen ".sk" file; empty for "Blank".
    wxString m_strTemplatePath;

    wxTextCtrl* m_pNameText = nullptr;
    wxFilePicker* m_pLocationPicker = nullptr;
    qm::wxTreeListCtrl* m_pTemplateTree = nullptr;
    wxStaticPicture* m_pPreview = nullptr;
    wxTextCtrl* m_pDescription = nullptr;

    void OnSelChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnTextChangeEvent(wxCommandEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);
    void OnOK(wxCommandEvent& event);

private:
    void CreateControls();
    // The project path follows the name as typed.
    void FollowName();
    // Gives the project path the ending ".qm", taking one typed in any case.
    void EndWithProjectExt();
    // Asks before an existing project file is replaced; false keeps the dialog open.
    bool ConfirmReplace() const;
    // The project folder: the project file's path without its extension.
    wxString ProjectFolder() const;
    void Accept();

    wxDECLARE_DYNAMIC_CLASS(CNewProjectDlg);
    wxDECLARE_EVENT_TABLE();
};
