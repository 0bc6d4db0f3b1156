// The online-map editor with its real web view and our page, driven by the mouse.
#include "PanoGLView/MapFixture.h"
#include "PanoGLView/TileServer.h"
#include "editor/QuillmereView.h"
#include "model/Singleton.h"
#include "prefs/Config.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <functional>

namespace
{
// Runs the event loop until `done` holds or the time is up; a loaded machine may be slow.
bool WaitFor(const std::function<bool()>& done, int seconds = 30)
{
    const wxLongLong end = wxGetLocalTimeMillis() + seconds * 1000;
    while (!done())
    {
        if (wxGetLocalTimeMillis() > end)
            return false;
        wxYield();
        wxMilliSleep(20);
    }
    return true;
}

// The map's window is the toolkit's web view, made by the web module.
wxWebView* WebViewOf(const CGoogleMapCtrl* map)
{
    return static_cast<wxWebView*>(map->GetWebView());
}

// Asked beside the bridge: only for what the bridge would read apart ("undefined").
wxString Ask(wxWebView* view, const wxString& script)
{
    wxString answer;
    view->RunScript(script, &answer);
    return answer;
}

// What the page draws at a point: the tile under it, and the overlay's pixel there.
// Through the map's own bridge, which its timers also use, so no two scripts cross.
wxString TileAt(CGoogleMapCtrl* map, wxPoint at)
{
    return map->GetBridge().Call("String", {wxString::Format(
        "(function(){var x=%d,y=%d,found='none';"
        "document.querySelectorAll('.leaflet-tile-loaded').forEach(function(t){"
        "var r=t.getBoundingClientRect();"
        "if(x>=r.left&&x<r.right&&y>=r.top&&y<r.bottom)found=t.src;});return found;})()",
        at.x, at.y)});
}
wxString OverlayAt(CGoogleMapCtrl* map, wxPoint at)
{
    return map->GetBridge().Call("String", {wxString::Format(
        "Array.from(document.getElementById('overlay').getContext('2d')"
        ".getImageData(%d,%d,1,1).data.slice(0,3)).join(',')", at.x, at.y)});
}

const wxColour kTileColour(40, 160, 90);
} // namespace

class GoogleMapPageTest : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // No test reaches past this machine: without a tile server of its own, the page
        // asks a port where nothing answers.
        Singleton<Config>::Get()->MapTileAddress = TileServer::DeadAddress();
        m_pFrame->Show();
        wxYield();
    }
    CGoogleMapCtrl* LoadedMap()
    {
        CGoogleMapCtrl* map = EnterMap(nullptr);
        if (!map || !WaitFor([map] { return map->IsPageLoaded(); }))
            return nullptr;
        return map;
    }
    // A pixel of the map, in screen coordinates.
    wxPoint OnScreen(CGoogleMapCtrl* map, wxPoint inside)
    {
        return map->GetWebView()->ClientToScreen(inside);
    }
    // The online map's last widget of a kind, or null.
    template <class Kind>
    Kind* Only()
    {
        Kind* found = nullptr;
        for (CWidget* widget : MapLayer().m_arrWidgets)
        {
            if (auto* kind = dynamic_cast<Kind*>(widget))
                found = kind;
        }
        return found;
    }
};

TEST_F(GoogleMapPageTest, ShowsOurPageAndPlacesAHotspotWithTheMouse)
{
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    wxWebView* view = WebViewOf(map);
    EXPECT_TRUE(view->GetCurrentURL().Contains("/resource/GoogleMap.html?tiles=http%3A%2F%2F127.0.0.1"))
        << view->GetCurrentURL();
    EXPECT_EQ(map->GetBridge().Call("GetCenterAndLayer"), "116.397128,39.916527,12");

    m_pView->SetWidgetType(WIDGET_HOTSPOT);
    const wxSize size = view->GetClientSize();
    const wxPoint centre(size.x / 2 + 40, size.y / 2 + 20);
    wxUIActionSimulator mouse;
    mouse.MouseMove(OnScreen(map, centre));
    wxYield();
    mouse.MouseClick();
    ASSERT_TRUE(WaitFor([this] { return Only<CHotspotCtrl>() != nullptr; })) << "no hotspot placed";
    CHotspotCtrl* hotspot = Only<CHotspotCtrl>();
    EXPECT_EQ(hotspot->m_nMarkerId, 0);
    EXPECT_GT(hotspot->m_dLng, 116.397128);
    EXPECT_LT(hotspot->m_dLat, 39.916527);
    EXPECT_EQ(map->GetArmedType(), 0);
    const wxString marker = map->GetBridge().Call("getSelectedMarkerLatLng", {MapPageBridge::Text("point")});
    EXPECT_TRUE(marker.StartsWith("0,")) << marker;

    // Dragged on the page, the hotspot follows within a poll or two.
    const double lng = hotspot->m_dLng;
    mouse.MouseMove(OnScreen(map, centre));
    wxYield();
    mouse.MouseDown();
    for (int step = 1; step <= 5; ++step)
    {
        mouse.MouseMove(OnScreen(map, centre + wxPoint(10 * step, 0)));
        wxYield();
    }
    mouse.MouseUp();
    EXPECT_TRUE(WaitFor([&] { return hotspot->m_dLng > lng; })) << "the drag never arrived";

    // Undo takes the marker off the page.
    m_pDoc->GetCommandProcessor()->Undo();
    EXPECT_EQ(Only<CHotspotCtrl>(), nullptr);
    EXPECT_EQ(map->GetBridge().Call("String", {"markers.length"}), "0");
}

