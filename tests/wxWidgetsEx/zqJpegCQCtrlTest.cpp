/*
 * Exercises the JPEG preview control through a real frame holding two of them, side by side. One
 * group of checks looks at encoding: compressed size, decoded result and refusal of invalid
 * images. The other looks at the crop origin, which both controls share through the static
 * sm_ViewerPt: setting the image size centres it, and synthetic mouse events then drag it. Each
 * accepted drag reaches the frame as an event, whose id and point the fixture records for the
 * tests to compare.
 */
#include "wxWidgetsEx/zqJpegCQCtrl.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace
{
wxImage Landscape()
{
    // wxImage reads PNG only once a handler for it is registered, so that has to happen before any
    // test calls this.
    wxImage image(QM_TEST_DATA_DIR "/landscape.png", wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(image.IsOk());
    return image;
}
} // namespace

class JpegPreviewTest : public testing::Test
{
protected:
    JpegPreviewTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "jpeg"))
    {
        m_left = new zqJpegCQCtrl(m_frame, 101, wxPoint(0, 0), wxSize(180, 180));
        m_right = new zqJpegCQCtrl(m_frame, 102, wxPoint(190, 0), wxSize(180, 180));
        // One handler on the parent serves both children, so the stored id (101 or 102) is what
        // tells their events apart.
        m_frame->Bind(zqEVT_MOVEJPEGCOMPRESSED, [this](zqMoveJpegEvent& e) {
            m_events.push_back({e.GetId(), e.GetPoint()});
        });
        m_frame->SetClientSize(380, 190);
        m_frame->Show();
    }
    // The controls are children of the frame and go with it, so they are not deleted separately.
    ~JpegPreviewTest() override { m_frame->Destroy(); }

    void Mouse(zqJpegCQCtrl* ctrl, wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        // Motion is sent with the button held, so it counts as a drag; only the release clears the
        // flag.
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(ctrl);
        // Processing is synchronous, so m_events can be checked as soon as this returns.
        ctrl->GetEventHandler()->ProcessEvent(event);
    }

    struct Moved
    {
        int id;
        wxPoint origin;
    };
    wxFrame* m_frame;
    zqJpegCQCtrl* m_left;
    zqJpegCQCtrl* m_right;
    std::vector<Moved> m_events;
};

TEST_F(JpegPreviewTest, EncodedSizeGrowsWithQuality)
{
    const wxImage crop = Landscape().GetSubImage(wxRect(0, 0, 180, 180));
    // Starting at zero also makes the first quality prove that some bytes were produced.
    size_t previous = 0;
    for (int quality : {10, 40, 70, 95})
    {
        ASSERT_TRUE(m_right->ShowJpegCompressed(crop, quality));
        const size_t bytes = m_right->GetCompressedSize();
        EXPECT_GT(bytes, previous) << "quality " << quality;
        previous = bytes;

        wxImage decoded;
        EXPECT_EQ(zqJpegCQCtrl::CompressJpeg(crop, quality, decoded), bytes);
        EXPECT_EQ(decoded.GetSize(), crop.GetSize());
    }

    // Low quality loses more of the picture than high quality.
    auto error = [&crop](int quality) {
        wxImage decoded;
        zqJpegCQCtrl::CompressJpeg(crop, quality, decoded);
        long sum = 0;
        const unsigned char* a = crop.GetData();
        const unsigned char* b = decoded.GetData();
        // Three RGB bytes per pixel; the bound holds for both buffers only because the decoded
        // image has the crop's size.
        for (int i = 0; i < 180 * 180 * 3; ++i)
            sum += std::abs(a[i] - b[i]);
        return sum;
    };
    EXPECT_GT(error(10), error(95));

    wxImage unused;
    EXPECT_EQ(zqJpegCQCtrl::CompressJpeg(wxImage(), 80, unused), 0u);
}

TEST_F(JpegPreviewTest, ShowsTheBitmapItIsGiven)
{
    EXPECT_FALSE(m_left->ChangePanoImage(wxImage()));
    wxImage red(50, 50);
    red.SetRGB(wxRect(0, 0, 50, 50), 255, 0, 0);
    ASSERT_TRUE(m_left->ChangePanoImage(red));
    EXPECT_FALSE(m_left->ChangePanoImage(wxImage())) << "an invalid picture keeps the old one";
    EXPECT_EQ(m_left->GetCompressedSize(), 0u);

    m_left->Refresh();
    m_left->Update(); // paints the picture over the grey background
}

TEST_F(JpegPreviewTest, OriginStartsCentredWithinItsRange)
{
    struct Case
    {
        wxSize size;
        wxPoint origin;
    } cases[] = {
        {{1000, 500}, {410, 160}},
        {{180, 181}, {0, 0}},
        {{182, 100}, {1, 0}},
    };
    for (const Case& c : cases)
    {
        m_left->SetPanoImageSize(c.size);
        EXPECT_EQ(zqJpegCQCtrl::sm_ViewerPt, c.origin) << c.size.x << "x" << c.size.y;
    }
}

TEST_F(JpegPreviewTest, DraggingMovesTheSharedCropWithinTheImage)
{
    // No picture yet: a press does nothing.
    Mouse(m_left, wxEVT_LEFT_DOWN, 50, 50);
    Mouse(m_left, wxEVT_MOTION, 40, 40);
    EXPECT_TRUE(m_events.empty());
    Mouse(m_left, wxEVT_LEFT_UP, 40, 40);

    m_left->ChangePanoImage(Landscape().GetSubImage(wxRect(0, 0, 180, 180)));
    m_right->ChangePanoImage(Landscape().GetSubImage(wxRect(0, 0, 180, 180)));
    // Resets the shared origin to (410, 160), the starting point for the numbers below.
    m_left->SetPanoImageSize(wxSize(1000, 500));
    m_right->SetPanoImageSize(wxSize(1000, 500));

    Mouse(m_left, wxEVT_LEFT_DOWN, 100, 100);
    Mouse(m_left, wxEVT_MOTION, 90, 110); // hand left and down: crop right and up
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].id, 101);
    EXPECT_EQ(m_events[0].origin, wxPoint(420, 150));

    // A fast move past the edge keeps that axis at its last accepted value.
    Mouse(m_left, wxEVT_MOTION, 90, 400);
    EXPECT_EQ(m_events.back().origin, wxPoint(420, 150));
    Mouse(m_left, wxEVT_MOTION, 85, 395); // back inside on y, from the new last point
    EXPECT_EQ(m_events.back().origin, wxPoint(425, 155));
    Mouse(m_left, wxEVT_LEFT_UP, 85, 395);
    EXPECT_FALSE(m_left->HasCapture());

    // The other preview continues from the shared origin.
    Mouse(m_right, wxEVT_LEFT_DOWN, 10, 10);
    // A motion with no distance still sends an event, which exposes the current origin unchanged.
    Mouse(m_right, wxEVT_MOTION, 10, 10);
    EXPECT_EQ(m_events.back().id, 102);
    EXPECT_EQ(m_events.back().origin, wxPoint(425, 155));
    Mouse(m_right, wxEVT_LEFT_UP, 10, 10);

    // A side shorter than a crop never moves.
    m_left->SetPanoImageSize(wxSize(1000, 100));
    Mouse(m_left, wxEVT_LEFT_DOWN, 50, 50);
    Mouse(m_left, wxEVT_MOTION, 40, 40);
    EXPECT_EQ(m_events.back().origin, wxPoint(420, 0));
    Mouse(m_left, wxEVT_LEFT_UP, 40, 40);
}
