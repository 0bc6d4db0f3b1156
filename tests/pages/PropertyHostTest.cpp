// The "Properties" tab in the main frame: which page it builds and shows for the editing
// events and the selection, and the "Action:" group it lends the pages.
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

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
// No widget class has the movie controller's type; the host must still place it.
class MovieControllerStandIn : public CStaticImageCtrl
{
public:
    // The assignment runs after the base constructor and so replaces the type set there. The host
    // then sees a static image that reports the controller's type, which shows that it chooses the
    // page by type and not by class.
    MovieControllerStandIn() { m_nType = WIDGET_MOVIE_CONTROLLER; }
};

using Pages = std::vector<const wxWindow*>;

// Looks at the host from outside, through the window tree: which pages exist, in what order they
// were built and which are on show. Whole lists are compared rather than single pointers, so a
// second page left on show, or one built without need, makes a test fail.
class PropertyHostTest : public ActionPageFixture
{
protected:
    CBasePropertyPage* Host() const { return m_pPanel->GetPropertyPage(); }

    // The pages built so far, in the order they were built.
    static Pages Built(const CBasePropertyPage* host)
    {
        // The pages live in one panel, the host's only child.
        EXPECT_EQ(host->GetChildren().size(), 1u);
        // The children are read directly because GetPage would build the page it is asked for and
        // so change what is being measured.
        const wxWindowList& pages = host->GetChildren().front()->GetChildren();
        return Pages(pages.begin(), pages.end());
    }
    // The pages on show.
    static Pages Shown(const CBasePropertyPage* host)
    {
        Pages shown;
        for (const wxWindow* page : Built(host))
        {
            // IsShown tells the page's own state, whatever its parents' state, so this works while
            // the frame itself is hidden.
            if (page->IsShown())
                shown.push_back(page);
        }
        return shown;
    }
    Pages Shown() const { return Shown(Host()); }
    // What Shown gives while page `id` is on show: that page alone, or none for a number
    // no page has.
    static Pages Only(CBasePropertyPage* host, int id)
    {
        // This may build the page. A page built this way starts hidden, so the order in which a
        // comparison evaluates Shown and Only makes no difference.
        const wxWindow* page = host->GetPage(id);
        return page ? Pages{page} : Pages{};
    }
    Pages Only(int id) const { return Only(Host(), id); }
};

// Reads the static image page's name field when it hears a notification, to tell whether
// the page heard it first; it never builds the page.
class NameProbe : public QMObserver
{
public:
    explicit NameProbe(const CBasePropertyPage* host) : m_pHost(host) {}
    // Adds the name the page shows at that moment, one entry for each notification. While the page
    // is not built it adds nothing.
    void OnUpdate(Event_Type) override
    {
        for (const wxWindow* page : m_pHost->GetChildren().front()->GetChildren())
        {
            if (const auto* image = dynamic_cast<const CImageCtrlProPage*>(page))
                m_seen.push_back(image->GetNameField()->GetValue().ToStdString());
        }
    }

    const CBasePropertyPage* m_pHost;
    std::vector<std::string> m_seen;
};
} // namespace

