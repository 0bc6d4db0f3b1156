/*
 * Paints a window through cairo, showing a recorded pattern again while the client size, scroll
 * position and transform still match those stored with it and Invalidate has not been called.
 * Otherwise a paint of the whole window is recorded and then shown, and a partial one is drawn
 * directly.
 */
#include "wxWidgetsEx/PaintCache.h"

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/region.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

PaintCache::PaintCache() = default;
PaintCache::~PaintCache() = default;

void PaintCache::PatternRelease::operator()(cairo_pattern_t* pattern) const
{
    cairo_pattern_destroy(pattern);
}

void PaintCache::Paint(wxWindow& window, const std::function<void(wxDC&)>& draw)
{
    wxPaintDC dc(&window);
    wxGraphicsContext* context = dc.GetGraphicsContext();
    auto* target = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    // Without a native cairo context there is nothing to record on, so the drawing goes straight
    // to the window.
    if (!target)
    {
        draw(dc);
        return;
    }
    const wxSize size = window.GetClientSize();
    const auto* scrolled = dynamic_cast<const wxScrollHelperBase*>(&window);
    const wxPoint viewStart = scrolled ? scrolled->GetViewStart() : wxPoint();
    cairo_matrix_t matrix;
    cairo_get_matrix(target, &matrix);
    const std::array<double, 6> transform{matrix.xx, matrix.yx, matrix.xy,
                                          matrix.yy, matrix.x0, matrix.y0};
    if (!m_pPicture || m_bStale || size != m_size || viewStart != m_ptViewStart ||
        transform != m_transform)
    {
        // A picture is kept only of the whole window: the toolkit clips a paint to what
        // it repaints.
        if (window.GetUpdateRegion().Contains(wxRect(size)) != wxInRegion)
        {
            // With no picture left, the following paints come back into this branch until one
            // covers the whole window.
            m_pPicture.reset();
            draw(dc);
            return;
        }
        // Until the group is popped, the drawing lands in it and not on the window, so a fresh
        // picture also reaches the window through the cairo_paint below.
        cairo_push_group_with_content(target, cairo_surface_get_content(cairo_get_target(target)));
        draw(dc);
        m_pPicture.reset(cairo_pop_group(target));
        m_transform = transform;
        m_size = size;
        m_ptViewStart = viewStart;
        m_bStale = false;
    }
    // The save and restore keep the picture from staying set as the context's source.
    cairo_save(target);
    cairo_set_source(target, m_pPicture.get());
    cairo_paint(target);
    cairo_restore(target);
}
