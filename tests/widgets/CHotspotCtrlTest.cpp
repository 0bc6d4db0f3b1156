// The rectangular hotspot: its project element on every kind of owner, copies, the
// composition of picture and caption, the generated colour pictures, and its player node
// with the pictures and archive it publishes.
#include "widgets/SkinWidgetFixture.h"

#include "actions/CSwitchToSceneBehavior.h"
#include "editor/CPasteWidgetCmd.h"
#include "model/CGraphDrawModel.h"
#include "model/ImageOps.h"
#include "model/NumberText.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/WidgetExport.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <algorithm>
#include <clocale>

namespace
{
// The expected angles are text, not doubles, so the test checks exactly what FormatCDouble writes,
// down to rounding residues such as 179.999997.
struct CubeCase
{
    // Top-left corner of a 40x40 hotspot in strip pixels. The angles belong to its centre, so
    // 2480,480 stands for 2500,500.
    int x, y;
    const char* pan;
    const char* tilt;
};

// Bounding box of the pixels that pass `test`; empty when none does.
template <class Test>
wxRect BoxOf(const wxImage& image, Test test)
{
    // The minimums start one past the last pixel and the maximums at -1, so the first match
    // replaces all four and an image without a match leaves maxX negative.
    int minX = image.GetWidth(), minY = image.GetHeight(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (test(image, x, y))
            {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    // Both ends are inclusive, hence the +1: a single match at (4,4) gives a 1x1 rectangle, not an
    // empty one.
    return maxX < 0 ? wxRect() : wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

// Only fully opaque pure red counts, so a picture pixel blended with caption text falls out of the
// red box. The image must have an alpha channel, because GetAlpha reads it.
bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetAlpha(x, y) == 255 && image.GetRed(x, y) == 255 &&
           image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}

// Whatever is not transparent and not pure red is taken as caption. Faint antialiased edges count
// too, so a box built from this covers the whole glyphs.
bool IsInk(const wxImage& image, int x, int y)
{
    return image.GetAlpha(x, y) != 0 && !IsRed(image, x, y);
}
} // namespace

// Six 1000-pixel faces lie side by side, so x picks the face and the offset from the face's centre
// gives the angles. For the hotspot at 0,0 the centre is 20,20, which is 480 of 500 pixels left of
// and above the middle: pan is 360 - atan(0.96) = 316.169 and tilt is atan(0.96 / sqrt(1 + 0.96²))
// = 34.704.
TEST(CalCubicPT, CentresOfAStripOfSixFaces)
{
    const CubeCase cases[] = {{2480, 480, "179.999997", "0.000000"},
                              {480, 480, "360.000000", "0.000000"},
                              {4480, 480, "180.000000", "90.000002"},
                              {0, 0, "316.169139", "34.703834"}};
    // The centre of the first face comes out as 360 and not 0. A change that normalises pan to
    // start at 0 would alter published values and fail here.
    for (const CubeCase& c : cases)
    {
        double pan = 0, tilt = 0;
        calCubicPT(c.x, c.y, 40, 40, 6000, 1000, pan, tilt);
        EXPECT_EQ(FormatCDouble(pan), c.pan) << c.x << "," << c.y;
        EXPECT_EQ(FormatCDouble(tilt), c.tilt) << c.x << "," << c.y;
    }
    // Stacked faces give the same angles as the same faces side by side.
    double pan = 0, tilt = 0, stackedPan = 0, stackedTilt = 0;
    // Both calls address the same spot, 300,700 inside the third face: 2300 is 2 * 1000 + 300
    // across the strip, and 2700 is 2 * 1000 + 700 down the stack.
    calCubicPT(2300, 700, 40, 40, 6000, 1000, pan, tilt);
    calCubicPT(300, 2700, 40, 40, 1000, 6000, stackedPan, stackedTilt);
    EXPECT_NEAR(pan, stackedPan, 1e-9);
    EXPECT_NEAR(tilt, stackedTilt, 1e-9);
}

// The fixture base supplies the project, the output folder and m_exportParent. The helpers here
// build a hotspot and run one export, so that a test can look at the resulting node by child name.
class CHotspotCtrlTest : public SkinWidgetTest
{
protected:
    // A hotspot as a scene's layer would hold it.
    static std::unique_ptr<CHotspotCtrl> Spot(const wxRect& rect, const wxString& name = "Door")
    {
        // The rectangle is set through the normal, unzoomed setter, so the coordinates in the
        // tests are those of zoom 1.
        auto spot = std::make_unique<CHotspotCtrl>();
        spot->SetWidgetName(name);
        spot->SetNormalWidgetRect(rect);
        return spot;
    }

    // The player node of `spot` exported with the owner's arguments into m_strOut.
    wxXmlNode* ExportAs(CHotspotCtrl& spot, const wxString& ownerFolder, const wxString& tag,
                        const wxSize& size, int sceneType)
    {
        // The parent is kept in the fixture because it owns the returned node. The next ExportAs
        // replaces it, so a node from an earlier call must not be used after that.
        m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "HotspotSet");
        CPublishProgressDialog progress("Publish", "working");
        // EXPECT is used because gtest's ASSERT macros need a void function. A failed export still
        // returns, so callers check the node for null before reading it.
        EXPECT_TRUE(spot.Export(m_exportParent.get(), &progress, ownerFolder, "tour", tag, size,
                                static_cast<SceneType>(sceneType)));
        // The parent starts empty, so its first child is the exported node, or null if nothing was
        // appended.
        return m_exportParent->GetChildren();
    }
};

TEST_F(CHotspotCtrlTest, WrittenAndReadBackEqualOnEveryOwner)
{
    // Only the normal picture exists on disk. That is enough for the reader to end up with a valid
    // normal bitmap, which is checked after the round trip.
    WritePicture("Scene/Hotspot/n.png", 16, 16);
    for (const bool online : {false, true})
    {
        SCOPED_TRACE(online ? "online map" : "scene or map");
        auto spot = Spot(wxRect(120, 80, 30, 20));
        spot->m_bOnlineMap = online;
        // A scene hotspot leaves both at 0, since its element has X and Y taken up by the pixel
        // position.
        spot->m_dLng = online ? 12.5 : 0.0;
        spot->m_dLat = online ? -33.8675 : 0.0;
        spot->SetMouseNormalImage("Scene/Hotspot/n.png", true, false);
        spot->SetMouseOverImage("Scene/Hotspot/o.png", false, false);
        // Reading a picture path applies the remembered rectangle; place the hotspot after.
        // On the online map "X" and "Y" hold the longitude and latitude instead.
        spot->SetNormalWidgetRect(online ? wxRect(0, 0, 30, 20) : wxRect(120, 80, 30, 20));
        spot->m_bColorMode = true;
        spot->m_clrHotspot = wxColour(10, 20, 30);
        spot->m_nTextAlign = 1;
        spot->m_bWrap = true;
        spot->m_bScaleable = true;
        spot->m_bHideInitially = true;
        spot->m_bStreetView = true;
        spot->m_nAlpha = 60;
        spot->m_strText = "Enter";
        spot->m_tooltip.m_strHint = "The hall";
        spot->m_tooltipSel.m_strFaceName = "DejaVu Sans";
        spot->m_tooltipSel.m_nPointSize = 14;
        spot->m_strHsType = "Arrow";
        spot->m_bTransferHint = true;
        spot->m_strTransferTarget = "Panel";

        CHotspotCtrl read;
        // The owner kind is not taken from the element, so it has to be set before reading: it
        // decides whether X and Y become map coordinates or a pixel position.
        read.m_bOnlineMap = online;
        RoundTrip(*spot, read);
        EXPECT_TRUE(read == *spot);
        // Checked on its own because operator== ignores the type text, so a lost hsType would pass
        // the comparison above.
        EXPECT_EQ(read.m_strHsType, "Arrow");
        EXPECT_TRUE(read.m_bTransferHint);
        EXPECT_EQ(read.m_strTransferTarget, "Panel");
        EXPECT_TRUE(read.GetNormalBitmap().IsOk());
        // On the online map the position stays 0,0 and just the size comes back, as X and Y
        // carried 12.5 and -33.8675.
        EXPECT_EQ(read.GetNormalWidgetRect(), online ? wxRect(0, 0, 30, 20) : wxRect(120, 80, 30, 20));
    }
}

TEST_F(CHotspotCtrlTest, ReadTakesChildrenInAnyOrderAndSkipsUnknownOnes)
{
    // The document owns the node tree, so it has to outlive the call to Read.
    auto doc = std::make_unique<wxXmlDocument>();
    wxStringInputStream in(
        "<Hotspot><Height>20</Height><Mystery>1</Mystery><Name>Spot</Name>"
        "<X>12.5</X><Width>30</Width><Y>8.25</Y><IsImage>false</IsImage>"
        "<Color>oops</Color><alpha>x</alpha><textAlign>2</textAlign></Hotspot>");
    ASSERT_TRUE(doc->Load(in));
    CHotspotCtrl online;
    // Set before Read, otherwise 12.5 and 8.25 would be taken as a pixel position.
    online.m_bOnlineMap = true;
    ASSERT_TRUE(online.Read(doc->GetRoot()));
    EXPECT_EQ(online.GetWidgetName(), "Spot");
    EXPECT_DOUBLE_EQ(online.m_dLng, 12.5);
    EXPECT_DOUBLE_EQ(online.m_dLat, 8.25);
    EXPECT_EQ(online.GetNormalWidgetRect().GetPosition(), wxPoint(0, 0));
    // The stored flag is the inverse of the member: IsImage false means colour mode on.
    EXPECT_TRUE(online.m_bColorMode);
    // Values that cannot be parsed do not make Read fail. The colour "oops" becomes white and the
    // alpha "x" becomes 0, while the children after them are still read.
    EXPECT_EQ(online.m_clrHotspot, *wxWHITE);
    EXPECT_EQ(online.m_nAlpha, 0);
    EXPECT_EQ(online.m_nTextAlign, 2);
}

TEST_F(CHotspotCtrlTest, ColourModeIsStoredAsImageFalseAndDrawingKeepsThePlacement)
{
    auto spot = Spot(wxRect(0, 0, 40, 40));
    spot->m_bColorMode = true;
    wxBitmap canvas(60, 60);
    {
        // The inner scope ends the memory DC, which releases the canvas bitmap before the rest of
        // the test.
        wxMemoryDC dc(canvas);
        spot->Draw(dc);
    }
    wxXmlNode parent(wxXML_ELEMENT_NODE, "CommonWidget");
    ASSERT_TRUE(spot->Write(&parent));
    EXPECT_EQ(ChildText(parent.GetChildren(), "IsImage"), "false");
    // The hotspot has no caption, and an empty caption is drawn as picture only. The default
    // placement 3 must still be what is saved, so drawing may not write its temporary choice into
    // the member.
    EXPECT_EQ(ChildText(parent.GetChildren(), "textAlign"), "3");
    // The whole list is compared in order, so adding, dropping or moving a child of the project
    // element fails here and has to be a deliberate change of the format.
    EXPECT_EQ(ChildNames(parent.GetChildren()),
              (std::vector<wxString>{"Index", "Name", "X", "Y", "Width", "Height", "NormalImage",
                                     "MouseDownImage", "MouseOverImage", "Tooltip", "IsZoom",
                                     "IsHideInitially", "HintFont", "Text", "IsImage", "Color",
                                     "isUsingStreetView", "alpha", "textAlign", "IsWrap",
                                     "hsType", "IsTransferHint", "TransferTarget",
                                     "multilanguage"}));
}

TEST_F(CHotspotCtrlTest, CopiesComparePropertiesOnlyAndOnlyAPasteLoadsPictures)
{
    WritePicture("Scene/Hotspot/n.png", 16, 16);
    auto spot = Spot(wxRect(5, 5, 40, 40));
    spot->SetMouseNormalImage("Scene/Hotspot/n.png", true, false);
    ASSERT_TRUE(spot->GetNormalBitmap().IsOk());

    // An undo copy keeps the path only; assigning it onto a live widget loads.
    std::unique_ptr<CWidget> snapshot = spot->Clone();
    // The clone is a full hotspot behind a CWidget pointer. The reference stays valid while
    // snapshot lives, and the later steps change the clone through it.
    auto& kept = static_cast<CHotspotCtrl&>(*snapshot);
    EXPECT_EQ(kept.GetMouseNormalImage(), "Scene/Hotspot/n.png");
    EXPECT_FALSE(kept.GetNormalBitmap().IsOk());
    // Assignment, unlike Clone, resolves the copied path into a bitmap, which is what makes a
    // restored hotspot drawable again.
    CHotspotCtrl live;
    live = kept;
    EXPECT_TRUE(live.GetNormalBitmap().IsOk());

    // Actions and the type text take no part in the comparison.
    kept.AddBehavior(std::make_unique<CSwitchToSceneBehavior>());
    kept.m_strHsType = "Other";
    EXPECT_TRUE(kept == *spot);
    // The default is 3, so 0 is a real change. It shows that the equality above came from ignoring
    // two members and not from a comparison that accepts everything.
    kept.m_nTextAlign = 0;
    EXPECT_TRUE(kept != *spot);

    CGraphDrawModel layer;
    // The clipboard holds raw pointers, so release() gives up the unique_ptr's ownership before
    // the pointer goes into the list.
    layer.m_arrClipboard.push_back(spot->Clone().release());
    CPasteWidgetCmd paste(&layer, wxPoint(50, 60));
    ASSERT_EQ(paste.GetCopies().size(), 1u);
    const auto& pasted = static_cast<const CHotspotCtrl&>(*paste.GetCopies()[0]);
    EXPECT_TRUE(pasted.GetNormalBitmap().IsOk());
    // The position comes from the paste point and the size from the source, so 5,5,40,40 becomes
    // 50,60,40,40.
    EXPECT_EQ(pasted.GetWidgetRect(), wxRect(50, 60, 40, 40));
    // The paste flag belongs to the copies. If it stayed set on the clipboard entry, later clones
    // of that entry would no longer be plain ones.
    EXPECT_FALSE(layer.m_arrClipboard[0]->m_bPaste);
}

TEST_F(CHotspotCtrlTest, CreatedHotspotsCountUpAndTakeTheGlobalHint)
{
    // The counter is static and shared by all tests in the process, so it is reset here to make
    // the first name Hotspot1 whatever ran before.
    CHotspotCtrl::m_nCount = 0;
    CHotspotCtrl prototype;
    auto first = prototype.Create(wxPoint(10, 20));
    auto second = prototype.Create(wxPoint(0, 0));
    EXPECT_EQ(first->GetWidgetName(), "Hotspot1");
    EXPECT_EQ(second->GetWidgetName(), "Hotspot2");
    EXPECT_EQ(first->GetWidgetRect(), wxRect(10, 20, 40, 40));

    // Zoom changes just the displayed rectangle: the default 40x40 shows as 80x80 at factor 2
    // while the normal rectangle keeps its size. Code that saves or publishes must use the normal
    // one.
    CHotspotCtrl zoomed;
    zoomed.SetZoomFactor(2);
    EXPECT_EQ(zoomed.GetWidgetRect().GetSize(), wxSize(80, 80));
    EXPECT_EQ(zoomed.GetNormalWidgetRect().GetSize(), wxSize(40, 40));
}

// A link stores its target by scene name, so a rename has to walk from the layer through each
// widget's behaviours, or the link would go on pointing at "Pier".
TEST_F(CHotspotCtrlTest, RenamingASceneRenamesTheLinkOfAHotspot)
{
    CGraphDrawModel layer;
    auto spot = Spot(wxRect(0, 0, 40, 40));
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = "Pier";
    spot->AddBehavior(std::move(link));
    layer.m_arrWidgets.push_back(spot.release());
    layer.ReName("Pier", "Quay", nullptr);
    EXPECT_EQ(static_cast<CSwitchToSceneBehavior&>(*layer.m_arrWidgets[0]->GetBehaviors()[0])
                  .DestSceneName,
              "Quay");
}

TEST_F(CHotspotCtrlTest, CaptionPlacementsPutTheTextAroundThePicture)
{
    WritePicture("Scene/Hotspot/red.png", 10, 10, *wxRED);
    Tooltip font;
    font.m_strFaceName = "DejaVu Sans";
    font.m_nPointSize = 8;
    font.m_clrText = *wxBLACK;
    int cw = 0, ch = 0;
    // The caption is measured with the same font the hotspot draws with, so the expected positions
    // follow the installed font instead of fixed numbers.
    CalTextSize("Go", font, cw, ch);
    const int W = 80, H = 60, iw = 10, ih = 10;
    // Picture and caption are centred as one block. If the caption measured 14x14, x0 would be (80
    // - 14 - 10) / 2 = 28 and top (60 - 14 - 10) / 2 = 18. The clamp to 0 covers a block larger
    // than the hotspot.
    const int x0 = std::max((W - cw - iw) / 2, 0);
    const int top = std::max((H - ch - ih) / 2, 0);
    // Placement 0 puts the caption left of the picture, 1 right, 2 above, 3 below, and 4 draws no
    // caption. With 0 the picture sits at 80 - 10 - 2 = 68 across and 25 down; with 4 it sits one
    // pixel up and left of the centre, at 34,24.
    const struct
    {
        int placement;
        wxPoint picture;
        wxRect textArea; // where every pixel of the caption must lie
    } cases[] = {
        {0, wxPoint(W - iw - 2, (H - ih) / 2), wxRect(0, 0, W - iw - 2, H)},
        {1, wxPoint(x0, (H - ih) / 2), wxRect(x0 + iw, 0, W - x0 - iw, H)},
        {2, wxPoint((W - iw) / 2, top + ch), wxRect(0, 0, W, top + ch)},
        {3, wxPoint((W - iw) / 2, top), wxRect(0, top + ih, W, H - top - ih)},
        {4, wxPoint((W - iw) / 2 - 1, (H - ih) / 2 - 1), wxRect()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.placement);
        auto spot = Spot(wxRect(0, 0, W, H));
        spot->SetMouseNormalImage("Scene/Hotspot/red.png", true, true);
        spot->m_nTextAlign = c.placement;
        wxBitmap composed;
        // Neither the blue passed here nor the black of the font is pure red, so whichever colour
        // is drawn, the caption is found as ink and kept apart from the picture.
        spot->HSDrawText(&composed, "Go", *wxBLUE, font, nullptr, nullptr, IMAGE_NORMAL);
        const wxImage image = composed.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        // An exact 10x10 box shows that the picture is neither scaled to the 80x60 hotspot nor
        // covered by the caption at its edges.
        EXPECT_EQ(BoxOf(image, IsRed), wxRect(c.picture, wxSize(iw, ih)));
        const wxRect ink = BoxOf(image, IsInk);
        if (c.placement == 4)
            EXPECT_TRUE(ink.IsEmpty());
        else
        {
            // Tested first, because a caption that was never drawn has no ink whose position could
            // be judged.
            EXPECT_FALSE(ink.IsEmpty());
            EXPECT_TRUE(c.textArea.Contains(ink)) << ink.x << "," << ink.y << " " << ink.width
                                                  << "x" << ink.height;
        }
    }
    // An empty caption is drawn as picture only and leaves the stored placement alone.
    auto spot = Spot(wxRect(0, 0, W, H));
    spot->SetMouseNormalImage("Scene/Hotspot/red.png", true, true);
    wxBitmap composed;
    spot->HSDrawText(&composed, "", *wxBLUE, font, nullptr, nullptr, IMAGE_NORMAL);
    EXPECT_EQ(BoxOf(composed.ConvertToImage(), IsRed),
              wxRect(wxPoint((W - iw) / 2 - 1, (H - ih) / 2 - 1), wxSize(iw, ih)));
    // The picture was drawn where placement 4 puts it, yet the member still holds its default 3.
    EXPECT_EQ(spot->m_nTextAlign, 3);
}

TEST_F(CHotspotCtrlTest, WrappedCaptionAboveATallBlockIsClipped)
{
    WritePicture("Scene/Hotspot/red.png", 10, 10, *wxRED);
    auto spot = Spot(wxRect(0, 0, 40, 30));
    spot->SetMouseNormalImage("Scene/Hotspot/red.png", true, true);
    // With the caption above, the text gets the height left over by the picture and a gap of 4: 30
    // - 10 - 4 = 16 rows. Six wrapped words in a 40-pixel width need more, which forces the cut.
    spot->m_nTextAlign = 2;
    spot->m_bWrap = true;
    Tooltip font;
    font.m_strFaceName = "DejaVu Sans";
    font.m_nPointSize = 9;
    wxBitmap composed;
    spot->HSDrawText(&composed, "one two three four five six", *wxBLUE, font, nullptr, nullptr,
                     IMAGE_NORMAL);
    const wxImage image = composed.ConvertToImage();
    const wxRect ink = BoxOf(image, IsInk);
    // GetBottom is inclusive, so a 16-row block starting at 0 ends at row 15. The picture then
    // begins at row 16, directly below.
    EXPECT_LE(ink.GetBottom(), 30 - 10 - 4 - 1) << "the block is cut to H - ih - 4";
    EXPECT_EQ(BoxOf(image, IsRed).GetTop(), 30 - 10 - 4);
}

TEST_F(CHotspotCtrlTest, ColourModeOverAndDownIgnoreTheHotspotColour)
{
    // Each vector gets one entry per colour, index 0 for red and 1 for blue, so the checks after
    // the loop compare the same state across colours.
    std::vector<std::string> over, down, normal;
    for (const wxColour& colour : {wxColour(255, 0, 0), wxColour(0, 0, 255)})
    {
        auto spot = Spot(wxRect(0, 0, 40, 40), "Spot");
        spot->m_bColorMode = true;
        spot->m_clrHotspot = colour;
        // The last argument selects the state: 0 normal, 1 over, 2 down. The files are overwritten
        // on the second pass, so their bytes are read into memory before that.
        ASSERT_TRUE(spot->SaveToBmp(PathOf("n.png"), "", 0));
        ASSERT_TRUE(spot->SaveToBmp(PathOf("o.png"), "", 1));
        ASSERT_TRUE(spot->SaveToBmp(PathOf("d.png"), "", 2));
        normal.push_back(ReadFile(PathOf("n.png")));
        over.push_back(ReadFile(PathOf("o.png")));
        down.push_back(ReadFile(PathOf("d.png")));
    }
    EXPECT_NE(normal[0], normal[1]);
    EXPECT_EQ(over[0], over[1]);
    EXPECT_EQ(down[0], down[1]);
}

TEST_F(CHotspotCtrlTest, BoundsForEveryOwnerEvenUnderACommaLocale)
{
    // One row per way of writing bounds. Panorama types publish the centre as pan and tilt: on a
    // 4000-wide cylinder a hotspot at 0,0 has its centre at 20,20, so pan is 20 / 4000 * 360 = 1.8
    // and tilt is atan(980 / (4000 / 2π)) = 56.99.
    const struct
    {
        // The tag matters besides the scene type: "floor" and "floorScenery" both use type 4, but
        // only the first gets the ",,0,0,0" tail.
        const char* tag;
        int sceneType;
        wxSize size;
        // For type 3 the centre is written as a fraction of the picture: (100 + 25) / 800 =
        // 0.15625 and (100 + 25) / 600 = 0.208333. Type 7 publishes these pixels unchanged.
        wxRect rect;
        bool online;
        // Compared as text, since the player splits on commas and a decimal comma or a different
        // number of digits would change the fields.
        const char* bounds;
    } cases[] = {
        {"hallScene", 0, wxSize(4000, 2000), wxRect(1980, 980, 40, 40), false,
         "180.000000,0.000000,40.000000,40.000000"},
        {"hallScene", 1, wxSize(4000, 2000), wxRect(1980, 980, 40, 40), false,
         "180.000000,0.000000,40.000000,40.000000"},
        {"hallScene", 1, wxSize(4000, 2000), wxRect(0, 0, 40, 40), false,
         "1.800000,56.991763,40.000000,40.000000"},
        {"hallScene", 2, wxSize(6000, 1000), wxRect(2480, 480, 40, 40), false,
         "179.999997,0.000000,40.000000,40.000000"},
        {"hallScene", 3, wxSize(800, 600), wxRect(100, 100, 50, 50), false,
         "0.156250,0.208333,50.000000,50.000000"},
        {"hallScene", 7, wxSize(800, 600), wxRect(100, 100, 50, 50), false, "100,100,50,50"},
        {"floor", 4, wxSize(800, 600), wxRect(120, 80, 40, 40), false, "120,80,40,40,,0,0,0"},
        {"floorScenery", 4, wxSize(800, 600), wxRect(0, 0, 80, 40), false,
         "0,0,80,40"},
        {"googlemap", 0, wxSize(0, 0), wxRect(0, 0, 40, 40), true,
         "12.345678,-33.867501,40,40,,0,0,0"},
    };
    // Copied into a string because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const bool german : {false, true})
    {
        wxLocale locale;
        if (german)
        {
            locale.Init(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
            ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
            // Proves that the comma locale is really active. Without this check the second pass
            // could succeed while still formatting with a point.
            ASSERT_EQ(wxString::Format("%.2f", 0.25), "0,25");
        }
        for (const auto& c : cases)
        {
            SCOPED_TRACE(wxString(c.tag) << " " << c.sceneType << (german ? " de" : ""));
            auto spot = Spot(c.rect);
            spot->m_bOnlineMap = c.online;
            // Set on every row but visible in the online map's bounds alone, rounded to six
            // places: 12.3456781 gives 12.345678 and -33.8675009 gives -33.867501.
            spot->m_dLng = 12.3456781;
            spot->m_dLat = -33.8675009;
            wxXmlNode* node = ExportAs(*spot, m_strOut + "x/", c.tag, c.size, c.sceneType);
            ASSERT_TRUE(node);
            EXPECT_EQ(ChildText(node, "bounds"), c.bounds);
        }
        // LC_NUMERIC is process-wide, so it is put back before later passes and tests format
        // numbers.
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
}

TEST_F(CHotspotCtrlTest, ExportWritesTheNodeThePicturesAndTheSceneArchive)
{
    auto spot = Spot(wxRect(1980, 980, 40, 40), "Door");
    spot->m_strText = "In";
    spot->m_tooltip.m_strHint = "The hall";
    spot->m_bHideInitially = true;
    spot->m_bTransferHint = true;
    spot->m_strTransferTarget = "Panel";
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = "Pier";
    spot->AddBehavior(std::move(link));
    spot->SetPriority(3);

    const wxString folder = m_strOut + "scene/hall_hs/";
    wxXmlNode* node = ExportAs(*spot, folder, "hallScene", wxSize(4000, 2000), SCENE_SPHERICAL);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetName(), "Hotspot");
    std::vector<wxString> names = ChildNames(node);
    // The order of the leading children is fixed. The action's own elements come between this head
    // and the last six, which is why both ends are compared and the middle is left open.
    const std::vector<wxString> head = {"className", "name",     "alpha",     "zOrder",
                                        "bounds",    "textImg",  "textAlign", "hsType",
                                        "isInitShow", "hintTarget"};
    // Fatal on purpose: the iterator arithmetic below would run outside the vector if the node had
    // fewer children.
    ASSERT_GE(names.size(), head.size() + 6);
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.begin() + head.size()), head);
    EXPECT_EQ(std::vector<wxString>(names.end() - 6, names.end()),
              (std::vector<wxString>{"overAction", "scaleable", "normalImg", "pressImg",
                                     "overImg", "hint"}));
    EXPECT_EQ(ChildText(node, "className"), "QMHotspot");
    EXPECT_EQ(ChildText(node, "zOrder"), "3");
    EXPECT_EQ(ChildText(node, "hsType"), "Default");
    // Written as the inverse of m_bHideInitially.
    EXPECT_EQ(ChildText(node, "isInitShow"), "false");
    EXPECT_EQ(ChildText(node, "hintTarget"), "Panel");
    EXPECT_EQ(ChildText(node, "normalImg"), "hall_hs/Door_Normal.png");
    EXPECT_EQ(ChildText(node, "pressImg"), "hall_hs/Door_Press.png");
    EXPECT_EQ(ChildText(node, "overImg"), "hall_hs/Door_Over.png");
    // The hint is named under "hall", without the "_hs" that the button pictures carry, although
    // its file is written to the same folder as theirs.
    EXPECT_EQ(ChildText(node, "hint"), "hall/Door_hint.png");
    // Loading each file instead of testing that it exists also catches an empty or truncated
    // picture.
    for (const char* file : {"Door_Normal.png", "Door_Press.png", "Door_Over.png", "Door_hint.png"})
        EXPECT_TRUE(wxImage(folder + file).IsOk()) << file;
    // The generated hint is an output of publishing and must not stay behind in the project
    // folder.
    EXPECT_FALSE(wxFileExists(ProjectFile("Scene/Hotspot/Door_hint.png")));

