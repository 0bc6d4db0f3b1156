/*
 * Pins down the button widget: the generated pixels, the cached picture, reading and writing of
 * its properties, redraw notifications and the published element. The pixel tests call the static
 * generators directly; the widget tests compare those buffers with what a button draws. The export
 * tests publish through a small fixture and then inspect the XML children, the picture files and
 * the archives. Several tests touch process-wide singletons or counters, so they compare against a
 * value taken beforehand.
 */
#include "widgets/SkinWidgetFixture.h"

#include "model/Singleton.h"
#include "model/Subject.h"
#include "prefs/wxConfigRemember.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/WidgetExport.h"
#include "wxWidgetsEx/CustomException.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Buffer = std::vector<unsigned char>;

// The pressed picture is made by reworking the normal one in place, so the two generator calls
// must keep this order.
Buffer Generated(int w, int h, const wxColour& colour, bool pressed)
{
    // Three bytes per pixel, row after row, without padding or alpha; the cast makes the product
    // size_t before it can overflow an int.
    Buffer buffer(static_cast<size_t>(w) * h * 3);
    CButtonCtrl::ComputeBtnImage(buffer.data(), w, h, colour);
    if (pressed)
        CButtonCtrl::ComputeBtnDownImage(buffer.data(), w, h);
    return buffer;
}

// In a picture 8 wide, column 3 of row 2 starts at byte 3 * (2 * 8 + 3) = 57.
int Red(const Buffer& b, int w, int x, int y)
{
    return b[3 * (y * w + x)];
}

// This exact colour marks pixels outside the rounded outline; DrawBmp turns them transparent, as
// StatePicturesOfAColourButton checks.
bool IsMask(const Buffer& b, int w, int x, int y)
{
    const unsigned char* px = &b[3 * (y * w + x)];
    return px[0] == 108 && px[1] == 109 && px[2] == 110;
}

// Draws with an empty caption, so the pixels can be compared with a generated buffer. The caller
// of DrawBmp owns the bitmap, and a failed drawing comes back as an invalid image for the test to
// reject.
wxImage Picture(const CButtonCtrl& button, int state)
{
    std::unique_ptr<wxBitmap> bitmap(button.DrawBmp(wxString(), button.m_clrButton,
                                                    button.m_tipTextFont, button.m_bImage,
                                                    false, state));
    return bitmap->IsOk() ? bitmap->ConvertToImage() : wxImage();
}
} // namespace

TEST(CButtonCtrlPixels, GeneratedNormalPictureRowsOfBlack)
{
    // With black as the base colour, any value above 0 comes from the shading.
    const Buffer b = Generated(8, 20, *wxBLACK, false);
    // Column 3 lies clear of the rounded corners. The gloss fades from 170 to 132 over rows 2 to
    // 7, rows 8 to 12 stay plain, and rows 13 to 17 brighten from 20 to 114 between the frame
    // rows.
    const int expected[20] = {0, 0, 170, 163, 155, 147, 140, 132, 0, 0,
                              0, 0, 0,   20,  33,  58,  89,  114, 0, 0};
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(Red(b, 8, 3, y), expected[y]) << "row " << y;
    // The top row loses two pixels at each end, which leaves columns 2 to 5 for the frame at this
    // width.
    for (int x : {0, 1, 6, 7})
        EXPECT_TRUE(IsMask(b, 8, x, 0));
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(Red(b, 8, x, 0), 0);
    // Row 2 keeps the plain colour next to the frame; row 3 blends from column 2.
    EXPECT_EQ(Red(b, 8, 1, 2), 0);
    EXPECT_EQ(Red(b, 8, 2, 2), 0);
    EXPECT_EQ(Red(b, 8, 2, 3), 163);
}

TEST(CButtonCtrlPixels, WhiteRowFiveIsJustBelowFull)
{
    const Buffer b = Generated(10, 20, *wxWHITE, false);
    // White leaves no room to brighten, so 254 here beside 255 in row 2 pins a loss of one in this
    // row's arithmetic.
    EXPECT_EQ(Red(b, 10, 4, 5), 254);
    EXPECT_EQ(Red(b, 10, 4, 2), 255);
    EXPECT_EQ(Red(b, 10, 0, 10), 178); // frame of 255
}

