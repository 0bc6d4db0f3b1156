/*
 * Puts a frame with one panel on screen for a test, makes canvases inside that panel and builds
 * pictures of coloured blocks. SetUp and MakeCanvas both end in WaitUntilShown, which turns the
 * event loop until the window has painted. TearDown destroys the frame, and the canvases go with
 * it as children of the panel.
 */
#include "PanoGLView/PanoFixture.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/utils.h>

#include <cstdlib>

void PanoFixture::SetUp()
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "pano", wxDefaultPosition, wxSize(700, 500));
    m_pPanel = new wxPanel(m_pFrame);
    m_pFrame->Show();
    WaitUntilShown(m_pPanel);
}

void PanoFixture::TearDown()
{
    m_pFrame->Destroy();
    // Destroy only queues a top-level window for deletion, so the loop gets a turn to carry it out
    // before the next test.
    wxYield();
}

panoInteractiveCanvas* PanoFixture::MakeCanvas(wxSize size, bool interactive)
{
    auto* canvas = new panoInteractiveCanvas(m_pPanel, wxID_ANY, wxPoint(0, 0), size, false,
                                             false, interactive, false);
    WaitUntilShown(canvas);
    return canvas;
}

namespace
{
// Notes that a window has been painted, and lets the window paint itself as well.
struct PaintWatch : wxEvtHandler
{
    void OnPaint(wxPaintEvent& event)
    {
        m_bPainted = true;
        event.Skip();
    }
    bool m_bPainted = false;
};
} // namespace

void WaitUntilShown(wxWindow* window)
{
    // GTK sizes the GL window only after it is mapped: until the first paint, drawing
    // goes to a buffer of the wrong size.
    PaintWatch watch;
    window->Bind(wxEVT_PAINT, &PaintWatch::OnPaint, &watch);
    window->Refresh();
    for (int attempt = 0; attempt < 200 && !(watch.m_bPainted && window->IsShownOnScreen());
         ++attempt)
    {
        wxYield();
        wxMilliSleep(10);
    }
    // The watch is a local object: it must be unbound before it goes out of scope.
    window->Unbind(wxEVT_PAINT, &PaintWatch::OnPaint, &watch);
    if (!watch.m_bPainted)
        ADD_FAILURE() << "the window was never painted";
}

wxColour BlockColour(int column, int row)
{
    return wxColour(20 + 30 * column, 20 + 50 * row, 200);
}

wxImage BlockPicture(int width, int height, int columns, int rows)
{
    wxImage picture(width, height);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            const wxColour colour = BlockColour(c, r);
            // The divisions are whole-number ones. A width of 10 in 3 columns gives blocks 3 wide
            // at 0, 3 and 6, and the last column of pixels stays black.
            picture.SetRGB(wxRect(c * width / columns, r * height / rows, width / columns,
                                  height / rows),
                           colour.Red(), colour.Green(), colour.Blue());
        }
    return picture;
}

bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 3 && std::abs(a.Green() - b.Green()) <= 3 &&
           std::abs(a.Blue() - b.Blue()) <= 3;
}
