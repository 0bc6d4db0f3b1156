/*
 * Edits the script text of an action and keeps OK enabled only while there is text. The text
 * control itself holds the value, so SetBehavior and GetBehavior work on it directly and need the
 * dialog to be created first.
 */
#include "actions/CActExeScriptDlg.h"

#include "actions/CExecuteScriptBehavior.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActExeScriptDlg, wxDialog);

CActExeScriptDlg::CActExeScriptDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

void CActExeScriptDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* box = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, 10);
    box->Add(new wxStaticText(this, wxID_STATIC, _("Jave Script:"), wxDefaultPosition,
                              wxDefaultSize, 0, "staticText"),
             0, wxALL, 5);
    m_pScript = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                               wxSize(250, 200), wxTE_MULTILINE, wxDefaultValidator, "text");
    m_pScript->Bind(wxEVT_TEXT, &CActExeScriptDlg::OnUpdated, this);
    box->Add(m_pScript, 1, wxEXPAND | wxALL, 5);
    // The text handler uses m_pOk, so nothing may change the text between the binding above and
    // this assignment.
    m_pOk = AddOkCancel(top);
    m_pOk->Enable(false);
}

void CActExeScriptDlg::OnUpdated(wxCommandEvent& event)
{
    // Blanks and line breaks count as text.
    m_pOk->Enable(!m_pScript->IsEmpty());
    // Lets other handlers of the text event run as well.
    event.Skip();
}

void CActExeScriptDlg::SetBehavior(CBehavior* behavior)
{
    m_pScript->SetValue(static_cast<CExecuteScriptBehavior*>(behavior)->Script);
    // Sets the button from the loaded text, so an empty script leaves OK disabled.
    m_pOk->Enable(!m_pScript->IsEmpty());
}

void CActExeScriptDlg::GetBehavior(CBehavior& behavior)
{
    static_cast<CExecuteScriptBehavior&>(behavior).Script = m_pScript->GetValue();
}
