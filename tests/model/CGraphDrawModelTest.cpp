/*
 * Checks how CGraphDrawModel reads, writes, searches and frees its list of widgets, mostly from
 * small pieces of XML written in the tests. A FakeWidgetHost plays the open project: a list is
 * added to its m_lists before reading, and the tests later look at the flags and names the host
 * reports. The list owns the raw pointers in m_arrWidgets, so tests hand it widgets made with new,
 * while m_arrSelected merely refers to them. Reading takes the Component element itself, whereas
 * writing takes the parent that the new Component is appended to.
 */
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CWidget.h"
#include "model/WindowTestSupport.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CPopupWindowCtrl.h"
#include "widgets/CProgressBarCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CSceneViewerCtrl.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace
{
wxString Fixture(const wxString& name)
{
    return wxString(QM_TEST_DATA_DIR) + "/windows/" + name;
}

// A list read from one "Component" element written inline.
class WidgetListRead : public testing::Test
{
protected:
    // The host searches names through the lists registered here, which the renaming test relies
    // on. It keeps a plain pointer, and m_list is destroyed before m_host because it is declared
    // after it.
    void SetUp() override { m_host.m_lists.push_back(&m_list); }

    bool ReadCommon(const wxString& widgets)
    {
        m_doc = ParseXml("<Component><CommonWidget>" + widgets + "</CommonWidget></Component>");
        // Text that does not parse gives false, just as a refused read does, so a test's
        // ASSERT_TRUE stops it before it looks at the widgets.
        if (!m_doc)
            return false;
        return m_list.Read(m_doc->GetRoot());
    }
    // Names come in list order, so comparing them checks the order of the widgets as well as which
    // ones are present.
    std::vector<wxString> WidgetNames() const
    {
        std::vector<wxString> names;
        for (const CWidget* widget : m_list.m_arrWidgets)
            names.push_back(widget->GetWidgetName());
        return names;
    }

    FakeWidgetHost m_host;
    CGraphDrawModel m_list;
    // Keeps the parsed nodes alive after ReadCommon returns; the next call replaces them.
    std::unique_ptr<wxXmlDocument> m_doc;
};

using NameList = std::vector<wxString>;
} // namespace

TEST(WidgetListRoundTrip, WindowWithSeveralKindsIsWrittenBackUnchanged)
{
    FakeWidgetHost host;
    wxXmlDocument original;
    ASSERT_TRUE(original.Load(Fixture("main_window_widgets.xml")));
    const wxXmlNode* element = FindChild(original.GetRoot(), "MainWindow");
    ASSERT_NE(element, nullptr);

    CMainWindowModel window;
    host.m_lists.push_back(window.m_pGraphDrawModel.get());
    ASSERT_TRUE(window.Read(element));
    const auto& widgets = window.m_pGraphDrawModel->m_arrWidgets;
    ASSERT_EQ(widgets.size(), 8u);
    // The expected kinds stand in the order of the list, so a widget that is dropped or moved
    // shows up at its index.
    const int types[] = {WIDGET_SCENE_VIEWER, WIDGET_BUTTON,     WIDGET_STATIC_IMAGE,
                         WIDGET_TEXT,         WIDGET_MAP_VIEWER, WIDGET_COMBO_BOX,
                         WIDGET_COMPASS,      WIDGET_3D_MODEL};
    for (size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->GetType(), types[i]) << i;
    EXPECT_EQ(widgets[1]->GetNormalWidgetRect(), wxRect(12, 710, 80, 24));
    EXPECT_TRUE(host.m_bHasSceneViewer);
    EXPECT_TRUE(host.m_bHasMapViewer);

    // Two writings are compared: the first comes from the window read from the file, the second
    // from a window read from the first. Write appends the window to the given parent, which is
    // why GetChildren() is the element to read back.
    wxXmlNode first(wxXML_ELEMENT_NODE, "MovieUI");
    ASSERT_TRUE(window.Write(&first));
    // What was written reads back to the same window.
    CMainWindowModel reread;
    FakeWidgetHost rereadHost;
    rereadHost.m_lists.push_back(reread.m_pGraphDrawModel.get());
    ASSERT_TRUE(reread.Read(first.GetChildren()));
    wxXmlNode second(wxXML_ELEMENT_NODE, "MovieUI");
    ASSERT_TRUE(reread.Write(&second));
    EXPECT_EQ(XmlDifference(first.GetChildren(), second.GetChildren()).ToStdString(), "");
}

