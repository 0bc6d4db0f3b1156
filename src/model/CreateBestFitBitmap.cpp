#include "model/CreateBestFitBitmap.h"

#include <wx/image.h>

#include <algorithm>

wxBitmap CreateBestFitBitmap(wxImage& image, unsigned long height)
{
    if (!image.IsOk())
        return wxNullBitmap;
    const unsigned long imageHeight = static_cast<unsigned long>(image.GetHeight());
    if (height > 0 && imageHeight > height)
    {
        // Whole-number arithmetic: a scale factor in floating point loses a pixel on
        // exact ratios such as 322 x 161 to 100 pixels high.
        const unsigned long width = static_cast<unsigned long>(image.GetWidth()) * height /
                                    imageHeight;
        image.Rescale(std::max(1, static_cast<int>(width)), static_cast<int>(height),
                      wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(image);
}
