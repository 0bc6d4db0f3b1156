/*
 * Shows the edited window, scene or map on a scrolled canvas with margins, and passes mouse, key
 * and menu input to the bound view unless a guide line takes it. LayOut sizes the canvas and finds
 * the origin, ShowFrom scrolls it, and painting and child windows derive their places from that
 * origin. The Enter and Quit methods bind another model's layer and command processor, swap the
 * picture shown and change the document's edit status. Panorama and online map are child windows,
 * which PlaceChild puts back in place when the layout changes.
 */
#include "editor/CBaseView.h"
#include "wxWidgetsEx/CaptureLost.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/panoInteractiveCanvas.h"
#include "editor/ActionTypeText.h"
#include "editor/CRulerView.h"
#include "editor/EditCommandIds.h"
#include "editor/QuillmereView.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <wx/app.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

// Lets wxWidgets make the control by class name, which takes the default constructor followed by a
// separate call of Create.
wxIMPLEMENT_DYNAMIC_CLASS(CBaseView, wxWindow);

wxBEGIN_EVENT_TABLE(CBaseView, wxScrolled<wxWindow>)
    EVT_SCROLLWIN(CBaseView::OnScroll)
    EVT_MOUSEWHEEL(CBaseView::OnMouseWheel)
    EVT_SIZE(CBaseView::OnSize)
    EVT_PAINT(CBaseView::OnPaint)
    EVT_ERASE_BACKGROUND(CBaseView::OnEraseBackground)
    EVT_LEFT_DOWN(CBaseView::OnLeftDown)
    EVT_LEFT_UP(CBaseView::OnLeftUp)
    EVT_LEFT_DCLICK(CBaseView::OnLeftDClick)
    EVT_MOTION(CBaseView::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(CBaseView::OnCaptureLost)
    EVT_ENTER_WINDOW(CBaseView::OnEnterWindow)
    EVT_KEY_DOWN(CBaseView::OnKeyDown)
    EVT_KEY_UP(CBaseView::OnKeyUp)
    EVT_CONTEXT_MENU(CBaseView::OnContextMenu)
    EVT_MENU(wxID_ANY, CBaseView::OnMenuCommand)
wxEND_EVENT_TABLE()

namespace
{
// How often a map control left inside one of its page calls is looked at again.
const int kMapCallWatchMs = 20;

// Frees a map control once its page call is over. The web view runs the event loop while
// a script call waits for its answer, and a destruction scheduled meanwhile would free the
// control under that call. A control its parent frees first is simply forgotten.
class MapCtrlReaper : public wxTimer
{
public:
    // A repeating timer that starts itself; the object must be made with new, because it deletes
    // itself when done.
    explicit MapCtrlReaper(CGoogleMapCtrl* map) : m_map(map) { Start(kMapCallWatchMs); }
    void Notify() override
    {
        // The weak reference turns null when the control is freed elsewhere, and then the timer
        // only has to end itself.
        if (m_map && m_map->IsCallRunning())
            return;
        Stop();
        if (m_map)
            m_map->Destroy();
        // Not from inside its own notification.
        wxTheApp->CallAfter([this] { delete this; });
    }

private:
    wxWeakRef<CGoogleMapCtrl> m_map;
};

// Pixels per scroll step. GetViewStart counts in these steps, so it is multiplied by this wherever
// pixels are needed.
const int SCROLL_UNIT = 10;
// Upper limit in pixels for the canvas's width and for its height.
const int MAX_CANVAS = 65536;
// Canvas pixels left before the top-left corner of what does not fit the client.
const int CANVAS_EDGE_ROOM = 10;

void Notify(Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(nullptr, event);
}

// Makes `status` the document's edit status, the old one its previous status; false when
// it already was.
bool EnterStatus(QuillmereDoc* doc, int status)
{
    // Entering the same status again, say for another scene, must not overwrite the previous
    // status, or leaving would no longer lead back to the window.
    if (doc->m_nEditStatus == status)
        return false;
    doc->m_nPreEditStatus = doc->m_nEditStatus;
    doc->m_nEditStatus = status;
    return true;
}

// The window (main or popup) that scene, map or online-map editing was entered from.
int EditedWindow(const QuillmereDoc& doc)
{
    const int status = doc.m_nEditStatus;
    return status == EDIT_MAIN_WINDOW || status == EDIT_POPUP_WINDOW ? status
                                                                     : doc.m_nPreEditStatus;
}

// Where a span of `length` canvas pixels from `from` starts the client's view of `room`
// pixels: centred where it fits, else with its start a little inside the client.
int ViewStartFor(int from, int length, int room)
{
    // A span of 800 from 300 in a room of 1000 fits, so the view starts at 300 + 400 - 500 = 200
    // and leaves 100 on both sides. In a room of 600 it starts at 290.
    if (length + 2 * CANVAS_EDGE_ROOM <= room)
        return from + length / 2 - room / 2;
    return from - CANVAS_EDGE_ROOM;
}
} // namespace

CBaseView::CBaseView()
{
    Init();
}

CBaseView::CBaseView(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
{
    // The fields are set first because Create already lays out and scrolls the canvas with them.
    Init();
    Create(parent, id, pos, size, style);
}

CBaseView::~CBaseView() = default;

// Puts the fields back to an empty 800 by 600 document. It only forgets the child windows, the
// view and the rulers, so children must be destroyed before it runs on a live control, and view
// and rulers must be set again after it.
void CBaseView::Init()
{
    m_pHorzRuler = m_pVertRuler = nullptr;
    m_pView = nullptr;
    m_nMarginX = m_nMarginY = 300;
    m_nOrgX = m_nOrgY = 300;
    m_nDocWidth = m_nZoomedDocWidth = 800;
    m_nDocHeight = m_nZoomedDocHeight = 600;
    // The document plus a margin on both sides: 800 + 2 * 300 wide and 600 + 2 * 300 high.
    m_nCanvasWidth = m_nZoomedCanvasWidth = 1400;
    m_nCanvasHeight = m_nZoomedCanvasHeight = 1200;
    m_bmpBg = wxNullBitmap;
    m_clrBg = *wxWHITE;
    m_strImagePath.clear();
    m_bCenterBgImage = false;
    m_arrGuides.Clear();
    m_nDraggedGuide = -1;
    m_bGuideDragging = false;
    m_rulerLine = GuideLine();
    m_nGridStepX = m_nGridStepY = 0;
    m_clrGrid = wxColour(192, 192, 192);
    m_bShowGrid = false;
    m_fZoom = 1.0f;
    m_bmpPicture = wxNullBitmap;
    m_ptPictureOffset = m_ptPopupOffset = wxPoint(0, 0);
    m_bFlat = true;
    m_pPanoCanvas = nullptr;
    m_pGoogleMapCtrl = nullptr;
    m_rcChild = wxRect();
    // The corner is counted from the canvas origin, so this stands for a view starting 10 pixels
    // before the document's top-left corner.
    m_ptCorner = wxPoint(-CANVAS_EDGE_ROOM, -CANVAS_EDGE_ROOM);
    m_ptClientContext = m_ptDocContext = wxPoint(0, 0);
}

bool CBaseView::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       long style)
{
    // Tells the toolkit that the paint handler covers the background itself; PaintTo clears the
    // whole area for that.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxColour(208, 208, 208));
    // wxWANTS_CHARS lets keys such as Tab, Enter and the arrows reach OnKeyDown instead of moving
    // the focus between controls.
    if (!wxScrolled<wxWindow>::Create(parent, id, pos, size, style | wxWANTS_CHARS, "panel"))
        return false;
    CreateControls();
    return true;
}

void CBaseView::CreateControls()
{
    SetScrollRate(SCROLL_UNIT, SCROLL_UNIT);
    // Scrolling moves the window's contents, the panorama and the online map among them.
    EnableScrolling(true, true);
    ShowFromTopLeft();
}

void CBaseView::SetView(QuillmereView* view)
{
    m_pView = view;
    // A queued size event brings the layout about later, from the event loop. Its 0 by 0 size does
    // not matter, as OnSize asks for the client size itself.
    wxSizeEvent event(wxSize(0, 0), GetId());
    event.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(event);
}

void CBaseView::ResetView()
{
    // The children go first, because Init sets their pointers to null and they could no longer be
    // reached.
    DestroyPanorama();
    DestroyGoogleMapCtrl();
    Init();
    SetScrollRate(SCROLL_UNIT, SCROLL_UNIT);
    ShowFromTopLeft();
}

wxPoint CBaseView::GetCanvasOrg() const
{
    return wxPoint(m_nOrgX, m_nOrgY);
}

wxSize CBaseView::GetViewSize() const
{
    const wxSize client = GetClientSize();
    // On each axis the canvas or the client, whichever is larger, so the rulers also cover a
    // client wider than the canvas.
    return wxSize(std::max(m_nZoomedCanvasWidth, client.x),
                  std::max(m_nZoomedCanvasHeight, client.y));
}

void CBaseView::ClientToDoc(wxPoint& point) const
{
    // Client to canvas by adding the scrolled pixels, canvas to document by taking off the origin.
    // With the view scrolled 200 and the origin at 300, client x 150 is document x 50. Points also
    // lose the picture's offset; rectangles in the overload below do not.
    point += GetViewStart() * SCROLL_UNIT - m_ptPictureOffset - GetCanvasOrg();
}

void CBaseView::ClientToDoc(wxRect& rect) const
{
    rect.Offset(GetViewStart() * SCROLL_UNIT - GetCanvasOrg());
}

void CBaseView::DocToClient(wxPoint& point) const
{
    // The exact reverse of ClientToDoc for points. The two must change together.
    point += m_ptPictureOffset + GetCanvasOrg() - GetViewStart() * SCROLL_UNIT;
}

void CBaseView::DocToClient(wxRect& rect) const
{
    // Rectangles leave out the picture's offset here too, so a point and a rectangle at the same
    // place differ by it while that offset is not zero.
    rect.Offset(GetCanvasOrg() - GetViewStart() * SCROLL_UNIT);
}

wxRect CBaseView::ShownArea() const
{
    // A scene or map picture replaces the document as the area to lay out, and it may start away
    // from zero, at a popup window's place. Without a loaded picture the zoomed document counts.
    if (m_bmpPicture.IsOk())
        return wxRect(m_ptPictureOffset, m_bmpPicture.GetSize());
    return wxRect(0, 0, m_nZoomedDocWidth, m_nZoomedDocHeight);
}

void CBaseView::LayOut()
{
    const wxRect shown = ShownArea();
    wxSize client;
    // A scroll bar that comes or goes with the new size changes the client: once more then.
    for (int pass = 0; pass < 2 && client != GetClientSize(); ++pass)
    {
        client = GetClientSize();
        // An area 800 wide with margins of 300 asks for 1400. A client of 1000 gets that canvas
        // with scroll bars, a client of 1800 gets a canvas of 1800.
        const int width = std::min(std::max(shown.width + 2 * m_nMarginX, client.x), MAX_CANVAS);
        const int height =
            std::min(std::max(shown.height + 2 * m_nMarginY, client.y), MAX_CANVAS);
        m_nZoomedCanvasWidth = width;
        m_nZoomedCanvasHeight = height;
        // The same canvas measured before zooming.
        m_nCanvasWidth = static_cast<int>(width / m_fZoom);
        m_nCanvasHeight = static_cast<int>(height / m_fZoom);
        // The margin before the shown area, more where the client is larger than it needs.
        m_nOrgX = std::max(m_nMarginX, (width - shown.width) / 2) - shown.x;
        // Taking off the area's own start keeps its edge at the margin: a picture offset by 50
        // with a margin of 300 gives the origin 250, and 250 + 50 is 300 again.
        m_nOrgY = std::max(m_nMarginY, (height - shown.height) / 2) - shown.y;
        SetVirtualSize(width, height);
    }
}

void CBaseView::ShowFromTopLeft()
{
    // The layout must come first, since the start is reckoned from the origin it sets.
    LayOut();
    const wxRect area = ShownArea();
    const wxSize client = GetClientSize();
    ShowFrom(wxPoint(ViewStartFor(m_nOrgX + area.x, area.width, client.x),
                     ViewStartFor(m_nOrgY + area.y, area.height, client.y)));
}

void CBaseView::ShowFrom(const wxPoint& start)
{
    // Kept as asked: a canvas not yet given its size cannot scroll there yet.
    m_ptCorner = start - GetCanvasOrg();
    // Scroll takes steps, not pixels, and rounds down: 295 becomes step 29. The lower bound
    // matters because -1 tells Scroll to leave that axis alone, and a start of -10 would divide to
    // just that.
    Scroll(std::max(0, start.x) / SCROLL_UNIT, std::max(0, start.y) / SCROLL_UNIT);
    // Child windows and rulers are placed from the new scroll position, so they follow the Scroll
    // call.
    PlaceChild();
    UpdateRulers();
    Refresh(true);
}

void CBaseView::UpdateRulers()
{
    for (CRulerView* ruler : {m_pHorzRuler, m_pVertRuler})
    {
        // The view start is passed in scroll steps, while the size and the origin are in pixels.
        if (ruler)
            ruler->UpdateRulersInfo(GetViewSize(), 1.0f, GetViewStart(), GetCanvasOrg());
    }
}

void CBaseView::PlaceChild()
{
    // The child's rectangle is kept in document pixels and turned into client pixels each time, so
    // it stays valid across scrolling and a new origin.
    const wxRect place(ChildPosition(m_rcChild.GetTopLeft()), m_rcChild.GetSize());
    if (m_pPanoCanvas)
        m_pPanoCanvas->SetSize(place);
    if (m_pGoogleMapCtrl)
        m_pGoogleMapCtrl->SetSize(place);
}

void CBaseView::ChangeCanvasSize(int width, int height)
{
    // An unchanged size returns early and so keeps the scroll position, which ShowFromTopLeft
    // would reset.
    if (width == m_nDocWidth && height == m_nDocHeight)
        return;
    m_nDocWidth = width;
    m_nDocHeight = height;
    m_nZoomedDocWidth = static_cast<int>(width * m_fZoom);
    m_nZoomedDocHeight = static_cast<int>(height * m_fZoom);
    ShowFromTopLeft();
}

void CBaseView::OnSize(wxSizeEvent& event)
{
    // A new size keeps where the canvas was scrolled.
    LayOut();
    // LayOut may have moved the origin, for instance in a wider client. The corner was kept
    // relative to it, so adding the new origin shows the same part of the document.
    ShowFrom(GetCanvasOrg() + m_ptCorner);
    event.Skip();
}

void CBaseView::OnScroll(wxScrollWinEvent& event)
{
    // The event comes before the window scrolls: the canvas follows once it has.
    CallAfter(&CBaseView::FollowScrolling);
    event.Skip();
}

void CBaseView::FollowScrolling()
{
    // Takes the position really reached, replacing the one last asked for, so the next resize
    // keeps what the user scrolled to.
    m_ptCorner = GetViewStart() * SCROLL_UNIT - GetCanvasOrg();
    UpdateRulers();
}

void CBaseView::OnMouseWheel(wxMouseEvent& event)
{
    // Shift turns the wheel across, as in the desktop's other scrolled views; the toolkit
    // scrolls the rest through the scroll bars.
    if (!event.ShiftDown() || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
    {
        event.Skip();
        return;
    }
    wxMouseEvent across(event);
    across.m_wheelAxis = wxMOUSE_WHEEL_HORIZONTAL;
    // A turn down goes right, as it goes down without Shift.
    across.m_wheelRotation = -event.GetWheelRotation();
    across.m_linesPerAction = event.GetColumnsPerAction();
    // Goes straight to the scrolling code rather than out as a new event, so this handler does not
    // meet the turn again.
    HandleOnMouseWheel(across);
}

void CBaseView::SetImagePath(const wxString& path)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    m_strImagePath = path;
    m_bmpBg = doc->GetImage(path, 0);
    // No repaint is asked for here; the new background appears with the next paint.
    m_paintCache.Invalidate();
}

void CBaseView::Refresh(bool eraseBackground, const wxRect* rect)
{
    // Partial refreshes such as those of the guide lines come through here as well, since
    // RefreshRect calls Refresh. Each one invalidates the whole cache, not just its rectangle.
    m_paintCache.Invalidate();
    wxScrolled<wxWindow>::Refresh(eraseBackground, rect);
}

void CBaseView::OnPaint(wxPaintEvent&)
{
    m_paintCache.Paint(*this, [this](wxDC& dc) { PaintTo(dc); });
}

void CBaseView::PaintTo(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxColour(208, 208, 208)));
    dc.Clear();
    DoPrepareDC(dc);
    Render(dc);
    if (m_bShowGrid)
    {
        // Grid lines are reckoned from the document's corner, so the drawing origin moves there
        // from the canvas corner.
        const wxPoint org = GetCanvasOrg();
        dc.SetDeviceOrigin(dc.GetDeviceOrigin().x + org.x, dc.GetDeviceOrigin().y + org.y);
        DrawGrids(dc);
        DoPrepareDC(dc);
    }
    DrawGuides(dc);
}

