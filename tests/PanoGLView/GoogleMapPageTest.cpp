// The online-map editor with its real web view and our page, driven by the mouse.
#include "PanoGLView/MapFixture.h"
#include "editor/QuillmereView.h"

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

// Asked beside the bridge: only for what the bridge would read apart ("undefined").
wxString Ask(wxWebView* view, const wxString& script)
{
    wxString answer;
    view->RunScript(script, &answer);
    return answer;
}
} // namespace

class GoogleMapPageTest : public MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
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
    CHotspotCtrl* OnlyHotspot()
    {
        CHotspotCtrl* found = nullptr;
        for (CWidget* widget : MapLayer().m_arrWidgets)
        {
            if (auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget))
                found = hotspot;
        }
        return found;
    }
};

TEST_F(GoogleMapPageTest, ShowsOurPageAndPlacesAHotspotWithTheMouse)
{
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    wxWebView* view = map->GetWebView();
    EXPECT_TRUE(view->GetCurrentURL().EndsWith("/resource/GoogleMap.html")) << view->GetCurrentURL();
    EXPECT_EQ(map->GetBridge().Call("GetCenterAndLayer"), "116.397128,39.916527,12");

    m_pView->SetWidgetType(WIDGET_HOTSPOT);
    const wxSize size = view->GetClientSize();
    const wxPoint centre(size.x / 2 + 40, size.y / 2 + 20);
    wxUIActionSimulator mouse;
    mouse.MouseMove(OnScreen(map, centre));
    wxYield();
    mouse.MouseClick();
    ASSERT_TRUE(WaitFor([this] { return OnlyHotspot() != nullptr; })) << "no hotspot placed";
    CHotspotCtrl* hotspot = OnlyHotspot();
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
    EXPECT_EQ(OnlyHotspot(), nullptr);
    EXPECT_EQ(map->GetBridge().Call("String", {"markers.length"}), "0");
}

TEST_F(GoogleMapPageTest, AStoredPolygonDescriptionRunsNoScript)
{
    AddPolygon(3, "window.qmInjected = 1");
    AddPolygon(4, "'); window.qmInjected = 1; ('");
    AddPolygon(5, "{\"id\":5,\"points\":[[116.39,39.91],[116.4,39.91],[116.4,39.92]]}");
    CGoogleMapCtrl* map = LoadedMap();
    ASSERT_NE(map, nullptr) << "the page never loaded";
    EXPECT_EQ(Ask(map->GetWebView(), "typeof window.qmInjected"), "undefined");
    EXPECT_EQ(map->GetBridge().Call("String", {"polygons.length"}), "1");
}
