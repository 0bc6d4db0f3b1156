#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>

// A guide line dragged out of a ruler, in scrolled canvas pixels.
struct GuideLine
{
    wxPoint position;     // x of a vertical guide, y of a horizontal one
    wxPoint dragPosition; // equal to the position while the guide is not dragged
    int orientation = 0;  // wxHORIZONTAL or wxVERTICAL
};

WX_DECLARE_OBJARRAY(GuideLine, GuideLineArray);