// Left empty, since PaintTo clears the full area and a separate erase before it would only
// flicker.
void CBaseView::OnEraseBackground(wxEraseEvent&)
{
}

void CBaseView::Render(wxDC& dc)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // A scene's or map's picture is shown alone, without the window it was entered from.
    if (!m_bmpPicture.IsOk())
    {
        const wxRect area(m_nOrgX, m_nOrgY, m_nZoomedDocWidth, m_nZoomedDocHeight);
        dc.SetBrush(wxBrush(m_clrBg));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(area);
        // Keeps a background picture larger than the document from spilling into the margin.
        dc.SetClippingRegion(area);
        if (m_bmpBg.IsOk())
        {
            if (m_bCenterBgImage)
                dc.DrawBitmap(m_bmpBg, m_nOrgX + (m_nZoomedDocWidth - m_bmpBg.GetWidth()) / 2,
                              m_nOrgY + (m_nZoomedDocHeight - m_bmpBg.GetHeight()) / 2, true);
            else
                dc.DrawBitmap(m_bmpBg, m_nOrgX, m_nOrgY, true);
        }
        // The backdrop lies under the edited window, in the document's place; scrolled
        // with it.
        if (m_bmpBackdrop.IsOk())
            dc.DrawBitmap(m_bmpBackdrop, m_nOrgX, m_nOrgY);
        dc.DestroyClippingRegion();
    }
    const wxPoint saved = dc.GetDeviceOrigin();
    const wxPoint org = GetCanvasOrg();
    // From here one unit is a document pixel counted from the origin, which is how the view's
    // layer draws its widgets. The old origin is put back at the end for the caller.
    dc.SetDeviceOrigin(saved.x + org.x, saved.y + org.y);
    // Painting clears the popup offset in other statuses, so it cannot be relied on to last there.
    // Code that needs it for a popup window works it out again first.
    if (doc->m_nEditStatus != EDIT_SCENE && doc->m_nEditStatus != EDIT_MAP)
        m_ptPopupOffset = wxPoint(0, 0);
    // The picture lies where the layer's widgets have their origin.
    if (m_bmpPicture.IsOk())
        dc.DrawBitmap(m_bmpPicture, m_ptPictureOffset, true);
    // In immersive mode the panorama window carries the hotspots, and during online map editing
    // the map window stands in for the layer, so the view draws in neither case.
    if (m_bFlat && doc->m_nEditStatus != EDIT_ONLINE_MAP && m_pView)
        m_pView->OnDraw(&dc);
    dc.SetDeviceOrigin(saved.x, saved.y);
}

