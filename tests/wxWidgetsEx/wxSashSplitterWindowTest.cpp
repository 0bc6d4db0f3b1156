/*
 * Checks a splitter that keeps one pane at a fixed size and has a button on its sash to collapse
 * that pane. The fixture sends size and mouse events straight to the splitter and reads back the
 * sash position, so the tests do not wait for the window system. Drawing is checked by painting
 * the sash into a bitmap and reading single pixels. The last two tests compare the real screen
 * before and after, to show that a hidden splitter paints nothing on it.
 */
#include "wxWidgetsEx/wxSashSplitterWindow.h"

#include "support/ScreenPixels.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

class SashSplitterTest : public testing::Test
{
protected:
    SashSplitterTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "splitter"))
    {
        // A plain panel between frame and splitter, so the frame does not size the splitter.
        auto* holder = new wxPanel(m_frame);
        m_splitter = new wxSashSplitterWindow(holder, wxID_ANY, wxDefaultPosition,
                                              wxDefaultSize, wxBORDER_NONE | wxSP_3D);
        m_one = new wxPanel(m_splitter);
        m_two = new wxPanel(m_splitter);
        m_frame->Show();
        Resize(wxSize(800, 400));
        m_splitter->Bind(wxEVT_SPLITTER_UNSPLIT, [this](wxSplitterEvent&) { ++m_unsplitEvents; });
    }
    // Destroying the frame also takes down the holder, the splitter and both panes, so none of
    // them is deleted here.
    ~SashSplitterTest() override { m_frame->Destroy(); }

    // Sends the size event by hand after setting the size, so the splitter has laid itself out by
    // the time this returns.
    void Resize(const wxSize& size)
    {
        m_splitter->SetSize(size);
        wxSizeEvent event(size, m_splitter->GetId());
        event.SetEventObject(m_splitter);
        m_splitter->GetEventHandler()->ProcessEvent(event);
    }
    // leftHeld must be true for a motion event to count as a drag; a release is sent with it
    // false.
    void Mouse(wxEventType type, int x, int y, bool leftHeld = false)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = leftHeld;
        event.SetEventObject(m_splitter);
        m_splitter->GetEventHandler()->ProcessEvent(event);
    }
    void Click(const wxPoint& at)
    {
        Mouse(wxEVT_LEFT_DOWN, at.x, at.y, true);
        Mouse(wxEVT_LEFT_UP, at.x, at.y);
    }
    // For the vertical button at (200, 168), 7 by 63, this gives (203, 199).
    wxPoint ButtonCentre() const
    {
        const wxRect r = m_splitter->GetButtonRect();
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Draws into a bitmap cleared to white, so no screen content can affect the result.
    // Coordinates are those of the splitter's client area.
    wxColour SashPixel(int x, int y)
    {
        wxBitmap bitmap(m_splitter->GetClientSize());
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        m_splitter->DrawSash(dc);
        wxColour colour;
        dc.GetPixel(x, y, &colour);
        return colour;
    }

    wxFrame* m_frame;
    wxSashSplitterWindow* m_splitter;
    wxPanel* m_one;
    wxPanel* m_two;
    int m_unsplitEvents = 0;
};

TEST_F(SashSplitterTest, RightFixedPaneKeepsItsSizeWhenResized)
{
    ASSERT_TRUE(m_splitter->SplitVertically(m_one, m_two, 240, wxRIGHT));
    EXPECT_TRUE(m_splitter->IsSplit());
    EXPECT_EQ(m_splitter->GetSashPosition(), 800 - 240);
    // The sash moves with the width, to 760, 360 and 460, while the right pane stays at 240.
    for (int width : {1000, 600, 700})
    {
        Resize(wxSize(width, 400));
        EXPECT_EQ(m_splitter->GetSashPosition(), width - 240) << width;
    }
}

TEST_F(SashSplitterTest, SplitSizeIsAtLeastTheMinimumPane)
{
    m_splitter->SetMinimumPaneSize(50);
    // The requested 10 is below the minimum, so it is raised to 50 and stays there on the next
    // resize.
    m_splitter->SplitHorizontally(m_one, m_two, 10, wxUP);
    EXPECT_EQ(m_splitter->GetPanelSize(), 50);
    EXPECT_EQ(m_splitter->GetSashPosition(), 50);
    Resize(wxSize(800, 300));
    EXPECT_EQ(m_splitter->GetSashPosition(), 50);
}

TEST_F(SashSplitterTest, DirectionMustMatchTheSplit)
{
    // A side that does not fit the split direction leaves the window unsplit although the call
    // returns true, so a caller has to ask IsSplit.
    EXPECT_TRUE(m_splitter->SplitVertically(m_one, m_two, 200, wxUP));
    EXPECT_FALSE(m_splitter->IsSplit());
    EXPECT_TRUE(m_splitter->SplitHorizontally(m_one, m_two, 200, wxLEFT));
    EXPECT_FALSE(m_splitter->IsSplit());
}

