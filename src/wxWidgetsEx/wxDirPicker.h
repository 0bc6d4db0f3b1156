/*
 * Declares the folder picker, whose overrides answer the questions wxFileDirPickerBase asks while
 * it handles text input and browsing.
 */
#pragma once

#include "wxWidgetsEx/wxFileDirPickerBase.h"

// Folder path field; the button opens the folder dialog. Sends wxEVT_DIRPICKER_CHANGED.
class wxDirPicker : public wxFileDirPickerBase
{
public:
    // Two-step creation: call Create before using the control, as the text field and button do not
    // exist until then.
    wxDirPicker() = default;
    wxDirPicker(wxWindow* parent, wxWindowID id, const wxString& path = wxEmptyString,
                const wxString& message = wxDirSelectorPromptStr,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxT("dirpicker"));

    bool Create(wxWindow* parent, wxWindowID id, const wxString& path, const wxString& message,
                const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator, const wxString& name);

    void OnFileDirChange(wxCommandEvent& event) override;
    bool CheckPath(const wxString& path) const override;
    // Consulted for a path taken from the text field; a browsed folder relies on the dialog's
    // wxDD_CHANGE_DIR style instead.
    bool IsCwdToUpdate() const override { return HasFlag(wxDIRP_CHANGE_DIR); }
    wxEventType GetEventType() const override { return wxEVT_DIRPICKER_CHANGED; }
    wxString GetTextCtrlValue() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxDirPicker);
};
