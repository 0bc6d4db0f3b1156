/*
 * Places hotspots on a layer, has the writer turn them into XML and checks positions, picture
 * files and polygon data. The fixture keeps one writer and one scene per test, and its two helpers
 * set the scene type right before calling the builder for rectangular or for polygon hotspots.
 * Both builders receive the layer's whole widget list and must pick out their own kind. Expected
 * values depend on the layer kind, the scene type and the picture size passed in.
 */
#include "Html5WriterFixture.h"

#include "actions/CStopBehavior.h"
#include "widgets/CHotspotPolyCtrl.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <memory>

namespace
{
class Html5HotspotsTest : public Html5WriterFixture
{
protected:
    // The images folder is made up front because drawn hotspot pictures are expected there. The
    // writer holds the same document as the fixture, so a publish setting that a test changes
    // later is seen by the writer too.
    void SetUp() override
    {
        Html5WriterFixture::SetUp();
        wxFileName::Mkdir(Tour() + "images", 0777, wxPATH_MKDIR_FULL);
        m_writer.m_pDoc = m_pDoc;
    }

    // The caller owns the returned tree. Width and height are the scene picture's pixel size,
    // needed to turn pixels into angles or percentages; the map kinds pass 0 for both.
    std::unique_ptr<wxXmlNode> Hotspots(Html5Layer& layer, const wxString& kind, SceneType type,
                                        int width, int height)
    {
        m_scene.m_nSceneType = type;
        return std::unique_ptr<wxXmlNode>(m_writer.BuildHotspots(
            nullptr, Tour(), "pano", layer.m_widgets, kind, &m_scene, width, height));
    }

    // Same contract as Hotspots, but through the builder for polygons.
    std::unique_ptr<wxXmlNode> Polygons(Html5Layer& layer, const wxString& kind, SceneType type,
                                        int width, int height)
    {
        m_scene.m_nSceneType = type;
        return std::unique_ptr<wxXmlNode>(m_writer.BuildCusHotspots(
            nullptr, Tour(), "pano", layer.m_widgets, kind, &m_scene, width, height));
    }

    CQMFile2Html5ConfigFile m_writer;
    CScene m_scene;
};
} // namespace

TEST_F(Html5HotspotsTest, PositionsFollowTheLayerKind)
{
    // Scene positions come from the centre of the rectangle. Spherical: centre (20, 20) of 4000 x
    // 2000 gives pan 20 / 4000 * 360 = 1.8, written as 2, and tilt 90 - 1.8 = 88.2, written as 88.
    // Cylindrical: centre (1800, 100) of 3600 x 600 lies 200 pixels above the middle, and with a
    // radius of 3600 / 2 pi, about 573, the arctangent gives 19 degrees. Still image: centre (100,
    // 50) of 400 x 200 is 25 percent on both axes.
    const struct
    {
        const char* kind;
        SceneType type;
        int width, height;
        wxRect rect;
        const char* position;
    } cases[] = {
        {"scene",
         SCENE_SPHERICAL,
         4000,
         2000,
         {1980, 980, 40, 40},
         "pan=180|tilt=0|width=40|height=40"},
        {"scene", SCENE_SPHERICAL, 4000, 2000, {0, 0, 40, 40}, "pan=2|tilt=88|width=40|height=40"},
        {"scene",
         SCENE_CYLINDRICAL,
         3600,
         600,
         {1790, 90, 20, 20},
         "pan=180|tilt=19|width=20|height=20"},
        {"scene",
         SCENE_STILL_IMAGE,
         400,
         200,
         {90, 40, 20, 20},
         "pan=25|tilt=25|width=20|height=20"},
        {"map", SCENE_MAP, 0, 0, {120, 45, 30, 20}, "lng=120|lat=45|width=30|height=20"},
        {"gmap",
         SCENE_MAP,
         0,
         0,
         {120, 45, 30, 20},
         "lng=2.350000|lat=48.850000|panoid=p'1|head=90.500000|pitch=-2.000000|zoom=1.000000|"
         "type=streetview"},
    };
    // Every row gets the same geographic and street view values, yet only the gmap row prints
    // them. The map row instead writes the rectangle's top left corner, (120, 45), as lng and lat.
    for (const auto& c : cases)
    {
        Html5Layer layer;
        CHotspotCtrl& hotspot = layer.Add<CHotspotCtrl>("Spot", c.rect);
        // With colour mode off and no picture set, nothing is drawn, so common and hover stay
        // empty in the expected string.
        hotspot.m_bColorMode = false;
        hotspot.m_dLng = 2.35;
        hotspot.m_dLat = 48.85;
        hotspot.m_bStreetView = true;
        hotspot.m_strMarkerView = "p'1";
        hotspot.m_dMarkerView1 = 90.5;
        hotspot.m_dMarkerView2 = -2;
        hotspot.m_dMarkerView3 = 1;
        hotspot.AddBehavior(std::make_unique<CStopBehavior>());
        // Shares the rectangle of the real hotspot and must be skipped, which is why exactly one
        // element is expected.
        layer.Add<CHotspotPolyCtrl>("NotRectangular", c.rect);
        auto node = Hotspots(layer, c.kind, c.type, c.width, c.height);
        const auto spots = Elements(node.get());
        ASSERT_EQ(spots.size(), 1u) << c.position;
        EXPECT_EQ(Attributes(spots[0]).ToStdString(),
                  std::string("id=Spot|") + c.position + "|common=|hover=");
        EXPECT_EQ(Names(Elements(spots[0])), "actions");
        EXPECT_EQ(Elements(Elements(spots[0])[0]).size(), 1u);
    }
    // An empty layer yields a node without children, not a null pointer.
    Html5Layer empty;
    EXPECT_EQ(Hotspots(empty, "scene", SCENE_SPHERICAL, 4000, 2000)->GetChildren(), nullptr);
}

