// The online-map editor against a fake page: the statements it sends and what it makes
// of the answers.
#include "PanoGLView/MapFixture.h"
#include "PanoGLView/MapPageBridge.h"
#include "editor/CCopyWidgetCmd.h"
#include "editor/CCutWidgetCmd.h"
#include "editor/CDeleteWidgetCmd.h"
#include "editor/CPasteWidgetCmd.h"
#include "editor/QuillmereView.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "prefs/Config.h"
#include "publish/CPublishProgressDialog.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <functional>

namespace
{
// A runner whose page calls back into the bridge while it runs, as a timer inside the
// web view's script call would.
class ReentrantRunner : public MapScriptRunner
{
public:
    // Keeps a reference to the caller's pointer, not its value: the bridge takes the runner over
    // when it is built, so its own address can be filled in only afterwards.
    explicit ReentrantRunner(MapPageBridge*& bridge) : m_pBridge(bridge) {}
    bool Run(const wxString& statement, wxString& answer) override
    {
        ++m_nRuns;
        // The nested call runs while the bridge is still inside the outer one, and its result is
        // kept for the test to look at.
        if (statement.StartsWith("outer"))
            m_strInner = m_pBridge->Call("inner");
        // A failing run still leaves a text in the answer, so the test can tell whether the bridge
        // drops it.
        answer = statement.StartsWith("broken") ? "x" : m_strAnswer;
        return !statement.StartsWith("broken");
    }
    MapPageBridge*& m_pBridge;
    wxString m_strAnswer = "ok";
    // Starts out different from the empty text, so that a nested call answered with nothing
    // differs from one that was never made.
    wxString m_strInner = "unset";
    int m_nRuns = 0;
};

// A page whose script call runs `during` before it answers, as the web view's call runs the
// event loop while it waits.
class LoopingRunner : public MapScriptRunner
{
public:
    explicit LoopingRunner(std::function<void()> during) : m_during(std::move(during)) {}
    bool Run(const wxString&, wxString& answer) override
    {
        // Runs before the answer is set, so whatever it does to the control happens while the
        // bridge's call is still open.
        m_during();
        answer = "ok";
        return true;
    }

private:
    std::function<void()> m_during;
};

class EventLog : public QMObserver
{
public:
    // The subject is a singleton that outlives the log, so the destructor has to detach; otherwise
    // a later event would reach a destroyed observer. A log sees just the events sent during its
    // own lifetime.
    EventLog() { Singleton<QMSubject>::Get()->Attach(this); }
    ~EventLog() { Singleton<QMSubject>::Get()->Detach(this); }
    void OnUpdate(Event_Type event) override { m_events.push_back(event); }
    int Count(Event_Type event) const
    {
        return static_cast<int>(std::count(m_events.begin(), m_events.end(), event));
    }
    std::vector<Event_Type> m_events;
};

// What a quoted argument holds, read back as a script string literal would be.
wxString Unquote(const wxString& quoted)
{
    wxString out;
    for (size_t i = 1; i + 1 < quoted.length(); ++i)
    {
        wxUniChar c = quoted[i];
        if (c == '\\')
        {
            // Steps over the backslash and its character together, so that a doubled backslash
            // gives one and its second half does not start another escape.
            c = quoted[++i];
            if (c == 'n')
                c = '\n';
        }
        out += c;
    }
    return out;
}
} // namespace

TEST(MapPageBridgeTest, EscapesEveryTextAsAScriptString)
{
    const std::pair<wxString, wxString> cases[] = {
        {"plain", "'plain'"},
        {"it's", "'it\\'s'"},
        {"say \"hi\"", "'say \\\"hi\\\"'"},
        {"C:\\dir\\", "'C:\\\\dir\\\\'"},
        {"one\ntwo\r", "'one\\ntwo\\r'"},
        {wxString("a") + wxUniChar(0x01) + wxUniChar(0x2028), "'a\\u0001\\u2028'"},
        {"');alert(1);('", "'\\');alert(1);(\\''"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(MapPageBridge::Text(text), quoted) << text;
    // Real writes six decimals, so 116.3971283 goes over as 116.397128. Arguments are joined by
    // commas without blanks, and the statement brings its own semicolon.
    EXPECT_EQ(MapPageBridge::Statement("f", {MapPageBridge::Int(-3), MapPageBridge::Real(116.3971283),
                                             MapPageBridge::Bool(true), MapPageBridge::Text("x")}),
              "f(-3,116.397128,true,'x');");
    EXPECT_EQ(MapPageBridge::Statement("load", {}), "load();");
}

TEST(MapPageBridgeTest, NeverNestsACallAndReadsNoValueAsEmpty)
{
    MapPageBridge* self = nullptr;
    auto runner = std::make_unique<ReentrantRunner>(self);
    ReentrantRunner& page = *runner;
    MapPageBridge bridge(std::move(runner));
    // Set only now that the bridge exists; the runner reads the pointer at the time of the call.
    self = &bridge;

    // The inner call is turned away before it reaches the runner: it yields an empty text and the
    // run count stays at one, while the outer call still gets its own answer. Afterwards the
    // bridge must be free again.
    EXPECT_EQ(bridge.Call("outer"), "ok");
    EXPECT_EQ(page.m_strInner, "");
    EXPECT_EQ(page.m_nRuns, 1);
    EXPECT_FALSE(bridge.IsBusy());

    // A script result without a value arrives as one of these words and must not be taken for
    // text.
    for (const char* nothing : {"undefined", "null"})
    {
        page.m_strAnswer = nothing;
        EXPECT_EQ(bridge.Call("f"), "") << nothing;
    }
    // The runner left "x" behind, but a failed run counts as no answer.
    EXPECT_EQ(bridge.Call("broken"), "");
}

class GoogleMapCtrlTest : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        m_pScript = std::make_shared<MapPageScript>();
    }
    // Online-map editing with the page loaded and the load's statements forgotten.
    CGoogleMapCtrl* LoadedMap()
    {
        // EnterMap may give null, which is passed on for the test to notice. Clearing the
        // statements after the load lets a test count from index 0 for what its own actions send.
        CGoogleMapCtrl* map = EnterMap(m_pScript);
        if (map)
            map->OnPageLoaded();
        m_pScript->m_statements.clear();
        return map;
    }
    // Shared with the fake page, so a test can set answers and read the statements while the
    // control is using it. A standing answer serves call after call; queued ones are used up one
    // per call.
    std::shared_ptr<MapPageScript> m_pScript;
};

