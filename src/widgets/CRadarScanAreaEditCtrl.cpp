/*
 * Lets the user set a radar's view direction, scan area and hot area by dragging over a picture,
 * and paints the result. SetBitmap stores the picture and its centring offset; the mouse handlers
 * then change the angle or one of the two rectangles, as m_nMode tells, and ask for a repaint.
 * Three coordinate spaces meet here: client pixels, scrolled-area pixels (client plus ViewStart)
 * and picture pixels (scrolled-area minus m_ptOrigin), and both rectangles are kept in the last. A
 * resize passes through the pressed and resizing states, which a button release or a lost capture
 * puts back to idle.
 */
#include "widgets/CRadarScanAreaEditCtrl.h"

#include "model/CWidget.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(wxAngleChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_ANGLE_CHANGED, wxAngleChangedEvent);

namespace
{
// Multiplying by it turns radians into degrees, dividing turns degrees into radians.
const double DEGREES = 180.0 / M_PI;
const int HANDLE_SIZE = 7;
// Equals the initial m_clrBorder of CRadarCtrl, so an unset sector colour looks like that of a new
// radar; change the two together.
const wxColour DEFAULT_SECTOR(91, 129, 168);
} // namespace

double wxGetAngle(wxPoint p1, wxPoint p2)
{
    if (p1 == p2)
        return 0;
    // The y difference is taken upside down because screen y grows downwards. The division is in
    // floating point, so points straight above or below give an infinite quotient and atan answers
    // 90 or -90.
    double angle = std::atan(static_cast<double>(p1.y - p2.y) / (p2.x - p1.x)) * DEGREES;
    // atan covers only the right half-plane. From (0,0) to (-10,10) it gives 45, corrected to 225;
    // to (10,10) it gives -45, corrected to 315.
    if (p2.x < p1.x)
        angle += 180;
    else if (p2.x > p1.x && p2.y > p1.y)
        angle += 360;
    return angle;
}

