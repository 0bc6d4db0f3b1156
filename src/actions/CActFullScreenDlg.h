/*
 * Declares a dialog that exchanges its single value, the target's index, through a member rather
 * than by reading the control on saving.
 */
#pragma once

#include "actions/CBehaviorDlg.h"

class wxChoice;

// Which viewer "Enter/Exit Full Screen" sends to full screen.
class CActFullScreenDlg : public CBehaviorDlg
{
public:
    CActFullScreenDlg() = default;
    CActFullScreenDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    int ShowModal() override;
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    wxChoice* GetTargetChoice() const { return m_pTarget; }

private:
    void CreateControls() override;
    void OnOK(wxCommandEvent& event);

    // Changes only in SetBehavior, OnOK or a validator transfer, so it can lag behind the
    // selection while the dialog is open.
    int m_nTarget = 0; // 0 the scene viewer, 1 the map viewer
    wxChoice* m_pTarget = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActFullScreenDlg);
};
