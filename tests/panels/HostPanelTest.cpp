// The canvas pages of the editor notebook and the edit-mode strip above each canvas.
#include "PanoGLView/panoInteractiveCanvas.h"
#include "editor/CBaseView.h"
#include "editor/CRulerView.h"
#include "editor/CanvasFixture.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/WidgetTestSupport.h"
#include "panels/CMainWinPanel.h"
#include "panels/CPopupWinPanel.h"
#include "panels/CToolBoxPanel.h"
#include "panels/ClickWithMouse.h"
#include "support/ToolkitComplaints.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace
{
// The strip's buttons as a user sees them.
struct StripState
{
    bool backShown, backEnabled, modesShown, flatLatched, mapShown, mapLatched, grey;
    bool operator==(const StripState& o) const
    {
        return backShown == o.backShown && backEnabled == o.backEnabled &&
               modesShown == o.modesShown && flatLatched == o.flatLatched &&
               mapShown == o.mapShown && mapLatched == o.mapLatched && grey == o.grey;
    }
};

std::ostream& operator<<(std::ostream& out, const StripState& s)
{
    return out << s.backShown << s.backEnabled << s.modesShown << s.flatLatched << s.mapShown
               << s.mapLatched << s.grey;
}

StripState StateOf(const CToolBoxPanel& strip)
{
    return {strip.m_backButton->IsShown(),
            strip.m_backButton->IsEnabled(),
            strip.m_flatButton->IsShown() && strip.m_immersiveButton->IsShown(),
            strip.m_flatButton->GetValue() && !strip.m_immersiveButton->GetValue(),
            strip.m_mapButton->IsShown(),
            strip.m_mapButton->IsShown() && strip.m_mapButton->GetValue(),
            strip.m_modePanel->GetBackgroundColour() == wxColour(128, 128, 128)};
}

class HostPanelTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        m_pStrip = new CToolBoxPanel(m_pFrame);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(m_pStrip, 0, wxEXPAND);
        column->Add(m_pCanvas, 1, wxEXPAND);
        m_pFrame->SetSizer(column);
        m_pFrame->Show();
        m_pFrame->Layout();
        wxYield();
    }
    CToolBoxPanel* m_pStrip = nullptr;
};

// The main window, a map and a scene, each larger than the canvas: the window holds the
// map viewer at its right and the scene viewer below.
class CanvasModesTest : public HostPanelTest
{
protected:
    void SetUp() override
    {
        HostPanelTest::SetUp();
        CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
        window.m_nWidth = 1600;
        window.m_nHeight = 1000;
        window.m_clrBg = wxColour(250, 250, 250);
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
        auto& widgets = window.m_pGraphDrawModel->m_arrWidgets;
        widgets.push_back(new CBlackWidget(WIDGET_MAP_VIEWER, m_mapViewer));
        widgets.push_back(new CBlackWidget(WIDGET_SCENE_VIEWER, m_sceneViewer));
        Picture("floor.png", wxSize(1200, 900), kMapColour);
        m_pMap = new CMap;
        m_pMap->m_strImage = "floor.png";
        m_pDoc->m_pMapSetModel->AddMap(m_pMap);
        m_pDoc->m_pMapSetModel->SetSelectMap(m_pMap, false);
        Picture("pano.png", wxSize(2000, 1000), kSceneColour);
        auto* scene = new CScene;
        scene->m_strImage = "pano.png";
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        m_pDoc->m_pSceneSetModel->SetSelectScene(scene, false);
    }

