#pragma once

#include "panels/CWinHostPanel.h"

// The notebook page that edits the loading window.
class CLoadingWinPanel : public CWinHostPanel
{
public:
    CLoadingWinPanel() = default;
    CLoadingWinPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                     long style)
        : CWinHostPanel(parent, id, pos, size, style)
    {
    }

    wxDECLARE_DYNAMIC_CLASS(CLoadingWinPanel);
};
