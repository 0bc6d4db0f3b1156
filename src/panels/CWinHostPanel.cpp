#include "panels/CWinHostPanel.h"

#include "editor/CBaseView.h"

#include <wx/sizer.h>

CWinHostPanel::CWinHostPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                             long style)
    : wxPanel(parent, id, pos, size, style)
{
    m_pCanvas = new CBaseView(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pCanvas, 1, wxEXPAND);
    SetSizer(sizer);
}
