#pragma once

#include <wx/string.h>

class ModalAnswerer;
class wxCustomButton;
class wxDialog;
class wxRadioButton;
class wxTextCtrl;

// What a user does to the setting dialogs' controls, with the events the toolkit sends.

// Types into a field: the field becomes modified and reports the change.
void UserTypes(wxTextCtrl* field, const wxString& text);
// Chooses a radio button: it becomes set and reports the choice.
void UserChooses(wxRadioButton* button);
// Presses a push-style picture button; false when it is disabled.
bool Press(wxCustomButton* button);
// Presses a latching or toggle picture button with the mouse.
void MouseDown(wxCustomButton* button);
// Clicks a button of the dialog (wxID_OK, wxID_CANCEL) and gives the dialog's result.
int ClickButton(wxDialog& dialog, int id);
// Closes the dialog through its close box and gives the dialog's result.
int CloseBox(wxDialog& dialog);
// Answers the next file dialog with `path`; with `removeFirst` the file is gone before
// the dialog returns it.
void ChooseFile(ModalAnswerer& answers, const wxString& path, bool removeFirst = false);
