/*
 * Switches the rulers of the main window's page on and off from a checkable menu command, and
 * otherwise leaves the work to CWinHostPanel.
 */
#include "panels/CMainWinPanel.h"

#include "editor/CRulerView.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMainWinPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CMainWinPanel, CWinHostPanel)
    EVT_MENU(CMainWinPanel::ID_SHOW_RULERS, CMainWinPanel::OnShowOrHideRulers)
wxEND_EVENT_TABLE()
// clang-format on

CMainWinPanel::CMainWinPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style)
    : CWinHostPanel(parent, id, pos, size, style)
{
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
}

void CMainWinPanel::DoShowOrHideRulers(bool show)
{
    m_pCorner->Show(show);
    m_pTopRuler->Show(show);
    m_pLeftRuler->Show(show);
    // Showing or hiding does not move the neighbours; a new layout gives the canvas the freed
    // space or takes it back.
    Layout();
}

void CMainWinPanel::OnShowOrHideRulers(wxCommandEvent& event)
{
    m_bShowRulers = event.IsChecked();
    DoShowOrHideRulers(m_bShowRulers);
    // Lets further handlers see the same command.
    event.Skip();
}