TEST_F(GoogleMapCtrlTest, LoadSendsSizeCentreControlsAndEveryMapWidgetOnce)
{
    CHotspotCtrl* a = AddHotspot(116.5, 39.5);
    a->m_strMarkerView = "street";
    a->m_dMarkerView1 = 1.5;
    a->m_bStreetView = true;
    CRadarCtrl* r = AddRadar(116.25, 39.75);
    CHotspotCtrl* b = AddHotspot(117, 40);
    // Two polygons are added, but drawPolygon is expected once: the one with an empty description
    // has nothing to draw and is left out.
    AddPolygon(5, "{\"id\":5,\"points\":[[1,2]]}");
    AddPolygon(6, "");
    // Wiped first, so the numbers found after the load can only have come from the load.
    a->m_nMarkerId = b->m_nMarkerId = r->m_nMarkerId = -1;

    CGoogleMapCtrl* map = EnterMap(m_pScript);
    ASSERT_NE(map, nullptr);
    // Nothing may go to the page before it has reported itself loaded, since its functions would
    // not be there yet.
    EXPECT_FALSE(map->IsPageLoaded());
    EXPECT_TRUE(m_pScript->m_statements.empty());
    map->OnPageLoaded();
    EXPECT_TRUE(map->IsPageLoaded());

    const wxSize size = map->GetSize();
    // The order is part of the check: size and centre go first, then the markers in layer order
    // with the radar between the two hotspots, then the polygons, and load comes last. The indexes
    // used below rest on it.
    EXPECT_EQ(m_pScript->Functions(),
              (std::vector<wxString>{"setMapSize", "setCenterAndLayer", "setShowPulg",
                                     "initCenterAndLayer", "addMarkerForOnload",
                                     "addMarkerForOnload", "addMarkerForOnload", "drawPolygon",
                                     "load"}));
    const std::vector<wxString>& s = m_pScript->m_statements;
    EXPECT_EQ(s[0], wxString::Format("setMapSize(%d,%d);", size.x, size.y));
    // Six decimals: a shorter form would round the centre.
    EXPECT_EQ(s[1], "setCenterAndLayer(116.397128,39.916527,12);");
    EXPECT_EQ(s[3], "initCenterAndLayer(116.397128,39.916527,12,true,1);");

    // Points and radars are numbered apart, in layer order.
    EXPECT_EQ(a->m_nMarkerId, 0);
    EXPECT_EQ(r->m_nMarkerId, 0);
    EXPECT_EQ(b->m_nMarkerId, 1);
    const wxString folder = Dir().EndsWith("/") ? Dir() : Dir() + "/";
    const wxString images = wxString::Format("'%s','%s','%s',20,20", folder, folder, folder);
    // Latitude comes before longitude here, the reverse of the centre statements. The picture
    // paths come out as the bare folder, and 20,20 stands where a picture's width and height go.
    EXPECT_EQ(s[4], "addMarkerForOnload(39.500000,116.500000," + images +
                        ",'point','street',1.500000,0.000000,0.000000,true,0);");
    // A radar has no view of its own, so fixed values fill those places, written 0.0 rather than
    // with six decimals.
    EXPECT_EQ(s[5], "addMarkerForOnload(39.750000,116.250000," + images +
                        ",'radar','false',0.0,0.0,0.0,false,0);");
    // A hotspot with an empty view text sends the word false in its place. The last number is its
    // marker id, 1 as the second point.
    EXPECT_TRUE(s[6].EndsWith(",'point','false',0.000000,0.000000,0.000000,false,1);")) << s[6];
    // The stored description goes over as a text, never as script.
    EXPECT_EQ(s[7], "drawPolygon('{\\\"id\\\":5,\\\"points\\\":[[1,2]]}');");

    // A repeated load notice must not send everything again, or each marker would be on the page
    // twice.
    m_pScript->m_statements.clear();
    map->OnPageLoaded();
    EXPECT_TRUE(m_pScript->m_statements.empty());
}

TEST_F(GoogleMapCtrlTest, MapTypeAndMissingViewerAtLoad)
{
    // A stored map type of 3 is sent as 1, while 1 and 2 are sent as 0. The false before it is the
    // hidden tool bar, which also swaps setShowPulg for setHidePulg.
    const std::pair<int, wxString> types[] = {{3, ",1);"}, {1, ",0);"}, {2, ",0);"}};
    for (const auto& [type, tail] : types)
    {
        m_pViewer->m_nInitMapType = type;
        m_pViewer->m_bShowToolBar = false;
        CGoogleMapCtrl* map = EnterMap(m_pScript);
        map->OnPageLoaded();
        const auto init = m_pScript->CallsOf("initCenterAndLayer");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_TRUE(init[0].EndsWith(",false" + tail)) << init[0];
        EXPECT_EQ(m_pScript->CallsOf("setHidePulg").size(), 1u);
        // Leaving the map and dropping the statements lets the next round load afresh; otherwise a
        // second initCenterAndLayer would join the first and break the count of one.
        m_pCanvas->QuitGoogleMapEditStatus();
        m_pScript->m_statements.clear();
    }
}

TEST_F(GoogleMapCtrlTest, ReadsTheCentreAnswer)
{
    CGoogleMapCtrl* map = LoadedMap();
    struct Case
    {
        const char* answer;
        bool ok;
        double a, b;
        long level;
    };
    const Case cases[] = {
        {"116.4,39.9,12", true, 116.4, 39.9, 12},
        {"116.4,39.9", false, 0, 0, 0},
        {"116.4,north,12", false, 0, 0, 0}, // a refused answer leaves nothing half-read
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        m_pScript->m_standing["GetCenterAndLayer"] = c.answer;
        // Zeroed for each case, so an answer refused at its second number would show 116.4 here if
        // the first had already been stored.
        double a = 0, b = 0;
        long level = 0;
        EXPECT_EQ(map->GetCenterAndLayer(a, b, level), c.ok) << c.answer;
        EXPECT_EQ(a, c.a) << c.answer;
        EXPECT_EQ(b, c.b) << c.answer;
        EXPECT_EQ(level, c.level) << c.answer;
    }
}