TEST_F(WidgetListRead, UnknownAndBrokenElementsAreSkippedOrDefaultedAndTheRestLoads)
{
    LogCapture log;
    // The unknown Gizmo is skipped with a log message and the XML comment without a widget. The X
    // of "oops" becomes 0 while the Y beside it is still read as 7. Both radars end up with the
    // default name, since reading does not rename duplicates.
    ASSERT_TRUE(ReadCommon("<Gizmo><Name>G</Name></Gizmo>"
                           "<!-- a note -->"
                           "<Radar><X>oops</X><Y>7</Y></Radar>"
                           "<Radar/>"
                           "<Button><Name>Play</Name><X>3</X></Button>"));
    EXPECT_EQ(WidgetNames(), (NameList{"Radar", "Radar", "Play"}));
    EXPECT_EQ(m_list.m_arrWidgets[0]->GetNormalWidgetRect().GetPosition(), wxPoint(0, 7));
    EXPECT_EQ(m_list.m_arrWidgets[2]->GetNormalWidgetRect().GetPosition().x, 3);
    EXPECT_TRUE(log.Contains("Gizmo"));
}

TEST_F(WidgetListRead, ComponentWithoutCommonWidgetFirstKeepsTheWidgets)
{
    ASSERT_TRUE(ReadCommon("<Button><Name>Keep</Name></Button>"));
    // In the first text CommonWidget exists but is not the first child, and that alone makes the
    // read fail. A failed read must leave the earlier widgets in place, so the list may be emptied
    // only after this check.
    for (const char* text : {"<Component><Other/><CommonWidget/></Component>", "<Component/>"})
    {
        auto doc = ParseXml(text);
        EXPECT_FALSE(m_list.Read(doc->GetRoot())) << text;
        EXPECT_EQ(WidgetNames(), (NameList{"Keep"})) << text;
    }
}

TEST_F(WidgetListRead, OnlyTheFirstMapViewerWithTheDefaultNameSurvives)
{
    const wxString viewer = "<MapViewer><Name>%s</Name></MapViewer>";
    ASSERT_TRUE(ReadCommon(wxString::Format(viewer, "MapViewer") +
                           wxString::Format(viewer, "MapViewer")));
    EXPECT_EQ(WidgetNames(), (NameList{"MapViewer"}));

    // A successful read replaces the list instead of adding to it: the MapViewer from the first
    // call is gone.
    ASSERT_TRUE(ReadCommon(wxString::Format(viewer, "Plan") +
                           wxString::Format(viewer, "mapviewer")));
    EXPECT_EQ(WidgetNames(), (NameList{"Plan", "mapviewer"}));
}

TEST(WidgetListNoProject, ViewersAreSkippedWithoutAnOpenProject)
{
    auto doc = ParseXml("<Component><CommonWidget><SceneViewer/><MapViewer/>"
                        "<GoogleMapViewer/><Button/></CommonWidget></Component>");
    // No host is created here, so no project is open. The three viewers are dropped, yet the read
    // succeeds and the button after them still loads.
    CGraphDrawModel list;
    ASSERT_TRUE(list.Read(doc->GetRoot()));
    ASSERT_EQ(list.m_arrWidgets.size(), 1u);
    EXPECT_EQ(list.m_arrWidgets[0]->GetType(), WIDGET_BUTTON);
}

