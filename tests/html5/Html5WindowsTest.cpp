/*
 * Checks how the HTML5 config writer exports radars, map viewers, map pictures, thumbnail bars and
 * popup windows. The builders have differing signatures, so the tests call them directly and keep
 * each returned root in a unique_ptr that frees the tree. Input comes from m_layer, from a local
 * CGraphDrawModel or from edits to the fixture's sample document, whose two maps and two popup
 * windows several expectations rely on. Besides attributes, the tests check the copied, converted
 * or drawn pictures by name, size or content.
 */
#include "Html5WriterFixture.h"

#include "model/CThumbData.h"
#include "model/NumberText.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CTextCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
class Html5WindowsTest : public Html5WriterFixture
{
protected:
    // Creates the tour's "images" folder as well as the tour itself, before a builder writes into
    // it. The writer gets the document last, once the base class has set things up.
    void SetUp() override
    {
        Html5WriterFixture::SetUp();
        wxFileName::Mkdir(Tour() + "images", 0777, wxPATH_MKDIR_FULL);
        m_writer.m_pDoc = m_pDoc;
    }

    // Writes a single-colour PNG of a given size, creating its folder first. An existing file at
    // that path is replaced, which tests use to change the size of a sample picture. Only the
    // dimensions matter to the checks.
    static void SaveSized(const wxString& path, int width, int height)
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 200, 100, 50);
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
    }

    // A new widget of the main window, which the document owns.
    template <class Widget>
    Widget& AddToMain(const wxString& name, const wxRect& rect)
    {
        auto* widget = new Widget;
        widget->SetWidgetName(name);
        widget->SetNormalWidgetRect(rect);
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(widget);
        return *widget;
    }

    CQMFile2Html5ConfigFile m_writer;
    Html5Layer m_layer;
};
} // namespace

TEST_F(Html5WindowsTest, RadarsWritePositionAnglesColourAndLink)
{
    // Angles are rounded to whole degrees: 45.6 becomes 46, where cutting off would give 45, and
    // -10.2 becomes -10.
    auto& map = m_layer.Add<CRadarCtrl>("r1", {30, 40, 20, 20});
    map.m_dRadarAngle = 45.6;
    map.m_dLinkPan = -10.2;
    map.m_strLinkScene = "pano1";
    map.m_clrBorder = wxColour(255, 0, 0, 255);
    // A radar on the online map is placed by lng and lat instead of left, top, width and height.
    // Coordinates have six decimals, so -48.1234567 is written as -48.123457.
    auto& online = m_layer.Add<CRadarCtrl>("r2", {30, 40, 20, 20});
    online.m_bOnlineMap = true;
    online.m_dLng = 2.5;
    online.m_dLat = -48.1234567;
    online.m_clrBorder = wxColour(0, 10, 20, 128);
    // With the marker paths cleared there is nothing to copy, so common and hover are expected to
    // be empty and the attribute strings depend on position, angles and colour alone.
    for (CRadarCtrl* radar : {&map, &online})
    {
        radar->SetMouseNormalImage("", false, false);
        radar->m_strDownImage.clear();
        radar->m_strColorNormal.clear();
        radar->m_strColorDown.clear();
    }
    const std::unique_ptr<wxXmlNode> root(
        m_writer.BuildRadars(nullptr, Tour(), "floor1", m_layer.m_widgets, false));
    const auto radars = Elements(root.get(), "radar");
    ASSERT_EQ(radars.size(), 2u);
    // The last part of scancolor is the alpha as a percentage: 255 gives 100, and 128 gives 128 *
    // 100 / 255, about 50.
    EXPECT_EQ(Attributes(radars[0]), "left=30|top=40|width=20|height=20|sceneid=pano1|pan=-10|"
                                     "initAngle=46|scancolor=255,0,0,100|common=|hover=");
    EXPECT_EQ(Attributes(radars[1]), "lng=2.500000|lat=-48.123457|sceneid=|pan=0|initAngle=0|"
                                     "scancolor=0,10,20,50|common=|hover=");
    EXPECT_EQ(Names(Elements(radars[0])), "actions");

    // Emptying the list that is passed to the builder is enough to test the case without radars:
    // the root is still returned, but with no children.
    m_layer.m_widgets.clear();
    const std::unique_ptr<wxXmlNode> none(
        m_writer.BuildRadars(nullptr, Tour(), "floor1", m_layer.m_widgets, false));
    EXPECT_EQ(none->GetChildren(), nullptr);
}

