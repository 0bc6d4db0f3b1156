/*
 * Declares the dialog that edits the source and style of a show/hide action, with its choices held
 * in the controls themselves rather than in copies.
 */
#pragma once

#include "actions/CBehaviorDlg.h"

class wxChoice;
class wxRadioButton;

// Source viewer and style of "Show/hide hotspot" and "Show/hide radar"; radars have no
// scene viewer source.
class CActShowHideHotspotDlg : public CBehaviorDlg
{
public:
    // Makes no window yet: Create has to follow before SetBehavior or GetBehavior, which
    // dereference the controls.
    CActShowHideHotspotDlg() = default;
    CActShowHideHotspotDlg(wxWindow* parent, const wxString& actionName, wxWindowID id = wxID_ANY,
                           const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE);

    bool Create(wxWindow* parent, const wxString& actionName, wxWindowID id, const wxPoint& pos,
                const wxSize& size, long style);
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    // Null when the dialog was made for radars, so callers have to check it.
    wxRadioButton* GetSceneRadio() const { return m_pScene; }
    wxRadioButton* GetMapRadio() const { return m_pMap; }
    wxRadioButton* GetOnlineMapRadio() const { return m_pOnlineMap; }
    wxChoice* GetStyleChoice() const { return m_pStyle; }

    void OnOK(wxCommandEvent& event);

private:
    void CreateControls() override;

    wxRadioButton* m_pScene = nullptr; // hotspots only
    wxRadioButton* m_pMap = nullptr;
    wxRadioButton* m_pOnlineMap = nullptr;
    // The selected index itself is stored as the action's style, so the order of the entries
    // matters.
    wxChoice* m_pStyle = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActShowHideHotspotDlg);
};
