/*
 * Checks a progress bar that is either a plain drawn bar or a custom one showing a movie file. The
 * tests follow how the style decides size, resizability and stored file name, in memory, through a
 * write and read, and from loosely written XML. The last test draws a plain bar on a bitmap and
 * compares pixels.
 */
#include "widgets/SkinWidgetFixture.h"

#include "widgets/CProgressBarCtrl.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

class CProgressBarCtrlTest : public SkinWidgetTest
{
};

TEST_F(CProgressBarCtrlTest, StandardBarWrittenAndReadBackEqual)
{
    CProgressBarCtrl bar;
    bar.SetWidgetRect(wxRect(100, 500, 384, 8));
    bar.m_bShowPercent = false;
    bar.m_clrLoadingText = wxColour(1, 2, 3);
    bar.m_clrTrack = wxColour(4, 5, 6);
    bar.m_clrBar = wxColour(7, 8, 9);
    bar.m_nAnchor = 6;
    CProgressBarCtrl read;
    RoundTrip(bar, read);
    EXPECT_TRUE(read == bar);
    EXPECT_EQ(read.GetWidgetRect(), wxRect(100, 500, 384, 8));
}

TEST_F(CProgressBarCtrlTest, CustomBarKeepsItsPositionThroughTheFile)
{
    WriteMovie("Window/MainWindow/load.swf", 300, 50);
    CProgressBarCtrl bar;
    bar.SetBarStyle(BAR_STYLE_CUSTOM);
    bar.SetSWF("Window/MainWindow/load.swf");
    // No rectangle was set: the size comes from the movie written above, 300 by 50, and the corner
    // is the bar's own starting place.
    EXPECT_EQ(bar.GetNormalWidgetRect(), wxRect(208, 384, 300, 50));
    EXPECT_FALSE(bar.m_bResizable);
    // Moves the bar off its starting place, so the position read back can only come from the file.
    bar.SetWidgetRect(wxRect(40, 60, 300, 50));

    CProgressBarCtrl read;
    RoundTrip(bar, read);
    EXPECT_EQ(read.GetBarStyle(), BAR_STYLE_CUSTOM);
    EXPECT_EQ(read.GetSWF(), "Window/MainWindow/load.swf");
    EXPECT_EQ(read.GetNormalWidgetRect(), wxRect(40, 60, 300, 50));
    EXPECT_TRUE(read == bar);
}

TEST_F(CProgressBarCtrlTest, SwitchingStylesResizes)
{
    WriteMovie("load.swf", 300, 50);
    CProgressBarCtrl bar;
    bar.SetBarStyle(BAR_STYLE_CUSTOM);
    bar.SetSWF("load.swf");
    bar.SetBarStyle(BAR_STYLE_STANDARD);
    EXPECT_EQ(bar.GetNormalWidgetRect(), wxRect(208, 384, 384, 8));
    EXPECT_TRUE(bar.m_bResizable);
    // Going back to the custom style takes up the movie's size again without another SetSWF call.
    bar.SetBarStyle(BAR_STYLE_CUSTOM);
    EXPECT_EQ(bar.GetNormalWidgetRect().GetSize(), wxSize(300, 50));
    EXPECT_FALSE(bar.m_bResizable);

    // The same file again reads nothing: the removed file does not shrink the bar.
    wxRemoveFile(ProjectFile("load.swf"));
    bar.SetSWF("load.swf");
    EXPECT_EQ(bar.GetNormalWidgetRect().GetSize(), wxSize(300, 50));
}

TEST_F(CProgressBarCtrlTest, LenientReading)
{
    // Only the exact word "Standard" gives a plain bar; lower case or an empty style reads as
    // custom and keeps the file name.
    for (const char* style : {"standard", ""})
    {
        wxStringInputStream in(wxString("<ProgressBar><Style>") + style +
                               "</Style><SWFFile>x.swf</SWFFile></ProgressBar>");
        wxXmlDocument doc(in);
        CProgressBarCtrl bar;
        bar.Read(doc.GetRoot());
        EXPECT_EQ(bar.GetBarStyle(), BAR_STYLE_CUSTOM) << style;
        EXPECT_EQ(bar.GetSWF(), "x.swf");
    }
    // A standard bar drops a file name written with it.
    wxStringInputStream in("<ProgressBar><Style>Standard</Style><SWFFile>x.swf</SWFFile>"
                           "<TrackColor>255,1,2,3</TrackColor></ProgressBar>");
    wxXmlDocument doc(in);
    CProgressBarCtrl bar;
    bar.Read(doc.GetRoot());
    EXPECT_EQ(bar.GetSWF(), "");
    // Four numbers are written, and the last three are red, green and blue.
    EXPECT_EQ(bar.m_clrTrack, wxColour(1, 2, 3));
}

TEST_F(CProgressBarCtrlTest, StandardBarDrawsTrackAndHalfBar)
{
    CProgressBarCtrl bar;
    bar.SetWidgetRect(wxRect(10, 40, 100, 8));
    bar.m_bShowPercent = false;
    wxBitmap canvas(150, 60, 24);
    {
        // The inner block ends the DC's life, which releases the bitmap before it is converted to
        // an image.
        wxMemoryDC dc(canvas);
        dc.SetBackground(wxBrush(wxColour(50, 50, 50)));
        dc.Clear();
        bar.Draw(dc);
    }
    const wxImage shot = canvas.ConvertToImage();
    // The bar spans x 10 to 109, so its middle is at 60: x 30 lies in the filled half and x 90 in
    // the bare track.
    EXPECT_EQ(wxColour(shot.GetRed(30, 44), shot.GetGreen(30, 44), shot.GetBlue(30, 44)),
              wxColour(0, 255, 0));
    EXPECT_EQ(wxColour(shot.GetRed(90, 44), shot.GetGreen(90, 44), shot.GetBlue(90, 44)),
              *wxWHITE);
    // No percent text above the bar.
    for (int x = 10; x < 110; ++x)
        EXPECT_EQ(shot.GetRed(x, 35), 50);
}
