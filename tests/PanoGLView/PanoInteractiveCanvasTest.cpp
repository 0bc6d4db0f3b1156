// Navigation of the interactive canvas: public views, limits, keys, drags, AutoPlay, the
// status event, still images and limits set by pointer.
#include "PanoGLView/PanoFixture.h"
#include "PanoGLView/zqkUpdataTextEvent.h"
#include "support/CaptureLoss.h"

#include <wx/textctrl.h>

#include <cmath>

namespace
{
// Adds a log of status reports and a count of key presses, both caught at the panel that is the
// canvas's parent. The helpers hand events straight to the canvas, and CanvasProbe::Tick steps the
// motion, so a test need not wait for the clock.
class PanoInteractiveCanvasTest : public PanoFixture
{
protected:
    void SetUp() override
    {
        PanoFixture::SetUp();
        // The log keeps copies, because the event reference is good only while the handler runs.
        m_pPanel->Bind(zqkEVT_UPDATATEXT_EVENT,
                       [this](zqkUpdataTextEvent& event) { m_reports.push_back(event); });
        m_pPanel->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent&) { ++m_nParentKeys; });
    }
    // A 400 x 300 canvas showing a sphere, looking at pan 0, tilt 0 with 60 degrees across.
    panoInteractiveCanvas* SphereCanvas()
    {
        panoInteractiveCanvas* canvas = MakeCanvas(wxSize(400, 300));
        const wxImage picture = BlockPicture(1024, 512, 8, 4);
        canvas->createPanorama(&picture, SCENE_SPHERICAL, false, 1.0, wxPoint());
        // The 60 degrees are the width of the view. In a 4:3 window the stored, vertical fov is
        // 2·atan(tan 30° · 3/4), about 46.83 degrees; later step sizes follow from that number.
        canvas->SetPosition(0, 0, 60);
        return canvas;
    }
    // Returned by value, so a view saved as `before` does not change when the canvas moves on.
    static CPosition View(panoInteractiveCanvas& canvas) { return *canvas.getPosition(); }
    // The stored pan (kept in 0..360 once moved) as a public one.
    static double PublicPan(panoInteractiveCanvas& canvas)
    {
        const double pan = canvas.getPosition()->pan;
        // A stored 350 becomes -10, while exactly 180 stays 180. Tests near pan 0 need this, or a
        // small step left would look like a jump of almost 360.
        return pan > 180 ? pan - 360 : pan;
    }
    static void Key(panoInteractiveCanvas& canvas, wxEventType type, int code)
    {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.SetEventObject(&canvas);
        // The handlers run inside this call, so their effect can be checked as soon as the helper
        // returns. Reports are queued and still need a wxYield.
        canvas.ProcessWindowEvent(event);
    }
    static void Mouse(panoInteractiveCanvas& canvas, wxEventType type, wxPoint at,
                      bool leftDown = false, int rotation = 0)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_leftDown = leftDown;
        event.m_wheelRotation = rotation;
        // With a delta of 120, a rotation of 240 is two wheel steps forward and -120 is one step
        // back.
        event.m_wheelDelta = 120;
        event.SetEventObject(&canvas);
        canvas.ProcessWindowEvent(event);
    }

    std::vector<zqkUpdataTextEvent> m_reports;
    int m_nParentKeys = 0;
};

// Public views give the angle across and a tilt that is positive upwards; stored ones give the
// vertical angle and a tilt that is positive downwards. For 90 degrees across a 4:3 window the
// height is 2·atan(3/4) = 73.74 degrees, and tilt 10 is stored as -10. The report converts both
// back.
TEST_F(PanoInteractiveCanvasTest, SetPositionStoresTheVerticalViewAndTheStatusReportsThePublicOne)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    ASSERT_TRUE(canvas->SetPosition(30, 10, 90));
    EXPECT_EQ(View(*canvas).pan, 30);
    EXPECT_EQ(View(*canvas).tilt, -10);
    EXPECT_NEAR(View(*canvas).fov, 73.74, 0.01);
    wxYield();
    EXPECT_TRUE(m_reports.empty()) << "SetPosition reports nothing";

    canvas->updateStatusText();
    EXPECT_TRUE(m_reports.empty()) << "the report is queued, not sent";
    wxYield();
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_NEAR(m_reports[0].pan, 30, 1e-6);
    EXPECT_NEAR(m_reports[0].tilt, 10, 1e-6);
    EXPECT_NEAR(m_reports[0].fov, 90, 1e-6);
    EXPECT_EQ(m_reports[0].GetId(), canvas->GetId());
    EXPECT_EQ(m_reports[0].GetEventObject(), canvas);

    // A report made at run time by class name is blank.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("zqkUpdataTextEvent"));
    // The unique_ptr keeps ownership and this pointer only borrows. If the class name is not
    // registered, the object is null, the cast gives null too, and the assertion below stops the
    // test.
    auto* blank = dynamic_cast<zqkUpdataTextEvent*>(made.get());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetEventType(), wxEVT_NULL);
    EXPECT_EQ(blank->GetId(), 0);
}