TEST(GoogleMapAnswersTest, PolygonAnswers)
{
    struct Case
    {
        const char* text;
        bool ok;
        int id;
        std::vector<LatLPoint> points;
    };
    // Bars part the id from the points and the points from each other. An empty piece is skipped,
    // and a point with one number takes its second from the point before, so 3.5 becomes 3.5,2.5.
    // An id that is not a number leaves the caller's -1 and still succeeds; only the empty text
    // fails.
    const Case cases[] = {
        {"7", true, 7, {}},
        {"7|1.5,2.5||3.5", true, 7, {{1.5, 2.5}, {3.5, 2.5}}},
        {"x|1,2", true, -1, {{1, 2}}},
        {"", false, -1, {}},
    };
    for (const Case& c : cases)
    {
        int id = -1;
        std::vector<LatLPoint> points;
        EXPECT_EQ(CGoogleMapCtrl::wxSplitStringVec(c.text, id, points), c.ok) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
        EXPECT_EQ(points, c.points) << c.text;
    }
}

TEST_F(GoogleMapCtrlTest, ReadsSelectedMarkerRecords)
{
    CGoogleMapCtrl* map = LoadedMap();
    wxArrayOfIDLngLat none;
    // A page with nothing selected is a valid answer: the call succeeds with an empty list.
    EXPECT_TRUE(map->GetAllSelectIDLngLat(none, "point"));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(m_pScript->m_statements.back(), "getSelectedMarkerLatLng('point');");

    // A record is id, latitude, longitude and two offsets, optionally followed by a view text and
    // three numbers. Five fields are therefore enough, as in the second record, and the bar at the
    // end does not start a further one.
    m_pScript->m_standing["getSelectedMarkerLatLng"] =
        "3,39.5,116.25,4,-6,view,1,2,3|4,40,117,0,0|1,2,3|";
    wxArrayOfIDLngLat records;
    ASSERT_TRUE(map->GetAllSelectIDLngLat(records, "radar"));
    ASSERT_EQ(records.size(), 2u); // the three-field record is skipped
    EXPECT_EQ(records[0].id, 3);
    EXPECT_EQ(records[0].lat, 39.5);
    EXPECT_EQ(records[0].lng, 116.25);
    EXPECT_EQ(records[0].dx, 4);
    EXPECT_EQ(records[0].dy, -6);
    EXPECT_EQ(records[0].pageText, "view");
    EXPECT_EQ(records[0].pageValue3, 3);
    // The kind is not part of the answer; it is the one that was asked for.
    EXPECT_EQ(records[0].kind, "radar");
    EXPECT_EQ(records[1].id, 4);
    EXPECT_EQ(records[1].pageText, "");
}

TEST_F(GoogleMapCtrlTest, DeleteCutPasteAndUndoKeepThePageInStep)
{
    CHotspotCtrl* hotspot = AddHotspot(116.5, 39.5);
    CRadarCtrl* radar = AddRadar(116, 39);
    CHotspotPolyCtrl* polygon = AddPolygon(5, "{\"id\":5}");
    LoadedMap();
    // The load gave both markers number 0. A different one here shows that the statement takes the
    // id from the widget itself.
    hotspot->m_nMarkerId = 2;

    MapLayer().m_arrSelected = {hotspot, radar, polygon};
    // One delete makes a statement per kind. Markers go by a list of ids together with their kind,
    // because a point and a radar can have the same number, and the polygon goes by its map id.
    History().Submit(new CDeleteWidgetCmd(&MapLayer()));
    EXPECT_EQ(m_pScript->m_statements,
              (std::vector<wxString>{"deleteMarkerIconByListId([2],'point');",
                                     "deleteMarkerIconByListId([0],'radar');",
                                     "deletePolyShape(5);"}));

    m_pScript->m_statements.clear();
    // Putting a marker back makes a new one on the page, which picks the number. The hotspot takes
    // the 9 at the front of the first answer in place of its old 2; the second answer belongs to
    // the radar.
    m_pScript->m_queued["addMarkerByLatLngAndIndex"] = {"9,39.5,116.5", "not a number"};
    History().Undo();
    ASSERT_EQ(m_pScript->m_statements.size(), 3u);
    EXPECT_TRUE(m_pScript->m_statements[0].StartsWith("addMarkerByLatLngAndIndex(39.500000,116.500000,'"));
    EXPECT_TRUE(m_pScript->m_statements[0].EndsWith(",20,20,3,-1,'point');"));
    EXPECT_EQ(m_pScript->m_statements[2], "drawPolygon('{\\\"id\\\":5}');");
    EXPECT_EQ(hotspot->m_nMarkerId, 9);
    EXPECT_EQ(radar->m_nMarkerId, 0); // an answer without a leading number keeps the id

    // Cut takes the marker off, its undo puts it back.
    m_pScript->m_statements.clear();
    // The selection is set anew because the commands work on whatever is selected in the layer.
    MapLayer().m_arrSelected = {hotspot};
    History().Submit(new CCutWidgetCmd(&MapLayer()));
    EXPECT_EQ(m_pScript->Functions(), std::vector<wxString>{"deleteMarkerIconByListId"});
    History().Undo();
    EXPECT_EQ(m_pScript->Functions(),
              (std::vector<wxString>{"deleteMarkerIconByListId", "addMarkerByLatLngAndIndex"}));

    // A paste adds a marker for the copy; a copy that never had one is recovered first.
    m_pScript->m_statements.clear();
    MapLayer().m_arrSelected = {hotspot};
    History().Submit(new CCopyWidgetCmd(&MapLayer()));
    static_cast<CHotspotCtrl*>(MapLayer().m_arrClipboard.front())->m_nMarkerId = -1;
    // Whatever the copy itself sent is dropped, so index 0 below is the first statement of the
    // paste.
    m_pScript->m_statements.clear();
    m_pScript->m_queued["addMarkerByLatLngAndIndex"] = {"11,39.5,116.5"};
    wxPoint at(0, 0);
    History().Submit(new CPasteWidgetCmd(&MapLayer(), at));
    EXPECT_EQ(m_pScript->m_statements[0], "RecoverMarkerIconByListId([-1],'point');");
    // The recovery is sent for both kinds, although only a hotspot is pasted.
    EXPECT_EQ(m_pScript->m_statements[1], "RecoverMarkerIconByListId([-1],'radar');");
    EXPECT_EQ(m_pScript->Functions().back(), "addMarkerByLatLngAndIndex");
    auto* copy = dynamic_cast<CHotspotCtrl*>(MapLayer().m_arrSelected.front());
    ASSERT_NE(copy, nullptr);
    // The copy has to take its own number from the answer; with the original's number, the undo
    // below would remove the wrong marker.
    EXPECT_EQ(copy->m_nMarkerId, 11);
    m_pScript->m_statements.clear();
    History().Undo();
    EXPECT_EQ(m_pScript->m_statements,
              std::vector<wxString>{"deleteMarkerIconByListId([11],'point');"});
}

