/*
 * Assembles an editor page: the mode strip on top, a line below it, and a two-by-two grid holding
 * corner, top ruler, left ruler and canvas. Create makes the window first and then the controls,
 * which need it as their parent. The canvas and the rulers are given pointers to each other, so
 * either side can reach the other later.
 */
#include "panels/CWinHostPanel.h"

#include "editor/CBaseView.h"
#include "editor/CRulerView.h"
#include "panels/CToolBoxPanel.h"

#include <wx/sizer.h>
#include <wx/statline.h>

CWinHostPanel::CWinHostPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style)
{
    Create(parent, id, pos, size, style);
}

bool CWinHostPanel::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    Centre();
    return true;
}

void CWinHostPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const long panelStyle = wxTAB_TRAVERSAL | wxBORDER_NONE;
    m_pToolBox = new CToolBoxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, panelStyle);
    top->Add(m_pToolBox, 0, wxEXPAND, 0);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(-1, 5),
                              wxLI_HORIZONTAL, "staticLine"),
             0, wxEXPAND, 0);

    // The grid fills row by row, so the order of the Add calls decides each cell. Only row 1 and
    // column 1 grow, which gives spare room to the canvas; the hidden corner and rulers take up no
    // space.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(1);
    top->Add(grid, 1, wxEXPAND, 0);
    m_pCorner = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, panelStyle, "panel");
    m_pCorner->SetBackgroundColour(wxColour(192, 192, 192));
    m_pCorner->Hide();
    grid->Add(m_pCorner, 0, wxEXPAND, 0);
    m_pTopRuler = new CRulerView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, panelStyle);
    m_pTopRuler->Hide();
    grid->Add(m_pTopRuler, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    m_pLeftRuler = new CRulerView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, panelStyle);
    m_pLeftRuler->m_nOrientation = 0;
    m_pLeftRuler->Hide();
    grid->Add(m_pLeftRuler, 0, wxEXPAND | wxALIGN_CENTER_HORIZONTAL, 0);
    // wxWANTS_CHARS lets the canvas receive keys such as Tab and Enter that the panel would
    // otherwise use for navigation.
    m_pCanvas = new CBaseView(this, ID_CANVAS, wxDefaultPosition, wxDefaultSize,
                              wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB | wxBORDER_NONE |
                                  wxWANTS_CHARS);
    grid->Add(m_pCanvas, 0, wxEXPAND, 0);

    m_pTopRuler->m_pCanvas = m_pCanvas;
    m_pLeftRuler->m_pCanvas = m_pCanvas;
    m_pCanvas->m_pHorzRuler = m_pTopRuler;
    m_pCanvas->m_pVertRuler = m_pLeftRuler;
    // Runs after the links are set, and gives both rulers the canvas's starting size, scroll
    // position and origin.
    const wxPoint scroll = m_pCanvas->GetViewStart();
    for (CRulerView* ruler : {m_pTopRuler, m_pLeftRuler})
        ruler->UpdateRulersInfo(m_pCanvas->GetViewSize(), 1.0f, scroll,
                                m_pCanvas->GetCanvasOrg());
}
