#pragma once

#include <chrono>
#include <functional>

#include <wx/string.h>

class wxDialog;
class wxPoint;
class wxWindow;

// Real input for the upload dialogs: pointer and keys through the display server, and the
// toolkit's event loop run in between, so timers, queued calls and paints happen.
namespace UiDriving
{
// Runs the event loop for `time`.
void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(60));
// Runs the event loop until `done` or the time is up; false when it is up.
bool SettleUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(20));
void MoveOnto(wxWindow* window);
// Moves the pointer to the screen's corner, off every dialog.
void MoveAway();
void ClickOn(wxWindow* window);
void DoubleClickOn(wxWindow* window);
// At a point of the window, in its client coordinates.
void ClickAt(wxWindow* window, const wxPoint& point);
void DoubleClickAt(wxWindow* window, const wxPoint& point);
// Gives `window` the focus and presses one key.
void PressKey(wxWindow* window, int key);
// Gives `field` the focus and types `text` key by key.
void TypeInto(wxWindow* field, const char* text);

// For a ModalAnswerer driver of the toolkit's folder chooser: goes to `path` and accepts
// it as the chooser's Select button does. Returns the dialog's result.
int AcceptFolder(wxDialog* chooser, const wxString& path);
// The folder the toolkit's folder chooser shows.
wxString StartFolder(wxDialog* chooser);

// For a ModalAnswerer driver: shows `dialog` as its modal loop would, runs `act` on it,
// then runs the event loop until the dialog has ended and returns the id of the button
// event that ended it, or wxID_CANCEL for the close box (wxWindow::Close). A dialog still
// open after `limit` fails the test, is hidden and gives wxID_NONE.
int RunShown(wxDialog* dialog, const std::function<void()>& act,
             std::chrono::milliseconds limit = std::chrono::seconds(30));
} // namespace UiDriving
