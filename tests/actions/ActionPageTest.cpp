// The actions page in the main frame over the sample tour: binding, adding, editing,
// deleting and reordering, with every dialog answered.
#include "ActionPageFixture.h"
#include "DialogDriving.h"
#include "../publish/PublishedConfig.h"

#include "actions/CActDirectionDlg.h"
#include "actions/CActLinkURLDlg.h"
#include "actions/CActOpenMultiPwDlg.h"
#include "actions/CBaseActionPage.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CCloseWindowBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CLinkURLBehavior.h"
#include "actions/CMuteSoundBehavior.h"
#include "actions/CPrintPageBehavior.h"
#include "actions/CResetBehavior.h"
#include "actions/CStopBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "editor/ActionTypeText.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CQMFile2ConfigFile.h"
#include "support/ModalAnswerer.h"
#include "support/ProjectOpening.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>

namespace
{
// Action type numbers of the catalogue used below.
enum
{
    // These values are passed to ActionTypeToString and MainTypeOfAction, so they must follow the
    // numbering there.
    LINK_TO_SCENE = 0,
    LEFT = 1,
    ZOOM_IN = 5,
    RESET = 10,
    LINK_URL = 12,
    EMAIL_TO = 15,
    PRINT_PAGE = 16,
    CLOSE_WINDOW = 19,
    CLOSE_MULTI = 22,
    OPEN_MULTI = 21,
    SHOW_HIDE_MAPVIEWER = 26,
    // Makes the same class as LEFT, but in the Map category and under the name "Left(Map)".
    LEFT_MAP = 27
};

// Appends an action behind the page's back: its rows do not change until the page binds to the
// widget again. The list owns the action, and the returned pointer stays good while the list grows
// or is reordered, because only the unique_ptr moves.
template <class Behavior>
CBehavior* Give(CWidget* widget)
{
    widget->GetBehaviors().push_back(std::make_unique<Behavior>());
    return widget->GetBehaviors().back().get();
}

// Fills the dialog and confirms it; some dialogs end only in a real modal loop, so OK
// counts as pressed once their OK handler ran.
Drive OkWith(std::function<void(wxDialog&)> fill = nullptr)
{
    // fill is copied into the drive, which runs only later, when the dialog is shown.
    return [fill](wxDialog& d) {
        if (fill)
            fill(d);
        PressOK(d);
        return true;
    };
}

// The cast is unchecked, so this may only be queued for the Link URL dialog.
void EnterUrl(wxDialog& d, const wxString& url)
{
    static_cast<CActLinkURLDlg&>(d).GetPicker()->GetTextCtrl()->SetValue(url);
}

class ActionPageTest : public ActionPageFixture
{
};
} // namespace

TEST_F(ActionPageTest, BindsToTheFirstSelectedActionCapableWidgetAndKeepsItOtherwise)
{
    Give<CPrintPageBehavior>(m_pButton);
    CWidget* other = Place(new CButtonCtrl);
    Give<CStopBehavior>(other);
    Give<CMuteSoundBehavior>(other);
    CWidget* radar = Place(new CRadarCtrl);
    Give<CCloseWindowBehavior>(radar);
    CWidget* textArea = Place(new CTextAreaCtrl);

    struct Step
    {
        const char* what;
        std::vector<CWidget*> selection;
        CWidget* bound;
    };
    // Order matters, since each step starts from the binding the previous one left. That is how
    // the text area and the empty selection can show that the old binding is kept.
    const Step steps[] = {
        {"a button", {m_pButton}, m_pButton},
        {"a text area keeps the button", {textArea}, m_pButton},
        {"a radar has actions", {radar}, radar},
        {"two buttons: the first selected", {other, m_pButton}, other},
        {"an empty selection keeps it", {}, other},
    };
    for (const Step& step : steps)
    {
        Select(step.selection);
        // Compares addresses: the page must be bound to the widget's own list, not to an equal
        // copy.
        EXPECT_EQ(m_pPage->GetBoundList(), &step.bound->GetBehaviors()) << step.what;
        EXPECT_EQ(Rows().size(), step.bound->GetBehaviors().size()) << step.what;
        ExpectRowsMatchActions();
    }

    // The same widget again does not rebuild its rows.
    qm::wxTreeListCtrl* list = m_pPage->GetList();
    wxTreeItemIdValue cookie;
    // Plants a text no action would produce. It survives as long as the rows are not rebuilt.
    list->SetItemText(list->GetFirstChild(list->GetRootItem(), cookie), 1, "kept");
    Select({other});
    EXPECT_EQ(Rows().front(), "Stop|kept");
    // Another one rebuilds every row, dropping the surplus.
    Select({m_pButton});
    // The previous widget had two rows and this one has a single action, so one row has to go.
    EXPECT_EQ(Rows(), std::vector<std::string>{"Print page|Print the virtual tour"});
}

