#pragma once

#include "panels/CWinHostPanel.h"

// The notebook page that edits the main window; it can show the rulers around its canvas.
class CMainWinPanel : public CWinHostPanel
{
public:
    enum
    {
        ID_SHOW_RULERS = 6300
    };

    CMainWinPanel() = default;
    CMainWinPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    void DoShowOrHideRulers(bool show);
    void OnShowOrHideRulers(wxCommandEvent& event);

private:
    bool m_bShowRulers = false;

    wxDECLARE_DYNAMIC_CLASS(CMainWinPanel);
    wxDECLARE_EVENT_TABLE();
};