    void Picture(const wxString& name, wxSize size, const wxColour& colour)
    {
        wxImage picture(size);
        picture.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
        ASSERT_TRUE(picture.SaveFile(PathOf(name), wxBITMAP_TYPE_PNG));
    }
    void Mouse(wxEventType type, wxPoint client)
    {
        wxMouseEvent event(type);
        event.SetPosition(client);
        event.SetEventObject(m_pCanvas);
        event.m_leftDown = type == wxEVT_LEFT_DOWN;
        m_pCanvas->GetEventHandler()->ProcessEvent(event);
    }
    void DoubleClick(const wxRect& widget)
    {
        wxPoint at = widget.GetTopLeft() + wxPoint(10, 10);
        m_pCanvas->DocToClient(at);
        Mouse(wxEVT_LEFT_DCLICK, at);
    }
    static wxColour At(const wxImage& image, wxPoint client)
    {
        return wxColour(image.GetRed(client.x, client.y), image.GetGreen(client.x, client.y),
                        image.GetBlue(client.x, client.y));
    }
    // `size` (the window's or the picture's) whole in the client where it fits, else from
    // its top-left corner with a little of the canvas before it; the canvas its size and a
    // margin of 300 on each side, or the client where that is larger.
    void ExpectShownFromTopLeft(wxSize size, const wxColour& colour)
    {
        // Scroll bars that came or went resize the client.
        wxYield();
        const wxSize client = m_pCanvas->GetClientSize();
        wxRect shown(size);
        m_pCanvas->DocToClient(shown);
        shown.Offset(m_pCanvas->GetPictureOffset());
        const wxImage painted = Painted();
        EXPECT_GE(shown.x, 1);
        EXPECT_GE(shown.y, 1);
        EXPECT_LE(shown.x, std::max(20, (client.x - size.x) / 2 + 10));
        EXPECT_LE(shown.y, std::max(20, (client.y - size.y) / 2 + 10));
        EXPECT_EQ(At(painted, shown.GetTopLeft() + wxPoint(2, 2)), colour);
        EXPECT_EQ(At(painted, shown.GetTopLeft() - wxPoint(1, 1)), wxColour(208, 208, 208));
        if (size.x + 20 <= client.x && size.y + 20 <= client.y)
            EXPECT_EQ(At(painted, shown.GetBottomRight() - wxPoint(2, 2)), colour);
        EXPECT_EQ(m_pCanvas->GetVirtualSize(),
                  wxSize(std::max(size.x + 600, client.x), std::max(size.y + 600, client.y)));
    }

    // The top-left corner of the painted area of `colour`, in client pixels; (-1, -1)
    // where the canvas shows none of it.
    wxPoint PaintedCorner(const wxColour& colour)
    {
        const wxImage painted = Painted();
        const wxSize size = painted.GetSize();
        wxPoint corner(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (At(painted, wxPoint(x, y)) == colour)
                    corner = wxPoint(std::min(x, corner.x), std::min(y, corner.y));
        return corner == wxPoint(size.x, size.y) ? wxPoint(-1, -1) : corner;
    }

    static inline const wxColour kMapColour{40, 160, 70};
    static inline const wxColour kSceneColour{230, 120, 20};
    const wxRect m_mapViewer{1200, 10, 224, 168};
    const wxRect m_sceneViewer{40, 500, 400, 300};
    CMap* m_pMap = nullptr;
};
} // namespace

TEST_F(HostPanelTest, StripFollowsWhatIsEdited)
{
    const StripState start = StateOf(*m_pStrip);
    EXPECT_EQ(start, (StripState{true, false, true, true, true, false, false}));
    const StripState window{true, false, false, true, false, false, false};
    const StripState scene{true, true, true, true, false, false, true};
    const StripState map{true, true, false, true, true, true, true};
    const struct
    {
        Event_Type event;
        StripState state;
    } cases[] = {
        {EVENT_OPEN_PROJECT, start},          {EVENT_MAIN_WINDOW_ACTIVE, window},
        {EVENT_SCENE_EDITING, scene},         {EVENT_SELECTION_CHANGED, scene},
        {EVENT_MAP_EDITING, map},             {EVENT_LOADING_WINDOW_ACTIVE, window},
        {EVENT_ONLINE_MAP_EDITING, map},      {EVENT_POPUP_WINDOW_ACTIVE, window},
    };
    for (const auto& c : cases)
    {
        Singleton<QMSubject>::Get()->Notify(nullptr, c.event);
        EXPECT_EQ(StateOf(*m_pStrip), c.state) << c.event;
    }
    // A map is edited: pressing the latched indicator changes nothing.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAP_EDITING);
    ClickWithMouse(m_pStrip->m_mapButton);
    EXPECT_EQ(StateOf(*m_pStrip), map);
}