wxBitmap CBaseView::GetSnapshot(bool grey, wxRect area)
{
    // A rectangle made of the default position and size stands for the whole zoomed document.
    if (area == wxRect(wxDefaultPosition, wxDefaultSize))
        area = wxRect(0, 0, m_nZoomedDocWidth, m_nZoomedDocHeight);
    if (area.width <= 0 || area.height <= 0)
        return wxNullBitmap;
    wxBitmap bitmap(area.width, area.height, 32);
    {
        wxMemoryDC memory(bitmap);
        wxGCDC dc(memory);
        dc.SetBrush(wxBrush(m_clrBg));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, area.width, area.height);
        // Moves the wanted part to the bitmap's corner: with an area starting at (50, 40),
        // document point (60, 45) lands at (10, 5).
        dc.SetDeviceOrigin(-area.x, -area.y);
        if (!m_strImagePath.empty() && m_bmpBg.IsOk())
            dc.DrawBitmap(m_bmpBg, 0, 0, true);
        if (m_bmpPicture.IsOk())
            dc.DrawBitmap(m_bmpPicture, m_ptPictureOffset.x, m_ptPictureOffset.y, true);
        if (m_pView)
            m_pView->OnDraw(&dc);
    }
    if (grey)
    {
        // The drawing contexts have ended with the block above. The bitmap must no longer be
        // selected into one when it is converted.
        const wxImage image = bitmap.ConvertToImage();
        if (image.IsOk())
            bitmap = wxBitmap(image.ConvertToGreyscale());
    }
    return bitmap;
}

