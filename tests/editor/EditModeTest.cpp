// Online-map and immersive scene editing on the canvas, entered and left as a user does.
#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/CanvasProbe.h"
#include "PanoGLView/PanoFixture.h"
#include "PanoGLView/zqkUpdataTextEvent.h"
#include "editor/CanvasFixture.h"
#include "editor/PopupWindowView.h"
#include "model/CGoogleMapModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/ModelTestSupport.h"
#include "model/WidgetTestSupport.h"
#include "support/ModalAnswerer.h"

#include <wx/cmdproc.h>

namespace
{
struct PublicView
{
    double m_dPan, m_dTilt, m_dFov;
};

// The view the panorama reports to the editing canvas.
PublicView ReportedView(panoInteractiveCanvas& pano)
{
    PublicView view{6000, 6000, 6000};
    const auto take = [&view](zqkUpdataTextEvent& event) {
        view = {event.pan, event.tilt, event.fov};
    };
    pano.GetParent()->Bind(zqkEVT_UPDATATEXT_EVENT, take);
    pano.updateStatusText();
    wxYield();
    pano.GetParent()->Unbind(zqkEVT_UPDATATEXT_EVENT, take);
    return view;
}

void ExpectView(panoInteractiveCanvas& pano, double pan, double tilt, double fov)
{
    const PublicView view = ReportedView(pano);
    EXPECT_NEAR(view.m_dPan, pan, 1e-6);
    EXPECT_NEAR(view.m_dTilt, tilt, 1e-6);
    EXPECT_NEAR(view.m_dFov, fov, 1e-6);
}

// Pan, tilt and field-of-view limits in the public form the scene keeps them in.
using Limits = std::array<double, 6>;

Limits LimitsOf(const panoInteractiveCanvas& pano)
{
    const CBoundaries& limits = CanvasProbe::Limits(pano);
    return {limits.pan.min, limits.pan.max, -limits.tilt.max, -limits.tilt.min, limits.fov.min,
            limits.fov.max};
}

class EditModeTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        m_pFrame->Show();
        wxYield();
    }
    CGraphDrawModel& MainLayer() { return *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel; }
    CWidget* AddWidget(CGraphDrawModel& layer, WidgetType type, const wxRect& rect)
    {
        layer.m_arrWidgets.push_back(new CBlackWidget(type, rect));
        return layer.m_arrWidgets.back();
    }
    void DoubleClick(wxPoint doc)
    {
        m_pCanvas->DocToClient(doc);
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetPosition(doc);
        event.SetEventObject(m_pCanvas);
        m_pCanvas->GetEventHandler()->ProcessEvent(event);
    }
    wxColour PaintedAt(wxPoint client)
    {
        const wxImage image = Painted();
        return wxColour(image.GetRed(client.x, client.y), image.GetGreen(client.x, client.y),
                        image.GetBlue(client.x, client.y));
    }
    // A selected scene of `type` whose picture is a white 400 x 200 PNG.
    CScene* AddScene(SceneType type, const wxString& viewOption)
    {
        wxImage picture(400, 200);
        picture.SetRGB(wxRect(0, 0, 400, 200), 255, 255, 255);
        picture.SaveFile(PathOf("pano.png"), wxBITMAP_TYPE_PNG);
        auto* scene = new CScene;
        scene->m_strImage = "pano.png";
        scene->m_nSceneType = type;
        scene->m_strViewOption = viewOption;
        scene->m_dPanInit = 30;
        scene->m_dTiltInit = -10;
        scene->m_dFovInit = 70;
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        m_pDoc->m_pSceneSetModel->SetSelectScene(scene, false);
        return scene;
    }
    // Flat editing of a selected panorama whose field of view is limited to 30..120.
    CScene* EditPanorama(SceneType type)
    {
        AddWidget(MainLayer(), WIDGET_SCENE_VIEWER, wxRect(100, 50, 400, 300));
        CScene* scene = AddScene(type, "");
        scene->m_dFovMin = 30;
        scene->m_dFovMax = 120;
        EXPECT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
        return scene;
    }
};