// The outcome of adding depends on what is already there. Some kinds push out an earlier one (Zoom
// in removes Left), Close window may stand twice, and Print page joins Link URL. A second Link URL
// opens the dialog on the first and leaves the list at two entries.
TEST_F(ActionPageTest, AddingReplacesJoinsOrEditsByCategory)
{
    struct AddStep
    {
        int type;
        Drive drive; // null for a kind without a dialog
    };
    struct Case
    {
        const char* what;
        std::vector<AddStep> steps;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Zoom in replaces Left", {{LEFT, OkWith()}, {ZOOM_IN, OkWith()}}, {"Zoom in"}},
        {"Close window twice gives two", {{CLOSE_WINDOW, nullptr}, {CLOSE_WINDOW, nullptr}},
         {"Close window", "Close window"}},
        {"a map motion answers to its catalogue name and replaces in Map",
         {{SHOW_HIDE_MAPVIEWER, nullptr}, {LEFT_MAP, OkWith()}},
         {"Left(Map)"}},
        {"Print page joins Link URL, Link URL again edits the first",
         {{LINK_URL, OkWith([](wxDialog& d) { EnterUrl(d, "http://a.org"); })},
          {PRINT_PAGE, nullptr},
          {LINK_URL, OkWith([](wxDialog& d) { EnterUrl(d, "http://b.org"); })}},
         {"Link URL", "Print page"}},
    };
    // Needed for the case that adds the map viewer action, which is refused without a map viewer.
    m_pDoc->m_bHasMapViewer = true;
    for (const Case& c : cases)
    {
        m_pButton->GetBehaviors().clear();
        Select({m_pButton});
        // Selecting the same widget again leaves its rows alone, so the detour over another one
        // makes the page rebuild them from the list that was just emptied.
        Select({Named("Text0")});
        Select({m_pButton});
        // Cleared after the selection, so the later check sees only changes made by the steps.
        m_pDoc->Modify(false);
        for (const AddStep& step : c.steps)
        {
            // A new answerer for each step, with a drive queued only if the kind opens a dialog.
            ModalAnswerer answerer;
            if (step.drive)
                QueueDrive(answerer, step.drive);
            EXPECT_TRUE(Add(step.type)) << c.what << ": " << ActionTypeToString(step.type);
        }
        EXPECT_EQ(Names(m_pButton), c.names) << c.what;
        ExpectRowsMatchActions();
        EXPECT_TRUE(m_pDoc->IsModified()) << c.what;
    }
    // Relies on the Link URL case being the last in the table; a case added after it would break
    // this check.
    const auto& link = dynamic_cast<const CLinkURLBehavior&>(*m_pButton->GetBehaviors().front());
    EXPECT_EQ(link.URL, "http://b.org") << "the last case's edit";
}

