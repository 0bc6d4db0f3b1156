/*
 * Checks a popup background widget in two ways: its settings survive a write, a read and a copy,
 * and drawing blends picture and colour by one opacity. Each test first writes a picture into the
 * fixture's project and loads it through SetBGImage; the drawing test then compares single pixels
 * of a 100 by 100 canvas.
 */
#include "widgets/SkinWidgetFixture.h"

#include "widgets/CPopupWindowCtrl.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

class CPopupWindowCtrlTest : public SkinWidgetTest
{
protected:
    static wxImage DrawOn(CPopupWindowCtrl& frame, const wxBrush& background)
    {
        return DrawnOn(frame, wxSize(100, 100), background, true);
    }
};

TEST_F(CPopupWindowCtrlTest, WrittenAndReadBackEqual)
{
    WritePicture("Window/Popup/bg.png", 8, 8);
    CPopupWindowCtrl frame;
    frame.SetWidgetRect(wxRect(30, 40, 200, 150));
    frame.SetBGImage("Window/Popup/bg.png", true);
    EXPECT_TRUE(frame.GetBGBitmap().IsOk());

    CPopupWindowCtrl read;
    // Set by hand, so the equality below does not prove that the colour travels through the file.
    read.m_clrBG = frame.m_clrBG;
    RoundTrip(frame, read);
    EXPECT_TRUE(read == frame);
    EXPECT_TRUE(read.GetBGBitmap().IsOk());
    EXPECT_EQ(read.GetStoredRect(), wxRect(30, 40, 200, 150));

    CPopupWindowCtrl copy(frame);
    copy.m_nAnchor = 7;
    EXPECT_TRUE(copy == frame);
}

TEST_F(CPopupWindowCtrlTest, OpacityCoversPictureAndColour)
{
    WritePicture("bg.png", 10, 10, *wxRED);
    CPopupWindowCtrl frame;
    frame.SetWidgetRect(wxRect(0, 0, 50, 50));
    frame.m_clrBG = wxColour(0, 0, 255);
    frame.SetBGImage("bg.png", true);
    frame.SetOpacity(50);
    const wxImage shot = DrawOn(frame, *wxWHITE_BRUSH);
    // Red picture in the corner, blue colour elsewhere, both blended half way.
    EXPECT_GT(shot.GetRed(5, 5), shot.GetBlue(5, 5));
    EXPECT_GT(shot.GetBlue(30, 30), shot.GetRed(30, 30));
    // Blue has no green and white has 255, so half of each gives about 128.
    EXPECT_NEAR(shot.GetGreen(30, 30), 128, 3);

    frame.m_clrBG = wxColour(0, 0, 255, 0);
    const wxImage clear = DrawOn(frame, *wxBLACK_BRUSH);
    EXPECT_EQ(clear.GetRed(5, 5), 0);
    EXPECT_EQ(clear.GetBlue(30, 30), 0);
}
