/*
 * Edits the map a link leads to, along with the transition effect and its duration. Values travel
 * through string members: Init gives defaults, SetBehavior replaces them with the action's values,
 * and InitDialog puts them into the controls. GetBehavior then reads the two choices directly but
 * takes the duration from m_strDuration, which the field's validator fills. The caller has to set
 * m_arrMapNames before InitDialog runs.
 */
#include "actions/CActSwitchToMapDlg.h"

#include "actions/ActionChoices.h"
#include "actions/CSwitchToMapBehavior.h"
#include "prefs/SettingDlgSupport.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActSwitchToMapDlg, wxDialog);

CActSwitchToMapDlg::CActSwitchToMapDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CActSwitchToMapDlg::Init()
{
    m_strMapName.clear();
    m_strTransition = _("Fade In & Fade Out");
    m_strDuration = "2";
}

void CActSwitchToMapDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    top->Add(grid, 0, wxEXPAND | wxALL, 5);
    auto label = [this, grid](const wxString& text) {
        grid->Add(new wxStaticText(this, wxID_STATIC, text), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);
    };

    label(_("Map:"));
    m_pMap = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(136, -1));
    grid->Add(m_pMap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    label(_("Transition Effect:"));
    m_pEffect = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(136, -1));
    AppendLabels(m_pEffect, MapTransitionLabels());
    // Selecting from code sends no wxEVT_CHOICE, so OnTranEffectChoice does not run here and the
    // duration field stays disabled until InitDialog sets its state.
    m_pEffect->SetStringSelection(_("Fade In & Fade Out"));
    m_pEffect->Bind(wxEVT_CHOICE, &CActSwitchToMapDlg::OnTranEffectChoice, this);
    grid->Add(m_pEffect, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    const wxString durationLabel = _("Transition Duration:");
    label(durationLabel);
    auto* duration = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(duration, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    m_pDuration = new wxTextCtrl(this, wxID_ANY, "2", wxDefaultPosition, wxDefaultSize, 0,
                                 DurationNumber(durationLabel, &m_strDuration));
    m_pDuration->Enable(false);
    duration->Add(m_pDuration, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    duration->Add(new wxStaticText(this, wxID_STATIC, "s"), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);

    // OK ends the dialog only once the validators take what the fields hold.
    AddOkCancel(top);
    SettingDlgSupport::EndOnButtons(this);
}

void CActSwitchToMapDlg::InitDialog()
{
    // Guards against adding every name twice if the dialog is initialised again.
    if (m_pMap->IsEmpty())
        m_pMap->Append(m_arrMapNames);
    // An empty name means no map was stored, so the first one is preselected, or nothing if the
    // list is empty. A stored name that is not in the list leaves the selection as it was.
    if (m_strMapName.empty())
        m_pMap->SetSelection(m_pMap->IsEmpty() ? wxNOT_FOUND : 0);
    else
        m_pMap->SetStringSelection(m_strMapName);
    if (m_strTransition.empty())
        m_pEffect->SetSelection(0);
    else
        SelectLabel(m_pEffect, m_strTransition);
    // The duration can be edited only for effects after the first entry; index 0 and wxNOT_FOUND
    // (-1) both disable it.
    m_pDuration->Enable(m_pEffect->GetSelection() > 0);
    // This override does not call the base InitDialog, which would normally run the transfer, so
    // it is done here to show m_strDuration in the field.
    TransferDataToWindow();
}

void CActSwitchToMapDlg::OnTranEffectChoice(wxCommandEvent&)
{
    m_pDuration->Enable(m_pEffect->GetSelection() > 0);
}

void CActSwitchToMapDlg::SetBehavior(CBehavior* behavior)
{
    const auto* link = static_cast<const CSwitchToMapBehavior*>(behavior);
    m_strMapName = link->DestMapName;
    m_strTransition = link->DestTransitionEffect;
    m_strDuration = DurationText(link->DestTransitionTime);
}

void CActSwitchToMapDlg::GetBehavior(CBehavior& behavior)
{
    auto& link = static_cast<CSwitchToMapBehavior&>(behavior);
    link.DestMapName = m_pMap->GetStringSelection();
    link.DestTransitionEffect = SelectedLabel(m_pEffect, MapTransitionLabels());
    // m_strDuration is current only after the validators have copied the field into it, so call
    // this after OK has been accepted.
    link.DestTransitionTime = DecimalOrMinusOne(m_strDuration);
}