// Negating a tilt range also swaps its ends: public -30..45 is stored as -45..30, the new minimum
// coming from the old maximum. Pan and fov limits are stored as given.
TEST_F(PanoInteractiveCanvasTest, LimitsAreKeptInStoredTiltsAndPicturesSetTheirOwn)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    EXPECT_FALSE(CanvasProbe::UsesLimits(*canvas));
    const struct
    {
        // The first pair is what the test passes in, the second what the canvas must hold. The row
        // with 6000 at both ends must come through without a change of sign.
        double m_dTiltMin, m_dTiltMax;
        double m_dStoredMin, m_dStoredMax;
    } cases[] = {
        {-30, 45, -45, 30},
        {-90, 90, -90, 90},
        {-30, 0, 0, 30}, // a public maximum of 0 is a limit too
        {0, 30, -30, 0},
        {6000, 6000, 6000, 6000},
    };
    for (const auto& c : cases)
    {
        canvas->SetBoundsLimit(-90, 90, c.m_dTiltMin, c.m_dTiltMax, 20, 100);
        const CBoundaries& limits = CanvasProbe::Limits(*canvas);
        EXPECT_EQ(limits.tilt.min, c.m_dStoredMin) << c.m_dTiltMin << ".." << c.m_dTiltMax;
        EXPECT_EQ(limits.tilt.max, c.m_dStoredMax) << c.m_dTiltMin << ".." << c.m_dTiltMax;
        EXPECT_EQ(limits.pan.min, -90);
        EXPECT_EQ(limits.fov.max, 100);
        EXPECT_TRUE(CanvasProbe::UsesLimits(*canvas));
    }
    // SetPosition stops the use of limits, so code that wants both must set the view first and the
    // limits after it. The limit values themselves stay stored, which the pointer test below
    // relies on.
    canvas->SetPosition(0, 0, 60);
    EXPECT_FALSE(CanvasProbe::UsesLimits(*canvas));

    // The nine-value form turns the view first.
    canvas->SetBoundsLimit(10, 20, 90, -170, 180, -90, 90, 30, 120);
    // The first three arguments are pan, tilt and fov, then come the ranges for pan, tilt and fov.
    // Unlike a later SetPosition, this form leaves the limits in use.
    EXPECT_EQ(View(*canvas).pan, 10);
    EXPECT_EQ(View(*canvas).tilt, -20);
    EXPECT_EQ(CanvasProbe::Limits(*canvas).pan.min, -170);
    EXPECT_TRUE(CanvasProbe::UsesLimits(*canvas));

    // A 4:1 cylinder spans tilt -45..45 and keeps the view inside it.
    const wxImage band = BlockPicture(4000, 1000, 8, 2);
    canvas->createPanorama(&band, SCENE_CYLINDRICAL, false, 1.0, wxPoint());
    // The width of 4000 pixels stands for 360 degrees, so 1000 pixels of height are 90 degrees,
    // half of them on each side of the horizon.
    EXPECT_EQ(CanvasProbe::Limits(*canvas).tilt.min, -45);
    EXPECT_EQ(CanvasProbe::Limits(*canvas).tilt.max, 45);
    EXPECT_EQ(CanvasProbe::Limits(*canvas).fov.min, 10);
    EXPECT_TRUE(CanvasProbe::UsesLimits(*canvas));
    const wxImage sphere = BlockPicture(1024, 512, 8, 4);
    // A full sphere must undo what the cylinder left behind: the tilt range goes back to -90..90
    // and the limits are no longer in use.
    canvas->createPanorama(&sphere, SCENE_SPHERICAL, false, 1.0, wxPoint());
    EXPECT_EQ(CanvasProbe::Limits(*canvas).tilt.min, -90);
    EXPECT_FALSE(CanvasProbe::UsesLimits(*canvas));
}