TEST(CButtonCtrlPixels, PressedPictureDarkensAndLightensEdges)
{
    const Buffer b = Generated(8, 20, *wxBLACK, true);
    // These are nine tenths of the normal rows, cut to whole numbers: 170 gives 153, 163 gives 146
    // (from 146.7) and 132 gives 118 (from 118.8).
    const int expected[6] = {153, 146, 139, 132, 126, 118};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Red(b, 8, 3, 2 + i), expected[i]) << "row " << 2 + i;
    // The bottom frame row, 0 in the normal black picture, is lightened when pressed, while its
    // masked corners must stay masked.
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(Red(b, 8, x, 19), 76);
    for (int x : {0, 1, 6, 7})
        EXPECT_TRUE(IsMask(b, 8, x, 19));
    // One row up, the outline reaches one pixel further out on both sides, so the light edge
    // follows the rounded corner.
    EXPECT_EQ(Red(b, 8, 1, 18), 76);
    EXPECT_EQ(Red(b, 8, 6, 18), 76);
    // The right edge is lightened as well, but only between the corner rows.
    for (int y = 2; y <= 17; ++y)
        EXPECT_EQ(Red(b, 8, 7, y), 76) << "row " << y;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CButtonCtrlTest : public SkinWidgetTest
{
};

TEST_F(CButtonCtrlTest, StatePicturesOfAColourButton)
{
    CButtonCtrl button;
    // A middle grey can become both lighter and darker, so a lost shading step is not hidden at 0
    // or 255.
    button.m_clrButton = wxColour(100, 100, 100);
    const wxImage normal = Picture(button, CButtonCtrl::STATE_NORMAL);
    const wxImage over = Picture(button, CButtonCtrl::STATE_OVER);
    const wxImage down = Picture(button, CButtonCtrl::STATE_DOWN);
    ASSERT_TRUE(normal.IsOk() && over.IsOk() && down.IsOk());
    ASSERT_EQ(normal.GetSize(), wxSize(50, 20));

    // The expected pixels come from the same generators, so this test covers how DrawBmp picks and
    // converts them; the shading itself is pinned by the pixel tests above.
    const Buffer upBuffer = Generated(50, 20, button.m_clrButton, false);
    const Buffer downBuffer = Generated(50, 20, button.m_clrButton, true);
    for (int y = 0; y < 20; ++y)
    {
        for (int x = 0; x < 50; ++x)
        {
            // A button in colour mode has no separate look for the pointer being over it.
            EXPECT_EQ(normal.GetRed(x, y), over.GetRed(x, y));
            const bool maskUp = IsMask(upBuffer, 50, x, y);
            EXPECT_EQ(normal.GetAlpha(x, y), maskUp ? 0 : 255) << x << "," << y;
            // The colour beneath a fully transparent pixel is not part of the contract, so only
            // visible pixels are compared.
            if (!maskUp)
                EXPECT_EQ(normal.GetRed(x, y), upBuffer[3 * (y * 50 + x)]) << x << "," << y;
            const bool maskDown = IsMask(downBuffer, 50, x, y);
            EXPECT_EQ(down.GetAlpha(x, y), maskDown ? 0 : 255) << x << "," << y;
            if (!maskDown)
                EXPECT_EQ(down.GetRed(x, y), downBuffer[3 * (y * 50 + x)]) << x << "," << y;
        }
    }
}

TEST_F(CButtonCtrlTest, OpacityAndCaptionOnTheCachedPicture)
{
    CButtonCtrl button;
    button.m_nAlpha = 50;
    // Writing the field does not redraw anything; the cached picture has to be rebuilt to pick up
    // the opacity.
    button.RebuildCache();
    const wxImage half = button.GetCachedBitmap()->ConvertToImage();
    // The masked corner stays fully transparent whatever the opacity is.
    EXPECT_EQ(half.GetAlpha(0, 0), 0);
    // Half of 255 is 127.5, cut to 127.
    EXPECT_EQ(half.GetAlpha(0, 10), 127);

    // The white caption shows up in the middle of a black button.
    bool white = false;
    // Glyph shapes depend on the installed font, so any bright pixel will do. Rows 8 to 12 of a
    // black button are plain 0, so a value above 200 there can only come from the caption.
    for (int x = 0; x < 50 && !white; ++x)
        for (int y = 8; y < 13 && !white; ++y)
            white = half.GetRed(x, y) > 200;
    EXPECT_TRUE(white);
}