TEST_F(GoogleMapPageTest, AClickTakenWhileThePageIsAskedStillMakesItsWidget)
{
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    m_pView->SetWidgetType(WIDGET_RADAR);
    const wxSize size = WebViewOf(map)->GetClientSize();
    wxUIActionSimulator mouse;
    mouse.MouseMove(OnScreen(map, wxPoint(size.x / 2, size.y / 2)));
    wxYield();
    mouse.MouseClick();
    // Calls back to back, as the editor's own polls make on a loaded machine: the page
    // takes the press and the release inside them, and every step after it falls into
    // one of them.
    const wxLongLong end = wxGetLocalTimeMillis() + 1500;
    while (wxGetLocalTimeMillis() < end)
        map->GetBridge().Call("String", {"armed"});
    ASSERT_EQ(map->GetBridge().Call("String", {"markers.length"}), "1") << "the page took no click";
    EXPECT_TRUE(WaitFor([this] { return Only<CRadarCtrl>() != nullptr; }))
        << "the marker on the page never became a radar";
}

TEST_F(GoogleMapPageTest, AStoredPolygonDescriptionRunsNoScript)
{
    AddPolygon(3, "window.qmInjected = 1");
    AddPolygon(4, "'); window.qmInjected = 1; ('");
    AddPolygon(5, "{\"id\":5,\"points\":[[116.39,39.91],[116.4,39.91],[116.4,39.92]]}");
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    EXPECT_EQ(Ask(WebViewOf(map), "typeof window.qmInjected"), "undefined");
    EXPECT_EQ(map->GetBridge().Call("String", {"polygons.length"}), "1");
}

TEST_F(GoogleMapPageTest, DrawsTheTilesOfTheTileAddressUnderTheMarkers)
{
    TileServer server(PathOf("tiles"), 116.397128, 39.916527, 12, kTileColour);
    ASSERT_FALSE(server.Address().empty()) << "the tile server did not start";
    Singleton<Config>::Get()->MapTileAddress = server.Address();
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    wxWebView* view = WebViewOf(map);
    ASSERT_TRUE(WaitFor([map] {
        return map->GetBridge().Call("String", {"document.querySelectorAll('.leaflet-tile-loaded').length > 4"}) == "true";
    })) << "no tile arrived";
    EXPECT_EQ(map->GetBridge().Call("String", {"document.getElementById('status').style.display"}), "none");
    const wxSize size = view->GetClientSize();
    const wxPoint open(size.x / 2 - 60, size.y / 2 - 40);
    EXPECT_TRUE(TileAt(map, open).StartsWith(server.Address().BeforeFirst('{'))) << TileAt(map, open);
    EXPECT_EQ(OverlayAt(map, open), "0,0,0") << "the grid is drawn over the tiles";

    // A marker placed with the mouse lands where it was clicked on the tiles.
    m_pView->SetWidgetType(WIDGET_RADAR);
    const wxPoint spot(size.x / 2 + 40, size.y / 2 + 20);
    wxUIActionSimulator mouse;
    mouse.MouseMove(view->ClientToScreen(spot));
    wxYield();
    mouse.MouseClick();
    CRadarCtrl* radar = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (radar = Only<CRadarCtrl>()) != nullptr; })) << "no radar placed";
    const wxString pixel = map->GetBridge().Call(
        "GetPixelByLatLng", {wxString::FromCDouble(radar->m_dLat), wxString::FromCDouble(radar->m_dLng)});
    long x = 0, y = 0;
    ASSERT_TRUE(pixel.BeforeFirst(',').ToLong(&x) && pixel.AfterFirst(',').ToLong(&y)) << pixel;
    EXPECT_LE(std::abs(x - spot.x), 1) << pixel;
    EXPECT_LE(std::abs(y - spot.y), 1) << pixel;
    EXPECT_EQ(OverlayAt(map, spot), "58,120,200") << "the radar is not drawn where it was placed";
}

TEST_F(GoogleMapPageTest, WithoutTilesTheGridStandsInAndOneLineSaysSo)
{
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    wxWebView* view = WebViewOf(map);
    ASSERT_TRUE(WaitFor([map] {
        return map->GetBridge().Call("String", {"document.getElementById('status').style.display"}) == "block";
    })) << "no line about the missing tiles";
    EXPECT_TRUE(map->GetBridge().Call("String", {"document.getElementById('status').textContent"})
                    .Contains("could not be loaded"));
    const wxSize size = view->GetClientSize();
    const wxPoint open(size.x / 2 - 61, size.y / 2 - 41);
    EXPECT_EQ(TileAt(map, open), "none");
    // The viewer asks for the satellite map: the grid takes its darker colours.
    EXPECT_EQ(OverlayAt(map, open), "53,82,58") << "no grid stands in for the map";
    EXPECT_EQ(map->GetBridge().Call("GetCenterAndLayer"), "116.397128,39.916527,12");
}