TEST_F(ActionPageTest, AddingLeftAgainEditsItsSpeedInPlace)
{
    Select({m_pButton});
    {
        // The first dialog is confirmed untouched, which leaves the action with the speed it was
        // created with.
        ModalAnswerer answerer;
        QueueDrive(answerer, OkWith());
        ASSERT_TRUE(Add(LEFT));
    }
    const CBehavior* left = m_pButton->GetBehaviors().front().get();
    EXPECT_EQ(left->Description, "Scene turns left automatically");
    {
        ModalAnswerer answerer;
        QueueDrive(answerer, OkWith([](wxDialog& d) {
                       wxSpinCtrl* speed = static_cast<CActDirectionDlg&>(d).GetSpeedCtrl();
                       // The second dialog must open with the existing action's value, 10, before
                       // it is changed to 40.
                       EXPECT_EQ(speed->GetValue(), 10);
                       speed->SetValue(40);
                   }));
        EXPECT_TRUE(Add(LEFT));
    }
    ASSERT_EQ(m_pButton->GetBehaviors().size(), 1u);
    // The same address shows that the object was edited in place.
    EXPECT_EQ(m_pButton->GetBehaviors().front().get(), left) << "edited, not replaced";
    EXPECT_EQ(dynamic_cast<const CLeftBehavior&>(*left).Speed, 40);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(ActionPageTest, ACancelledDialogChangesNothingAndSendsNoClosingEvent)
{
    Give<CPrintPageBehavior>(m_pButton);
    Select({m_pButton});
    m_pDoc->Modify(false);
    // Cleared after Select, which sends a notification of its own.
    m_recorder.m_events.clear();
    ModalAnswerer answerer;
    answerer.Answer(wxID_CANCEL);
    EXPECT_FALSE(Add(EMAIL_TO));
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Print page"});
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(m_pDoc->IsModified());
    // The opening event goes out before the answer is known, so it is expected even though the
    // dialog is cancelled.
    EXPECT_TRUE(m_recorder.Saw(EVENT_ACTION_DIALOG_OPENING));
    EXPECT_FALSE(m_recorder.Saw(EVENT_ACTION_DIALOG_CLOSED));
}

TEST_F(ActionPageTest, LinkToSceneNotifiesAWidgetChangeOnlyWhenItAppendsARow)
{
    Select({m_pButton});
    {
        ModalAnswerer answerer;
        QueueDrive(answerer, OkWith());
        m_recorder.m_events.clear();
        ASSERT_TRUE(Add(LINK_TO_SCENE));
        EXPECT_EQ(answerer.GetShown().at(0).m_strTitle, "Link to Scene");
    }
    EXPECT_TRUE(m_recorder.Saw(EVENT_ACTION_DIALOG_OPENING));
    EXPECT_TRUE(m_recorder.Saw(EVENT_ACTION_DIALOG_CLOSED));
    EXPECT_TRUE(m_recorder.Saw(EVENT_WIDGET_CHANGED));
    const auto& link =
        dynamic_cast<const CSwitchToSceneBehavior&>(*m_pButton->GetBehaviors().front());
    // The dialog was confirmed without a choice, so this is the scene it offers by itself.
    EXPECT_EQ(link.DestSceneName, "Pier");

    // In place of "Reset" the row is updated: no widget change.
    m_pButton->GetBehaviors().clear();
    // Reset is replaced by the scene link: the list keeps its length, and the existing row is
    // changed instead of a new one being added.
    Give<CResetBehavior>(m_pButton);
    Select({Named("Text0")});
    Select({m_pButton});
    ModalAnswerer answerer;
    QueueDrive(answerer, OkWith());
    m_recorder.m_events.clear();
    ASSERT_TRUE(Add(LINK_TO_SCENE));
    EXPECT_FALSE(m_recorder.Saw(EVENT_WIDGET_CHANGED));
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Link to scene"});
    ExpectRowsMatchActions();
}

TEST_F(ActionPageTest, MapViewerActionNeedsAMapViewer)
{
    m_pDoc->m_bHasMapViewer = false;
    Select({m_pButton});
    {
        ModalAnswerer answerer;
        // Answers the message box that explains the refusal.
        answerer.Answer(wxID_OK);
        EXPECT_FALSE(Add(SHOW_HIDE_MAPVIEWER));
        ASSERT_EQ(answerer.GetShown().size(), 1u);
        EXPECT_EQ(answerer.GetShown()[0].m_strMessage, "Please add mapviewer. ");
    }
    EXPECT_TRUE(m_pButton->GetBehaviors().empty());
    m_pDoc->m_bHasMapViewer = true;
    // No answerer is active here, as no dialog is expected.
    EXPECT_TRUE(Add(SHOW_HIDE_MAPVIEWER)) << "no dialog once the project has a map viewer";
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Show/hide mapviewer"});
}

// Follows one list through moves and deletions. It starts as print, closeA, closeB, link. The
// actions are compared by address, because the two Close window actions are equal and could not be
// told apart by name.
TEST_F(ActionPageTest, DeleteAndReorderKeepRowsAndActionsOneToOne)
{
    CBehavior* print = Give<CPrintPageBehavior>(m_pButton);
    CBehavior* closeA = Give<CCloseWindowBehavior>(m_pButton);
    CBehavior* closeB = Give<CCloseWindowBehavior>(m_pButton);
    CBehavior* link = Give<CSwitchToSceneBehavior>(m_pButton);
    Select({m_pButton});
    qm::wxTreeListCtrl* list = m_pPage->GetList();
    // The cookie has to be handed from GetFirstChild to each GetNextChild, so every lookup walks
    // from the first row.
    auto row = [&](int i) {
        wxTreeItemIdValue cookie;
        wxTreeItemId item = list->GetFirstChild(list->GetRootItem(), cookie);
        for (int k = 0; k < i; ++k)
            item = list->GetNextChild(list->GetRootItem(), cookie);
        return item;
    };
    // Asks the page's update handler directly, so the answer does not depend on idle processing or
    // on the real buttons.
    auto enabled = [&](int id) {
        wxUpdateUIEvent update(id);
        m_pPage->OnUpdateUI(update);
        return update.GetEnabled();
    };
    auto order = [&] {
        std::vector<CBehavior*> actions;
        for (const auto& behavior : m_pButton->GetBehaviors())
            actions.push_back(behavior.get());
        return actions;
    };

    EXPECT_FALSE(enabled(wxID_DELETE)) << "nothing selected";
    list->SelectItem(row(0));
    EXPECT_TRUE(enabled(wxID_DELETE));
    // The first row cannot move up, and further down the last one cannot move down.
    EXPECT_FALSE(enabled(wxID_UP));
    EXPECT_TRUE(enabled(wxID_DOWN));
    list->SelectItem(row(3));
    EXPECT_FALSE(enabled(wxID_DOWN));

    m_pDoc->Modify(false);
    list->SelectItem(row(1));
    // Swaps rows 0 and 1. The selection moves with the action, so a further press would act on the
    // same one.
    Press(wxID_UP);
    EXPECT_EQ(order(), (std::vector<CBehavior*>{closeA, print, closeB, link}));
    EXPECT_TRUE(list->IsSelected(row(0)));
    EXPECT_FALSE(list->IsSelected(row(1)));
    EXPECT_TRUE(m_pDoc->IsModified());
    ExpectRowsMatchActions();

    // The second of two equal actions is the one its row stands for.
    list->SelectItem(row(2));
    // Moves closeB from row 2 to row 3 and leaves it selected, so the deletion that follows
    // removes closeB and not its twin.
    Press(wxID_DOWN);
    EXPECT_EQ(order(), (std::vector<CBehavior*>{closeA, print, link, closeB}));
    Press(wxID_DELETE);
    EXPECT_EQ(order(), (std::vector<CBehavior*>{closeA, print, link}));
    EXPECT_TRUE(list->IsSelected(row(2))) << "the row above the deleted last one";
    ExpectRowsMatchActions();

    m_recorder.m_events.clear();
    // Row 2, the scene link, is selected at this point. Deleting such a link must report a widget
    // change, whereas deleting closeA below must not.
    Press(wxID_DELETE);
    EXPECT_TRUE(m_recorder.Saw(EVENT_WIDGET_CHANGED)) << "a scene link was deleted";
    EXPECT_TRUE(list->IsSelected(row(1)));

    list->SelectItem(row(0));
    m_recorder.m_events.clear();
    Press(wxID_DELETE);
    EXPECT_FALSE(m_recorder.Saw(EVENT_WIDGET_CHANGED));
    EXPECT_EQ(order(), std::vector<CBehavior*>{print});
    EXPECT_TRUE(list->IsSelected(row(0))) << "the new first row";

    // With the last action gone there is no row left to select.
    Press(wxID_DELETE);
    EXPECT_TRUE(m_pButton->GetBehaviors().empty());
    EXPECT_FALSE(list->GetSelection().IsOk());
    ExpectRowsMatchActions();
}

// With a null row the page looks for the kind by name. E-mail is not in the list, so nothing
// happens and the document stays unmodified; Link URL is found in second place and removed.
TEST_F(ActionPageTest, DeletingWithoutARowRemovesTheFirstOfThatKind)
{
    Give<CPrintPageBehavior>(m_pButton);
    Give<CLinkURLBehavior>(m_pButton);
    Select({m_pButton});
    m_pDoc->Modify(false);
    m_pPage->DelAction(GetTypeFromMainType(MAIN_TYPE_MISC), ActionTypeToString(EMAIL_TO), nullptr);
    EXPECT_EQ(Names(m_pButton).size(), 2u);
    EXPECT_FALSE(m_pDoc->IsModified()) << "nothing to remove";
    m_pPage->DelAction(GetTypeFromMainType(MAIN_TYPE_MISC), ActionTypeToString(LINK_URL), nullptr);
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Print page"});
    EXPECT_TRUE(m_pDoc->IsModified());
    ExpectRowsMatchActions();
}

TEST_F(ActionPageTest, CatalogueTogglesCategoriesAndAddsFromAnActionRow)
{
    qm::wxTreeListCtrl* tree = m_pPage->GetCatalogue();
    // Laid out in the width the property panel gives it, the catalogue shows its names.
    m_pPage->SetSize(600, 200);
    m_pPage->Layout();
    EXPECT_GE(tree->GetSize().x, tree->GetColumnWidth(0));
    wxTreeItemIdValue cookie;
    std::vector<std::string> kinds;
    const wxTreeItemId root = tree->GetRootItem();
    wxTreeItemId misc;
    int category = 0;
    // Categories must appear in MainType order. Their kinds are collected one category after
    // another and must come out in the order of the type numbers, so the position in kinds equals
    // the type.
    for (wxTreeItemId row = tree->GetFirstChild(root, cookie); row.IsOk();
         row = tree->GetNextChild(root, cookie), ++category)
    {
        EXPECT_EQ(tree->GetItemText(row), GetTypeFromMainType(static_cast<MainType>(category)));
        EXPECT_FALSE(tree->IsExpanded(row));
        if (category == MAIN_TYPE_MISC)
            misc = row;
        wxTreeItemIdValue inner;
        for (wxTreeItemId kind = tree->GetFirstChild(row, inner); kind.IsOk();
             kind = tree->GetNextChild(row, inner))
            kinds.push_back(tree->GetItemText(kind).ToStdString());
    }
    ASSERT_EQ(kinds.size(), size_t(ACTION_TYPE_COUNT));
    for (int type = 0; type < ACTION_TYPE_COUNT; ++type)
        EXPECT_EQ(kinds[type], ActionTypeToString(type).ToStdString());

    tree->SelectItem(misc);
    // Selecting a category row toggles it, so the first selection opens it.
    EXPECT_TRUE(tree->IsExpanded(misc));
    wxTreeItemIdValue inner;
    wxTreeItemId link = tree->GetFirstChild(misc, inner);
    wxTreeItemId print = link;
    // Four steps past the first child: kinds follow the type numbers, so type 12 (Link URL) plus 4
    // is 16, Print page.
    for (int k = 0; k < 4; ++k)
        print = tree->GetNextChild(misc, inner);
    // Moves the selection away first, so that choosing the category again is a new selection.
    tree->SelectItem(print);
    tree->SelectItem(misc);
    EXPECT_FALSE(tree->IsExpanded(misc)) << "selected again, it collapses";

    Select({m_pButton});
    // The activation event is made by hand and passed to the handler, as no real double click
    // takes place.
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED);
    activated.SetItem(misc);
    m_pPage->OnTreeItemActivated(activated);
    EXPECT_TRUE(m_pButton->GetBehaviors().empty()) << "a category adds nothing";
    tree->SelectItem(print);
    Press(wxID_ADD);
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Print page"});
}

