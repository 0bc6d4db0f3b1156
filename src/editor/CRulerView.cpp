/*
 * Draws a ruler for a canvas and lets the user drag guide lines out of it. UpdateRulersInfo brings
 * in view size, zoom, scroll and origin and asks for a repaint; Draw picks a step for the zoom,
 * and the ticker methods lay out marks from the origin in both directions. A drag begins with a
 * mouse capture, so motion and release still arrive while the pointer is over the canvas, which
 * shows a preview line and receives the guide at the end. Without m_pCanvas the ruler draws but
 * starts no drag.
 */
#include "editor/CRulerView.h"
#include "wxWidgetsEx/CaptureLost.h"

#include "editor/CBaseView.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(CRulerView, wxPanel);

wxBEGIN_EVENT_TABLE(CRulerView, wxPanel)
    EVT_PAINT(CRulerView::OnPaint)
    EVT_ERASE_BACKGROUND(CRulerView::OnEraseBackground)
    EVT_LEFT_DOWN(CRulerView::OnLeftDown)
    EVT_LEFT_UP(CRulerView::OnLeftUp)
    EVT_MOTION(CRulerView::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(CRulerView::OnCaptureLost)
    EVT_ENTER_WINDOW(CRulerView::OnSkip)
    EVT_LEAVE_WINDOW(CRulerView::OnSkip)
wxEND_EVENT_TABLE()

CRulerView::CRulerView()
{
    Init();
}

CRulerView::CRulerView(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

void CRulerView::Init()
{
    m_nOrientation = 1;
    m_pCanvas = nullptr;
    m_nViewWidth = 1240;
    m_nViewHeight = 1080;
    m_fZoom = 1.0f;
    m_nScrollX = 133;
    m_nScrollY = 144;
    m_nOrgX = m_nOrgY = 300;
}

bool CRulerView::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                        long style)
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size == wxDefaultSize ? wxSize(25, 25) : size, style,
                         "panel"))
        return false;
    SetMinSize(wxSize(25, 25));
    return true;
}

void CRulerView::UpdateRulersInfo(wxSize viewSize, float zoom, wxPoint scrollPos, wxPoint origin)
{
    m_nViewWidth = viewSize.x;
    m_nViewHeight = viewSize.y;
    m_fZoom = zoom;
    // Scroll positions arrive in units of 10 pixels.
    m_nScrollX = scrollPos.x * 10;
    m_nScrollY = scrollPos.y * 10;
    m_nOrgX = origin.x;
    m_nOrgY = origin.y;
    Refresh(true);
}

// Gives the distance between labelled marks in unzoomed units, or 0 for no marks. The step falls
// as the zoom grows, which keeps the marks readable: zoom 0.25 gives 500 units or 125 pixels, zoom
// 1 gives 50 and 50, zoom 4 gives 10 and 40.
int CRulerView::DoDrawTicker(float zoom)
{
    if (zoom < 0.079f || zoom > 8.0f)
        return 0;
    if (zoom <= 0.25f)
        return 500;
    if (zoom <= 0.5f)
        return 100;
    if (zoom < 2.0f)
        return 50;
    if (zoom < 4.0f)
        return 20;
    return 10;
}

void CRulerView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CRulerView::Draw(wxDC& dc)
{
    wxRect rect(dc.GetSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(235, 233, 237)));
    dc.DrawRectangle(rect);
    if (IsHorizontal())
        rect.width = m_nViewWidth + 1 - rect.x;
    else
        rect.height = m_nViewHeight + 1 - rect.y;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Tahamo", wxFONTENCODING_ISO8859_1));
    if (const int step = DoDrawTicker(m_fZoom))
        DrawTicker(dc, rect, step, 13, true);
}

void CRulerView::DrawTicker(wxDC& dc, const wxRect& rect, int step, int fineStart, bool labels)
{
    // This rounded length serves for counting and for the fine marks. The main marks below use the
    // unrounded product, so rounding errors do not add up along the ruler.
    const int stepPixels = static_cast<int>(step * m_fZoom + 0.5f);
    if (stepPixels <= 0)
        return;
    const bool horizontal = IsHorizontal();
    const int origin = horizontal ? m_nOrgX : m_nOrgY;
    const int scroll = horizontal ? m_nScrollX : m_nScrollY;
    const int farEdge = horizontal ? rect.x + rect.width - 1 : rect.y + rect.height - 1;
    for (int direction : {-1, 1})
    {
        const int distance = direction < 0 ? origin : farEdge - origin;
        const int count = static_cast<int>(distance / stepPixels + 0.5);
        for (int j = 0; j <= count; ++j)
        {
            // With origin 300, scroll 133, zoom 1 and step 50, the second mark lies at 267 going
            // forward and at 67 going back; both are labelled 100, as labels count the distance
            // from the origin without a sign.
            const int pos =
                static_cast<int>((origin - scroll) + j * direction * m_fZoom * step + 0.5f);
            const wxString label = wxString::Format("%d", j * step);
            if (horizontal)
            {
                dc.DrawLine(pos, rect.y, pos, rect.y + rect.height - 1);
                if (labels)
                    dc.DrawText(label, pos + 2, rect.y);
            }
            else
            {
                dc.DrawLine(rect.x, pos, rect.x + rect.width - 1, pos);
                // Text rotated by 90 degrees runs upwards from its start point, so the start is
                // moved down by the text's width to put the label just below its mark.
                if (labels)
                    dc.DrawRotatedText(label, rect.x, pos + dc.GetTextExtent(label).x + 2, 90);
            }
            DrawFineTicker(dc, rect, stepPixels, direction, pos, fineStart);
        }
    }
}

