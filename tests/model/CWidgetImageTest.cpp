/*
 * Covers the picture side of widgets: recolouring, opacity and background changes, scroll bar
 * drawing, marker sets and loading files from disk. The colour tests build tiny images with known
 * pixels, pass them through the function under test and read the result back as a wxImage.
 * Resources follow a load, use, unload cycle, after which the pictures must be invalid. Bad input
 * has to end in false or an invalid image.
 */
#include "model/ImageOps.h"
#include "model/WidgetTestSupport.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{
// A negative alpha leaves the image without an alpha channel, which differs from a channel filled
// with 255.
wxImage Filled(int w, int h, unsigned char r, unsigned char g, unsigned char b, int alpha)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    if (alpha >= 0)
    {
        image.InitAlpha();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.SetAlpha(x, y, static_cast<unsigned char>(alpha));
    }
    return image;
}

TEST(CWidgetImage, RecolouringWithAndWithoutShade)
{
    wxImage templ = Filled(2, 2, 100, 150, 200, 180);
    // Fully transparent black means no recolouring: the template's colours and alpha come through
    // as they are.
    wxImage same = CWidget::ComputeImage(wxColour(0, 0, 0, 0), &templ, nullptr).ConvertToImage();
    EXPECT_EQ(100, same.GetRed(1, 1));
    EXPECT_EQ(200, same.GetBlue(0, 0));
    EXPECT_EQ(180, same.GetAlpha(0, 1));

    wxImage white =
        CWidget::ComputeImage(wxColour(255, 255, 255, 255), &templ, nullptr).ConvertToImage();
    EXPECT_EQ(255, white.GetGreen(0, 0));
    EXPECT_EQ(255, white.GetAlpha(1, 0));

    // A full shade channel gives 255 whatever the colour; a black template recolours to black.
    EXPECT_EQ(wxColour(255, 0, 0, 255),
              CWidget::ComputeColor(wxColour(0, 0, 0, 255), wxColour(255, 0, 0, 255),
                                    wxColour(10, 200, 30)));
    // Without shade the template scales the colour: 128 / 255 of red 255 is 128. The alpha comes
    // from the template, so the next case with alpha 0 stays transparent.
    const wxColour grey = CWidget::ComputeColor(wxColour(128, 128, 128, 255),
                                                wxColour(0, 0, 0, 255), wxColour(255, 0, 0));
    EXPECT_EQ(wxColour(128, 0, 0, 255), grey);
    EXPECT_EQ(0, CWidget::ComputeColor(wxColour(1, 1, 1, 0), wxColour(0, 0, 0, 255), *wxRED)
                     .Alpha());

    EXPECT_FALSE(CWidget::ComputeImage(*wxRED, nullptr, nullptr).IsOk());
    wxImage invalid;
    EXPECT_FALSE(CWidget::ComputeImage(*wxRED, &invalid, nullptr).IsOk());
}

TEST(CWidgetImage, HsvRoundTrip)
{
    const wxImage::HSVValue hsv = wxRGBToHSV(wxImage::RGBValue(0, 0, 255));
    EXPECT_DOUBLE_EQ(4.0 / 6, hsv.hue);
    EXPECT_DOUBLE_EQ(1.0, hsv.saturation);
    // One step of difference is allowed because the way back ends in whole bytes.
    const wxImage::RGBValue rgb = wxHSVToRGB(wxRGBToHSV(wxImage::RGBValue(51, 102, 204)));
    EXPECT_NEAR(51, rgb.red, 1);
    EXPECT_NEAR(102, rgb.green, 1);
    EXPECT_NEAR(204, rgb.blue, 1);
}

TEST(CWidgetImage, OpacityAndBackgroundOnRealBitmaps)
{
    wxBitmap plain(Filled(3, 3, 10, 20, 30, 255));
    ASSERT_TRUE(ChangeBitmapOpacity(plain, 50));
    // 50 percent of 255 is 127.5, cut to 127.
    EXPECT_EQ(127, plain.ConvertToImage().GetAlpha(1, 1));

    // Here each pixel's own alpha is scaled: 200 becomes 100, and a transparent pixel stays at 0.
    wxImage partly = Filled(2, 1, 10, 20, 30, 200);
    partly.SetAlpha(1, 0, 0);
    wxBitmap scaled(partly);
    ASSERT_TRUE(ChangeBitmapOpacityNew(scaled, 50));
    EXPECT_EQ(100, scaled.ConvertToImage().GetAlpha(0, 0));
    EXPECT_EQ(0, scaled.ConvertToImage().GetAlpha(1, 0));

    // The magenta pixel equals the mask colour and must vanish, while its neighbour stays opaque
    // at 100 percent.
    wxImage masked = Filled(2, 1, 255, 0, 255, -1);
    masked.SetRGB(1, 0, 1, 2, 3);
    wxBitmap maskBitmap(masked);
    ASSERT_TRUE(ChangeBitmapOpacity(maskBitmap, 100, wxColour(255, 0, 255)));
    EXPECT_EQ(0, maskBitmap.ConvertToImage().GetAlpha(0, 0));
    EXPECT_EQ(255, maskBitmap.ConvertToImage().GetAlpha(1, 0));

    // Three cases in one row: an opaque white pixel that is replaced, an opaque pixel of another
    // colour that is kept, and a transparent one that is filled whatever its colour.
    wxImage corner = Filled(3, 1, 255, 255, 255, 255);
    corner.SetRGB(1, 0, 9, 9, 9);
    corner.SetRGB(2, 0, 9, 9, 9);
    corner.SetAlpha(2, 0, 0);
    wxBitmap background(corner);
    ASSERT_TRUE(ChangeBgColor(background, wxColour(0, 128, 0), 0));
    const wxImage changed = background.ConvertToImage();
    EXPECT_EQ(128, changed.GetGreen(0, 0));
    EXPECT_EQ(9, changed.GetGreen(1, 0));
    EXPECT_EQ(128, changed.GetGreen(2, 0)); // fully transparent

    wxBitmap none;
    EXPECT_FALSE(ChangeBgColor(none, *wxRED, 0));
    EXPECT_FALSE(ChangeBitmapOpacity(none, 10));
    EXPECT_FALSE(ChangeBitmapOpacityNew(none, 10));

    Tooltip font;
    int width = 0, height = 0;
    CalTextSize("Hello", font, width, height);
    // Loose bounds, since the exact size depends on the installed fonts.
    EXPECT_GT(width, 10);
    EXPECT_GT(height, 5);
}