TEST_F(GoogleMapCtrlTest, EditsOutsideTheMapLeaveThePageAlone)
{
    LoadedMap();
    // The same command and the same kind of widget as on the map, but in the main window's model
    // and history. An open page alone must not make such an edit send anything.
    CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    auto* hotspot = new CHotspotCtrl;
    main.m_arrWidgets.push_back(hotspot);
    main.m_arrSelected = {hotspot};
    m_pDoc->m_pMainWindowModel->m_pCommandProcessor->Submit(new CDeleteWidgetCmd(&main));
    m_pDoc->m_pMainWindowModel->m_pCommandProcessor->Undo();
    EXPECT_TRUE(m_pScript->m_statements.empty());
}

TEST_F(GoogleMapCtrlTest, ArmingSendsTheKindAndDefaultMarker)
{
    CGoogleMapCtrl* map = LoadedMap();
    Config* config = Singleton<Config>::Get();
    // Only the normal picture is written to disk, and its 12 by 8 pixels become the size in the
    // statement. The over picture is sent by name although no such file is written, and the empty
    // down path is filled with the normal picture.
    wxImage(12, 8).SaveFile(PathOf("radar1.png"), wxBITMAP_TYPE_PNG);
    config->m_strUserPath[USER_PATH_RADAR_NORMAL] = "radar1.png";
    config->m_strUserPath[USER_PATH_RADAR_OVER] = "radar2.png";
    config->m_strUserPath[USER_PATH_RADAR_DOWN] = "";
    config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL] = "missing.png";

    m_pScript->m_standing["setCursor"] = "true";
    m_pScript->m_standing["setInitIconImg"] = "true";
    // Kind 2 arms a radar; in the table below 1 arms a hotspot and 3 a polygon.
    EXPECT_EQ(map->SetCursor(2), 1);
    EXPECT_EQ(map->GetArmedType(), WIDGET_RADAR);
    const wxString folder = Dir().EndsWith("/") ? Dir() : Dir() + "/";
    EXPECT_EQ(m_pScript->m_statements,
              (std::vector<wxString>{"setCursor(2);",
                                     wxString::Format("setInitIconImg('%sradar1.png','%sradar1.png',"
                                                      "'%sradar2.png',12,8);",
                                                      folder, folder, folder)}));

    struct Case
    {
        int kind;
        const char* answer;
        int result;
        int armed;
        size_t statements;
    };
    // One statement means that setCursor went out without a default marker after it. The rows
    // build on each other: kind 0 sends nothing and finds the hotspot armed by the row before. The
    // result follows the page's answer, the armed type does not.
    const Case cases[] = {
        {1, "true", 1, WIDGET_HOTSPOT, 1},           // its default image is missing
        {3, "true", 1, WIDGET_POLYGON_HOTSPOT, 1},
        {1, "false", 0, WIDGET_HOTSPOT, 1},          // armed all the same
        {0, "true", 0, WIDGET_HOTSPOT, 0},           // another tool leaves it armed
    };
    for (const Case& c : cases)
    {
        m_pScript->m_statements.clear();
        m_pScript->m_standing["setCursor"] = c.answer;
        EXPECT_EQ(map->SetCursor(c.kind), c.result) << c.kind;
        EXPECT_EQ(map->GetArmedType(), c.armed) << c.kind;
        EXPECT_EQ(m_pScript->m_statements.size(), c.statements) << c.kind;
    }
    // The settings are a singleton shared by all tests in the program, so the paths are emptied
    // again or later tests would find them.
    config->m_strUserPath[USER_PATH_RADAR_NORMAL] = "";
    config->m_strUserPath[USER_PATH_RADAR_OVER] = "";
    config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL] = "";
}