// Both actions are CLeftBehavior objects, so finding the action by class would hit the first one.
// The dialog's title and the two speeds, 70 for the second and still 10 for the first, show that
// the activated row decides.
TEST_F(ActionPageTest, DoubleClickedRowEditsExactlyItsAction)
{
    CBehavior* first = Give<CLeftBehavior>(m_pButton);
    auto map = CBaseActionPage::CreateBehavior(GetTypeFromMainType(MAIN_TYPE_MAP),
                                               ActionTypeToString(LEFT_MAP));
    m_pButton->GetBehaviors().push_back(std::move(map));
    Select({m_pButton});
    // "Left(Map)|" is ten characters long; the description after the bar is not compared.
    EXPECT_EQ(Rows()[1].substr(0, 10), "Left(Map)|");
    qm::wxTreeListCtrl* list = m_pPage->GetList();
    wxTreeItemIdValue cookie;
    // Called only to set up the cookie that the next call needs.
    list->GetFirstChild(list->GetRootItem(), cookie);
    const wxTreeItemId second = list->GetNextChild(list->GetRootItem(), cookie);
    ModalAnswerer answerer;
    QueueDrive(answerer, OkWith([](wxDialog& d) {
                   static_cast<CActDirectionDlg&>(d).GetSpeedCtrl()->SetValue(70);
               }));
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED);
    activated.SetItem(second);
    m_pPage->OnListtemActivated(activated);
    ASSERT_EQ(answerer.GetShown().size(), 1u);
    EXPECT_EQ(answerer.GetShown()[0].m_strTitle, "Left(Map)");
    EXPECT_EQ(dynamic_cast<const CLeftBehavior&>(*m_pButton->GetBehaviors()[1]).Speed, 70);
    EXPECT_EQ(dynamic_cast<const CLeftBehavior&>(*first).Speed, 10);
    ExpectRowsMatchActions();
}