TEST_F(Html5HotspotsTest, PicturesAreDrawnIntoTheTourUnderNamesOfTheirOwn)
{
    SavePicture(PathOf("Tour/Scene/Hotspot/arrow.jpg"));
    SavePicture(PathOf("Tour/Map/Hotspot/arrow.jpg"));
    // Taken after the source pictures are saved, so the comparison at the end shows that building
    // adds or removes nothing in the project folder.
    const wxArrayString projectBefore = Listing(PathOf("Tour/"));
    Html5Layer layer;
    CHotspotCtrl& first = layer.Add<CHotspotCtrl>("First", wxRect(10, 10, 30, 20));
    first.m_bColorMode = false;
    first.SetMouseNormalImage("Scene/Hotspot/arrow.jpg", true, false);
    // Its normal picture has the same file name as the first hotspot's but comes from another
    // folder, so it gets the suffix _2. Its mouse-down picture is the very file the first hotspot
    // used and still gets a new name, _3, since each drawing has its own output.
    CHotspotCtrl& second = layer.Add<CHotspotCtrl>("Second", wxRect(50, 10, 30, 20));
    second.m_bColorMode = false;
    second.SetMouseNormalImage("Map/Hotspot/arrow.jpg", true, false);
    second.SetMouseDownImage("Scene/Hotspot/arrow.jpg", true, false);
    // In colour mode there is no source file, so both pictures are named after the widget, quote
    // included.
    CHotspotCtrl& colour = layer.Add<CHotspotCtrl>("Col'our", wxRect(90, 10, 30, 20));
    colour.m_bColorMode = true;

    auto node = Hotspots(layer, "scene", SCENE_SPHERICAL, 400, 200);
    const auto spots = Elements(node.get());
    ASSERT_EQ(spots.size(), 3u);
    // Each row holds the common and the hover picture of one hotspot, and hover is filled from the
    // mouse-down image. The first hotspot sets none, so its hover is empty.
    const char* const pictures[][2] = {
        {"images/pano_arrow.jpg", ""},
        {"images/pano_arrow_2.jpg", "images/pano_arrow_3.jpg"},
        {"images/pano_Col'our_hotspot1.png", "images/pano_Col'our_hotspot3.png"},
    };
    for (size_t i = 0; i < spots.size(); ++i)
    {
        EXPECT_EQ(spots[i]->GetAttribute("common"), pictures[i][0]) << i;
        EXPECT_EQ(spots[i]->GetAttribute("hover"), pictures[i][1]) << i;
        for (const char* picture : pictures[i])
        {
            if (*picture == '\0')
                continue;
            // Drawn pictures are PNG whatever their name says.
            wxImage image;
            EXPECT_TRUE(image.LoadFile(Tour() + picture, wxBITMAP_TYPE_PNG)) << picture;
            // Index i fits both lists because all three widgets are rectangular hotspots. The
            // first two pictures are drawn at widget size, 30 x 20, not at the size of their
            // source.
            if (i < 2)
                EXPECT_EQ(image.GetSize(), layer.m_widgets[i]->GetWidgetRect().GetSize())
                    << picture;
        }
    }
    EXPECT_EQ(Listing(PathOf("Tour/")), projectBefore);
}