TEST_F(CButtonCtrlTest, SaveToBmpWritesStatesAndHintsOnly)
{
    CButtonCtrl button;
    button.m_tooltip.m_strHint = "tip";
    EXPECT_TRUE(button.SaveToBmp(PathOf("n.png"), "OK", CButtonCtrl::STATE_NORMAL));
    EXPECT_TRUE(button.SaveToBmp(PathOf("h.png"), "tip", CButtonCtrl::STATE_HINT));
    // A hint without text has nothing to draw, so the call reports failure and must leave no file
    // behind.
    EXPECT_FALSE(button.SaveToBmp(PathOf("e.png"), "", CButtonCtrl::STATE_HINT));
    // 5 is not a state that can be saved, even with a caption given.
    EXPECT_FALSE(button.SaveToBmp(PathOf("x.png"), "OK", 5));
    EXPECT_TRUE(wxFileExists(PathOf("n.png")));
    EXPECT_FALSE(wxFileExists(PathOf("e.png")));
    EXPECT_FALSE(wxFileExists(PathOf("x.png")));
    wxImage hint(PathOf("h.png"));
    ASSERT_TRUE(hint.IsOk());
    // The corner pixel lies outside the hint's text and shows the background that the tooltip asks
    // for.
    EXPECT_EQ(wxColour(hint.GetRed(0, 0), hint.GetGreen(0, 0), hint.GetBlue(0, 0)),
              button.m_tooltip.m_clrBackground);
}

TEST_F(CButtonCtrlTest, DefaultsAndNames)
{
    CButtonCtrl button;
    EXPECT_EQ(button.GetWidgetName(), "Button");
    EXPECT_EQ(button.GetNormalWidgetRect(), wxRect(0, 0, 50, 20));
    EXPECT_EQ(button.m_clrButton, *wxBLACK);
    EXPECT_FALSE(button.m_bImage);
    EXPECT_EQ(button.m_strText, "Button");
    EXPECT_EQ(button.m_tipTextFont.m_clrText, *wxWHITE);
    EXPECT_EQ(button.m_tipTextFont.m_nAlign, 1);
    EXPECT_EQ(button.m_nAlpha, 100);

    // The counter is shared by all buttons in the process, so the expected names are worked out
    // from its value at this point.
    const int before = CButtonCtrl::m_nCount;
    std::unique_ptr<CWidget> first = button.Create(wxPoint(10, 20));
    std::unique_ptr<CWidget> second = button.Create(wxPoint(0, 0));
    EXPECT_EQ(first->GetWidgetName(), wxString::Format("Button%d", before + 1));
    EXPECT_EQ(second->GetWidgetName(), wxString::Format("Button%d", before + 2));
    EXPECT_EQ(first->GetWidgetRect(), wxRect(10, 20, 50, 20));
    // Create numbers the new widgets only; the button it is called on keeps its plain name.
    EXPECT_EQ(button.GetWidgetName(), "Button");
}

TEST_F(CButtonCtrlTest, EveryEditedPropertySurvivesTheFile)
{
    // A property still at its default would compare equal even if the file had lost it, so the
    // fields are given values of their own before the trip.
    CButtonCtrl button;
    button.SetNormalWidgetRect(wxRect(12, 34, 80, 30));
    button.SetWidgetName("Play");
    button.m_nButtonType = CButtonCtrl::BUTTON_TOGGLE;
    button.m_clrButton = wxColour(10, 20, 30);
    button.m_strOverImage = "Window/MainWindow/over.png";
    button.m_strDownImage = "Window/MainWindow/down.png";
    button.m_strSelNormalImage = "a.png";
    button.m_strSelOverImage = "b.png";
    button.m_strSelDownImage = "c.png";
    button.m_nHintType = 1;
    button.m_tooltip.m_strHint = "Start";
    button.m_tooltip.Time1 = 0.5;
    button.m_tooltipSel.m_strHint = "Stop";
    button.m_tooltipSel.m_strImage = "tip.jpg";
    button.m_strTabType = "g1";
    button.m_arrTabTypeList.Add("g1");
    button.m_arrTabTypeList.Add("g2");
    button.m_strText = "Go";
    button.m_tipTextFont.m_strFaceName = "DejaVu Sans";
    button.m_tipTextFont.m_nPointSize = 12;
    button.m_tipTextFont.m_bBold = true;
    button.m_tipTextFont.m_nAlign = 2;
    button.m_strSelText = "Halt";
    button.m_tipSelTextFont.m_clrText = wxColour(1, 2, 3);
    button.m_tipSelTextFont.m_bItalic = true;
    button.m_tipSelTextFont.m_nAlign = 0;
    button.m_bSelColorMode = false;
    button.m_clrSel = wxColour(200, 100, 50);
    button.m_nAlpha = 70;
    button.m_nAnchor = 4;
    button.m_bTransferHint = true;
    button.m_strTransferTarget = "Text1";

    CButtonCtrl read;
    RoundTrip(button, read);
    EXPECT_TRUE(read == button);
    // Equality ignores the transfer target, as CopiesAndComparison shows, so the transfer fields
    // are checked one by one.
    EXPECT_EQ(read.m_strTransferTarget, "Text1");
    EXPECT_TRUE(read.m_bTransferHint);

    // The type is stored as a word, so each of the four values has to survive its own trip through
    // the file.
    for (int type = 0; type < 4; ++type)
    {
        button.m_nButtonType = type;
        CButtonCtrl again;
        RoundTrip(button, again);
        EXPECT_EQ(again.m_nButtonType, type);
    }
}

