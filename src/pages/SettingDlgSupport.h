#pragma once

#include <wx/defs.h>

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
// The size its controls need, centred on the parent.
void FitAndCentre(wxDialog* dialog);
// "&OK" and "&Cancel" with the standard ids, in the standard button row.
wxStdDialogButtonSizer* OkCancelRow(wxDialog* dialog);
// The close box ends the dialog with wxID_CANCEL, also when no Cancel button is on
// screen to take the click.
void EndOnCloseBox(wxDialog* dialog);
} // namespace SettingDlgSupport
