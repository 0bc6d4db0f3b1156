/*
 * Drives the dialog that gives several popup windows an open or a close action in one go, and
 * checks the action list it leaves behind. Small factories fill the fixture's list, the fixture
 * hands that list to a dialog by pointer, and a callback works the controls while the dialog is
 * modal. The callback's result decides how the dialog ends: true for OK, false for Cancel. The
 * tests then read the same list again, because the dialog edits it in place. Refused input raises
 * a message box, so the duration test queues its answers itself.
 */
#include "DialogDriving.h"

#include "actions/CActOpenMultiPwDlg.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CFullScreenBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace
{
// Duration 4 differs from the 2 that a newly made action gets, so a test can tell an action that
// was left alone from one the dialog added.
std::unique_ptr<CBehavior> OpenFor(const wxString& window, const char* mode = "Mouse Click")
{
    auto open = std::make_unique<COpenPopupWindowBehavior>();
    open->SetWindowName(window);
    open->Mode = mode;
    open->Effect = "None";
    open->Duration = 4;
    return open;
}

std::unique_ptr<CBehavior> CloseFor(const wxString& window)
{
    auto close = std::make_unique<CClosePopupWindowBehavior>();
    close->SetWindowName(window);
    close->Mode = "Mouse Click";
    close->Effect = "None";
    close->Duration = 3;
    return close;
}

// The object's actions as "name/window" texts, in order.
std::vector<std::string> Listed(const CBehaviorArray& list)
{
    std::vector<std::string> texts;
    // An action without a window name leaves nothing after the slash, as in "Enter/Exit Full
    // Screen/".
    for (const auto& behavior : list)
        texts.push_back((behavior->ActionName + "/" + behavior->GetName()).ToStdString());
    return texts;
}

// The cast is unchecked, so this may be used only in callbacks of a dialog that was created as
// CActOpenMultiPwDlg.
CActOpenMultiPwDlg& Multi(wxDialog& d)
{
    return static_cast<CActOpenMultiPwDlg&>(d);
}

void SelectRow(CActOpenMultiPwDlg& dialog, long row)
{
    // Builds the selection event by hand and sends it straight to the list's handler. The list's
    // id and object are filled in so that handlers bound by id find it, and ProcessEvent runs them
    // before it returns, so the next line of a test can rely on the new row.
    wxListEvent event(wxEVT_LIST_ITEM_SELECTED, dialog.GetList()->GetId());
    event.SetEventObject(dialog.GetList());
    event.m_itemIndex = row;
    dialog.GetList()->GetEventHandler()->ProcessEvent(event);
}

// Keeps the names and the actions outside the dialog, so the list can still be inspected after Run
// has destroyed the dialog. Each test starts with windows A and B and no actions.
class OpenMultiPwDlgTest : public testing::Test
{
protected:
    // Runs the dialog over m_list as the actions page does.
    int Run(int closeMode, Drive drive)
    {
        // A closeMode of 0 gives the open variant and 1 the close variant, as the titles checked
        // below show.
        CActOpenMultiPwDlg dialog(nullptr);
        dialog.m_arrPopupWindowNames = m_names;
        dialog.m_nCloseMode = closeMode;
        dialog.SetArrBehaviors(&m_list);
        // Handing over the same list again must not add a second default action: the first test
        // still expects one open action each for A and B.
        dialog.SetArrBehaviors(&m_list);
        return ShowAndDrive(dialog, std::move(drive));
    }

    // The constructor copies the strings, so the temporary vector may end with this initialiser.
    wxArrayString m_names = wxArrayString(2, std::vector<wxString>{"A", "B"}.data());
    CBehaviorArray m_list;
};

// A cast to a reference throws std::bad_cast for another kind of action, so a wrong order fails
// the test instead of reading the wrong fields.
const COpenPopupWindowBehavior& AsOpen(const std::unique_ptr<CBehavior>& behavior)
{
    return dynamic_cast<const COpenPopupWindowBehavior&>(*behavior);
}
} // namespace

// The close action for A does not count as an open one, so A still gets its default. New actions
// go to the end in the order of the names, which puts the one for B at index 3.
TEST_F(OpenMultiPwDlgTest, EveryWindowGetsADefaultActionAfterTheOthers)
{
    m_list.push_back(std::make_unique<CFullScreenBehavior>());
    m_list.push_back(CloseFor("A"));
    EXPECT_EQ(Run(0,
                  [](wxDialog& d) {
                      auto& multi = Multi(d);
                      EXPECT_EQ(d.GetTitle(), "Open Multi Popupwindows");
                      EXPECT_TRUE(multi.GetList()->IsChecked(0));
                      EXPECT_TRUE(multi.GetList()->IsChecked(1));
                      EXPECT_TRUE(multi.GetSelectAll()->GetValue());
                      return PressOK(d);
                  }),
              wxID_OK);
    EXPECT_EQ(Listed(m_list),
              (std::vector<std::string>{"Enter/Exit Full Screen/", "Close Popupwindow/A",
                                        "Open Popupwindow/A", "Open Popupwindow/B"}));
    const COpenPopupWindowBehavior& open = AsOpen(m_list[3]);
    EXPECT_EQ(open.Mode, "Mouse Click");
    EXPECT_EQ(open.Effect, "None");
    EXPECT_EQ(open.Duration, 2);
    EXPECT_EQ(open.FlyFrom, TTT_TOP_LEFT);
    EXPECT_EQ(open.IsPosition, 0);
    EXPECT_EQ(open.Position, TTT_CENTRE);
    EXPECT_EQ(open.Description, "Open Popup Window B");
}