TEST_F(CButtonCtrlTest, LenientReading)
{
    struct Case
    {
        const char* xml;
        int type;
        bool image;
        int hintType;
    };
    // Type words are case-sensitive, and TOGGLE falls back to 0. For IsImage the text false is
    // what turns m_bImage on; the other texts and a missing element leave it off. HintType keeps
    // leading digits, so 7a gives 7, while an empty element gives -1 and a missing one leaves 0.
    const Case cases[] = {
        {"<Button><Type>tab</Type><IsImage>true</IsImage><HintType>7a</HintType></Button>", 1,
         false, 7},
        {"<Button><Type>toggle</Type><IsImage>maybe</IsImage><HintType></HintType></Button>", 2,
         false, -1},
        {"<Button><Type>TOGGLE</Type><IsImage>false</IsImage><HintType>2</HintType></Button>", 0,
         true, 2},
        {"<Button><Type>DayToNight</Type></Button>", 3, false, 0},
    };
    for (const Case& c : cases)
    {
        wxStringInputStream in(c.xml);
        wxXmlDocument doc(in);
        CButtonCtrl button;
        ASSERT_TRUE(button.Read(doc.GetRoot()));
        EXPECT_EQ(button.m_nButtonType, c.type) << c.xml;
        EXPECT_EQ(button.m_bImage, c.image) << c.xml;
        EXPECT_EQ(button.m_nHintType, c.hintType) << c.xml;
    }

    // The later of the two selected appearances wins; tab groups append.
    wxStringInputStream in(
        "<Button><ToggleAppearance><NormalImage>t.png</NormalImage></ToggleAppearance>"
        "<D2NAppearance><NormalImage>d.png</NormalImage></D2NAppearance>"
        "<TabAppearance><TabTypeList>a</TabTypeList></TabAppearance></Button>");
    wxXmlDocument doc(in);
    CButtonCtrl button;
    button.Read(doc.GetRoot());
    // Reading the same element again overwrites the picture name but adds the group "a" a second
    // time, hence two entries below.
    button.Read(doc.GetRoot());
    EXPECT_EQ(button.m_strSelNormalImage, "d.png");
    EXPECT_EQ(button.m_arrTabTypeList.size(), 2u);
}

TEST_F(CButtonCtrlTest, PictureShowsWhatWasRead)
{
    // A button drawn before its properties were read would show the default black 50 x 20.
    wxStringInputStream in("<Button><Width>80</Width><Height>30</Height>"
                           "<Color>255,255,0,0</Color></Button>");
    wxXmlDocument doc(in);
    CButtonCtrl button;
    ASSERT_TRUE(button.Read(doc.GetRoot()));
    // No RebuildCache call comes before this: Read itself has to leave the cached picture up to
    // date.
    const wxImage shown = button.GetCachedBitmap()->ConvertToImage();
    EXPECT_EQ(shown.GetSize(), wxSize(80, 30));
    // The first of the four colour numbers is the alpha, so 255,255,0,0 is opaque red; taken as
    // red first, the green value would be 255.
    EXPECT_EQ(shown.GetRed(10, 10), 255);
    EXPECT_EQ(shown.GetGreen(10, 10), 0);
}

