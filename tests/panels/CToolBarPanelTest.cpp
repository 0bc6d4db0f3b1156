// The widget tool palette: enabling by what is edited, the pressed tool and tool clicks.
#include "editor/CanvasFixture.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/WindowTestSupport.h"
#include "panels/CToolBarPanel.h"
#include "panels/ClickWithMouse.h"
#include "prefs/Config.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/filefn.h>
#include <wx/sizer.h>

#include <set>

namespace
{
// Both ToolsWhere and the tests look up a tool for each of these 21 types and dereference it, so a
// type listed here must have a tool in the palette. A tool left out goes unseen by Enabled and
// Pressed. Type 0 is the Arrow tool.
const int kTypes[] = {0, 1, 2, 3, 4, 20, 21, 22, 6, 7, 8, 9, 24, 10, 11, 12, 25, 13, 14, 15, 26};

class CToolBarPanelTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        // The frame and the canvas come from the base fixture, so its set-up has to run before the
        // palette takes the frame as its parent.
        CanvasFixture::SetUp();
        m_pPalette = new CToolBarPanel(m_pFrame);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_pPalette, 0, wxEXPAND);
        row->Add(m_pCanvas, 1, wxEXPAND);
        m_pFrame->SetSizer(row);
        m_pFrame->Show();
        m_pFrame->Layout();
        // Lets the pending show and size events run before the test body starts.
        wxYield();
    }
    // The types of the tools in a state.
    std::set<int> ToolsWhere(bool (*state)(const wxCustomButton&)) const
    {
        // The predicate is a plain function pointer, so the lambdas handed in can capture nothing.
        // The result is a set, so the order of kTypes plays no part in comparisons.
        std::set<int> types;
        for (int type : kTypes)
            if (state(*m_pPalette->GetTool(type)))
                types.insert(type);
        return types;
    }
    std::set<int> Enabled() const
    {
        return ToolsWhere([](const wxCustomButton& tool) { return tool.IsEnabled(); });
    }
    // Comparing the whole set also proves that the other tools are released: {0} means the Arrow
    // tool and no other.
    std::set<int> Pressed() const
    {
        return ToolsWhere([](const wxCustomButton& tool) { return tool.GetValue(); });
    }
    void Click(int type) { ClickWithMouse(m_pPalette->GetTool(type)); }
    // An idle pass of update-UI events over the palette.
    void UpdateUI() { m_pPalette->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    CToolBarPanel* m_pPalette = nullptr;
};
} // namespace

TEST_F(CToolBarPanelTest, EnablesToolsForWhatIsEdited)
{
    // Equal texts collapse in the set, so a size of 21 shows that no two tools share a tool tip.
    std::set<wxString> labels;
    for (int type : kTypes)
        labels.insert(m_pPalette->GetTool(type)->GetToolTipText());
    EXPECT_EQ(labels.size(), 21u);
    EXPECT_FALSE(m_pPalette->GetTool(WIDGET_SCENE_VIEWER)->IsEnabled());
    EXPECT_EQ(Pressed(), std::set<int>{0});

    const std::set<int> all(std::begin(kTypes), std::end(kTypes));
    // The 21 types less these three leave 18 tools for a window.
    std::set<int> window = all;
    for (int type : {12, 13, 25})
        window.erase(type);
    const std::set<int> scene{0, 12, 25, 14, 15};
    // The online map case expects this set right after its event, with no idle pass.
    // SceneToolsNeedFlatEditingAndPolygonsTheOnlineMapToo runs a pass after the same event and
    // expects 25 as well.
    const std::set<int> map{0, 12, 13};
    // Event and edit status vary apart. EVENT_MAIN_WINDOW_ACTIVE enables the 18 window tools under
    // EDIT_MAIN_WINDOW, but only the five scene tools under EDIT_SCENE. EVENT_SCENE_SELECTED still
    // expects the three map tools of the row before it, although the status is already
    // EDIT_MAIN_WINDOW, so the order of the rows matters.
    const struct
    {
        Event_Type event;
        int status;
        std::set<int> enabled;
    } cases[] = {
        {EVENT_MAIN_WINDOW_ACTIVE, EDIT_MAIN_WINDOW, window},
        {EVENT_LOADING_WINDOW_ACTIVE, EDIT_LOADING_WINDOW, {0}},
        {EVENT_SELECTION_CHANGED, EDIT_LOADING_WINDOW, {0}},
        {EVENT_POPUP_WINDOW_ACTIVE, EDIT_POPUP_WINDOW, window},
        {EVENT_SCENE_EDITING, EDIT_SCENE, scene},
        {EVENT_WIDGET_CREATED, EDIT_SCENE, scene},
        {EVENT_MAIN_WINDOW_ACTIVE, EDIT_SCENE, scene},
        {EVENT_MAP_EDITING, EDIT_MAP, map},
        {EVENT_SCENE_SELECTED, EDIT_MAIN_WINDOW, map},
        {EVENT_POPUP_SELECTED, EDIT_POPUP_WINDOW, window},
        {EVENT_ONLINE_MAP_EDITING, EDIT_ONLINE_MAP, map},
        {EVENT_SELECTION_CHANGED, EDIT_MAIN_WINDOW, window},
    };
    for (const auto& c : cases)
    {
        // Presses another tool first; otherwise the check for {0} below could pass without the
        // event having reset anything.
        m_pPalette->GetTool(WIDGET_BUTTON)->SetValue(true);
        // The status must be in place before Notify, because the result is checked straight after
        // it with no idle pass between.
        m_pDoc->m_nEditStatus = c.status;
        Singleton<QMSubject>::Get()->Notify(nullptr, c.event);
        EXPECT_EQ(Enabled(), c.enabled) << c.event << " in " << c.status;
        if (c.event == EVENT_LOADING_WINDOW_ACTIVE || c.event == EVENT_SCENE_EDITING ||
            c.event == EVENT_MAP_EDITING || c.event == EVENT_ONLINE_MAP_EDITING)
            EXPECT_EQ(Pressed(), std::set<int>{0}) << c.event;
    }
}

