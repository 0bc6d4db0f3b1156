/*
 * Lets the user pick the viewer for a full-screen action. SetBehavior puts the target into
 * m_nTarget, the validator shows it as the selected entry, OnOK copies the selection back, and
 * GetBehavior writes it to the action. SetBehavior must run before the validators fill the dialog,
 * or the earlier target is shown.
 */
#include "actions/CActFullScreenDlg.h"

#include "actions/CFullScreenBehavior.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActFullScreenDlg, wxDialog);

CActFullScreenDlg::CActFullScreenDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CActFullScreenDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialog(parent, id, caption, pos, size, style, false);
}

void CActFullScreenDlg::CreateControls()
{
    wxLogMessage("CActFullScreenDlg::CreateControls in\n");
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 20);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Target")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The order is fixed: the entry's index is m_nTarget, which GetBehavior casts to TargetViewer.
    const wxString targets[] = {_("Scene Viewer"), _("Map Viewer")};
    m_pTarget = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, targets, 0,
                             wxGenericValidator(&m_nTarget));
    m_pTarget->SetSelection(0);
    row->Add(m_pTarget, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddOkCancel(top)->Bind(wxEVT_BUTTON, &CActFullScreenDlg::OnOK, this);
    wxLogMessage("CActFullScreenDlg::CreateControls out\n");
}

int CActFullScreenDlg::ShowModal()
{
    wxLogMessage("CActFullScreenDlg::ShowModal in ");
    return CBehaviorDlg::ShowModal();
}

void CActFullScreenDlg::OnOK(wxCommandEvent&)
{
    // Copied by hand, because this handler replaces the toolkit's OK path, in which the validator
    // would do it.
    m_nTarget = m_pTarget->GetSelection();
    Finish(wxID_OK);
}

void CActFullScreenDlg::SetBehavior(CBehavior* behavior)
{
    m_nTarget = static_cast<CFullScreenBehavior*>(behavior)->Target;
}

void CActFullScreenDlg::GetBehavior(CBehavior& behavior)
{
    // Reads the member, not the control, so without OK it still writes the target that SetBehavior
    // loaded.
    static_cast<CFullScreenBehavior&>(behavior).SetTargetViewer(
        static_cast<TargetViewer>(m_nTarget));
}
