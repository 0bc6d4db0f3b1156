#pragma once

#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/event.h>

// A click on the button as the mouse gives it: down, then up inside.
inline void ClickWithMouse(wxCustomButton* button)
{
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(wxPoint(3, 3));
        mouse.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(mouse);
    }
}
