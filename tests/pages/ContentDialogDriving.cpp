/*
 * Helpers that work the content dialog's list and check boxes as a user would, and turn their
 * state into vectors that tests can compare whole.
 */
#include "pages/ContentDialogDriving.h"

#include "actions/DialogDriving.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>

void SelectRow(wxCheckedListCtrl* list, long row)
{
    // Clears the other rows first, so that exactly one row ends up selected whatever selection
    // mode the list has.
    for (long other = 0; other < list->GetItemCount(); ++other)
        if (other != row)
            list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void ClickCheckBox(wxCheckedListCtrl* list, long row)
{
    // Flips the present state, so a second call on the same row undoes the first.
    list->Check(row, !list->IsChecked(row));
}

void Toggle(wxCheckBox* box)
{
    Tick(box, !box->GetValue());
}

std::vector<bool> CheckedRows(const wxCheckedListCtrl* list)
{
    std::vector<bool> checked;
    for (long row = 0; row < list->GetItemCount(); ++row)
        checked.push_back(list->IsChecked(row));
    return checked;
}

std::vector<wxString> Names(const wxArrayString& names)
{
    return std::vector<wxString>(names.begin(), names.end());
}
