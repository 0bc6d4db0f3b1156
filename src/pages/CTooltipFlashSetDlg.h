#pragma once

#include "pages/CTooltipDlgBase.h"

// The Flash hint dialog: the hint's Flash movie, or a text in its place, delay and display
// time.
class CTooltipFlashSetDlg : public CTooltipDlgBase
{
public:
    CTooltipFlashSetDlg() = default;
    CTooltipFlashSetDlg(wxWindow* parent, Tooltip& hint);

    void CreateControls() override;

private:
    void OnOpen(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CTooltipFlashSetDlg);
};