TEST_F(CToolBarPanelTest, SingleInstanceToolsFollowTheProject)
{
    // Only the document's flag is set and no widget is made. With the tool pressed and the view
    // armed for that type, the event has to release the tool, reset the view to 0 and disable the
    // tool, while the map viewer's tool stays enabled.
    m_pDoc->m_bHasSceneViewer = true;
    m_pPalette->GetTool(WIDGET_SCENE_VIEWER)->SetValue(true);
    m_pView->SetWidgetType(WIDGET_SCENE_VIEWER);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    EXPECT_EQ(Pressed(), std::set<int>{0});
    EXPECT_EQ(m_pView->GetWidgetType(), 0);
    EXPECT_FALSE(m_pPalette->GetTool(WIDGET_SCENE_VIEWER)->IsEnabled());
    EXPECT_TRUE(m_pPalette->GetTool(WIDGET_MAP_VIEWER)->IsEnabled());

    m_pView->SetWidgetType(WIDGET_SPEED_CONTROLLER);
    // Here a real widget takes the tool away, and deleting it gives the tool back. Nothing is
    // selected by hand, so the test relies on Delete removing the widget just created.
    m_pView->CreateWidget(wxPoint(10, 10), WIDGET_SPEED_CONTROLLER);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WIDGET_CREATED);
    EXPECT_FALSE(m_pPalette->GetTool(WIDGET_SPEED_CONTROLLER)->IsEnabled());
    EXPECT_TRUE(m_pPalette->GetTool(WIDGET_SOUND)->IsEnabled());
    m_pView->Delete();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    EXPECT_TRUE(m_pPalette->GetTool(WIDGET_SPEED_CONTROLLER)->IsEnabled());
}

TEST_F(CToolBarPanelTest, ShowsThePendingTypePressed)
{
    // The type is set on the view without a click or a notification, so the idle pass alone has to
    // carry it to the palette. Ending with 0 checks the way back to the Arrow tool.
    for (WidgetType type : {WIDGET_HOTSPOT, WIDGET_POLYGON_HOTSPOT, WidgetType(0)})
    {
        m_pView->SetWidgetType(type);
        UpdateUI();
        EXPECT_EQ(Pressed(), std::set<int>{type});
    }
}

TEST_F(CToolBarPanelTest, ClicksArmTheViewAndNothingWithoutOne)
{
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    Click(WIDGET_BUTTON);
    EXPECT_EQ(m_pView->GetWidgetType(), WIDGET_BUTTON);
    EXPECT_EQ(Pressed(), std::set<int>{WIDGET_BUTTON});
    Click(0);
    EXPECT_EQ(m_pView->GetWidgetType(), 0);

    // Leaves the manager without a current view, while m_pView still exists and can be asked for
    // its type. The click on 0 above matters: without it the type would still be WIDGET_BUTTON
    // here.
    m_manager.ActivateView(m_pView, false);
    Click(WIDGET_TEXT);
    EXPECT_EQ(m_pView->GetWidgetType(), 0);
}

