// The online map viewer: its project element with locale-free numbers, its placeholder
// drawing and its player node with the packed waiting picture.
#include "widgets/ViewerFixture.h"

#include "editor/CModifyWidgetProCmd.h"
#include "model/WindowTestSupport.h"
#include "widgets/CGoogleMapViewerCtrl.h"

#include <gtest/gtest.h>

#include <clocale>

class CGoogleMapViewerCtrlTest : public ViewerTest
{
};

TEST_F(CGoogleMapViewerCtrlTest, WrittenAndReadBackEqualWithFixedNumbers)
{
    // Repeated with two map types so that the number is seen to be carried through and not
    // replaced by a fixed value.
    for (const int mapType : {1, 3})
    {
        CGoogleMapViewerCtrl viewer;
        viewer.SetNormalWidgetRect(wxRect(40, 50, 320, 240));
        viewer.m_clrBorder = wxColour(9, 8, 7);
        // Contains characters that XML reserves, so the key survives only if it is escaped on
        // writing and restored on reading.
        viewer.m_strKey = "key<&>";
        viewer.m_dLng = 121.5;
        viewer.m_dLat = 31.2;
        viewer.m_nLevel = 9;
        viewer.m_bDiffVisit = true;
        viewer.m_strLoading = "Window/MainWindow/wait.gif";
        viewer.m_bShowToolBar = false;
        viewer.m_nInitMapType = mapType;
        viewer.m_bScale = true;
        viewer.m_nAnchor = 8;

        // Numbers keep their point under a comma-decimal locale.
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        // The old locale name was copied into a string first because a later setlocale call may
        // overwrite the text its pointer refers to.
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        wxXmlNode root(wxXML_ELEMENT_NODE, "Root");
        viewer.Write(&root);
        // Restored straight after writing, since the locale applies to the whole process and would
        // otherwise affect the round trip and later tests.
        std::setlocale(LC_NUMERIC, previous.c_str());
        // Six decimals with a point. A writer that followed the German locale would give
        // "31,200000".
        EXPECT_EQ(ChildText(root.GetChildren(), "Lat"), "31.200000");
        EXPECT_EQ(ChildText(root.GetChildren(), "initMapType"), wxString::Format("%d", mapType));

        CGoogleMapViewerCtrl read;
        RoundTrip(viewer, read);
        EXPECT_TRUE(read == viewer) << mapType;
    }
}

// Bad text is not an error: an unreadable number becomes 0, an unreadable colour becomes white and
// the unreadable flag becomes true. The valid Lng between them is still read.
TEST_F(CGoogleMapViewerCtrlTest, LenientReading)
{
    wxStringInputStream in("<GoogleMapViewer><Lat>north</Lat><Lng>12.5</Lng><Level>x</Level>"
                           "<BorderColor>none</BorderColor><showToolBar>?</showToolBar>"
                           "<GoogleMapKey/></GoogleMapViewer>");
    wxXmlDocument doc(in);
    CGoogleMapViewerCtrl viewer;
    viewer.m_strKey = "before";
    viewer.Read(doc.GetRoot());
    EXPECT_EQ(viewer.m_dLat, 0.0);
    EXPECT_EQ(viewer.m_dLng, 12.5);
    EXPECT_EQ(viewer.m_nLevel, 0);
    EXPECT_EQ(viewer.m_clrBorder, *wxWHITE);
    EXPECT_TRUE(viewer.m_bShowToolBar);
    // An empty element counts as a value and clears the earlier key, unlike an element that is
    // ignored.
    EXPECT_EQ(viewer.m_strKey, "");
}

TEST_F(CGoogleMapViewerCtrlTest, AnEditAppliedAndUndoneRestoresTheViewer)
{
    CGoogleMapViewerCtrl live;
    // An independent copy taken before the edit, used as the reference for Undo. The command
    // receives the address of the live viewer, which therefore has to outlive it.
    const CGoogleMapViewerCtrl before(live);
    CGoogleMapViewerCtrl changed(live);
    changed.m_dLat = -33.5;
    changed.m_strLoading = "wait.gif";
    CModifyWidgetProCmd command(&live, &changed);
    command.Do();
    EXPECT_TRUE(live == changed);
    command.Undo();
    EXPECT_TRUE(live == before);
}

