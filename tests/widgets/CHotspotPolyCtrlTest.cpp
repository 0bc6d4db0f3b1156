// The polygon hotspot: naming, its points as stored and as published, its projection,
// its project element on every owner, its drawing and its player node with pictures.
#include "widgets/SkinWidgetFixture.h"

#include "actions/CSwitchToSceneBehavior.h"
#include "model/CGraphDrawModel.h"
#include "model/NumberText.h"
#include "model/WindowTestSupport.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/WidgetExport.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

namespace
{
// Builds a right triangle over the top-right half of the rectangle, with points relative to its
// corner: a 40x30 rectangle gives (0,0), (39,0), (39,29).
std::unique_ptr<CHotspotPolyCtrl> Polygon(const wxRect& rect, const wxString& name = "Zone")
{
    auto polygon = std::make_unique<CHotspotPolyCtrl>();
    polygon->SetWidgetName(name);
    // Calls the base version explicitly, because the polygon's own SetWidgetRect would also shift
    // the points by the move.
    polygon->CWidget::SetWidgetRect(rect);
    polygon->m_vecPoints = {wxPoint(0, 0), wxPoint(rect.width - 1, 0),
                            wxPoint(rect.width - 1, rect.height - 1)};
    return polygon;
}
} // namespace

// Adds one export helper to the shared fixture, which holds the project, the output folder and the
// parent node.
class CHotspotPolyCtrlTest : public SkinWidgetTest
{
protected:
    wxXmlNode* ExportAs(CHotspotPolyCtrl& polygon, const wxString& ownerFolder,
                        const wxString& tag, const wxSize& size, int sceneType)
    {
        // The fixture owns the parent and thereby the returned node, which stays valid until the
        // next call. The result is null if the export appended nothing.
        m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "HotspotSet");
        CPublishProgressDialog progress("Publish", "working");
        EXPECT_TRUE(polygon.Export(m_exportParent.get(), &progress, ownerFolder, "tour", tag,
                                   size, static_cast<SceneType>(sceneType)));
        return m_exportParent->GetChildren();
    }
};

TEST_F(CHotspotPolyCtrlTest, CreatedPolygonsTakeTheFirstFreeNameAndKeepTheirRectangle)
{
    FakeWidgetHost host;
    CGraphDrawModel layer;
    // The layer is registered with the host so that the search for a free name can see the widgets
    // already on it.
    host.m_lists.push_back(&layer);
    CHotspotPolyCtrl prototype;
    prototype.SetPointList({wxPoint(10, 10), wxPoint(60, 10), wxPoint(30, 50)}, true);
    for (const char* expected : {"CusHotspot1", "CusHotspot2"})
    {
        std::unique_ptr<CWidget> made = prototype.Create(wxPoint(300, 300));
        layer.EnsureNameValid(made.get());
        EXPECT_EQ(made->GetWidgetName(), expected);
        // The point passed to Create is ignored: a polygon stays where its points were drawn and
        // does not jump to 300,300.
        EXPECT_EQ(made->GetWidgetRect(), prototype.GetWidgetRect());
        // Adding the widget takes its name out of the free ones, which makes the second pass
        // arrive at CusHotspot2.
        layer.m_arrWidgets.push_back(made.release());
    }
    EXPECT_FALSE(prototype.m_bResizable);
}

TEST(CHotspotPolyCtrlPoints, ReadPointsTable)
{
    // Points are split at "_" and coordinates at ",". Empty points are skipped, and a missing or
    // unreadable y takes the value of x, so "5,x" becomes 5,5.
    const struct
    {
        const char* text;
        std::vector<wxPoint> points;
    } pixels[] = {{"10,20_30,40", {{10, 20}, {30, 40}}},
                  {"7", {{7, 7}}},
                  {"10,20__30,40", {{10, 20}, {30, 40}}},
                  {"5,x_8,9", {{5, 5}, {8, 9}}},
                  {"", {}}};
    for (const auto& c : pixels)
    {
        std::vector<wxPoint> points;
        CHotspotPolyCtrl::ParseString(c.text, points);
        EXPECT_EQ(points, c.points) << c.text;
    }
    std::vector<LatLPoint> map;
    // Map points fill gaps differently from pixel points: a missing or unreadable part keeps the
    // value of the point before. "3" becomes 3,-2.25, and "x,4" becomes 3,4.
    CHotspotPolyCtrl::ParseString("1.5,-2.25_3_x,4", map);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0], (LatLPoint{1.5, -2.25}));
    EXPECT_EQ(map[1], (LatLPoint{3, -2.25}));
    EXPECT_EQ(map[2], (LatLPoint{3, 4}));
}

