// The map viewer: its project element with the inverted "IsShow", its drawing with
// opacity and scroll bars, and its player node with the scroll-bar pictures it packs.
#include "widgets/ViewerFixture.h"

#include "editor/CModifyWidgetProCmd.h"
#include "widgets/CMapViewerCtrl.h"

#include <gtest/gtest.h>

namespace
{
// Only direct children are searched and the first match wins, which matters where siblings share a
// name. The node itself must not be null, so callers assert on it first.
const wxXmlNode* Child(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return child;
    return nullptr;
}

// A map viewer placed as the canvas would create it.
std::unique_ptr<CMapViewerCtrl> Placed(const wxPoint& point)
{
    // The prototype is needed only for the call to Create; the widget it returns is a separate
    // object that outlives it.
    CMapViewerCtrl prototype;
    std::unique_ptr<CWidget> created = prototype.Create(point);
    // Ownership moves from the base pointer to the derived one. The static_cast is unchecked and
    // relies on Create giving back a CMapViewerCtrl.
    return std::unique_ptr<CMapViewerCtrl>(static_cast<CMapViewerCtrl*>(created.release()));
}
} // namespace

class CMapViewerCtrlTest : public ViewerTest
{
};

TEST_F(CMapViewerCtrlTest, WrittenAndReadBackEqualWithHiddenBarsStoredAsIsShow)
{
    for (const bool hidden : {false, true})
    {
        auto viewer = Placed(wxPoint(20, 30));
        viewer->m_clrBackground = wxColour(1, 2, 3, 0);
        viewer->m_clrBorder = wxColour(4, 5, 6);
        viewer->m_nOpacity = 70;
        viewer->m_nSizeMode = 0;
        viewer->m_bInitialHide = true;
        viewer->m_bDiffVisit = false;
        viewer->m_bScale = true;
        viewer->m_nAnchor = 7;
        viewer->m_bNeverShowScrollBar = hidden;
        viewer->SetScrollBarColour(wxColour(200, 10, 10));

        wxXmlNode root(wxXML_ELEMENT_NODE, "Root");
        viewer->Write(&root);
        const wxXmlNode* bar = Child(root.GetChildren(), "ScrollBar");
        ASSERT_NE(bar, nullptr);
        // The element carries m_bNeverShowScrollBar as it is, so "true" here means that the bars
        // are hidden. The player node's isShowScrollbar has the opposite sense.
        EXPECT_EQ(ChildText(bar, "IsShow"), hidden ? "true" : "false");
        EXPECT_EQ(ChildText(root.GetChildren(), "SizeMode"), "BestFit");

        CMapViewerCtrl read;
        // The read viewer starts from its defaults, so a field that was compared but not stored
        // would make the two differ.
        RoundTrip(*viewer, read);
        EXPECT_TRUE(read == *viewer) << hidden;
    }
}

TEST_F(CMapViewerCtrlTest, LenientReading)
{
    // Only the exact spelling "BestFit" gives mode 0. A different case, another word or an empty
    // text gives 1.
    const struct
    {
        const char* mode;
        int expected;
    } cases[] = {{"BestFit", 0}, {"bestfit", 1}, {"ActualSize", 1}, {"", 1}};
    for (const auto& c : cases)
    {
        // The other three values cannot be parsed either: the opacity becomes 0, the background
        // white and the scale flag true, and reading carries on past each of them.
        wxStringInputStream in(wxString("<MapViewer><SizeMode>") + c.mode +
                               "</SizeMode><Opacity>half</Opacity><BgColor>sky</BgColor>"
                               "<IsScale>perhaps</IsScale></MapViewer>");
        wxXmlDocument doc(in);
        CMapViewerCtrl viewer;
        viewer.Read(doc.GetRoot());
        EXPECT_EQ(viewer.m_nSizeMode, c.expected) << c.mode;
        EXPECT_EQ(viewer.m_nOpacity, 0);
        EXPECT_EQ(viewer.m_clrBackground, *wxWHITE);
        EXPECT_TRUE(viewer.m_bScale);
    }
}

TEST_F(CMapViewerCtrlTest, AnEditAppliedAndUndoneRestoresTheViewer)
{
    auto live = Placed(wxPoint(5, 5));
    // This snapshot is taken before the command runs, because live is changed in place and could
    // not otherwise be compared after the undo.
    const CMapViewerCtrl before(*live);
    CMapViewerCtrl changed(*live);
    changed.m_nOpacity = 40;
    changed.SetScrollBarColour(*wxBLUE);
    CModifyWidgetProCmd command(live.get(), &changed);
    command.Do();
    EXPECT_TRUE(*live == changed);
    command.Undo();
    EXPECT_TRUE(*live == before);
    // The track picture is checked separately: after an undo the viewer must still have bars to
    // draw, besides being equal in its settings.
    EXPECT_TRUE(live->m_bmpHsbTrack.IsOk());
}