// Row 1 is B, because the names are A, B. Of the six actions, OK drops the open one for B and the
// one for "Gone", which is not among the names. The close action for B stays, and both open
// actions for A move behind the full screen action without changing places.
TEST_F(OpenMultiPwDlgTest, UncheckedWindowsLoseTheirActionAndOthersKeepTheirOrder)
{
    m_list.push_back(OpenFor("B"));
    m_list.push_back(CloseFor("B"));
    m_list.push_back(OpenFor("A"));
    m_list.push_back(OpenFor("A", "Mouse Over")); // a second trigger for the same window
    m_list.push_back(OpenFor("Gone"));            // a window no longer in the project
    m_list.push_back(std::make_unique<CFullScreenBehavior>());
    Run(0, [](wxDialog& d) {
        Multi(d).GetList()->Check(1, false);
        // Unchecking a single row is enough to clear the select-all box.
        EXPECT_FALSE(Multi(d).GetSelectAll()->GetValue());
        return PressOK(d);
    });
    const std::vector<std::string> expected{"Close Popupwindow/B", "Enter/Exit Full Screen/",
                                            "Open Popupwindow/A", "Open Popupwindow/A"};
    // Asserted, not just expected, because the lines below index the list.
    ASSERT_EQ(Listed(m_list), expected);
    EXPECT_EQ(AsOpen(m_list[2]).Mode, "Mouse Click");
    EXPECT_EQ(AsOpen(m_list[3]).Mode, "Mouse Over") << "the hover action is kept";
}

TEST_F(OpenMultiPwDlgTest, CancelLeavesTheListAlone)
{
    m_list.push_back(OpenFor("A"));
    EXPECT_EQ(Run(0,
                  [](wxDialog& d) {
                      // On OK this would remove the action for A; the callback's false ends the
                      // dialog with Cancel instead.
                      Multi(d).GetList()->Check(0, false);
                      return false;
                  }),
              wxID_CANCEL);
    EXPECT_EQ(Listed(m_list), (std::vector<std::string>{"Open Popupwindow/A"}));
}

TEST_F(OpenMultiPwDlgTest, OkWritesTheShownSettingsIntoTheSelectedRow)
{
    m_list.push_back(OpenFor("A"));
    m_list.push_back(OpenFor("B"));
    Run(0, [](wxDialog& d) {
        auto& multi = Multi(d);
        // The row must be selected before the edits, since they belong to the selected row; row 1
        // is B.
        SelectRow(multi, 1);
        Choose(multi.GetEffectChoice(), "Fly");
        EXPECT_TRUE(multi.GetFlyFromPicker()->IsEnabled());
        // Setting the field sends no event, so the direction can reach the action only if the
        // dialog reads the picker itself.
        multi.GetFlyFromPicker()->m_nSelected = TTT_BOTTOM;
        multi.GetDurationCtrl()->SetValue("9"); // no handler writes this before OK
        Click(multi.GetTargetRadio());
        multi.GetLocationPicker()->m_nSelected = TTT_TOP;
        return PressOK(d);
    });
    ASSERT_EQ(m_list.size(), 2u);
    EXPECT_EQ(AsOpen(m_list[0]).Duration, 4) << "only the selected row changes";
    const COpenPopupWindowBehavior& b = AsOpen(m_list[1]);
    EXPECT_EQ(b.Effect, "Fly");
    EXPECT_EQ(b.FlyFrom, TTT_BOTTOM);
    EXPECT_EQ(b.Duration, 9);
    EXPECT_EQ(b.IsPosition, 1);
    EXPECT_EQ(b.Position, TTT_TOP);
}

