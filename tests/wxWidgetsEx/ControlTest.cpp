/*
 * Gives control tests a visible frame and builds mouse and key events by hand. The events go
 * straight to the window's event handler, not through the window system, so handlers have run when
 * the call returns, and the result tells whether one processed the event.
 */
#include "wxWidgetsEx/ControlTest.h"

#include <wx/frame.h>

void ControlTest::SetUp()
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("controls"), wxPoint(50, 50), wxSize(500, 400));
    m_pFrame->Show();
}

void ControlTest::TearDown()
{
    // Deleting takes the child controls along at once, whereas Destroy() would put it off until
    // idle time.
    delete m_pFrame;
}

bool ControlTest::Mouse(wxWindow* win, wxEventType type, const wxPoint& pos, int modifiers,
                        bool leftIsDown)
{
    wxMouseEvent event(type);
    event.SetEventObject(win);
    event.SetId(win->GetId());
    event.SetPosition(pos);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.m_leftDown = leftIsDown;
    return win->GetEventHandler()->ProcessEvent(event);
}

bool ControlTest::Click(wxWindow* win, const wxPoint& pos, int modifiers)
{
    // Both results are stored first, because joining the calls with || would skip the release once
    // the press was handled.
    const bool bDown = Mouse(win, wxEVT_LEFT_DOWN, pos, modifiers, true);
    const bool bUp = Mouse(win, wxEVT_LEFT_UP, pos, modifiers);
    return bDown || bUp;
}

bool ControlTest::Key(wxWindow* win, wxEventType type, int keyCode, int modifiers)
{
    wxKeyEvent event(type);
    event.SetEventObject(win);
    event.SetId(win->GetId());
    event.m_keyCode = keyCode;
    event.m_uniChar = keyCode;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetAltDown(modifiers & wxMOD_ALT);
    event.SetMetaDown(modifiers & wxMOD_META);
    return win->GetEventHandler()->ProcessEvent(event);
}

wxBitmap ControlTest::Solid(const wxColour& colour, int size)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}