TEST_F(GoogleMapCtrlTest, AClickOnTheMapCreatesAnUndoableHotspot)
{
    // With two hotspots numbered 0 and 1, a number made by counting would be 2, which the page's 7
    // below tells apart.
    AddHotspot(1, 1)->m_nMarkerId = 0;
    AddHotspot(2, 2)->m_nMarkerId = 1;
    // The default marker pictures the page draws the new marker with.
    Config* config = Singleton<Config>::Get();
    wxImage(12, 8).SaveFile(PathOf("hotspot1.png"), wxBITMAP_TYPE_PNG);
    wxImage(12, 8).SaveFile(PathOf("hotspot2.png"), wxBITMAP_TYPE_PNG);
    config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL] = "hotspot1.png";
    config->m_strUserPath[USER_PATH_HOTSPOT_OVER] = "hotspot2.png";
    config->m_strUserPath[USER_PATH_HOTSPOT_DOWN] = "";
    CGoogleMapCtrl* map = LoadedMap();
    m_pScript->m_standing["setCursor"] = "true";
    // Choosing the tool in the view is enough to arm the map.
    m_pView->SetWidgetType(WIDGET_HOTSPOT);
    EXPECT_EQ(map->GetArmedType(), WIDGET_HOTSPOT);
    m_pDoc->Modify(false);

    // Nothing placed yet: nothing created, the selection emptied all the same.
    MapLayer().m_arrSelected = {MapLayer().m_arrWidgets.front()};
    map->OnMouseClick();
    EXPECT_EQ(MapLayer().m_arrWidgets.size(), 2u);
    EXPECT_TRUE(MapLayer().m_arrSelected.empty());

    // The marker just placed: id 7, latitude 39.9, longitude 116.4, then 120,80 and the view
    // fields. For a new widget these two numbers are its position, while for an existing one they
    // are a shift. Width and height come from the 12 by 8 default picture.
    m_pScript->m_standing["getSelectedMarkerLatLng"] = "7,39.9,116.4,120,80,note,1,2,3";
    m_pScript->m_statements.clear();
    map->OnMouseClick();
    // With the hotspot tool armed only the points are asked for, not the radars.
    EXPECT_EQ(m_pScript->CallsOf("getSelectedMarkerLatLng"),
              std::vector<wxString>{"getSelectedMarkerLatLng('point');"});
    ASSERT_EQ(MapLayer().m_arrWidgets.size(), 3u);
    auto* created = dynamic_cast<CHotspotCtrl*>(MapLayer().m_arrWidgets.back());
    ASSERT_NE(created, nullptr);
    // The page's own id: a count of the hotspots could collide after a delete.
    EXPECT_EQ(created->m_nMarkerId, 7);
    EXPECT_TRUE(created->m_bOnlineMap);
    EXPECT_EQ(created->m_dLng, 116.4);
    EXPECT_EQ(created->m_dLat, 39.9);
    EXPECT_EQ(created->m_strMarkerView, "note");
    EXPECT_EQ(created->m_dMarkerView2, 2);
    EXPECT_EQ(created->GetWidgetRect(), wxRect(120, 80, 12, 8));
    // It keeps the pictures the page showed, so the tour shows it too.
    EXPECT_EQ(created->GetMouseNormalImage(), "hotspot1.png");
    EXPECT_EQ(created->GetMouseOverImage(), "hotspot2.png");
    // No down picture is set, so the normal one stands in for it.
    EXPECT_EQ(created->GetMouseDownImage(), "hotspot1.png");
    config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL] = "";
    config->m_strUserPath[USER_PATH_HOTSPOT_OVER] = "";
    EXPECT_EQ(MapLayer().m_arrSelected, CGraphDrawModel::CWidgetArray{created});
    // Creating the hotspot uses up the tool, so the next click selects instead of making another
    // one.
    EXPECT_EQ(map->GetArmedType(), 0);
    EXPECT_TRUE(m_pDoc->IsModified());

    // Undo takes the marker off the page, redo puts it back.
    m_pScript->m_statements.clear();
    // The widget has to outlive its undo: redo brings back the same object, and created is read
    // again after it.
    History().Undo();
    EXPECT_EQ(MapLayer().m_arrWidgets.size(), 2u);
    EXPECT_EQ(m_pScript->m_statements,
              std::vector<wxString>{"deleteMarkerIconByListId([7],'point');"});
    m_pScript->m_statements.clear();
    // The page numbers the restored marker anew, and the widget has to follow from 7 to 8, or
    // later statements would name a marker that is gone.
    m_pScript->m_standing["addMarkerByLatLngAndIndex"] = "8,39.9,116.4";
    History().Redo();
    EXPECT_EQ(MapLayer().m_arrWidgets.size(), 3u);
    EXPECT_EQ(m_pScript->Functions(), std::vector<wxString>{"addMarkerByLatLngAndIndex"});
    EXPECT_EQ(created->m_nMarkerId, 8);
}

// The tour shows a marker placed on the map as the page showed it, also when it is
// published before the project is opened again.
TEST_F(GoogleMapCtrlTest, AMarkerPlacedOnTheMapPublishesItsPictures)
{
    Config* config = Singleton<Config>::Get();
    // Three different colours, so that each published file can be traced to the picture it came
    // from.
    const wxColour looks[3] = {wxColour(40, 110, 200), wxColour(90, 150, 230),
                               wxColour(20, 60, 140)};
    for (int i = 0; i < 3; ++i)
    {
        const wxString name = wxString::Format("hotspot%d.png", i + 1);
        wxImage picture(32, 32);
        picture.SetRGB(wxRect(0, 0, 32, 32), looks[i].Red(), looks[i].Green(), looks[i].Blue());
        picture.SaveFile(PathOf(name), wxBITMAP_TYPE_PNG);
        // Counts up from the normal picture's slot, so the over and down slots have to follow it
        // directly, in the order of the file endings below.
        config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL + i] = name;
    }
    CGoogleMapCtrl* map = LoadedMap();
    m_pScript->m_standing["setCursor"] = "true";
    m_pView->SetWidgetType(WIDGET_HOTSPOT);
    m_pScript->m_standing["getSelectedMarkerLatLng"] = "4,39.9,116.4,120,80,,0,0,0";
    map->OnMouseClick();
    // Emptied before publishing, so the pictures can only come from what the hotspot itself kept
    // when it was made.
    for (int i = 0; i < 3; ++i)
        config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL + i].clear();
    auto* created = dynamic_cast<CHotspotCtrl*>(MapLayer().m_arrWidgets.back());
    ASSERT_NE(created, nullptr);

    const wxString folder = PathOf("tour/map/googlemap/");
    // The folder is made with all its parents before the export writes into it.
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxXmlNode set(wxXML_ELEMENT_NODE, "HotspotSet");
    CPublishProgressDialog progress("Publish", "working");
    ASSERT_TRUE(created->Export(&set, &progress, folder, "tour", "googlemap", wxSize(0, 0),
                                SCENE_SPHERICAL));
    const char* files[3] = {"_Normal.png", "_Over.png", "_Press.png"};
    for (int i = 0; i < 3; ++i)
    {
        const wxImage published(folder + created->GetWidgetName() + files[i]);
        ASSERT_TRUE(published.IsOk()) << files[i];
        EXPECT_EQ(published.GetSize(), wxSize(32, 32));
        // A see-through pixel could have the right colour and still show nothing, so opacity is
        // checked as well. An image without an alpha channel counts as opaque.
        const bool opaque = !published.HasAlpha() || published.GetAlpha(16, 16) == 255;
        EXPECT_TRUE(opaque) << files[i];
        const wxColour middle(published.GetRed(16, 16), published.GetGreen(16, 16),
                              published.GetBlue(16, 16));
        // Compared as text, so that a failure prints both colours.
        EXPECT_EQ(middle.GetAsString(wxC2S_CSS_SYNTAX).ToStdString(),
                  looks[i].GetAsString(wxC2S_CSS_SYNTAX).ToStdString())
            << files[i];
    }
}