void CBaseView::ShowGrid(bool show)
{
    m_bShowGrid = show;
    Refresh(true);
}

void CBaseView::DrawGrids(wxDC& dc)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(m_clrGrid, 1, wxPENSTYLE_SOLID));
    // At least 4 pixels, which keeps lines apart at small zooms and prevents a division by zero
    // below, as the step is 0 after Init. A step of 10 at zoom 0.5 gives 5.
    const int stepX = std::max(4, static_cast<int>(std::lround(m_nGridStepX * m_fZoom)));
    const int stepY = std::max(4, static_cast<int>(std::lround(m_nGridStepY * m_fZoom)));
    for (int i = 0; i <= m_nZoomedDocWidth / stepX; ++i)
        dc.DrawLine(i * stepX, 0, i * stepX, m_nZoomedDocHeight);
    for (int j = 0; j <= m_nZoomedDocHeight / stepY; ++j)
        dc.DrawLine(0, j * stepY, m_nZoomedDocWidth, j * stepY);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
}

void CBaseView::OnLeftDown(wxMouseEvent& event)
{
    // Guides have the first say: a true result means the press took hold of one, and the view must
    // not start a gesture as well.
    if (!HandleGuidesLButtonDown(event) && m_pView)
        m_pView->OnLeftDown(event);
    SetFocus();
}

void CBaseView::OnLeftUp(wxMouseEvent& event)
{
    if (!HandleGuidesLButtonUp(event) && m_pView)
        m_pView->OnLeftUp(event);
    SetFocus();
}

void CBaseView::OnLeftDClick(wxMouseEvent& event)
{
    if (m_pView)
        m_pView->OnLeftDClick(event);
    SetFocus();
}

void CBaseView::OnMouseMove(wxMouseEvent& event)
{
    if (!HandleGuidesMouseMove(event) && m_pView)
        m_pView->OnMouseMove(event);
}

void CBaseView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    CaptureLost::Forget(this);
    // Without a guide drag the capture served a gesture of the view, which has to be dropped. The
    // capture is already gone, so nothing releases it here.
    if (!m_bGuideDragging)
    {
        if (m_pView)
            m_pView->CancelGesture();
        return;
    }
    // The guide stays where it was.
    m_bGuideDragging = false;
    if (m_nDraggedGuide >= 0 && m_nDraggedGuide < static_cast<int>(m_arrGuides.GetCount()))
    {
        GuideLine& guide = m_arrGuides[m_nDraggedGuide];
        // Both places need repainting, the one the guide was dragged to and the one it returns to.
        RefreshGuide(guide, guide.dragPosition);
        guide.dragPosition = guide.position;
        RefreshGuide(guide, guide.position);
    }
    m_nDraggedGuide = -1;
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void CBaseView::OnEnterWindow(wxMouseEvent& event)
{
    SetFocus();
    event.Skip();
}

void CBaseView::OnKeyDown(wxKeyEvent& event)
{
    if (m_pView)
        m_pView->OnKeyDown(event);
    else
        event.Skip();
}

void CBaseView::OnKeyUp(wxKeyEvent& event)
{
    if (m_pView)
        m_pView->OnKeyUp(event);
}

void CBaseView::AddGuideLine(GuideLine& line)
{
    // The line should arrive with both its points set: the mouse test and the black line use
    // dragPosition, the red line uses position.
    m_arrGuides.Add(line);
    RefreshGuideLine(line.position, static_cast<wxOrientation>(line.orientation));
}

void CBaseView::RefreshGuideLine(wxPoint& position, wxOrientation orientation)
{
    // Guide positions are canvas pixels, so the scrolled distance is taken off: x 350 with the
    // view scrolled 290 repaints the strip at client x 60.
    const wxPoint start = GetViewStart() * SCROLL_UNIT;
    const wxSize client = GetClientSize();
    if (orientation == wxVERTICAL)
        RefreshRect(wxRect(position.x - start.x, 0, 1, client.y));
    else
        RefreshRect(wxRect(0, position.y - start.y, client.x, 1));
}

