// The "Properties" tab in the main frame: which page it shows for the editing events and
// the selection, and the "Action:" group it lends the pages.
#include "actions/ActionPageFixture.h"

#include "actions/CActionAddDlg.h"
#include "actions/CPropertyActionPanel.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CContainerProPage.h"
#include "pages/CFlashCommonProPage.h"
#include "pages/CImageCtrlProPage.h"
#include "pages/CMainWindowProPage.h"
#include "support/ModalAnswerer.h"
#include "support/ToolkitComplaints.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CPopupWindowCtrl.h"
#include "widgets/CProgressBarCtrl.h"
#include "widgets/CStaticImageCtrl.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <map>
#include <string>

namespace
{
// No widget class has the movie controller's type; the host must still place it.
class MovieControllerStandIn : public CStaticImageCtrl
{
public:
    MovieControllerStandIn() { m_nType = WIDGET_MOVIE_CONTROLLER; }
};

const int kNoPage = -1;
const int kSeveral = -2;

class PropertyHostTest : public ActionPageFixture
{
protected:
    CBasePropertyPage* Host() const { return m_pPanel->GetPropertyPage(); }

    // The one page on show, kNoPage or kSeveral.
    static int Shown(const CBasePropertyPage* host)
    {
        int shown = kNoPage;
        for (int id = 0; id < PROP_PANEL_COUNT; ++id)
        {
            const wxWindow* page = host->GetPage(id);
            if (page && page->IsShown())
                shown = shown == kNoPage ? id : kSeveral;
        }
        return shown;
    }
    int Shown() const { return Shown(Host()); }
};
} // namespace

TEST_F(PropertyHostTest, BuildsEveryPageOnceInItsOrder)
{
    // Creation order of the page numbers; combo/list and the modules share a class.
    const std::vector<int> order = {18, 0, 19, 1, 2, 3, 4, 5, 12, 13, 16, 17, 14,
                                    15, 6, 8, 9, 10, 11, 22, 23, 24, 25, 26, 27, 28};
    std::vector<int> built;
    // The pages live in one panel, the host's only child.
    ASSERT_EQ(Host()->GetChildren().size(), 1u);
    for (const wxWindow* child : Host()->GetChildren().front()->GetChildren())
    {
        for (int id = 0; id < PROP_PANEL_COUNT; ++id)
        {
            if (Host()->GetPage(id) == child)
                built.push_back(id);
        }
    }
    EXPECT_EQ(built, order);
    for (int id : {7, 20, 21})
        EXPECT_EQ(Host()->GetPage(id), nullptr) << id;
    EXPECT_NE(dynamic_cast<CMainWindowProPage*>(Host()->GetPage(PROP_MAIN_WINDOW)), nullptr);
    EXPECT_NE(dynamic_cast<CImageCtrlProPage*>(Host()->GetPage(PROP_STATIC_IMAGE)), nullptr);
    for (int id : {9, 10})
    {
        auto* page = dynamic_cast<CContainerProPage*>(Host()->GetPage(id));
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(page->m_nPanelID, id);
    }
    for (int id : {22, 23, 24, 25, 28})
    {
        auto* page = dynamic_cast<CFlashCommonProPage*>(Host()->GetPage(id));
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(page->GetWidgetType(), id);
    }
}

TEST_F(PropertyHostTest, WidgetTypesMapToPages)
{
    const std::map<int, int> pages = {{1, 1},   {2, 3},   {3, 5},   {4, 6},   {5, 7},   {6, 8},
                                      {7, 9},   {8, 10},  {9, 11},  {10, 12}, {11, 13}, {12, 14},
                                      {13, 15}, {14, 16}, {15, 17}, {18, 18}, {19, 19}, {20, 22},
                                      {21, 23}, {22, 24}, {23, 25}, {24, 26}, {25, 27}, {26, 28}};
    for (const auto& [type, page] : pages)
        EXPECT_EQ(CBasePropertyPage::WidgetTypeToPropPanelID(type), page) << type;
    for (int type : {0, 16, 17, 27, 40})
        EXPECT_EQ(CBasePropertyPage::WidgetTypeToPropPanelID(type), type) << "unchanged";
}