TEST_F(GoogleMapCtrlTest, ClickAndPollMirrorThePageSelection)
{
    CHotspotCtrl* first = AddHotspot(116.1, 39.1);
    CHotspotCtrl* second = AddHotspot(116.2, 39.2);
    CRadarCtrl* radar = AddRadar(116.3, 39.3);
    CHotspotPolyCtrl* polygon = AddPolygon(1, "");
    CGoogleMapCtrl* map = LoadedMap();
    EventLog events;

    // One click without an armed tool asks twice, first for the points and then for the radars, so
    // the two queued answers are the marker list and an empty one.
    m_pScript->m_queued["getSelectedMarkerLatLng"] = {"0,39.1,116.1,0,0|1,39.2,116.2,0,0", ""};
    map->OnMouseClick();
    // The polygon shares the second marker's id and is selected with it.
    EXPECT_EQ(MapLayer().m_arrSelected,
              (CGraphDrawModel::CWidgetArray{first, second, polygon}));
    // Three widgets were selected, yet each event is sent once for the whole click.
    EXPECT_EQ(events.Count(EVENT_SELECTION_CHANGED), 1);
    EXPECT_EQ(events.Count(EVENT_WIDGET_CHANGED), 1);

    // The first marker stays where it was: the poll changes nothing.
    m_pDoc->Modify(false);
    events.m_events.clear();
    // The same places as stored and no shift, so the poll must find nothing to do. If it reported
    // a change each time, the project would be marked as modified without an edit.
    m_pScript->m_queued["getSelectedMarkerLatLng"] = {"0,39.1,116.1,0,0|1,39.2,116.2,0,0", ""};
    map->GetSelectClick();
    EXPECT_EQ(MapLayer().m_arrSelected,
              (CGraphDrawModel::CWidgetArray{first, second, polygon}));
    EXPECT_TRUE(events.m_events.empty());
    EXPECT_FALSE(m_pDoc->IsModified());

    // Dragged on the page: it becomes the only selected widget and moves.
    const wxRect before = first->GetWidgetRect();
    // The last two numbers are a shift added to the widget's rectangle: it moves 5 right and 3 up
    // and keeps its size. The coordinates are taken over as they are.
    m_pScript->m_queued["getSelectedMarkerLatLng"] = {"0,39.15,116.12,5,-3", ""};
    map->GetSelectClick();
    EXPECT_EQ(MapLayer().m_arrSelected, CGraphDrawModel::CWidgetArray{first});
    EXPECT_EQ(first->m_dLng, 116.12);
    EXPECT_EQ(first->m_dLat, 39.15);
    EXPECT_EQ(first->GetWidgetRect(), wxRect(before.GetPosition() + wxPoint(5, -3), before.GetSize()));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(events.Count(EVENT_SELECTION_CHANGED), 1);

    // A radar whose latitude alone changed.
    m_pDoc->Modify(false);
    // The points' answer is empty and the radar's latitude goes from 39.3 to 39.35 with no shift,
    // so a check of the longitude or the offsets alone would miss the move.
    m_pScript->m_queued["getSelectedMarkerLatLng"] = {"", "0,39.35,116.3,0,0"};
    map->GetSelectClick();
    EXPECT_EQ(MapLayer().m_arrSelected, CGraphDrawModel::CWidgetArray{radar});
    EXPECT_EQ(radar->m_dLat, 39.35);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(GoogleMapCtrlTest, TheCentreStepStoresTheMapsCentreOnce)
{
    CGoogleMapCtrl* map = LoadedMap();
    EventLog events;
    // The centre is cut, not rounded, to six decimals: 116.3974289 is stored as 116.397428, where
    // rounding would give 116.397429, and the tolerance of 1e-9 tells the two apart. The second
    // poll has to compare the cut values, or the same answer would look new every time.
    m_pScript->m_standing["GetCenterAndLayer"] = "116.3974289,39.9092809,12";
    map->GetSelectClick();
    map->GetSelectClick();
    EXPECT_NEAR(m_pViewer->m_dLng, 116.397428, 1e-9);
    EXPECT_NEAR(m_pViewer->m_dLat, 39.90928, 1e-9);
    EXPECT_EQ(events.Count(EVENT_ONLINE_MAP_EDITING), 1);
    EXPECT_TRUE(m_pDoc->IsModified());

    // Only the level differs, which is a change in its own right.
    m_pScript->m_standing["GetCenterAndLayer"] = "116.3974289,39.9092809,13";
    map->GetSelectClick();
    EXPECT_EQ(m_pViewer->m_nLevel, 13);
    EXPECT_EQ(events.Count(EVENT_ONLINE_MAP_EDITING), 2);

    // The stored centre goes back to the page as it is.
    m_pScript->m_statements.clear();
    map->SetCenterAndLayer(m_pViewer->m_dLng, m_pViewer->m_dLat, m_pViewer->m_nLevel);
    EXPECT_EQ(m_pScript->m_statements,
              std::vector<wxString>{"setCenterAndLayer(116.397428,39.909280,13);"});
}

TEST_F(GoogleMapCtrlTest, ACentreOffTheGlobeIsRefusedAndTheStoredOneKept)
{
    CGoogleMapCtrl* map = LoadedMap();
    // Stores a known centre first, so that each refused answer has something to leave untouched.
    m_pScript->m_standing["GetCenterAndLayer"] = "116.3974289,39.9092809,12";
    map->GetSelectClick();
    m_pDoc->Modify(false);
    EventLog events;
    // Each answer has one number out of place: not finite, beyond 180 or 90 degrees, a negative
    // level, or a level too large for a 32-bit int. The C library's number parsing accepts inf and
    // nan, so parsing alone would let them through.
    for (const char* answer : {"1e300,39.9,12", "inf,39.9,12", "nan,39.9,12", "116.3,-inf,12",
                               "116.3,nan,12", "180.5,39.9,12", "116.3,90.1,12",
                               "116.3,39.9,-1", "116.3,39.9,99999999999"})
    {
        m_pScript->m_standing["GetCenterAndLayer"] = answer;
        map->GetSelectClick();
        EXPECT_NEAR(m_pViewer->m_dLng, 116.397428, 1e-9) << answer;
        EXPECT_NEAR(m_pViewer->m_dLat, 39.90928, 1e-9) << answer;
        EXPECT_EQ(m_pViewer->m_nLevel, 12) << answer;
    }
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(events.Count(EVENT_ONLINE_MAP_EDITING), 0);

    // The edges of the globe are places.
    m_pScript->m_standing["GetCenterAndLayer"] = "-180,-90,0";
    map->GetSelectClick();
    EXPECT_EQ(m_pViewer->m_dLng, -180);
    EXPECT_EQ(m_pViewer->m_dLat, -90);
    EXPECT_EQ(m_pViewer->m_nLevel, 0);
}

TEST_F(GoogleMapCtrlTest, ACompletedPolygonIsOneUndoableWidget)
{
    CGoogleMapCtrl* map = LoadedMap();
    m_pScript->m_standing["setCursor"] = "true";
    m_pView->SetWidgetType(WIDGET_POLYGON_HOTSPOT);

    // Not yet completed.
    for (const char* answer : {"", "-1"})
    {
        m_pScript->m_standing["getPolyPoints"] = answer;
        map->CheckPolyCompleted();
        EXPECT_TRUE(MapLayer().m_arrWidgets.empty()) << answer;
    }
    EXPECT_EQ(m_pScript->CallsOf("getPolyPoints").back(), "getPolyPoints(-1);");

    // Two answers make one widget: the first gives the id and the points, with the lone 3.5
    // completed to 3.5,2.5, and the second is the page's own description, kept word for word so
    // that drawPolygon can send it back later.
    m_pScript->m_standing["getPolyPoints"] = "7|1.5,2.5||3.5";
    m_pScript->m_standing["newgetPolypoints"] = "{\"id\":7}";
    const size_t before = History().GetCommands().size();
    map->CheckPolyCompleted();
    ASSERT_EQ(MapLayer().m_arrWidgets.size(), 1u);
    auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(MapLayer().m_arrWidgets.front());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_nMapId, 7);
    EXPECT_TRUE(polygon->m_bOnOnlineMap);
    EXPECT_EQ(polygon->m_vecLatLng, (std::vector<LatLPoint>{{1.5, 2.5}, {3.5, 2.5}}));
    EXPECT_EQ(polygon->m_strObjectPoly, "{\"id\":7}");
    // Exactly one history entry, so a single undo takes the whole polygon away again.
    EXPECT_EQ(History().GetCommands().size(), before + 1);
    EXPECT_EQ(map->GetArmedType(), 0);
    EXPECT_TRUE(m_pDoc->IsModified());

    // Disarmed: the poll asks nothing more.
    m_pScript->m_statements.clear();
    // The poll can go on running after the polygon is done; without the disarming it would find
    // the same shape again and add a second widget.
    map->CheckPolyCompleted();
    EXPECT_TRUE(m_pScript->m_statements.empty());

    History().Undo();
    EXPECT_TRUE(MapLayer().m_arrWidgets.empty());
    EXPECT_EQ(m_pScript->m_statements, std::vector<wxString>{"deletePolyShape(7);"});
}