    const wxString archive = m_strOut + "scene/hall_hs.zip";
    // Entry names are project-relative paths, not the path in the node, and the button pictures
    // are left out of the archive.
    EXPECT_EQ(ZipEntries(archive), std::set<wxString>{"Scene/Hotspot/Door_hint.png"});
    wxString command = "unzip -t \"" + archive + "\"";
    wxArrayString output, errors;
    // An external unzip checks the archive's structure and checksums, so the tool must be
    // installed where the tests run.
    EXPECT_EQ(wxExecute(command, output, errors, wxEXEC_SYNC), 0) << command;
}

TEST_F(CHotspotCtrlTest, MapAndOnlineMapHintsUseTheMapFolderAndAUserHintImageIsKept)
{
    // The user's file has the very name a generated hint for "Pin" would get. Its unusual 12x8
    // size shows whether it was copied or replaced by a generated picture.
    WritePicture("Map/Hotspot/Pin_hint.png", 12, 8, *wxGREEN);
    auto spot = Spot(wxRect(10, 10, 40, 40), "Pin");
    spot->m_tooltip.m_strImage = "Map/Hotspot/Pin_hint.png";
    spot->m_bOnlineMap = true;
    const wxString folder = m_strOut + "map/googlemap/";
    wxXmlNode* node = ExportAs(*spot, folder, "googlemap", wxSize(0, 0), SCENE_SPHERICAL);
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "hint"), "googlemap/Pin_hint.png");
    // Removing generated hints from the project must spare a picture the user supplied, even under
    // this name.
    EXPECT_TRUE(wxFileExists(ProjectFile("Map/Hotspot/Pin_hint.png")));
    EXPECT_EQ(wxImage(folder + "Pin_hint.png").GetSize(), wxSize(12, 8));
    EXPECT_EQ(ZipEntries(m_strOut + "map/googlemap.zip"),
              std::set<wxString>{"Map/Hotspot/Pin_hint.png"});

    auto onMap = Spot(wxRect(10, 10, 40, 40), "Sign");
    onMap->m_tooltip.m_strHint = "Exit";
    // This export replaces the parent that owned the first node, so node is reassigned and the old
    // one is no longer read.
    node = ExportAs(*onMap, m_strOut + "map/floorMap/", "floorMap", wxSize(800, 600), SCENE_MAP);
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "hint"), "floor/Sign_hint.png");
    EXPECT_EQ(ZipEntries(m_strOut + "map/floorMap.zip"),
              std::set<wxString>{"Map/Hotspot/Sign_hint.png"});
}

