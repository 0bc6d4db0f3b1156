#pragma once

#include "actions/CBehaviorDlg.h"

// A plain scene switch with a preview and three spin controls; the program never opens
// it and it changes no action.
class CActSimpleSwitchDlg : public CBehaviorDlg
{
public:
    CActSimpleSwitchDlg() = default;
    CActSimpleSwitchDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    void SetBehavior(CBehavior*) override {}
    void GetBehavior(CBehavior&) override {}

private:
    void CreateControls() override;

    wxDECLARE_DYNAMIC_CLASS(CActSimpleSwitchDlg);
};
