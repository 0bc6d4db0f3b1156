/*
 * Declares the file picker, whose overrides tell wxFileDirPickerBase how to test, read, browse for
 * and report a file path.
 */
#pragma once

#include "wxWidgetsEx/wxFileDirPickerBase.h"

// File path field; the button opens the file dialog. Sends wxEVT_FILEPICKER_CHANGED.
class wxFilePicker : public wxFileDirPickerBase
{
public:
    // Two-step creation: call Create before using the control, as the text field and button do not
    // exist until then.
    wxFilePicker() = default;
    // The default style opens existing files. For saving, pass wxFLP_SAVE without wxFLP_OPEN and
    // wxFLP_FILE_MUST_EXIST, since CreateBase asserts against those combinations.
    wxFilePicker(wxWindow* parent, wxWindowID id, const wxString& path = wxEmptyString,
                 const wxString& message = wxFileSelectorPromptStr,
                 const wxString& wildcard = wxFileSelectorDefaultWildcardStr,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                 const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxT("filepicker"));

    bool Create(wxWindow* parent, wxWindowID id, const wxString& path, const wxString& message,
                const wxString& wildcard, const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator, const wxString& name);

    void OnFileDirChange(wxCommandEvent& event) override;
    bool CheckPath(const wxString& path) const override;
    bool IsCwdToUpdate() const override { return HasFlag(wxFLP_CHANGE_DIR); }
    wxEventType GetEventType() const override { return wxEVT_FILEPICKER_CHANGED; }
    // Reads m_pText without a null check, so it may be called only after creation.
    wxString GetTextCtrlValue() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxFilePicker);
};