TEST_F(CHotspotCtrlTest, ColourModeKeepsThePathsAndPublishesGeneratedPictures)
{
    WritePicture("Scene/Hotspot/n.png", 16, 16, *wxRED);
    auto spot = Spot(wxRect(0, 0, 40, 40), "Door");
    spot->SetMouseNormalImage("Scene/Hotspot/n.png", true, false);
    spot->m_bColorMode = true;
    const wxString folder = m_strOut + "scene/hall_hs/";
    wxXmlNode* node = ExportAs(*spot, folder, "hallScene", wxSize(4000, 2000), SCENE_SPHERICAL);
    ASSERT_TRUE(node);
    // Publishing in colour mode may not overwrite the chosen picture path, or switching back to
    // picture mode would have lost it.
    EXPECT_EQ(spot->GetMouseNormalImage(), "Scene/Hotspot/n.png");
    const wxString normal = ChildText(node, "normalImg");
    EXPECT_EQ(normal, "hall_hs/Door_Normal.png");
    // Generated from the template, not the red picture.
    const wxImage published(m_strOut + "scene/" + normal);
    ASSERT_TRUE(published.IsOk());
    // 20,20 is the middle of the 40x40 picture, where the red source would show if it had been
    // used.
    EXPECT_FALSE(IsRed(published, 20, 20));
}

