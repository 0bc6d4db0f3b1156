#pragma once

#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/defs.h>

#include <functional>

class wxDialog;
class wxPoint;
class wxSize;
class wxStdDialogButtonSizer;
class wxString;
class wxWindow;

// What the setting dialogs share in building themselves.
namespace SettingDlgSupport
{
// The dialog's window: command events stop at it and its window name is "dialog".
bool CreateDialogWindow(wxDialog* dialog, wxWindow* parent, wxWindowID id,
                        const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style);
// The dialog's window (see CreateDialogWindow), then its controls (`createControls`), then
// the size they need, centred on the parent (see FitAndCentre). False when the window
// could not be made.
bool BuildDialog(wxDialog* dialog, wxWindow* parent, wxWindowID id, const wxString& title,
                 const wxPoint& pos, const wxSize& size, long style,
                 const std::function<void()>& createControls);
// The size its controls need, centred on the parent.
void FitAndCentre(wxDialog* dialog);
// "&OK" and "&Cancel" with the standard ids, in the standard button row.
wxStdDialogButtonSizer* OkCancelRow(wxDialog* dialog);
// The close box ends the dialog with wxID_CANCEL, also when no Cancel button is on
// screen to take the click.
void EndOnCloseBox(wxDialog* dialog);
// Ends the dialog with `result`, whether or not a modal loop runs it.
void EndWith(wxDialog* dialog, int result);
// OK and Cancel end the dialog with their ids through EndWith, OK only when the dialog's
// fields are valid and after their values are taken (TransferDataFromWindow), and the
// close box ends it with Cancel's.
void EndOnButtons(wxDialog* dialog);
// The number field of a dialog labelled `label` ("Width:"): OK refuses a text that does not
// read as a number of `kind`, or reads outside the range given to it, with a message that
// names the field by its label and its range; the runtime log keeps the message too.
wxNumberFieldValidator RefusingNumber(
    const wxString& label, wxNumberFieldValidator::Kind kind = wxNumberFieldValidator::WHOLE,
    wxString* value = nullptr);
// The whole of a text file, up to its first zero byte: UTF-8 when it is valid UTF-8,
// else GB2312. False when the file cannot be opened.
bool ReadTextFile(const wxString& path, wxString& text);
} // namespace SettingDlgSupport