void CBaseView::DrawGuides(wxDC& dc)
{
    const wxSize size = GetVirtualSize();
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (size_t i = 0; i < m_arrGuides.GetCount(); ++i)
    {
        const GuideLine& guide = m_arrGuides[i];
        dc.SetPen(*wxBLACK_PEN);
        // The black line marks where a drag would put the guide and the red one where it still is.
        // Red is drawn second, so a guide at rest looks red only.
        if (guide.orientation == wxVERTICAL)
            dc.DrawLine(guide.dragPosition.x, 0, guide.dragPosition.x, size.y - 1);
        else
            dc.DrawLine(0, guide.dragPosition.y, size.x - 1, guide.dragPosition.y);
        dc.SetPen(*wxRED_PEN);
        if (guide.orientation == wxVERTICAL)
            dc.DrawLine(guide.position.x, 0, guide.position.x, size.y - 1);
        else
            dc.DrawLine(0, guide.position.y, size.x - 1, guide.position.y);
    }
    if (m_rulerLine.orientation != 0)
    {
        dc.SetPen(*wxBLACK_PEN);
        if (m_rulerLine.orientation == wxVERTICAL)
            dc.DrawLine(m_rulerLine.position.x, 0, m_rulerLine.position.x, size.y - 1);
        else
            dc.DrawLine(0, m_rulerLine.position.y, size.x - 1, m_rulerLine.position.y);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CBaseView::ShowRulerLine(int orientation, const wxPoint& position)
{
    // The old line is repainted before its fields are overwritten, otherwise it would stay on the
    // screen. Orientation 0 means no line, so passing it hides the line.
    if (m_rulerLine.orientation != 0)
        RefreshGuide(m_rulerLine, m_rulerLine.position);
    m_rulerLine.orientation = orientation;
    m_rulerLine.position = m_rulerLine.dragPosition = position;
    if (orientation != 0)
        RefreshGuide(m_rulerLine, position);
}

wxPoint CBaseView::CanvasPixel(const wxMouseEvent& event) const
{
    // Canvas pixels, without the origin or the picture's offset, because guides are stored and
    // drawn that way. ClientToDoc would give other numbers.
    return event.GetPosition() + GetViewStart() * SCROLL_UNIT;
}

void CBaseView::RefreshGuide(const GuideLine& guide, const wxPoint& at)
{
    wxPoint position = at;
    RefreshGuideLine(position, static_cast<wxOrientation>(guide.orientation));
}

bool CBaseView::HandleGuidesLButtonDown(wxMouseEvent&)
{
    // There is no search here: the last mouse move has already noted the guide under the pointer,
    // and -1 means there was none.
    if (m_nDraggedGuide < 0 || m_nDraggedGuide >= static_cast<int>(m_arrGuides.GetCount()))
        return false;
    m_bGuideDragging = true;
    // With the mouse captured, moves and the release still arrive outside the window, and
    // HandleGuidesLButtonUp needs that to remove a guide dropped there.
    if (!HasCapture())
        CaptureMouse();
    return true;
}

bool CBaseView::HandleGuidesMouseMove(wxMouseEvent& event)
{
    const wxPoint at = CanvasPixel(event);
    if (!m_bGuideDragging)
    {
        // A held button without a guide drag belongs to a gesture of the view, which must not be
        // disturbed by guides it passes over.
        if (event.LeftIsDown())
            return false;
        const bool wasOnGuide = m_nDraggedGuide >= 0;
        m_nDraggedGuide = -1;
        for (size_t i = 0; i < m_arrGuides.GetCount(); ++i)
        {
            const GuideLine& guide = m_arrGuides[i];
            const bool vertical = guide.orientation == wxVERTICAL;
            // One pixel of tolerance: a guide at 350 is caught from 349 to 351. Where guides lie
            // close together, the first in the list wins.
            if (std::abs(vertical ? guide.dragPosition.x - at.x : guide.dragPosition.y - at.y) <=
                1)
            {
                m_nDraggedGuide = static_cast<int>(i);
                SetCursor(wxCursor(vertical ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS));
                return true;
            }
        }
        // Reset only when the pointer has just left a guide, so that a cursor set by others
        // survives ordinary moves.
        if (wasOnGuide)
            SetCursor(wxCursor(wxCURSOR_ARROW));
        return false;
    }
    // Outside the client the guide keeps its last place inside, though the move still counts as
    // handled.
    if (event.LeftIsDown() && m_nDraggedGuide >= 0 &&
        wxRect(GetClientSize()).Contains(event.GetPosition()))
    {
        GuideLine& guide = m_arrGuides[m_nDraggedGuide];
        RefreshGuide(guide, guide.dragPosition);
        if (guide.orientation == wxVERTICAL)
            guide.dragPosition.x = at.x;
        else
            guide.dragPosition.y = at.y;
        RefreshGuide(guide, guide.dragPosition);
    }
    return true;
}

bool CBaseView::HandleGuidesLButtonUp(wxMouseEvent& event)
{
    if (!m_bGuideDragging)
        return false;
    m_bGuideDragging = false;
    if (m_nDraggedGuide >= 0 && m_nDraggedGuide < static_cast<int>(m_arrGuides.GetCount()))
    {
        GuideLine& guide = m_arrGuides[m_nDraggedGuide];
        // Repainted before the guide changes, because RemoveAt below ends the life of what the
        // reference names.
        RefreshGuide(guide, guide.position);
        RefreshGuide(guide, guide.dragPosition);
        // A release inside fixes the guide at its dragged place; a release outside the client
        // removes it.
        if (wxRect(GetClientSize()).Contains(event.GetPosition()))
            guide.position = guide.dragPosition;
        else
            m_arrGuides.RemoveAt(m_nDraggedGuide);
    }
    SetCursor(wxCursor(wxCURSOR_ARROW));
    m_nDraggedGuide = -1;
    if (HasCapture())
        ReleaseMouse();
    return true;
}

void CBaseView::PointViewAt(qmModel* model)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Layer and command processor must change together, or undo and redo would act on a model
    // other than the one shown. The model must not be null.
    if (m_pView)
        m_pView->SetModel(model->m_pGraphDrawModel.get());
    if (doc)
        doc->SetCommandProcessor(model->m_pCommandProcessor.get());
}

wxRect CBaseView::ViewerRect(int type, const wxRect& fallback) const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    int index = -1;
    CWidget* viewer = nullptr;
    // Looks through the document for a widget of the given type and takes its rectangle; without
    // one the caller's fallback stands.
    if (doc && doc->GlobalHaveSpecifyTypeWidget(static_cast<WidgetType>(type), index, &viewer) &&
        viewer)
        return viewer->GetWidgetRect();
    return fallback;
}

wxRect CBaseView::SelectedPopupRect() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CPopupWindowModel* popup =
        doc ? doc->m_pPopupWindowSetModel->GetSelectPopupWindow() : nullptr;
    return popup ? wxRect(popup->m_nX, popup->m_nY, popup->m_nWinWidth, popup->m_nWinHeight)
                 : wxRect();
}

void CBaseView::MarkLayer(CGraphDrawModel* layer)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The mark is set only when coming straight from a window. Called from another status it
    // leaves the layer's mark alone, and logs an error if no window can be found behind that
    // status either.
    if (doc->m_nEditStatus == EDIT_MAIN_WINDOW)
        layer->m_nInPopup = EDIT_WIN_MAIN;
    else if (doc->m_nEditStatus == EDIT_POPUP_WINDOW &&
             doc->m_pPopupWindowSetModel->GetSelectPopupWindow())
        layer->m_nInPopup = EDIT_WIN_POPUP;
    else if (EditedWindow(*doc) != EDIT_MAIN_WINDOW && EditedWindow(*doc) != EDIT_POPUP_WINDOW)
        wxLogError("EditStatus = %d", doc->m_nEditStatus);
}

void CBaseView::ShowPicture(const wxString& image)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // A popup window's widgets, and so the layer's, have their origin at its place.
    const CPopupWindowModel* popup = EditedWindow(*doc) == EDIT_POPUP_WINDOW
                                         ? doc->m_pPopupWindowSetModel->GetSelectPopupWindow()
                                         : nullptr;
    m_ptPictureOffset = popup ? wxPoint(popup->m_nX, popup->m_nY) : wxPoint(0, 0);
    // Without a popup window the popup offset is left as it was.
    if (popup)
        m_ptPopupOffset = m_ptPictureOffset;
    {
        wxBusyCursor busy;
        m_bmpPicture = doc->GetImage(image, 0);
    }
    SetCursor(wxCursor(wxCURSOR_ARROW));
    ShowFromTopLeft();
}

