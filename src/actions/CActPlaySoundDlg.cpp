/*
 * Builds the dialog for a sound file and a loop box, in which OK is switched off as soon as it is
 * made.
 */
#include "actions/CActPlaySoundDlg.h"

#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActPlaySoundDlg, wxDialog);

CActPlaySoundDlg::CActPlaySoundDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

void CActPlaySoundDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    top->Add(grid, 0, wxEXPAND | wxALL, 20);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Sound File:"), wxDefaultPosition,
                               wxDefaultSize, 0, "staticText"),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator is given the address of m_strSoundFile, so that string has to stay a member of
    // the dialog; a local would be gone while the picker still uses it.
    grid->Add(new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"),
                               _("Audio Files(*.mp3)|*.mp3"), wxDefaultPosition, wxSize(200, -1),
                               wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                               wxFileDirValidator(&m_strSoundFile), "filepicker"),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Fills the label column, so the loop box lands below the picker in column two.
    grid->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    grid->Add(new wxCheckBox(this, wxID_ANY, _("Loop"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "check"),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // AddOkCancel hands back the OK button, and disabling it here keeps the dialog from being
    // confirmed with a click.
    AddOkCancel(top)->Enable(false);
}
