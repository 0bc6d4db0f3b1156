/*
 * Splits a window in two and keeps one pane at a fixed size, held in m_nPanelSize, while the other
 * takes up resizes. SashForPanel turns that size into a sash position; splitting, OnSize and
 * ToggleCollapsed go through it. A drag works the other way: OnMouseEvent moves the sash and, on
 * release, reads the new size back from it. Collapsing sets both the size and the minimum to 1 and
 * saves the old pair for reopening.
 */
#include "wxWidgetsEx/wxSashSplitterWindow.h"

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/renderer.h>

#include "wxWidgetsEx/xpm/down.xpm"
#include "wxWidgetsEx/xpm/left.xpm"
#include "wxWidgetsEx/xpm/right.xpm"
#include "wxWidgetsEx/xpm/up.xpm"

wxBEGIN_EVENT_TABLE(wxSashSplitterWindow, wxSplitterWindow)
    EVT_MOUSE_EVENTS(wxSashSplitterWindow::OnMouseEvent)
    EVT_CHAR(wxSashSplitterWindow::OnChar)
    EVT_SIZE(wxSashSplitterWindow::OnSize)
wxEND_EVENT_TABLE()

namespace
{
const int SashHitTolerance = 5;
}

wxSashSplitterWindow::wxSashSplitterWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style,
                                           const wxString& name)
    : wxSplitterWindow(parent, id, pos, size, style, name)
{
    const wxImage button(right_xpm);
    m_nButtonWidth = button.GetWidth();
    m_nButtonHeight = button.GetHeight();
    m_nSavedMinPaneSize = m_minimumPaneSize;
}

bool wxSashSplitterWindow::SplitVertically(wxWindow* window1, wxWindow* window2, int size,
                                           wxDirection direction)
{
    return DoSplitFixed(wxSPLIT_VERTICAL, window1, window2, size, direction);
}

bool wxSashSplitterWindow::SplitHorizontally(wxWindow* window1, wxWindow* window2, int size,
                                             wxDirection direction)
{
    return DoSplitFixed(wxSPLIT_HORIZONTAL, window1, window2, size, direction);
}

bool wxSashSplitterWindow::DoSplitFixed(wxSplitMode mode, wxWindow* window1,
                                        wxWindow* window2, int size, wxDirection direction)
{
    m_direction = direction;
    m_nPanelSize = std::max(size, m_minimumPaneSize);
    if (m_bCollapsed)
    {
        // Collapse(true) before the split makes the fixed pane start at one pixel, with the asked
        // size and the minimum kept for ToggleCollapsed to bring back.
        m_nSavedPanelSize = m_nPanelSize;
        m_nPanelSize = 1;
        m_nSavedMinPaneSize = m_minimumPaneSize;
        m_minimumPaneSize = 1;
    }
    const bool fits = mode == wxSPLIT_VERTICAL ? (direction == wxLEFT || direction == wxRIGHT)
                                               : (direction == wxUP || direction == wxDOWN);
    if (!fits)
        return true;
    // ExtentAlongSplit reads m_splitMode, so the mode must be set before the sash is worked out.
    // In a client area 800 wide, a right pane of 200 puts the sash at 600.
    m_splitMode = mode;
    const int sash = SashForPanel(m_nPanelSize, ExtentAlongSplit(GetClientSize()));
    if (mode == wxSPLIT_VERTICAL)
        wxSplitterWindow::SplitVertically(window1, window2, sash);
    else
        wxSplitterWindow::SplitHorizontally(window1, window2, sash);
    return true;
}

int wxSashSplitterWindow::ExtentAlongSplit(const wxSize& size) const
{
    return m_splitMode == wxSPLIT_VERTICAL ? size.x : size.y;
}

int wxSashSplitterWindow::SashForPanel(int panel, int extent) const
{
    // The sash position is the bar's leading edge, so the size of a right or bottom pane includes
    // the bar.
    return FixedPaneLeading() ? panel : extent - panel;
}

void wxSashSplitterWindow::Drag(bool canDrag, bool hasButton)
{
    m_bCanDrag = canDrag;
    m_bHasButton = hasButton;
}

void wxSashSplitterWindow::SetPanelSize(int size)
{
    m_nPanelSize = size;
    // The posted event reaches OnSize later, so the sash has not moved yet when this returns.
    SendSizeEvent(wxSEND_EVENT_POST);
}

void wxSashSplitterWindow::Collapse(bool collapsed)
{
    // Just the flag changes here: the sash stays where it is, and DoSplitFixed reads the flag at
    // the next split.
    m_bCollapsed = collapsed;
}

void wxSashSplitterWindow::OnEnterSash()
{
    SetResizeCursor();
    RedrawIfHotSensitive(true);
}

void wxSashSplitterWindow::OnLeaveSash()
{
    SetCursor(*wxSTANDARD_CURSOR);
    RedrawIfHotSensitive(false);
}

