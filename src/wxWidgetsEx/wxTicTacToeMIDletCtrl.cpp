/*
 * Shows a small grid of cells, one of them selected, and reports clicks on them. Create lays out
 * the cell rectangles and renders the eight arrow bitmaps once; Draw then only picks from them by
 * the selected index. A click stores the new index, sends the change event to the control's own
 * handler and repaints. Cells, arrows and directions share one numbering, so a change to the order
 * must be made in all of them.
 */
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/dcclient.h>

wxDEFINE_EVENT(wxEVT_TICTACTOE_CHANGED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxTicTacToeMIDletCtrl, wxControl);

wxBEGIN_EVENT_TABLE(wxTicTacToeMIDletCtrl, wxControl)
    EVT_PAINT(wxTicTacToeMIDletCtrl::OnPaint)
    EVT_LEFT_DOWN(wxTicTacToeMIDletCtrl::OnLeftDown)
wxEND_EVENT_TABLE()

namespace
{
const int kArrowSize = 11;
// Outward direction of each cell 0..7, clockwise from the top left.
const wxPoint kCellDirection[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                   {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};

void PlotLine(wxImage& image, wxPoint from, const wxPoint& to)
{
    // Bresenham's line with both ends included. err weighs the x distance against the negated y
    // distance, and one step may move along both axes. The ends must lie inside the image.
    const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    for (;;)
    {
        image.SetRGB(from.x, from.y, 0, 0, 0);
        if (from == to)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            from.x += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            from.y += sy;
        }
    }
}

// A black arrow through the middle of an 11x11 picture, pointing along dir.
wxBitmap MakeArrow(const wxPoint& dir)
{
    wxImage image(kArrowSize, kArrowSize);
    image.SetRGB(wxRect(0, 0, kArrowSize, kArrowSize), 255, 255, 255);
    const wxPoint mid(kArrowSize / 2, kArrowSize / 2);
    // Four pixels either side of the middle (5, 5) keep the shaft within 1..9 of the 0..10
    // picture.
    const wxPoint head = mid + wxPoint(4 * dir.x, 4 * dir.y);
    PlotLine(image, mid - wxPoint(4 * dir.x, 4 * dir.y), head);
    const wxPoint perp(-dir.y, dir.x);
    // Barbs 3 pixels back and 3 across; a diagonal's (dir +- perp) is twice as long.
    const int den = (dir.x != 0 && dir.y != 0) ? 2 : 1;
    // For dir (0, -1) the head is (5, 1) and the barbs end at (2, 4) and (8, 4); for (1, 1) the
    // head is (9, 9) and they end at (9, 6) and (6, 9).
    for (int side : {1, -1})
    {
        const wxPoint back(dir.x + side * perp.x, dir.y + side * perp.y);
        PlotLine(image, head, head - wxPoint(3 * back.x / den, 3 * back.y / den));
    }
    // White becomes transparent, so only the black strokes cover what lies under the arrow.
    image.SetMaskColour(255, 255, 255);
    return wxBitmap(image);
}
} // namespace

wxTicTacToeMIDletCtrl::wxTicTacToeMIDletCtrl(wxWindow* parent, bool withCentre, wxWindowID id,
                                             const wxPoint& pos, const wxSize& size, long style,
                                             const wxString& name)
{
    Create(parent, withCentre, id, pos, size, style, name);
}

wxTicTacToeMIDletCtrl::wxTicTacToeMIDletCtrl(bool altBitmaps, wxWindow* parent, bool withCentre,
                                             wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style,
                                             const wxString& name)
{
    Create(altBitmaps, parent, withCentre, id, pos, size, style, name);
}

bool wxTicTacToeMIDletCtrl::Create(wxWindow* parent, bool withCentre, wxWindowID id,
                                   const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
{
    return Create(false, parent, withCentre, id, pos, size, style, name);
}

bool wxTicTacToeMIDletCtrl::Create(bool altBitmaps, wxWindow* parent, bool withCentre,
                                   wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name)
{
    SetMinSize(wxSize(23, 23));
    if (!wxControl::Create(parent, id == wxID_ANY ? NewControlId() : id, pos, size, style,
                           wxDefaultValidator, name))
        return false;
    SetInitialSize(wxSize(23, 23));
    // Cells are 6 pixels wide with gaps of 2: they start at 0, 8 and 16 and end at 5, 13 and 21.
    static const wxPoint kOrigin[9] = {{0, 0},   {8, 0},   {16, 0}, {16, 8}, {16, 16},
                                       {8, 16},  {0, 16},  {0, 8},  {8, 8}};
    for (int i = 0; i < 9; ++i)
        m_cells[i] = wxRect(kOrigin[i], wxSize(6, 6));
    for (int i = 0; i < 8; ++i)
    {
        // Default arrows come from the cell into the middle; the others leave the middle
        // towards the cell.
        const wxPoint& out = kCellDirection[i];
        m_arrows[i] = MakeArrow(altBitmaps ? out : wxPoint(-out.x, -out.y));
    }
    m_nSelected = withCentre ? TTT_CENTRE : TTT_TOP_LEFT;
    m_bWithCentre = withCentre;
    return true;
}

bool wxTicTacToeMIDletCtrl::Enable(bool enable)
{
    const bool bResult = wxControl::Enable(enable);
    // Draw picks its colours by IsEnabled, so the change shows only after a repaint.
    Refresh();
    return bResult;
}

void wxTicTacToeMIDletCtrl::OnLeftDown(wxMouseEvent& event)
{
    // Without the centre, cell 8 cannot be hit: a click there, like one in a gap, selects nothing
    // and sends no event.
    const int nCells = m_bWithCentre ? 9 : 8;
    for (int i = 0; i < nCells; ++i)
    {
        if (m_cells[i].Contains(event.GetPosition()))
        {
            // Set before the event goes out, so a handler reads the new selection from the
            // control. Clicking the selected cell sends the event again.
            m_nSelected = i;
            wxCommandEvent changed(wxEVT_TICTACTOE_CHANGED, GetId());
            changed.SetEventObject(this);
            changed.SetInt(i);
            GetEventHandler()->ProcessEvent(changed);
            break;
        }
    }
    Refresh();
    event.Skip();
}

void wxTicTacToeMIDletCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PrepareDC(dc);
    Draw(dc);
}

void wxTicTacToeMIDletCtrl::Draw(wxDC& dc) const
{
    const wxColour grey(127, 127, 127);
    dc.SetBrush(*wxWHITE_BRUSH);
    if (m_bWithCentre)
    {
        dc.SetPen(wxPen(grey, 1, wxPENSTYLE_SOLID));
        // Runs through the outer cells; the white cells drawn afterwards cover it where they
        // overlap.
        dc.DrawRectangle(2, 2, 18, 18);
    }
    dc.SetPen(IsEnabled() ? *wxBLACK_PEN : wxPen(grey, 1, wxPENSTYLE_SOLID));
    const int nCells = m_bWithCentre ? 9 : 8;
    for (int i = 0; i < nCells; ++i)
        dc.DrawRectangle(m_cells[i]);
    // m_nSelected is public, so its range is checked before it indexes the cells. The arrows end
    // at TTT_LEFT and need the narrower test below.
    if (m_nSelected >= 0 && m_nSelected <= TTT_CENTRE)
    {
        dc.SetBrush(IsEnabled() ? *wxBLACK_BRUSH : wxBrush(grey, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(m_cells[m_nSelected]);
        if (!m_bWithCentre && m_nSelected <= TTT_LEFT)
            dc.DrawBitmap(m_arrows[m_nSelected], 6, 6, true);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
