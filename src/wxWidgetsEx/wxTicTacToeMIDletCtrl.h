#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

// Cell of the 3x3 anchor picker: clockwise from the top left, then the centre.
enum TicTacToeCell
{
    TTT_TOP_LEFT = 0,
    TTT_TOP,
    TTT_TOP_RIGHT,
    TTT_RIGHT,
    TTT_BOTTOM_RIGHT,
    TTT_BOTTOM,
    TTT_BOTTOM_LEFT,
    TTT_LEFT,
    TTT_CENTRE
};

// A plain command event; GetInt() is the clicked cell.
wxDECLARE_EVENT(wxEVT_TICTACTOE_CHANGED, wxCommandEvent);

// 23x23 grid of nine cells for picking an anchor (with the centre) or a direction
// (without it; the chosen direction shows as an arrow in the middle).
class wxTicTacToeMIDletCtrl : public wxControl
{
public:
    wxTicTacToeMIDletCtrl() = default;
    wxTicTacToeMIDletCtrl(wxWindow* parent, bool withCentre, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                          const wxString& name = wxT("TicTacToeMIDletCtrl"));
    // altBitmaps: arrows pointing out of the middle instead of into it.
    wxTicTacToeMIDletCtrl(bool altBitmaps, wxWindow* parent, bool withCentre,
                          wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                          const wxString& name = wxT("TicTacToeMIDletCtrl"));

    bool Create(wxWindow* parent, bool withCentre, wxWindowID id, const wxPoint& pos,
                const wxSize& size, long style, const wxString& name);
    bool Create(bool altBitmaps, wxWindow* parent, bool withCentre, wxWindowID id,
                const wxPoint& pos, const wxSize& size, long style, const wxString& name);

    bool Enable(bool enable = true) override;
    bool HasCentre() const { return m_bWithCentre; }
    // The arrow shown for a direction cell 0..7.
    const wxBitmap& GetArrow(int cell) const { return m_arrows[cell]; }
    wxRect GetCellRect(int cell) const { return m_cells[cell]; }
    // Paints the grid onto any device context.
    void Draw(wxDC& dc) const;

    // The selected TicTacToeCell; owners assign it directly and call Refresh().
    int m_nSelected = 0;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxRect m_cells[9];
    wxBitmap m_arrows[8];
    bool m_bWithCentre = false;

    wxDECLARE_DYNAMIC_CLASS(wxTicTacToeMIDletCtrl);
    wxDECLARE_EVENT_TABLE();
};