// The limit applies to the edge of the view, not its centre. With 60 degrees across and a limit at
// -40, the centre has to stop near -40 + 30 = -10.
TEST_F(PanoInteractiveCanvasTest, APanLimitStopsPanningOneWayOnly)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    canvas->SetBoundsLimit(-40, 40, -90, 90, 6000, 6000);
    canvas->AutoPlay(1);
    // One tick pans 0.008 · 46.83 · 4/3, about 0.5 degrees, so the ten degrees to the stop take
    // some 20 ticks and 80 are plenty.
    CanvasProbe::Tick(*canvas, 80);
    // The left window edge, 30 degrees left of the centre, has met -40.
    const double stopped = PublicPan(*canvas);
    // The margin of one degree on each side leaves room for the last step, since the stop need not
    // fall exactly on -10.
    EXPECT_GT(stopped, -11);
    EXPECT_LT(stopped, -9);
    CanvasProbe::Tick(*canvas, 5);
    EXPECT_EQ(PublicPan(*canvas), stopped);

    // Zooming out would show more beyond the limit; zooming in stays possible.
    const double fov = View(*canvas).fov;
    canvas->AutoPlay(6);
    CanvasProbe::Tick(*canvas, 3);
    // Compared for equality, as a refused step must leave the fov untouched and not merely close.
    EXPECT_EQ(View(*canvas).fov, fov);
    canvas->AutoPlay(5);
    CanvasProbe::Tick(*canvas);
    EXPECT_LT(View(*canvas).fov, fov);

    // Moving away from the limit must still work after the stop, or the view would be stuck at the
    // edge.
    canvas->AutoPlay(2);
    CanvasProbe::Tick(*canvas, 5);
    EXPECT_GT(PublicPan(*canvas), stopped);
    canvas->AutoPlay(7);
    EXPECT_FALSE(CanvasProbe::Timing(*canvas));
}

// Makes one tick for each code that starts the timer and compares the direction of the change.
// Codes 1 to 6 run on until told to stop, 9 to 12 make one diagonal step and end by themselves,
// and 0, 7 and 8 leave the timer off.
TEST_F(PanoInteractiveCanvasTest, AutoPlayCodesStartTheirMotion)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    // Signs of the change of stored pan, stored tilt (positive looks down) and fov.
    const struct
    {
        int m_nCode;
        int m_nPan, m_nTilt, m_nFov;
        // The first flag is the timer's state right after AutoPlay, the second its state after one
        // tick.
        bool m_bRuns, m_bKeepsRunning;
    } cases[] = {
        {0, 0, 0, 0, false, false},  {1, -1, 0, 0, true, true},   {2, 1, 0, 0, true, true},
        {3, 0, -1, 0, true, true},   {4, 0, 1, 0, true, true},    {5, 0, 0, -1, true, true},
        {6, 0, 0, 1, true, true},    {7, 0, 0, 0, false, false},  {8, 0, 0, 0, false, false},
        {9, -1, -1, 0, true, false}, {10, -1, 1, 0, true, false}, {11, 1, -1, 0, true, false},
        {12, 1, 1, 0, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_nCode);
        // Puts back the same view for every row, so that the steps of earlier rows do not add up.
        canvas->SetPosition(0, 0, 60);
        const CPosition before = View(*canvas);
        canvas->AutoPlay(c.m_nCode);
        EXPECT_EQ(CanvasProbe::Timing(*canvas), c.m_bRuns);
        if (!c.m_bRuns)
            continue;
        CanvasProbe::Tick(*canvas);
        EXPECT_EQ(CanvasProbe::Timing(*canvas), c.m_bKeepsRunning);
        // A step left from 0 is stored as about 359.5. The public form turns it into -0.5, which
        // gives the right sign and size.
        const double pan = PublicPan(*canvas) - before.pan;
        EXPECT_EQ(panoInteractiveCanvas::sign(pan), c.m_nPan) << pan;
        EXPECT_EQ(panoInteractiveCanvas::sign(View(*canvas).tilt - before.tilt), c.m_nTilt);
        EXPECT_EQ(panoInteractiveCanvas::sign(View(*canvas).fov - before.fov), c.m_nFov);
        // One tick pans 0.8 % of the vertical view times the aspect, or tilts 0.8 %.
        if (c.m_nPan)
        {
            // With a vertical view of 46.83 degrees this is about 0.5 degrees for one tick.
            EXPECT_NEAR(std::abs(pan), 0.008 * before.fov * 4 / 3, 1e-6);
        }
        if (c.m_nTilt)
        {
            // The tilt step leaves out the aspect: 0.008 · 46.83 is about 0.37 degrees.
            EXPECT_NEAR(std::abs(View(*canvas).tilt - before.tilt), 0.008 * before.fov, 1e-6);
        }
    }
    canvas->AutoPlay(7);
    wxYield();
    // Every tick told the parent.
    EXPECT_EQ(m_reports.size(), 10u);
}