int CBaseView::EnterSceneEditStatus()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CScene* scene = doc ? doc->m_pSceneSetModel->GetSelectScene() : nullptr;
    if (!scene)
        return 0;
    m_bFlat = true;
    PointViewAt(scene);
    // Must run before EnterStatus, because it reads the window from the status that is about to be
    // left.
    MarkLayer(scene->m_pGraphDrawModel.get());
    DestroyPanorama();
    ShowPicture(scene->m_strImage);
    // The editing event is sent only on a real change of status, while the selection event goes
    // out even when another scene is opened from scene editing.
    if (EnterStatus(doc, EDIT_SCENE))
        Notify(EVENT_SCENE_EDITING);
    Notify(EVENT_SELECTION_CHANGED);
    return 1;
}

int CBaseView::EnterMapEditStatus()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMap* map = doc ? doc->m_pMapSetModel->GetSelectMap() : nullptr;
    if (!map)
        return 0;
    PointViewAt(map);
    MarkLayer(map->m_pGraphDrawModel.get());
    ShowPicture(map->m_strImage);
    EnterStatus(doc, EDIT_MAP);
    // Unlike scene editing, this is sent on every call, also when a map was already being edited.
    Notify(EVENT_MAP_EDITING);
    Notify(EVENT_SELECTION_CHANGED);
    return 1;
}

void CBaseView::LeavePicture()
{
    m_bmpPicture = wxNullBitmap;
    m_ptPictureOffset = wxPoint(0, 0);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    // With the picture gone, this lays out the document again.
    ShowFromTopLeft();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Swapping makes the mode just left the previous status. Calling this twice would therefore
    // enter that mode again, and the callers must have read the previous status before.
    std::swap(doc->m_nEditStatus, doc->m_nPreEditStatus);
    // The status is cast to an event, so the window statuses and the events announcing them must
    // keep equal numbers.
    Notify(static_cast<Event_Type>(doc->m_nEditStatus));
}

void CBaseView::QuitSceneEditStatus()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // The main window is the default, replaced by the popup window when editing began there and
    // one is still selected. Both are decided before LeavePicture swaps the statuses.
    PointViewAt(doc->m_pMainWindowModel.get());
    CPopupWindowModel* popup = doc->m_pPopupWindowSetModel->GetSelectPopupWindow();
    if (doc->m_nPreEditStatus == EDIT_POPUP_WINDOW && popup)
        PointViewAt(popup);
    DestroyPanorama();
    m_bFlat = true;
    LeavePicture();
    Notify(EVENT_SELECTION_CHANGED);
}

void CBaseView::QuitMapEditStatus()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CPopupWindowModel* popup = doc->m_pPopupWindowSetModel->GetSelectPopupWindow();
    // If neither case applies, the view stays on the map's layer.
    if (doc->m_nPreEditStatus == EDIT_MAIN_WINDOW)
        PointViewAt(doc->m_pMainWindowModel.get());
    else if (doc->m_nPreEditStatus == EDIT_POPUP_WINDOW && popup)
        PointViewAt(popup);
    m_ptPopupOffset = wxPoint(0, 0);
    DestroyPanorama();
    LeavePicture();
}

void CBaseView::MakeSelectWidgetVisibleInMain()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
    {
        // On the map the page brings the widget into view.
        const CGraphDrawModel* layer = m_pView ? m_pView->GetModel() : nullptr;
        if (!m_pGoogleMapCtrl || !layer || layer->m_arrSelected.empty())
            return;
        CWidget* first = layer->m_arrSelected.front();
        if (const auto* hotspot = dynamic_cast<const CHotspotCtrl*>(first))
            m_pGoogleMapCtrl->MakeVisibleInCenter(hotspot->m_nMarkerId, "point");
        else if (const auto* radar = dynamic_cast<const CRadarCtrl*>(first))
            m_pGoogleMapCtrl->MakeVisibleInCenter(radar->m_nMarkerId, "radar");
        else if (const auto* polygon = dynamic_cast<const CHotspotPolyCtrl*>(first))
            m_pGoogleMapCtrl->SelectPolyByID(polygon->m_nMapId);
        return;
    }
    if (!m_pView || !m_pView->GetModel() || m_pView->GetModel()->m_arrSelected.empty())
        return;
    wxRect rect = m_pView->GetModel()->m_arrSelected.front()->GetWidgetRect();
    DocToClient(rect);
    const wxSize client = GetClientSize();
    // A widget only partly in sight also counts as hidden and gets centred.
    if (wxRect(client).Contains(rect))
        return;
    const wxPoint start = GetViewStart() * SCROLL_UNIT;
    // With the view scrolled 300 and a client 1000 wide, a widget 100 wide at client x 1200 gives
    // 300 + 1200 - 450 = 1050, which puts it at client x 450, the middle.
    ShowFrom(wxPoint(start.x + rect.x - (client.x - rect.width) / 2,
                     start.y + rect.y - (client.y - rect.height) / 2));
}

void CBaseView::DestroyPanorama()
{
    if (m_pPanoCanvas)
        m_pPanoCanvas->Destroy();
    // Cleared at once, so PlaceChild and the panorama setters skip the window while its
    // destruction is pending.
    m_pPanoCanvas = nullptr;
}

void CBaseView::DestroyGoogleMapCtrl()
{
    if (m_pGoogleMapCtrl)
    {
        // Hidden first, so it leaves the screen even when its destruction has to wait.
        m_pGoogleMapCtrl->Hide();
        // Inside one of its page calls the control is still running: it goes afterwards.
        if (m_pGoogleMapCtrl->IsCallRunning())
            new MapCtrlReaper(m_pGoogleMapCtrl);
        else
            m_pGoogleMapCtrl->Destroy();
    }
    // Forgotten in either case: a waiting control belongs to the reaper, and a new one can be made
    // meanwhile.
    m_pGoogleMapCtrl = nullptr;
}

wxPoint CBaseView::ChildPosition(wxPoint offset) const
{
    return offset + GetCanvasOrg() - GetViewStart() * SCROLL_UNIT;
}

wxRect CBaseView::PlaceForWindow(wxRect placement)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const int status = doc->m_nEditStatus;
    const int window = EditedWindow(*doc);
    if (window == EDIT_POPUP_WINDOW)
    {
        if (doc->m_pPopupWindowSetModel->GetSelectPopupWindow())
        {
            // For a popup window the whole popup's rectangle replaces the viewer's placement
            // passed in.
            placement = SelectedPopupRect();
            m_ptPopupOffset = placement.GetTopLeft();
        }
    }
    else if (window != EDIT_MAIN_WINDOW)
    {
        wxLogError("EditStatus = %d", status);
    }
    return placement;
}