TEST_F(CButtonCtrlTest, CopiesAndComparison)
{
    CButtonCtrl button;
    button.SetIndex(5);
    CButtonCtrl copy(button);
    // The index belongs to one button's place and is not copied, so the copy starts at 0 and still
    // compares equal.
    EXPECT_EQ(copy.GetIndex(), 0);
    EXPECT_TRUE(copy == button);
    // The transfer target takes no part in the comparison, whereas the selected text changed below
    // does.
    copy.m_strTransferTarget = "elsewhere";
    EXPECT_TRUE(copy == button);
    copy.m_strSelText = "x";
    EXPECT_TRUE(copy != button);
}

TEST_F(CButtonCtrlTest, RedrawRequestsReachEachLiveButtonOnce)
{
    QMRedrawSubject* subject = Singleton<QMRedrawSubject>::Get();
    // Other observers may be registered in the shared subject, so only differences from this count
    // are checked.
    const size_t before = subject->GetCount();
    {
        CButtonCtrl a;
        auto b = std::make_unique<CButtonCtrl>();
        EXPECT_EQ(subject->GetCount(), before + 2);
        // Both buttons are already registered; assignment must neither add a second registration
        // nor drop the existing one.
        a = *b;
        EXPECT_EQ(subject->GetCount(), before + 2);
        b->m_clrButton = *wxRED;
        // A destroyed button has to leave the subject, or the notification below would call into
        // freed memory.
        b.reset();
        EXPECT_EQ(subject->GetCount(), before + 1);
        // Changing the field leaves the cached picture black; the red read below shows that the
        // notification made the button redraw.
        a.m_clrButton = *wxRED;
        subject->Notify(nullptr, EVENT_REDRAW_BUTTONS);
        EXPECT_EQ(a.GetCachedBitmap()->ConvertToImage().GetRed(10, 10), 255);
    }
    EXPECT_EQ(subject->GetCount(), before);
}

TEST_F(CButtonCtrlTest, ImageModeTakesThePictureSize)
{
    WritePicture("Window/MainWindow/n.png", 64, 32);
    CButtonCtrl button;
    button.m_bImage = true;
    button.SetMouseNormal0Image("Window/MainWindow/n.png", true, true);
    // The picture's size replaces the default 50 x 20.
    EXPECT_EQ(button.GetNormalWidgetRect().GetSize(), wxSize(64, 32));

    // OnSize makes this button the look of the next new ones.
    button.OnSize();
    // The remembered button sits in a process-wide singleton, so it outlives this test's own
    // button.
    EXPECT_TRUE(Singleton<wxConfigRemember>::Get()->m_btnRemember == button);
}

// Publishes a button with fixed names and an 800 x 600 window, so the tests differ only in the
// button they set up.
class CButtonCtrlExportTest : public SkinWidgetTest
{
protected:
    // Returns the first element created under a fresh parent, or null if there is none. The
    // fixture owns the parent, so the returned node stays valid only until the next Export or the
    // end of the test.
    wxXmlNode* Export(CButtonCtrl& button)
    {
        m_parent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "QMMainWindow");
        CPublishProgressDialog progress("Publish", "working");
        // An ASSERT macro cannot be used in a function that returns a value, so a failure is only
        // recorded and callers check the element for null.
        EXPECT_TRUE(button.Export(m_parent.get(), &progress, m_strOut, "tour", "MainWindow",
                                  wxSize(800, 600), SCENE_SPHERICAL));
        return m_parent->GetChildren();
    }

    std::unique_ptr<wxXmlNode> m_parent;
};