int wxGetDistance(wxPoint p1, wxPoint p2)
{
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

unsigned long CreateARGB(const wxColour& colour)
{
    return (static_cast<unsigned long>(colour.Alpha()) << 24) |
           (static_cast<unsigned long>(colour.Red()) << 16) |
           (static_cast<unsigned long>(colour.Green()) << 8) | colour.Blue();
}

// The inverse of CreateARGB; wxColour takes the alpha last, although it sits in the highest byte.
wxColour PasteARGB(unsigned long value)
{
    return wxColour((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, (value >> 24) & 0xFF);
}

wxBEGIN_EVENT_TABLE(CRadarScanAreaEditCtrl, wxScrolledWindow)
    EVT_MOTION(CRadarScanAreaEditCtrl::OnMouseMove)
    EVT_LEFT_DOWN(CRadarScanAreaEditCtrl::OnLeftDown)
    EVT_LEFT_UP(CRadarScanAreaEditCtrl::OnLeftUp)
    EVT_RIGHT_UP(CRadarScanAreaEditCtrl::OnRightUp)
    EVT_CHAR(CRadarScanAreaEditCtrl::OnKey)
    EVT_ENTER_WINDOW(CRadarScanAreaEditCtrl::OnMouseEnter)
    EVT_LEAVE_WINDOW(CRadarScanAreaEditCtrl::OnMouseLeave)
    EVT_ERASE_BACKGROUND(CRadarScanAreaEditCtrl::OnEraseBackground)
    EVT_MOUSE_CAPTURE_LOST(CRadarScanAreaEditCtrl::OnCaptureLost)
wxEND_EVENT_TABLE()

CRadarScanAreaEditCtrl::CRadarScanAreaEditCtrl(wxWindow* parent, int id, const wxPoint& pos,
                                               const wxSize& size, long style,
                                               const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name)
{
    SetInitialSize(size);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxColour(208, 208, 208));
}

wxSize CRadarScanAreaEditCtrl::DoGetBestSize() const
{
    return m_szBest;
}

void CRadarScanAreaEditCtrl::SetBitmap(const wxBitmap& picture)
{
    // An invalid picture drops the old one but leaves m_szBest and m_ptOrigin at their last
    // values.
    if (!picture.IsOk())
    {
        m_bitmap = wxNullBitmap;
        // Back to no limits: fixed zero limits would collapse the control in a sizer.
        SetSizeHints(wxDefaultSize, wxDefaultSize);
        return;
    }
    m_bitmap = picture;
    // DoGetBestSize answers from m_szBest, so the member has to be set before the cached best size
    // is invalidated.
    m_szBest = picture.GetSize();
    InvalidateBestSize();
    SetVirtualSize(m_szBest);
    // One pixel per scroll unit: the other methods pass pixel positions straight to Scroll, which
    // would be wrong at any other rate.
    SetScrollRate(1, 1);
    Refresh(false);
    // Each axis is centred only when the picture is smaller than the window: 300 pixels in a 500
    // pixel client give an offset of 100, a larger picture gives 0.
    m_ptOrigin = wxPoint(0, 0);
    const wxSize client = GetClientSize();
    if (m_szBest.x < client.x)
        m_ptOrigin.x = (client.x - m_szBest.x) / 2;
    if (m_szBest.y < client.y)
        m_ptOrigin.y = (client.y - m_szBest.y) / 2;
}

wxPoint CRadarScanAreaEditCtrl::ViewStart() const
{
    return CalcUnscrolledPosition(wxPoint(0, 0));
}

void CRadarScanAreaEditCtrl::SetRadarHotArea(const wxRect& area)
{
    // Stored even without a picture; only the scrolling needs one.
    m_rectHotArea = area;
    if (!m_bitmap.IsOk())
        return;
    const wxSize client = GetClientSize();
    const wxSize virt(std::max(client.x, m_szBest.x), std::max(client.y, m_szBest.y));
    const wxPoint view = ViewStart();
    // The area in client pixels: the centring margin is added and the view start taken off, so it
    // can be tested against the client rectangle.
    wxRect r = area;
    r.Offset((virt.x - m_szBest.x) / 2 - view.x, (virt.y - m_szBest.y) / 2 - view.y);
    if (GetClientRect().Contains(r))
        return;
    // With a client width of 400, a view at 0 and an area 20 wide at x 700, this scrolls to 700 -
    // 190 = 510, and the area then shows at 190, the middle.
    Scroll(view.x + r.x - (client.x - r.width) / 2, view.y + r.y - (client.y - r.height) / 2);
}

void CRadarScanAreaEditCtrl::ShowPosition(wxPoint point, bool warp)
{
    const wxSize client = GetClientSize();
    Scroll(point.x - client.x / 2, point.y - client.y / 2);
    if (warp)
    {
        // Read again after scrolling, because Scroll stops at the ends of the area and the point
        // may not have reached the middle.
        const wxPoint view = ViewStart();
        WarpPointer(point.x - view.x, point.y - view.y);
    }
}

void CRadarScanAreaEditCtrl::ScrollDelta(const wxPoint& delta)
{
    if (delta == wxPoint(0, 0))
        return;
    const wxPoint view = ViewStart();
    // Held at 0 because Scroll takes -1 as "leave this axis alone".
    Scroll(std::max(view.x + delta.x, 0), std::max(view.y + delta.y, 0));
}

wxPoint CRadarScanAreaEditCtrl::MaxScrollDelta(wxPoint delta) const
{
    const wxPoint view = ViewStart();
    const wxSize client = GetClientSize();
    // A step past the near edge is cut to reach it exactly: start 30 and step -50 give -30. One
    // past the far edge is dropped whole: start 500, visible 400, extent 1000 and step 150 give 0.
    auto limit = [](int& step, int start, int visible, int extent) {
        if (start + step < 0)
            step = -start;
        else if (start + visible + step > extent)
            step = 0;
    };
    limit(delta.x, view.x, client.x, m_szBest.x);
    limit(delta.y, view.y, client.y, m_szBest.y);
    return delta;
}

wxPoint CRadarScanAreaEditCtrl::GetHandle(int i, const wxRect& rect)
{
    return CWidget::HandleAt(i, rect);
}

wxRect CRadarScanAreaEditCtrl::GetHandleRect(int i, const wxRect& rect)
{
    // The handle point is the top-left corner of the square, not its middle.
    return wxRect(GetHandle(i, rect), wxSize(HANDLE_SIZE, HANDLE_SIZE));
}

int CRadarScanAreaEditCtrl::PointInHandle(wxPoint point, const wxRect& rect)
{
    // On a small rectangle the squares can overlap; the lowest number then wins.
    for (int i = 1; i <= 8; ++i)
        if (GetHandleRect(i, rect).Contains(point))
            return i;
    return 0;
}

void CRadarScanAreaEditCtrl::DrawHandle(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    dc.SetPen(*wxBLUE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    for (int i = 1; i <= 8; ++i)
        dc.DrawRectangle(GetHandleRect(i, rect));
}

void CRadarScanAreaEditCtrl::OnDraw(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxColour(240, 240, 240)));
    dc.Clear();
    if (m_bitmap.IsOk())
    {
        dc.DrawBitmap(m_bitmap, m_ptOrigin, true);
        // Replaces the scroll offset that wxScrolledWindow had put into the DC, which is why
        // DrawScanArea subtracts the view start itself.
        dc.SetDeviceOrigin(m_ptOrigin.x, m_ptOrigin.y);
    }
    else
    {
        dc.SetPen(wxPen(GetBackgroundColour()));
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
    }
    DrawScanArea(dc);
}

