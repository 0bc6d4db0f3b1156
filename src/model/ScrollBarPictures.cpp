/*
 * Draws the scroll bar parts pixel by pixel, so no picture files are needed. ScrollBarPicture has
 * Lying draw the part for a horizontal bar, mostly through Box, and transposes the result for a
 * vertical one. Every drawing starts from a fully transparent Blank, and Put makes the pixels it
 * sets opaque.
 */
#include "model/ScrollBarPictures.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const int THICKNESS = 17;

wxImage Blank(int length)
{
    wxImage image(length, THICKNESS);
    image.SetRGB(wxRect(0, 0, length, THICKNESS), 255, 255, 255);
    // GetAlpha gives null until the image has an alpha channel, so this must come before the fill.
    image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + length * THICKNESS, 0);
    return image;
}

void Put(wxImage& image, int x, int y, unsigned char grey)
{
    image.SetRGB(x, y, grey, grey, grey);
    image.SetAlpha(x, y, 255);
}

// A rounded box: template greys with a darker outline, or a shading layer that lights
// the upper half.
wxImage Box(int length, int inset, unsigned char fill, unsigned char outline, int layer,
            bool pressed)
{
    wxImage image = Blank(length);
    const int top = inset, bottom = THICKNESS - 1 - inset;
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = 0; x < length; ++x)
        {
            const bool corner = (x == 0 || x == length - 1) && (y == top || y == bottom);
            // The four corner pixels stay transparent, which rounds the box.
            if (corner && length > 2)
                continue;
            const bool edge = y == top || y == bottom || x == 0 || x == length - 1;
            if (layer == 0)
                Put(image, x, y, edge ? outline : fill);
            else
            {
                // The light fades over the height and is capped at 120. With inset 0, bottom is
                // 16: row 7 gives 9 * 14 = 126, cut to 120, row 8 gives 112 and row 15 gives 14.
                // Pressed turns the fade upside down.
                const int lit = pressed ? (y - top) : (bottom - y);
                Put(image, x, y, static_cast<unsigned char>(edge ? 0 : std::min(120, lit * 14)));
            }
        }
    }
    return image;
}

wxImage Arrow(bool first)
{
    wxImage image = Box(18, 0, 230, 150, 0, false);
    // A triangle pointing to the start (first) or the end of the bar.
    for (int row = 0; row < 4; ++row)
    {
        // For the first arrow the tip is at x = 7, y = 8, and the last column, x = 10, runs from y
        // = 5 to 11. The other arrow mirrors this, with its tip at x = 10.
        const int x = first ? 7 + row : 10 - row;
        for (int y = 8 - row; y <= 8 + row; ++y)
            Put(image, x, y, 60);
    }
    return image;
}

wxImage Lying(ScrollBarPart part, int layer)
{
    switch (part)
    {
    case SB_BAR:
    {
        wxImage image = Box(26, 1, 170, 90, layer, false);
        if (layer == 0)
        {
            // Three grip lines, at x = 10, 12 and 14, drawn in the template only.
            for (int x = 10; x <= 15; x += 2)
                for (int y = 5; y <= 11; ++y)
                    Put(image, x, y, 110);
        }
        return image;
    }
    case SB_BTN_NORMAL: return Box(18, 0, 200, 120, layer, false);
    case SB_BTN_PRESSED: return Box(18, 0, 150, 90, layer, true);
    case SB_TRACK:
    {
        wxImage image = Blank(1);
        for (int y = 0; y < THICKNESS; ++y)
            Put(image, 0, y, layer == 0 ? 225 : static_cast<unsigned char>(y == 0 ? 40 : 0));
        return image;
    }
    case SB_ARROW_FIRST: return Arrow(true);
    case SB_ARROW_LAST: return Arrow(false);
    }
    return wxImage();
}
} // namespace

wxImage ScrollBarPicture(ScrollBarPart part, bool vertical, int layer)
{
    const wxImage image = Lying(part, layer);
    // Turning the lying picture about its diagonal makes the standing one.
    return vertical ? image.Rotate90(true).Mirror(true) : image;
}