TEST_F(Html5WindowsTest, RadarMarkersAreCopiedOrDrawnIntoTheTour)
{
    const wxArrayString before = Listing(PathOf("Tour/"));
    // The marker and down pictures take precedence, so the colour picture radar2.png set here must
    // not appear in the result.
    auto& own = m_layer.Add<CRadarCtrl>("own", {0, 0, 20, 20});
    own.SetMouseNormalImage("Map/Radar/radar1.png", false, false);
    own.m_strDownImage = "Map/Radar/radar3.png";
    own.m_strColorNormal = "Map/Radar/radar2.png";
    // With no marker picture, common falls back to m_strColorNormal. Both the down picture and its
    // colour counterpart are empty, so hover stays empty.
    auto& fallback = m_layer.Add<CRadarCtrl>("fallback", {0, 0, 20, 20});
    fallback.SetMouseNormalImage("", false, false);
    fallback.m_strDownImage.clear();
    fallback.m_strColorDown.clear();
    fallback.m_strColorNormal = "Map/Radar/radar2.png";
    // In colour mode the markers are drawn rather than copied, and the widget name becomes part of
    // the file name, which keeps them apart from the copied radar1.png.
    auto& drawn = m_layer.Add<CRadarCtrl>("Sweep", {0, 0, 20, 20});
    drawn.m_bColorMode = true;
    drawn.SetMouseNormalImage("Map/Radar/radar1.png", false, false);
    const std::unique_ptr<wxXmlNode> root(
        m_writer.BuildRadars(nullptr, Tour(), "floor1", m_layer.m_widgets, false));
    const auto radars = Elements(root.get(), "radar");
    ASSERT_EQ(radars.size(), 3u);
    // Files get the "floor1" argument as a prefix. Columns are common and hover.
    const wxString expected[][2] = {
        {"images/floor1_radar1.png", "images/floor1_radar3.png"},
        {"images/floor1_radar2.png", ""},
        {"images/floor1_Sweep_radar1.png", "images/floor1_Sweep_radar3.png"},
    };
    for (size_t i = 0; i < 3; ++i)
    {
        for (int k = 0; k < 2; ++k)
        {
            EXPECT_EQ(radars[i]->GetAttribute(k == 0 ? "common" : "hover"), expected[i][k]) << i;
            // An empty entry means that no file is expected, so there is nothing to open.
            if (!expected[i][k].empty())
                EXPECT_TRUE(IsPicture(Tour() + expected[i][k])) << expected[i][k];
        }
    }
    // Copying and drawing markers must not add files to the source tour.
    EXPECT_EQ(Listing(PathOf("Tour/")), before);
}

TEST_F(Html5WindowsTest, MapNodeIsEmptyWithoutViewersOrAtOpacityZero)
{
    CGraphDrawModel layer;
    std::unique_ptr<wxXmlNode> mapo(m_writer.BuildMapNode(nullptr, Tour(), "Demo", &layer, false));
    // Both children are written even for an empty layer, but bare, without attributes or content.
    EXPECT_EQ(Names(Elements(mapo.get())), "custom,google");
    for (const wxXmlNode* child : Elements(mapo.get()))
    {
        EXPECT_EQ(child->GetAttributes(), nullptr) << child->GetName();
        EXPECT_EQ(child->GetChildren(), nullptr) << child->GetName();
    }
    // A viewer at opacity 0 counts as no viewer at all: the custom element must stay as bare as it
    // was for the empty layer.
    auto* viewer = new CMapViewerCtrl;
    viewer->m_nOpacity = 0;
    layer.m_arrWidgets.push_back(viewer);
    // reset() deletes the first tree, so node pointers taken from it must not be used after this.
    mapo.reset(m_writer.BuildMapNode(nullptr, Tour(), "Demo", &layer, false));
    EXPECT_EQ(Elements(mapo.get(), "custom")[0]->GetAttributes(), nullptr);
}