TEST_F(PropertyHostTest, BuildsEachPageOnceWhenFirstAskedFor)
{
    // A second host, since the fixture's own one may already have built pages for earlier events.
    auto* fresh = new CBasePropertyPage(m_pFrame);
    EXPECT_EQ(Built(fresh), Pages{fresh->GetPage(PROP_MAIN_WINDOW)}) << "the page shown at start";
    EXPECT_EQ(Shown(fresh), Built(fresh));

    // Asked for in any order, each page is built once, hidden, in the host's panel.
    Pages asked;
    // The numbers are deliberately out of order, so that the order of building can be told from
    // the numeric order. They are 0 to 28 without 7, 20 and 21, which makes 26.
    for (int id : {27, 9, 0, 28, 10, 18, 22, 12, 1, 2, 3, 4, 5, 6, 8, 11, 13, 14, 15, 16, 17,
                   19, 23, 24, 25, 26})
    {
        wxWindow* page = fresh->GetPage(id);
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(fresh->GetPage(id), page) << id;
        // The main window page was built with the host and stands first in the panel, so it is
        // left out of the expected order.
        if (id != PROP_MAIN_WINDOW)
            asked.push_back(page);
    }
    const Pages built = Built(fresh);
    // This must hold before the next line steps past the first element.
    ASSERT_EQ(built.size(), 26u);
    EXPECT_EQ(Pages(built.begin() + 1, built.end()), asked);
    EXPECT_EQ(Shown(fresh), Pages{fresh->GetPage(PROP_MAIN_WINDOW)});
    // 7, 20 and 21 are gaps inside the range; -1 and 29 lie just outside it.
    for (int id : {-1, 7, 20, 21, 29})
        EXPECT_EQ(fresh->GetPage(id), nullptr) << id;
    EXPECT_EQ(Built(fresh).size(), 26u) << "a number without a page builds nothing";

    EXPECT_NE(dynamic_cast<CMainWindowProPage*>(fresh->GetPage(PROP_MAIN_WINDOW)), nullptr);
    EXPECT_NE(dynamic_cast<CImageCtrlProPage*>(fresh->GetPage(PROP_STATIC_IMAGE)), nullptr);
    // Two pages share this class, and only m_nPanelID tells them apart.
    for (int id : {9, 10})
    {
        auto* page = dynamic_cast<CContainerProPage*>(fresh->GetPage(id));
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(page->m_nPanelID, id);
    }
    for (int id : {22, 23, 24, 25, 28})
    {
        auto* page = dynamic_cast<CFlashCommonProPage*>(fresh->GetPage(id));
        ASSERT_NE(page, nullptr) << id;
        // Despite its name this returns the page number: widget type 20 belongs to page 22, and
        // that page answers 22.
        EXPECT_EQ(page->GetWidgetType(), id);
    }
    // Takes the extra host out of the frame, which would otherwise keep it as a child.
    fresh->Destroy();
}

// Built by the selection that shows it, a page shows the selected widget at once, and from
// then on hears each notification before the observers that came after the host.
TEST_F(PropertyHostTest, APageBuiltLateShowsTheSelectedWidget)
{
    auto isImagePage = [](const wxWindow* page) {
        return dynamic_cast<const CImageCtrlProPage*>(page) != nullptr;
    };
    const Pages before = Built(Host());
    // If the page existed already, the selection below could not show that it builds one.
    ASSERT_TRUE(std::none_of(before.begin(), before.end(), isImagePage));
    CWidget* first = Place(new CStaticImageCtrl);
    first->SetWidgetName("Late");
    // Four different numbers, so that swapped geometry fields would show.
    first->SetWidgetRect(wxRect(31, 42, 53, 64));
    CWidget* second = Place(new CStaticImageCtrl);
    second->SetWidgetName("Second");
    NameProbe probe(Host());
    // The probe joins after the host but before the page exists. A page that simply joined the end
    // of the list when built would hear events after the probe.
    Singleton<QMSubject>::Get()->Attach(&probe);

    // Selecting comes before GetPage, which would otherwise build the page itself; the check on
    // Shown proves that the selection put it up.
    Select({first});
    auto* page = dynamic_cast<CImageCtrlProPage*>(Host()->GetPage(PROP_STATIC_IMAGE));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Built(Host()).size(), before.size() + 1) << "only the page shown was built";
    EXPECT_EQ(Shown(), Pages{page});
    EXPECT_EQ(page->GetNameField()->GetValue(), "Late");
    EXPECT_EQ(page->GetGeometryField(CWidgetProPage::FIELD_X)->GetValue(), "31");
    EXPECT_EQ(page->GetGeometryField(CWidgetProPage::FIELD_Y)->GetValue(), "42");
    EXPECT_EQ(page->GetGeometryField(CWidgetProPage::FIELD_W)->GetValue(), "53");
    EXPECT_EQ(page->GetGeometryField(CWidgetProPage::FIELD_H)->GetValue(), "64");

    Select({second});
    EXPECT_EQ(page->GetNameField()->GetValue(), "Second");
    // The subject holds the address of a local object, so the probe has to leave before the test
    // ends.
    Singleton<QMSubject>::Get()->Detach(&probe);
    // On the second selection the probe reads "Second" only if the page has already reloaded; a
    // page served after it would have given "Late" twice.
    EXPECT_EQ(probe.m_seen, (std::vector<std::string>{"Late", "Second"}));
}

