/*
 * Tests the tab group dialog and its name dialog by running them modally with scripted answers.
 * Each test registers an answer on a ModalAnswerer before the dialog opens; the answer checks and
 * works the controls, then ends with a click or a close. Add opens a second dialog inside the
 * first, so its answer has to be registered before Add is pressed. Group tests start from a Groups
 * value and compare it again after the dialog has returned.
 */
#include "pages/CAddTabBtnType.h"
#include "pages/CTabBtnSetDlg.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
const long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

// Plays the part of the caller's data. `current` is held as a name, not an index, so it may name a
// group that `names` lacks.
struct Groups
{
    wxString current;
    wxArrayString names;
};

wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString array;
    for (const char* name : names)
        array.Add(name);
    return array;
}

// Opens the group dialog as the button page does and takes both members back after OK.
int OpenGroups(Groups& groups, ModalAnswerer& answers,
               std::function<int(CTabBtnSetDlg&)> drive)
{
    // Registered before ShowModal, which does not return until the dialog ends. `drive` is
    // captured by copy.
    answers.Answer([drive](wxDialog* shown) {
        // A cast to a reference throws std::bad_cast if a different dialog appears, so `drive`
        // never gets a wrong one.
        auto& dialog = dynamic_cast<CTabBtnSetDlg&>(*shown);
        return drive(dialog);
    });
    CTabBtnSetDlg dialog(nullptr, 10017, "Tab Button Group", wxDefaultPosition,
                         wxSize(400, 300), kStyle);
    // Both members are set before ShowModal, because the tests expect the list and its selection
    // to match them as soon as `drive` runs.
    dialog.m_strCurGroup = groups.current;
    dialog.m_arrGroups = groups.names;
    dialog.CentreOnScreen();
    const int result = dialog.ShowModal();
    // After any other result the dialog's edited members are dropped with the dialog and `groups`
    // keeps its old values.
    if (result == wxID_OK)
    {
        groups.current = dialog.m_strCurGroup;
        groups.names = dialog.m_arrGroups;
    }
    return result;
}

wxCustomButton* ToolButton(CTabBtnSetDlg& dialog, int id)
{
    // Gives null if the id is absent or belongs to another kind of window. Press dereferences its
    // argument, so pass only ids of picture buttons.
    return dynamic_cast<wxCustomButton*>(dialog.FindWindow(id));
}

// Answers the name dialog: checks its starting text, types `typed` and presses `button`.
void AnswerName(ModalAnswerer& answers, const wxString& starting, const wxString& typed,
                int button = wxID_OK)
{
    // Captures by value, since the lambda runs after AnswerName has returned and its parameters
    // are gone.
    answers.Answer([=](wxDialog* shown) {
        auto& name = dynamic_cast<CAddTabBtnType&>(*shown);
        EXPECT_EQ(name.GetTitle(), "Add Group Name");
        EXPECT_EQ(name.m_pNameText->GetValue(), starting);
        name.m_pNameText->SetValue(typed);
        return ClickButton(name, button);
    });
}

void Select(wxListBox* list, int index)
{
    // SetSelection sends no list event, so the dialog can learn of this choice only by reading the
    // list, as the OK tests require.
    list->SetSelection(index);
}
} // namespace

// "Gone" matches neither name, so nothing is selected, and OK without a selection must keep the
// current name instead of clearing it.
TEST(TabBtnSetDlg, GroupMissingFromTheListShowsNoSelection)
{
    Groups groups{"Gone", Names({"Rooms", "Floors"})};
    ModalAnswerer answers;
    ASSERT_EQ(OpenGroups(groups, answers,
                         [](CTabBtnSetDlg& dialog) {
                             EXPECT_EQ(dialog.m_pGroupList->GetCount(), 2u);
                             EXPECT_EQ(dialog.m_pGroupList->GetSelection(), wxNOT_FOUND);
                             return ClickButton(dialog, wxID_OK);
                         }),
              wxID_OK);
    EXPECT_EQ(groups.current, "Gone");
    EXPECT_EQ(groups.names, Names({"Rooms", "Floors"}));
}

// Deleting index 1 leaves Rooms and Views with no selection, so the second Delete must keep the
// count at 2. OK then returns "Floors" as current although the names no longer hold it.
TEST(TabBtnSetDlg, DeletedCurrentGroupStaysCurrent)
{
    Groups groups{"Floors", Names({"Rooms", "Floors", "Views"})};
    ModalAnswerer answers;
    ASSERT_EQ(OpenGroups(groups, answers,
                         [](CTabBtnSetDlg& dialog) {
                             EXPECT_EQ(dialog.m_pGroupList->GetSelection(), 1);
                             EXPECT_TRUE(Press(ToolButton(dialog, wxID_DELETE)));
                             EXPECT_EQ(dialog.m_pGroupList->GetSelection(), wxNOT_FOUND);
                             // Without a selection Delete does nothing.
                             EXPECT_TRUE(Press(ToolButton(dialog, wxID_DELETE)));
                             EXPECT_EQ(dialog.m_pGroupList->GetCount(), 2u);
                             return ClickButton(dialog, wxID_OK);
                         }),
              wxID_OK);
    EXPECT_EQ(groups.current, "Floors");
    EXPECT_EQ(groups.names, Names({"Rooms", "Views"}));
}