TEST_F(CHotspotCtrlTest, CancelThrowsFromTheNextUpdateAndAppendsNoNode)
{
    auto spot = Spot(wxRect(0, 0, 40, 40));
    // A local parent is used because ExportAs expects success, while here the point is what
    // remains after a throw.
    wxXmlNode parent(wxXML_ELEMENT_NODE, "HotspotSet");
    CPublishProgressDialog progress("Publish", "working");
    progress.EnableAbort(false);
    EXPECT_THROW(spot->Export(&parent, &progress, m_strOut + "scene/hall_hs/", "tour",
                              "hallScene", wxSize(4000, 2000), SCENE_SPHERICAL),
                 CustomException);
    // The node may be attached only once the export has got through, so that a cancelled publish
    // leaves no half-filled hotspot in the tour.
    EXPECT_EQ(parent.GetChildren(), nullptr);
}

// A hotspot without a hint names no hint picture: the player would ask for a file the
// tour lacks.
TEST_F(CHotspotCtrlTest, AnEmptyHintNamesNoPicture)
{
    auto spot = Spot(wxRect(10, 10, 40, 40), "Quiet");
    wxXmlNode* node = ExportAs(*spot, m_strOut + "scene/hall_hs/", "hallScene", wxSize(2000, 1000),
                               SCENE_SPHERICAL);
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "hint"), "");
    EXPECT_FALSE(wxFileExists(m_strOut + "scene/hall_hs/Quiet_hint.png"));
    // A missing hint is a normal state and must not be reported among the project's missed files.
    EXPECT_TRUE(m_project->m_arrMissed.empty()) << wxJoin(m_project->m_arrMissed, ' ');
}

