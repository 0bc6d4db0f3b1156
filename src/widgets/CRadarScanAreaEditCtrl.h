#pragma once

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/scrolwin.h>

// The direction the scan-area control shows, sent to its parent while previewing.
class wxAngleChangedEvent : public wxCommandEvent
{
public:
    explicit wxAngleChangedEvent(wxEventType type = wxEVT_NULL, int id = 0)
        : wxCommandEvent(type, id)
    {
    }

    wxEvent* Clone() const override { return new wxAngleChangedEvent(*this); }

    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }

private:
    double m_dAngle = 0; // degrees

    wxDECLARE_DYNAMIC_CLASS(wxAngleChangedEvent);
};

wxDECLARE_EVENT(wxEVT_ANGLE_CHANGED, wxAngleChangedEvent);

// Direction in degrees of p2 seen from p1, counter-clockwise on screen from the right:
// right 0, above 90, left 180, straight below -90, below-right 315. Equal points give 0.
double wxGetAngle(wxPoint p1, wxPoint p2);
// Distance of the points, truncated.
int wxGetDistance(wxPoint p1, wxPoint p2);
// The colour packed as alpha, red, green, blue from the high byte down.
unsigned long CreateARGB(const wxColour& colour);
wxColour PasteARGB(unsigned long value);

// A radar's scan sector over the picture of its map: in mode 0 a drag turns the sector,
// in mode 1 the eight handles resize the scan area, in mode 2 the hot area, and in mode 3
// a drag turns the sector telling the parent each new angle. Its user sets the members
// and reads them back; coordinates are picture pixels.
class CRadarScanAreaEditCtrl : public wxScrolledWindow
{
public:
    enum Mode
    {
        MODE_DIRECTION = 0,
        MODE_SCAN_AREA = 1,
        MODE_HOT_AREA = 2,
        MODE_PREVIEW = 3
    };
    enum DragState
    {
        DRAG_IDLE = 0,
        DRAG_PRESSED = 2,
        DRAG_RESIZING = 3
    };

    CRadarScanAreaEditCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
                           const wxString& name = "CRadarScanAreaEditCtrl");

    void SetBitmap(const wxBitmap& picture);
    // Stores the hot area and scrolls it to the middle when it is out of view.
    void SetRadarHotArea(const wxRect& area);
    void ShowPosition(wxPoint point, bool warp);
    void ScrollDelta(const wxPoint& delta);
    // The step limited so the view stays on the picture; a step past the far edge is 0.
    wxPoint MaxScrollDelta(wxPoint delta) const;

    // Handles 1..8 clockwise from the top-left; other numbers give handle 1.
    static wxPoint GetHandle(int i, const wxRect& rect);
    static wxRect GetHandleRect(int i, const wxRect& rect);
    // The first handle whose square holds the point, 0 for none.
    static int PointInHandle(wxPoint point, const wxRect& rect);

    void DrawHandle(wxDC& dc, const wxRect& rect);
    void DrawScanArea(wxDC& dc);
    void OnDraw(wxDC& dc) override;

    wxBitmap m_bitmap;
    wxSize m_szBest;
    wxPoint m_ptOrigin;        // the picture's top-left in the scrolled area
    wxBitmap m_bmpMarker;
    wxRect m_rectScanArea{-50, -50, 100, 100};
    wxRect m_rectHotArea{-10, -10, 20, 20};
    double m_dAngle = 0;       // direction shown, degrees
    double m_dRefAngle = 0;    // direction kept while previewing
    int m_nOpening = 90;       // degrees
    wxColour m_clrSector;      // the radar's default sector colour when never set
    int m_nMode = MODE_DIRECTION;
    int m_nDragState = DRAG_IDLE;
    int m_nHandle = 0;         // handle grabbed at the press
    wxPoint m_ptLast;          // scrolled-area pixels

protected:
    wxSize DoGetBestSize() const override;

private:
    wxPoint ViewStart() const;
    wxPoint Pointer(const wxMouseEvent& event) const;
    wxPoint SectorCentre() const;
    // Turns the sector towards the pointer; on the centre itself the direction stays.
    void TurnTo(const wxPoint& pointer);
    wxAngleChangedEvent AngleEvent() const;
    void DoMouseMove(wxMouseEvent& event, wxRect& rect);

    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxDECLARE_EVENT_TABLE();
};
