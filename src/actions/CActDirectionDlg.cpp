/*
 * Edits the speed of a viewer control action and shows its target for information. The two values
 * travel differently: the speed is written to and read from its control directly, while the target
 * goes through a member string that a validator copies into a disabled field. SetBehavior
 * therefore needs the controls to exist already, and must run before the validators fill the
 * dialog.
 */
#include "actions/CActDirectionDlg.h"

#include "actions/CControlBehavior.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActDirectionDlg, wxDialog);

CActDirectionDlg::CActDirectionDlg(wxWindow* parent, const wxString& caption, wxWindowID,
                                   const wxPoint&, const wxSize&, long)
{
    Create(parent, caption);
}

bool CActDirectionDlg::Create(wxWindow* parent, const wxString& caption)
{
    return CreateDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP |
                        wxTAB_TRAVERSAL);
}

void CActDirectionDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxEXPAND | wxALL, 20);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Target:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator keeps a pointer to m_strTarget, so SetBehavior only has to set the string.
    auto* target = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, 0, wxGenericValidator(&m_strTarget));
    target->Enable(false);
    grid->Add(target, 1, wxEXPAND | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Rotating Speed:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // OK takes the toolkit's path, where the speed's validator refuses what it cannot read.
    m_pSpeed = new wxNumberSpinCtrl(this, wxID_ANY, "10", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 1, 100, 10, true);
    m_pSpeed->SetName("wxSpinCtrl");
    m_pSpeed->SetValidator(SettingDlgSupport::RefusingNumber(_("Rotating Speed:")));
    grid->Add(m_pSpeed, 1, wxEXPAND | wxALL, 5);

    // The returned button is left unbound: a handler that did not skip the event would bypass the
    // speed's validator.
    AddOkCancel(top);
}

void CActDirectionDlg::SetBehavior(CBehavior* behavior)
{
    auto* control = static_cast<CControlBehavior*>(behavior);
    m_pSpeed->SetValue(control->Speed);
    // Every value other than the scene viewer is shown as the map viewer.
    m_strTarget = control->DestViewer != TARGET_SCENE_VIEWER ? _("Map Viewer") : _("Scene Viewer");
}

void CActDirectionDlg::GetBehavior(CBehavior& behavior)
{
    // Only the speed is written back; the action keeps its target.
    static_cast<CControlBehavior&>(behavior).Speed = m_pSpeed->GetValue();
}