TEST(CWidgetImage, ScrollBarsAreDrawnOnlyWhenTheyFit)
{
    CTestWidget widget;
    widget.LoadScrollBarRes();
    widget.SetScrollBarColour(wxColour(0, 0, 255));
    EXPECT_EQ(wxColour(0, 0, 255), widget.m_clrScrollBar);
    ASSERT_TRUE(widget.m_bmpVsbBar.IsOk());
    EXPECT_EQ(wxSize(17, 26), widget.m_bmpVsbBar.GetSize());
    EXPECT_EQ(wxSize(1, 17), widget.m_bmpHsbTrack.GetSize());

    // Draws the bar on white and returns how many pixels differ from 255 in red or green. The zoom
    // is set first, so the rectangle that follows is already the final one on screen.
    auto draw = [&](const wxRect& rect, float zoom) {
        widget.SetZoomFactor(zoom);
        widget.SetWidgetRect(rect);
        wxBitmap bitmap(120, 120);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        widget.DrawVertScrollBar(dc, widget.m_clrScrollBar, false);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        int coloured = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                coloured += image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255;
        return coloured;
    };
    // The bar picture is 17 pixels wide, so 16 is too narrow and nothing is drawn. At zoom 0.5 it
    // needs only 8.5, and 9 is enough.
    EXPECT_EQ(0, draw(wxRect(0, 0, 16, 100), 1.0f));
    EXPECT_GT(draw(wxRect(0, 0, 9, 100), 0.5f), 0);
    EXPECT_GT(draw(wxRect(0, 0, 60, 100), 1.0f), 0);

    widget.UnLoadScrollBarRes();
    EXPECT_FALSE(widget.m_bmpVsbBar.IsOk());
    EXPECT_FALSE(widget.m_imgHsbBar0.IsOk());
}

TEST(CWidgetImage, MarkerPicturesLoadAndReloadAsOneSet)
{
    CTestWidget widget;
    widget.LoadRadarRes();
    // Loading twice in a row must leave a usable set.
    widget.LoadRadarRes();
    EXPECT_TRUE(widget.m_imgRadarNormal0.IsOk());
    EXPECT_TRUE(widget.m_imgRadarDown1.IsOk());
    widget.LoadHotspotRes();
    EXPECT_TRUE(widget.m_imgHotspotOver1.IsOk());
    // The two marker sets are unloaded by separate calls, and both must end up invalid.
    widget.UnLoadHotspotRes();
    widget.UnLoadRadarRes();
    EXPECT_FALSE(widget.m_imgHotspotOver1.IsOk());
    EXPECT_FALSE(widget.m_imgRadarNormal0.IsOk());
}

class CWidgetPictureFiles : public TempDirTest
{
};

TEST_F(CWidgetPictureFiles, MissingTruncatedOrForeignPicturesGiveAnInvalidImage)
{
    EXPECT_FALSE(CWidget::LoadPicture(PathOf("nothing.png")).IsOk());
    EXPECT_FALSE(CWidget::LoadPicture(WriteFile("text.png", "this is no picture")).IsOk());
    EXPECT_FALSE(CWidget::LoadPicture(WriteFile("empty.gif", "")).IsOk());

    const wxString good = PathOf("good.png");
    ASSERT_TRUE(Filled(40, 30, 1, 2, 3, 255).SaveFile(good, wxBITMAP_TYPE_PNG));
    const std::string bytes = ReadFile(good);
    // The control case: the whole file loads, so the failure of the next one comes from the cut.
    // Half a PNG still has a valid signature, so checking the start of a file would not be enough.
    EXPECT_TRUE(CWidget::LoadPicture(good).IsOk());
    EXPECT_FALSE(CWidget::LoadPicture(WriteFile("cut.png", bytes.substr(0, bytes.size() / 2))).IsOk());
    // The data ends just after the GIF signature, before a complete header.
    EXPECT_FALSE(CWidget::LoadPicture(WriteFile("header.gif", "GIF89a\x10\x00")).IsOk());
    EXPECT_FALSE(CWidget::LoadPicture(Dir()).IsOk()); // a folder
}
} // namespace
