/*
 * Checks that setting a row's box sends the matching checked or unchecked event, and only when the
 * state really changes.
 */
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"

#include <wx/frame.h>

using CheckedListCtrlTest = ControlTest;

TEST_F(CheckedListCtrlTest, CheckingRowsSendsCheckEvents)
{
    auto* list = new wxCheckedListCtrl(Frame(), wxID_ANY, wxDefaultPosition, wxSize(200, 220));
    list->InsertColumn(0, wxT("Name"), wxLIST_FORMAT_LEFT, 200);
    list->InsertItem(0, wxT("popup1"));
    list->InsertItem(1, wxT("popup2"));
    EXPECT_EQ(wxT("listCtrl"), list->GetName());

    // Both handlers append to one list, so the comparison covers the order of the events as well
    // as their number.
    std::vector<std::pair<long, bool>> events;
    list->Bind(wxEVT_LIST_ITEM_CHECKED, [&](wxListEvent& e) { events.emplace_back(e.GetIndex(), true); });
    list->Bind(wxEVT_LIST_ITEM_UNCHECKED, [&](wxListEvent& e) { events.emplace_back(e.GetIndex(), false); });

    list->Check(1, true);
    EXPECT_TRUE(list->IsChecked(1));
    EXPECT_FALSE(list->IsChecked(0));
    // This repeats the state already set, so three Check() calls leave two events: (1, true) and
    // (1, false).
    list->Check(1, true);
    list->Check(1, false);
    EXPECT_EQ((std::vector<std::pair<long, bool>>{{1, true}, {1, false}}), events)
        << "a box set to its own value sends nothing";
    EXPECT_FALSE(list->IsChecked(5)) << "rows out of range read as unchecked";
}