TEST_F(PanoInteractiveCanvasTest, KeysAndDragsMoveTheViewAndTheWheelDoesNot)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    const struct
    {
        int m_nKey;
        // Signs of the stored values, as in the AutoPlay table: up is a tilt of -1, and zooming in
        // is a fov of -1.
        int m_nPan, m_nTilt, m_nFov;
    } keys[] = {
        {WXK_RIGHT, 1, 0, 0}, {WXK_NUMPAD_LEFT, -1, 0, 0}, {WXK_UP, 0, -1, 0},
        {WXK_DOWN, 0, 1, 0},  {'+', 0, 0, -1},            {WXK_NUMPAD_SUBTRACT, 0, 0, 1},
    };
    for (const auto& k : keys)
    {
        SCOPED_TRACE(k.m_nKey);
        canvas->SetPosition(0, 0, 60);
        const CPosition before = View(*canvas);
        // Drops the reports of the row before, so the count below covers this key alone.
        m_reports.clear();
        Key(*canvas, wxEVT_KEY_DOWN, k.m_nKey);
        EXPECT_TRUE(CanvasProbe::Timing(*canvas));
        CanvasProbe::Tick(*canvas);
        // Each key event moves one tick; the repeat brings the next.
        EXPECT_FALSE(CanvasProbe::Timing(*canvas));
        EXPECT_EQ(panoInteractiveCanvas::sign(PublicPan(*canvas) - before.pan), k.m_nPan);
        EXPECT_EQ(panoInteractiveCanvas::sign(View(*canvas).tilt - before.tilt), k.m_nTilt);
        EXPECT_EQ(panoInteractiveCanvas::sign(View(*canvas).fov - before.fov), k.m_nFov);
        Key(*canvas, wxEVT_KEY_UP, k.m_nKey);
        wxYield();
        // The tick and the release each report the view.
        EXPECT_EQ(m_reports.size(), 2u);
    }
    // Six keys were pressed and all six reached the panel: the canvas acts on a key and still lets
    // its parent have it. Releases do not count, as the panel is bound to key-down only.
    EXPECT_EQ(m_nParentKeys, 6);

    // A drag to the right and up pans right and looks up until the button is released.
    canvas->SetPosition(0, 0, 60);
    const CPosition before = View(*canvas);
    Mouse(*canvas, wxEVT_LEFT_DOWN, wxPoint(200, 150), true);
    // Window y grows downwards, so going from 150 to 120 is a move up, and looking up makes the
    // stored tilt smaller. The drag keeps turning the view on each tick without further motion
    // events.
    Mouse(*canvas, wxEVT_MOTION, wxPoint(260, 120), true);
    CanvasProbe::Tick(*canvas, 3);
    const CPosition dragged = View(*canvas);
    EXPECT_GT(PublicPan(*canvas), before.pan);
    EXPECT_LT(dragged.tilt, before.tilt);
    EXPECT_LE(PublicPan(*canvas) - before.pan, 9.0) << "at most 3 degrees a tick";
    Mouse(*canvas, wxEVT_LEFT_UP, wxPoint(260, 120));
    // One more tick is allowed after the release before the timer has to be off; only then is the
    // settled view read.
    CanvasProbe::Tick(*canvas);
    EXPECT_FALSE(CanvasProbe::Timing(*canvas));

    const CPosition settled = View(*canvas);
    // One step back and two forward do not cancel out, so a wheel that did zoom would leave a
    // different fov.
    Mouse(*canvas, wxEVT_MOUSEWHEEL, wxPoint(200, 150), false, -120);
    Mouse(*canvas, wxEVT_MOUSEWHEEL, wxPoint(200, 150), false, 240);
    EXPECT_EQ(View(*canvas).fov, settled.fov);
    EXPECT_EQ(View(*canvas).pan, settled.pan);
}