TEST_F(GoogleMapCtrlTest, PolygonChangesReachThePage)
{
    CHotspotPolyCtrl* polygon = AddPolygon(4, "{\"id\":4}");
    CGoogleMapCtrl* map = LoadedMap();
    polygon->m_clrNormalBorder = wxColour(255, 0, 16);
    polygon->m_clrNormal = wxColour(1, 2, 3);
    polygon->m_strNormalAlpha = "60";
    polygon->m_strText = "Say \"hi\" \\ there";
    polygon->m_tipCaptionFont.m_clrText = wxColour(0, 128, 255);
    polygon->m_tipCaptionFont.m_nPointSize = 14;
    polygon->m_tipCaptionFont.m_bBold = true;
    polygon->m_tipCaptionFont.m_bItalic = false;
    polygon->m_tipCaptionFont.m_strFaceName = "Sans";
    // An empty answer here stands for a page that has no description to give.
    m_pScript->m_standing["newgetPolypoints"] = "";

    map->UpdateWidget(polygon);
    // The third statement is the one that reads the description back after the colours and the
    // text have been changed.
    ASSERT_EQ(m_pScript->m_statements.size(), 3u);
    // The four values go over as one quoted text. Colours are written in capital hexadecimal
    // digits, so 255,0,16 becomes #FF0010.
    EXPECT_EQ(m_pScript->m_statements[0], "changePolyProperty('4,#FF0010,#010203,60');");
    const wxString shape = m_pScript->m_statements[1];
    ASSERT_TRUE(shape.StartsWith("polyShapeText(") && shape.EndsWith(");"));
    // Cuts off the 14 characters of the function name with its bracket and the two at the end. The
    // text is escaped twice, once inside the description and once as a script string; Unquote
    // removes the outer layer, and the inner one has to remain.
    EXPECT_EQ(Unquote(shape.Mid(14, shape.length() - 16)),
              "{\"id\":4,\"text\":\"Say \\\"hi\\\" \\\\ there\",\"color\":\"#0080FF\","
              "\"size\":\"14px\",\"isBold\":\"true\",\"isItalic\":\"false\","
              "\"position\":\"top\",\"fontFamily\":\"Sans\"}");
    // No description from the page keeps the stored one.
    EXPECT_EQ(polygon->m_strObjectPoly, "{\"id\":4}");

    m_pScript->m_standing["newgetPolypoints"] = "{\"id\":4,\"points\":[]}";
    map->UpdateWidget(polygon);
    EXPECT_EQ(polygon->m_strObjectPoly, "{\"id\":4,\"points\":[]}");

    m_pScript->m_standing["selectPolygon"] = "true";
    MapLayer().m_arrSelected = {polygon};
    m_pScript->m_statements.clear();
    // A polygon is brought into view by selecting it on the page, whereas a marker is moved to the
    // centre.
    m_pCanvas->MakeSelectWidgetVisibleInMain();
    EXPECT_EQ(m_pScript->m_statements, std::vector<wxString>{"selectPolygon(4);"});
}

