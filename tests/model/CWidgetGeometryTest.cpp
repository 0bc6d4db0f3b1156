/*
 * Pins down the widget geometry with worked numbers: automatic anchors, zoom rounding, polygon
 * bounds, resize handles, perspective corners and scene angles. Most anchor tests create a
 * FakeProject before setting a rectangle, because SetWidgetRect picks an anchor only while a
 * project exists. The nine sample rectangles are used twice, once for the choice of anchor and
 * once for the published offset. The handle tests rely on inclusive edges, where the right edge is
 * x + width - 1.
 */
#include "model/WidgetTestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{
// The code runs clockwise from the top-left corner: 0 top left, 2 top right, 4 bottom right, 6
// bottom left, 7 left, with 8 for the centre.
struct AnchorCase
{
    wxRect rect;
    int editorCode;
};

// One widget near each of the nine anchor positions of an 800 x 600 window.
const AnchorCase NINE[] = {
    {{0, 0, 100, 100}, 0},     {{350, 0, 100, 100}, 1},   {{700, 0, 100, 100}, 2},
    {{700, 250, 100, 100}, 3}, {{700, 500, 100, 100}, 4}, {{350, 500, 100, 100}, 5},
    {{0, 500, 100, 100}, 6},   {{0, 250, 100, 100}, 7},   {{350, 250, 100, 100}, 8},
};

TEST(CWidgetAnchor, AutomaticAnchorForEachOfTheNinePositions)
{
    FakeProject project;
    for (const AnchorCase& c : NINE)
    {
        CTestWidget widget;
        widget.SetWidgetRect(c.rect);
        EXPECT_EQ(c.editorCode, widget.m_nAnchor) << c.rect.x << "," << c.rect.y;
    }
}

TEST(CWidgetAnchor, TiesGoToLeftAndTopAndAnchorFollowsAResizedWindow)
{
    FakeProject project;
    CTestWidget widget;
    // Columns: the smallest of the distances to the left edge, the centre line and the
    // right edge wins; on a tie the left one.
    widget.SetWidgetRect(wxRect(200, 0, 400, 100)); // left 200, centre |400-200-200| = 0
    EXPECT_EQ(1, widget.m_nAnchor);
    widget.SetWidgetRect(wxRect(100, 0, 400, 100)); // left 100, centre 100: left wins
    EXPECT_EQ(0, widget.m_nAnchor);

    // The same widget sits at the bottom-right of 800 x 600 and in the middle of 1600 x 1200.
    widget.SetWidgetRect(wxRect(700, 500, 100, 100));
    EXPECT_EQ(4, widget.m_nAnchor);
    project.m_sizeMain = wxSize(1600, 1200);
    // Changing the window size alone does not move the anchor; OnSize works it out again. For x
    // the distances are now 700, |800-700-50| = 50 and 800, so the centre column wins, and the
    // rows go the same way.
    widget.OnSize();
    EXPECT_EQ(8, widget.m_nAnchor);
}

TEST(CWidgetAnchor, AnchorKeptForButtonsPopupsAndWithoutProject)
{
    CTestWidget free;
    free.m_nAnchor = 5;
    free.SetWidgetRect(wxRect(0, 0, 10, 10)); // no project
    EXPECT_EQ(5, free.m_nAnchor);
    EXPECT_EQ(5, free.GetAnch());

    FakeProject project;
    project.m_nEditStatus = EDIT_POPUP_WINDOW;
    // At this place the automatic choice would be 4, so a 5 shows that it did not run.
    free.SetWidgetRect(wxRect(700, 500, 100, 100));
    EXPECT_EQ(5, free.m_nAnchor);

    project.m_bPegOrRate = false;
    EXPECT_EQ(0, free.GetAnch());
}

// A widget published with its offset from the anchor point stays at the same distance
// from its anchor when the browser window has another size.
TEST(CWidgetAnchor, PublishedOffsetKeepsEachAnchorWhenTheWindowIsResized)
{
    const wxSize designed(800, 600), resized(1280, 1024);
    for (const AnchorCase& c : NINE)
    {
        // The player counts row by row instead of clockwise, so its code splits into column = code
        // % 3 and row = code / 3; code 8 is column 2, row 2.
        const int player = CWidget::AnchorToPlayer(c.editorCode);
        const wxRect offset = wxAnchor(player, designed, c.rect);
        EXPECT_EQ(c.rect.GetSize(), offset.GetSize());
        const int column = player % 3, row = player / 3;
        // Where the player puts it: anchor point of the new window plus the offset.
        const wxPoint placed(column * resized.x / 2 + offset.x, row * resized.y / 2 + offset.y);
        const wxPoint designedAnchor(column * designed.x / 2, row * designed.y / 2);
        const wxPoint resizedAnchor(column * resized.x / 2, row * resized.y / 2);
        EXPECT_EQ(c.rect.GetTopLeft() - designedAnchor, placed - resizedAnchor) << player;
        if (column == 2)
        {
            // Example: x 700 and width 100 end at pixel 799, a gap of 1. The offset is -100, so in
            // the 1280 window the widget starts at 1180, ends at 1279 and the gap is 1 again.
            EXPECT_EQ(designed.x - c.rect.GetRight(), resized.x - (placed.x + c.rect.width - 1));
        }
        if (row == 2)
        {
            EXPECT_EQ(designed.y - c.rect.GetBottom(), resized.y - (placed.y + c.rect.height - 1));
        }
    }
    // Code 4 measures from (400, 300), code 8 from (800, 600). Code 9 is outside the range 0 to 8
    // and leaves the rectangle as it is.
    EXPECT_EQ(wxRect(100, 100, 100, 50), wxAnchor(4, wxSize(800, 600), wxRect(500, 400, 100, 50)));
    EXPECT_EQ(wxRect(-300, -200, 100, 50), wxAnchor(8, wxSize(800, 600), wxRect(500, 400, 100, 50)));
    EXPECT_EQ(wxRect(500, 400, 100, 50), wxAnchor(9, wxSize(800, 600), wxRect(500, 400, 100, 50)));
}

