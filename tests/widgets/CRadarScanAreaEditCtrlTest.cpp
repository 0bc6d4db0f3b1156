// The radar's scan-area control in a frame, driven by mouse events: turning the sector,
// resizing both areas by their handles, the angle events, scrolling and the painted sector.
#include "widgets/CRadarScanAreaEditCtrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cmath>

// Screen y grows downwards, so a point above the first one has a positive angle: (10, -10) gives
// 45. Straight down gives -90 while (10, 10) gives 315, so the results do not form one unbroken
// range from 0 to 360, and code that compares angles must treat -90 and 270 as the same direction.
TEST(RadarGeometry, AnglesCountCounterClockwiseFromTheRight)
{
    const struct
    {
        wxPoint to;
        double angle;
    } cases[] = {{wxPoint(10, 0), 0},      {wxPoint(10, -10), 45}, {wxPoint(0, -10), 90},
                 {wxPoint(-10, -10), 135}, {wxPoint(-10, 0), 180}, {wxPoint(-10, 10), 225},
                 {wxPoint(0, 10), -90},    {wxPoint(10, 10), 315}};
    for (const auto& c : cases)
        EXPECT_NEAR(wxGetAngle(wxPoint(0, 0), c.to), c.angle, 1e-9) << c.to.x << "," << c.to.y;
    // Relative to the first point, wherever it lies.
    EXPECT_NEAR(wxGetAngle(wxPoint(100, 50), wxPoint(110, 40)), 45, 1e-9);
    // Two equal points have no direction, and a slope taken from them would be 0 / 0. The test
    // asks for a finite answer, not for a particular one.
    EXPECT_TRUE(std::isfinite(wxGetAngle(wxPoint(7, 7), wxPoint(7, 7))));

    EXPECT_EQ(wxGetDistance(wxPoint(0, 0), wxPoint(3, 4)), 5);
    // The distance comes back whole: the square root of 2, about 1.41, gives 1.
    EXPECT_EQ(wxGetDistance(wxPoint(0, 0), wxPoint(1, 1)), 1);
    // Alpha takes the top byte, followed by red, green and blue, so (1, 2, 3, 4) packs to 04 01 02
    // 03.
    EXPECT_EQ(CreateARGB(wxColour(1, 2, 3, 4)), 0x04010203UL);
    EXPECT_EQ(PasteARGB(0x04010203UL), wxColour(1, 2, 3, 4));
    // A colour made without alpha is opaque, 255. The mask clears that byte, and unpacking must
    // then give alpha 0 instead of assuming an opaque colour.
    EXPECT_EQ(PasteARGB(CreateARGB(wxColour(91, 129, 168)) & 0xFFFFFFUL), wxColour(91, 129, 168, 0));
}

// Handles are numbered clockwise from the top left, which makes 8 the middle of the left side.
// Each is a 7-pixel square centred on a border pixel. The last column is 10 + 100 - 1 = 109, so
// the right-hand squares start at 109 - 3 = 106; the last row is 69, which gives 66.
TEST(RadarGeometry, HandleSquaresSitOnTheBorderPixels)
{
    const wxRect rect(10, 20, 100, 50);
    const wxPoint corners[] = {{7, 17},  {57, 17}, {106, 17}, {106, 42},
                               {106, 66}, {57, 66}, {7, 66},   {7, 42}};
    for (int i = 1; i <= 8; ++i)
    {
        const wxPoint corner = corners[i - 1];
        EXPECT_EQ(CRadarScanAreaEditCtrl::GetHandle(i, rect), corner) << i;
        EXPECT_EQ(CRadarScanAreaEditCtrl::GetHandleRect(i, rect), wxRect(corner, wxSize(7, 7)));
        // An offset of 3 is the middle pixel of the square, so hit testing must agree with the
        // squares above.
        EXPECT_EQ(CRadarScanAreaEditCtrl::PointInHandle(corner + wxPoint(3, 3), rect), i);
    }
    // Numbers outside 1 to 8 fall back to the top-left handle. PointInHandle answers 0 for a miss,
    // so a caller must test for 0 before asking for a handle's position.
    EXPECT_EQ(CRadarScanAreaEditCtrl::GetHandle(0, rect), wxPoint(7, 17));
    EXPECT_EQ(CRadarScanAreaEditCtrl::GetHandle(9, rect), wxPoint(7, 17));
    EXPECT_EQ(CRadarScanAreaEditCtrl::PointInHandle(wxPoint(50, 40), rect), 0);
}