void CRadarScanAreaEditCtrl::DrawScanArea(wxDC& dc)
{
    const int W = m_rectScanArea.width, H = m_rectScanArea.height;
    const wxRect& hot = m_rectHotArea;
    const wxPoint view = ViewStart();
    // The larger half side; it sets the gradient length and the offset that centres the picture on
    // the hot area.
    const int R = std::max(W / 2, H / 2);
    if (W >= 0 && H >= 0)
    {
        // One pixel more each way leaves room for the outline's right and bottom edges. InitAlpha
        // starts opaque, so the alpha is cleared to let the map show through.
        wxImage picture(W + 1, H + 1);
        picture.InitAlpha();
        std::fill_n(picture.GetAlpha(), (W + 1) * (H + 1), 0);
        {
            // The inner block ends the context before the image is turned into a bitmap; until
            // then the drawing need not have reached the image.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(picture));
            const double cx = W / 2, cy = H / 2, r = W / 2;
            const double d = m_dAngle, half = m_nOpening / 2;
            wxGraphicsPath sector = gc->CreatePath();
            // Graphics angles run clockwise on screen while m_dAngle runs counter-clockwise, hence
            // the 360 minus. Direction 90 with opening 90 gives an arc from 225 to 315 degrees,
            // whose middle, 270, points up.
            sector.AddArc(cx, cy, r, (360 - (d + half)) / DEGREES, (360 - (d - half)) / DEGREES,
                          true);
            sector.AddLineToPoint(cx, cy);

            const wxColour colour = m_clrSector.IsOk() ? m_clrSector : DEFAULT_SECTOR;
            // The same colour with alpha 0, so the sector fades out without changing hue.
            const wxColour faded = PasteARGB(CreateARGB(colour) & 0x00FFFFFFUL);
            // The gradient runs a third beyond the radius, so the rim is still faintly tinted:
            // with R 50 it ends at 66, and about a quarter of the opacity is left at 50.
            const int L = (4 * R) / 3;
            // On the exact axes the gradient ends at fixed points.
            wxPoint2DDouble end(static_cast<int>(cx + L * std::cos(d / DEGREES)),
                                static_cast<int>(cy - L * std::sin(d / DEGREES)));
            if (d == 0 || d == 360)
                end = wxPoint2DDouble(cx + L, R);
            else if (d == 90)
                end = wxPoint2DDouble(cx, 0);
            else if (d == 180)
                end = wxPoint2DDouble(0, R);
            else if (d == 270)
                end = wxPoint2DDouble(cx, cy + L);
            gc->SetBrush(gc->CreateLinearGradientBrush(cx, cy, end.m_x, end.m_y, colour, faded));
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->FillPath(sector, wxODDEVEN_RULE);

            wxGraphicsPath outline = gc->CreatePath();
            outline.AddEllipse(0, 0, W, H);
            outline.AddRectangle((W - hot.width) / 2, (H - hot.height) / 2, hot.width,
                                 hot.height);
            gc->SetBrush(*wxTRANSPARENT_BRUSH);
            gc->SetPen(*wxBLACK_PEN);
            gc->StrokePath(outline);

            if (m_bmpMarker.IsOk())
                gc->DrawBitmap(m_bmpMarker, (W - m_bmpMarker.GetWidth()) / 2,
                               (H - m_bmpMarker.GetHeight()) / 2, m_bmpMarker.GetWidth(),
                               m_bmpMarker.GetHeight());
        }
        // Puts the picture's centre on the hot area's centre: a hot area at x 200, 20 wide, with R
        // 50 and an unscrolled view gives a left edge of 160.
        dc.DrawBitmap(wxBitmap(picture), hot.x + hot.width / 2 - view.x - R,
                      hot.y + hot.height / 2 - view.y - R, true);
    }
    // From here on the DC takes picture pixels, so the handles can be drawn from the stored
    // rectangles unchanged. The two turning modes show no handles.
    dc.SetDeviceOrigin(m_ptOrigin.x - view.x, m_ptOrigin.y - view.y);
    if (m_nMode == MODE_SCAN_AREA)
        DrawHandle(dc, m_rectScanArea);
    else if (m_nMode == MODE_HOT_AREA)
        DrawHandle(dc, m_rectHotArea);
}