// A hotspot placed on a scene or a map takes the default pictures the project was given.
TEST_F(CHotspotCtrlTest, APlacedHotspotTakesTheDefaultPictures)
{
    // The configuration is a process-wide singleton, so the three paths are saved here and
    // restored right after Create, before any check can end the test early.
    Config* config = Singleton<Config>::Get();
    wxString saved[3];
    for (int i = 0; i < 3; ++i)
    {
        saved[i] = config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL + i];
        // The three entries follow one another from the normal one on, in the order normal, over,
        // down, so i = 1 sets hotspot2.png as the over picture.
        config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL + i] =
            wxString::Format("Scene/Hotspot/hotspot%d.png", i + 1);
        WritePicture(config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL + i], 32, 32, *wxRED);
    }
    CHotspotCtrl prototype;
    auto placed = prototype.Create(wxPoint(10, 20));
    for (int i = 0; i < 3; ++i)
        config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL + i] = saved[i];
    const auto& hotspot = static_cast<const CHotspotCtrl&>(*placed);
    EXPECT_EQ(hotspot.GetMouseNormalImage(), "Scene/Hotspot/hotspot1.png");
    EXPECT_EQ(hotspot.GetMouseOverImage(), "Scene/Hotspot/hotspot2.png");
    EXPECT_EQ(hotspot.GetMouseDownImage(), "Scene/Hotspot/hotspot3.png");
    EXPECT_TRUE(hotspot.GetNormalBitmap().IsOk());
    // The pictures are 32x32, but a placed hotspot keeps the default 40x40 and does not shrink to
    // them.
    EXPECT_EQ(hotspot.GetWidgetRect(), wxRect(10, 20, 40, 40));

    // A hotspot read from a project keeps what it stored.
    wxStringInputStream in("<Hotspot><Name>Old</Name></Hotspot>");
    wxXmlDocument doc(in);
    CHotspotCtrl stored;
    ASSERT_TRUE(stored.Read(doc.GetRoot()));
    EXPECT_EQ(stored.GetMouseNormalImage(), "");
}
