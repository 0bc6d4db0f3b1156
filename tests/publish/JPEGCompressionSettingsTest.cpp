/*
 * Runs the JPEG settings dialog without a user and checks the crop it previews, the quality it
 * hands back and the recompression that follows its controls. A test builds a two-coloured
 * picture, gives it to ChangeJpeg together with a starting quality, and then acts through
 * synthetic events or a queued modal answer. ChangeJpeg has to succeed before the crop or the
 * compressed view can be checked, because they depend on the picture.
 */
#include "publish/JPEGCompressionSettings.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/zqJpegCQCtrl.h"

#include <gtest/gtest.h>
#include <wx/slider.h>

namespace
{
// Left half red, right half blue, so the crop's place shows in its pixels.
wxImage TwoHalves(int width, int height)
{
    wxImage picture(width, height);
    picture.SetRGB(wxRect(0, 0, width / 2, height), 255, 0, 0);
    picture.SetRGB(wxRect(width / 2, 0, width - width / 2, height), 0, 0, 255);
    return picture;
}

void PressOK(JPEGCompressionSettings& dialog)
{
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.ProcessWindowEvent(ok);
}
} // namespace

// A side longer than 180 gives a centred 180 pixel span whose offset is halved and rounded down:
// 181 gives (181 - 180) / 2 = 0, and 4000 gives 1910. A picture of 150x100 is shown whole.
TEST(JPEGCompressionSettingsTest, FirstCropIsThePictureCentre)
{
    struct Case
    {
        wxSize picture;
        wxRect crop;
    };
    const Case cases[] = {
        {{4000, 2000}, {1910, 910, 180, 180}},
        {{150, 100}, {0, 0, 150, 100}},
        {{181, 300}, {0, 60, 180, 180}},
        {{182, 182}, {1, 1, 180, 180}},
    };
    for (const Case& c : cases)
    {
        JPEGCompressionSettings dialog(nullptr, wxID_ANY, "JPEG Compression Settings");
        const wxImage picture = TwoHalves(c.picture.x, c.picture.y);
        ASSERT_TRUE(dialog.ChangeJpeg(&picture, 85));
        EXPECT_EQ(dialog.GetCropRect(), c.crop) << c.picture.x << "x" << c.picture.y;
        EXPECT_EQ(dialog.GetSlider()->GetValue(), 85);
        // The viewer point is static, so it outlives the dialog of the case before and must be set
        // anew even when the crop starts at 0, 0.
        EXPECT_EQ(zqJpegCQCtrl::sm_ViewerPt, c.crop.GetPosition());
    }
}

TEST(JPEGCompressionSettingsTest, OkGivesTheSliderAndCancelKeepsHundred)
{
    const wxImage picture = TwoHalves(400, 200);
    {
        JPEGCompressionSettings dialog(nullptr, wxID_ANY, "JPEG Compression Settings");
        ASSERT_TRUE(dialog.ChangeJpeg(&picture, 85));
        dialog.GetSlider()->SetValue(0);
        PressOK(dialog);
        EXPECT_EQ(dialog.m_nQuality, 0);
    }
    {
        JPEGCompressionSettings dialog(nullptr, wxID_ANY, "JPEG Compression Settings");
        EXPECT_FALSE(dialog.ChangeJpeg(nullptr, 85));
        EXPECT_FALSE(dialog.ChangeJpeg(&wxNullImage, 85));
        // With no picture accepted, neither the refused 85 nor the slider's 40 may reach
        // m_nQuality.
        dialog.GetSlider()->SetValue(40);
        ModalAnswerer answers;
        answers.Answer(wxID_CANCEL);
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
        EXPECT_EQ(dialog.m_nQuality, 100);
    }
}

TEST(JPEGCompressionSettingsTest, SliderAndDragRecompressTheCrop)
{
    const wxImage picture = TwoHalves(800, 400);
    JPEGCompressionSettings dialog(nullptr, wxID_ANY, "JPEG Compression Settings");
    ASSERT_TRUE(dialog.ChangeJpeg(&picture, 100));
    const size_t best = dialog.GetCompressedView()->GetCompressedSize();
    ASSERT_GT(best, 0u);

    // SetValue sends no scroll event, so the test sends the one a user's drag would cause.
    dialog.GetSlider()->SetValue(0);
    wxScrollEvent moved(wxEVT_SCROLL_THUMBTRACK, JPEGCompressionSettings::ID_SLIDER, 0);
    moved.SetEventObject(dialog.GetSlider());
    dialog.GetSlider()->GetEventHandler()->ProcessEvent(moved);
    EXPECT_LT(dialog.GetCompressedView()->GetCompressedSize(), best);

    // A drag on the compressed view moves the crop that both views show.
    zqMoveJpegEvent drag(zqEVT_MOVEJPEGCOMPRESSED, JPEGCompressionSettings::ID_COMPRESSED_VIEW,
                         wxPoint(0, 10));
    drag.SetEventObject(dialog.GetCompressedView());
    dialog.GetCompressedView()->GetEventHandler()->ProcessEvent(drag);
    // The crop began at 310, 110. The event's point is therefore the new corner, not a distance to
    // add.
    EXPECT_EQ(dialog.GetCropRect(), wxRect(0, 10, 180, 180));
}