TEST(CWidgetGeometry, ZoomRoundingBothWays)
{
    CTestWidget widget;
    widget.SetZoomFactor(1.5f);
    widget.SetNormalWidgetRect(wxRect(-3, 3, 10, 11));
    // The results match adding 0.5 and cutting towards zero: -4.5 gives -4, 4.5 gives 5 and 16.5
    // gives 17. On the way back -4 / 1.5 = -2.67 becomes -2, so a negative position need not
    // return to its old value.
    EXPECT_EQ(wxRect(-4, 5, 15, 17), widget.GetWidgetRect());
    widget.SetWidgetRect(wxRect(-4, 5, 15, 17));
    EXPECT_EQ(wxRect(-2, 3, 10, 11), widget.GetNormalWidgetRect());

    auto child = std::make_unique<CTestWidget>();
    child->SetNormalWidgetRect(wxRect(10, 10, 20, 20));
    widget.AddChild(std::move(child));
    // The zoom must reach children that were added earlier: 10 becomes 20 and 20 becomes 40.
    widget.SetZoomFactor(2.0f);
    EXPECT_EQ(wxRect(20, 20, 40, 40), widget.GetChildren()[0]->GetWidgetRect());
}

TEST(CWidgetGeometry, PolygonPointsAndOffset)
{
    CTestWidget widget;
    std::vector<wxPoint> none;
    // Without points the bounds stay at a minimum of 131072 and a maximum of -131072, and the
    // inclusive size is -131072 - 131072 + 1.
    EXPECT_EQ(wxRect(131072, 131072, -262143, -262143), widget.ComputePolyRect(none));

    widget.SetPointList({{10, 20}, {30, 5}, {15, 40}}, true);
    // Both end points count, so the width is 30 - 10 + 1 = 21. The stored points become relative
    // to the new top-left corner (10, 5).
    EXPECT_EQ(wxRect(10, 5, 21, 36), widget.GetWidgetRect());
    EXPECT_EQ((std::vector<wxPoint>{{0, 15}, {20, 0}, {5, 35}}), widget.m_vecPoints);

    widget.SetOffset(wxPoint(5, -5));
    EXPECT_EQ(wxRect(15, 0, 21, 36), widget.GetWidgetRect());
    EXPECT_EQ(wxRect(15, 0, 21, 36), widget.GetNormalWidgetRect());
}

TEST(CWidgetHandles, EachHandleIsHitAtItsSquare)
{
    CTestWidget widget;
    widget.SetWidgetRect(wxRect(100, 200, 60, 40));
    // Handles count clockwise from 1 at the top left, and entry 0 is a filler because 0 means no
    // hit. Each 7 x 7 square is centred on its edge pixel: the right edge is 159, so its squares
    // start at 156.
    const wxPoint corners[9] = {{}, {97, 197}, {127, 197}, {156, 197}, {156, 217},
                                {156, 236}, {127, 236}, {97, 236}, {97, 217}};
    for (int n = 1; n <= 8; ++n)
    {
        EXPECT_EQ(corners[n], widget.GetHandle(n)) << n;
        EXPECT_EQ(wxRect(corners[n], wxSize(7, 7)), widget.GetHandleRect(n));
        // Middle and far corner of each square hit it; the point just outside does not.
        EXPECT_EQ(n, widget.PointInHandle(corners[n] + wxPoint(3, 3)));
        EXPECT_EQ(n, widget.PointInHandle(corners[n] + wxPoint(6, 6)));
    }
    EXPECT_EQ(0, widget.PointInHandle(wxPoint(130, 220)));
    EXPECT_EQ(0, widget.PointInHandle(wxPoint(96, 196)));

    // Overlapping squares of a tiny widget: the lower number wins.
    CTestWidget tiny;
    tiny.SetWidgetRect(wxRect(0, 0, 2, 2));
    EXPECT_EQ(1, tiny.PointInHandle(wxPoint(0, 0)));

    // The hit area reaches 7 pixels past each edge: 100 - 7 = 93 on the left and 159 + 7 = 166 on
    // the right.
    EXPECT_TRUE(widget.PointInWidget(wxPoint(93, 193)));
    EXPECT_TRUE(widget.PointInWidget(wxPoint(166, 246)));
    EXPECT_FALSE(widget.PointInWidget(wxPoint(92, 220)));
    EXPECT_FALSE(widget.PointInWidget(wxPoint(167, 220)));
}

