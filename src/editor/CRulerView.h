#pragma once


#include "editor/GuideLine.h"

#include <wx/panel.h>

class CBaseView;

// A ruler beside the editing canvas: the document's pixel scale from the document origin,
// following the canvas's scrolling. Dragging from it into the canvas records a guide line.
class CRulerView : public wxPanel
{
public:
    CRulerView();
    CRulerView(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0);

    void Init();
    bool Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    void UpdateRulersInfo(wxSize viewSize, float zoom, wxPoint scrollPos, wxPoint origin);
    // The labelled step for a zoom, in document pixels; 0 outside the drawable range.
    static int DoDrawTicker(float zoom);
    // The ruler onto any device context of the ruler's size.
    void Draw(wxDC& dc);

    int m_nOrientation; // 1 horizontal, any other value vertical
    CBaseView* m_pCanvas;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSkip(wxMouseEvent& event);

    bool IsHorizontal() const { return m_nOrientation == 1; }
    void DrawTicker(wxDC& dc, const wxRect& rect, int step, int fineStart, bool labels);
    void DrawFineTicker(wxDC& dc, const wxRect& rect, int stepPixels, int direction, int pos,
                        int fineStart);
    // The mouse in the canvas's client coordinates, and whether it lies inside it.
    bool MouseInCanvas(const wxMouseEvent& event, wxPoint& client) const;
    // The guide that a release at a canvas client point records.
    GuideLine GuideAt(const wxPoint& client) const;

    int m_nViewWidth, m_nViewHeight;
    float m_fZoom;
    int m_nScrollX, m_nScrollY;
    int m_nOrgX, m_nOrgY;

    wxDECLARE_DYNAMIC_CLASS(CRulerView);
    wxDECLARE_EVENT_TABLE();
};
