#pragma once

#include <wx/window.h>

// For a handler of wxEVT_MOUSE_CAPTURE_LOST. This toolkit's GTK port, told that another
// window broke the grab, empties its capture stack but goes on reporting the capture as
// held, so the window would neither take it at its next press nor release it without an
// assertion. Letting the grab go underneath the stack clears that.
class CaptureLost : public wxWindow
{
public:
    static void Forget(wxWindow* window)
    {
        if (window->HasCapture())
            (window->*(&CaptureLost::DoReleaseMouse))();
    }
};