TEST_F(CGoogleMapViewerCtrlTest, DottedFrameWithoutASolidBorderForTheNullColour)
{
    CGoogleMapViewerCtrl viewer;
    viewer.SetWidgetRect(wxRect(10, 10, 320, 320));
    // Counts dark pixels along the top edge, x from 10 to 329, so a solid line gives exactly 320.
    // The limit of 100 lies well below the fill's red value of 213, which keeps the background out
    // of the count.
    const auto edgeDark = [](const wxImage& image) {
        int dark = 0;
        for (int x = 10; x < 330; ++x)
            if (image.GetRed(x, 10) < 100)
                ++dark;
        return dark;
    };
    // The border colour is still the default here, so only the dotted frame may be drawn.
    const wxImage dotted = DrawnOn(viewer, wxSize(350, 350), *wxWHITE_BRUSH, false);
    EXPECT_EQ(dotted.GetRed(100, 100), 213);
    EXPECT_EQ(dotted.GetBlue(100, 100), 233);
    const int dots = edgeDark(dotted);
    EXPECT_GT(dots, 40);
    EXPECT_LT(dots, 300); // gaps: no solid line over the dots

    viewer.m_clrBorder = *wxBLACK;
    const wxImage solid = DrawnOn(viewer, wxSize(350, 350), *wxWHITE_BRUSH, false);
    EXPECT_EQ(edgeDark(solid), 320);
    // The name sits in the middle.
    int ink = 0;
    // The rect's centre is (170, 170), and this window lies around it, well away from the border,
    // so the dark pixels found can only be text.
    for (int y = 150; y < 190; ++y)
        for (int x = 100; x < 250; ++x)
            if (solid.GetRed(x, y) < 100)
                ++ink;
    EXPECT_GT(ink, 20);
}

class CGoogleMapViewerExportTest : public ViewerTest
{
};

TEST_F(CGoogleMapViewerExportTest, ChildrenInOrderWithTheWaitingPicturePacked)
{
    // The content is not a real picture. It can be packed only if the export copies the bytes
    // without decoding them.
    WriteFile("project/Window/MainWindow/wait.gif", "GIF89a-not-checked");
    CGoogleMapViewerCtrl viewer;
    // The new name must not reach the node, whose name stays "GoogleMapViewer" as checked below.
    viewer.SetWidgetName("Elsewhere");
    viewer.m_dLat = 31.2;
    viewer.m_strLoading = "Window/MainWindow/wait.gif";
    wxXmlNode* node = ExportWidget(viewer);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetName(), "QMGoogleMapViewer");
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location", "bounds",
                                     "borderColor", "DiffVisted", "latCenter", "lngCenter",
                                     "level", "apiKey", "showToolBar", "initMapType",
                                     "loading"}));
    EXPECT_EQ(ChildText(node, "name"), "GoogleMapViewer");
    EXPECT_EQ(ChildText(node, "alpha"), "100");
    EXPECT_EQ(ChildText(node, "latCenter"), "31.200000");
    EXPECT_EQ(ChildText(node, "borderColor"), "0,0,0,0");
    EXPECT_EQ(ChildText(node, "loading"), "resources/wait.gif");
    const wxString archive = m_strOut + "resources_tour.zip";
    // The waiting picture is the archive's only entry, stored under the same path that the node's
    // "loading" child gives. It is not written a second time as a loose file.
    EXPECT_EQ(ZipEntries(archive), std::set<wxString>{"resources/wait.gif"});
    ExpectArchiveTests(archive);
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/wait.gif"));
}

TEST_F(CGoogleMapViewerExportTest, ScaledViewerAndAMissingWaitingPicture)
{
    CGoogleMapViewerCtrl viewer;
    viewer.SetNormalWidgetRect(wxRect(100, 100, 320, 320));
    // With this anchor the position is exported relative to the point (800, 600) instead of the
    // top left: 100 - 800 = -700 and 100 - 600 = -500. The size stays 320 x 320.
    viewer.m_nAnchor = 4;
    viewer.m_strLoading = "Window/MainWindow/gone.gif";
    LogCapture log;
    wxXmlNode* node = ExportWidget(viewer);
    EXPECT_EQ(ChildText(node, "location"), "8");
    EXPECT_EQ(ChildText(node, "bounds"), "-700,-500,320,320");
    // A missing picture does not stop the export. The node keeps the path it would have had, the
    // file name goes to the log and nothing is packed.
    EXPECT_EQ(ChildText(node, "loading"), "resources/gone.gif");
    EXPECT_TRUE(log.Contains("gone.gif"));
    EXPECT_TRUE(ZipEntries(m_strOut + "resources_tour.zip").empty());

    // Scaling takes precedence over the anchor, which is still 4: location drops to 0, the bounds
    // are the plain rect again and IsSameWithMainWindow is written.
    viewer.m_bScale = true;
    viewer.m_strLoading.clear();
    node = ExportWidget(viewer);
    EXPECT_EQ(ChildText(node, "location"), "0");
    EXPECT_EQ(ChildText(node, "IsSameWithMainWindow"), "1");
    EXPECT_EQ(ChildText(node, "bounds"), "100,100,320,320");
    // Without a waiting picture the path is empty, with no "resources/" prefix left standing
    // alone.
    EXPECT_EQ(ChildText(node, "loading"), "");
}

TEST_F(CGoogleMapViewerExportTest, CancelAbandonsTheElement)
{
    CGoogleMapViewerCtrl viewer;
    ExpectCancelAbandons(viewer);
}