TEST_F(PropertyHostTest, WidgetTypesMapToPages)
{
    // There is no constant offset between the two numberings: type 2 goes to page 3, type 18 to
    // page 18 and type 20 to page 22.
    const std::map<int, int> pages = {{1, 1},   {2, 3},   {3, 5},   {4, 6},   {5, 7},   {6, 8},
                                      {7, 9},   {8, 10},  {9, 11},  {10, 12}, {11, 13}, {12, 14},
                                      {13, 15}, {14, 16}, {15, 17}, {18, 18}, {19, 19}, {20, 22},
                                      {21, 23}, {22, 24}, {23, 25}, {24, 26}, {25, 27}, {26, 28}};
    for (const auto& [type, page] : pages)
        EXPECT_EQ(CBasePropertyPage::WidgetTypeToPropPanelID(type), page) << type;
    // An unknown type comes back as it is, so a result need not mean the type was mapped: 16
    // returns 16, which is also the page for type 14.
    for (int type : {0, 16, 17, 27, 40})
        EXPECT_EQ(CBasePropertyPage::WidgetTypeToPropPanelID(type), type) << "unchanged";
}

TEST_F(PropertyHostTest, EventsAndSelectionsChooseThePage)
{
    // When this widget leads the selection, the two buttons after it still give the button page.
    // Placed after a button, it makes the selection count as mixed.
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
    // The steps form one sequence and cannot be reordered, because the host remembers the last
    // editing event. After "scene editing", clearing the selection leads from the button page back
    // to the scene page; after "popup window selected", clearing leaves the button page where it
    // is.
    const std::vector<Step> steps = {
        {"main window", EVENT_MAIN_WINDOW_ACTIVE, {}, PROP_MAIN_WINDOW},
        {"nothing selected in the main window", -1, {}, PROP_MAIN_WINDOW},
        {"scene editing", EVENT_SCENE_EDITING, {}, PROP_SCENE},
        {"a button", -1, {m_pButton}, PROP_BUTTON},
        {"cleared in scene editing", -1, {}, PROP_SCENE},
        {"frame, button, button", -1, {frame, m_pButton, other}, PROP_BUTTON},
        {"button, frame falls back", -1, {m_pButton, frame}, PROP_SCENE},
        {"a movie controller", -1, {controller}, PROP_MOVIE_CONTROLLER},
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
        // Select lets all observers react as in real use. The other events go to the host alone,
        // so no other observer can change the selection or the view in between.
        if (step.event < 0)
            Select(step.selection);
        else
            Host()->OnUpdate(static_cast<Event_Type>(step.event));
        EXPECT_EQ(Shown(), Only(step.page)) << step.what;
    }

    // The last step left the popup window page on show, and each of these events has to leave it
    // there.
    for (int ignored : {0, 1, 8, 9, 18, 21, 22, 23, 25, 26, 28, 29, 30})
    {
        Host()->OnUpdate(static_cast<Event_Type>(ignored));
        EXPECT_EQ(Shown(), Only(PROP_POPUP_WINDOW)) << "event " << ignored;
    }
}