// A widget placed from the palette lies inside its window, however near the window's far
// edges or beside it the click was.
TEST_F(CToolBarPanelTest, PlacedWidgetsLieInsideTheirWindow)
{
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    // A rectangle made from a size starts at (0, 0), so this is the window in document
    // coordinates.
    const wxRect window(m_pCanvas->GetDocSize());
    const auto& widgets = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
    for (const WidgetType type : {WIDGET_MAP_VIEWER, WIDGET_BUTTON})
    {
        // The first point leaves 5 pixels to the right and below, the second lies left of and
        // above the window, the third 50 pixels past its right edge.
        for (const wxPoint& doc : {wxPoint(window.width - 5, window.height - 5),
                                   wxPoint(-40, -30), wxPoint(window.width + 50, 20)})
        {
            SCOPED_TRACE(testing::Message() << type << " at " << doc.x << "," << doc.y);
            // Lets the palette catch up with the project after the previous case's undo, before
            // its tool is clicked.
            UpdateUI();
            Click(type);
            // DocToClient converts in place, so it works on a copy.
            wxPoint at = doc;
            m_pCanvas->DocToClient(at);
            for (const wxEventType kind : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
            {
                wxMouseEvent mouse(kind);
                mouse.SetPosition(at);
                mouse.SetEventObject(m_pCanvas);
                mouse.m_leftDown = kind == wxEVT_LEFT_DOWN;
                m_pCanvas->GetEventHandler()->ProcessEvent(mouse);
            }
            // Stops here on an empty list, since front() needs a widget. Exactly one is expected
            // because each earlier case was undone.
            ASSERT_EQ(widgets.size(), 1u);
            const wxRect placed = widgets.front()->GetWidgetRect();
            // Contains takes the whole rectangle, so a widget that overhangs an edge by one pixel
            // fails.
            EXPECT_TRUE(window.Contains(placed)) << placed.x << "," << placed.y << " "
                                                 << placed.width << "x" << placed.height;
            // A project holds one map viewer: each case starts without one.
            m_pDoc->GetCommandProcessor()->Undo();
        }
    }
}

TEST_F(CToolBarPanelTest, SceneToolsNeedFlatEditingAndPolygonsTheOnlineMapToo)
{
    EditScene();
    EXPECT_EQ(Enabled(), (std::set<int>{0, 12, 25, 14, 15}));
    m_pView->SetWidgetType(WIDGET_VIDEO);
    UpdateUI();
    EXPECT_EQ(Pressed(), std::set<int>{WIDGET_VIDEO});

    // Immersive editing takes the scene tools away and drops the pending video; the next
    // pass shows the Arrow tool pressed.
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    ASSERT_FALSE(m_pCanvas->IsFlat());
    UpdateUI();
    EXPECT_EQ(m_pView->GetWidgetType(), 0);
    EXPECT_EQ(Enabled(), std::set<int>{0});
    UpdateUI();
    EXPECT_EQ(Pressed(), std::set<int>{0});

    m_pCanvas->SwitchToFlatSceneEditMode();
    UpdateUI();
    EXPECT_EQ(Enabled(), (std::set<int>{0, 12, 25, 14, 15}));

    // The canvas is flat again by now. The online map swaps the scene's 14 and 15 for 13 and keeps
    // 25.
    m_pDoc->m_nEditStatus = EDIT_ONLINE_MAP;
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_ONLINE_MAP_EDITING);
    UpdateUI();
    EXPECT_EQ(Enabled(), (std::set<int>{0, 12, 13, 25}));
}

TEST_F(CToolBarPanelTest, AMissingPictureIsLoggedAndThePaletteBuilt)
{
    // The Sound tool's disabled picture is put aside while a second palette is built.
    const wxString picture = Config::GetAppDir() + "resource/yinliang3.png";
    const wxString aside = picture + ".aside";
    // If the renaming fails the test ends before putBack exists, so there is nothing to undo.
    ASSERT_TRUE(wxRenameFile(picture, aside));
    // The destructor restores the picture however the test ends, also when an ASSERT below returns
    // early.
    struct PutBack
    {
        wxString from, to;
        ~PutBack() { wxRenameFile(from, to); }
    } putBack{aside, picture};
    // Has to exist before the palette is built, as the message is logged during construction.
    LogCapture log;
    auto* palette = new CToolBarPanel(m_pFrame);
    EXPECT_TRUE(log.Contains("QuillmereFrm::LoadBMP failed"));
    // Ends the test on a missing tool, before the lines below dereference one.
    for (int type : kTypes)
        ASSERT_NE(palette->GetTool(type), nullptr) << type;
    wxCustomButton* sound = palette->GetTool(WIDGET_SOUND);
    EXPECT_TRUE(sound->GetBitmapLabel().IsOk());
    EXPECT_FALSE(sound->GetBitmapDisabled().IsOk());
    EXPECT_TRUE(palette->GetTool(WIDGET_SPEED_CONTROLLER)->GetBitmapDisabled().IsOk());
    palette->Destroy();
}