TEST_F(Html5WindowsTest, MapViewerIsAnchoredOnlyInTheMainWindow)
{
    // Anchoring is switched on for the main window, which leaves the popup argument as the only
    // difference between the two cases below.
    m_pDoc->m_pMainWindowModel->m_bPegOrRate = true;
    CGraphDrawModel layer;
    auto* viewer = new CMapViewerCtrl;
    // Offsets count from the right and bottom of the 800 by 600 window: 700 - 800 = -100 and 500 -
    // 600 = -100. A popup keeps 700 and 500.
    viewer->SetNormalWidgetRect({700, 500, 90, 80});
    viewer->m_nAnchor = 4;
    viewer->m_nOpacity = 60;
    viewer->m_clrBackground = wxColour(0, 153, 255);
    viewer->m_clrBorder = wxColour(255, 0, 0);
    viewer->SetPriority(2);
    layer.m_arrWidgets.push_back(viewer);
    const struct
    {
        bool popup;
        const char* place;
    } cases[] = {{false, "left=-100|top=-100"}, {true, "left=700|top=500"}};
    for (const auto& c : cases)
    {
        const std::unique_ptr<wxXmlNode> custom(
            m_writer.BuildMapSet(nullptr, Tour(), "Demo", &layer, c.popup));
        // The border colour is written under the name "bolder". Everything apart from left, top
        // and relativeposition is the same for both cases.
        EXPECT_EQ(Attributes(custom.get()),
                  wxString(c.place) + "|width=90|height=80|zindex=2|relativeposition=" +
                      (c.popup ? "0" : "9") + "|opacity=60|bgcolor=#0099FF|bolder=#FF0000");
        EXPECT_EQ(Names(Elements(custom.get())), "cmaps");
    }
}

TEST_F(Html5WindowsTest, MapPicturesBecomeJpegsUnderDistinctNames)
{
    // The size is kept through the conversion to JPEG, and the result goes into the lower-case
    // "map" folder of the tour.
    SaveSized(PathOf("Tour/Map/plan.png"), 800, 600);
    CMap& first = *m_pDoc->m_pMapSetModel->GetMaps()[0];
    first.m_strImage = "Map/plan.png";
    auto* hotspot = new CHotspotCtrl;
    hotspot->SetWidgetName("h");
    hotspot->SetNormalWidgetRect({5, 6, 10, 10});
    // Added to the map's own layer, so it has to appear inside that map's element.
    first.m_pGraphDrawModel->m_arrWidgets.push_back(hotspot);
    // A third map whose picture cannot be loaded is left out.
    auto* broken = new CMap;
    broken->SetMapName("broken");
    broken->m_strImage = "Map/missing.png";
    m_pDoc->m_pMapSetModel->AddMap(broken);
    const std::unique_ptr<wxXmlNode> cmaps(m_writer.BuildMapImage(nullptr, Tour(), "Demo"));
    const auto maps = Elements(cmaps.get(), "cmap");
    // Three maps are in the set now, and the one whose picture cannot be loaded gets no element.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(Attributes(maps[0]), "id=" + first.GetName() + "|uri=map/plan.jpg|width=800|height=600");
    // The name hotspots is expected twice. The one hotspot added above must be in the first of the
    // two.
    EXPECT_EQ(Names(Elements(maps[0])), "hotspots,hotspots,radars");
    EXPECT_EQ(Elements(Elements(maps[0])[0]).size(), 1u);
    wxImage converted;
    ASSERT_TRUE(converted.LoadFile(Tour() + "map/plan.jpg", wxBITMAP_TYPE_JPEG));
    EXPECT_EQ(converted.GetSize(), wxSize(800, 600));
    // The sample's second map has the same picture name from another folder.
    EXPECT_EQ(maps[1]->GetAttribute("uri"), "map/floor1.jpg");
    // Exporting again into the same folder must give plan.jpg, not plan_2.jpg: names are kept
    // distinct within one call, and files left by an earlier export do not count as taken.
    const std::unique_ptr<wxXmlNode> again(m_writer.BuildMapImage(nullptr, Tour(), "Demo"));
    EXPECT_EQ(Elements(again.get())[0]->GetAttribute("uri"), "map/plan.jpg");
}

TEST_F(Html5WindowsTest, TwoMapsWithOnePictureNameKeepBothPictures)
{
    // Replaces the picture of the first map with one that is 30 wide. The second map's picture,
    // also called floor1 but from another folder, is 16 wide, so the widths tell the two exported
    // files apart.
    SaveSized(PathOf("Tour/Map/floor1.png"), 30, 20);
    const std::unique_ptr<wxXmlNode> cmaps(m_writer.BuildMapImage(nullptr, Tour(), "Demo"));
    const auto maps = Elements(cmaps.get(), "cmap");
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->GetAttribute("uri"), "map/floor1.jpg");
    EXPECT_EQ(maps[1]->GetAttribute("uri"), "map/floor1_2.jpg");
    EXPECT_EQ(wxImage(Tour() + "map/floor1.jpg").GetWidth(), 30);
    EXPECT_EQ(wxImage(Tour() + "map/floor1_2.jpg").GetWidth(), 16);
}