class RadarScanAreaTest : public testing::Test
{
protected:
    RadarScanAreaTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "radar"))
    {
        m_frame->SetClientSize(400, 300);
        // The frame is the control's parent and deletes it, which is why the destructor destroys
        // the frame alone.
        m_ctrl = new CRadarScanAreaEditCtrl(m_frame, 321, wxPoint(0, 0), wxSize(400, 300),
                                            wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
        m_frame->Bind(wxEVT_ANGLE_CHANGED, [this](wxAngleChangedEvent& e) {
            EXPECT_EQ(e.GetId(), 321);
            EXPECT_EQ(e.GetEventObject(), m_ctrl);
            m_angles.push_back(e.GetAngle());
        });
        m_frame->Show();
        // The picture has the size of the client area, so nothing is scrolled or shifted and mouse
        // positions equal picture positions in the drag tests.
        m_ctrl->SetBitmap(Picture(400, 300));
        m_ctrl->m_rectScanArea = wxRect(150, 100, 100, 100);
        m_ctrl->m_rectHotArea = wxRect(190, 140, 20, 20); // sector centre (200, 150)
    }
    ~RadarScanAreaTest() override { m_frame->Destroy(); }

    static wxBitmap Picture(int width, int height)
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
        return wxBitmap(image);
    }

    // The handlers run inside ProcessEvent, so a test can check the control right after the call.
    void Mouse(wxEventType type, int x, int y, bool left = true)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        // A release reports the button as already up. Passing false for `left` gives a move with
        // no button held.
        event.m_leftDown = left && type != wxEVT_LEFT_UP;
        event.SetEventObject(m_ctrl);
        m_ctrl->GetEventHandler()->ProcessEvent(event);
    }

    // A press at `from`, a 3-pixel move that starts the resize, a step to `to`, a release.
    void Resize(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_LEFT_DOWN, from.x, from.y);
        Mouse(wxEVT_MOTION, from.x + 3, from.y);
        Mouse(wxEVT_MOTION, to.x, to.y);
        Mouse(wxEVT_LEFT_UP, to.x, to.y);
    }

    wxImage Painted()
    {
        wxBitmap canvas(400, 300, 24);
        {
            // The inner block ends the DC before the conversion, because the bitmap must be
            // deselected before it is read. OnDraw is called directly, so no paint event has to
            // arrive.
            wxMemoryDC dc(canvas);
            m_ctrl->OnDraw(dc);
        }
        return canvas.ConvertToImage();
    }

    wxFrame* m_frame;
    CRadarScanAreaEditCtrl* m_ctrl;
    std::vector<double> m_angles;
};

TEST_F(RadarScanAreaTest, DirectionDragTurnsTheSectorAndKeepsItsReference)
{
    m_ctrl->m_nMode = CRadarScanAreaEditCtrl::MODE_DIRECTION;
    Mouse(wxEVT_LEFT_DOWN, 300, 150);
    EXPECT_NEAR(m_ctrl->m_dAngle, 0, 1e-9);
    // (200, 50) lies straight above the centre (200, 150), hence 90. In this mode the reference
    // angle turns along with the sector.
    Mouse(wxEVT_MOTION, 200, 50);
    EXPECT_NEAR(m_ctrl->m_dAngle, 90, 1e-9);
    EXPECT_NEAR(m_ctrl->m_dRefAngle, 90, 1e-9);
    // On the centre itself the direction stays.
    Mouse(wxEVT_MOTION, 200, 150);
    EXPECT_NEAR(m_ctrl->m_dAngle, 90, 1e-9);
    Mouse(wxEVT_LEFT_UP, 200, 150);
    // With the button up this move is ignored; during a drag it would have meant 180.
    Mouse(wxEVT_MOTION, 100, 150, false);
    EXPECT_NEAR(m_ctrl->m_dAngle, 90, 1e-9);
    EXPECT_TRUE(m_angles.empty());
}

TEST_F(RadarScanAreaTest, PreviewTellsTheParentOnPressAtOnceAndOnMoveWhenPendingEventsRun)
{
    m_ctrl->m_nMode = CRadarScanAreaEditCtrl::MODE_PREVIEW;
    m_ctrl->m_dRefAngle = 12;
    Mouse(wxEVT_LEFT_DOWN, 200, 50);
    // The press has reached the parent before the call returns, with no pending events run yet.
    EXPECT_EQ(m_angles.size(), 1u);
    Mouse(wxEVT_MOTION, 100, 150);
    EXPECT_NEAR(m_ctrl->m_dAngle, 180, 1e-9);
    EXPECT_EQ(m_angles.size(), 1u) << "a move's event is queued";
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_angles.size(), 2u);
    EXPECT_NEAR(m_angles[0], 90, 1e-9);
    EXPECT_NEAR(m_angles[1], 180, 1e-9);
    // Preview leaves the reference angle alone, unlike a drag in direction mode.
    EXPECT_EQ(m_ctrl->m_dRefAngle, 12);
    Mouse(wxEVT_LEFT_UP, 100, 150);
}