TEST(CHotspotPolyCtrlProjection, PixelToPanAndTiltForEachImageType)
{
    // On the 4000x2000 sphere pixel 1000,500 gives pan 1000 / 4000 * 360 = 90 and tilt 90 - 500 /
    // 2000 * 180 = 45. The cylinder has the same pan, but its tilt is atan(500 / (4000 / 2π)) =
    // 38.146.
    const struct
    {
        int type;
        wxSize size;
        wxPoint pixel;
        // A still image yields fractions of its size, not degrees: 400 / 800 = 0.5 and 150 / 600 =
        // 0.25.
        double pan, tilt;
    } cases[] = {{SCENE_SPHERICAL, {4000, 2000}, {1000, 500}, 90, 45},
                 {SCENE_CYLINDRICAL, {4000, 2000}, {1000, 500}, 90, 38.146026},
                 {SCENE_CUBIC, {3072, 512}, {256, 256}, 360, 0},
                 {SCENE_CUBIC, {3072, 512}, {768, 256}, 90.0000015, 0},
                 {SCENE_CUBIC, {512, 3072}, {256, 768}, 90.0000015, 0},
                 {SCENE_STILL_IMAGE, {800, 600}, {400, 150}, 0.5, 0.25},
                 {SCENE_MAP, {800, 600}, {400, 150}, -1, -1}};
    for (const auto& c : cases)
    {
        // The start value shows whether the outputs were touched. For a map they stay at -1, so a
        // caller has to initialise them.
        double pan = -1, tilt = -1;
        int w = c.size.x, h = c.size.y;
        CHotspotPolyCtrl::calcHSPosImagePT(c.pixel, static_cast<SceneType>(c.type), w, h, pan,
                                           tilt);
        EXPECT_NEAR(pan, c.pan, 1e-6) << c.type << " " << c.pixel.x;
        EXPECT_NEAR(tilt, c.tilt, 1e-6) << c.type << " " << c.pixel.x;
    }
}

TEST_F(CHotspotPolyCtrlTest, WrittenAndReadBackEqualOnEveryOwner)
{
    for (const bool online : {false, true})
    {
        SCOPED_TRACE(online ? "online map" : "scene or map");
        auto polygon = Polygon(wxRect(40, 30, 100, 80));
        polygon->m_bOnOnlineMap = online;
        if (online)
        {
            // An online map polygon lives in map coordinates, longitude first, so the pixel points
            // are dropped to leave one set of points to store.
            polygon->m_vecPoints.clear();
            polygon->m_vecLatLng = {{151.2093, -33.8688}, {151.21, -33.87}, {151.2, -33.86}};
        }
        polygon->m_clrOver = wxColour(1, 2, 3);
        polygon->m_clrPressBorder = wxColour(4, 5, 6);
        // Opacities are percentages held as text, which is why values that are not numbers can
        // occur and are covered by the drawing and export tests.
        polygon->m_strNormalAlpha = "70";
        polygon->m_strOverAlpha = "40";
        polygon->m_strPressAlpha = "20";
        polygon->m_ptText = wxPoint(6, 9);
        polygon->m_strText = "Garden";
        polygon->m_tooltip.m_strHint = "Walk";
        polygon->m_tipCaptionFont.m_nPointSize = 15;
        polygon->m_strObjectPoly = "{\"id\":3}";
        polygon->m_nAnchor = 4;
        polygon->AddBehavior(std::make_unique<CSwitchToSceneBehavior>());

        CHotspotPolyCtrl read;
        // The reader must know its owner before reading, since the same points element holds
        // either pixels or map coordinates.
        read.m_bOnOnlineMap = online;
        RoundTrip(*polygon, read);
        EXPECT_TRUE(read == *polygon);
        EXPECT_EQ(read.m_vecLatLng, polygon->m_vecLatLng);
        EXPECT_EQ(read.GetBehaviors().size(), 1u);
    }
}

