#pragma once

#include "actions/CBehaviorDlg.h"

// "Play sound": shows a sound file and a loop box but confirms nothing, so it never
// changes an action.
class CActPlaySoundDlg : public CBehaviorDlg
{
public:
    CActPlaySoundDlg() = default;
    CActPlaySoundDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    void SetBehavior(CBehavior*) override {}
    void GetBehavior(CBehavior&) override {}

private:
    void CreateControls() override;

    wxString m_strSoundFile;

    wxDECLARE_DYNAMIC_CLASS(CActPlaySoundDlg);
};