wxPoint CRadarScanAreaEditCtrl::Pointer(const wxMouseEvent& event) const
{
    return event.GetPosition() + ViewStart();
}

wxPoint CRadarScanAreaEditCtrl::SectorCentre() const
{
    // Measured from the hot area, not the scan area, and in the same scrolled-area pixels as
    // Pointer, so the two can be compared directly.
    return wxPoint(m_rectHotArea.x + m_ptOrigin.x + m_rectHotArea.width / 2,
                   m_rectHotArea.y + m_ptOrigin.y + m_rectHotArea.height / 2);
}

void CRadarScanAreaEditCtrl::TurnTo(const wxPoint& pointer)
{
    const wxPoint centre = SectorCentre();
    // wxGetAngle gives 0 for equal points, which would make the sector jump to the right.
    if (pointer != centre)
        m_dAngle = wxGetAngle(centre, pointer);
}

wxAngleChangedEvent CRadarScanAreaEditCtrl::AngleEvent() const
{
    wxAngleChangedEvent event(wxEVT_ANGLE_CHANGED, GetId());
    event.SetEventObject(const_cast<CRadarScanAreaEditCtrl*>(this));
    event.SetAngle(m_dAngle);
    return event;
}

void CRadarScanAreaEditCtrl::OnLeftDown(wxMouseEvent& event)
{
    m_ptLast = Pointer(event);
    // Capturing keeps the drag going when the pointer leaves the window.
    if (!HasCapture())
        CaptureMouse();
    if (m_nMode == MODE_DIRECTION || m_nMode == MODE_PREVIEW)
    {
        TurnTo(m_ptLast);
        // Only the direction mode moves the reference angle; a preview leaves it, so the kept
        // direction is still there afterwards.
        if (m_nMode == MODE_DIRECTION)
            m_dRefAngle = m_dAngle;
        else
        {
            wxAngleChangedEvent angle = AngleEvent();
            GetEventHandler()->ProcessEvent(angle);
        }
        Refresh();
        return;
    }
    if (m_nDragState != DRAG_IDLE)
        return;
    const wxRect& rect = m_nMode == MODE_SCAN_AREA ? m_rectScanArea : m_rectHotArea;
    // The rectangles are in picture pixels, so the centring offset comes off the pointer first.
    const int handle = PointInHandle(m_ptLast - m_ptOrigin, rect);
    // A press beside the handles leaves m_nHandle at 0, and the drag that follows then resizes
    // nothing.
    if (handle != 0)
        m_nHandle = handle;
    m_nDragState = DRAG_PRESSED;
}