TEST_F(RadarScanAreaTest, ScanAreaGrowsAndShrinksByItsHandlesButStaysWiderThanTheHotArea)
{
    m_ctrl->m_nMode = CRadarScanAreaEditCtrl::MODE_SCAN_AREA;
    // Left-middle handle, ten pixels straight away from the centre.
    Resize(wxPoint(150, 150), wxPoint(140, 150));
    // All four sides move by the same ten pixels, so the centre stays at (200, 150). The growth is
    // counted from the press at 150, not from the 3-pixel move to 153, which would have given 13.
    EXPECT_EQ(m_ctrl->m_rectScanArea, wxRect(140, 90, 120, 120));

    const struct
    {
        // A step from 170 to 189 takes 19 off each side: 60 - 38 = 22, still wider than the hot
        // area's 20. A refused step leaves the start rectangle untouched instead of stopping at
        // the smallest allowed size.
        wxRect start;
        int stepTo;
        wxRect result;
    } cases[] = {
        {wxRect(170, 120, 60, 60), 189, wxRect(189, 139, 22, 22)},
        {wxRect(170, 120, 60, 60), 190, wxRect(170, 120, 60, 60)}, // width 20: refused
        {wxRect(170, 120, 60, 60), 195, wxRect(170, 120, 60, 60)},
    };
    for (const auto& c : cases)
    {
        m_ctrl->m_rectScanArea = c.start;
        Resize(wxPoint(170, 150), wxPoint(c.stepTo, 150));
        EXPECT_EQ(m_ctrl->m_rectScanArea, c.result) << c.stepTo;
    }

    // A press on no handle, or moves of two pixels at most, change nothing.
    m_ctrl->m_rectScanArea = wxRect(150, 100, 100, 100);
    Resize(wxPoint(120, 150), wxPoint(100, 150));
    Mouse(wxEVT_LEFT_DOWN, 150, 150);
    // Both moves are 2 pixels from the press although 4 from each other, so the threshold must be
    // measured from the press point.
    Mouse(wxEVT_MOTION, 148, 148);
    Mouse(wxEVT_MOTION, 152, 152);
    Mouse(wxEVT_LEFT_UP, 152, 152);
    EXPECT_EQ(m_ctrl->m_rectScanArea, wxRect(150, 100, 100, 100));
    EXPECT_EQ(m_ctrl->m_nDragState, CRadarScanAreaEditCtrl::DRAG_IDLE);
}

TEST_F(RadarScanAreaTest, HotAreaStaysWiderThanTwentyAndInsideTheScanArea)
{
    m_ctrl->m_nMode = CRadarScanAreaEditCtrl::MODE_HOT_AREA;
    const struct
    {
        // The hot area is 30 wide and starts at 190. Stepping to 160 adds 30 on each side, and 160
        // + 90 = 250 just meets the scan area's edge, 150 + 100. Stepping to 155 would reach 255
        // and is refused.
        int stepTo;
        wxRect result;
    } cases[] = {
        {185, wxRect(185, 135, 40, 40)},
        {196, wxRect(190, 140, 30, 30)}, // 18 wide
        {194, wxRect(194, 144, 22, 22)},
        {160, wxRect(160, 110, 90, 90)},
        {155, wxRect(190, 140, 30, 30)}, // past the scan area's right edge
    };
    for (const auto& c : cases)
    {
        m_ctrl->m_rectHotArea = wxRect(190, 140, 30, 30);
        Resize(wxPoint(190, 140), wxPoint(c.stepTo, 140));
        EXPECT_EQ(m_ctrl->m_rectHotArea, c.result) << c.stepTo;
    }
}

