// Reads a panorama canvas's inner state and draws it on demand, for tests only. The
// pointers to members are taken through this derived class, which is never built.
#pragma once

#include "PanoGLView/panoInteractiveCanvas.h"

#include <wx/colour.h>

#include <vector>

class CanvasProbe : public panoInteractiveCanvas
{
public:
    static const CBoundaries& Limits(const panoInteractiveCanvas& canvas)
    {
        return canvas.*(&CanvasProbe::m_limits);
    }
    static double Zoom(const panoInteractiveCanvas& canvas) { return canvas.*(&CanvasProbe::m_zoom); }
    static wxRealPoint Offset(const panoInteractiveCanvas& canvas)
    {
        return canvas.*(&CanvasProbe::m_offset);
    }
    static bool UsesLimits(const panoInteractiveCanvas& canvas)
    {
        return canvas.*(&CanvasProbe::m_useBoundaries);
    }
    static const std::vector<GLuint>& Textures(const panoInteractiveCanvas& canvas)
    {
        return canvas.*(&CanvasProbe::m_textures);
    }
    static const std::vector<unsigned char>& VisibleTiles(const panoInteractiveCanvas& canvas)
    {
        return canvas.*(&CanvasProbe::m_visibleTiles);
    }
    static wxSize Tiles(const panoInteractiveCanvas& canvas)
    {
        return wxSize(canvas.*(&CanvasProbe::m_tilesX), canvas.*(&CanvasProbe::m_tilesY));
    }
    static wxSize TileSize(const panoInteractiveCanvas& canvas)
    {
        return wxSize(canvas.*(&CanvasProbe::m_tileWidth), canvas.*(&CanvasProbe::m_tileHeight));
    }
    static int TextureSize(const panoInteractiveCanvas& canvas)
    {
        return canvas.*(&CanvasProbe::m_textureSize);
    }
    static bool Ready(const panoInteractiveCanvas& canvas) { return canvas.*(&CanvasProbe::m_ready); }
    static bool Timing(const panoInteractiveCanvas& canvas)
    {
        return (canvas.*(&CanvasProbe::m_timer)).IsRunning();
    }
    // One tick of the navigation timer, as the event loop delivers it.
    static void Tick(panoInteractiveCanvas& canvas, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
        {
            wxTimerEvent event(canvas.*(&CanvasProbe::m_timer));
            canvas.ProcessWindowEvent(event);
        }
    }
    // Draws the panorama as a paint does and reads the pixel at client (x, y) back from
    // the frame before it is shown; the default point reads the centre.
    static wxColour DrawnAt(panoInteractiveCanvas& canvas, wxPoint at = wxDefaultPosition);
    // The still image as the paint draws it.
    static wxImage StillPicture(panoInteractiveCanvas& canvas);
};
