/*
 * Shrinks a picture to a given height for use as a bitmap; a height of 0 leaves the size alone.
 */
#include "panels/CreateBestFitBitmap.h"

#include <wx/image.h>

wxBitmap CreateBestFitBitmap(wxImage& image, unsigned long height)
{
    if (!image.IsOk())
        return wxNullBitmap;
    const unsigned long imageHeight = static_cast<unsigned long>(image.GetHeight());
    if (height > 0 && imageHeight > height)
    {
        // Multiplies before dividing to keep precision: 800x600 at height 100 gives 80000 / 600 =
        // 133. A 3x600 picture would give 0, hence the minimum of 1.
        const int width = std::max(1, static_cast<int>(image.GetWidth() * height / imageHeight));
        image.Rescale(width, static_cast<int>(height), wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(image);
}
