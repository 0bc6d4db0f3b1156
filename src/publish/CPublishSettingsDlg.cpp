#include "publish/CPublishSettingsDlg.h"

#include "model/QuillmereDoc.h"
#include "publish/CPublishSettingModel.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPublishSettingsDlg::CPublishSettingsDlg(wxWindow* parent, int id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, caption, pos, size, style)
{
    const CPublishSettingModel* settings = Settings();
    m_pFileNameCtrl = new wxTextCtrl(this, wxID_ANY, settings ? settings->FileName : wxString());
    m_pOutputDirCtrl = new wxTextCtrl(this, wxID_ANY, settings ? settings->OutputDir : wxString());
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("File name:")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pFileNameCtrl, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Output folder:")), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(m_pOutputDirCtrl, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL | wxEXPAND, 10);
    top->AddStretchSpacer();
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizer(top);
    Bind(wxEVT_BUTTON, &CPublishSettingsDlg::OnOK, this, wxID_OK);
}

CPublishSettingModel* CPublishSettingsDlg::Settings() const
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    return doc ? doc->m_pPublishSettingModel.get() : nullptr;
}

void CPublishSettingsDlg::OnOK(wxCommandEvent&)
{
    if (CPublishSettingModel* settings = Settings())
    {
        settings->FileName = m_pFileNameCtrl->GetValue();
        settings->OutputDir = m_pOutputDirCtrl->GetValue();
        // Stored pages are the real publish settings again, not a preview's.
        settings->IsPreview = false;
    }
    EndModal(wxID_OK);
}
