// What a user does to the content dialogs' lists and boxes, with the events the toolkit
// sends.
#pragma once

#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class wxArrayString;
class wxCheckBox;
class wxCheckedListCtrl;

// Selects a row alone, as a click on its text does.
void SelectRow(wxCheckedListCtrl* list, long row);
// Clicks a row's check box.
void ClickCheckBox(wxCheckedListCtrl* list, long row);
// Clicks a check box, ticking it or taking its tick away.
void Toggle(wxCheckBox* box);
std::vector<bool> CheckedRows(const wxCheckedListCtrl* list);
std::vector<wxString> Names(const wxArrayString& names);

// Queues the answer to a `Dialog`: it is filled as showing fills it, then `drive` works
// its controls and gives its result.
template <class Dialog>
void DriveShown(ModalAnswerer& answers, std::function<int(Dialog&)> drive)
{
    answers.Answer([drive](wxDialog* shown) {
        auto* dialog = dynamic_cast<Dialog*>(shown);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        dialog->InitDialog();
        return drive(*dialog);
    });
}
