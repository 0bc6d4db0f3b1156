#pragma once

#include <wx/image.h>

// The built-in grey-level pictures the scroll bars are recoloured from. Each part has a
// shape template (layer 0: the brightness of each pixel) and a shading layer (layer 1:
// light added on top); transparent pixels have alpha 0. The arrows are used as drawn.
enum ScrollBarPart
{
    SB_BAR,        // thumb, 26 x 17 lying
    SB_BTN_NORMAL, // button background, 18 x 17 lying
    SB_BTN_PRESSED,
    SB_TRACK,      // 1 x 17 lying
    SB_ARROW_FIRST, // left or up arrow, 18 x 17 lying
    SB_ARROW_LAST   // right or down arrow
};

// Sizes are given for the horizontal bar; the vertical one has them transposed.
wxImage ScrollBarPicture(ScrollBarPart part, bool vertical, int layer);