bool CBaseView::EditedWindowSelection(int window, wxRect& rect)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const qmModel* model = nullptr;
    if (window == EDIT_MAIN_WINDOW)
        model = doc->m_pMainWindowModel.get();
    else if (window == EDIT_POPUP_WINDOW)
        model = doc->m_pPopupWindowSetModel->GetSelectPopupWindow();
    // With nothing selected the caller's rectangle is left untouched, so the callers' 100 by 100
    // default stays in force.
    if (!model || model->m_pGraphDrawModel->m_arrSelected.empty())
        return false;
    rect = model->m_pGraphDrawModel->m_arrSelected.front()->GetWidgetRect();
    // The popup's corner is kept apart from the rectangle; callers add the two to place the map
    // window.
    if (window == EDIT_POPUP_WINDOW)
        m_ptPopupOffset = SelectedPopupRect().GetTopLeft();
    return true;
}

int CBaseView::EnterGoogleMapEditStatus()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return 0;
    // The window as edited so far, greyed, is the backdrop of the map.
    m_bmpBg = GetSnapshot(true);
    // Only after the snapshot, which draws through the view and needs it still bound to the
    // window's layer.
    PointViewAt(doc->m_pGoogleMapModel.get());
    wxRect placement(0, 0, 100, 100);
    const int window = EditedWindow(*doc);
    if (window == EDIT_MAIN_WINDOW || window == EDIT_POPUP_WINDOW)
        EditedWindowSelection(window, placement);
    else
        wxLogError("EditStatus = %d", doc->m_nEditStatus);
    m_ptPictureOffset = placement.GetTopLeft();
    // A widget at (100, 50) in a popup window at (40, 30) puts the map window at (140, 80).
    m_rcChild = wxRect(m_ptPictureOffset + m_ptPopupOffset, placement.GetSize());
    // Entering again while a map window exists replaces it instead of leaving two.
    DestroyGoogleMapCtrl();
    m_pGoogleMapCtrl = new CGoogleMapCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_NONE | wxWANTS_CHARS);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    // Also gives the new control its place and size through PlaceChild, which is why it was made
    // with default ones and the child rectangle is set before.
    ShowFromTopLeft();
    EnterStatus(doc, EDIT_ONLINE_MAP);
    Notify(EVENT_ONLINE_MAP_EDITING);
    Notify(EVENT_SELECTION_CHANGED);
    return 1;
}

void CBaseView::QuitGoogleMapEditStatus()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The check on the status guards the swap in LeavePicture: a second call would otherwise
    // switch back into map editing.
    if (!doc || doc->m_nEditStatus != EDIT_ONLINE_MAP)
        return;
    // Replaces the grey snapshot with the window's own background, or with none when it has no
    // path.
    m_bmpBg = m_strImagePath.empty() ? wxNullBitmap : doc->GetImage(m_strImagePath, 0);
    const int window = doc->m_nPreEditStatus;
    qmModel* model = nullptr;
    if (window == EDIT_MAIN_WINDOW)
        model = doc->m_pMainWindowModel.get();
    else if (window == EDIT_POPUP_WINDOW)
        model = doc->m_pPopupWindowSetModel->GetSelectPopupWindow();
    if (model)
        PointViewAt(model);
    m_ptPopupOffset = wxPoint(0, 0);
    DestroyPanorama();
    DestroyGoogleMapCtrl();
    LeavePicture();
}

void CBaseView::SetWidgetRectForGP()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || doc->m_nEditStatus != EDIT_ONLINE_MAP)
        return;
    wxRect placement(0, 0, 100, 100);
    // The status itself is online map editing here, so the window comes from the previous one.
    const int window = doc->m_nPreEditStatus;
    if (window != EDIT_MAIN_WINDOW && window != EDIT_POPUP_WINDOW)
        wxLogError("EditStatus = %d", window);
    else
        EditedWindowSelection(window, placement);
    m_ptPictureOffset = placement.GetTopLeft();
    m_rcChild = wxRect(m_ptPictureOffset + m_ptPopupOffset, placement.GetSize());
    PlaceChild();
}

void CBaseView::ShowGPDialog(bool show)
{
    if (m_pGoogleMapCtrl)
        m_pGoogleMapCtrl->Show(show);
}

void CBaseView::SwitchToImmersiveSceneEditMode()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CScene* scene = doc ? doc->m_pSceneSetModel->GetSelectScene() : nullptr;
    if (!m_bFlat || !scene)
        return;
    // Set before any painting, so Render stops drawing the widgets flat under the panorama.
    m_bFlat = false;
    PointViewAt(scene);
    const wxRect placement = PlaceForWindow(ViewerRect(WIDGET_SCENE_VIEWER, wxRect(0, 0, 100, 100)));
    {
        wxBusyCursor busy;
        m_bmpPicture = doc->GetImage(scene->m_strImage, 0);
        if (m_bmpPicture.IsOk())
        {
            m_ptPictureOffset = placement.GetTopLeft();
            m_rcChild = placement;
            // An existing panorama window is used again and only gets a new picture.
            if (!m_pPanoCanvas)
                m_pPanoCanvas = new panoInteractiveCanvas(
                    this, wxID_ANY, ChildPosition(m_ptPictureOffset), placement.GetSize(), true,
                    true, true, false);
            {
                // The hotspots become part of the panorama's picture.
                wxMemoryDC dc(m_bmpPicture);
                for (CWidget* widget : scene->m_pGraphDrawModel->m_arrWidgets)
                    widget->Draw(dc);
            }
            // The drawing context has closed with its block, since the bitmap must be free again
            // before it is converted.
            const wxImage image = m_bmpPicture.ConvertToImage();
            // The window again, with the panorama over the viewer's place.
            m_bmpPicture = wxNullBitmap;
            // Lays out the document, as no picture is set now, and puts the panorama window at the
            // child rectangle.
            ShowFromTopLeft();
            if (image.IsOk())
            {
                m_pPanoCanvas->createPanorama(&image, scene->m_nSceneType, false, 1.0,
                                              wxPoint(0, 0));
                const bool still = scene->m_nSceneType == SCENE_STILL_IMAGE;
                if (still && scene->m_strViewOption == "BestFit")
                {
                    m_pPanoCanvas->SetShowInBestFit(true);
                }
                else
                {
                    if (still)
                        m_pPanoCanvas->SetShowInBestFit(false);
                    // Pan, tilt and field of view count only outside best fit, so a still image
                    // has that switched off first.
                    m_pPanoCanvas->SetPosition(scene->m_dPanInit, scene->m_dTiltInit,
                                               scene->m_dFovInit);
                }
                Notify(EVENT_SCENE_IMMERSIVE_VIEW);
            }
        }
    }
    SetCursor(wxCursor(wxCURSOR_ARROW));
    Refresh(true);
}

