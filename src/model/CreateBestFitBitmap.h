#pragma once

#include <wx/bitmap.h>

class wxImage;

// Shrinks the picture in place, proportions kept, to exactly `height` pixels when it is
// taller, and gives it as a bitmap; never enlarged, and a height of 0 keeps it whole. An
// invalid picture gives the null bitmap.
wxBitmap CreateBestFitBitmap(wxImage& image, unsigned long height);
