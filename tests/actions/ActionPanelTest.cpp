// The action panel's "Actions" tab, the add-action dialog and the canvas menu's
// "Add Action" entries, over the sample tour in the main frame.
#include "ActionPageFixture.h"
#include "DialogDriving.h"

#include "actions/CActionAddDlg.h"
#include "actions/CBaseActionPage.h"
#include "actions/CLinkURLBehavior.h"
#include "actions/CPropertyActionPanel.h"
#include "editor/ActionTypeText.h"
#include "editor/CBaseView.h"
#include "editor/EditCommandIds.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "support/ModalAnswerer.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

namespace
{
// Drives selection, the manage dialog and the canvas menu, then checks the notebook's tabs, the
// button's behaviors and the page's rows. Each test starts with widgets on the sample tour's
// canvas and selects them through the fixture, which notifies the panel. Actions are addressed by
// type number, which picks the check box, the menu id and the text of ActionTypeToString. Where a
// step opens a modal dialog, its answer is queued first, because the call that opens it returns
// only after the dialog has ended.
class ActionPanelTest : public ActionPageFixture
{
protected:
    wxAuiNotebook* Notebook() const { return m_pPanel->GetNotebook(); }
};
} // namespace

TEST_F(ActionPanelTest, ActionsTabOnlyWhileOneActionCapableWidgetIsSelected)
{
    CWidget* hotspot = Place(new CHotspotCtrl);
    CWidget* radar = Place(new CRadarCtrl);
    CWidget* other = Place(new CButtonCtrl);
    // Goes through the shared subject, so every attached observer hears the event, unlike the
    // direct OnUpdate calls further down.
    auto notify = [](Event_Type event) { Singleton<QMSubject>::Get()->Notify(nullptr, event); };

    EXPECT_EQ(Notebook()->GetPageCount(), 1u) << "opening the project shows the main window";
    EXPECT_EQ(Notebook()->GetPageText(0), "Properties");

    Select({hotspot});
    ASSERT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(Notebook()->GetPage(1), static_cast<wxWindow*>(m_pPage));
    EXPECT_EQ(Notebook()->GetPageText(1), "Actions");
    EXPECT_EQ(Notebook()->GetSelection(), 0) << "appended, not switched to";

    // Moves to the Actions tab first: a panel that removed and re-added the page on the next
    // selection would fall back to tab 0 and be caught.
    Notebook()->SetSelection(1);
    Select({m_pButton});
    EXPECT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(Notebook()->GetSelection(), 1) << "already there: nothing changes";
    // Only the panel hears these: the views answer them with notifications of their own.
    m_pPanel->OnUpdate(EVENT_SCENE_EDITING);
    m_pPanel->OnUpdate(EVENT_POPUP_SELECTED);
    EXPECT_EQ(Notebook()->GetPageCount(), 2u);

    struct Case
    {
        const char* what;
        std::vector<CWidget*> selection;
    };
    for (const Case& c : {Case{"a radar", {radar}}, Case{"two buttons", {m_pButton, other}},
                          Case{"nothing", {}}})
    {
        // Brings the tab back before each case. Without this, the second and third cases would
        // start with one page and pass even if their selection did nothing.
        Select({m_pButton});
        ASSERT_EQ(Notebook()->GetPageCount(), 2u);
        Select(c.selection);
        EXPECT_EQ(Notebook()->GetPageCount(), 1u) << c.what;
        EXPECT_EQ(Notebook()->GetSelection(), 0) << c.what;
    }

    // Without a window view current, a selection change leaves the tabs alone.
    Select({m_pButton});
    // The layer's selection is emptied by hand and announced separately, so the panel gets a real
    // change to an empty selection. With an active view that takes the tab away, as the "nothing"
    // case shows; here both pages must stay.
    m_pManager->ActivateView(m_pView, false);
    Layer().m_arrSelected.clear();
    notify(EVENT_SELECTION_CHANGED);
    EXPECT_EQ(Notebook()->GetPageCount(), 2u);
    m_pManager->ActivateView(m_pView, true);

    m_pPanel->OnUpdate(EVENT_MAP_SELECTED);
    EXPECT_EQ(Notebook()->GetPageCount(), 1u);
    EXPECT_FALSE(m_pPage->IsBeingDeleted()) << "the removed page is kept";
}

