#pragma once

#include <wx/bitmap.h>

class wxImage;

// The picture scaled down in place, proportions kept, to `height` pixels when it is
// taller; never enlarged. An invalid picture gives the null bitmap.
wxBitmap CreateBestFitBitmap(wxImage& image, unsigned long height);
