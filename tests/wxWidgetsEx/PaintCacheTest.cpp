#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/PaintCache.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>

namespace
{
// Text, lines, a filled shape and a half-transparent bitmap over the window's background,
// moved by the scroll position: what the editor's paints are made of.
void DrawScene(wxScrolled<wxWindow>& window, wxDC& dc)
{
    window.DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxColour(208, 208, 208)));
    dc.Clear();
    dc.SetBrush(*wxRED_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRoundedRectangle(20, 20, 120, 60, 8);
    dc.DrawLine(0, 100, 300, 130);
    dc.DrawText("Harbour tour", 30, 150);
    wxImage shade(40, 40);
    shade.SetRGB(wxRect(0, 0, 40, 40), 0, 0, 255);
    shade.InitAlpha();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            shade.SetAlpha(x, y, static_cast<unsigned char>(x * 6));
    dc.DrawBitmap(wxBitmap(shade), 100, 60, true);
}

} // namespace

// Named, not anonymous: the fixture holds them.
namespace paintcachetest
{
// A scrolled window placed at `x`, larger inside than shown.
class SceneWindow : public wxScrolled<wxWindow>
{
public:
    SceneWindow(wxWindow* parent, int x)
        : wxScrolled<wxWindow>(parent, wxID_ANY, wxPoint(x, 0), wxSize(240, 200))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetScrollRate(10, 10);
        SetVirtualSize(600, 600);
    }
};

// Paints through a paint cache and counts how often it paints and really draws.
class CachedWindow : public SceneWindow
{
public:
    explicit CachedWindow(wxWindow* parent) : SceneWindow(parent, 0)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            ++m_nPaints;
            m_cache.Paint(*this, [this](wxDC& dc) {
                ++m_nDraws;
                DrawScene(*this, dc);
            });
        });
    }
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        m_cache.Invalidate();
        SceneWindow::Refresh(eraseBackground, rect);
    }

    int m_nPaints = 0;
    int m_nDraws = 0;

private:
    PaintCache m_cache;
};

// Paints the same straight onto the window, as a plain paint handler does.
class PlainWindow : public SceneWindow
{
public:
    explicit PlainWindow(wxWindow* parent) : SceneWindow(parent, 250)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            DrawScene(*this, dc);
        });
    }
};

} // namespace paintcachetest

using paintcachetest::CachedWindow;
using paintcachetest::PlainWindow;

namespace
{
void Settle()
{
    for (int i = 0; i < 10; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
}

// The window's pixels as the X server has them. Asked of the server by another program:
// the toolkit's screen context may answer from an earlier copy.
wxImage WindowPixels(const wxWindow& window)
{
    const wxRect area(window.GetScreenPosition(), window.GetClientSize());
    const wxString file = wxFileName::CreateTempFileName("qmpixels");
    wxArrayString output, errors;
    const long status =
        wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d +repage png:%s",
                                   area.width, area.height, area.x, area.y, file),
                  output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    wxImage image;
    if (status == 0)
        image.LoadFile(file, wxBITMAP_TYPE_PNG);
    wxRemoveFile(file);
    return image;
}

// Uncovers the window: a window shown over it and taken away makes the toolkit repaint
// it without the program asking.
void CoverAndUncover(const wxWindow& window)
{
    auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", window.GetScreenPosition(),
                              wxSize(120, 120), wxBORDER_NONE | wxSTAY_ON_TOP);
    cover->SetBackgroundColour(*wxGREEN);
    cover->Show();
    Settle();
    cover->Destroy();
    Settle();
}

bool SamePixels(const wxImage& one, const wxImage& two)
{
    return one.IsOk() && one.GetSize() == two.GetSize() &&
           std::equal(one.GetData(), one.GetData() + one.GetWidth() * one.GetHeight() * 3,
                      two.GetData());
}
} // namespace

class PaintCacheTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pCached = new CachedWindow(Frame());
        m_pPlain = new PlainWindow(Frame());
        Settle();
    }

    CachedWindow* m_pCached = nullptr;
    PlainWindow* m_pPlain = nullptr;
};

// A kept paint shows exactly what drawing straight onto the window shows: text, lines
// and a half-transparent picture come out the same, pixel for pixel.
TEST_F(PaintCacheTest, PixelsMatchAPlainPaint)
{
    ASSERT_GE(m_pCached->m_nDraws, 1);
    EXPECT_TRUE(SamePixels(WindowPixels(*m_pCached), WindowPixels(*m_pPlain)));
}

// A repaint the toolkit makes on its own shows the kept paint; one the window asks for,
// a scroll and a new size draw again.
TEST_F(PaintCacheTest, DrawsOnlyWhenSomethingChanged)
{
    const int paints = m_pCached->m_nPaints;
    const int draws = m_pCached->m_nDraws;
    CoverAndUncover(*m_pCached);
    ASSERT_GT(m_pCached->m_nPaints, paints);
    EXPECT_EQ(m_pCached->m_nDraws, draws);

    m_pCached->Refresh();
    Settle();
    EXPECT_EQ(m_pCached->m_nDraws, draws + 1);
    m_pCached->RefreshRect(wxRect(0, 0, 10, 10));
    Settle();
    EXPECT_EQ(m_pCached->m_nDraws, draws + 2);

    m_pCached->Scroll(2, 2);
    Settle();
    EXPECT_EQ(m_pCached->m_nDraws, draws + 3);
    m_pCached->SetSize(200, 160);
    Settle();
    EXPECT_EQ(m_pCached->m_nDraws, draws + 4);
}
