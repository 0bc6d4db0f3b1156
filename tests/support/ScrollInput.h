#pragma once

#include <wx/defs.h>
#include <wx/gdicmn.h>

class wxWindow;

// Wheel turns and scroll-bar drags through the display server, as a hand gives them, with
// the toolkit's event loop run until they have been handled.
namespace ScrollInput
{
// The pointer's buttons that a wheel turns: down and up, and sideways.
enum class Wheel
{
    Up = 4,
    Down = 5,
    Left = 6,
    Right = 7
};

// `clicks` turns of the wheel with the pointer at `client` of `window`, Shift held where
// asked.
void TurnWheel(wxWindow* window, const wxPoint& client, Wheel wheel, int clicks,
               bool shift = false);

// Presses the thumb of the window's scroll bar of `orientation` in its middle and drags
// it `pixels` along the bar; false when the window shows no such bar.
bool DragScrollBar(wxWindow* window, wxOrientation orientation, int pixels);
} // namespace ScrollInput