TEST_F(HostPanelTest, StripSwitchesSceneModesAndGoesBack)
{
    EditScene();
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_SCENE);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_EDITING);
    ASSERT_TRUE(m_pCanvas->IsFlat());

    ClickWithMouse(m_pStrip->m_immersiveButton);
    EXPECT_FALSE(m_pCanvas->IsFlat());
    EXPECT_TRUE(m_pStrip->m_immersiveButton->GetValue());
    EXPECT_FALSE(m_pStrip->m_flatButton->GetValue());
    // Pressed again it stays as it is.
    const auto* pano = m_pCanvas->GetPanoCanvas();
    ClickWithMouse(m_pStrip->m_immersiveButton);
    EXPECT_FALSE(m_pCanvas->IsFlat());
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), pano);

    ClickWithMouse(m_pStrip->m_flatButton);
    EXPECT_TRUE(m_pCanvas->IsFlat());
    EXPECT_TRUE(m_pStrip->m_flatButton->GetValue());

    ClickWithMouse(m_pStrip->m_backButton);
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_FALSE(m_pStrip->m_backButton->IsEnabled());
    EXPECT_FALSE(m_pStrip->m_flatButton->IsShown());
}

TEST(HostPanel, RulersTakeTheirSpaceFromTheCanvasAndGiveItBack)
{
    ToolkitComplaints complaints;
    // The frame holds two panels in turn, so it sizes neither: each is given the size the
    // frame would give it.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(800, 600));
    auto* panel = new CMainWinPanel(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize(),
                                    wxTAB_TRAVERSAL | wxBORDER_NONE);
    frame->Show();
    frame->Layout();
    wxYield();
    CBaseView* canvas = panel->GetCanvas();
    EXPECT_EQ(canvas->GetId(), 6299);
    EXPECT_EQ(canvas->m_pHorzRuler, panel->GetTopRuler());
    EXPECT_EQ(canvas->m_pVertRuler, panel->GetLeftRuler());
    EXPECT_EQ(panel->GetTopRuler()->m_pCanvas, canvas);
    EXPECT_EQ(panel->GetLeftRuler()->m_pCanvas, canvas);
    EXPECT_EQ(panel->GetTopRuler()->m_nOrientation, 1);
    EXPECT_EQ(panel->GetLeftRuler()->m_nOrientation, 0);
    for (wxWindow* hidden : {static_cast<wxWindow*>(panel->GetCorner()),
                             static_cast<wxWindow*>(panel->GetTopRuler()),
                             static_cast<wxWindow*>(panel->GetLeftRuler())})
        EXPECT_FALSE(hidden->IsShown());

    const wxRect alone = canvas->GetRect();
    panel->DoShowOrHideRulers(true);
    const wxRect ruled = canvas->GetRect();
    const wxSize ruler(panel->GetLeftRuler()->GetSize().x, panel->GetTopRuler()->GetSize().y);
    EXPECT_GT(ruler.x, 0);
    EXPECT_GT(ruler.y, 0);
    EXPECT_EQ(ruled, wxRect(alone.x + ruler.x, alone.y + ruler.y, alone.width - ruler.x,
                            alone.height - ruler.y));
    EXPECT_TRUE(panel->GetCorner()->IsShown());

    // The menu command that nothing in the program sends hides them again.
    wxCommandEvent command(wxEVT_MENU, CMainWinPanel::ID_SHOW_RULERS);
    command.SetInt(0);
    panel->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(canvas->GetRect(), alone);
    EXPECT_FALSE(panel->GetTopRuler()->IsShown());

    // The other pages are built the same way.
    auto* popup = new CPopupWinPanel(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize(),
                                     0);
    EXPECT_EQ(popup->GetCanvas()->GetId(), 6299);
    EXPECT_TRUE(popup->GetToolBox());
    // Destroyed while the toolkit has yet to place the new panel, a shown frame gives its
    // scroll bars a size below their least on the way out.
    frame->Hide();
    frame->Destroy();
    wxYield();
    EXPECT_EQ(complaints.Lines(), "");
}

