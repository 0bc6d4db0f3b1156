#include "widgets/SkinWidgetFixture.h"

#include "widgets/CProgressBarCtrl.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <string>
#include <vector>

namespace
{
// An uncompressed movie header whose frame is width x height pixels.
std::string MovieOf(int width, int height)
{
    const int nbits = 16;
    std::vector<bool> bits;
    for (int b = 4; b >= 0; --b)
        bits.push_back((nbits >> b) & 1);
    for (int v : {0, width * 20, 0, height * 20})
        for (int b = nbits - 1; b >= 0; --b)
            bits.push_back((v >> b) & 1);
    std::string rect((bits.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            rect[i / 8] = static_cast<char>(rect[i / 8] | (0x80 >> (i % 8)));
    std::string body = rect + std::string("\x00\x18\x01\x00", 4) + std::string(32, 'x');
    const uint32_t length = static_cast<uint32_t>(8 + body.size());
    std::string out = "FWS\x0a";
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
    return out + body;
}
} // namespace

class CProgressBarCtrlTest : public SkinWidgetTest
{
protected:
    void WriteMovie(const wxString& relative, int width, int height)
    {
        WriteFile("project/" + relative, MovieOf(width, height));
    }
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
    EXPECT_EQ(bar.GetNormalWidgetRect(), wxRect(208, 384, 300, 50));
    EXPECT_FALSE(bar.m_bResizable);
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
    EXPECT_EQ(bar.m_clrTrack, wxColour(1, 2, 3));
}

TEST_F(CProgressBarCtrlTest, StandardBarDrawsTrackAndHalfBar)
{
    CProgressBarCtrl bar;
    bar.SetWidgetRect(wxRect(10, 40, 100, 8));
    bar.m_bShowPercent = false;
    wxBitmap canvas(150, 60, 24);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(wxBrush(wxColour(50, 50, 50)));
        dc.Clear();
        bar.Draw(dc);
    }
    const wxImage shot = canvas.ConvertToImage();
    EXPECT_EQ(wxColour(shot.GetRed(30, 44), shot.GetGreen(30, 44), shot.GetBlue(30, 44)),
              wxColour(0, 255, 0));
    EXPECT_EQ(wxColour(shot.GetRed(90, 44), shot.GetGreen(90, 44), shot.GetBlue(90, 44)),
              *wxWHITE);
    // No percent text above the bar.
    for (int x = 10; x < 110; ++x)
        EXPECT_EQ(shot.GetRed(x, 35), 50);
}
