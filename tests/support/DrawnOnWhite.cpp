/*
 * Paints into a memory bitmap, so no window is needed.
 */
#include "support/DrawnOnWhite.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

wxImage DrawnOnWhite(const wxSize& size, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(size, 24);
    {
        // The inner block ends the DC and so releases the bitmap before it is read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}