TEST_F(CHotspotPolyCtrlTest, ReadTakesChildrenInAnyOrderWithDefaultsForAbsentOnes)
{
    auto doc = std::make_unique<wxXmlDocument>();
    // The points come before Width and Height, so they must not depend on a size that has not been
    // read yet.
    wxStringInputStream in("<QMCustomHotspot><points>1,2_3,4</points><Bogus/>"
                           "<normalColor>oops</normalColor><Name>P</Name><bounds>9</bounds>"
                           "<alpha>55</alpha><Width>20</Width><Height>10</Height>"
                           "</QMCustomHotspot>");
    ASSERT_TRUE(doc->Load(in));
    CHotspotPolyCtrl read;
    ASSERT_TRUE(read.Read(doc->GetRoot()));
    EXPECT_EQ(read.GetWidgetName(), "P");
    EXPECT_EQ(read.m_vecPoints, (std::vector<wxPoint>{{1, 2}, {3, 4}}));
    EXPECT_EQ(read.m_clrNormal, *wxWHITE);
    // The alpha child sets the normal state alone. The over state, absent here, falls back to 100.
    EXPECT_EQ(read.m_strNormalAlpha, "55");
    EXPECT_EQ(read.m_strOverAlpha, "100");
    EXPECT_EQ(read.m_ptText, wxPoint(0, 0));
    EXPECT_EQ(read.GetNormalWidgetRect().GetSize(), wxSize(20, 10));
}

TEST_F(CHotspotPolyCtrlTest, SetWidgetRectMovesThePointsByTheLastMove)
{
    CHotspotPolyCtrl polygon;
    polygon.m_vecPoints = {wxPoint(1, 2), wxPoint(5, 6)};
    // Places the rectangle without touching the points, giving the next call a known position to
    // move from.
    polygon.CWidget::SetWidgetRect(wxRect(40, 30, 10, 10));
    polygon.SetWidgetRect(wxRect(0, 0, 20, 20));
    // The points are shifted by old position minus new, here (40,30), so (1,2) becomes (41,32).
    // Relative to the rectangle they change, but on the canvas 40 + 1 and 0 + 41 are the same
    // place.
    EXPECT_EQ(polygon.m_vecPoints, (std::vector<wxPoint>{{41, 32}, {45, 36}}));
    EXPECT_EQ(polygon.GetWidgetRect(), wxRect(0, 0, 20, 20));
    // The position is unchanged, so the shift is zero. A change of size alone neither moves nor
    // scales the points.
    polygon.SetWidgetRect(wxRect(0, 0, 30, 30));
    EXPECT_EQ(polygon.m_vecPoints, (std::vector<wxPoint>{{41, 32}, {45, 36}}));
}

TEST_F(CHotspotPolyCtrlTest, DrawsAtItsOpacityAndNothingOnTheOnlineMap)
{
    for (const char* opacity : {"100", "50", "abc"})
    {
        SCOPED_TRACE(opacity);
        auto polygon = Polygon(wxRect(10, 10, 40, 40));
        polygon->m_strNormalAlpha = opacity;
        const wxImage drawn = DrawnOn(*polygon, wxSize(60, 60), *wxWHITE_BRUSH, false);
        // Well inside the triangle (top-right half of the square).
        const int expectedGreen = std::string(opacity) == "50" ? (205 + 255) / 2 : 205;
        // 40,15 is 30,5 inside the rectangle and so above the diagonal, whereas 15,45 is 5,35 and
        // below it. The tolerance of 2 allows for rounding in the blend.
        EXPECT_NEAR(drawn.GetGreen(40, 15), expectedGreen, 2);
        EXPECT_EQ(drawn.GetRed(15, 45), 255) << "outside the polygon";
    }
    auto online = Polygon(wxRect(10, 10, 40, 40));
    online->m_bOnOnlineMap = true;
    const wxImage drawn = DrawnOn(*online, wxSize(60, 60), *wxWHITE_BRUSH, false);
    // Still the white of the background: an online map polygon has no pixel shape to draw.
    EXPECT_EQ(drawn.GetGreen(40, 15), 255);
}