TEST_F(PropertyHostTest, EventsAndSelectionsChooseThePage)
{
    CWidget* frame = Place(new CPopupWindowCtrl);
    CWidget* other = Place(new CButtonCtrl);
    CWidget* controller = Place(new MovieControllerStandIn);
    CWidget* progress = Place(new CProgressBarCtrl);
    CWidget* image = Place(new CStaticImageCtrl);

    // Each step: an event heard by the host alone, or a selection heard by everyone.
    struct Step
    {
        const char* what;
        int event; // -1: select
        std::vector<CWidget*> selection;
        int page;
    };
    const std::vector<Step> steps = {
        {"main window", EVENT_MAIN_WINDOW_ACTIVE, {}, PROP_MAIN_WINDOW},
        {"nothing selected in the main window", -1, {}, PROP_MAIN_WINDOW},
        {"scene editing", EVENT_SCENE_EDITING, {}, PROP_SCENE},
        {"a button", -1, {m_pButton}, PROP_BUTTON},
        {"cleared in scene editing", -1, {}, PROP_SCENE},
        {"frame, button, button", -1, {frame, m_pButton, other}, PROP_BUTTON},
        {"button, frame falls back", -1, {m_pButton, frame}, PROP_SCENE},
        {"a movie controller", -1, {controller}, kNoPage},
        {"a progress bar", -1, {progress}, PROP_LOADING_WINDOW},
        {"a static image", -1, {image}, PROP_STATIC_IMAGE},
        {"loading window", EVENT_LOADING_WINDOW_ACTIVE, {}, PROP_LOADING_WINDOW},
        {"mixed in the loading window", -1, {image, m_pButton}, PROP_LOADING_WINDOW},
        {"popup window editing", EVENT_POPUP_WINDOW_ACTIVE, {}, PROP_POPUP_WINDOW},
        {"map editing", EVENT_MAP_EDITING, {}, PROP_MAP},
        {"online map editing", EVENT_ONLINE_MAP_EDITING, {}, PROP_ONLINE_MAP_VIEWER},
        {"scene selected", EVENT_SCENE_SELECTED, {}, PROP_SCENE},
        {"scene changed", EVENT_SCENE_CHANGED, {}, PROP_SCENE},
        {"flat scene", EVENT_SCENE_FLAT_VIEW, {}, PROP_SCENE},
        {"immersive scene", EVENT_SCENE_IMMERSIVE_VIEW, {}, PROP_SCENE},
        {"map selected", EVENT_MAP_SELECTED, {}, PROP_MAP},
        {"map changed", EVENT_MAP_CHANGED, {}, PROP_MAP},
        {"online map selected", EVENT_ONLINE_MAP_SELECTED, {}, PROP_ONLINE_MAP_VIEWER},
        {"online map changed", EVENT_ONLINE_MAP_CHANGED, {}, PROP_ONLINE_MAP_VIEWER},
        {"still the online map when cleared", -1, {}, PROP_ONLINE_MAP_VIEWER},
        {"popup window selected", EVENT_POPUP_SELECTED, {}, PROP_POPUP_WINDOW},
        {"a button after it", -1, {m_pButton}, PROP_BUTTON},
        {"cleared keeps the page", -1, {}, PROP_BUTTON},
        {"popup window changed", EVENT_POPUP_CHANGED, {}, PROP_POPUP_WINDOW},
        {"mixed keeps the page", -1, {m_pButton, image}, PROP_POPUP_WINDOW},
    };
    for (const Step& step : steps)
    {
        if (step.event < 0)
            Select(step.selection);
        else
            Host()->OnUpdate(static_cast<Event_Type>(step.event));
        EXPECT_EQ(Shown(), step.page) << step.what;
    }

    for (int ignored : {0, 1, 8, 9, 18, 21, 22, 23, 25, 26, 28, 29, 30})
    {
        Host()->OnUpdate(static_cast<Event_Type>(ignored));
        EXPECT_EQ(Shown(), PROP_POPUP_WINDOW) << "event " << ignored;
    }
}

TEST_F(PropertyHostTest, MainWindowEventAsksForTheSelectionAgain)
{
    Layer().m_arrSelected.assign({m_pButton});
    m_recorder.m_events.clear();
    Host()->OnUpdate(EVENT_MAIN_WINDOW_ACTIVE);
    EXPECT_EQ(Shown(), PROP_BUTTON) << "through the nested selection event";
    EXPECT_EQ(m_recorder.m_events, std::vector<int>{EVENT_SELECTION_CHANGED});

    // Without an editing view a selection event changes nothing.
    m_pManager->ActivateView(m_pView, false);
    Layer().m_arrSelected.clear();
    Host()->OnUpdate(EVENT_MAIN_WINDOW_ACTIVE);
    EXPECT_EQ(Shown(), PROP_MAIN_WINDOW);
    m_pManager->ActivateView(m_pView, true);
}

TEST_F(PropertyHostTest, BeforeAnyViewEventAnEmptySelectionChangesNothing)
{
    auto* fresh = new CBasePropertyPage(m_pFrame);
    EXPECT_EQ(Shown(fresh), PROP_MAIN_WINDOW) << "shown from the start";
    fresh->OnUpdate(EVENT_SELECTION_CHANGED);
    EXPECT_EQ(Shown(fresh), PROP_MAIN_WINDOW);
    Layer().m_arrSelected.assign({m_pButton, Named("Text0")});
    fresh->OnUpdate(EVENT_SELECTION_CHANGED);
    EXPECT_EQ(Shown(fresh), PROP_MAIN_WINDOW) << "mixed";
    fresh->ShowPropPanel(PROP_BUTTON);
    fresh->OnUpdate(EVENT_WIDGET_CREATED);
    EXPECT_EQ(Shown(fresh), PROP_BUTTON);
    fresh->Destroy();
}

