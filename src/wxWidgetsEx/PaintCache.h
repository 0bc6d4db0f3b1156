#pragma once

#include <wx/gdicmn.h>

#include <array>
#include <functional>
#include <memory>

class wxDC;
class wxWindow;
typedef struct _cairo_pattern cairo_pattern_t;

// A window's last paint, kept. The toolkit repaints a window on its own, for instance at
// every step of the overlay scroll bars' fade; such a repaint shows the kept picture
// instead of drawing everything again. The window drops it whenever it asks for a repaint
// itself, and a new size or scroll position drops it too.
class PaintCache
{
public:
    PaintCache();
    ~PaintCache();
    PaintCache(const PaintCache&) = delete;
    PaintCache& operator=(const PaintCache&) = delete;

    void Invalidate() { m_bStale = true; }
    // For the window's paint handler: shows the kept picture when it is up to date, else
    // paints through `draw` onto the window's paint context, keeping the picture when the
    // paint covers the whole window.
    void Paint(wxWindow& window, const std::function<void(wxDC&)>& draw);

private:
    struct PatternRelease
    {
        void operator()(cairo_pattern_t* pattern) const;
    };
    // Drawn on a surface of the window's own kind, so that it comes out pixel for pixel as
    // drawn on the window.
    std::unique_ptr<cairo_pattern_t, PatternRelease> m_pPicture;
    // Where the window's drawing went on the toolkit's surface when the picture was made.
    std::array<double, 6> m_transform{};
    wxSize m_size;
    wxPoint m_ptViewStart;
    bool m_bStale = true;
};