TEST_F(CHotspotPolyCtrlTest, MapExportWritesPixelsColoursAndPictures)
{
    auto polygon = Polygon(wxRect(100, 50, 40, 30));
    polygon->m_strNormalAlpha = "50";
    polygon->m_strOverAlpha = "abc";
    polygon->m_clrPress = wxColour(255, 153, 0, 0);
    polygon->m_strText = "Yard";
    polygon->m_tooltip.m_strHint = "Go";
    polygon->SetPriority(2);
    const wxString folder = m_strOut + "map/floor/";
    wxXmlNode* node = ExportAs(*polygon, folder, "floor", wxSize(800, 600), SCENE_MAP);
    ASSERT_TRUE(node);
    // The complete list in order. With no action on the polygon, nothing is inserted between these
    // children.
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "bounds",
                                     "normalColor", "normalBorderColor", "overColor",
                                     "overBorderColor", "pressColor", "pressBorderColor",
                                     "textImg", "hint", "textBound", "hintTriggerTime",
                                     "hintDisplayTime", "points"}));
    EXPECT_EQ(ChildText(node, "alpha"), "50");
    EXPECT_EQ(ChildText(node, "bounds"), "100,50,40,30");
    EXPECT_EQ(ChildText(node, "textBound"), "100,50,40,30");
    // Published colours put alpha first, then red, green and blue. 50 percent becomes 127, as
    // 127.5 is cut and not rounded.
    EXPECT_EQ(ChildText(node, "normalColor"), "127,157,205,228");
    EXPECT_EQ(ChildText(node, "normalBorderColor"), "127,117,117,117");
    EXPECT_EQ(ChildText(node, "overColor"), "255,87,157,191") << "not a number counts as 100";
    EXPECT_EQ(ChildText(node, "pressColor"), "0,255,153,0");
    EXPECT_EQ(ChildText(node, "pressBorderColor"), "0,204,102,0");
    // Points are published in map pixels, so the rectangle's corner is added: (39,29) becomes 100
    // + 39, 50 + 29.
    EXPECT_EQ(ChildText(node, "points"), "100,50_139,50_139,79");
    EXPECT_EQ(ChildText(node, "textImg"), "floor/Zone_text.png");
    EXPECT_EQ(ChildText(node, "hint"), "floor/Zone_hint.png");
    EXPECT_TRUE(wxImage(folder + "Zone_text.png").IsOk());
    EXPECT_TRUE(wxImage(folder + "Zone_hint.png").IsOk());
    // Archive entries use other prefixes than the node: the caption keeps the folder name, while
    // the generated hint is stored under "Scene/".
    EXPECT_EQ(ZipEntries(m_strOut + "map/floor.zip"),
              (std::set<wxString>{"floor/Zone_text.png", "Scene/Zone_hint.png"}));
    wxArrayString output, errors;
    EXPECT_EQ(wxExecute("unzip -t \"" + m_strOut + "map/floor.zip\"", output, errors,
                        wxEXEC_SYNC),
              0);
}

TEST_F(CHotspotPolyCtrlTest, ScenePointsAreTheSameAtEveryZoom)
{
    std::vector<wxString> points, bounds;
    for (const float zoom : {1.0f, 2.0f})
    {
        auto polygon = Polygon(wxRect(1000, 500, 40, 40));
        polygon->m_vecPoints = {wxPoint(0, 0), wxPoint(20, 0), wxPoint(20, 20)};
        polygon->m_ptText = wxPoint(4, 4);
        if (zoom != 1.0f)
        {
            // Points and text position are kept in zoomed pixels and do not follow the zoom factor
            // by themselves, so the test scales them by hand to describe the same polygon.
            polygon->SetZoomFactor(zoom);
            for (wxPoint& point : polygon->m_vecPoints)
                point = wxPoint(static_cast<int>(point.x * zoom), static_cast<int>(point.y * zoom));
            polygon->m_ptText = wxPoint(8, 8);
        }
        wxXmlNode* node = ExportAs(*polygon, m_strOut + "scene/hall_hs/", "hallScene",
                                   wxSize(4000, 2000), SCENE_SPHERICAL);
        ASSERT_TRUE(node);
        points.push_back(ChildText(node, "points"));
        bounds.push_back(ChildText(node, "textBound"));
    }
    // The offsets are added to 1000,500 before projecting: 1020 / 4000 * 360 = 91.8 and 90 - 520 /
    // 2000 * 180 = 43.2. Leaving out the division by the zoom would publish a larger polygon at
    // factor 2.
    EXPECT_EQ(points[0], "90,45_91.8,45_91.8,43.2");
    EXPECT_EQ(points[1], points[0]);
    EXPECT_EQ(bounds[1], bounds[0]);
}