TEST_F(OpenMultiPwDlgTest, ApplyAllReachesEveryActionOfItsKindOnly)
{
    m_list.push_back(CloseFor("A"));
    m_list.push_back(CloseFor("B"));
    m_list.push_back(OpenFor("A"));
    Run(1, [](wxDialog& d) {
        auto& multi = Multi(d);
        EXPECT_EQ(d.GetTitle(), "Close Multi Popupwindows");
        EXPECT_FALSE(multi.GetXYRadio()->IsShown());
        EXPECT_FALSE(multi.GetLocationPicker()->IsShown());
        Choose(multi.GetEffectChoice(), "Blinds");
        // Ticked before the duration is typed, yet both close actions end with 6, so the box does
        // not freeze the values of that moment.
        Tick(multi.GetApplyAll(), true);
        multi.GetDurationCtrl()->SetValue("6");
        return PressOK(d);
    });
    // The open action was added last but comes out first, as the close actions are placed behind
    // the actions of other kinds.
    ASSERT_EQ(Listed(m_list), (std::vector<std::string>{"Open Popupwindow/A",
                                                        "Close Popupwindow/A",
                                                        "Close Popupwindow/B"}));
    EXPECT_EQ(AsOpen(m_list[0]).Effect, "None");
    EXPECT_EQ(AsOpen(m_list[0]).Duration, 4);
    for (size_t i = 1; i < 3; ++i)
    {
        const auto& close = dynamic_cast<const CClosePopupWindowBehavior&>(*m_list[i]);
        EXPECT_EQ(close.Effect, "Blinds");
        EXPECT_EQ(close.Duration, 6);
    }
}

TEST_F(OpenMultiPwDlgTest, ModeAndEffectRules)
{
    Run(0, [](wxDialog& d) {
        auto& multi = Multi(d);
        EXPECT_FALSE(multi.GetAroundRadio()->IsEnabled());
        Choose(multi.GetEffectChoice(), "Fly");
        EXPECT_TRUE(multi.GetFlyFromPicker()->IsEnabled());
        EXPECT_TRUE(multi.GetDurationCtrl()->IsEnabled());
        // A direction other than the default makes the reset to top left visible after the mode
        // change.
        multi.GetFlyFromPicker()->m_nSelected = TTT_RIGHT;
        // Mouse Over offers three effects instead of five. Fly gives way to None, and that in turn
        // resets and disables the direction.
        Choose(multi.GetModeChoice(), "Mouse Over");
        EXPECT_EQ(multi.GetEffectChoice()->GetCount(), 3u);
        EXPECT_EQ(multi.GetEffectChoice()->GetStringSelection(), "None");
        EXPECT_FALSE(multi.GetFlyFromPicker()->IsEnabled());
        EXPECT_EQ(multi.GetFlyFromPicker()->m_nSelected, TTT_TOP_LEFT);
        EXPECT_TRUE(multi.GetAroundRadio()->IsEnabled());
        // Picked under Mouse Over, this choice must give way to the coordinates once the mode is
        // Mouse Click again.
        Click(multi.GetAroundRadio());
        Choose(multi.GetModeChoice(), "Mouse Click");
        EXPECT_EQ(multi.GetEffectChoice()->GetCount(), 5u);
        EXPECT_TRUE(multi.GetXYRadio()->GetValue());
        Choose(multi.GetEffectChoice(), "Fly");
        Choose(multi.GetEffectChoice(), "None");
        EXPECT_FALSE(multi.GetFlyFromPicker()->IsEnabled());
        EXPECT_FALSE(multi.GetDurationCtrl()->IsEnabled());
        return false;
    });
}

TEST_F(OpenMultiPwDlgTest, DurationsOutOfRangeAreRefused)
{
    struct Case
    {
        const char* duration;
        bool accepted;
    };
    // The limits 1 and 100 are accepted and their neighbours 0 and 101 are not; an empty text and
    // a fraction are no whole numbers.
    for (const Case& c : {Case{"0", false}, Case{"101", false}, Case{"", false},
                          Case{"3.5", false}, Case{"1", true}, Case{"100", true}})
    {
        CBehaviorArray list;
        CActOpenMultiPwDlg dialog(nullptr);
        dialog.m_arrPopupWindowNames = m_names;
        dialog.SetArrBehaviors(&list);
        ModalAnswerer answers;
        QueueDrive(answers, [&c](wxDialog& d) {
            Multi(d).GetDurationCtrl()->SetValue(c.duration);
            EXPECT_EQ(PressOK(d), c.accepted) << c.duration;
            return c.accepted;
        });
        // Queued behind the drive because the dialog opens first and the message box second. An
        // accepted duration raises no message, so nothing may be queued for it.
        if (!c.accepted)
            answers.Answer(wxID_OK);
        dialog.ShowModal();
        if (!c.accepted)
        {
            ASSERT_EQ(answers.GetShown().size(), 2u);
            EXPECT_EQ(answers.GetShown()[1].m_strMessage,
                      "Duration: please enter a whole number from 1 to 100.");
            // The refused dialog is then cancelled, so the list stays empty; an accepted one adds
            // a default action for A and for B.
            EXPECT_TRUE(list.empty());
        }
        else
            EXPECT_EQ(list.size(), 2u);
    }
}
