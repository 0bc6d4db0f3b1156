/*
 * Reads and paints the pixels of the X11 root window over a connection of its own. ScreenImage and
 * PaintScreen both start with SyncedConnection, so that they act after the toolkit's pending
 * drawing, and both use ShiftOf to convert between the server's colour masks and separate
 * channels. If no connection opens, the first returns an invalid image and the second does
 * nothing.
 */
#include "support/ScreenPixels.h"

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace
{
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using ScreenConnection = std::unique_ptr<Display, DisplayCloser>;

// The toolkit's requests are sent and done before another connection asks anything.
ScreenConnection SyncedConnection()
{
    const wxDisplayInfo toolkit = wxGetDisplayInfo();
    if (toolkit.type == wxDisplayX11)
        XSync(static_cast<Display*>(toolkit.dpy), False);
    return ScreenConnection(XOpenDisplay(nullptr));
}

// The position of the mask's lowest set bit: 0xFF0000 gives 16. The test for zero keeps an empty
// mask from looping for ever.
int ShiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
    {
        mask >>= 1;
        ++shift;
    }
    return shift;
}
} // namespace

wxImage ScreenImage(const wxRect& area)
{
    const ScreenConnection display = SyncedConnection();
    if (!display)
        return wxImage();
    // The area must lie wholly on the screen, otherwise the server answers with an error and no
    // image.
    XImage* shot = XGetImage(display.get(), DefaultRootWindow(display.get()), area.x, area.y,
                             area.width, area.height, AllPlanes, ZPixmap);
    if (!shot)
        return wxImage();
    wxImage image(area.width, area.height);
    const int red = ShiftOf(shot->red_mask), green = ShiftOf(shot->green_mask),
              blue = ShiftOf(shot->blue_mask);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const unsigned long pixel = XGetPixel(shot, x, y);
            // With the red mask 0xFF0000, the pixel 0x336699 gives 0x33 for red. The shifts assume
            // channels of eight bits.
            image.SetRGB(x, y, (pixel & shot->red_mask) >> red,
                         (pixel & shot->green_mask) >> green, (pixel & shot->blue_mask) >> blue);
        }
    XDestroyImage(shot);
    return image;
}

void PaintScreen(const wxRect& area, const wxColour& colour)
{
    const ScreenConnection display = SyncedConnection();
    if (!display)
        return;
    const Window root = DefaultRootWindow(display.get());
    const Visual* visual = DefaultVisual(display.get(), DefaultScreen(display.get()));
    XGCValues values;
    values.foreground = (static_cast<unsigned long>(colour.Red()) << ShiftOf(visual->red_mask)) |
                        (static_cast<unsigned long>(colour.Green()) << ShiftOf(visual->green_mask)) |
                        (static_cast<unsigned long>(colour.Blue()) << ShiftOf(visual->blue_mask));
    // Drawing on the root window is normally clipped by the windows above it; this mode paints
    // over them too.
    values.subwindow_mode = IncludeInferiors;
    GC gc = XCreateGC(display.get(), root, GCForeground | GCSubwindowMode, &values);
    XFillRectangle(display.get(), root, gc, area.x, area.y, area.width, area.height);
    XFreeGC(display.get(), gc);
    // Waits until the server has handled the fill, so a caller can read the screen right after.
    XSync(display.get(), False);
}
