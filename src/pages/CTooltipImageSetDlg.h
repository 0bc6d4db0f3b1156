#pragma once

#include "pages/CTooltipDlgBase.h"

// The image hint dialog: the hint's picture, or a text in its place, delay and display time.
class CTooltipImageSetDlg : public CTooltipDlgBase
{
public:
    CTooltipImageSetDlg() = default;
    CTooltipImageSetDlg(wxWindow* parent, Tooltip& hint);

    void CreateControls() override;

private:
    void OnOpen(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CTooltipImageSetDlg);
};
