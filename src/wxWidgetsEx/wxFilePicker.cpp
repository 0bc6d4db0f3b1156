/*
 * Connects the shared picker base to files: it supplies the existence test, the reading of the
 * text field and the file dialog. Creation goes to CreateBase, and a click on the button arrives
 * in OnFileDirChange. That method derives a start folder and name, turns the picker's style into
 * dialog flags and gives an accepted choice to ApplyBrowsedPath.
 */
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/filedlg.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxFilePicker, wxFileDirPickerBase);

wxFilePicker::wxFilePicker(wxWindow* parent, wxWindowID id, const wxString& path,
                           const wxString& message, const wxString& wildcard, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator,
                           const wxString& name)
{
    Create(parent, id, path, message, wildcard, pos, size, style, validator, name);
}

bool wxFilePicker::Create(wxWindow* parent, wxWindowID id, const wxString& path,
                          const wxString& message, const wxString& wildcard, const wxPoint& pos,
                          const wxSize& size, long style, const wxValidator& validator,
                          const wxString& name)
{
    return CreateBase(parent, id, path, message, wildcard, pos, size, style, validator, name);
}

bool wxFilePicker::CheckPath(const wxString& path) const
{
    // A file to be saved may not exist yet, so save mode accepts every path.
    if (HasFlag(wxFLP_SAVE) || !HasFlag(wxFLP_FILE_MUST_EXIST))
        return true;
    return wxFileExists(path);
}

wxString wxFilePicker::GetTextCtrlValue() const
{
    const wxString text = m_pText->GetValue();
    if (HasFlag(wxFDP_EDITABLE))
        return text;
    // Rebuilds the path with native separators: on Windows "a/b.txt" becomes "a\b.txt".
    return wxFileName(text).GetFullPath();
}

void wxFilePicker::OnFileDirChange(wxCommandEvent&)
{
    wxString start = m_strPath;
    // The added slash makes the split below take the whole text as a folder: "C:/data/" gives
    // folder "C:/data" and an empty name, while "C:/data" would propose "data" as the file. A
    // relative path is dropped entirely, including its name.
    if (start.empty() || !wxIsAbsolutePath(start))
        start = m_strInitialDir + wxT("/");
    long dialogStyle = 0;
    // CreateBase made sure that at least one of open and save is set.
    if (HasFlag(wxFLP_OPEN))
        dialogStyle |= wxFD_OPEN;
    if (HasFlag(wxFLP_SAVE))
        dialogStyle |= wxFD_SAVE;
    if (HasFlag(wxFLP_OVERWRITE_PROMPT))
        dialogStyle |= wxFD_OVERWRITE_PROMPT;
    if (HasFlag(wxFLP_FILE_MUST_EXIST))
        dialogStyle |= wxFD_FILE_MUST_EXIST;
    if (HasFlag(wxFLP_CHANGE_DIR))
        dialogStyle |= wxFD_CHANGE_DIR;
    wxFileDialog dialog(this, m_strMessage, wxPathOnly(start), wxFileNameFromPath(start),
                        m_strWildcard, dialogStyle, wxDefaultPosition, wxDefaultSize,
                        wxT("filedlg"));
    dialog.Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    // Cancelling leaves the path and the text as they were and sends no event.
    if (dialog.ShowModal() == wxID_OK)
        ApplyBrowsedPath(dialog.GetPath());
}