void CRulerView::DrawFineTicker(wxDC& dc, const wxRect& rect, int stepPixels, int direction,
                                int pos, int fineStart)
{
    // Ten parts of q or q + 1 pixels fill the step exactly.
    const int q = stepPixels / 10;
    // For 53 pixels q is 5, which gives 7 short parts and 3 long ones: 35 + 18 = 53.
    int shortParts = (q + 1) * 10 - stepPixels;
    int longParts = 10 - shortParts;
    const bool horizontal = IsHorizontal();
    // Nine marks separate ten parts; the tenth part ends at the next main mark.
    for (int i = 1; i <= 9; ++i)
    {
        int start;
        // Odd parts are short and even ones long while both kinds last, which spreads the extra
        // pixels; then the kind that is left fills the rest. Marks after long parts start 2 pixels
        // nearer the ruler's outer edge.
        if ((i % 2 == 1 && shortParts > 0) || (i % 2 == 0 && longParts <= 0))
        {
            pos += q * direction;
            start = fineStart + 3;
            --shortParts;
        }
        else
        {
            pos += (q + 1) * direction;
            start = fineStart + 1;
            --longParts;
        }
        if (horizontal)
            dc.DrawLine(pos, rect.y + start, pos, rect.y + rect.height);
        else
            dc.DrawLine(rect.x + start, pos, rect.x + rect.width, pos);
    }
}

// Left empty because Draw paints the whole background; erasing first would cause flicker.
void CRulerView::OnEraseBackground(wxEraseEvent&)
{
}

void CRulerView::OnSkip(wxMouseEvent& event)
{
    event.Skip();
}

bool CRulerView::MouseInCanvas(const wxMouseEvent& event, wxPoint& client) const
{
    // The captured mouse reports positions relative to the ruler, so they go through screen
    // coordinates. Callers must have checked m_pCanvas.
    client = m_pCanvas->ScreenToClient(ClientToScreen(event.GetPosition()));
    return wxRect(m_pCanvas->GetClientSize()).Contains(client);
}

void CRulerView::OnLeftDown(wxMouseEvent& event)
{
    if (!HasCapture() && m_pCanvas)
        CaptureMouse();
    event.Skip();
}

GuideLine CRulerView::GuideAt(const wxPoint& client) const
{
    // The view start counts units of 10 pixels: client y 40 with a view start of 12 gives a guide
    // at 160, so the guide keeps its place when the canvas scrolls.
    const wxPoint start = m_pCanvas->GetViewStart() * 10;
    GuideLine guide;
    if (IsHorizontal())
    {
        guide.orientation = wxHORIZONTAL;
        guide.position = wxPoint(0, client.y + start.y);
    }
    else
    {
        guide.orientation = wxVERTICAL;
        guide.position = wxPoint(client.x + start.x, 0);
    }
    guide.dragPosition = guide.position;
    return guide;
}

void CRulerView::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!event.LeftIsDown() || !HasCapture() || !m_pCanvas)
        return;
    // The canvas shows the line under the mouse while it is over the canvas.
    wxPoint client;
    if (!MouseInCanvas(event, client))
    {
        m_pCanvas->ShowRulerLine(0, wxPoint());
        return;
    }
    const GuideLine guide = GuideAt(client);
    m_pCanvas->ShowRulerLine(guide.orientation, guide.position);
}

void CRulerView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // No release will come: the drag ends without a guide.
    CaptureLost::Forget(this);
    if (m_pCanvas)
        m_pCanvas->ShowRulerLine(0, wxPoint());
}

void CRulerView::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // Holding the capture is the sign that the drag began on this ruler.
    if (!HasCapture() || !m_pCanvas)
        return;
    ReleaseMouse();
    m_pCanvas->ShowRulerLine(0, wxPoint());
    wxPoint client;
    // A release outside the canvas drops the guide, after the capture and the preview have been
    // ended.
    if (!MouseInCanvas(event, client))
        return;
    GuideLine guide = GuideAt(client);
    m_pCanvas->AddGuideLine(guide);
}