TEST_F(SashSplitterTest, ButtonCollapsesAndRestoresTheFixedPane)
{
    m_splitter->SetMinimumPaneSize(30);
    m_splitter->SplitVertically(m_one, m_two, 200, wxLEFT);
    // Integer division gives 168, so the button covers rows 168 to 230 of the 400.
    const int top = (400 - 63) / 2;
    EXPECT_EQ(m_splitter->GetButtonRect(), wxRect(200, top, 7, 63));
    EXPECT_EQ(SashPixel(205, 5), wxColour(112, 112, 112)) << "the bar is dark grey";
    // Two rows above the arrow's tip: its wide end lies away from the side it points to.
    EXPECT_EQ(SashPixel(200 + 4, top + 29), *wxWHITE) << "the arrow points left while open";
    EXPECT_NE(SashPixel(200 + 2, top + 29), *wxWHITE);

    Click(ButtonCentre());
    EXPECT_TRUE(m_splitter->IsCollapsed());
    // The minimum pane size of 30 would hold the sash back, so collapsing lowers it to 1 and
    // restoring has to bring back both the 200 and the 30.
    EXPECT_EQ(m_splitter->GetSashPosition(), 1);
    EXPECT_EQ(m_splitter->GetMinimumPaneSize(), 1);
    // The same row is read as before, but measured from the sash at 1: white has moved from offset
    // 4 to offset 2.
    EXPECT_EQ(SashPixel(1 + 2, top + 29), *wxWHITE) << "the arrow turned round";
    EXPECT_NE(SashPixel(1 + 4, top + 29), *wxWHITE);

    // Collapsed: the sash cannot be dragged.
    Mouse(wxEVT_LEFT_DOWN, 3, 10, true);
    Mouse(wxEVT_MOTION, 100, 10, true);
    Mouse(wxEVT_LEFT_UP, 100, 10);
    EXPECT_EQ(m_splitter->GetSashPosition(), 1);

    Click(ButtonCentre());
    EXPECT_FALSE(m_splitter->IsCollapsed());
    EXPECT_EQ(m_splitter->GetSashPosition(), 200);
    EXPECT_EQ(m_splitter->GetMinimumPaneSize(), 30);
}

TEST_F(SashSplitterTest, HorizontalButtonIsCentredAlongTheSash)
{
    Resize(wxSize(400, 300));
    m_splitter->SplitHorizontally(m_one, m_two, 100, wxDOWN);
    // The bottom pane is the fixed one, so the sash lies at 300 - 100 = 200.
    EXPECT_EQ(m_splitter->GetSashPosition(), 200);
    const wxRect r = m_splitter->GetButtonRect();
    // The button is 63 long and centred in 400: it starts at (400 - 63) / 2 = 168 and its last
    // pixel is 168 + 63 - 1 = 230.
    EXPECT_EQ(r.GetLeft(), 168);
    EXPECT_EQ(r.GetRight(), 230);
    EXPECT_EQ(r.GetTop(), 200);
    EXPECT_EQ(r.height, 7);

    Click(ButtonCentre());
    EXPECT_EQ(m_splitter->GetSashPosition(),
              std::min(299, 300 - 1 - m_splitter->GetSashSize()))
        << "the bottom pane shrinks to a pixel";
    // The button has moved along with the sash; 199 is its middle, 168 + 31, and 3 is half of its
    // thickness of 7.
    Click(wxPoint(199, m_splitter->GetSashPosition() + 3));
    EXPECT_EQ(m_splitter->GetSashPosition(), 200);
}

TEST_F(SashSplitterTest, WithoutButtonAClickThereDoesNothing)
{
    m_splitter->SplitVertically(m_one, m_two, 200, wxLEFT);
    // The first argument switches dragging and the second the button, so here only dragging is
    // left on.
    m_splitter->Drag(true, false);
    Click(ButtonCentre());
    EXPECT_FALSE(m_splitter->IsCollapsed());
    EXPECT_EQ(m_splitter->GetSashPosition(), 200);
    // The click has already ended with a release, so even a motion with the button held must not
    // move the sash.
    Mouse(wxEVT_MOTION, 300, ButtonCentre().y, true);
    EXPECT_EQ(m_splitter->GetSashPosition(), 200) << "no drag was started";
    EXPECT_EQ(SashPixel(202, 31 + (400 - 63) / 2), wxColour(112, 112, 112)) << "no image";
}

TEST_F(SashSplitterTest, DragIsLiveAndRemembersThePanelSize)
{
    m_splitter->SplitVertically(m_one, m_two, 240, wxRIGHT);
    const int sash = m_splitter->GetSashPosition();
    // Pressed at row 20, well above the button that starts at row 168, so this begins a drag and
    // not a collapse.
    Mouse(wxEVT_LEFT_DOWN, sash, 20, true);
    Mouse(wxEVT_MOTION, sash - 50, 20, true);
    EXPECT_EQ(m_splitter->GetSashPosition(), sash - 50) << "panes follow during the drag";
    Mouse(wxEVT_LEFT_UP, sash - 50, 20);
    // The sash went from 560 to 510, which leaves 800 - 510 = 290 for the right pane; the next
    // resize must keep this new size and not the first 240.
    EXPECT_EQ(m_splitter->GetPanelSize(), 290);
    Resize(wxSize(900, 400));
    EXPECT_EQ(m_splitter->GetSashPosition(), 900 - 290);
}