TEST_F(ActionPageTest, MultiDialogRewritesTheListAndItsRows)
{
    Give<CPrintPageBehavior>(m_pButton);
    auto close = std::make_unique<CClosePopupWindowBehavior>();
    // Must name a popup window of the sample tour, because the dialog matches actions to windows
    // by name.
    close->SetWindowName("InfoWindow");
    close->Duration = 2;
    m_pButton->GetBehaviors().push_back(std::move(close));
    Select({m_pButton});
    m_pDoc->Modify(false);
    {
        // Close mode, the one window unticked: its close action goes, the document changed.
        ModalAnswerer answerer;
        QueueDrive(answerer, OkWith([](wxDialog& d) {
                       // Row 0 stands for that window. Removing its tick drops the close action
                       // and leaves Print page in the list, so Add still returns true.
                       static_cast<CActOpenMultiPwDlg&>(d).GetList()->Check(0, false);
                   }));
        EXPECT_TRUE(Add(CLOSE_MULTI));
    }
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Print page"});
    EXPECT_TRUE(m_pDoc->IsModified());
    ExpectRowsMatchActions();
    {
        ModalAnswerer answerer;
        QueueDrive(answerer, OkWith([](wxDialog& d) {
                       // Ticking the window creates an open action, which is appended after Print
                       // page and whose row gets selected.
                       static_cast<CActOpenMultiPwDlg&>(d).GetList()->Check(0, true);
                   }));
        EXPECT_TRUE(Add(OPEN_MULTI));
    }
    EXPECT_EQ(Names(m_pButton), (std::vector<std::string>{"Print page", "Open Popupwindow"}));
    ExpectRowsMatchActions();
    EXPECT_TRUE(m_pPage->GetList()->IsSelected(
        m_pPage->GetList()->GetLastChild(m_pPage->GetList()->GetRootItem())));

    // Emptied by the dialog: still a change, but nothing to report as added.
    m_pButton->GetBehaviors().erase(m_pButton->GetBehaviors().begin());
    Select({Named("Text0")});
    Select({m_pButton});
    m_pDoc->Modify(false);
    ModalAnswerer answerer;
    QueueDrive(answerer, OkWith([](wxDialog& d) {
                   static_cast<CActOpenMultiPwDlg&>(d).GetList()->Check(0, false);
               }));
    // The list is empty afterwards, which makes the result false although the document counts as
    // modified.
    EXPECT_FALSE(Add(OPEN_MULTI));
    EXPECT_TRUE(m_pButton->GetBehaviors().empty());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(ActionPageTest, ADeletedWidgetOrAClosedProjectUnbindsThePage)
{
    Give<CPrintPageBehavior>(m_pButton);
    Give<CCloseWindowBehavior>(m_pButton);
    Select({m_pButton});
    // Selects a row first, so the deletion of the widget also has to clear a live row selection.
    m_pPage->GetList()->SelectItem(m_pPage->GetList()->GetLastChild(
        m_pPage->GetList()->GetRootItem()));
    m_pView->Delete();
    EXPECT_EQ(m_pPage->GetBoundList(), nullptr);
    EXPECT_TRUE(Rows().empty());
    // With nothing bound these presses must do nothing; the count of two below shows that the
    // deleted widget's list was not touched.
    Press(wxID_DELETE);
    Press(wxID_UP);
    EXPECT_FALSE(Add(PRINT_PAGE));
    EXPECT_EQ(Names(m_pButton).size(), 2u) << "the deleted widget's actions stay for undo";

    // Undone, it can be bound again.
    m_pDoc->GetCommandProcessor()->Undo();
    // Undo brings the widget back but the test still selects it again to bind the page.
    Select({m_pButton});
    ASSERT_NE(m_pPage->GetBoundList(), nullptr);
    m_pPage->GetList()->SelectItem(m_pPage->GetList()->GetLastChild(
        m_pPage->GetList()->GetRootItem()));

    m_pDoc->Modify(false);
    m_pManager->CloseDocuments(true);
    // Closing destroys the document, so the pointer is cleared. The widget pointers taken from it
    // must not be used from here on either.
    m_pDoc = nullptr;
    Press(wxID_DELETE);
    Press(wxID_UP);
    Press(wxID_DOWN);
    EXPECT_FALSE(Add(PRINT_PAGE));
    EXPECT_EQ(m_pPage->GetBoundList(), nullptr);
    EXPECT_TRUE(Rows().empty());
}

// Needs no frame, since it calls only static functions of the page. For each kind it makes, the
// category and the displayed name must lead back to the type they came from.
TEST(ActionPageKinds, EveryCatalogueKindMakesItsClassAndAnswersToItsName)
{
    for (int type = 0; type < ACTION_TYPE_COUNT; ++type)
    {
        const wxString category = GetTypeFromMainType(MainTypeOfAction(type));
        const wxString name = ActionTypeToString(type);
        std::unique_ptr<CBehavior> made = CBaseActionPage::CreateBehavior(category, name);
        // The two multi-window kinds stand for several actions at once, so no single one is made;
        // CreateBehaviorMulti below handles them.
        if (type == OPEN_MULTI || type == CLOSE_MULTI)
        {
            EXPECT_EQ(made, nullptr) << name;
            continue;
        }
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->Category, category) << name;
        EXPECT_EQ(CBaseActionPage::DisplayName(*made), name);
    }
    struct Unoffered
    {
        const char* category;
        const char* name;
        bool made;
    };
    // Kinds given by category and name: three are made, two are not made at all, and the last two
    // have a known name under the wrong category.
    for (const Unoffered& kind : {Unoffered{"Scene & Movie", "Forward", true},
                                  Unoffered{"Scene & Movie", "Backward", true},
                                  Unoffered{"Sound", "Play sound", true},
                                  Unoffered{"Scene & Movie", "Play/pause movie", false},
                                  Unoffered{"Misc", "Pop up image", false},
                                  Unoffered{"Misc", "Left", false},
                                  Unoffered{"Other", "Print page", false}})
        EXPECT_EQ(CBaseActionPage::CreateBehavior(kind.category, kind.name) != nullptr,
                  kind.made)
            << kind.category << "/" << kind.name;
    EXPECT_EQ(CBaseActionPage::GetTypeFromStr("Map"), 4);
    EXPECT_EQ(CBaseActionPage::GetTypeFromStr("map"), 5) << "case matters";

    // The array copies the strings while the temporary vector still exists, until the end of this
    // declaration.
    const wxArrayString names(2, std::vector<wxString>{"A", "B"}.data());
    const CBehaviorArray closes =
        CBaseActionPage::CreateBehaviorMulti("Window", "Close Multi Popupwindows", names);
    // One action per window name, so two names give two, each under the singular name.
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[1]->ActionName, "Close Popupwindow");
    const CBehaviorArray single = CBaseActionPage::CreateBehaviorMulti("Misc", "Pop up image", names);
    // A kind that is not a multi kind gives a list of one whatever the number of names. The entry
    // is null here because "Pop up image" is not made.
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], nullptr);
}