TEST_F(Html5WindowsTest, OnlineMapRepeatsItsLayerInEveryWindow)
{
    // The fixture's main window holds an online-map viewer at (20, 20).
    auto* layer = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel.get();
    // The lookup is by widget type, which makes the downcast valid. A null result stays null
    // through static_cast, so the assertion on the next line still catches it.
    auto* viewer = static_cast<CGoogleMapViewerCtrl*>(
        FindHtml5Widget(layer->m_arrWidgets, WIDGET_ONLINE_MAP_VIEWER));
    ASSERT_NE(viewer, nullptr);
    viewer->m_dLng = 2.35;
    viewer->m_dLat = 48.85;
    viewer->m_nLevel = 7;
    // The final argument marks a popup, so the viewer's own rectangle is written and
    // relativeposition is 0.
    const std::unique_ptr<wxXmlNode> google(
        m_writer.BuildGoogleMap(nullptr, Tour(), "Demo", layer, true));
    // Position, size and priority are read from the viewer, so the check does not depend on the
    // layout of the sample document. The centre and zoom are the values set above.
    const wxRect& r = viewer->GetNormalWidgetRect();
    EXPECT_EQ(Attributes(google.get()),
              wxString::Format("left=%d|top=%d|width=%d|height=%d|", r.x, r.y, r.width, r.height) +
                  "cx=2.350000|cy=48.850000|zoom=7|zindex=" + FormatCInt(viewer->GetPriority()) +
                  "|relativeposition=0");
    const auto children = Elements(google.get());
    EXPECT_EQ(Names(children), "hotspots,hotspots,radars");
    // Element names alone would also match an empty layer, so the first hotspots element must have
    // content.
    const size_t hotspots = Elements(children[0]).size();
    EXPECT_GT(hotspots, 0u);
}

