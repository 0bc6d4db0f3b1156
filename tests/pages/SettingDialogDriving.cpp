/*
 * Drives dialog controls from tests by setting a control's state and then handing its event
 * handler the matching event, so the dialog's own handlers run synchronously. The click and close
 * helpers return the dialog's return code, and the file helper registers an answer that runs once
 * a file dialog is shown.
 */
#include "pages/SettingDialogDriving.h"

#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

void UserTypes(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    // ChangeValue sends no event and clears the modified flag, so both are supplied by hand.
    field->MarkDirty();
    wxCommandEvent event(wxEVT_TEXT, field->GetId());
    event.SetEventObject(field);
    event.SetString(text);
    field->GetEventHandler()->ProcessEvent(event);
}

void UserChooses(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, button->GetId());
    chosen.SetEventObject(button);
    chosen.SetInt(1);
    button->GetEventHandler()->ProcessEvent(chosen);
}

bool Press(wxCustomButton* button)
{
    // ProcessEvent would reach the handler even for a disabled button, so the check is made here.
    if (!button->IsEnabled())
        return false;
    wxCommandEvent event(wxEVT_CUSBUT, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return true;
}

void MouseDown(wxCustomButton* button)
{
    ControlTest::Mouse(button, wxEVT_LEFT_DOWN, wxPoint(2, 2), 0, true);
}

int ClickButton(wxDialog& dialog, int id)
{
    // Clearing the code first means a handler that leaves the dialog open yields 0, not an earlier
    // result.
    dialog.SetReturnCode(0);
    wxWindow* button = dialog.FindWindow(id);
    EXPECT_TRUE(button) << "no button " << id;
    if (!button)
        return 0;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return dialog.GetReturnCode();
}

int CloseBox(wxDialog& dialog)
{
    dialog.SetReturnCode(0);
    dialog.Close();
    return dialog.GetReturnCode();
}

void ChooseFile(ModalAnswerer& answers, const wxString& path, bool removeFirst)
{
    answers.Answer([path, removeFirst](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        EXPECT_TRUE(files);
        if (!files)
            return static_cast<int>(wxID_CANCEL);
        // The wait is bounded at 200 rounds of 5 ms, about a second.
        files->SetPath(path);
        // The native dialog takes the path asynchronously.
        for (int i = 0; i < 200 && files->GetPath() != path; ++i)
        {
            wxYield();
            wxMilliSleep(5);
        }
        EXPECT_EQ(files->GetPath(), path);
        if (removeFirst)
            wxRemoveFile(path);
        return static_cast<int>(wxID_OK);
    });
}