TEST_F(CMapViewerCtrlTest, NewViewerDrawsBackgroundBorderAndBars)
{
    auto viewer = Placed(wxPoint(10, 10));
    EXPECT_EQ(viewer->GetWidgetRect(), wxRect(10, 10, 400, 300));
    // The canvas is larger than the viewer, whose pixels end at x = 409 and y = 309, so that a
    // point outside it can be probed too.
    const wxImage image = DrawnOn(*viewer, wxSize(450, 350), *wxWHITE_BRUSH, false);
    // x = 10 is the viewer's leftmost column, and y = 150 keeps the probe clear of the corners.
    EXPECT_EQ(image.GetRed(10, 150), 91); // border
    EXPECT_EQ(image.GetBlue(10, 150), 168);
    EXPECT_EQ(image.GetRed(30, 30), 213); // background
    EXPECT_EQ(image.GetGreen(30, 30), 223);
    // The scroll bars along the bottom and right edges are dark, not the background.
    EXPECT_LT(image.GetRed(200, 300), 150);
    // x = 400 lies nine pixels in from the last column, 409, and so within the vertical bar.
    EXPECT_LT(image.GetRed(400, 150), 150);
    EXPECT_EQ(image.GetRed(430, 340), 255); // nothing outside
}

TEST_F(CMapViewerCtrlTest, ATransparentBackgroundLeavesOnlyTheScrollBars)
{
    // A viewer read from an element without ScrollBar must draw its bars just like a placed one,
    // so both go through the same check.
    for (const bool readWithoutBars : {false, true})
    {
        SCOPED_TRACE(readWithoutBars ? "read without ScrollBar" : "placed");
        std::unique_ptr<CMapViewerCtrl> viewer = Placed(wxPoint(0, 0));
        if (readWithoutBars)
        {
            wxStringInputStream in("<MapViewer><X>0</X><Y>0</Y><Width>400</Width>"
                                   "<Height>300</Height></MapViewer>");
            wxXmlDocument doc(in);
            // A new object replaces the placed one before reading, so no picture made by Create
            // can hide a missing one.
            viewer = std::make_unique<CMapViewerCtrl>();
            viewer->Read(doc.GetRoot());
        }
        // The colour is kept and only the alpha is 0. A background drawn in spite of that would
        // show up against the green brush.
        viewer->m_clrBackground = wxColour(213, 223, 233, 0);
        const wxImage image = DrawnOn(*viewer, wxSize(400, 300), *wxGREEN_BRUSH, false);
        int changed = 0, barInk = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
            {
                // The canvas starts as pure green, so a pixel of another colour was painted by the
                // viewer.
                const bool green = image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 255 &&
                                   image.GetBlue(x, y) == 0;
                // The strip allowed for the bars is 19 pixels wide: x from 381 to 399 and y from
                // 281 to 299.
                const bool inBars = x >= 400 - 19 || y >= 300 - 19;
                if (!green && !inBars)
                    ++changed;
                if (!green && inBars)
                    ++barInk;
            }
        // Zero also rules out a border along the left and top edges, which lie mostly outside the
        // strip.
        EXPECT_EQ(changed, 0);
        EXPECT_GT(barInk, 1000);
    }
}

class CMapViewerExportTest : public ViewerTest
{
};