// The press captures the pointer, which is checked before the capture is taken away. From then on
// the canvas must behave as if the button were up, because no release event will tell it so.
TEST_F(PanoInteractiveCanvasTest, ADragWhoseCaptureIsTakenStopsAtOnce)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    Mouse(*canvas, wxEVT_LEFT_DOWN, wxPoint(200, 150), true);
    Mouse(*canvas, wxEVT_MOTION, wxPoint(300, 150), true);
    CanvasProbe::Tick(*canvas, 2);
    ASSERT_TRUE(canvas->HasCapture());

    // Another window takes the pointer: the release never comes.
    CaptureLoss::Happen();
    EXPECT_FALSE(canvas->HasCapture());
    EXPECT_FALSE(canvas->anyKeysOrButtonsAreDown());
    EXPECT_FALSE(CanvasProbe::Timing(*canvas));
    const double stopped = View(*canvas).pan;
    // Ticks made by hand reach the motion code even with the timer off. The view must hold still,
    // so the drag itself has to be cleared and not just the timer.
    CanvasProbe::Tick(*canvas, 3);
    EXPECT_EQ(View(*canvas).pan, stopped) << "no glide after the drag ended";
}

TEST_F(PanoInteractiveCanvasTest, AClickGivesTheCanvasTheKeyboard)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    // At x 420 the text field lies to the right of the 400-pixel canvas, so the two do not
    // overlap.
    auto* other = new wxTextCtrl(m_pPanel, wxID_ANY, "", wxPoint(420, 10));
    other->SetFocus();
    // The focus change may need a turn of the event loop before FindFocus sees it.
    wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), other);
    Mouse(*canvas, wxEVT_LEFT_DOWN, wxPoint(200, 150), true);
    Mouse(*canvas, wxEVT_LEFT_UP, wxPoint(200, 150));
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), canvas);
}

// Zooming in is bounded by the narrower side of the view and zooming out by the wider one, with
// the width taken as 4/3 of the height. The factors 0.92 and 1.08 check that the zoom stopped
// close to the bound: above 1 but below 1.09 degrees, and below 180 but above 166 degrees.
TEST_F(PanoInteractiveCanvasTest, ZoomStopsAtOneAndAtOneHundredEightyDegrees)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    canvas->AutoPlay(5);
    // Far more ticks than the way to the bound needs; the surplus shows that the view stays there.
    CanvasProbe::Tick(*canvas, 8000);
    const CPosition in = View(*canvas);
    EXPECT_GT(std::min(in.fov, in.fov * 4 / 3), 1);
    EXPECT_LT(std::min(in.fov, in.fov * 4 / 3) * 0.92, 1);
    canvas->AutoPlay(6);
    CanvasProbe::Tick(*canvas, 8000);
    const CPosition out = View(*canvas);
    EXPECT_LT(std::max(out.fov, out.fov * 4 / 3), 180);
    EXPECT_GT(std::max(out.fov, out.fov * 4 / 3) * 1.08, 180);
    canvas->AutoPlay(7);
}

