/*
 * Declares the dialog for a link to a map, which holds pending values in strings so that they can
 * be set before the controls show them.
 */
#pragma once

#include "actions/CBehaviorDlg.h"

#include <wx/arrstr.h>

class wxChoice;
class wxTextCtrl;

// The map a "Link to map" action shows next, with its transition and duration.
class CActSwitchToMapDlg : public CBehaviorDlg
{
public:
    // Sets the same defaults as the full constructor, but the window still has to be created.
    CActSwitchToMapDlg() { Init(); }
    CActSwitchToMapDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    void InitDialog() override;
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    wxChoice* GetMapChoice() const { return m_pMap; }
    wxChoice* GetEffectChoice() const { return m_pEffect; }
    wxTextCtrl* GetDurationCtrl() const { return m_pDuration; }

    void OnTranEffectChoice(wxCommandEvent& event);

    wxArrayString m_arrMapNames; // the project's maps in list order

private:
    void Init();
    void CreateControls() override;

    // Empty means no stored choice, and InitDialog then selects the first map.
    wxString m_strMapName;
    wxString m_strTransition;
    // Kept as text because the duration field's validator works on it directly.
    wxString m_strDuration;
    wxChoice* m_pMap = nullptr;
    wxChoice* m_pEffect = nullptr;
    wxTextCtrl* m_pDuration = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActSwitchToMapDlg);
};
