/*
 * Recolours and fades bitmaps, measures hint text and converts colours between RGB and HSV. The
 * bitmap operations share one path: the bitmap becomes an image with alpha, its pixels are
 * rewritten in the image's buffers, and the caller's bitmap is replaced only at the end, so an
 * early false leaves it as it was.
 */
#include "model/ImageOps.h"

#include "model/Tooltip.h"
#include "wxWidgetsEx/FontFaceMap.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>

namespace
{
// The bitmap's picture with an alpha channel, or an invalid image.
wxImage PictureWithAlpha(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return wxImage();
    wxImage image = bitmap.ConvertToImage();
    // ForEachPixel writes through the alpha buffer, so a picture without one gets it here, opaque
    // except where the image has a mask.
    if (image.IsOk() && !image.HasAlpha())
        image.InitAlpha();
    return image;
}

// Hands perPixel a pointer to the pixel's three colour bytes and a reference to its alpha byte;
// the image must already have alpha.
template <class PerPixel>
void ForEachPixel(wxImage& image, PerPixel perPixel)
{
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const long count = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < count; ++i)
        perPixel(rgb + 3 * i, alpha[i]);
}
} // namespace

bool ChangeBgColor(wxBitmap& bitmap, wxColour colour, int pos)
{
    wxImage image = PictureWithAlpha(bitmap);
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    // The sample lies on the diagonal, so pos must be below both sides: in a 20 x 10 picture 9 is
    // the last one accepted.
    if (pos < 0 || pos >= image.GetWidth() || pos >= image.GetHeight())
        return false;
    // Copied before the loop, which overwrites the sampled pixel too.
    const unsigned char r = image.GetRed(pos, pos), g = image.GetGreen(pos, pos),
                        b = image.GetBlue(pos, pos);
    ForEachPixel(image, [&](unsigned char* px, unsigned char& alpha) {
        if ((px[0] == r && px[1] == g && px[2] == b) || alpha == 0)
        {
            px[0] = colour.Red();
            px[1] = colour.Green();
            px[2] = colour.Blue();
        }
    });
    bitmap = wxBitmap(image);
    return true;
}

bool ChangeBitmapOpacity(wxBitmap& bitmap, int percent, wxColour mask)
{
    wxImage image = PictureWithAlpha(bitmap);
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    // Multiplying first keeps the precision of whole numbers: 50 percent gives 12750 / 100 = 127.
    const unsigned char a = static_cast<unsigned char>(percent * 255 / 100);
    ForEachPixel(image, [&](unsigned char* px, unsigned char& alpha) {
        const bool masked = px[0] == mask.Red() && px[1] == mask.Green() && px[2] == mask.Blue();
        alpha = masked ? 0 : a;
    });
    bitmap = wxBitmap(image);
    return true;
}

bool ChangeBitmapOpacity(wxBitmap& bitmap, int percent)
{
    wxImage image = PictureWithAlpha(bitmap);
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    const unsigned char a = static_cast<unsigned char>(percent * 255 / 100);
    ForEachPixel(image, [&](unsigned char*, unsigned char& alpha) { alpha = a; });
    bitmap = wxBitmap(image);
    return true;
}

bool ChangeBitmapOpacityNew(wxBitmap& bitmap, int percent)
{
    wxImage image = PictureWithAlpha(bitmap);
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    image = PictureWithAlpha(wxBitmap(image));
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    ForEachPixel(image, [&](unsigned char*, unsigned char& alpha) {
        // The present alpha is scaled, so repeated calls add up: 200 at 50 percent becomes 100,
        // then 50.
        if (alpha != 0)
            alpha = static_cast<unsigned char>(percent * alpha / 100);
    });
    bitmap = wxBitmap(image);
    return true;
}

wxFont TooltipFont(const Tooltip& font)
{
    wxFontInfo info(FontFaceMap::DrawnPointSize(font.m_nPointSize));
    info.FaceName(font.m_strFaceName);
    if (font.m_bBold)
        info.Bold();
    if (font.m_bItalic)
        info.Italic();
    return wxFont(info);
}

void CalTextSize(wxString text, Tooltip font, int& width, int& height)
{
    // A memory DC needs a bitmap selected before it can be used; the 100 x 100 size does not limit
    // the measured extent.
    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    dc.SetFont(TooltipFont(font));
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    width = w;
    height = h;
}

wxImage::HSVValue wxRGBToHSV(wxImage::RGBValue rgb)
{
    const double r = rgb.red / 255.0, g = rgb.green / 255.0, b = rgb.blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    // Greys have no hue, and leaving here keeps the divisions by d and max below from dividing by
    // zero.
    if (d == 0)
        return wxImage::HSVValue(0.0, 0.0, max);
    double hue;
    // The hue is counted in sixths of a turn, starting from the largest channel: pure blue gives
    // 4, then 4 / 6 = 0.667.
    if (max == r)
        hue = (g - b) / d;
    else if (max == g)
        hue = 2 + (b - r) / d;
    else
        hue = 4 + (r - g) / d;
    hue /= 6;
    // A red with more blue than green comes out negative: (255, 0, 51) gives -0.2 / 6 = -0.033,
    // which wraps to 0.967.
    if (hue < 0)
        hue += 1;
    return wxImage::HSVValue(hue, d / max, max);
}

wxImage::RGBValue wxHSVToRGB(wxImage::HSVValue hsv)
{
    const double v = hsv.value, s = hsv.saturation;
    auto byte = [](double c) { return static_cast<unsigned char>(c * 255); };
    if (s == 0)
        return wxImage::RGBValue(byte(v), byte(v), byte(v));
    double h6 = hsv.hue * 6;
    // A hue of 1 is a full turn, red again; without this, i would be 6 and the default case would
    // draw a saturated red as magenta.
    if (h6 >= 6)
        h6 = 0;
    const int i = static_cast<int>(h6);
    const double f = h6 - i;
    // Within a sector p is the lowest channel, q falls and t rises. Hue 0.25 at full saturation
    // and value gives sector 1 with f = 0.5, so (127, 255, 0).
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i)
    {
    case 0: return wxImage::RGBValue(byte(v), byte(t), byte(p));
    case 1: return wxImage::RGBValue(byte(q), byte(v), byte(p));
    case 2: return wxImage::RGBValue(byte(p), byte(v), byte(t));
    case 3: return wxImage::RGBValue(byte(p), byte(q), byte(v));
    case 4: return wxImage::RGBValue(byte(t), byte(p), byte(v));
    default: return wxImage::RGBValue(byte(v), byte(p), byte(q));
    }
}