TEST_F(EditModeTest, OnlineMapViewerDoubleClickEditsTheMapOverIt)
{
    m_pCanvas->SetBgColour(*wxRED);
    CWidget* button = AddWidget(MainLayer(), WIDGET_BUTTON, wxRect(500, 300, 60, 30));
    CWidget* viewer = AddWidget(MainLayer(), WIDGET_ONLINE_MAP_VIEWER, wxRect(100, 50, 300, 200));
    MainLayer().m_arrSelected = {button};

    EventRecorder events;
    DoubleClick(wxPoint(150, 100));
    wxRect onScreen = viewer->GetWidgetRect();
    m_pCanvas->DocToClient(onScreen);
    const wxPoint beside(420, 100);
    wxPoint empty = beside;
    m_pCanvas->DocToClient(empty);
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_ONLINE_MAP);
    EXPECT_EQ(m_pDoc->m_nPreEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_EQ(MainLayer().m_arrSelected, CGraphDrawModel::CWidgetArray{viewer});
    EXPECT_EQ(m_pView->GetModel(), m_pDoc->m_pGoogleMapModel->m_pGraphDrawModel.get());
    EXPECT_EQ(m_pDoc->GetCommandProcessor(),
              m_pDoc->m_pGoogleMapModel->m_pCommandProcessor.get());
    EXPECT_EQ(events.m_events,
              (std::vector<Event_Type>{EVENT_ONLINE_MAP_EDITING, EVENT_SELECTION_CHANGED}));
    CGoogleMapCtrl* map = m_pCanvas->GetGoogleMapCtrl();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetRect(), onScreen);

    // The backdrop is the window as it was, greyed: red becomes its grey value.
    const wxColour backdrop = PaintedAt(empty);
    EXPECT_EQ(backdrop.Red(), backdrop.Green());
    EXPECT_EQ(backdrop.Green(), backdrop.Blue());
    EXPECT_NEAR(backdrop.Red(), 76, 2);

    // The tool palette's choice tells the map what a click creates; another tool leaves
    // the map armed until a creation.
    const std::pair<WidgetType, int> kinds[] = {{WIDGET_HOTSPOT, WIDGET_HOTSPOT},
                                                {WIDGET_RADAR, WIDGET_RADAR},
                                                {WIDGET_POLYGON_HOTSPOT, WIDGET_POLYGON_HOTSPOT},
                                                {WIDGET_BUTTON, WIDGET_POLYGON_HOTSPOT}};
    for (const auto& [type, armed] : kinds)
    {
        m_pView->SetWidgetType(type);
        EXPECT_EQ(map->GetArmedType(), armed) << type;
    }
    m_pView->SetWidgetType(static_cast<WidgetType>(0));

    // A double click beside the map goes back to the main window.
    events.m_events.clear();
    DoubleClick(beside);
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_EQ(m_pDoc->m_nPreEditStatus, EDIT_ONLINE_MAP);
    EXPECT_EQ(m_pCanvas->GetGoogleMapCtrl(), nullptr);
    EXPECT_EQ(m_pView->GetModel(), &MainLayer());
    EXPECT_EQ(m_pDoc->GetCommandProcessor(),
              m_pDoc->m_pMainWindowModel->m_pCommandProcessor.get());
    EXPECT_EQ(events.m_events, std::vector<Event_Type>{EVENT_MAIN_WINDOW_ACTIVE});
    empty = beside;
    m_pCanvas->DocToClient(empty);
    EXPECT_EQ(PaintedAt(empty), *wxRED);
}

TEST_F(EditModeTest, QuittingTheOnlineMapOutsideItDoesNothing)
{
    EventRecorder events;
    m_pCanvas->QuitGoogleMapEditStatus();
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_TRUE(events.m_events.empty());
}

TEST_F(EditModeTest, SaveQuestionComesAfterLeavingOnlineMapEditing)
{
    AddWidget(MainLayer(), WIDGET_ONLINE_MAP_VIEWER, wxRect(100, 50, 300, 200));
    DoubleClick(wxPoint(150, 100));
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_ONLINE_MAP);
    m_pDoc->Modify(true);
    ModalAnswerer answers;
    int statusWhenAsked = 0;
    answers.Answer([&](wxDialog*) {
        statusWhenAsked = m_pDoc->m_nEditStatus;
        return static_cast<int>(wxID_NO);
    });
    EXPECT_TRUE(m_pDoc->OnSaveModified());
    EXPECT_EQ(statusWhenAsked, EDIT_MAIN_WINDOW);
    EXPECT_EQ(m_pCanvas->GetGoogleMapCtrl(), nullptr);
}