TEST_F(CHotspotPolyCtrlTest, OnlineMapPolygonPublishesItsMapPointsAndAUserHintImage)
{
    WritePicture("Map/Hotspot/hint.png", 14, 9, *wxGREEN);
    CHotspotPolyCtrl polygon;
    polygon.SetWidgetName("Park");
    polygon.m_bOnOnlineMap = true;
    polygon.m_vecLatLng = {{151.2093001, -33.8688}, {151.21, -33.87}};
    polygon.m_tooltip.m_strImage = "Map/Hotspot/hint.png";
    const wxString folder = m_strOut + "map/googlemap/";
    wxXmlNode* node = ExportAs(polygon, folder, "googlemap", wxSize(0, 0), SCENE_SPHERICAL);
    ASSERT_TRUE(node);
    // Map coordinates always get six decimals, so 151.2093001 loses its last digit and 151.21 is
    // padded, unlike the scene angles, which drop trailing zeros.
    EXPECT_EQ(ChildText(node, "points"), "151.209300,-33.868800_151.210000,-33.870000");
    // No rectangle was set, so this is the polygon's default one; its place on the map comes from
    // the points alone.
    EXPECT_EQ(ChildText(node, "bounds"), "0,0,300,300");
    EXPECT_EQ(ChildText(node, "hint"), "googlemap/hint.png");
    EXPECT_EQ(wxImage(folder + "hint.png").GetSize(), wxSize(14, 9));
    // A supplied hint picture keeps its own file name, and no second one is generated under the
    // polygon's name.
    EXPECT_FALSE(wxFileExists(folder + "Park_hint.png"));
    EXPECT_EQ(ZipEntries(m_strOut + "map/googlemap.zip"),
              std::set<wxString>{"Map/Hotspot/hint.png"})
        << "an empty caption makes no picture";
}

TEST_F(CHotspotPolyCtrlTest, ActionsShareTheRangeAndCancelAppendsNoNode)
{
    auto polygon = Polygon(wxRect(0, 0, 40, 40));
    // Two actions of the same kind are attached to show that their export leaves the polygon's own
    // bounds as they were.
    for (int i = 0; i < 2; ++i)
    {
        auto link = std::make_unique<CSwitchToSceneBehavior>();
        link->DestSceneName = "Pier";
        polygon->AddBehavior(std::move(link));
    }
    wxXmlNode* node = ExportAs(*polygon, m_strOut + "map/floor/", "floor", wxSize(800, 600),
                               SCENE_MAP);
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "bounds"), "0,0,40,40");

    wxXmlNode parent(wxXML_ELEMENT_NODE, "HotspotSet");
    CPublishProgressDialog progress("Publish", "working");
    progress.EnableAbort(false);
    // The exception has to reach the caller, and the polygon's node is attached only after the
    // work is done, so the parent stays empty.
    EXPECT_THROW(polygon->Export(&parent, &progress, m_strOut + "map/floor/", "tour", "floor",
                                 wxSize(800, 600), SCENE_MAP),
                 CustomException);
    EXPECT_EQ(parent.GetChildren(), nullptr);
}

// Without a caption or a hint the polygon draws neither picture and names none.
TEST_F(CHotspotPolyCtrlTest, AnEmptyCaptionAndHintNameNoPicture)
{
    // The name differs from the other tests so that the file checks below look for pictures this
    // polygon alone could have written.
    auto polygon = Polygon(wxRect(100, 50, 40, 30), "Bare");
    const wxString folder = m_strOut + "map/floor/";
    wxXmlNode* node = ExportAs(*polygon, folder, "floor", wxSize(800, 600), SCENE_MAP);
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "textImg"), "");
    EXPECT_EQ(ChildText(node, "hint"), "");
    EXPECT_FALSE(wxFileExists(folder + "Bare_text.png"));
    EXPECT_FALSE(wxFileExists(folder + "Bare_hint.png"));
    // Empty texts are skipped before any picture is looked up, so nothing lands in the list of
    // missed files.
    EXPECT_TRUE(m_project->m_arrMissed.empty()) << wxJoin(m_project->m_arrMissed, ' ');
}