TEST_F(SashSplitterTest, DraggingCanBeSwitchedOff)
{
    m_splitter->SplitVertically(m_one, m_two, 200, wxLEFT);
    m_splitter->Drag(false, true);
    // A full drag from 200 to 300 is played through, so a splitter that still followed the mouse
    // would end up away from 200.
    Mouse(wxEVT_LEFT_DOWN, 200, 20, true);
    Mouse(wxEVT_MOTION, 300, 20, true);
    Mouse(wxEVT_LEFT_UP, 300, 20);
    EXPECT_EQ(m_splitter->GetSashPosition(), 200);
    Click(ButtonCentre());
    EXPECT_TRUE(m_splitter->IsCollapsed()) << "the button still works";
}

TEST_F(SashSplitterTest, DropOnTheEdgeUnsplitsWithoutEvent)
{
    // A minimum of 0 lets the sash reach the edge, where dropping it removes the pane that has no
    // room left.
    m_splitter->SetMinimumPaneSize(0);
    m_splitter->SplitVertically(m_one, m_two, 200, wxLEFT);
    Mouse(wxEVT_LEFT_DOWN, 200, 20, true);
    Mouse(wxEVT_LEFT_UP, 0, 20);
    EXPECT_FALSE(m_splitter->IsSplit());
    // The left pane was squeezed out, so the remaining one moves up to be the first window.
    EXPECT_EQ(m_splitter->GetWindow1(), m_two);
    EXPECT_EQ(m_unsplitEvents, 0);
}

namespace
{
// Paints `area` of the screen white, a colour no sash has, and returns its pixels.
wxImage WhiteScreen(const wxRect& area)
{
    PaintScreen(area, *wxWHITE);
    return ScreenImage(area);
}

// Compares the red channel only. That is enough here: white has 255 there and the sash's dark grey
// 112. Both images must have the same size, as the loops take their limits from the first.
int ChangedPixels(const wxImage& before, const wxImage& after)
{
    int changed = 0;
    for (int y = 0; y < before.GetHeight(); ++y)
        for (int x = 0; x < before.GetWidth(); ++x)
            changed += before.GetRed(x, y) != after.GetRed(x, y);
    return changed;
}
} // namespace

// Laying out a splitter whose window is not on screen yet draws nowhere: not on the
// desktop under it.
TEST(SashSplitterScreen, LayoutBeforeShowingLeavesTheScreenAlone)
{
    const wxRect area(40, 40, 300, 200);
    // A known colour on the screen where the hidden window will lie.
    const wxImage before = WhiteScreen(area);
    // The frame takes the same rectangle as the watched area and is never shown, so a sash drawn
    // at 75 would fall inside the 300 columns compared.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hidden", area.GetPosition(), area.GetSize());
    auto* splitter = new wxSashSplitterWindow(frame, wxID_ANY, wxDefaultPosition,
                                              area.GetSize(), wxSP_3DSASH | wxBORDER_NONE);
    splitter->SplitVertically(new wxPanel(splitter), new wxPanel(splitter), 75, wxLEFT);
    splitter->SetSize(area.GetSize());
    const wxImage after = ScreenImage(area);
    frame->Destroy();
    // Destroy only marks a frame for deletion; the idle pass carries it out, so that no window is
    // left for the next test.
    wxTheApp->ProcessIdle();
    // Reading pixels needs valid images, so the test stops here if either screen copy failed.
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    EXPECT_EQ(ChangedPixels(before, after), 0);
}

// The main frame's start: made at the screen's corner, centred and maximized while still
// hidden, its splitters laid out before it is shown. The sash was drawn at the screen's
// corner then, a grey bar that stayed beside the frame for the whole session.
TEST(SashSplitterScreen, AFrameLaidOutWhileHiddenLeavesNoBarOnTheScreen)
{
    // The strip covers columns 60 to 99. The minimum pane size below raises the split from 50 to
    // 75, so a sash drawn at the screen's corner would land in it.
    const wxRect area(60, 0, 40, 300);
    const wxImage before = WhiteScreen(area);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Main", wxDefaultPosition, wxSize(960, 720));
    auto* splitter = new wxSashSplitterWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                              wxSP_3DSASH | wxSP_3DBORDER | wxBORDER_NONE);
    splitter->SetMinimumPaneSize(75);
    splitter->SplitVertically(new wxPanel(splitter), new wxPanel(splitter), 50, wxLEFT);
    frame->Centre(wxBOTH);
    frame->Maximize(true);
    // Several rounds let the events from centring and maximizing, and any layout they set off, run
    // while the frame is still hidden.
    for (int i = 0; i < 5; ++i)
    {
        wxYield();
        wxTheApp->ProcessIdle();
    }
    const wxImage after = ScreenImage(area);
    frame->Destroy();
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    EXPECT_EQ(ChangedPixels(before, after), 0);
}
