#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// The screen as the X server holds it. The toolkit's screen context may hand a test
// process pixels it kept from before, so a before/after comparison through it can pass
// without looking.

// The pixels of `area` of the root window, once everything the toolkit drew has reached
// the server.
wxImage ScreenImage(const wxRect& area);

// Fills `area` of the root window, windows over it included, with `colour`.
void PaintScreen(const wxRect& area, const wxColour& colour);
