#pragma once

#include "panels/CWinHostPanel.h"

// The notebook page that edits the popup windows.
class CPopupWinPanel : public CWinHostPanel
{
public:
    CPopupWinPanel() = default;
    CPopupWinPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
        : CWinHostPanel(parent, id, pos, size, style)
    {
    }

    wxDECLARE_DYNAMIC_CLASS(CPopupWinPanel);
};
