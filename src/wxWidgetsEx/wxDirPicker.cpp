/*
 * Connects the shared picker base to folders: it supplies the existence test, the reading of the
 * text field and the folder dialog. Creation goes straight to CreateBase, which builds the text
 * field and the button. A click on that button arrives in OnFileDirChange, and a chosen folder is
 * stored and reported by ApplyBrowsedPath.
 */
#include "wxWidgetsEx/wxDirPicker.h"

#include <wx/dirdlg.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxDirPicker, wxFileDirPickerBase);

wxDirPicker::wxDirPicker(wxWindow* parent, wxWindowID id, const wxString& path,
                         const wxString& message, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, path, message, pos, size, style, validator, name);
}

bool wxDirPicker::Create(wxWindow* parent, wxWindowID id, const wxString& path,
                         const wxString& message, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name)
{
    // The wildcard stays empty because a folder dialog has no file filter.
    return CreateBase(parent, id, path, message, wxEmptyString, pos, size, style, validator,
                      name);
}

bool wxDirPicker::CheckPath(const wxString& path) const
{
    // Without wxDIRP_DIR_MUST_EXIST every path passes and the disk is not consulted.
    return !HasFlag(wxDIRP_DIR_MUST_EXIST) || wxDirExists(path);
}

wxString wxDirPicker::GetTextCtrlValue() const
{
    const wxString text = m_pText->GetValue();
    if (HasFlag(wxFDP_EDITABLE))
        return text;
    // DirName treats the whole text as a folder, so a trailing separator is dropped: "/home/a/"
    // becomes "/home/a". Parsed as a file name, the last part would be lost.
    return wxFileName::DirName(text).GetPath();
}

void wxDirPicker::OnFileDirChange(wxCommandEvent&)
{
    long dialogStyle = wxDD_DEFAULT_STYLE;
    if (HasFlag(wxDIRP_DIR_MUST_EXIST))
        dialogStyle |= wxDD_DIR_MUST_EXIST;
    // The dialog changes the working directory itself here, since ApplyBrowsedPath does not.
    if (HasFlag(wxDIRP_CHANGE_DIR))
        dialogStyle |= wxDD_CHANGE_DIR;
    wxDirDialog dialog(this, m_strMessage, m_strPath, dialogStyle, wxDefaultPosition,
                       wxDefaultSize, wxT("wxDirCtrl"));
    dialog.Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    if (dialog.ShowModal() == wxID_OK)
        ApplyBrowsedPath(dialog.GetPath());
}