TEST_F(Html5WindowsTest, ThumbnailPictureSizesFollowTheCell)
{
    // The picture keeps an 8:5 shape and is made as large as the cell allows. A 100x50 cell is
    // limited by its height, 50 * 8 / 5 = 80, giving 80x50. A 40x50 cell is limited by its width,
    // 40 * 5 / 8 = 25, giving 40x25.
    const struct
    {
        const char* width;
        const char* height;
        const char* size;
    } cases[] = {{"80", "50", "80x50"}, {"100", "50", "80x50"}, {"40", "50", "40x25"}};
    for (const auto& c : cases)
    {
        auto& bar = m_layer.Add<CThumbnailCtrl>("s", {0, 0, 200, 100});
        bar.m_strCellWidth = c.width;
        bar.m_strCellHeight = c.height;
    }
    const std::unique_ptr<wxXmlNode> root(
        m_writer.BuildThumbnailSet(nullptr, Tour(), m_layer.m_widgets, false));
    const auto bars = Elements(root.get(), "thumbnail");
    ASSERT_EQ(bars.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(bars[i]->GetAttribute("imgwidth") + "x" + bars[i]->GetAttribute("imgheight"),
                  cases[i].size);
}

TEST_F(Html5WindowsTest, ThumbnailNavigatorsAndScrollingArea)
{
    // In the horizontal case a navigator takes its picture width plus the button distance, 20 + 10
    // = 30. The scrolling area then starts at 10 + 30 = 40 and is 400 - 2 * 30 = 340 wide, while
    // top and height stay those of the bar.
    const struct
    {
        bool horizontal;
        wxSize navigator;
        const char* left;
        const char* right;
        const char* area;
    } cases[] = {
        {true, {20, 100}, "width=30|height=100", "width=30|height=100",
         "mainleft=40|maintop=20|mainwidth=340|mainheight=100"},
        {false, {100, 20}, "width=100|height=30", "width=400|height=30",
         "mainleft=10|maintop=50|mainwidth=400|mainheight=60"},
    };
    for (const auto& c : cases)
    {
        // Written anew in each round, because the navigator size is taken from the picture file.
        SaveSized(PathOf("Tour/Nav/left.png"), c.navigator.x, c.navigator.y);
        SaveSized(PathOf("Tour/Nav/right.png"), c.navigator.x, c.navigator.y);
        // A layer local to the round, so that the bar of the previous case is not exported again
        // and the first element is the current bar.
        Html5Layer layer;
        auto& bar = layer.Add<CThumbnailCtrl>("Strip", {10, 20, 400, 100});
        bar.m_bHorizon = c.horizontal;
        bar.m_strButtonDistance = "10";
        bar.m_strLeftNormalImg = "Nav/left.png";
        bar.m_strLeftOverImg = "Nav/left.png";
        // The urls stand for normal, over and selected, in that order. Without a selected picture,
        // url3 is written empty. A picture used in several slots is shared, so left.png appears
        // twice without a numbered second copy.
        bar.m_strLeftSelectImg = "";
        bar.m_strRightNormalImg = "Nav/right.png";
        bar.m_strRightOverImg = bar.m_strRightSelectImg = "Nav/right.png";
        const std::unique_ptr<wxXmlNode> root(
            m_writer.BuildThumbnailSet(nullptr, Tour(), layer.m_widgets, false));
        const wxXmlNode* element = Elements(root.get())[0];
        const wxXmlNode* left = Elements(element, "leftNavigator")[0];
        EXPECT_EQ(Attributes(left),
                  wxString(c.left) + "|url1=Thumbnail/left.png|url2=Thumbnail/left.png|url3=");
        EXPECT_EQ(Attributes(Elements(element, "rightNavigator")[0]),
                  wxString(c.right) +
                      "|url1=Thumbnail/right.png|url2=Thumbnail/right.png|url3=Thumbnail/right.png");
        const wxString all = Attributes(element);
        // The four area attributes stand next to each other, so one substring search covers them.
        // The full attribute string is printed if it fails.
        EXPECT_NE(all.Find(c.area), wxNOT_FOUND) << all;
        EXPECT_TRUE(IsPicture(Tour() + "Thumbnail/left.png"));
    }
}

TEST_F(Html5WindowsTest, ThumbnailItemsColoursAndFont)
{
    auto& bar = m_layer.Add<CThumbnailCtrl>("Strip", {0, 0, 200, 100});
    // A cell colour with alpha 0 is written as an empty string. The selected background below also
    // has alpha 0 but is still written as #090909, so the two attributes treat transparency
    // differently.
    bar.m_clrCell = wxColour(1, 2, 3, 0);
    bar.m_clrSelectBg = wxColour(9, 9, 9, 0);
    bar.m_clrOver = wxColour(255, 0, 0);
    bar.m_clrDown = wxColour(0, 0, 255);
    CThumbDataList items;
    for (int i = 0; i < 3; ++i)
    {
        auto item = std::make_shared<CThumbData>();
        item->m_strName = wxString::Format("pano%d", i + 1);
        item->m_strFullPath = i == 0 ? "Scene/pano1.jpg" : "Scene/pano2.jpg";
        // The middle item is unchecked and must be left out, so three items give two BoxItem
        // elements.
        item->m_bChecked = i != 1;
        items.push_back(item);
    }
    bar.SetDataSet(items);
    const std::unique_ptr<wxXmlNode> root(
        m_writer.BuildThumbnailSet(nullptr, Tour(), m_layer.m_widgets, false));
    const wxXmlNode* element = Elements(root.get())[0];
    EXPECT_TRUE(element->HasAttribute("cellbgcolor"));
    EXPECT_EQ(element->GetAttribute("cellbgcolor", "x"), "");
    EXPECT_EQ(element->GetAttribute("normalcolor"), "#090909");
    EXPECT_EQ(element->GetAttribute("overcolor"), "#FF0000");
    EXPECT_EQ(element->GetAttribute("downcolor"), "#0000FF");
    EXPECT_EQ(Names(Elements(element)), "font,leftNavigator,rightNavigator,BoxItem,BoxItem");
    EXPECT_TRUE(Elements(element, "font")[0]->HasAttribute("color"));
    const auto boxes = Elements(element, "BoxItem");
    EXPECT_EQ(Attributes(boxes[0]), "scenename=pano1|image=Thumbnail/Strip_0.png");
    // The number in the file name is the position in the full list, not among the exported items:
    // pano3 is item 2 and gets Strip_2.png, although it is the second box.
    EXPECT_EQ(Attributes(boxes[1]), "scenename=pano3|image=Thumbnail/Strip_2.png");
    wxImage picture(Tour() + "Thumbnail/Strip_2.png");
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(80, 50));
}