TEST_F(PropertyHostTest, PageLargerThanThePaneScrolls)
{
    auto* host = new CBasePropertyPage(m_pFrame);
    host->SetSize(200, 80);
    host->ShowPropPanel(PROP_SCENE_VIEWER);
    const wxSize page = host->GetPage(PROP_SCENE_VIEWER)->GetBestSize();
    EXPECT_GE(host->GetVirtualSize().x, page.x);
    EXPECT_GE(host->GetVirtualSize().y, page.y);
    EXPECT_GT(host->GetVirtualSize().x, host->GetClientSize().x);
    host->Scroll(3, 2);
    int x = 0, y = 0;
    host->GetViewStart(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
    host->Destroy();
}

// A scroll moved the hidden pages too, and the toolkit complained of each of their
// controls, some 250 lines for one sideways scroll.
TEST_F(PropertyHostTest, ASidewaysScrollRaisesNoToolkitComplaint)
{
    m_pFrame->Show();
    auto* host = new CBasePropertyPage(m_pFrame);
    host->SetSize(200, 80);
    int widest = PROP_MAIN_WINDOW;
    for (int id = 0; id < PROP_PANEL_COUNT; ++id)
    {
        if (host->GetPage(id) &&
            host->GetPage(id)->GetBestSize().x > host->GetPage(widest)->GetBestSize().x)
            widest = id;
    }
    host->ShowPropPanel(widest);
    wxYield();
    ToolkitComplaints complaints;
    host->Scroll(30, 0);
    wxYield();
    host->Scroll(0, 0);
    wxYield();
    host->Scroll(30, 3);
    wxYield();
    EXPECT_EQ(complaints.Lines(), "");
    int x = 0, y = 0;
    host->GetViewStart(&x, &y);
    EXPECT_GT(x, 0) << "scrolled sideways";
    EXPECT_TRUE(host->GetPage(widest)->IsShownOnScreen());
    host->Destroy();
    m_pFrame->Hide();
}

TEST_F(PropertyHostTest, HiddenPagesIgnoreEvents)
{
    CWidget* image = Place(new CStaticImageCtrl);
    image->SetWidgetName("Before");
    Select({image});
    auto* page = dynamic_cast<CImageCtrlProPage*>(Host()->GetPage(PROP_STATIC_IMAGE));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetNameField()->GetValue(), "Before");

    Host()->ShowPropPanel(PROP_BUTTON);
    image->SetWidgetName("After");
    for (Event_Type event : {EVENT_SELECTION_CHANGED, EVENT_WIDGET_CHANGED, EVENT_WIDGET_CREATED})
        page->OnUpdate(event);
    EXPECT_EQ(page->GetNameField()->GetValue(), "Before");

    Host()->ShowPropPanel(PROP_STATIC_IMAGE);
    page->OnUpdate(EVENT_WIDGET_CHANGED);
    EXPECT_EQ(page->GetNameField()->GetValue(), "After");
}

TEST_F(PropertyHostTest, ActionGroupShowsForPagesWithActions)
{
    wxStaticBoxSizer* group = Host()->GetActionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetStaticBox()->GetParent(), Host()->GetPage(PROP_POLYGON_HOTSPOT))
        << "the last page made with a group";
    EXPECT_EQ(group->GetStaticBox()->GetLabel(), "Action:");

    for (int id = 0; id <= PROP_PANEL_COUNT; ++id)
    {
        Host()->ShowPropPanel(id);
        const bool listed = id == 4 || id == 6 || (id >= 14 && id <= 17) || (id >= 22 && id <= 27);
        EXPECT_EQ(group->GetStaticBox()->IsShown(), listed) << id;
        if (!Host()->GetPage(id))
        {
            EXPECT_EQ(Shown(), kNoPage) << id;
        }
    }

    // The pages whose widgets take actions carry the button.
    for (int id = 0; id < PROP_PANEL_COUNT; ++id)
    {
        const wxWindow* page = Host()->GetPage(id);
        if (!page)
            continue;
        const bool has = id == 6 || id == 12 || id == 14 || id == 16 || id == 17 || id == 26 ||
                         id == 27;
        EXPECT_EQ(page->FindWindow(5101) != nullptr, has) << id;
    }
}

TEST_F(PropertyHostTest, ManageActionsOpensTheAddActionDialog)
{
    CWidget* image = Place(new CStaticImageCtrl);
    Select({image});
    wxWindow* button = Host()->GetPage(PROP_STATIC_IMAGE)->FindWindow(5101);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), "Manage Actions");

    ModalAnswerer answerer;
    bool seen = false;
    answerer.Answer([this, &seen](wxDialog* shown) {
        auto* dialog = dynamic_cast<CActionAddDlg*>(shown);
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(shown->GetParent(), Host());
        EXPECT_EQ(shown->GetId(), CActionAddDlg::ID_DIALOG);
        EXPECT_EQ(shown->GetTitle(), "Manage Actions");
        seen = true;
        return wxID_CANCEL;
    });
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(seen);
    EXPECT_EQ(answerer.GetPending(), 0u);
}