TEST_F(PanoInteractiveCanvasTest, ResizingKeepsTheWiderSideAndAWindowWithoutAreaChangesNothing)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    canvas->SetPosition(0, 0, 90);
    const double fov = View(*canvas).fov;
    // GTK sends the size event once it allocates the new size, which a busy machine
    // may do only after several turns of the loop.
    struct SizeWatch : wxEvtHandler
    {
        void OnSize(wxSizeEvent& event)
        {
            m_bSized = true;
            // Without this the canvas would not get its own size event and would keep the old fov.
            event.Skip();
        }
        bool m_bSized = false;
    } watch;
    // Bound before the resize, so an event sent from within SetSize is seen too.
    canvas->Bind(wxEVT_SIZE, &SizeWatch::OnSize, &watch);
    canvas->SetSize(wxSize(400, 200));
    for (int attempt = 0; attempt < 200 && !watch.m_bSized; ++attempt)
    {
        wxYield();
        wxMilliSleep(10);
    }
    // Comes before the assertions, since a failed one leaves the function and the watch would go
    // while still bound.
    canvas->Unbind(wxEVT_SIZE, &SizeWatch::OnSize, &watch);
    ASSERT_TRUE(watch.m_bSized);
    ASSERT_EQ(canvas->GetClientSize(), wxSize(400, 200));
    // The width in proportion is kept: 73.74 · 4/3 = 98.32 degrees, which at the new aspect of 2
    // gives a height of 49.16.
    EXPECT_NEAR(View(*canvas).fov, fov * (4.0 / 3) / 2, 1e-9);

    // Made directly and not by MakeCanvas, which would wait for a paint that a window without area
    // may never get.
    auto* empty = new panoInteractiveCanvas(m_pPanel, wxID_ANY, wxPoint(0, 0), wxSize(0, 0),
                                            false, false, true, false);
    const wxImage picture = BlockPicture(1024, 512, 8, 4);
    empty->createPanorama(&picture, SCENE_SPHERICAL, false, 1.0, wxPoint());
    // The toolkit may give the window some size all the same, and then there is nothing to check
    // here.
    if (empty->GetClientSize().x == 0)
    {
        const CPosition start = View(*empty);
        EXPECT_FALSE(empty->SetPosition(30, 10, 90));
        EXPECT_EQ(View(*empty).fov, start.fov);
        m_reports.clear();
        empty->updateStatusText();
        wxYield();
        EXPECT_TRUE(m_reports.empty());
        const wxImage still = BlockPicture(200, 100, 2, 1);
        empty->createPanorama(&still, SCENE_STILL_IMAGE, true, 1.0, wxPoint());
        // With no window to fit the picture into, the zoom has to stay at 1.0 and not drop to 0.
        EXPECT_EQ(CanvasProbe::Zoom(*empty), 1.0);
    }
    EXPECT_TRUE(std::isfinite(View(*canvas).fov));
}

TEST_F(PanoInteractiveCanvasTest, StillImagesFitZoomAndScrollWithinTheirEdges)
{
    panoInteractiveCanvas* canvas = MakeCanvas(wxSize(400, 300));
    const wxImage picture = BlockPicture(2000, 1000, 8, 4);
    ASSERT_TRUE(canvas->createPanorama(&picture, SCENE_STILL_IMAGE, true, 1.0, wxPoint()));
    EXPECT_EQ(canvas->GetCurPanoType(), SCENE_STILL_IMAGE);
    // The smaller of 400/2000 = 0.2 and 300/1000 = 0.3, so that the whole picture fits.
    EXPECT_DOUBLE_EQ(CanvasProbe::Zoom(*canvas), 0.2);
    wxImage drawn = CanvasProbe::StillPicture(*canvas);
    // 400 x 200 centred: 50 black rows above and below.
    EXPECT_EQ(wxColour(drawn.GetRed(10, 49), drawn.GetGreen(10, 49), drawn.GetBlue(10, 49)),
              *wxBLACK);
    // Captures by reference on purpose: after `drawn` is assigned again below, the same lambda
    // reads the new picture.
    const auto at = [&drawn](int x, int y) {
        return wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y));
    };
    EXPECT_TRUE(Near(at(10, 51), BlockColour(0, 0)));
    EXPECT_TRUE(Near(at(390, 248), BlockColour(7, 3)));
    EXPECT_EQ(at(10, 251), *wxBLACK);

    // At full size the top-left corner would leave the window: the offset stops at the edge.
    ASSERT_TRUE(canvas->SetPosition(0, 0, 100));
    EXPECT_DOUBLE_EQ(CanvasProbe::Zoom(*canvas), 1.0);
    // The offset is how far the picture is shifted from its centred place. The point (0, 0) would
    // ask for (1000, 500), but the edges meet at (2000 - 400) / 2 = 800 and (1000 - 300) / 2 =
    // 350.
    EXPECT_EQ(CanvasProbe::Offset(*canvas), wxRealPoint(800, 350));
    drawn = CanvasProbe::StillPicture(*canvas);
    EXPECT_TRUE(Near(at(0, 0), BlockColour(0, 0)));
    // At full size a block is 250 x 250 pixels, so the window's last pixel (399, 299) lies in
    // column 1, row 1.
    EXPECT_TRUE(Near(at(399, 299), BlockColour(1, 1)));
    ASSERT_TRUE(canvas->SetPosition(1000, 500, 100));
    EXPECT_EQ(CanvasProbe::Offset(*canvas), wxRealPoint(0, 0));
    drawn = CanvasProbe::StillPicture(*canvas);
    // The window centre (200, 150) now shows picture point (1000, 500), where four blocks meet.
    // Five pixels either way lands in block (4, 2) or (3, 1).
    EXPECT_TRUE(Near(at(205, 155), BlockColour(4, 2)));
    EXPECT_TRUE(Near(at(195, 145), BlockColour(3, 1)));

    // Arrow keys do not scroll a still image; they reach the parent.
    Key(*canvas, wxEVT_KEY_DOWN, WXK_RIGHT);
    EXPECT_FALSE(CanvasProbe::Timing(*canvas));
    wxYield();
    EXPECT_EQ(m_nParentKeys, 1);

    // A drag to the left moves the picture right, 8 pixels a tick.
    Mouse(*canvas, wxEVT_LEFT_DOWN, wxPoint(200, 150), true);
    Mouse(*canvas, wxEVT_MOTION, wxPoint(150, 150), true);
    CanvasProbe::Tick(*canvas, 2);
    EXPECT_EQ(CanvasProbe::Offset(*canvas), wxRealPoint(16, 0));
    Mouse(*canvas, wxEVT_LEFT_UP, wxPoint(150, 150));
    CanvasProbe::Tick(*canvas);
    EXPECT_EQ(CanvasProbe::Offset(*canvas), wxRealPoint(16, 0));

    // Zooming by the timer stops below 8 and above 0.03.
    const struct
    {
        // A tick changes the zoom by 0.01, and a step that would land on a bound is refused: 7.98
        // goes to 7.99 but 7.99 stays, as 8.00 is no longer allowed. In the same way 0.05 goes to
        // 0.04, and 0.04 stays.
        double m_dStart;
        int m_nCode;
        double m_dAfter;
    } zooms[] = {{7.98, 5, 7.99}, {7.99, 5, 7.99}, {0.05, 6, 0.04}, {0.04, 6, 0.04}};
    for (const auto& z : zooms)
    {
        canvas->SetZoomLevel(z.m_dStart);
        canvas->AutoPlay(z.m_nCode);
        CanvasProbe::Tick(*canvas);
        EXPECT_NEAR(CanvasProbe::Zoom(*canvas), z.m_dAfter, 1e-9) << z.m_dStart;
    }
    canvas->AutoPlay(7);
}