TEST(CWidgetHandles, PerspectiveCornersDoNotFold)
{
    CTestWidget widget;
    widget.SetWidgetRect(wxRect(10, 10, 100, 50));
    EXPECT_EQ(wxRect(10, 10, 7, 7), widget.GetHandleRectPersp(1)); // initialises corner 1
    EXPECT_EQ(wxPoint(-1, -1), widget.GetPtPersp(2));
    widget.InitPointPersp();
    EXPECT_EQ(wxPoint(109, 59), widget.GetPtPersp(3));
    EXPECT_EQ(3, widget.PointInHandlePersp(wxPoint(112, 62)));

    widget.SetPtPersp(wxPoint(500, 500), 1); // dragged past the others
    // Corner 1 stops at corner 3, which keeps the quadrilateral from turning inside out. Moving
    // outwards to (0, 0) is allowed.
    EXPECT_EQ(wxPoint(109, 59), widget.GetPtPersp(1));
    widget.SetPtPersp(wxPoint(0, 0), 1);
    EXPECT_EQ(wxPoint(0, 0), widget.GetPtPersp(1));

    widget.m_bCanPersp = true;
    widget.SetOffset(wxPoint(10, 10));
    EXPECT_EQ(wxRect(10, 10, 100, 50), widget.GetWidgetRect()); // only the corners moved
    // This getter also refits the widget to its corners, which now span (10, 10) to (119, 69),
    // hence 110 x 60.
    widget.GetHandleRectPersp(2);
    EXPECT_EQ(wxRect(10, 10, 110, 60), widget.GetWidgetRect());

    wxBitmap bitmap(200, 200);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    widget.DrawHandle(dc);
    // The bitmap has to leave the DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage pixels = bitmap.ConvertToImage();
    // The handle square of the top-left corner has a white inside and a blue outline.
    EXPECT_EQ(255, pixels.GetRed(10, 10));
    EXPECT_EQ(0, pixels.GetRed(7, 10));
    EXPECT_EQ(255, pixels.GetBlue(7, 10));
}

TEST(CWidgetIdentity, NamesTypesAndLocks)
{
    CTestWidget widget;
    EXPECT_TRUE(widget.SetWidgetName("ListBox1"));
    for (const char* bad : {"a/b", "a\\b", "..", "x..y"})
    {
        EXPECT_FALSE(widget.SetWidgetName(bad)) << bad;
        EXPECT_EQ("ListBox1", widget.GetWidgetName());
    }
    // A slash turns into one underscore and ".." into two.
    EXPECT_EQ("_etc_passwd__", CWidget::MakeSafeFileName("/etc/passwd.."));
    EXPECT_EQ("ListBox", widget.GetWidgetTypeName());

    widget.AddChild(std::make_unique<CTestWidget>());
    widget.Lock();
    EXPECT_TRUE(widget.IsLocked());
    EXPECT_TRUE(widget.GetChildren()[0]->IsLocked());
    widget.UnLock();
    EXPECT_FALSE(widget.GetChildren()[0]->IsLocked());
}

TEST(CWidgetGeometry, CalBoundOnScenes)
{
    CTestWidget widget;
    int w = 100, h = 50;
    double pan = -1, tilt = -1;
    bool flat = false;
    widget.CalBound("Map1", wxSize(4000, 2000), SCENE_SPHERICAL, 0, 0, w, h, pan, tilt, flat);
    EXPECT_TRUE(flat);
    EXPECT_EQ(-1, pan);

    flat = false;
    // The centre of the box counts: 1950 + 100/2 = 2000 is half of 4000, so pan is 180, and 975 +
    // 50/2 = 1000 is the middle row, so tilt is 0.
    widget.CalBound("Scene1", wxSize(4000, 2000), SCENE_SPHERICAL, 1950, 975, w, h, pan, tilt, flat);
    EXPECT_FALSE(flat);
    EXPECT_DOUBLE_EQ(180.0, pan);
    EXPECT_DOUBLE_EQ(0.0, tilt);

    // A still image gives fractions instead of degrees: 150 / 1000 and 225 / 500.
    widget.CalBound("Scene1", wxSize(1000, 500), SCENE_STILL_IMAGE, 100, 200, w, h, pan, tilt, flat);
    EXPECT_DOUBLE_EQ(0.15, pan);
    EXPECT_DOUBLE_EQ(0.45, tilt);
}
} // namespace