// Entering map or scene editing shows the map or the picture from its top-left corner, and
// the back button the window from its own; a resize on the way leaves nothing behind.
TEST_F(CanvasModesTest, EachModeShowsWhatItEditsFromItsTopLeftCorner)
{
    const wxSize window(1600, 1000);
    const wxColour white(250, 250, 250);
    ExpectShownFromTopLeft(window, white);

    DoubleClick(m_mapViewer);
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_MAP);
    ExpectShownFromTopLeft(wxSize(1200, 900), kMapColour);
    // The frame resized while the map shows.
    m_pFrame->SetSize(wxSize(700, 500));
    wxYield();
    ExpectShownFromTopLeft(wxSize(1200, 900), kMapColour);
    ClickWithMouse(m_pStrip->m_backButton);
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
    ExpectShownFromTopLeft(window, white);
    m_pFrame->SetSize(wxSize(900, 700));
    wxYield();
    ExpectShownFromTopLeft(window, white);

    DoubleClick(m_sceneViewer);
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_SCENE);
    ExpectShownFromTopLeft(wxSize(2000, 1000), kSceneColour);
    // The window shows from its top-left corner again, the panorama at the scene viewer's
    // place in it.
    ClickWithMouse(m_pStrip->m_immersiveButton);
    ASSERT_NE(m_pCanvas->GetPanoCanvas(), nullptr);
    wxYield();
    wxRect shown(window), viewer(m_sceneViewer);
    m_pCanvas->DocToClient(shown);
    m_pCanvas->DocToClient(viewer);
    EXPECT_TRUE(wxRect(1, 1, 20, 20).Contains(shown.GetTopLeft()));
    EXPECT_EQ(m_pCanvas->GetPanoCanvas()->GetRect(), viewer);
    ClickWithMouse(m_pStrip->m_flatButton);
    ExpectShownFromTopLeft(wxSize(2000, 1000), kSceneColour);
    ClickWithMouse(m_pStrip->m_backButton);
    ExpectShownFromTopLeft(window, white);

    // A map smaller than the canvas shows whole.
    Picture("floor.png", wxSize(240, 180), kMapColour);
    DoubleClick(m_mapViewer);
    ExpectShownFromTopLeft(wxSize(240, 180), kMapColour);
}

// A hotspot lies on the map where the click put it, also when map editing is entered again
// for the map chosen anew.
TEST_F(CanvasModesTest, AHotspotLiesOnTheMapWhereItWasClicked)
{
    DoubleClick(m_mapViewer);
    for (int entry = 0; entry < 2; ++entry)
    {
        SCOPED_TRACE(entry);
        if (entry > 0)
            Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAP_SELECTED);
        ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_MAP);
        const wxPoint corner = PaintedCorner(kMapColour);
        ASSERT_NE(corner, wxPoint(-1, -1));
        const wxPoint click = corner + wxPoint(100 + 50 * entry, 80);
        m_pView->SetWidgetType(WIDGET_HOTSPOT);
        Mouse(wxEVT_LEFT_DOWN, click);
        Mouse(wxEVT_LEFT_UP, click);
        const CWidget* hotspot = m_pMap->m_pGraphDrawModel->m_arrWidgets.back();
        EXPECT_EQ(hotspot->GetWidgetRect().GetTopLeft(), wxPoint(100 + 50 * entry, 80));
        // And the canvas draws it there: the blue handle of its top-left corner.
        const wxPoint handle =
            click + hotspot->GetHandleRect(1).GetTopLeft() - hotspot->GetWidgetRect().GetTopLeft();
        const wxColour drawn = At(Painted(), handle);
        EXPECT_TRUE(drawn.Blue() > 200 && drawn.Red() < 64 && drawn.Green() < 64)
            << drawn.GetAsString(wxC2S_HTML_SYNTAX);
    }
}
