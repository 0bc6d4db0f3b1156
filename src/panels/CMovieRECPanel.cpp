/*
 * Lays out a movie recording editor as a three-by-three grid of controls. Construction runs
 * through Create, which makes the window first and then has CreateControls fill it, since the
 * children need an existing parent. The ruler is the one child kept in a member; the rest are
 * reached only through the window tree and the sizers. The helpers below add repeated buttons,
 * scroll bars and read-outs, and none of them binds a handler.
 */
#include "panels/CMovieRECPanel.h"

#include "panels/CMovieRuler.h"

#include <wx/button.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMovieRECPanel, wxPanel);

namespace
{
void AddButtons(wxWindow* parent, wxSizer* row, int count)
{
    for (int i = 0; i < count; ++i)
        row->Add(new wxButton(parent, wxID_ANY, "Button", wxDefaultPosition, wxSize(25, -1), 0,
                              wxDefaultValidator, "button"),
                 0, wxEXPAND | wxLEFT, 5);
}

wxScrollBar* MakeScrollBar(wxWindow* parent, long style)
{
    auto* bar = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style,
                                wxDefaultValidator, "scrollBar");
    // Position 0, thumb 1, range 100, page 1: the thumb can stand at 0 to 99, and a page step
    // moves it by one.
    bar->SetScrollbar(0, 1, 100, 1);
    return bar;
}

void AddReadOut(wxWindow* parent, wxSizer* row, const wxString& text, int width)
{
    row->Add(new wxStaticText(parent, 5105, text, wxDefaultPosition, wxSize(width, -1),
                              wxALIGN_CENTRE_HORIZONTAL | wxSUNKEN_BORDER, "staticText"),
             0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
}
} // namespace

CMovieRECPanel::CMovieRECPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

bool CMovieRECPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    // SetSizeHints fits the panel to its contents and makes that its minimum size, so the controls
    // must already be in the sizer.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CMovieRECPanel::CreateControls()
{
    auto* grid = new wxFlexGridSizer(3, 3, 0, 0);
    // Indices count from zero, so the middle row and column take all extra space while the outer
    // ones keep their minimum size.
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(1);
    SetSizer(grid);
    const auto panel = [this](long style) {
        return new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           style | wxTAB_TRAVERSAL, "panel");
    };

    // The grid fills left to right, then down, so the order of the Add calls decides each
    // control's cell.
    grid->Add(panel(wxBORDER_NONE), 0, wxEXPAND | wxALL, 0);
    m_pRuler = new CMovieRuler(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxBORDER_THEME | wxTAB_TRAVERSAL);
    grid->Add(m_pRuler, 0, wxEXPAND | wxALL, 0);
    grid->Add(new wxButton(this, wxID_ANY, "Button", wxDefaultPosition, wxSize(25, -1), 0,
                           wxDefaultValidator, "button"),
              0, wxEXPAND | wxALL, 0);

    grid->Add(panel(wxBORDER_STATIC), 0, wxEXPAND | wxALL, 0);
    grid->Add(panel(wxBORDER_SUNKEN), 0, wxEXPAND | wxALL, 0);
    grid->Add(MakeScrollBar(this, wxSB_VERTICAL), 0, wxEXPAND | wxALL,
              0);

    auto* left = new wxBoxSizer(wxHORIZONTAL);
    AddButtons(this, left, 6);
    grid->Add(left, 1, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    AddButtons(this, middle, 2);
    AddReadOut(this, middle, "1s", 40);
    AddReadOut(this, middle, "(180,180,180)", 90);
    // Proportion 1 gives the scroll bar the width left over by the buttons and read-outs.
    middle->Add(MakeScrollBar(this, wxSB_HORIZONTAL), 1, wxEXPAND | wxALL, 0);
    grid->Add(middle, 0, wxEXPAND | wxALL, 0);
    grid->Add(panel(wxBORDER_NONE), 0, wxEXPAND | wxALL, 0);
}
