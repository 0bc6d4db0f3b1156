/*
 * Sends pointer and key events through the X server and lets the toolkit's event loop run between
 * them, so a window receives them the way it receives a user's input. TurnWheel places the pointer
 * and then posts wheel clicks over a display connection of its own. DragScrollBar asks BarOf where
 * the thumb lies on the screen, then presses, moves and releases there. BarOf finds GTK's
 * functions by name at run time, so no GTK header is needed here.
 */
#include "support/ScrollInput.h"

#include "Http/UiDriving.h"

#include <wx/uiaction.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>

#include <dlfcn.h>

namespace
{
struct InputDisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The toolkit is loaded in this process; these reach its scroll bars.
template <typename Function> Function Toolkit(const char* name)
{
    // dlsym yields null for a name that no loaded library exports, so the pointer has to be tested
    // before it is called.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Matches GTK's own allocation rectangle, four ints in this order, because
// gtk_widget_get_allocation writes straight into it.
struct Allocation
{
    int x, y, width, height;
};

// The screen rectangle of the window's scroll bar and where its thumb starts and ends
// along it, in screen pixels; empty when there is no shown bar.
wxRect BarOf(wxWindow* window, wxOrientation orientation, int& thumbStart, int& thumbEnd)
{
    using GetBar = void* (*)(void*);
    using Visible = int (*)(void*);
    using SliderRange = void (*)(void*, int*, int*);
    using GetAllocation = void (*)(void*, Allocation*);
    using GetWindow = void* (*)(void*);
    using Origin = int (*)(void*, int*, int*);
    // Each lookup runs once per process; a null result stays null and makes BarOf report no bar
    // from then on.
    static const auto vertical = Toolkit<GetBar>("gtk_scrolled_window_get_vscrollbar");
    static const auto horizontal = Toolkit<GetBar>("gtk_scrolled_window_get_hscrollbar");
    static const auto visible = Toolkit<Visible>("gtk_widget_get_visible");
    static const auto slider = Toolkit<SliderRange>("gtk_range_get_slider_range");
    static const auto allocation = Toolkit<GetAllocation>("gtk_widget_get_allocation");
    static const auto gdkWindow = Toolkit<GetWindow>("gtk_widget_get_window");
    static const auto origin = Toolkit<Origin>("gdk_window_get_origin");
    if (!vertical || !horizontal || !visible || !slider || !allocation || !gdkWindow || !origin)
        return wxRect();
    // The handle is passed on as a GtkScrolledWindow, so the window has to be one that the toolkit
    // wraps in a scrolled window.
    void* bar = (orientation == wxVERTICAL ? vertical : horizontal)(window->GetHandle());
    // A bar without a GDK window is not realized yet and has no screen position to ask for.
    if (!bar || !visible(bar) || !gdkWindow(bar))
        return wxRect();
    Allocation place{};
    allocation(bar, &place);
    int x = 0, y = 0;
    origin(gdkWindow(bar), &x, &y);
    // The slider's range is given in the coordinates of the bar's window, as its place is.
    slider(bar, &thumbStart, &thumbEnd);
    // Only the offset along the bar matters for the thumb: with a window origin at y = 200, a
    // slider range of 30 to 90 becomes 230 to 290.
    const int along = orientation == wxVERTICAL ? y : x;
    thumbStart += along;
    thumbEnd += along;
    return wxRect(x + place.x, y + place.y, place.width, place.height);
}
} // namespace

namespace ScrollInput
{
void TurnWheel(wxWindow* window, const wxPoint& client, Wheel wheel, int clicks, bool shift)
{
    // The server delivers button events to the window under the pointer, so the move has to come
    // first.
    wxUIActionSimulator().MouseMove(window->ClientToScreen(client));
    UiDriving::Settle();
    const std::unique_ptr<Display, InputDisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return;
    // XTest takes keycodes, not keysyms, and the code for Shift depends on the keyboard map.
    const KeyCode shiftKey = XKeysymToKeycode(display.get(), XK_Shift_L);
    if (shift)
        XTestFakeKeyEvent(display.get(), shiftKey, True, CurrentTime);
    for (int click = 0; click < clicks; ++click)
    {
        // X has no wheel event: one click of the wheel is a press and release of its button.
        XTestFakeButtonEvent(display.get(), static_cast<unsigned>(wheel), True, CurrentTime);
        XTestFakeButtonEvent(display.get(), static_cast<unsigned>(wheel), False, CurrentTime);
        // Xlib buffers requests; without the flush, the wait below could pass with the click still
        // unsent.
        XFlush(display.get());
        UiDriving::Settle(std::chrono::milliseconds(20));
    }
    // The server keeps a faked key down until it is released, so a missing release would leak
    // Shift into later input.
    if (shift)
        XTestFakeKeyEvent(display.get(), shiftKey, False, CurrentTime);
    XSync(display.get(), False);
    UiDriving::Settle(std::chrono::milliseconds(150));
}

bool DragScrollBar(wxWindow* window, wxOrientation orientation, int pixels)
{
    int start = 0, end = 0;
    const wxRect bar = BarOf(window, orientation, start, end);
    if (bar.IsEmpty())
        return false;
    // Overlay bars widen when the pointer comes to them from the window's middle.
    const wxSize size = window->GetClientSize();
    wxUIActionSimulator input;
    input.MouseMove(window->ClientToScreen(wxPoint(size.x / 2, size.y / 2)));
    UiDriving::Settle();
    const bool vertical = orientation == wxVERTICAL;
    const int across = vertical ? bar.GetRight() - 3 : bar.GetBottom() - 3;
    const auto at = [&](int along) {
        return vertical ? wxPoint(across, along) : wxPoint(along, across);
    };
    const int grab = (start + end) / 2;
    input.MouseMove(at(grab));
    UiDriving::Settle(std::chrono::milliseconds(300));
    input.MouseDown();
    UiDriving::Settle();
    const int steps = 8;
    for (int step = 1; step <= steps; ++step)
    {
        // Multiplying before dividing keeps the last step exact: 100 pixels give 12, 25, 37, 50,
        // 62, 75, 87 and 100.
        input.MouseMove(at(grab + pixels * step / steps));
        UiDriving::Settle(std::chrono::milliseconds(30));
    }
    input.MouseUp();
    UiDriving::Settle(std::chrono::milliseconds(150));
    return true;
}
} // namespace ScrollInput