void CBaseView::SwitchToFlatSceneEditMode()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CScene* scene = doc ? doc->m_pSceneSetModel->GetSelectScene() : nullptr;
    if (m_bFlat || !scene)
        return;
    m_bFlat = true;
    PointViewAt(scene);
    DestroyPanorama();
    // Loads the picture afresh, because the immersive mode drew hotspots into its bitmap and then
    // dropped it.
    ShowPicture(scene->m_strImage);
    if (m_bmpPicture.IsOk())
    {
        Notify(EVENT_SCENE_FLAT_VIEW);
        Notify(EVENT_SELECTION_CHANGED);
    }
}

void CBaseView::SetShowInBestFit(bool bestFit)
{
    if (m_pPanoCanvas && m_pPanoCanvas->GetCurPanoType() == SCENE_STILL_IMAGE)
        m_pPanoCanvas->SetShowInBestFit(bestFit);
}

void CBaseView::SetBoundsLimit(double pan, double tilt, double fov, double panMin,
                               double panMax, double tiltMin, double tiltMax, double fovMin,
                               double fovMax)
{
    if (m_pPanoCanvas)
        m_pPanoCanvas->SetBoundsLimit(pan, tilt, fov, panMin, panMax, tiltMin, tiltMax, fovMin,
                                      fovMax);
}

void CBaseView::SetPanTiltFov(double pan, double tilt, double fov)
{
    // Without a panorama window the values are dropped, not kept for a later one.
    if (!m_pPanoCanvas)
        return;
    if (m_pPanoCanvas->GetCurPanoType() == SCENE_STILL_IMAGE)
        m_pPanoCanvas->SetShowInBestFit(false);
    m_pPanoCanvas->SetPosition(pan, tilt, fov);
}

void CBaseView::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint client = event.GetPosition();
    // A request from the keyboard opens the menu at the window's centre.
    if (client == wxDefaultPosition)
        client = wxPoint(GetClientSize().x / 2, GetClientSize().y / 2);
    else
        client = ScreenToClient(client);
    m_ptDocContext = client;
    // Converts in place, so the client point is stored separately below.
    ClientToDoc(m_ptDocContext);
    m_ptClientContext = client;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
    {
        wxDocManager* manager = wxDocManager::GetDocumentManager();
        auto* view = manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
        // On the online map a menu opens only for a selected widget; elsewhere an empty selection
        // still gets the paste and add entries.
        if (!view || !view->GetModel() || view->GetModel()->m_arrSelected.empty())
            return;
    }
    ShowContextMenu(client);
}

void CBaseView::OnMenuCommand(wxCommandEvent& event)
{
    // The context menu's commands are the bound view's.
    if (!m_pView || !m_pView->ProcessEvent(event))
        event.Skip();
}

bool CBaseView::IsPopupMenu()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    auto* view = manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
    if (!view || !view->GetModel() || view->GetModel()->m_arrSelected.empty())
        return false;
    // Only the first selected widget decides, and it is looked up in the document manager's
    // current view rather than the bound one.
    return IsActionWidgetType(view->GetModel()->m_arrSelected.front()->GetType());
}

wxMenu* CBaseView::BuildContextMenu() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return nullptr;
    const CGraphDrawModel* layer = m_pView ? m_pView->GetModel() : nullptr;
    const CWidget* first =
        layer && !layer->m_arrSelected.empty() ? layer->m_arrSelected.front() : nullptr;
    const bool hotspot = first && (first->GetType() == WIDGET_HOTSPOT ||
                                   first->GetType() == WIDGET_POLYGON_HOTSPOT);
    // Action types offered directly; the rest go under "Others". Type 12, for example, is direct
    // for a hotspot and under "Others" for other widgets.
    const std::vector<int> main = hotspot ? std::vector<int>{0, 12, 13, 15, 17, 20, 23, 25}
                                          : std::vector<int>{1, 2, 3, 4, 5, 6, 9, 20, 23};
    const bool inPopup = doc->m_nEditStatus == EDIT_POPUP_WINDOW;

    auto* menu = new wxMenu;
    if (layer && layer->HaveSelectWidget(wxID_CUT))
    {
        for (int id : {wxID_CUT, wxID_COPY, wxID_PASTE, wxID_DELETE})
            menu->Append(id, EditCommandLabel(id));
        menu->AppendSeparator();
        menu->Append(ID_BRING_TO_FRONT, EditCommandLabel(ID_BRING_TO_FRONT));
        menu->Append(ID_SEND_TO_BACK, EditCommandLabel(ID_SEND_TO_BACK));
        if (IsPopupMenu())
        {
            auto* actions = new wxMenu;
            auto* others = new wxMenu;
            for (int type = 0; type < ACTION_TYPE_COUNT; ++type)
            {
                // Type 24 moves up to the direct entries only while a popup window is edited.
                const bool listed = std::find(main.begin(), main.end(), type) != main.end() ||
                                    (type == 24 && inPopup);
                (listed ? actions : others)
                    ->Append(ID_ADD_ACTION_FIRST + type, ActionTypeToString(type));
            }
            // Each submenu passes to the menu it is appended to, so freeing the outermost one
            // frees them all.
            actions->AppendSubMenu(others, _("Others"));
            menu->AppendSeparator();
            menu->AppendSubMenu(actions, _("Add Action"));
        }
    }
    else
    {
        menu->Append(wxID_PASTE, EditCommandLabel(wxID_PASTE));
        menu->AppendSeparator();
        menu->Append(wxID_SELECTALL, EditCommandLabel(wxID_SELECTALL));
        const int status = doc->m_nEditStatus;
        if (status == EDIT_SCENE || status == EDIT_MAP || status == EDIT_ONLINE_MAP)
        {
            for (int id : {ID_ADD_HOTSPOT, ID_ADD_FLASH, ID_ADD_VIDEO, ID_ADD_IMAGE,
                           ID_ADD_POLY_HOTSPOT})
                menu->Append(id, EditCommandLabel(id));
        }
    }
    // The caller owns the menu.
    return menu;
}

void CBaseView::ShowContextMenu(const wxPoint& clientPos)
{
    // PopupMenu does not take the menu over, so it is held here and freed once the menu has
    // closed.
    std::unique_ptr<wxMenu> menu(BuildContextMenu());
    if (!menu)
        return;
    // No menu over the panorama of immersive scene editing.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The document cannot be null here, since BuildContextMenu gives no menu without one.
    if (doc->m_nEditStatus == EDIT_SCENE && !m_bFlat)
        return;
    PopupMenu(menu.get(), clientPos);
}
