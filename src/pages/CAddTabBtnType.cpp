/*
 * Runs a small modal dialog that edits one string, m_strName, through a text field. The sized
 * constructor calls Create, which passes CreateControls to BuildDialog as a callback. ShowModal
 * copies the string into the field and OnOK copies it back, while OnCancel leaves it alone, so a
 * caller sets it before ShowModal and reads it after wxID_OK. The controls must exist before
 * ShowModal, which uses the field unchecked.
 */
#include "pages/CAddTabBtnType.h"

#include "prefs/SettingDlgSupport.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddTabBtnType, wxDialog);

CAddTabBtnType::CAddTabBtnType(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CAddTabBtnType::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, title, pos, size, style,
                                          [this] { CreateControls(); });
}

void CAddTabBtnType::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    column->Add(new wxStaticText(this, wxID_STATIC, _("Group")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_pNameText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, -1));
    column->Add(m_pNameText, 0, wxEXPAND | wxALL, 5);
    column->Add(SettingDlgSupport::OkCancelRow(this), 0, wxEXPAND | wxALL, 5);
    // Both buttons are looked up by id, so the row that holds them has to be in the dialog before
    // these bindings.
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, &CAddTabBtnType::OnOK, this);
    FindWindow(wxID_CANCEL)->Bind(wxEVT_BUTTON, &CAddTabBtnType::OnCancel, this);
    SettingDlgSupport::EndOnCloseBox(this);
}

int CAddTabBtnType::ShowModal()
{
    m_pNameText->ChangeValue(m_strName);
    return wxDialog::ShowModal();
}

void CAddTabBtnType::OnOK(wxCommandEvent&)
{
    m_strName = m_pNameText->GetValue();
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void CAddTabBtnType::OnCancel(wxCommandEvent&)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}