TEST_F(PanoInteractiveCanvasTest, LimitsSetByPointerTakeTheDirectionUnderIt)
{
    panoInteractiveCanvas* canvas = SphereCanvas();
    canvas->SetPosition(20, 0, 60);
    canvas->setBoundaryMode(0);
    Mouse(*canvas, wxEVT_LEFT_DOWN, wxPoint(200, 150), true);
    Mouse(*canvas, wxEVT_LEFT_UP, wxPoint(200, 150));
    // The pointer is at the window centre, where the direction is the view's own pan of 20.
    EXPECT_NEAR(CanvasProbe::Limits(*canvas).pan.min, 20, 1e-6);
    // The mode ends with the release.
    canvas->SetPosition(-20, 0, 60);
    // If the mode were still on, this release would move the limit to -20.
    Mouse(*canvas, wxEVT_LEFT_UP, wxPoint(200, 150));
    EXPECT_NEAR(CanvasProbe::Limits(*canvas).pan.min, 20, 1e-6);

    // Stored tilt limits -45..30; a new end never passes the other one.
    canvas->SetBoundsLimit(6000, 6000, -30, 45, 6000, 6000);
    const struct
    {
        int m_nMode;
        // Mode 2 sets the lower stored tilt and mode 3 the upper one. The rows build on each
        // other: the -10 stored by the second is the lower end that refuses the third, so their
        // order matters.
        double m_dPublicTilt;
        double m_dMin, m_dMax;
    } cases[] = {
        {2, -40, -45, 30}, // stored 40 above the upper 30: refused
        {2, 10, -10, 30},
        {3, 50, -10, 30}, // stored -50 below the lower -10: refused
        {3, -20, -10, 20},
    };
    for (const auto& c : cases)
    {
        canvas->SetPosition(0, c.m_dPublicTilt, 60);
        canvas->setBoundaryMode(c.m_nMode);
        // Called directly, without mouse events. At the window centre it takes the tilt just set,
        // negated: public -20 becomes a stored upper limit of 20.
        canvas->setBoundary(wxPoint(200, 150));
        EXPECT_NEAR(CanvasProbe::Limits(*canvas).tilt.min, c.m_dMin, 1e-6) << c.m_dPublicTilt;
        EXPECT_NEAR(CanvasProbe::Limits(*canvas).tilt.max, c.m_dMax, 1e-6) << c.m_dPublicTilt;
    }
}
} // namespace
