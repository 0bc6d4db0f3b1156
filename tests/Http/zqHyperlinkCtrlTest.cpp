/*
 * Exercises the link control with real pointer moves and clicks on a shown frame, then compares
 * its size, colour, cursor and events, and in the last test the pixels on the screen. The fixture
 * builds the frame, panel and link, and collects the ids of link events arriving at the panel.
 * Input is delivered through the event loop, so each test moves or clicks first and reads the
 * control afterwards. A click also marks the link as visited, which changes the colour rules for
 * the rest of that test.
 */
#include "Http/UiDriving.h"
#include "Http/zqHyperlinkCtrl.h"
#include "Http/zqHyperlinkEvent.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <vector>

using namespace UiDriving;

namespace
{
// A shown frame holding one link away from the screen's corner; records the link events
// that reach the frame's panel.
class HyperlinkTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "links", wxPoint(100, 100), wxSize(300, 200));
        m_pPanel = new wxPanel(m_pFrame);
        m_pLink = new zqHyperlinkCtrl(m_pPanel, 4242, "Sign out", wxPoint(40, 40));
        // Bound to the panel and not to the link, so an id is recorded only if the event travels
        // up to the parent.
        m_pPanel->Bind(zqEVT_COMMAND_HYPERLINK, [this](zqHyperlinkEvent& event) {
            m_ids.push_back(event.GetId());
            EXPECT_EQ(event.GetEventObject(), m_pLink);
        });
        m_pFrame->Show();
        // Starts each test with the pointer off the link, so that no hover colour is left over.
        MoveAway();
    }
    void TearDown() override
    {
        m_pFrame->Destroy();
        // Destroy only schedules a top-level window for deletion; handling the pending events lets
        // that happen before the base part cleans up.
        Settle();
        TempDirTest::TearDown();
    }
    wxSize Extent(const wxString& text) const
    {
        // Measures with the link's own font, the one its size must follow.
        wxClientDC dc(m_pLink);
        dc.SetFont(m_pLink->GetFont());
        return dc.GetTextExtent(text);
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
    zqHyperlinkCtrl* m_pLink = nullptr;
    std::vector<int> m_ids;
};

TEST_F(HyperlinkTest, SizeFollowsTheLabelInTheUnderlinedFont)
{
    EXPECT_TRUE(m_pLink->GetFont().GetUnderlined());
    EXPECT_EQ(m_pLink->GetSize(), Extent("Sign out"));
    m_pLink->SetLabel("A much longer label than before");
    EXPECT_EQ(m_pLink->GetSize(), Extent("A much longer label than before"));
    EXPECT_GT(m_pLink->GetSize().x, Extent("Sign out").x);
    // The size must shrink with the text as well as grow.
    m_pLink->SetLabel("x");
    EXPECT_EQ(m_pLink->GetSize(), Extent("x"));
    EXPECT_EQ(m_pLink->GetBestSize(), Extent("x"));
    EXPECT_EQ(m_pLink->GetLabel(), "x");
}

TEST_F(HyperlinkTest, PointerAndClicksChangeColourCursorAndSendOneEventEach)
{
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour("BLUE"));
    MoveOnto(m_pLink);
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour("RED"));
    EXPECT_TRUE(m_pLink->GetCursor().IsSameAs(m_pLink->GetHoverCursor()));
    MoveAway();
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour("BLUE"));
    // An invalid cursor means the control has none of its own any more, so the default one is
    // back.
    EXPECT_FALSE(m_pLink->GetCursor().IsOk());
    EXPECT_TRUE(m_ids.empty());

    ClickOn(m_pLink);
    EXPECT_EQ(m_ids, std::vector<int>{4242});
    // The visited colour shows at once, although the pointer is still on the link.
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour("PURPLE"));
    MoveAway();
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour("PURPLE"));

    // The press and the double click each send one.
    m_ids.clear();
    DoubleClickOn(m_pLink);
    EXPECT_EQ(m_ids, (std::vector<int>{4242, 4242}));

    // Visited for good: a new normal colour is only kept.
    m_pLink->SetNormalColour(*wxGREEN);
    // Entering and leaving is what would bring the normal colour back on an unvisited link.
    MoveOnto(m_pLink);
    MoveAway();
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour("PURPLE"));
    EXPECT_EQ(m_pLink->GetNormalColour(), *wxGREEN);
    // On a visited link this colour is the one in use, so the change is visible immediately.
    m_pLink->SetVisitedColour(wxColour(0, 128, 0));
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour(0, 128, 0));
}

TEST_F(HyperlinkTest, DisabledItKeepsItsColourAndSendsNothing)
{
    m_pLink->SetNormalColour(wxColour(255, 0, 0));
    m_pLink->Disable();
    MoveOnto(m_pLink);
    ClickOn(m_pLink);
    DoubleClickOn(m_pLink);
    EXPECT_TRUE(m_ids.empty());
    // A disabled link must not count the clicks as a visit either.
    EXPECT_FALSE(m_pLink->IsVisited());
    EXPECT_EQ(m_pLink->GetForegroundColour(), wxColour(255, 0, 0));
}

TEST_F(HyperlinkTest, TheScreenShowsTheLabelInTheVisitedColour)
{
    const wxColour visited(0, 160, 0);
    m_pLink->SetVisitedColour(visited);
    m_pLink->SetLabel("Visited link");
    // The click makes the link visited, so it is drawn in the colour set above; the pointer then
    // leaves so that it does not cover the text.
    ClickOn(m_pLink);
    MoveAway();
    m_pLink->Update();
    // Leaves time for the drawing to reach the screen before the picture is taken.
    Settle(std::chrono::milliseconds(200));

    const wxString shot = PathOf("screen.png");
    // ImageMagick's import captures the whole X screen, so this needs that tool and a running
    // display.
    ASSERT_EQ(wxExecute("import -window root \"" + shot + "\"", wxEXEC_SYNC), 0);
    wxImage screen(shot);
    ASSERT_TRUE(screen.IsOk());
    // The picture starts at the screen's corner, so screen coordinates serve directly as pixel
    // positions in it.
    const wxRect area(m_pLink->GetScreenPosition(), m_pLink->GetSize());
    int inColour = 0;
    int outside = 0;
    // GetBottom is the last row inside the area, y + height - 1, hence the + 1 with a strict
    // comparison; the columns work alike.
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
    {
        for (int x = area.x; x < area.GetRight() + 1; ++x)
        {
            if (screen.GetRed(x, y) == visited.Red() && screen.GetGreen(x, y) == visited.Green() &&
                screen.GetBlue(x, y) == visited.Blue())
                ++inColour;
        }
    }
    // Antialiased glyphs leave fewer pixels in the exact colour; the strokes still show.
    EXPECT_GE(inColour, 10);
    // Nothing in that colour just below the control.
    for (int x = area.x; x <= area.GetRight(); ++x)
    {
        // Three rows below the control's last one: paint found here would mean that the text
        // spills out of its area.
        const int y = area.GetBottom() + 3;
        if (screen.GetRed(x, y) == visited.Red() && screen.GetGreen(x, y) == visited.Green() &&
            screen.GetBlue(x, y) == visited.Blue())
            ++outside;
    }
    EXPECT_EQ(outside, 0);
}
} // namespace