TEST_F(ActionPageTest, ActionsAddedThroughThePageAreSavedInListOrder)
{
    Select({m_pButton});
    {
        ModalAnswerer answerer;
        // Drives are used up in order. Close window opens no dialog, so this one meets Link URL
        // and the next one Zoom in.
        QueueDrive(answerer, OkWith([](wxDialog& d) { EnterUrl(d, "http://a.org"); }));
        QueueDrive(answerer, OkWith());
        EXPECT_TRUE(Add(CLOSE_WINDOW));
        EXPECT_TRUE(Add(LINK_URL));
        EXPECT_TRUE(Add(ZOOM_IN));
    }
    CGraphDrawModel* pier = m_pDoc->m_pSceneSetModel->GetScenes().front()->m_pGraphDrawModel.get();
    // Puts the first scene's layer into the view, so that Select works on the scene's widgets
    // instead of the main window's.
    m_pView->SetModel(pier);
    CWidget* hotspot = pier->m_arrWidgets.front();
    Select({hotspot});
    {
        ModalAnswerer answerer;
        // Meant for the scene link; Print page asks nothing.
        QueueDrive(answerer, OkWith());
        EXPECT_TRUE(Add(PRINT_PAGE));
        EXPECT_TRUE(Add(LINK_TO_SCENE));
    }
    const wxString path = PathOf("Tour.qm");
    ASSERT_TRUE(m_pDoc->WriteQMFile(path));
    // Leaves no unsaved change for the closing to ask about.
    m_pDoc->Modify(false);
    m_pManager->CloseDocuments(true);
    m_pDoc = wxDynamicCast(OpenSampleProject(*m_pManager, path), QuillmereDoc);
    ASSERT_NE(m_pDoc, nullptr);

    // The old view went with the closed document, so it has to be fetched again before Named can
    // be used. m_pButton is stale for the same reason, which is why the button is looked up by
    // name.
    m_pView = dynamic_cast<QuillmereView*>(m_pManager->GetCurrentView());
    ASSERT_NE(m_pView, nullptr);
    EXPECT_EQ(Names(Named("Next")),
              (std::vector<std::string>{"Close window", "Link URL", "Zoom in"}));
    const CGraphDrawModel* reread =
        m_pDoc->m_pSceneSetModel->GetScenes().front()->m_pGraphDrawModel.get();
    EXPECT_EQ(Names(reread->m_arrWidgets.front()),
              (std::vector<std::string>{"Print page", "Link to scene"}));

    // The reopened project published: each widget's calls, in list order.
    CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
    settings.OutputDir = PathOf("out");
    settings.FileName = "Demo";
    settings.IsPublishFlashVR = true;
    settings.IsGenerateAutoRunFile = false;
    {
        ModalAnswerer answerer;
        // Confirms whatever dialog publishing may show.
        answerer.Answer([](wxDialog*) { return static_cast<int>(wxID_OK); });
        CPublishProgressDialog top("Publish", "Starting");
        CQMFile2ConfigFile writer;
        writer.m_pDoc = m_pDoc;
        writer.m_pProgress = &top;
        // This suffix names the folder under out/Demo from which the configuration is read below.
        writer.m_strFolderSuffix = "_flash";
        EXPECT_EQ(writer.StartPublish(), 0);
    }
    const auto config =
        ParsePublished(DecodeBin(ReadFile(PathOf("out/Demo/_flash/config_Demo.bin"))));
    ASSERT_NE(config, nullptr);
    // Keyed by the parent node, so calls are grouped by owner. Within a group they keep document
    // order, but the groups themselves are sorted by address.
    std::map<const wxXmlNode*, std::vector<std::string>> calls;
    // A std::function, so that the lambda can call itself through the captured reference.
    std::function<void(const wxXmlNode*)> collect = [&](const wxXmlNode* node) {
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        {
            // Keeps only the function name: "print()" becomes "print". Calls in "overAction"
            // elements are not collected.
            if (child->GetName() == "action")
                calls[node].push_back(child->GetNodeContent().BeforeFirst('(').ToStdString());
            collect(child);
        }
    };
    collect(config->GetRoot());
    // Only the lists matter from here on. Their order follows node addresses and may vary, so the
    // comparison must not depend on it.
    std::vector<std::vector<std::string>> lists;
    for (const auto& owner : calls)
        lists.push_back(owner.second);
    // Other widgets of the sample tour have actions of their own.
    EXPECT_THAT(lists, ::testing::IsSupersetOf(
                           {std::vector<std::string>{"closeWindow", "linkURL", "zoomIn"},
                            std::vector<std::string>{"print", "switchToScene"}}));
}
