#include "panels/CExportSkinDlg.h"

#include "prefs/Config.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CExportSkinDlg::CExportSkinDlg(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, caption, pos, size, style)
{
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    m_pNameCtrl = new wxTextCtrl(this, wxID_ANY);
    m_pCategoryCtrl = new wxChoice(this, wxID_ANY);
    m_pDescriptionCtrl = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition,
                                        wxSize(260, 80), wxTE_MULTILINE);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Name:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pNameCtrl, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Category:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pCategoryCtrl, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Description:")), 0);
    grid->Add(m_pDescriptionCtrl, 1, wxEXPAND);

    wxDir library(Config::GetSkinLibraryDir());
    wxString category;
    for (bool more = library.IsOpened() && library.GetFirst(&category, wxString(), wxDIR_DIRS);
         more; more = library.GetNext(&category))
        m_pCategoryCtrl->Append(category);
    if (m_pCategoryCtrl->GetCount() > 0)
        m_pCategoryCtrl->SetSelection(0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_SAVE, _("Save")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxALL | wxEXPAND, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CExportSkinDlg::OnSave, this, wxID_SAVE);
}

void CExportSkinDlg::OnSave(wxCommandEvent&)
{
    const wxString name = m_pNameCtrl->GetValue().Strip(wxString::both);
    // The name becomes a file and a folder name inside the category.
    if (name.empty() || name.Contains("/") || name.Contains("\\") || name.Contains(".."))
    {
        wxMessageBox(_("Please input a valid skin name."), _("Lumidrax Quillmere"),
                     wxOK | wxICON_WARNING, this);
        return;
    }
    if (m_pCategoryCtrl->GetSelection() == wxNOT_FOUND)
    {
        wxMessageBox(_("Please choose a category."), _("Lumidrax Quillmere"),
                     wxOK | wxICON_WARNING, this);
        return;
    }
    m_strName = name;
    m_strDir = Config::GetSkinLibraryDir() + "/" + m_pCategoryCtrl->GetStringSelection();
    m_strDescription = m_pDescriptionCtrl->GetValue();
    SetReturnCode(wxID_SAVE);
    if (IsModal())
        EndModal(wxID_SAVE);
}
