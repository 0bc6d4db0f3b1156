#include "PanoGLView/CanvasProbe.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

wxColour CanvasProbe::DrawnAt(panoInteractiveCanvas& canvas, wxPoint at)
{
    // The back buffer holds the frame until the swap; after it, its content is undefined.
    if (!(canvas.*(&CanvasProbe::drawPanorama))())
    {
        ADD_FAILURE() << "the canvas could not be drawn";
        return *wxBLACK;
    }
    const wxSize client = canvas.GetClientSize();
    if (at == wxDefaultPosition)
        at = wxPoint(client.x / 2, client.y / 2);
    unsigned char pixel[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom.
    glReadPixels(at.x, client.y - 1 - at.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel);
    canvas.SwapBuffers();
    return wxColour(pixel[0], pixel[1], pixel[2]);
}

wxImage CanvasProbe::StillPicture(panoInteractiveCanvas& canvas)
{
    const wxSize client = canvas.GetClientSize();
    wxBitmap bitmap(client.x, client.y, 24);
    {
        wxMemoryDC dc(bitmap);
        (canvas.*(&CanvasProbe::showStill))(dc);
    }
    return bitmap.ConvertToImage();
}