TEST_F(GoogleMapCtrlTest, MarkerChangesReachThePage)
{
    CHotspotCtrl* hotspot = AddHotspot(116.5, 39.5);
    CRadarCtrl* radar = AddRadar(116, 39);
    CGoogleMapCtrl* map = LoadedMap();
    wxImage(30, 40).SaveFile(PathOf("c1.png"), wxBITMAP_TYPE_PNG);
    // In colour mode the colour pictures are sent in place of the normal ones. Only the first
    // exists on disk, and its 30 by 40 pixels become the marker's size.
    hotspot->m_bColorMode = true;
    hotspot->m_strColorNormal = "c1.png";
    hotspot->m_strColorOver = "c2.png";
    hotspot->m_strColorDown = "c3.png";
    hotspot->m_bStreetView = true;
    const wxString folder = Dir().EndsWith("/") ? Dir() : Dir() + "/";

    // The hotspot sends two statements, its street view flag and then its place and pictures. The
    // radar sends no flag, so its own statement is already at index 2.
    map->UpdateWidget(hotspot);
    map->UpdateWidget(radar);
    EXPECT_EQ(m_pScript->m_statements[0], "ifCompleted(0,1);");
    EXPECT_EQ(m_pScript->m_statements[1],
              wxString::Format("setLatLngImagesById(0,39.500000,116.500000,'%sc1.png','%sc2.png',"
                               "'%sc3.png',30,40,'point');",
                               folder, folder, folder));
    EXPECT_TRUE(m_pScript->m_statements[2].EndsWith(",20,20,'radar');"));

    m_pScript->m_statements.clear();
    MapLayer().m_arrSelected = {radar};
    m_pCanvas->MakeSelectWidgetVisibleInMain();
    EXPECT_EQ(m_pScript->m_statements, std::vector<wxString>{"MakeVisibleInCenter(0,'radar');"});
}

TEST_F(GoogleMapCtrlTest, TheFloatingEditorFollowsTheFrame)
{
    CGoogleMapCtrl* map = LoadedMap();
    m_pCanvas->ShowGPDialog(false);
    EXPECT_FALSE(map->IsShown());
    m_pCanvas->ShowGPDialog(true);
    EXPECT_TRUE(map->IsShown());
    // Put in a wrong place first, so that the match below can only come from the call that
    // follows.
    map->SetSize(wxRect(0, 0, 10, 10));
    m_pCanvas->SetWidgetRectForGP();
    wxRect onScreen = m_pViewer->GetWidgetRect();
    // Converts the rectangle in place from document to window coordinates, in which the control's
    // own rectangle is given.
    m_pCanvas->DocToClient(onScreen);
    EXPECT_EQ(map->GetRect(), onScreen);
}

// Online-map editing left inside one of the page's calls, as a key the web view's loop
// delivers can leave it: the control lives on until that call is over, then goes.
TEST_F(GoogleMapCtrlTest, AMapLeftInsideAPageCallGoesOnceTheCallIsOver)
{
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr);
    // Becomes null by itself when the control is destroyed, so the test can ask whether it still
    // exists without touching the plain pointer.
    wxWeakRef<CGoogleMapCtrl> held(map);
    bool livedThroughTheCall = false;
    map->SetScriptRunner(std::make_unique<LoopingRunner>([&] {
        m_pCanvas->QuitGoogleMapEditStatus();
        // Gives timers and pending deletions several chances to run while the call is still open;
        // a control that did not wait for its call would be gone by the end of the loop.
        for (int i = 0; i < 5; ++i)
        {
            wxMilliSleep(30);
            wxYield();
        }
        livedThroughTheCall = held;
    }));
    // The call still has to return its answer, although editing was ended in the middle of it.
    EXPECT_EQ(map->GetBridge().Call("probe"), "ok");
    EXPECT_TRUE(livedThroughTheCall);
    // The canvas lets go of the control at once; only the destruction waits.
    EXPECT_EQ(m_pCanvas->GetGoogleMapCtrl(), nullptr);
    // The destruction comes later from the event loop, so it is waited for, up to about a second,
    // and the loop stops as soon as the control is gone.
    for (int i = 0; i < 100 && held; ++i)
    {
        wxMilliSleep(10);
        wxYield();
    }
    EXPECT_FALSE(held) << "the control outlived its call";
}

TEST(GoogleMapFilesTest, SnapshotAndBitmapFile)
{
    const wxBitmap snapshot = CGoogleMapCtrl::GetSnapshot();
    ASSERT_TRUE(snapshot.IsOk());
    EXPECT_GT(snapshot.GetWidth(), 0);

    const wxString path = wxFileName::CreateTempFileName("qmbmp");
    // Five pixels of three bytes make 15, and a bitmap row is padded to a multiple of four, so
    // each of the three rows takes 16 bytes.
    std::vector<unsigned char> rows(16 * 3, 0x7f);
    ASSERT_TRUE(SaveBmp(5, 3, rows.data(), path.mb_str()));
    wxFFile file(path, "rb");
    std::vector<unsigned char> bytes(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    file.Close();
    // Removed before the checks, so that a failing one does not leave the file behind.
    wxRemoveFile(path);
    // 54 bytes of headers, 14 for the file and 40 for the picture, plus 48 of pixels. It stops the
    // test on a shorter file, since the lines below index into the bytes.
    ASSERT_EQ(bytes.size(), 54u + 16 * 3);
    EXPECT_EQ(bytes[0], 'B');
    // Header numbers are stored lowest byte first. The total of 102 fits into one byte, as do the
    // width, height and bit depth below, so looking at the low bytes is enough.
    EXPECT_EQ(bytes[2] | bytes[3] << 8, 54 + 16 * 3);
    EXPECT_EQ(bytes[10], 54);
    EXPECT_EQ(bytes[18], 5);
    EXPECT_EQ(bytes[22], 3);
    EXPECT_EQ(bytes[28], 24);
    // A file that cannot be opened is reported by the result.
    EXPECT_FALSE(SaveBmp(5, 3, rows.data(), "/nonexistent-dir/x.bmp"));
}