TEST_F(Html5WindowsTest, PopupWindowsCarryPlacementColourAndTheirWidgets)
{
    // Popup windows are anchored too when this flag is set. With anchor 2 only the horizontal
    // offset changes: left is 600 - 800 = -200, top stays 100, and relativeposition is 3.
    m_pDoc->m_pMainWindowModel->m_bPegOrRate = true;
    auto& windows = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows;
    ASSERT_EQ(windows.size(), 2u);
    CPopupWindowModel& first = *windows[0];
    first.m_nX = 600;
    first.m_nY = 100;
    first.m_nAnchor = 2;
    first.m_clrBg = wxColour(255, 0, 0, 255);
    first.m_nAlpha = 70;
    // isInit is the opposite of this flag: a window hidden at the start gets false, and the second
    // window, not hidden, gets true.
    first.m_bInitialHide = true;
    CWidgetArray& widgets = first.m_pGraphDrawModel->m_arrWidgets;
    // The array holds plain pointers, so clearing it would not free the sample widgets; they are
    // deleted first.
    for (CWidget* widget : widgets)
        delete widget;
    widgets.clear();
    widgets.push_back(new CTextCtrl);
    widgets.push_back(new CButtonCtrl);
    widgets.push_back(new CStaticImageCtrl);
    // Equal priorities on purpose, so that distinct zindex values can only come from the export
    // itself.
    for (CWidget* widget : widgets)
        widget->SetPriority(7);
    CPopupWindowModel& second = *windows[1];
    // Alpha 0 gives an empty bgcolor attribute, whereas an empty background picture leaves out the
    // bgimage attribute altogether.
    second.m_clrBg = wxColour(255, 0, 0, 0);
    second.m_strBgImage.clear();
    second.m_bInitialHide = false;
    for (CWidget* widget : second.m_pGraphDrawModel->m_arrWidgets)
        delete widget;
    second.m_pGraphDrawModel->m_arrWidgets.clear();

    const std::unique_ptr<wxXmlNode> root(m_writer.BuildPopupwindow(nullptr, Tour()));
    const auto elements = Elements(root.get(), "qmpopupWindow");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(Attributes(elements[0]), "id=" + first.GetName() +
                                           "|type=popWindow|bgcolor=#FF0000|name=qm|"
                                           "relativeposition=3|opacity=70|isInit=false|"
                                           "bgimage=images/sky.png");
    EXPECT_TRUE(IsPicture(Tour() + "images/sky.png"));
    const wxXmlNode* properties = Elements(elements[0], "properties")[0];
    // The placement is stored as child elements with text content instead of attributes, so names
    // and contents are joined to check order and values together.
    wxString sides;
    for (const wxXmlNode* side : Elements(properties))
        sides << side->GetName() << "=" << side->GetNodeContent() << ";";
    EXPECT_EQ(sides, "top=100;left=-200;width=400;height=300;");
    // The build changes the document: each widget's priority is replaced by its index in the
    // window. The text, button and image, all at 7 before, end up as 0, 1 and 2, and the zindex
    // checks below show the same numbers.
    for (size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->GetPriority(), static_cast<int>(i));
    EXPECT_EQ(Elements(Elements(elements[0], "qmtexts")[0])[0]->GetAttribute("zindex"), "0");
    EXPECT_EQ(Elements(Elements(elements[0], "buttons")[0])[0]->GetAttribute("zindex"), "1");
    EXPECT_EQ(Elements(Elements(elements[0], "qmimages")[0])[0]->GetAttribute("zindex"), "2");

    // BeforeFirst cuts the list at the first separator, so only the leading id attribute is
    // compared.
    EXPECT_EQ(Attributes(elements[1]).BeforeFirst('|', nullptr), "id=" + second.GetName());
    EXPECT_TRUE(elements[1]->HasAttribute("bgcolor"));
    EXPECT_EQ(elements[1]->GetAttribute("bgcolor", "x"), "");
    EXPECT_FALSE(elements[1]->HasAttribute("bgimage"));
    EXPECT_EQ(elements[1]->GetAttribute("isInit"), "true");
    EXPECT_EQ(Names(Elements(elements[1])),
              "properties,buttons,thumbnailso,qmtextareas,qmtexts,qmimages,view,mapo");
    // A window without widgets still writes every part. The properties element holds the four
    // sides and mapo its own fixed children, so only the remaining parts must be empty.
    for (const wxXmlNode* part : Elements(elements[1]))
    {
        if (part->GetName() != "properties" && part->GetName() != "mapo")
            EXPECT_EQ(part->GetChildren(), nullptr) << part->GetName();
    }
}