TEST_F(ActionPanelTest, ManageActionsDialogChecksAddsAndDeletesThroughThePage)
{
    // Both actions are in the widget before it is selected, so the page and the dialog meet a
    // button that already holds type 27, "Left(Map)", and a link, type 12.
    m_pButton->GetBehaviors().push_back(CBaseActionPage::CreateBehavior(
        GetTypeFromMainType(MAIN_TYPE_MAP), ActionTypeToString(27)));
    m_pButton->GetBehaviors().push_back(std::make_unique<CLinkURLBehavior>());
    Select({m_pButton});
    CBasePropertyPage* host = m_pPanel->GetPropertyPage();
    ASSERT_EQ(host->m_pActionPage, m_pPage);

    ModalAnswerer answerer;
    // Runs while OnActionEdit waits in the modal dialog. The answerer is captured by reference
    // because ticking some boxes opens further dialogs, whose answers are queued from in here.
    answerer.Answer([&answerer](wxDialog* shown) {
        auto& dialog = dynamic_cast<CActionAddDlg&>(*shown);
        EXPECT_EQ(dialog.GetId(), CActionAddDlg::ID_DIALOG);
        EXPECT_EQ(dialog.GetTitle(), "Manage Actions");
        // Walks all types, so a box ticked by mistake is found as well as a missing tick: only 27
        // and 12 may be on.
        for (int type = 0; type < ACTION_TYPE_COUNT; ++type)
        {
            EXPECT_EQ(dialog.GetCheckBox(type)->GetLabel(), ActionTypeToString(type));
            EXPECT_EQ(dialog.GetCheckBox(type)->GetValue(), type == 27 || type == 12)
                << ActionTypeToString(type);
        }

        // "Right(Map)" clears "Left(Map)" and replaces it through the page.
        QueueDrive(answerer, [](wxDialog& d) {
            PressOK(d);
            return true;
        });
        // The tick opens the map action's own dialog and returns once the queued OK has ended it,
        // so the checks below see the final state of both boxes.
        Tick(dialog.GetCheckBox(28), true);
        EXPECT_FALSE(dialog.GetCheckBox(27)->GetValue());
        EXPECT_TRUE(dialog.GetCheckBox(28)->GetValue());

        // "Misc" boxes coexist.
        Tick(dialog.GetCheckBox(16), true);
        EXPECT_TRUE(dialog.GetCheckBox(12)->GetValue());
        EXPECT_TRUE(dialog.GetCheckBox(16)->GetValue());

        // Unchecking deletes; a cancelled add clears its box again.
        Tick(dialog.GetCheckBox(12), false);
        // Queued for the dialog that ticking 15 opens. Cancelling it must leave no action behind.
        answerer.Answer(wxID_CANCEL);
        Tick(dialog.GetCheckBox(15), true);
        EXPECT_FALSE(dialog.GetCheckBox(15)->GetValue());
        // The multi kinds never show checked and uncheck to nothing.
        Tick(dialog.GetCheckBox(22), false);
        // The dialog ends with cancel, yet the changes stay: each tick has already been applied to
        // the button when it was made.
        return wxID_CANCEL;
    });
    wxCommandEvent click(wxEVT_BUTTON);
    host->OnActionEdit(click);

    // From 27 and 12: 28 replaces 27, 16 is added, 12 is deleted, and the cancelled 15 adds
    // nothing. That leaves 28 and 16, in this order.
    EXPECT_EQ(Names(m_pButton), (std::vector<std::string>{"Right(Map)", "Print page"}));
    ExpectRowsMatchActions();
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(ActionPanelTest, WithoutItsHostTheDialogOnlyTogglesBoxes)
{
    Select({m_pButton});
    // Built directly on the frame instead of through the property page's OnActionEdit, so ticks
    // have no page to work through.
    CActionAddDlg dialog(m_pFrame, wxID_ANY, "Manage Actions", wxDefaultPosition,
                         wxSize(400, 300), wxDEFAULT_DIALOG_STYLE);
    ModalAnswerer answerer;
    answerer.Answer([](wxDialog* shown) {
        auto& add = dynamic_cast<CActionAddDlg&>(*shown);
        Tick(add.GetCheckBox(16), true);
        EXPECT_TRUE(add.GetCheckBox(16)->GetValue());
        return wxID_CANCEL;
    });
    dialog.ShowModal();
    // The button is still selected, and box 16 adds "Print page" in the other tests, so an empty
    // list shows that the tick stayed inside the dialog.
    EXPECT_TRUE(m_pButton->GetBehaviors().empty());
}

TEST_F(ActionPanelTest, CanvasMenuAddsActionsThroughThePage)
{
    Select({m_pButton});
    CBaseView* canvas = m_pFrame->GetMainWindowCanvas();
    ASSERT_NE(canvas, nullptr);
    // The menu is never popped up or attached to a window, so the test owns it and must delete it.
    const std::unique_ptr<wxMenu> menu(canvas->BuildContextMenu());
    ASSERT_NE(menu, nullptr);
    // A menu id is the first id plus the action type: 16 gives "Print page", and 30 further down
    // gives "Down(Map)".
    const int printPage = ID_ADD_ACTION_FIRST + 16;
    ASSERT_NE(menu->FindItem(printPage), nullptr);

    wxCommandEvent chosen(wxEVT_MENU, printPage);
    // Sends the choice straight to the canvas, since popping up the menu would wait for a user.
    chosen.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(Names(m_pButton), std::vector<std::string>{"Print page"});
    ExpectRowsMatchActions();

    ModalAnswerer answerer;
    QueueDrive(answerer, [](wxDialog& d) {
        PressOK(d);
        return true;
    });
    wxCommandEvent left(wxEVT_MENU, ID_ADD_ACTION_FIRST + 30);
    canvas->GetEventHandler()->ProcessEvent(left);
    // The action's dialog carries the action's name as its title. If no dialog was shown, at()
    // throws and the test fails instead of reading past the end.
    EXPECT_EQ(answerer.GetShown().at(0).m_strTitle, "Down(Map)");
    EXPECT_EQ(Names(m_pButton), (std::vector<std::string>{"Print page", "Down(Map)"}));
}