TEST_F(CButtonCtrlExportTest, NormalButton)
{
    CButtonCtrl button;
    button.SetWidgetName("Button1");
    button.SetNormalWidgetRect(wxRect(700, 550, 50, 20));
    button.m_nAnchor = 4; // bottom-right
    button.m_tooltip.m_strHint = "Play";
    button.m_tooltipSel.m_strHint = "Pause";
    wxXmlNode* element = Export(button);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), "QMButton");
    // The comparison covers the order of the children as well as their names.
    const std::vector<wxString> expected = {
        "className", "name",       "alpha", "zOrder", "location", "bounds",
        "normalText", "overText",  "pressText", "hint", "selhint", "ButtonType", "tabGroup"};
    EXPECT_EQ(ChildNames(element), expected);
    // The published file numbers anchors differently from the widget: 4 here becomes 8.
    EXPECT_EQ(ChildText(element, "location"), "8");
    // The position is measured from the anchored corner: 700 - 800 = -100 and 550 - 600 = -50,
    // while the size is kept.
    EXPECT_EQ(ChildText(element, "bounds"), "-100,-50,50,20");
    EXPECT_EQ(ChildText(element, "normalText"), "images/Button1_Normal.png");
    EXPECT_EQ(ChildText(element, "overText"), "images/Button1_Over.png");
    EXPECT_EQ(ChildText(element, "pressText"), "images/Button1_Press.png");
    EXPECT_EQ(ChildText(element, "hint"), "resources/Button1_Hint.png");
    EXPECT_EQ(ChildText(element, "selhint"), "resources/Button1_SelHint.png");
    EXPECT_EQ(ChildText(element, "ButtonType"), "Default");
    EXPECT_EQ(ChildText(element, "tabGroup"), "Default");

    const std::set<wxString> images = ZipEntries(m_strOut + "images_tour.zip");
    // Comparing whole sets also shows that nothing else slipped into the archive.
    EXPECT_EQ(images, (std::set<wxString>{"images/Button1_Normal.png", "images/Button1_Over.png",
                                          "images/Button1_Press.png"}));
    const std::set<wxString> resources = ZipEntries(m_strOut + "resources_tour.zip");
    EXPECT_EQ(resources, (std::set<wxString>{"resources/Button1_Hint.png",
                                             "resources/Button1_SelHint.png"}));
    // The generated picture is stored in the project's window folder too, not just in the
    // published output.
    EXPECT_TRUE(wxFileExists(ProjectFile("Window/MainWindow/Button1_Normal.png")));
}

TEST_F(CButtonCtrlExportTest, EmptyHintsAskForNoPicture)
{
    CButtonCtrl button;
    button.SetWidgetName("Button1");
    // A picture left by an earlier publish, when the hint still had a text.
    WritePicture("Window/MainWindow/Button1_SelHint.png", 8, 8);
    wxXmlNode* element = Export(button);
    ASSERT_NE(element, nullptr);
    // A hint without text and picture must not be reported as a missing file.
    EXPECT_TRUE(m_project->m_arrMissed.empty()) << wxJoin(m_project->m_arrMissed, ' ');
    EXPECT_FALSE(wxFileExists(m_strOut + "resources_tour.zip"));
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/Button1_SelHint.png"));
    // The keys stay, naming no file the tour lacks.
    EXPECT_EQ(ChildText(element, "hint"), "");
    EXPECT_EQ(ChildText(element, "selhint"), "");
}

// A hint picture comes from the project, wherever it lies there, under its own name; one
// the project lacks is listed and the hint falls back on its text.
TEST_F(CButtonCtrlExportTest, PictureHintsAreCopiedFromTheProject)
{
    // The two pictures lie in different project folders and differ in size, so a mix-up between
    // them would show in the checks below.
    WritePicture("Window/MainWindow/info_hint.png", 30, 14);
    WritePicture("Pictures/night.png", 12, 6);
    CButtonCtrl button;
    button.SetWidgetName("Info");
    button.m_nButtonType = CButtonCtrl::BUTTON_TAB;
    button.m_tooltip.m_strImage = "Window/MainWindow/info_hint.png";
    button.m_tooltipSel.m_strImage = "Pictures/night.png";
    wxXmlNode* element = Export(button);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(m_project->m_arrMissed.empty()) << wxJoin(m_project->m_arrMissed, ' ');
    // Only the file name is kept; the project folder in front of it is replaced by resources.
    EXPECT_EQ(ChildText(element, "hint"), "resources/info_hint.png");
    EXPECT_EQ(ChildText(element, "selhint"), "resources/night.png");
    EXPECT_EQ(wxImage(m_strOut + "resources/info_hint.png").GetSize(), wxSize(30, 14));
    EXPECT_EQ(wxImage(m_strOut + "resources/night.png").GetSize(), wxSize(12, 6));
    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip"),
              (std::set<wxString>{"resources/info_hint.png", "resources/night.png"}));

    CButtonCtrl lacking;
    lacking.SetWidgetName("Lost");
    lacking.m_tooltip.m_strImage = "Pictures/gone.png";
    lacking.m_tooltip.m_strHint = "Gone";
    // This frees the previous parent, so the earlier element must not be used after this line.
    element = Export(lacking);
    ASSERT_NE(element, nullptr);
    // The missing picture is listed by the path the button gave, not by its published name.
    EXPECT_EQ(m_project->m_arrMissed, wxArrayString(1, "Pictures/gone.png"));
    // The fallback picture is drawn from the hint's text and named after the button, as for a hint
    // that had no picture at all.
    EXPECT_EQ(ChildText(element, "hint"), "resources/Lost_Hint.png");
    EXPECT_TRUE(wxImage(m_strOut + "resources/Lost_Hint.png").IsOk());
}