TEST_F(RadarScanAreaTest, SectorIsPaintedFromTheHotAreasCentreTowardsTheDirection)
{
    m_ctrl->m_clrSector = wxColour(255, 0, 0);
    const struct
    {
        double angle;
        // The points lie 25 pixels from the centre, between the hot area's radius of 10 and the
        // scan area's 50.
        wxPoint inside, outside;
    } cases[] = {{0, wxPoint(225, 150), wxPoint(175, 150)},
                 {90, wxPoint(200, 125), wxPoint(200, 175)},
                 {180, wxPoint(175, 150), wxPoint(225, 150)},
                 {270, wxPoint(200, 175), wxPoint(200, 125)},
                 {-90, wxPoint(200, 175), wxPoint(200, 125)}};
    for (const auto& c : cases)
    {
        m_ctrl->m_dAngle = c.angle;
        const wxImage image = Painted();
        // The threshold accepts a red that is blended with the white picture; white itself fails
        // because its red and green are equal.
        auto reddish = [&image](wxPoint p) {
            return image.GetRed(p.x, p.y) > 200 &&
                   image.GetRed(p.x, p.y) - image.GetGreen(p.x, p.y) > 60;
        };
        EXPECT_TRUE(reddish(c.inside)) << c.angle;
        EXPECT_FALSE(reddish(c.outside)) << c.angle;
        // The picture shows beyond the scan area; the ellipse is outlined in black.
        EXPECT_EQ(image.GetRed(20, 20), 255);
        EXPECT_EQ(image.GetGreen(20, 20), 255);
    }
    // The last case left the angle at -90, so the sector points down and does not cover the top of
    // the ellipse. White would add up to 510; the limit of 450 leaves room for a softened line.
    const wxImage image = Painted();
    EXPECT_LT(image.GetRed(200, 100) + image.GetGreen(200, 100), 450) << "top of the ellipse";
}

TEST_F(RadarScanAreaTest, ResizeModesDrawTheirAreasHandles)
{
    m_ctrl->m_nMode = CRadarScanAreaEditCtrl::MODE_SCAN_AREA;
    wxImage image = Painted();
    // Handle 1 of the scan area: a blue frame round a white square.
    EXPECT_EQ(image.GetBlue(147, 97), 255);
    // The white picture has full blue too, so the low red is what proves the frame is there.
    EXPECT_LT(image.GetRed(147, 97), 64);
    EXPECT_EQ(image.GetRed(150, 100), 255);

    m_ctrl->m_nMode = CRadarScanAreaEditCtrl::MODE_DIRECTION;
    image = Painted();
    EXPECT_FALSE(image.GetBlue(147, 97) == 255 && image.GetRed(147, 97) < 64);
}

TEST_F(RadarScanAreaTest, SmallPictureIsCentredAndScrollingStaysOnThePicture)
{
    m_ctrl->SetBitmap(Picture(200, 100));
    // Half the spare room on each side: (400 - 200) / 2 and (300 - 100) / 2.
    EXPECT_EQ(m_ctrl->m_ptOrigin, wxPoint(100, 100));
    EXPECT_EQ(m_ctrl->m_szBest, wxSize(200, 100));

    m_ctrl->SetBitmap(Picture(1000, 800));
    EXPECT_EQ(m_ctrl->m_ptOrigin, wxPoint(0, 0));
    // The wished step is cut to what the picture allows. At the top-left corner there is no way
    // up, so -5 becomes 0 while 5 to the right passes.
    EXPECT_EQ(m_ctrl->MaxScrollDelta(wxPoint(5, -5)), wxPoint(5, 0));
    m_ctrl->Scroll(10000, 20);
    // The right limit is read back because scroll bars take a platform-dependent part of the
    // client area.
    const int right = m_ctrl->CalcUnscrolledPosition(wxPoint(0, 0)).x;
    ASSERT_GT(right, 0);
    EXPECT_EQ(m_ctrl->MaxScrollDelta(wxPoint(5, 0)).x, 0);
    EXPECT_EQ(m_ctrl->MaxScrollDelta(wxPoint(-5000, -50)), wxPoint(-right, -20));
    // The step is cut on each axis by itself: x stops at 0 while y still goes from 20 to 23.
    m_ctrl->ScrollDelta(wxPoint(-5000, 3));
    EXPECT_EQ(m_ctrl->CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(0, 23));

    // A hot area out of view comes to the middle.
    m_ctrl->SetRadarHotArea(wxRect(700, 600, 20, 20));
    const wxPoint view = m_ctrl->CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize client = m_ctrl->GetClientSize();
    EXPECT_EQ(view, wxPoint(700 - (client.x - 20) / 2, 600 - (client.y - 20) / 2));
    EXPECT_TRUE(wxRect(view, client).Contains(wxRect(700, 600, 20, 20)));

    m_ctrl->SetBitmap(wxNullBitmap);
    EXPECT_FALSE(m_ctrl->m_bitmap.IsOk());
}