TEST_F(WidgetListRead, OnlineMapListMarksItsHotspotsRadarsAndPolygons)
{
    // Must be set before reading, because it decides where the numbers go: X is kept as a
    // fractional longitude, and the polygon's points become longitude and latitude pairs in
    // m_vecLatLng instead of pixels in m_vecPoints.
    m_list.m_bOnlineMap = true;
    ASSERT_TRUE(ReadCommon("<Hotspot><X>12.5</X></Hotspot><Radar/>"
                           "<QMCustomHotspot><points>151.5,-33.25</points></QMCustomHotspot>"));
    const auto& hotspot = dynamic_cast<CHotspotCtrl&>(*m_list.m_arrWidgets.at(0));
    EXPECT_TRUE(hotspot.m_bOnlineMap);
    EXPECT_DOUBLE_EQ(hotspot.m_dLng, 12.5);
    EXPECT_TRUE(dynamic_cast<CRadarCtrl&>(*m_list.m_arrWidgets.at(1)).m_bOnlineMap);
    const auto& polygon = dynamic_cast<CHotspotPolyCtrl&>(*m_list.m_arrWidgets.at(2));
    EXPECT_TRUE(polygon.m_bOnOnlineMap);
    ASSERT_EQ(polygon.m_vecLatLng.size(), 1u);
    EXPECT_EQ(polygon.m_vecLatLng[0], (LatLPoint{151.5, -33.25}));
    EXPECT_TRUE(polygon.m_vecPoints.empty());
}

TEST(WidgetListWrite, EmptyListWritesNothingAndFramesAreLeftOut)
{
    CGraphDrawModel list;
    wxXmlNode parent(wxXML_ELEMENT_NODE, "Window");
    ASSERT_TRUE(list.Write(&parent));
    EXPECT_EQ(parent.GetChildren(), nullptr);

    // The list is no longer empty, so the Component and CommonWidget elements are written even
    // though the frame, its sole widget, is left out of them.
    list.m_arrWidgets.push_back(new CPopupWindowCtrl());
    ASSERT_TRUE(list.Write(&parent));
    const wxXmlNode* component = parent.GetChildren();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetName(), "Component");
    EXPECT_EQ(ChildNames(component), (NameList{"CommonWidget"}));
    EXPECT_EQ(component->GetChildren()->GetChildren(), nullptr);
}

TEST(WidgetListQueries, HaveSelectWidgetByCountKindAndCommand)
{
    CGraphDrawModel list;
    auto* map = new CMapViewerCtrl();
    auto* bar = new CProgressBarCtrl();
    auto* button = new CButtonCtrl();
    list.m_arrWidgets = {map, bar, button};

    EXPECT_FALSE(list.HaveSelectWidget(wxID_CUT));
    // For a single selected widget the answer depends on its kind and the command: a map viewer
    // can be cut but not copied, a button can be both.
    const struct
    {
        CWidget* selected;
        int command;
        bool expected;
    } cases[] = {
        {map, wxID_CUT, true},     {map, wxID_COPY, false},   {bar, wxID_CUT, false},
        {button, wxID_COPY, true}, {button, wxID_CUT, true},
    };
    for (const auto& c : cases)
    {
        list.m_arrSelected = {c.selected};
        EXPECT_EQ(list.HaveSelectWidget(c.command), c.expected)
            << c.selected->GetWidgetName() << " " << c.command;
    }
    // With two widgets selected copying is allowed, although the map viewer alone refuses it.
    list.m_arrSelected = {map, bar};
    EXPECT_TRUE(list.HaveSelectWidget(wxID_COPY));
    // The count has an upper limit: 9999 selected widgets pass and 10000 do not. Repeating one
    // pointer is enough to reach it.
    list.m_arrSelected.assign(9999, button);
    EXPECT_TRUE(list.HaveSelectWidget(wxID_COPY));
    list.m_arrSelected.push_back(button);
    EXPECT_FALSE(list.HaveSelectWidget(wxID_COPY));
    list.m_arrSelected.clear();
}