TEST_F(CButtonCtrlExportTest, TabButton)
{
    CButtonCtrl button;
    button.SetWidgetName("Tab1");
    button.m_nButtonType = CButtonCtrl::BUTTON_TAB;
    button.m_strTabType = "g2";
    button.m_arrTabTypeList.Add("g1");
    button.m_arrTabTypeList.Add("g2");
    wxXmlNode* element = Export(button);
    const std::vector<wxString> names = ChildNames(element);
    // The first eleven children, className to selhint, are common to the button types and are
    // checked in NormalButton; the part that depends on the type starts at ButtonType.
    const std::vector<wxString> tail(names.begin() + 11, names.end());
    // Each group in the list gets its own TabTypeList element, so two groups give two of them.
    EXPECT_EQ(tail, (std::vector<wxString>{"ButtonType", "TabType", "TabTypeList", "TabTypeList",
                                           "tabGroup"}));
    EXPECT_EQ(ChildText(element, "ButtonType"), "Tab");
    EXPECT_EQ(ChildText(element, "TabType"), "g2");
}

TEST_F(CButtonCtrlExportTest, ToggleButtonWithGeneratedSelection)
{
    CButtonCtrl button;
    button.SetWidgetName("Button2");
    button.m_nButtonType = CButtonCtrl::BUTTON_TOGGLE;
    button.m_strSelText = "On";
    button.m_tooltipSel.m_strHint = "Switch";
    button.m_tooltipSel.Time1 = 0.25;
    button.m_tooltipSel.Time2 = 2.0;
    wxXmlNode* element = Export(button);
    const std::vector<wxString> names = ChildNames(element);
    const std::vector<wxString> tail(names.begin() + 11, names.end());
    EXPECT_EQ(tail, (std::vector<wxString>{
                        "ButtonType", "action", "selectNormalImg", "selectPressImg",
                        "selectOverImg", "selectNormalText", "selectPressText", "selectOverText",
                        "selectHint", "selectHintTriggerTime", "selectHintDisplayTime",
                        "tabGroup"}));
    EXPECT_EQ(ChildText(element, "ButtonType"), "Toggle");
    EXPECT_EQ(ChildText(element, "action"), "switchToParityScene()");
    // The suffix _2 marks the picture of the Img key; the matching Text key names the same file
    // without it.
    EXPECT_EQ(ChildText(element, "selectNormalImg"),
              "images/togButton_normal_MainWindow_Button2_2.png");
    EXPECT_EQ(ChildText(element, "selectNormalText"),
              "images/togButton_normal_MainWindow_Button2.png");
    // Times are held in seconds and published in milliseconds with six decimals: 0.25 becomes
    // 250.000000 and 2.0 becomes 2000.000000.
    EXPECT_EQ(ChildText(element, "selectHintTriggerTime"), "250.000000");
    EXPECT_EQ(ChildText(element, "selectHintDisplayTime"), "2000.000000");

    wxXmlNode* hint = nullptr;
    // selectHint has children of its own, so the node itself is needed and not just its text.
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == "selectHint")
            hint = child;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(ChildNames(hint), (std::vector<wxString>{"QMFontStruct", "hintValue"}));
    EXPECT_EQ(ChildText(hint, "hintValue"), "Switch");
    // The first child of the hint is QMFontStruct, as the check above on the order of names has
    // shown.
    EXPECT_EQ(ChildNames(hint->GetChildren()),
              (std::vector<wxString>{"FontFaceName", "Size", "Color", "IsBold", "IsItalics",
                                     "BgColor", "BorderColor", "Layout", "Wrap"}));

    const std::set<wxString> images = ZipEntries(m_strOut + "images_tour.zip");
    // Three states with two pictures each make six files that have to be in the archive.
    for (const char* kind : {"normal", "press", "over"})
    {
        const wxString stem = wxString("images/togButton_") + kind + "_MainWindow_Button2";
        EXPECT_EQ(images.count(stem + "_2.png"), 1u) << stem;
        EXPECT_EQ(images.count(stem + ".png"), 1u) << stem;
    }
}