void CRadarScanAreaEditCtrl::OnMouseMove(wxMouseEvent& event)
{
    if (m_nMode == MODE_DIRECTION || m_nMode == MODE_PREVIEW)
    {
        if (!event.LeftIsDown())
            return;
        TurnTo(Pointer(event));
        if (m_nMode == MODE_DIRECTION)
            m_dRefAngle = m_dAngle;
        Refresh();
        // Queued, unlike the event at the press, which is handled at once. The queue keeps a
        // clone, so the angle travels with it.
        if (m_nMode == MODE_PREVIEW)
            GetEventHandler()->AddPendingEvent(AngleEvent());
        return;
    }
    DoMouseMove(event, m_nMode == MODE_SCAN_AREA ? m_rectScanArea : m_rectHotArea);
}

void CRadarScanAreaEditCtrl::DoMouseMove(wxMouseEvent& event, wxRect& rect)
{
    const wxPoint pointer = Pointer(event);
    if (event.Moving() || !event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        static const wxStockCursor cursors[] = {wxCURSOR_SIZENWSE, wxCURSOR_SIZENS,
                                                wxCURSOR_SIZENESW, wxCURSOR_SIZEWE};
        const wxPoint inPicture = pointer - m_ptOrigin;
        const int handle = PointInHandle(inPicture, rect);
        // Opposite handles share a cursor: 1 and 5 both give index 0, the top-left to bottom-right
        // arrow.
        if (handle != 0)
            SetCursor(wxCursor(cursors[(handle - 1) % 4]));
        else if (rect.Contains(inPicture))
            SetCursor(wxCursor(wxCURSOR_SIZING));
        else
            SetCursor(*wxSTANDARD_CURSOR);
        return;
    }
    if (!event.LeftIsDown())
        return;
    if (m_nDragState == DRAG_PRESSED)
    {
        // Up to 2 pixels of movement count as a shaky click. m_ptLast stays at the press point
        // here, so the first resize step includes this distance.
        if (std::abs(pointer.x - m_ptLast.x) > 2 || std::abs(pointer.y - m_ptLast.y) > 2)
            m_nDragState = DRAG_RESIZING;
        return;
    }
    if (m_nDragState != DRAG_RESIZING)
        return;
    if (m_nHandle != 0)
    {
        const wxPoint centre = SectorCentre();
        const int step = wxGetDistance(m_ptLast, pointer);
        const bool away = wxGetDistance(m_ptLast, centre) < wxGetDistance(pointer, centre);
        wxRect candidate = rect;
        // Whichever handle is held, all four sides move by the same step and the centre stays.
        // With the centre at (100,100), a pointer going from (150,100) to (153,100) turns 100x100
        // into 106x106.
        candidate.Inflate(away ? step : -step, away ? step : -step);
        // The scan area must stay wider than the hot area; the hot area must stay wider than 20
        // and inside the scan area. A candidate that breaks this is dropped whole.
        const bool fits = m_nMode == MODE_SCAN_AREA
                              ? candidate.width > m_rectHotArea.width
                              : candidate.width > 20 && m_rectScanArea.Contains(candidate);
        if (fits)
            rect = candidate;
    }
    // Advances even when the candidate was refused, so refused movement is not made up later.
    m_ptLast = pointer;
    Refresh();
}

void CRadarScanAreaEditCtrl::OnLeftUp(wxMouseEvent&)
{
    m_nDragState = DRAG_IDLE;
    m_nHandle = 0;
    if (HasCapture())
        ReleaseMouse();
}

void CRadarScanAreaEditCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone here, so the state is reset without calling ReleaseMouse.
    m_nDragState = DRAG_IDLE;
    m_nHandle = 0;
}

// These empty handlers do not call Skip, so the events end here instead of going on to further
// handlers.
void CRadarScanAreaEditCtrl::OnRightUp(wxMouseEvent&) {}
void CRadarScanAreaEditCtrl::OnKey(wxKeyEvent&) {}
void CRadarScanAreaEditCtrl::OnMouseEnter(wxMouseEvent&) {}
void CRadarScanAreaEditCtrl::OnMouseLeave(wxMouseEvent&) {}
// Painting covers the whole window, so the toolkit need not erase first.
void CRadarScanAreaEditCtrl::OnEraseBackground(wxEraseEvent&) {}
