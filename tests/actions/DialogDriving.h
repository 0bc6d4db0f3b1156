#pragma once

#include <wx/string.h>

#include <functional>

class ModalAnswerer;
class wxCheckBox;
class wxChoice;
class wxDialog;
class wxRadioButton;
class wxTextCtrl;

// What a user does to a dialog's controls, with the events the toolkit would send.
void Choose(wxChoice* choice, int index);
void Choose(wxChoice* choice, const wxString& text);
void Click(wxRadioButton* radio);
void Tick(wxCheckBox* box, bool ticked);
// Types into a field: the text changes, then the field loses the focus.
void Type(wxTextCtrl* field, const wxString& text);
// Presses OK; true when the dialog ended with it.
bool PressOK(wxDialog& dialog);

using Drive = std::function<bool(wxDialog&)>;
// Queues the answer that fills the shown dialog's controls from its values, as showing
// does, and lets `drive` work on it; the dialog's answer is OK when `drive` returns true.
void QueueDrive(ModalAnswerer& answerer, Drive drive);
// Shows the dialog modally as the program does, and lets `drive` work on it once its
// values are in the controls; the dialog's answer is OK when `drive` returns true.
int ShowAndDrive(wxDialog& dialog, Drive drive);