TEST_F(PropertyHostTest, MainWindowEventAsksForTheSelectionAgain)
{
    // Written straight into the layer, so no event is sent and the host learns of the button only
    // by asking.
    Layer().m_arrSelected.assign({m_pButton});
    // Drops what was recorded during setup, so the check below sees just the event the host itself
    // sends.
    m_recorder.m_events.clear();
    Host()->OnUpdate(EVENT_MAIN_WINDOW_ACTIVE);
    EXPECT_EQ(Shown(), Only(PROP_BUTTON)) << "through the nested selection event";
    // The host first turns to the main window page, then sends this one event and hears it too,
    // which takes it on to the button page.
    EXPECT_EQ(m_recorder.m_events, std::vector<int>{EVENT_SELECTION_CHANGED});

    // Without an editing view a selection event changes nothing.
    m_pManager->ActivateView(m_pView, false);
    Layer().m_arrSelected.clear();
    // With the view inactive, nothing leads away from the main window page.
    Host()->OnUpdate(EVENT_MAIN_WINDOW_ACTIVE);
    EXPECT_EQ(Shown(), Only(PROP_MAIN_WINDOW));
    m_pManager->ActivateView(m_pView, true);
}

TEST_F(PropertyHostTest, BeforeAnyViewEventAnEmptySelectionChangesNothing)
{
    // This host has heard no editing event, so it has no page to fall back on when a selection
    // gives none.
    auto* fresh = new CBasePropertyPage(m_pFrame);
    EXPECT_EQ(Shown(fresh), Only(fresh, PROP_MAIN_WINDOW)) << "shown from the start";
    fresh->OnUpdate(EVENT_SELECTION_CHANGED);
    EXPECT_EQ(Shown(fresh), Only(fresh, PROP_MAIN_WINDOW));
    Layer().m_arrSelected.assign({m_pButton, Named("Text0")});
    fresh->OnUpdate(EVENT_SELECTION_CHANGED);
    EXPECT_EQ(Shown(fresh), Only(fresh, PROP_MAIN_WINDOW)) << "mixed";
    fresh->ShowPropPanel(PROP_BUTTON);
    // The mixed selection is still in the layer, so the page put up by hand has to stay.
    fresh->OnUpdate(EVENT_WIDGET_CREATED);
    EXPECT_EQ(Shown(fresh), Only(fresh, PROP_BUTTON));
    fresh->Destroy();
}

TEST_F(PropertyHostTest, PageLargerThanThePaneScrolls)
{
    auto* host = new CBasePropertyPage(m_pFrame);
    // Much smaller than the page, so there is something to scroll in both directions.
    host->SetSize(200, 80);
    host->ShowPropPanel(PROP_SCENE_VIEWER);
    const wxSize page = host->GetPage(PROP_SCENE_VIEWER)->GetBestSize();
    EXPECT_GE(host->GetVirtualSize().x, page.x);
    EXPECT_GE(host->GetVirtualSize().y, page.y);
    EXPECT_GT(host->GetVirtualSize().x, host->GetClientSize().x);
    // Scroll and GetViewStart both count in scroll units, not pixels, so the same 3 and 2 must
    // come back.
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
    // The frame has to be visible for the later check that the page is really on screen.
    m_pFrame->Show();
    auto* host = new CBasePropertyPage(m_pFrame);
    host->SetSize(200, 80);
    int widest = PROP_MAIN_WINDOW;
    for (int id = 0; id < PROP_PANEL_COUNT; ++id)
    {
        // Besides finding the widest page, this loop builds every page there is, so the hidden
        // ones exist when the scrolling starts. Numbers without a page are skipped.
        if (host->GetPage(id) &&
            host->GetPage(id)->GetBestSize().x > host->GetPage(widest)->GetBestSize().x)
            widest = id;
    }
    host->ShowPropPanel(widest);
    // Handles the waiting layout and paint events first, so that the complaints collected
    // afterwards come from scrolling.
    wxYield();
    ToolkitComplaints complaints;
    // Goes sideways, back, and then both ways at once, with the events handled after each move so
    // that late complaints are caught too.
    host->Scroll(30, 0);
    wxYield();
    host->Scroll(0, 0);
    wxYield();
    host->Scroll(30, 3);
    wxYield();
    EXPECT_EQ(complaints.Lines(), "");
    int x = 0, y = 0;
    host->GetViewStart(&x, &y);
    // The position is limited to the scroll range, so the exact 30 is not expected. But if the
    // view had not moved at all, the lack of complaints would prove nothing.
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

    // Showing another page hides the image page without touching the selection.
    Host()->ShowPropPanel(PROP_BUTTON);
    image->SetWidgetName("After");
    // The events go directly to the page, past the host, so it is the page's own check of whether
    // it is shown that is tested.
    for (Event_Type event : {EVENT_SELECTION_CHANGED, EVENT_WIDGET_CHANGED, EVENT_WIDGET_CREATED})
        page->OnUpdate(event);
    EXPECT_EQ(page->GetNameField()->GetValue(), "Before");

    Host()->ShowPropPanel(PROP_STATIC_IMAGE);
    // One of the events ignored above now loads the new name, so being hidden was what held it
    // back.
    page->OnUpdate(EVENT_WIDGET_CHANGED);
    EXPECT_EQ(page->GetNameField()->GetValue(), "After");
}

