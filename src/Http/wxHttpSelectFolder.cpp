#include "Http/wxHttpSelectFolder.h"

#include "Http/wxHttpUploader.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
const int ID_SIGN_OUT = 10010;
const int ID_SELECT_FOLDER = 10013;
} // namespace

wxHttpSelectFolder::wxHttpSelectFolder(wxWindow* parent, int id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pWelcome = new wxStaticText(this, 10009, _("Welcome"), wxDefaultPosition, wxSize(300, 22));
    column->Add(m_pWelcome, 0, wxALL, 5);
    m_pSignOut = new wxButton(this, ID_SIGN_OUT, _("Sign out"));
    column->Add(m_pSignOut, 0, wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, 10009, _("Select a Case Folder (30MB Max)")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, ID_SELECT_FOLDER, _("...")), 0, wxALL, 5);
    column->Add(row);
    m_pFolderField = new wxTextCtrl(this, 10016, wxString(), wxDefaultPosition, wxSize(300, -1));
    m_pFolderField->Disable();
    column->Add(m_pFolderField, 0, wxLEFT, 15);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&Upload")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 5);
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(column, 1, wxEXPAND | wxALL, 20);
    SetSizerAndFit(margin);
    Centre();
    Bind(wxEVT_BUTTON, &wxHttpSelectFolder::OnSignOut, this, ID_SIGN_OUT);
    Bind(wxEVT_BUTTON, &wxHttpSelectFolder::OnButtonSelectClick, this, ID_SELECT_FOLDER);
    Bind(wxEVT_BUTTON, &wxHttpSelectFolder::OnOkClick, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wxHttpSelectFolder::OnCancelClick, this, wxID_CANCEL);
}

int wxHttpSelectFolder::ShowModal()
{
    const wxString welcome = _("Welcome");
    m_pWelcome->SetLabel(m_strNickname.empty()
                             ? welcome
                             : wxString::Format("%s %s,", welcome, m_strNickname));
    m_pSignOut->Enable(m_bAutoSignIn);
    m_nResult = wxID_OK;
    const int modal = wxDialog::ShowModal();
    return modal == wxID_CANCEL ? wxID_CANCEL : m_nResult;
}

void wxHttpSelectFolder::OnSignOut(wxCommandEvent&)
{
    m_bAutoSignIn = false;
    m_nResult = ID_SIGNED_OUT;
    EndDialog(wxID_OK);
}

void wxHttpSelectFolder::OnButtonSelectClick(wxCommandEvent& event)
{
    wxDirDialog chooser(this, _("iLumidrax Choose Tour"), m_strFolderPath);
    if (chooser.ShowModal() == wxID_OK)
    {
        m_strFolderPath = chooser.GetPath();
        m_pFolderField->ChangeValue(m_strFolderPath);
        m_pFolderField->SetInsertionPointEnd();
    }
    event.Skip();
}

void wxHttpSelectFolder::OnOkClick(wxCommandEvent& event)
{
    if (m_pFolderField->GetValue().empty())
    {
        wxMessageBox(_(" please select folder!"), "Lumidrax Quillmere", wxOK | wxCENTRE, this);
        return;
    }
    if (m_pUploader &&
        m_pUploader->VerifyFile(m_nTourType != 0 ? m_strImagePath : m_strFolderPath) ==
            wxHttpUploader::STATE_TOO_LARGE)
    {
        wxMessageBox(m_pUploader->GetErrorMessageString(wxHttpUploader::STATE_TOO_LARGE),
                     "Lumidrax Quillmere", wxOK | wxCENTRE, this);
        return;
    }
    event.Skip();
}

void wxHttpSelectFolder::OnCancelClick(wxCommandEvent& event)
{
    m_nResult = wxID_CANCEL;
    event.Skip();
}