wxRect wxSashSplitterWindow::GetButtonRect() const
{
    // The button starts at the bar's leading edge and is centred along it: a client height of 400
    // and a picture 40 high give a top of 180.
    const wxSize client = GetClientSize();
    if (m_splitMode == wxSPLIT_VERTICAL)
        return wxRect(m_sashPosition, (client.y - m_nButtonHeight) / 2, m_nButtonWidth,
                      m_nButtonHeight);
    return wxRect((client.x - m_nButtonHeight) / 2, m_sashPosition, m_nButtonHeight,
                  m_nButtonWidth);
}

bool wxSashSplitterWindow::SashButtonHitTest(int x, int y) const
{
    return GetButtonRect().Contains(x, y);
}

const char* const* wxSashSplitterWindow::ButtonImage() const
{
    // The arrow points towards the fixed pane's side while it is open.
    const bool towardsSide = !m_bCollapsed;
    // With the fixed pane on the left, the open state shows the left arrow and the collapsed one
    // the right arrow. The default case serves wxDOWN.
    switch (m_direction)
    {
    case wxLEFT:
        return towardsSide ? left_xpm : right_xpm;
    case wxRIGHT:
        return towardsSide ? right_xpm : left_xpm;
    case wxUP:
        return towardsSide ? up_xpm : down_xpm;
    default:
        return towardsSide ? down_xpm : up_xpm;
    }
}

void wxSashSplitterWindow::DrawSash(wxDC& dc)
{
    // Layout draws through a client context too, which before the frame is placed and
    // shown paints the screen at its corner instead: there the sash waits for a paint.
    if (dynamic_cast<wxClientDC*>(&dc) && !dynamic_cast<wxPaintDC*>(&dc))
    {
        Refresh();
        return;
    }
    const wxSize client = GetClientSize();
    if (HasFlag(wxSP_3DBORDER))
        wxRendererNative::Get().DrawSplitterBorder(this, dc, wxRect(client));
    if (m_sashPosition == 0 || !m_windowTwo || HasFlag(wxSP_NOSASH))
        return;

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(112, 112, 112)));
    if (m_splitMode == wxSPLIT_VERTICAL)
        dc.DrawRectangle(m_sashPosition, 0, SashBarWidth, client.y);
    else
        dc.DrawRectangle(0, m_sashPosition, client.x, SashBarWidth);

    if (!m_bHasButton)
        return;
    if (m_pButtonImage != ButtonImage())
    {
        m_pButtonImage = ButtonImage();
        m_bmpButton = wxBitmap(m_pButtonImage);
    }
    dc.DrawBitmap(m_bmpButton, GetButtonRect().GetTopLeft(), false);
}

void wxSashSplitterWindow::DrawSashTracker(int x, int y)
{
    const wxSize client = GetClientSize();
    wxScreenDC screen;
    int x1, y1, x2, y2;
    if (m_splitMode == wxSPLIT_VERTICAL)
    {
        x1 = x2 = std::clamp(x, 0, client.x);
        y1 = 2;
        y2 = client.y - 2;
    }
    else
    {
        y1 = y2 = std::clamp(y, 0, client.y);
        x1 = 2;
        x2 = client.x - 2;
    }
    ClientToScreen(&x1, &y1);
    ClientToScreen(&x2, &y2);

    m_sashTrackerPen->SetWidth(7);
    m_sashTrackerPen->SetColour(wxColour(128, 128, 128));
    // Drawing the same line a second time with wxEQUIV restores the pixels under it, so the line
    // can be erased without repainting.
    screen.SetLogicalFunction(wxEQUIV);
    screen.SetPen(*m_sashTrackerPen);
    screen.SetBrush(*wxTRANSPARENT_BRUSH);
    screen.DrawLine(x1, y1, x2, y2);
    screen.SetLogicalFunction(wxCOPY);
    screen.SetPen(wxNullPen);
    screen.SetBrush(wxNullBrush);
}

void wxSashSplitterWindow::ToggleCollapsed()
{
    m_bCollapsed = !m_bCollapsed;
    const int extent = ExtentAlongSplit(GetSize());
    if (!m_bCollapsed)
    {
        // The old minimum returns before the size is chosen: with 200 and 50 saved, the pane opens
        // at 200, while a saved size under 50 would open at 50.
        m_minimumPaneSize = m_nSavedMinPaneSize;
        m_nPanelSize = std::max(m_nSavedPanelSize, m_minimumPaneSize);
        SetSashPosition(SashForPanel(m_nPanelSize, extent), true);
        return;
    }
    m_nSavedPanelSize = std::max(m_nPanelSize, m_minimumPaneSize);
    m_nSavedMinPaneSize = m_minimumPaneSize;
    m_nPanelSize = 1;
    // The base class holds the sash to the minimum pane size, so the minimum has to drop to 1
    // before the sash can go there.
    m_minimumPaneSize = 1;
    SetSashPosition(SashForPanel(1, extent), true);
    SizeWindows();
}

