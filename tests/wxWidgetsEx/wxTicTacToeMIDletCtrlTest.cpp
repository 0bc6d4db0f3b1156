/*
 * Checks a 23 x 23 pixel control on which the user picks one of the cells around a centre, the
 * centre being a choice of its own or the place of an arrow. Synthetic clicks go in, and the tests
 * compare the selected cell with the change events that come out. Drawing is checked by rendering
 * the control or its arrows to images and probing single pixels.
 */
#include "wxWidgetsEx/ControlTest.h"
#include "support/DrawnOnWhite.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/frame.h>

class TicTacToeTest : public ControlTest
{
protected:
    // With a centre the control starts on the centre cell, without one on the top left. The alt
    // flag picks the other arrow set. The handler records into m_cells, which is shared by the
    // controls of one test, so a loop that makes several must clear it.
    wxTicTacToeMIDletCtrl* Make(bool withCentre, bool alt = false)
    {
        auto* ctrl = new wxTicTacToeMIDletCtrl(alt, Frame(), withCentre);
        ctrl->Bind(wxEVT_TICTACTOE_CHANGED, [this, ctrl](wxCommandEvent& e) {
            EXPECT_EQ(ctrl, e.GetEventObject());
            EXPECT_EQ(ctrl->GetId(), e.GetId());
            m_cells.push_back(e.GetInt());
        });
        return ctrl;
    }
    std::vector<int> m_cells;
};

TEST_F(TicTacToeTest, StartsAtCentreOrTopLeft)
{
    EXPECT_EQ(TTT_CENTRE, Make(true)->m_nSelected);
    auto* direction = Make(false);
    EXPECT_EQ(TTT_TOP_LEFT, direction->m_nSelected);
    EXPECT_EQ(wxSize(23, 23), direction->GetSize());
    EXPECT_EQ(wxT("TicTacToeMIDletCtrl"), direction->GetName());
}

TEST_F(TicTacToeTest, ClicksSelectCells)
{
    struct Case
    {
        bool withCentre;
        wxPoint point;
        int expected; // -1: nothing selected, nothing sent
    };
    // The point (9, 9) hits the centre cell when there is one and nothing otherwise, while (6, 6)
    // falls between cells even with a centre. A miss must leave both the selection and the event
    // list alone.
    const Case cases[] = {
        {true, {9, 9}, TTT_CENTRE},  {false, {9, 9}, -1},        {true, {6, 6}, -1},
        {true, {18, 10}, TTT_RIGHT}, {false, {1, 17}, TTT_BOTTOM_LEFT}, {true, {21, 21}, TTT_BOTTOM_RIGHT},
    };
    for (const Case& c : cases)
    {
        m_cells.clear();
        auto* ctrl = Make(c.withCentre);
        // Taken before the click because the start cell depends on withCentre.
        const int before = ctrl->m_nSelected;
        Mouse(ctrl, wxEVT_LEFT_DOWN, c.point);
        if (c.expected < 0)
        {
            EXPECT_TRUE(m_cells.empty()) << c.point.x << "," << c.point.y;
            EXPECT_EQ(before, ctrl->m_nSelected);
        }
        else
        {
            EXPECT_EQ(std::vector<int>{c.expected}, m_cells) << c.point.x << "," << c.point.y;
            EXPECT_EQ(c.expected, ctrl->m_nSelected);
        }
    }
}