TEST(TabBtnSetDlg, AddStartsWithTheSelectedNameAndAppends)
{
    Groups groups{"Rooms", Names({"Rooms", "Floors"})};
    ModalAnswerer answers;
    ASSERT_EQ(OpenGroups(groups, answers,
                         [&answers](CTabBtnSetDlg& dialog) {
                             // The selection stays on index 0 after the first Add, so both name
                             // dialogs start with "Rooms". The first appends a duplicate at index
                             // 2; the second is cancelled, which leaves the count at 3, not 4.
                             AnswerName(answers, "Rooms", "Rooms");
                             EXPECT_TRUE(Press(ToolButton(dialog, wxID_ADD)));
                             EXPECT_EQ(dialog.m_pGroupList->GetSelection(), 0) << "unmoved";
                             AnswerName(answers, "Rooms", "Never", wxID_CANCEL);
                             EXPECT_TRUE(Press(ToolButton(dialog, wxID_ADD)));
                             EXPECT_EQ(dialog.m_pGroupList->GetCount(), 3u);
                             EXPECT_EQ(dialog.m_pGroupList->GetString(2), "Rooms");
                             // The list and the names stay in step for OK.
                             Select(dialog.m_pGroupList, 2);
                             return ClickButton(dialog, wxID_OK);
                         }),
              wxID_OK);
    EXPECT_EQ(groups.names, Names({"Rooms", "Floors", "Rooms"}));
    EXPECT_EQ(groups.current, "Rooms");
}

// "Twin" stands at indexes 1 and 2, and the lower one must be selected.
TEST(TabBtnSetDlg, FirstOfEqualNamesIsSelected)
{
    Groups groups{"Twin", Names({"Other", "Twin", "Twin"})};
    ModalAnswerer answers;
    ASSERT_EQ(OpenGroups(groups, answers,
                         [](CTabBtnSetDlg& dialog) {
                             EXPECT_EQ(dialog.m_pGroupList->GetSelection(), 1);
                             return ClickButton(dialog, wxID_OK);
                         }),
              wxID_OK);
    EXPECT_EQ(groups.current, "Twin");
}

TEST(TabBtnSetDlg, EmptyNameCanBeAddedAndChosen)
{
    Groups groups{"twin", Names({"Twin"})};
    ModalAnswerer answers;
    ASSERT_EQ(OpenGroups(groups, answers,
                         [&answers](CTabBtnSetDlg& dialog) {
                             EXPECT_EQ(dialog.m_pGroupList->GetSelection(), wxNOT_FOUND)
                                 << "names compare with case";
                             // With no selection the name dialog starts empty. OK on the empty
                             // text still appends an entry, at index 1 after "Twin", and choosing
                             // it makes the current name empty.
                             AnswerName(answers, "", "");
                             EXPECT_TRUE(Press(ToolButton(dialog, wxID_ADD)));
                             Select(dialog.m_pGroupList, 1);
                             return ClickButton(dialog, wxID_OK);
                         }),
              wxID_OK);
    EXPECT_EQ(groups.current, "");
    EXPECT_EQ(groups.names, Names({"Twin", ""}));
}

// Both ways out must give wxID_CANCEL. The dialog first gains "New" at index 2 and loses "Floors"
// at index 1, so an edit that leaked out would show in the names. Each round builds fresh groups
// and a fresh answerer.
TEST(TabBtnSetDlg, CancelAndCloseBoxLeaveTheGroups)
{
    for (bool closeBox : {false, true})
    {
        Groups groups{"Rooms", Names({"Rooms", "Floors"})};
        ModalAnswerer answers;
        EXPECT_EQ(OpenGroups(groups, answers,
                             [&answers, closeBox](CTabBtnSetDlg& dialog) {
                                 AnswerName(answers, "Rooms", "New");
                                 EXPECT_TRUE(Press(ToolButton(dialog, wxID_ADD)));
                                 Select(dialog.m_pGroupList, 1);
                                 EXPECT_TRUE(Press(ToolButton(dialog, wxID_DELETE)));
                                 return closeBox ? CloseBox(dialog)
                                                 : ClickButton(dialog, wxID_CANCEL);
                             }),
                  wxID_CANCEL);
        EXPECT_EQ(groups.current, "Rooms");
        EXPECT_EQ(groups.names, Names({"Rooms", "Floors"}));
    }
}

// The rows cover clearing the name, leaving it alone, keeping outer spaces untrimmed, and
// cancelling after an edit, where m_strName must still hold "Rooms" and not "Other".
TEST(AddTabBtnType, NameIsReturnedAsTyped)
{
    const struct
    {
        const char* starting;
        const char* typed; // null: OK without editing
        int button;
        const char* result;
    } cases[] = {
        {"Rooms", "", wxID_OK, ""},
        {"Rooms", nullptr, wxID_OK, "Rooms"},
        {"", "  spaced  ", wxID_OK, "  spaced  "},
        {"Rooms", "Other", wxID_CANCEL, "Rooms"},
    };
    for (const auto& c : cases)
    {
        // Names the row by its expected result when a check fails.
        SCOPED_TRACE(c.result);
        CAddTabBtnType dialog(nullptr, 10021, "Add Group Name", wxDefaultPosition,
                              wxSize(400, 300), kStyle);
        dialog.m_strName = c.starting;
        ModalAnswerer answers;
        answers.Answer([&c](wxDialog* shown) {
            auto& name = dynamic_cast<CAddTabBtnType&>(*shown);
            EXPECT_EQ(name.m_pNameText->GetValue(), c.starting);
            // A null `typed` skips SetValue, so OK has to return the starting text of an untouched
            // field, while "" really empties it.
            if (c.typed)
                name.m_pNameText->SetValue(c.typed);
            return ClickButton(name, c.button);
        });
        // ShowModal must return the id of the pressed button, and m_strName is read only after
        // that.
        EXPECT_EQ(dialog.ShowModal(), c.button);
        EXPECT_EQ(dialog.m_strName, c.result);
    }
}
