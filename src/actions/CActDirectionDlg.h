#pragma once

#include "actions/CBehaviorDlg.h"

class wxSpinCtrl;

// Speed of the actions that turn or zoom a viewer; the target viewer is only shown.
class CActDirectionDlg : public CBehaviorDlg
{
public:
    CActDirectionDlg() = default;
    // Always id -1, the default place and size and a stay-on-top style, whatever the last
    // four arguments say.
    CActDirectionDlg(wxWindow* parent, const wxString& caption, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0);

    bool Create(wxWindow* parent, const wxString& caption);
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    wxSpinCtrl* GetSpeedCtrl() const { return m_pSpeed; }

    wxString m_strTarget; // the shown name of the target viewer

private:
    void CreateControls() override;

    wxSpinCtrl* m_pSpeed = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActDirectionDlg);
};
