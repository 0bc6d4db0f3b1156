#include "app/CStartPageDlg.h"

#include "app/AppCore.h"
#include "model/QuillmereDocManager.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CStartPageDlg::CStartPageDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Quillmere"), wxDefaultPosition, wxSize(566, 415),
               wxCAPTION, "dialog")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Quillmere"), 0, wxALL, 20);
    sizer->Add(new wxButton(this, wxID_OPEN, _("Open Project")), 0, wxALL | wxEXPAND, 10);
    sizer->Add(new wxButton(this, wxID_NEW, _("New Project")), 0, wxALL | wxEXPAND, 10);
    sizer->AddStretchSpacer();
    sizer->Add(new wxButton(this, wxID_CANCEL, "Exit"), 0, wxALL | wxALIGN_RIGHT, 10);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &CStartPageDlg::OnProjectAction, this, wxID_OPEN);
    Bind(wxEVT_BUTTON, &CStartPageDlg::OnProjectAction, this, wxID_NEW);
    Bind(wxEVT_BUTTON, &CStartPageDlg::OnExit, this, wxID_CANCEL);
    CentreOnParent(wxBOTH);
}

void CStartPageDlg::OnProjectAction(wxCommandEvent& event)
{
    m_nAction = event.GetId();
    EndModal(wxID_OK);
}

void CStartPageDlg::RunAction()
{
    auto* manager = static_cast<QuillmereDocManager*>(wxDocManager::GetDocumentManager());
    bool failed = true;
    if (manager && m_nAction == wxID_OPEN)
    {
        failed = manager->CreateDocument(wxString(), 0) == nullptr;
        if (failed)
            manager->OnOpenFileFailure();
    }
    else if (manager && m_nAction == wxID_NEW)
        failed = manager->CreateDocument(wxString(), wxDOC_NEW) == nullptr;
    if (AppCore* core = AppCore::Get())
        core->m_bStartPageRetry = failed;
}

void CStartPageDlg::OnExit(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
    if (AppCore* core = AppCore::Get())
        core->CleanForExit();
    wxExit();
}