void wxSashSplitterWindow::OnMouseEvent(wxMouseEvent& event)
{
    if (HasFlag(wxSP_NOSASH))
        return;
    const int x = event.GetX();
    const int y = event.GetY();
    const bool vertical = m_splitMode == wxSPLIT_VERTICAL;

    if (event.LeftDown())
    {
        // The button lies on the bar, so it is tested first; otherwise a click on it could start a
        // drag.
        if (SashButtonHitTest(x, y))
        {
            if (m_bHasButton)
                ToggleCollapsed();
            return;
        }
        if (SashHitTest(x, y) && !m_bCollapsed && m_bCanDrag)
        {
            m_dragMode = wxSPLIT_DRAG_DRAGGING;
            // With the mouse captured, moves and the release still arrive when the pointer leaves
            // the window.
            CaptureMouse();
            SetResizeCursor();
            m_oldX = x;
            m_oldY = y;
        }
        return;
    }

    if (event.LeftUp() && m_dragMode == wxSPLIT_DRAG_DRAGGING)
    {
        m_dragMode = wxSPLIT_DRAG_NONE;
        if (HasCapture())
            ReleaseMouse();
        SetCursor(*wxSTANDARD_CURSOR);
        if (!m_windowTwo || m_bCollapsed)
            return;
        const int diff = vertical ? x - m_oldX : y - m_oldY;
        int position = OnSashPositionChanging(m_sashPosition + diff);
        if (position == -1)
            return;
        const wxSize size = GetSize();
        const int extent = ExtentAlongSplit(size);
        if (m_permitUnsplitAlways || m_minimumPaneSize == 0)
        {
            // Dropping the sash on an edge removes that pane; no unsplit event is sent.
            if (position == 0)
            {
                // The base class keeps a lone pane in m_windowOne with m_windowTwo null, so the
                // second window moves up before the first is handed to OnUnsplit.
                wxWindow* removed = m_windowOne;
                m_windowOne = m_windowTwo;
                m_windowTwo = nullptr;
                OnUnsplit(removed);
            }
            else if (position == extent)
            {
                wxWindow* removed = m_windowTwo;
                m_windowTwo = nullptr;
                OnUnsplit(removed);
                position = 0;
            }
        }
        SetSashPositionAndNotify(position);
        // The size is taken from m_sashPosition, which the base class may have adjusted. A right
        // pane whose sash is dropped at 550 of 800 is 250 from now on, and OnSize keeps it so.
        if (FixedPaneLeading())
            m_nPanelSize = m_sashPosition;
        else
            m_nPanelSize = extent - m_sashPosition;
        SizeWindows();
        return;
    }

    if (event.Dragging() && m_dragMode == wxSPLIT_DRAG_DRAGGING)
    {
        // Pressed at 203 on a sash at 200, a move to 210 gives 207; the next move, to 215, adds 8
        // and gives 215.
        const int diff = vertical ? x - m_oldX : y - m_oldY;
        if (diff == 0)
            return;
        const int position = OnSashPositionChanging(m_sashPosition + diff);
        if (position == -1 || position == m_sashPosition)
            return;
        // From here on the sash's leading edge follows the pointer.
        if (vertical)
        {
            m_oldX = position;
            m_oldY = y;
        }
        else
        {
            m_oldX = x;
            m_oldY = position;
        }
        SetSashPosition(position, false);
        // The sash was moved without a redraw, and this flag has the base class lay out the panes
        // in idle time.
        m_needUpdating = true;
        return;
    }

    const bool hovering = (event.Moving() || event.Entering() || event.Leaving()) &&
                          m_dragMode != wxSPLIT_DRAG_DRAGGING;
    if (!hovering)
        return;
    if (event.Leaving())
    {
        OnLeaveSash();
        return;
    }
    if (!SashHitTest(x, y))
    {
        OnLeaveSash();
        return;
    }
    if (m_bHasButton && SashButtonHitTest(x, y))
    {
        SetCursor(wxCursor(wxCURSOR_HAND));
        RedrawIfHotSensitive(true);
    }
    else if (m_bCanDrag && !m_bCollapsed)
    {
        OnEnterSash();
    }
}

void wxSashSplitterWindow::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void wxSashSplitterWindow::OnSize(wxSizeEvent& event)
{
    // The fixed pane keeps m_nPanelSize and the other takes the change: a right pane of 200 moves
    // the sash from 600 to 800 as the width goes from 800 to 1000. Skip then lets the base class
    // handle the resize too.
    const int extent = ExtentAlongSplit(event.GetSize());
    SetSashPosition(SashForPanel(m_nPanelSize, extent), true);
    event.Skip();
}