TEST_F(CButtonCtrlExportTest, DayToNightButtonWithSelectedImages)
{
    WritePicture("Window/MainWindow/night.png", 40, 20);
    WritePicture("Window/MainWindow/tip.jpg", 10, 10);
    CButtonCtrl button;
    button.SetWidgetName("B");
    button.m_nButtonType = CButtonCtrl::BUTTON_DAY_TO_NIGHT;
    // With colour mode off, the selected look comes from the picture files named below. No over
    // picture is set, which is why selectOverImg is missing from the expected names and
    // selectOverText is empty.
    button.m_bSelColorMode = false;
    button.m_strSelText = "Night";
    button.m_strSelNormalImage = "Window/MainWindow/night.png";
    button.m_strSelDownImage = "Window/MainWindow/night.png";
    button.m_tooltipSel.m_strImage = "Window/MainWindow/tip.jpg";
    wxXmlNode* element = Export(button);
    const std::vector<wxString> names = ChildNames(element);
    const std::vector<wxString> tail(names.begin() + 11, names.end());
    // With pictures from files, each Img key is followed directly by its Text key, unlike the
    // generated case, where the three Img keys come first.
    EXPECT_EQ(tail, (std::vector<wxString>{
                        "ButtonType", "action", "selectNormalImg", "selectNormalText",
                        "selectPressImg", "selectPressText", "selectOverText", "selectHint",
                        "selectHintTriggerTime", "selectHintDisplayTime", "tabGroup"}));
    EXPECT_EQ(ChildText(element, "ButtonType"), "DayToNight");
    EXPECT_EQ(ChildText(element, "selectOverText"), "");
    EXPECT_EQ(ChildText(element, "selectPressImg"), "images/togButton_press_MainWindow_B_2.png");
    // The hint picture is published twice: under its own name for selhint, and under a name built
    // from the window and the button, with its jpg extension kept.
    EXPECT_EQ(ChildText(element, "selhint"), "resources/tip.jpg");

    const std::set<wxString> images = ZipEntries(m_strOut + "images_tour.zip");
    EXPECT_EQ(images.count("images/togButton_normal_MainWindow_B.png"), 1u);
    EXPECT_EQ(images.count("images/togButton_normal_MainWindow_B_2.png"), 1u);
    const std::set<wxString> resources = ZipEntries(m_strOut + "resources_tour.zip");
    EXPECT_EQ(resources.count("resources/MainWindow_toggleBtn_B.jpg"), 1u);
    EXPECT_EQ(resources.count("resources/tip.jpg"), 1u);
    // The staged copies that only fed the archives are gone.
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/night.png"));
}

TEST_F(CButtonCtrlExportTest, NamesNeverLeaveTheirFolders)
{
    CButtonCtrl button;
    // The setter refuses a name with a path in it, so the only way to get one into a button here
    // is to read it from a file.
    EXPECT_FALSE(button.SetWidgetName("../evil"));
    // A name as stored in a file is kept, and made safe where it names files.
    wxStringInputStream in("<Button><Name>../evil</Name></Button>");
    wxXmlDocument doc(in);
    button.Read(doc.GetRoot());
    EXPECT_EQ(button.GetWidgetName(), "../evil");
    wxXmlNode* element = Export(button);
    // Each character of "../" becomes an underscore, so ../evil turns into ___evil.
    EXPECT_EQ(ChildText(element, "normalText"), "images/___evil_Normal.png");
    // Unchanged, the name would have climbed out of the window's own folder and put the picture
    // here.
    EXPECT_FALSE(wxFileExists(m_project->m_strDir + "/Window/evil_Normal.png"));
    for (const wxString& entry : ZipEntries(m_strOut + "images_tour.zip"))
        EXPECT_FALSE(entry.Contains("..")) << entry;
}

TEST_F(CButtonCtrlExportTest, CancelAbandonsTheElement)
{
    CButtonCtrl button;
    wxXmlNode parent(wxXML_ELEMENT_NODE, "QMMainWindow");
    CPublishProgressDialog progress("Publish", "working");
    // Puts the dialog into the state in which Export gives up by throwing.
    progress.EnableAbort(false);
    EXPECT_THROW(button.Export(&parent, &progress, m_strOut, "tour", "MainWindow",
                               wxSize(800, 600), SCENE_SPHERICAL),
                 CustomException);
    // The half-built element must not be attached to the parent, so a cancelled publish leaves no
    // partial button in the tree.
    EXPECT_EQ(parent.GetChildren(), nullptr);
}