TEST(WidgetListQueries, TypeAndNameSearchesReachChildrenAndSkipFrames)
{
    CGraphDrawModel list;
    auto* frame = new CPopupWindowCtrl();
    frame->SetWidgetName("Framed");
    auto* button = new CButtonCtrl();
    button->SetWidgetName("Holder");
    auto child = std::make_unique<CSceneViewerCtrl>();
    CWidget* viewer = child.get();
    button->AddChild(std::move(child));
    list.m_arrWidgets = {frame, button};

    // The 7 is a marker that shows whether a search wrote the index. A match inside a button gives
    // -1, as a child has no place in m_arrWidgets; the button itself gives 1, after the frame at
    // 0. A failed search clears the found pointer but leaves the index alone.
    int index = 7;
    CWidget* found = nullptr;
    EXPECT_TRUE(list.HaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER, false, index, &found));
    EXPECT_EQ(found, viewer);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(list.HaveSpecifyTypeWidget(WIDGET_BUTTON, false, index, &found));
    EXPECT_EQ(index, 1);
    index = 7;
    EXPECT_FALSE(list.HaveSpecifyTypeWidget(WIDGET_BUTTON, true, index, &found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(index, 7);
    EXPECT_FALSE(list.HaveSceneViewerCtrl()); // a child is not a top-level viewer

    // Names match regardless of case, and children are searched too. The last argument is a widget
    // to leave out, so that a widget does not clash with its own name. The frame is not found even
    // by its exact name.
    EXPECT_TRUE(list.HaveSpecifyNameWidget("holder", 0, nullptr));
    EXPECT_TRUE(list.HaveSpecifyNameWidget("SCENEVIEWER", 5, nullptr));
    EXPECT_FALSE(list.HaveSpecifyNameWidget("SceneViewer", 0, viewer));
    EXPECT_FALSE(list.HaveSpecifyNameWidget("Holder", 0, button));
    EXPECT_FALSE(list.HaveSpecifyNameWidget("framed", 0, nullptr));
}

TEST(WidgetListQueries, SelectViewerSelectsTheFirstOrNothing)
{
    CGraphDrawModel list;
    auto* button = new CButtonCtrl();
    auto* viewer = new CSceneViewerCtrl();
    list.m_arrWidgets = {button, viewer};
    list.m_arrSelected = {button};
    EXPECT_TRUE(list.SelectSceneViewerCtrl());
    EXPECT_EQ(list.m_arrSelected, CGraphDrawModel::CWidgetArray{viewer});
    // A search that finds no viewer still empties the selection, so the scene viewer selected just
    // before does not stay selected.
    EXPECT_FALSE(list.SelectMapViewerCtrl());
    EXPECT_TRUE(list.m_arrSelected.empty());
}

TEST_F(WidgetListRead, EnsureNameValidRenamesAButtonButNotAViewer)
{
    ASSERT_TRUE(ReadCommon("<Button><Name>Play</Name></Button><SceneViewer>"
                           "<Name>SceneViewer</Name></SceneViewer>"));
    // The pasted button is not in the list yet; its name clashes with "Play" although the case
    // differs. The new name must be free across the host's lists, not just in this one.
    CButtonCtrl pasted;
    pasted.SetWidgetName("PLAY");
    m_list.EnsureNameValid(&pasted);
    EXPECT_TRUE(pasted.GetWidgetName().StartsWith("Button"));
    EXPECT_FALSE(m_host.GlobalHaveSpecifyNameWidget(pasted.GetWidgetName(), 0, &pasted));

    // This viewer has the same default name as the one in the list and still keeps it.
    CSceneViewerCtrl viewer;
    m_list.EnsureNameValid(&viewer);
    EXPECT_EQ(viewer.GetWidgetName(), "SceneViewer");
}

TEST(WidgetListClipboard, CopiesOnTheClipboardAreFreedWithTheList)
{
    // The clipboard holds a copy and a widget of the list: each is freed exactly once.
    auto list = std::make_unique<CGraphDrawModel>();
    auto* button = new CButtonCtrl();
    list->m_arrWidgets = {button};
    // The button sits in both arrays, so the destructor has to notice the overlap, while the clone
    // is reachable through the clipboard alone. The test passes by getting through reset(); a
    // memory checker reports a double free or a leak most surely.
    list->m_arrClipboard = {button, button->Clone().release()};
    list.reset();
    SUCCEED();
}