TEST_F(EditModeTest, ImmersiveSceneEditingShowsThePanoramaWithItsHotspots)
{
    AddWidget(MainLayer(), WIDGET_SCENE_VIEWER, wxRect(100, 50, 400, 300));
    CScene* scene = AddScene(SCENE_SPHERICAL, "");
    AddWidget(*scene->m_pGraphDrawModel, WIDGET_HOTSPOT, wxRect(10, 20, 30, 30));
    ASSERT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
    EXPECT_TRUE(m_pCanvas->IsFlat());

    EventRecorder events;
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    panoInteractiveCanvas* pano = m_pCanvas->GetPanoCanvas();
    ASSERT_NE(pano, nullptr);
    EXPECT_FALSE(m_pCanvas->IsFlat());
    EXPECT_EQ(pano->GetSize(), wxSize(400, 300));
    EXPECT_EQ(pano->GetCurPanoType(), SCENE_SPHERICAL);
    ExpectView(*pano, 30, -10, 70);
    EXPECT_EQ(events.m_events, std::vector<Event_Type>{EVENT_SCENE_IMMERSIVE_VIEW});
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_SCENE);

    // A second switch builds nothing new.
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), pano);
    EXPECT_EQ(events.m_events.size(), 1u);

    // The hotspot is drawn into the panorama's picture: black around its centre, picture
    // pixel (25, 35), and the white picture elsewhere.
    WaitUntilShown(pano);
    ASSERT_TRUE(pano->SetPosition(-157.5, 58.5, 5));
    EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*pano), *wxBLACK));
    ASSERT_TRUE(pano->SetPosition(0, 0, 5));
    EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*pano), *wxWHITE));

    // Scene property changes reach the panorama.
    m_pCanvas->SetPanTiltFov(-45, 5, 90);
    ExpectView(*pano, -45, 5, 90);
    m_pCanvas->SetBoundsLimit(1, 2, 3, 4, 5, 6, 7, 8, 9);
    ExpectView(*pano, 1, 2, 3);
    EXPECT_EQ(LimitsOf(*pano), (Limits{4, 5, 6, 7, 8, 9}));

    events.m_events.clear();
    m_pCanvas->SwitchToFlatSceneEditMode();
    EXPECT_TRUE(m_pCanvas->IsFlat());
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), nullptr);
    EXPECT_EQ(events.m_events,
              (std::vector<Event_Type>{EVENT_SCENE_FLAT_VIEW, EVENT_SELECTION_CHANGED}));
    m_pCanvas->SwitchToFlatSceneEditMode();
    EXPECT_EQ(events.m_events.size(), 2u);

    // Leaving scene editing from immersive mode drops the panorama too.
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    ASSERT_NE(m_pCanvas->GetPanoCanvas(), nullptr);
    m_pCanvas->QuitSceneEditStatus();
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), nullptr);
    EXPECT_TRUE(m_pCanvas->IsFlat());
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
}

TEST_F(EditModeTest, StillImageOpensInBestFitOnlyWhenItsViewOptionSaysSo)
{
    AddWidget(MainLayer(), WIDGET_SCENE_VIEWER, wxRect(0, 0, 200, 150));
    for (const bool bestFit : {true, false})
    {
        SCOPED_TRACE(bestFit);
        AddScene(SCENE_STILL_IMAGE, bestFit ? "BestFit" : "ActualSize");
        m_pCanvas->EnterSceneEditStatus();
        m_pCanvas->SwitchToImmersiveSceneEditMode();
        panoInteractiveCanvas* pano = m_pCanvas->GetPanoCanvas();
        ASSERT_NE(pano, nullptr);
        // 200 x 150 over a 400 x 200 picture fits at half size; otherwise the scene's
        // field of view is the zoom in percent.
        EXPECT_DOUBLE_EQ(CanvasProbe::Zoom(*pano), bestFit ? 0.5 : 0.7);
        m_pCanvas->SetPanTiltFov(1, 2, 3);
        EXPECT_DOUBLE_EQ(CanvasProbe::Zoom(*pano), 0.03);
        m_pCanvas->QuitSceneEditStatus();
    }
}

void SceneChanged()
{
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_CHANGED);
}