// The host switches the polygon hotspot page's group, whichever pages were built before or
// after it; every other page's group stays on show.
TEST_F(PropertyHostTest, ActionGroupShowsForPagesWithActions)
{
    // Building some other page must not create the group, and asking for the group must not build
    // the polygon page.
    ASSERT_NE(Host()->GetPage(PROP_VIDEO), nullptr);
    EXPECT_EQ(Host()->GetActionGroup(), nullptr) << "no polygon hotspot page yet";
    // With this page on show, the group built next has to start out hidden.
    Host()->ShowPropPanel(PROP_MAIN_WINDOW);
    const wxWindow* polygon = Host()->GetPage(PROP_POLYGON_HOTSPOT);
    wxStaticBoxSizer* group = Host()->GetActionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetStaticBox()->GetParent(), polygon);
    EXPECT_EQ(group->GetStaticBox()->GetLabel(), "Action:");
    EXPECT_FALSE(group->GetStaticBox()->IsShown()) << "built while a page without actions shows";
    ASSERT_NE(Host()->GetPage(PROP_STATIC_IMAGE), nullptr);
    // Building further pages doesn't replace the group the host switches.
    EXPECT_EQ(Host()->GetActionGroup(), group);

    // The loop runs up to and including the count, so it also tries the number after the last
    // page.
    for (int id = 0; id <= PROP_PANEL_COUNT; ++id)
    {
        Host()->ShowPropPanel(id);
        const bool listed = id == 4 || id == 6 || (id >= 14 && id <= 17) || (id >= 22 && id <= 27);
        // This reads the box's own state, which the host sets for all the listed numbers, even
        // though the box's parent is on show for just one of them.
        EXPECT_EQ(group->GetStaticBox()->IsShown(), listed) << id;
        if (const wxWindow* page = Host()->GetPage(id))
        {
            // 5101 is the id of the "Manage Actions" button; pages without one are passed over
            // here.
            if (const wxWindow* button = page->FindWindow(5101))
                EXPECT_TRUE(button->IsShown()) << id;
        }
        else
        {
            // Showing a number that has no page hides the previous page and leaves the host empty.
            EXPECT_EQ(Shown(), Pages{}) << id;
        }
    }

    // The pages whose widgets take actions carry the button.
    for (int id = 0; id < PROP_PANEL_COUNT; ++id)
    {
        const wxWindow* page = Host()->GetPage(id);
        if (!page)
            continue;
        // This is not the list above: page 12 has the button but is not listed there, while 4, 15
        // and 22 to 25 are listed and have no button.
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
    // Runs while the dialog is open, since the click below does not return until it closes. The
    // returned wxID_CANCEL closes it.
    answerer.Answer([this, &seen](wxDialog* shown) {
        auto* dialog = dynamic_cast<CActionAddDlg*>(shown);
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(shown->GetParent(), Host());
        EXPECT_EQ(shown->GetId(), CActionAddDlg::ID_DIALOG);
        EXPECT_EQ(shown->GetTitle(), "Manage Actions");
        // Without this flag, a dialog that never opened would skip the checks in here unnoticed.
        seen = true;
        return wxID_CANCEL;
    });
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    // An event made by hand has no sender, so it is set for handlers that ask which control was
    // clicked.
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(seen);
    EXPECT_EQ(answerer.GetPending(), 0u);
}
