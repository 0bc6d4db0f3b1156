/*
 * Paints a horizontal ruler whose marks depend only on the size of the strip. OnPaint passes the
 * client size to the static Draw, which keeps no state and can draw on another device context as
 * well. The mouse and erase handlers just pass their events on to the default handling.
 */
#include "panels/CMovieRuler.h"

#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/pen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CMovieRuler, wxPanel);

wxBEGIN_EVENT_TABLE(CMovieRuler, wxPanel)
    EVT_PAINT(CMovieRuler::OnPaint)
    EVT_ERASE_BACKGROUND(CMovieRuler::OnEraseBackground)
    EVT_LEFT_DOWN(CMovieRuler::OnLeftDown)
    EVT_LEFT_UP(CMovieRuler::OnLeftUp)
    EVT_MOTION(CMovieRuler::OnMove)
wxEND_EVENT_TABLE()

CMovieRuler::CMovieRuler(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

bool CMovieRuler::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    return true;
}

void CMovieRuler::Draw(wxDC& dc, const wxSize& size)
{
    const int h = size.y;
    const int w = size.x;
    dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_SOLID));
    // Whole cells only: a width of 105 gives 10 ticks, at x = 0 to 90.
    const int n = w / 10;
    for (int i = 0; i < n; ++i)
    {
        const int x = 10 * i;
        // DrawLine leaves out its end point, so each tick is two pixels high.
        dc.DrawLine(x, 1, x, 3);
        dc.DrawLine(x, h - 3, x, h - 1);
    }
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Tahamo", wxFONTENCODING_ISO8859_1));
    // Each label sits centred, when it fits, in the 10-pixel cell it counts.
    const auto label = [&dc](const wxString& text, int cellStart) {
        // Text wider than the cell starts at its left edge: a width of 16 gives -3, which max
        // raises to 0.
        const int t = dc.GetTextExtent(text).x;
        dc.DrawText(text, cellStart + std::max(0, (10 - t) / 2), 3);
    };
    label("1", 0);
    // Label 5 goes in the fifth cell, which starts at 40, and label 10 in the one at 90.
    for (int k = 1; k <= n / 5; ++k)
        label(wxString::Format("%d", 5 * k), 50 * k - 10);
    // The null font puts the device context's original font back for the caller.
    dc.SetFont(wxNullFont);
}

void CMovieRuler::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, GetClientSize());
}

void CMovieRuler::OnEraseBackground(wxEraseEvent& event)
{
    event.Skip();
}

void CMovieRuler::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
}

void CMovieRuler::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
}

void CMovieRuler::OnMove(wxMouseEvent& event)
{
    event.Skip();
}