TEST_F(EditModeTest, ImmersivePanoramaFollowsTheSceneViewSettings)
{
    CScene* scene = EditPanorama(SCENE_CYLINDRICAL);

    // Flat editing has no panorama to follow the scene.
    scene->m_dPanMin = -170;
    SceneChanged();
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), nullptr);

    // The switch announces itself; the view hands the panorama the scene's limits.
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    EXPECT_FALSE(m_pCanvas->IsFlat());
    panoInteractiveCanvas* pano = m_pCanvas->GetPanoCanvas();
    ASSERT_NE(pano, nullptr);
    ExpectView(*pano, 30, -10, 70);
    EXPECT_EQ(LimitsOf(*pano), (Limits{-170, 180, -90, 90, 30, 120}));

    // A changed limit is first shown on its axis; a later change applies the limits.
    scene->m_dPanMin = -90;
    SceneChanged();
    ExpectView(*pano, -90, -10, 70);
    EXPECT_EQ(LimitsOf(*pano)[0], -170);
    SceneChanged();
    ExpectView(*pano, 30, -10, 70);
    EXPECT_EQ(LimitsOf(*pano), (Limits{-90, 180, -90, 90, 30, 120}));

    // Two changes at once take one notification each, in the order of the values.
    scene->m_dTiltInit = 20;
    scene->m_dFovMax = 100;
    const struct
    {
        double m_dPan, m_dTilt, m_dFov;
    } shown[] = {{30, 20, 70}, {30, 20, 100}};
    for (const auto& view : shown)
    {
        SceneChanged();
        ExpectView(*pano, view.m_dPan, view.m_dTilt, view.m_dFov);
        EXPECT_EQ(LimitsOf(*pano)[5], 120);
    }
    SceneChanged();
    ExpectView(*pano, 30, 20, 70);
    EXPECT_EQ(LimitsOf(*pano), (Limits{-90, 180, -90, 90, 30, 100}));

    m_pCanvas->SwitchToFlatSceneEditMode();
    EXPECT_TRUE(m_pCanvas->IsFlat());
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), nullptr);
    SceneChanged();
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), nullptr);
}

TEST_F(EditModeTest, StillImageSceneChangesKeepItsFitAndView)
{
    AddWidget(MainLayer(), WIDGET_SCENE_VIEWER, wxRect(0, 0, 200, 150));
    for (const bool bestFit : {true, false})
    {
        SCOPED_TRACE(bestFit);
        CScene* scene = AddScene(SCENE_STILL_IMAGE, bestFit ? "BestFit" : "ActualSize");
        m_pCanvas->EnterSceneEditStatus();
        m_pCanvas->SwitchToImmersiveSceneEditMode();
        panoInteractiveCanvas* pano = m_pCanvas->GetPanoCanvas();
        ASSERT_NE(pano, nullptr);
        m_pCanvas->SetPanTiltFov(1, 2, 3);
        scene->m_dPanMin = -90;
        SceneChanged();
        // 200 x 150 over a 400 x 200 picture fits at half size and centred; otherwise
        // the scene's view comes back: pixel (30, -10) at 70 % stops at the right edge.
        EXPECT_DOUBLE_EQ(CanvasProbe::Zoom(*pano), bestFit ? 0.5 : 0.7);
        EXPECT_EQ(CanvasProbe::Offset(*pano), bestFit ? wxRealPoint(0, 0) : wxRealPoint(40, 0));
        // A still image has no limits.
        EXPECT_FALSE(CanvasProbe::UsesLimits(*pano));
        EXPECT_EQ(LimitsOf(*pano), (Limits{6000, 6000, -6000, -6000, 6000, 6000}));
        m_pCanvas->QuitSceneEditStatus();
    }
}

TEST_F(EditModeTest, PopupWindowViewFollowsTheSceneToo)
{
    CScene* scene = EditPanorama(SCENE_SPHERICAL);
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    panoInteractiveCanvas* pano = m_pCanvas->GetPanoCanvas();
    ASSERT_NE(pano, nullptr);

    // The canvas passes to a popup window's view; the main window's view lets go.
    auto* popup = new CPopupWindowModel;
    m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(popup, false);
    m_pDoc->m_pPopupWindowSetModel->SetSelectPopupWindow(popup, false);
    auto* popupView = new PopupWindowView;
    popupView->SetDocument(m_pDoc);
    m_pView->BindCanvas(nullptr);
    popupView->BindCanvas(m_pCanvas);

    scene->m_dPanMax = 150;
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_IMMERSIVE_VIEW);
    ExpectView(*pano, 30, -10, 70);
    EXPECT_EQ(LimitsOf(*pano), (Limits{-180, 150, -90, 90, 30, 120}));
    scene->m_dTiltMax = 45;
    SceneChanged();
    EXPECT_NEAR(ReportedView(*pano).m_dTilt, 45, 1e-6);
    SceneChanged();
    EXPECT_EQ(LimitsOf(*pano)[3], 45);
}
} // namespace
