#pragma once

#include <wx/panel.h>

// The time ruler of the movie recording panel: a tick every 10 pixels along both edges
// and a label every 5 ticks, counting the 10-pixel cells.
class CMovieRuler : public wxPanel
{
public:
    CMovieRuler() { Init(); }
    CMovieRuler(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void Init() {}

    // Draws the ruler for a strip of the given size.
    static void Draw(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMove(wxMouseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CMovieRuler);
    wxDECLARE_EVENT_TABLE();
};
