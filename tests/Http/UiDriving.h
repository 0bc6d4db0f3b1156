#pragma once

#include <chrono>
#include <functional>

class wxDialog;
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
// Gives `field` the focus and types `text` key by key.
void TypeInto(wxWindow* field, const char* text);

// For a ModalAnswerer driver: shows `dialog` as its modal loop would, runs `act` on it,
// then runs the event loop until the dialog has ended and returns the id of the button
// event that ended it (the close box ends a dialog through wxID_CANCEL). A dialog still
// open after `limit` is hidden and gives wxID_NONE.
int RunShown(wxDialog* dialog, const std::function<void()>& act,
             std::chrono::milliseconds limit = std::chrono::seconds(30));
} // namespace UiDriving