TEST_F(Html5HotspotsTest, PolygonAreaPacksPointsColoursAndEscapedCaption)
{
    Html5Layer layer;
    CHotspotPolyCtrl& poly = layer.Add<CHotspotPolyCtrl>("Poly", wxRect(100, 50, 40, 40));
    // Points are relative to the widget's corner: (20, 10) in a widget at (100, 50) becomes (120,
    // 60) in the map row. For the spherical 400 x 200 picture that is 120 / 400 * 360 = 108 and 90
    // - 60 / 200 * 180 = 36.
    poly.m_vecPoints = {wxPoint(0, 0), wxPoint(20, 10)};
    // Used by the gmap row alone, which therefore has one point where the others have two.
    poly.m_vecLatLng = {{2.5, 48.25}};
    poly.m_clrNormalBorder = wxColour(117, 117, 117, 255);
    poly.m_clrNormal = wxColour(157, 205, 228, 0);
    poly.m_strText = "it's \\ </script>";
    poly.m_tipCaptionFont.m_strFaceName = "Arial";
    poly.m_tipCaptionFont.m_nPointSize = 12;
    poly.m_tipCaptionFont.m_clrText = wxColour(0x12, 0xab, 0);
    poly.m_tipCaptionFont.m_bBold = true;
    poly.m_tipCaptionFont.m_bItalic = true;
    layer.Add<CHotspotCtrl>("NotAPolygon", wxRect(0, 0, 10, 10));
    // The tail is identical for every layer kind, as only the points depend on it. The normal
    // border colour becomes pp and the normal fill lp, with alpha kept on the 0 to 255 scale,
    // while the text colour is written as upper-case hex.
    const wxString rest = "],'pp':'rgba(117,117,117,255)','lp':'rgba(157,205,228,0)','text':{"
                          "'content':'it\\'s \\\\ \\u003c/script>','color':'#12AB00',"
                          "'size':'12px','isBold':'true','isItalic':'true',"
                          "'fontFamily':'Arial'},'position':'top'}";
    const struct
    {
        const char* kind;
        SceneType type;
        int width, height;
        const char* points;
    } cases[] = {
        {"map", SCENE_MAP, 0, 0,
         "{'x':'100.000000','x':'50.000000'},{'x':'120.000000','x':'60.000000'}"},
        {"scene", SCENE_SPHERICAL, 400, 200,
         "{'x':'90.000000','x':'45.000000'},{'x':'108.000000','x':'36.000000'}"},
        {"gmap", SCENE_MAP, 0, 0, "{'x':'2.500000','x':'48.250000'}"},
    };
    // One layer serves all rows, so a build that changed the stored points would spoil the rows
    // after it.
    for (const auto& c : cases)
    {
        auto node = Polygons(layer, c.kind, c.type, c.width, c.height);
        const auto polys = Elements(node.get());
        ASSERT_EQ(polys.size(), 1u) << c.kind;
        EXPECT_EQ(polys[0]->GetAttribute("id"), "Poly");
        EXPECT_EQ(polys[0]->GetAttribute("type"), "poly");
        EXPECT_EQ(polys[0]->GetAttribute("area").ToStdString(),
                  ("{'points':[" + wxString(c.points) + rest).ToStdString())
            << c.kind;
        // The actions element is present although the polygon has no behaviour.
        EXPECT_EQ(Names(Elements(polys[0])), "actions");
    }
}

TEST_F(Html5HotspotsTest, CylindricalRoundingCarriesOverToLaterPolygons)
{
    wxFileName::Mkdir(Tour(), 0777, wxPATH_MKDIR_FULL);
    m_pDoc->m_pPublishSettingModel->IsSceneBlocks = true;
    Html5Layer layer;
    // Both polygons are identical, so a difference in their output can come only from their order.
    for (const char* name : {"A", "B"})
    {
        CHotspotPolyCtrl& poly = layer.Add<CHotspotPolyCtrl>(name, wxRect(0, 0, 10, 10));
        poly.m_vecPoints = {wxPoint(600, 150)};
    }
    auto node = Polygons(layer, "scene", SCENE_CYLINDRICAL, 1200, 300);
    const auto polys = Elements(node.get());
    ASSERT_EQ(polys.size(), 2u);
    // The first pan is taken before the size is rounded to 1024 x 512; the later
    // polygon's pan uses the rounded width.
    EXPECT_TRUE(polys[0]->GetAttribute("area").StartsWith("{'points':[{'x':'180.000000',"))
        << polys[0]->GetAttribute("area");
    EXPECT_TRUE(polys[1]->GetAttribute("area").StartsWith("{'points':[{'x':'210.937500',"))
        << polys[1]->GetAttribute("area");
}