TEST_F(CMapViewerExportTest, ChildrenInOrderAndTracksSpanTheViewer)
{
    for (const bool readWithoutBars : {false, true})
    {
        SCOPED_TRACE(readWithoutBars ? "read without ScrollBar" : "placed");
        // Both passes export to the same archive name, so the first pass's file is removed to make
        // sure that the entries counted below belong to this pass.
        if (wxFileExists(m_strOut + "images_tour.zip"))
            wxRemoveFile(m_strOut + "images_tour.zip");
        CMapViewerCtrl read;
        std::unique_ptr<CMapViewerCtrl> placed = Placed(wxPoint(0, 0));
        // Both objects live until the end of the pass, so the reference stays valid whichever one
        // is chosen.
        CMapViewerCtrl& viewer = readWithoutBars ? read : *placed;
        if (readWithoutBars)
        {
            wxStringInputStream in("<MapViewer><Name>MapViewer</Name><X>0</X><Y>0</Y>"
                                   "<Width>300</Width><Height>200</Height></MapViewer>");
            wxXmlDocument doc(in);
            read.Read(doc.GetRoot());
        }
        else
            viewer.SetNormalWidgetRect(wxRect(0, 0, 300, 200));
        wxXmlNode* node = ExportWidget(viewer);
        ASSERT_NE(node, nullptr);
        // Comparing vectors checks the order as well as the names, so a child added or moved in
        // the export has to be changed here too.
        EXPECT_EQ(ChildNames(node),
                  (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location",
                                         "bounds", "bgColor", "borderColor", "MapSizeMode",
                                         "isShowScrollbar", "isInitShow", "DiffVisted",
                                         "HScrollbar", "VScrollbar"}));
        const wxXmlNode* hbar = Child(node, "HScrollbar");
        EXPECT_EQ(ChildNames(hbar), (std::vector<wxString>{"className", "name", "alpha",
                                                           "ScrollBarDirection", "bgImg", "barImg",
                                                           "QMScrollbarButton",
                                                           "QMScrollbarButton"}));
        EXPECT_EQ(ChildText(hbar, "bgImg"), "images/MainWindow_hscroll_bgimg_MapViewer.jpg");
        // The two buttons share one element name. Child finds the first, which is the left one.
        EXPECT_EQ(ChildText(Child(hbar, "QMScrollbarButton"), "normalImg"),
                  "images/MainWindow_scroll_left_normal_MapViewer.jpg");

        const wxString archive = m_strOut + "images_tour.zip";
        // The entries come as a set, so twelve means twelve different names.
        EXPECT_EQ(ZipEntries(archive).size(), 12u);
        const wxImage htrack = ZipPicture(archive, "images/MainWindow_hscroll_bgimg_MapViewer.jpg");
        const wxImage vtrack = ZipPicture(archive, "images/MainWindow_vscroll_bgimg_MapViewer.jpg");
        // Each track takes its length from the viewer, 300 across and 200 down, and has a fixed
        // thickness of 17.
        EXPECT_EQ(htrack.GetSize(), wxSize(300, 17));
        EXPECT_EQ(vtrack.GetSize(), wxSize(17, 200));
        // A track made of the recoloured part, not a blank picture.
        ASSERT_TRUE(htrack.IsOk());
        // The probe is at the middle of the 300 by 17 track. The limit of 250 instead of 255
        // leaves room for JPEG rounding in a blank white picture.
        EXPECT_LT(htrack.GetRed(150, 8), 250);
        ExpectArchiveTests(archive);
        EXPECT_FALSE(wxFileExists(m_strOut + "resources/MainWindow_hscroll_bgimg_MapViewer.jpg"));
    }
}

TEST_F(CMapViewerExportTest, ScaledViewerSitsAtTheCornerAndNamesBecomeSafe)
{
    // A name read from a file stays as stored and is made safe where it names a file.
    wxStringInputStream in("<MapViewer><Name>../up</Name></MapViewer>");
    wxXmlDocument doc(in);
    CMapViewerCtrl viewer;
    viewer.Read(doc.GetRoot());
    ASSERT_EQ(viewer.GetWidgetName(), "../up");
    viewer.SetNormalWidgetRect(wxRect(500, 400, 200, 100));
    viewer.m_nAnchor = 4;
    viewer.m_bNeverShowScrollBar = true;
    wxXmlNode* node = ExportWidget(viewer);
    EXPECT_EQ(ChildText(node, "location"), "8");
    // These are offsets from the far corner: 500 - 800 = -300 and 400 - 600 = -200 fit a window of
    // 800 by 600.
    EXPECT_EQ(ChildText(node, "bounds"), "-300,-200,200,100");
    EXPECT_EQ(ChildText(node, "isShowScrollbar"), "false");
    // Bars that are never shown still get their nodes and pictures; only isShowScrollbar tells the
    // player to hide them.
    EXPECT_NE(Child(node, "VScrollbar"), nullptr);
    const std::set<wxString> entries = ZipEntries(m_strOut + "images_tour.zip");
    EXPECT_EQ(entries.size(), 12u);
    // Past the first folder no further slash may follow: "images/a.jpg" leaves "a.jpg" and passes,
    // while "images/a/b.jpg" leaves "a/b.jpg" and fails.
    for (const wxString& entry : entries)
        EXPECT_FALSE(entry.Contains("..") || entry.AfterFirst('/').Contains("/")) << entry;

    viewer.m_bScale = true;
    node = ExportWidget(viewer);
    // With the scale flag set, the anchor of 4 no longer counts: the location is 0 and the bounds
    // are the stored rectangle.
    EXPECT_EQ(ChildText(node, "location"), "0");
    EXPECT_EQ(ChildText(node, "IsSameWithMainWindow"), "1");
    EXPECT_EQ(ChildText(node, "bounds"), "500,400,200,100");
}

TEST_F(CMapViewerExportTest, CancelAbandonsTheElement)
{
    CMapViewerCtrl viewer;
    ExpectCancelAbandons(viewer);
}