// The centre is cell 8. Clicking it when it is already selected still sends an event, so two
// clicks give two entries.
TEST_F(TicTacToeTest, ClickOnSelectedCellSendsAgain)
{
    auto* ctrl = Make(true);
    Mouse(ctrl, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    Mouse(ctrl, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    EXPECT_EQ((std::vector<int>{8, 8}), m_cells);
}

namespace
{
// The arrow head is the black pixel farthest along the arrow's direction.
wxPoint HeadOf(const wxBitmap& arrow, int dx, int dy)
{
    const wxImage image = arrow.ConvertToImage();
    wxPoint best(-1, -1);
    // Lower than any score an 11 x 11 arrow can give, the least being -20 for direction (-1, -1).
    int bestScore = -1000;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.IsTransparent(x, y) && image.GetRed(x, y) == 0 && dx * x + dy * y > bestScore)
            {
                // The score is the pixel's position projected on the direction: for (1, 1) the
                // pixel (9, 9) scores 18. The strict comparison keeps the first pixel found on a
                // tie, going row by row from the top.
                bestScore = dx * x + dy * y;
                best = wxPoint(x, y);
            }
    return best;
}
} // namespace

TEST_F(TicTacToeTest, ArrowsPointInOrOut)
{
    auto* in = Make(false);
    auto* out = Make(false, true);
    // The head positions below count on this size, with 5 as the middle and 1 and 9 as the two
    // ends.
    ASSERT_EQ(wxSize(11, 11), in->GetArrow(0).GetSize());
    // Cell 0 (top left): the default arrow runs towards the bottom right, the other set
    // towards the top left corner.
    EXPECT_EQ(wxPoint(9, 9), HeadOf(in->GetArrow(TTT_TOP_LEFT), 1, 1));
    EXPECT_EQ(wxPoint(1, 1), HeadOf(out->GetArrow(TTT_TOP_LEFT), -1, -1));
    // Cell 3 (right): in points left, out points right.
    EXPECT_EQ(wxPoint(1, 5), HeadOf(in->GetArrow(TTT_RIGHT), -1, 0));
    EXPECT_EQ(wxPoint(9, 5), HeadOf(out->GetArrow(TTT_RIGHT), 1, 0));
    EXPECT_TRUE(in->GetArrow(0).GetMask() != nullptr) << "drawn on a transparent ground";
}

TEST_F(TicTacToeTest, DisablingKeepsTheSelection)
{
    auto* ctrl = Make(true);
    // The field is set directly, without a click, so no event goes out and the repaint has to be
    // asked for.
    ctrl->m_nSelected = TTT_TOP;
    ctrl->Refresh();
    ctrl->Enable(false);
    EXPECT_FALSE(ctrl->IsEnabled());
    EXPECT_EQ(TTT_TOP, ctrl->m_nSelected);
    EXPECT_TRUE(m_cells.empty()) << "assignment sends nothing";
}

namespace
{
// Calls Draw on a white image instead of reading the screen, so the result does not depend on the
// window being painted.
wxColour PixelAfterDraw(const wxTicTacToeMIDletCtrl* ctrl, const wxPoint& at)
{
    const wxImage image = DrawnOnWhite(wxSize(23, 23), [ctrl](wxDC& dc) { ctrl->Draw(dc); });
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}
} // namespace

TEST_F(TicTacToeTest, DrawsSelectedCellAndArrow)
{
    // Grey stands for the black parts of a disabled control, outline and filled cell alike.
    const wxColour black(0, 0, 0), white(255, 255, 255), grey(127, 127, 127);
    auto* anchor = Make(true);
    EXPECT_EQ(black, PixelAfterDraw(anchor, {10, 10})) << "centre cell filled";
    EXPECT_EQ(white, PixelAfterDraw(anchor, {3, 3}));
    EXPECT_EQ(black, PixelAfterDraw(anchor, {0, 3})) << "cell outline";
    anchor->Enable(false);
    EXPECT_EQ(grey, PixelAfterDraw(anchor, {10, 10}));
    EXPECT_EQ(grey, PixelAfterDraw(anchor, {0, 3}));

    // Top-left selected: the default arrow's head lies bottom right, the other's top left.
    auto* in = Make(false);
    auto* out = Make(false, true);
    // Both sets fill the selected cell, so this point cannot tell them apart. The next ones can:
    // (12, 15) is black for the default arrow and white for the other, and (10, 7) is the reverse.
    EXPECT_EQ(black, PixelAfterDraw(in, {3, 3}));
    EXPECT_EQ(black, PixelAfterDraw(in, {12, 15}));
    EXPECT_EQ(white, PixelAfterDraw(out, {12, 15}));
    EXPECT_EQ(black, PixelAfterDraw(out, {10, 7}));
    EXPECT_EQ(white, PixelAfterDraw(in, {10, 7}));
}
