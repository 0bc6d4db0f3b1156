/*
 * Lets the user pick which viewer a show/hide action applies to and which style it affects, for
 * hotspots and radars alike. The action's name becomes the dialog title, and CreateControls reads
 * the title back to decide which radio buttons to make. SetBehavior and GetBehavior work straight
 * on the controls, so the dialog must have been created before either is called.
 */
#include "actions/CActShowHideHotspotDlg.h"

#include "actions/CShowHideHotspotBehavior.h"
#include "model/QuillmereDoc.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActShowHideHotspotDlg, wxDialog);

CActShowHideHotspotDlg::CActShowHideHotspotDlg(wxWindow* parent, const wxString& actionName,
                                               wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, actionName, id, pos, size, style);
}

bool CActShowHideHotspotDlg::Create(wxWindow* parent, const wxString& actionName, wxWindowID id,
                                    const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialog(parent, id, actionName, pos, size, style);
}

void CActShowHideHotspotDlg::CreateControls()
{
    // CreateControls takes no arguments, so the title carries the action name. It is compared with
    // translated text, so callers have to pass the translated name; any other name gives the radar
    // layout.
    const wxString actionName = GetTitle();
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    top->Add(grid, 0, wxEXPAND | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Source:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);

    const bool hotspots = actionName == _("Show/hide hotspot");
    auto radio = [this](const wxString& label, long style) {
        return new wxRadioButton(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, style,
                                 wxDefaultValidator, "radioButton");
    };
    if (hotspots)
    {
        m_pScene = radio(_("Scene Hotspot"), wxRB_GROUP);
        grid->Add(m_pScene, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // Each spacer fills column one of the next row, which keeps the later radio buttons and
        // the style choice under the first radio button, beside "Source:".
        grid->Add(5, 5, 0, wxALL, 4);
    }
    // wxRB_GROUP belongs on the first button of the group only: the scene button for hotspots,
    // this one for radars, where no scene button exists.
    m_pMap = radio(hotspots ? _("Map Hotspot") : _("Map Radar"), hotspots ? 0 : wxRB_GROUP);
    grid->Add(m_pMap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(5, 5, 0, wxALL, 4);
    m_pOnlineMap = radio(hotspots ? _("GoogleMap Hotspot") : _("GoogleMap Radar"), 0);
    grid->Add(m_pOnlineMap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(5, 5, 0, wxALL, 4);
    const wxString styles[] = {_("All"), _("Default")};
    m_pStyle = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 2, styles, 0,
                            wxDefaultValidator, "choice");
    m_pStyle->SetSelection(0);
    grid->Add(m_pStyle, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    (hotspots ? m_pScene : m_pMap)->SetValue(true);
    AddOkCancel(top)->Bind(wxEVT_BUTTON, &CActShowHideHotspotDlg::OnOK, this);
}

void CActShowHideHotspotDlg::SetBehavior(CBehavior* behavior)
{
    const auto* toggle = static_cast<const CShowHideHotspotBehavior*>(behavior);
    // Type 0 in a radar dialog, or an unknown type, leaves the button that CreateControls
    // preselected.
    if (toggle->Type == 1)
        m_pMap->SetValue(true);
    else if (toggle->Type == 2)
        m_pOnlineMap->SetValue(true);
    else if (toggle->Type == 0 && m_pScene)
        m_pScene->SetValue(true);
    // Style is an index into the choice, 0 for "All" and 1 for "Default"; a stored 2 or -1 is
    // ignored and "All" stays selected.
    if (toggle->Style >= 0 && toggle->Style < static_cast<int>(m_pStyle->GetCount()))
        m_pStyle->SetSelection(toggle->Style);
}

void CActShowHideHotspotDlg::GetBehavior(CBehavior& behavior)
{
    auto& toggle = static_cast<CShowHideHotspotBehavior&>(behavior);
    // The numbers mirror SetBehavior. m_pScene is null for radars, so it is tested before use and
    // a radar never gets type 0.
    if (m_pOnlineMap->GetValue())
        toggle.Type = 2;
    else if (m_pMap->GetValue())
        toggle.Type = 1;
    else if (m_pScene && m_pScene->GetValue())
        toggle.Type = 0;
    toggle.Style = m_pStyle->GetSelection();
}

void CActShowHideHotspotDlg::OnOK(wxCommandEvent&)
{
    // Without a current document, OK does nothing and the dialog stays open.
    if (QuillmereDoc::GetCurrent())
        Finish(wxID_OK);
}
