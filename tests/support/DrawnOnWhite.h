#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <functional>

class wxDC;

// What `draw` paints on a white bitmap of `size`, read back as pixels.
wxImage DrawnOnWhite(const wxSize& size, const std::function<void(wxDC&)>& draw);
