/*
 * Paints a synthetic panorama pixel by pixel and saves it as JPEG. One integer hash supplies all
 * the variation: interpolated it shapes clouds, rooftops, walls and ground, and taken raw it gives
 * the grain and picks the lit windows. No seed or state is kept between calls, so a given size
 * yields the same pixels each time.
 */
#include "BenchSphere.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
uint32_t Hash(uint32_t x, uint32_t y)
{
    // Unsigned arithmetic wraps on overflow by definition, so the large products are harmless.
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smooth value noise in 0..1 on a lattice of `cell` pixels, wrapping every `period` cells
// across so the picture's left and right edges meet.
double Smooth(int x, int y, int cell, int period)
{
    const int cx = x / cell;
    const int cy = y / cell;
    const double fx = double(x % cell) / cell;
    const double fy = double(y % cell) / cell;
    // Only columns wrap. At width 8000 the coarse cell is 250 pixels, so the last cell, 31, blends
    // towards 32 % 32 = 0, the first one.
    auto at = [&](int i, int j) { return (Hash(i % period, j) & 0xffff) / 65535.0; };
    const double top = at(cx, cy) * (1 - fx) + at(cx + 1, cy) * fx;
    const double bottom = at(cx, cy + 1) * (1 - fx) + at(cx + 1, cy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

unsigned char Clamp(double v)
{
    // Clamped before the cast, because converting an out-of-range double to unsigned char is
    // undefined.
    return static_cast<unsigned char>(std::clamp(v, 0.0, 255.0));
}
} // namespace

bool MakeBenchSphere(const wxString& path, int width, int height, int quality)
{
    wxImage image(width, height, false);
    if (!image.IsOk())
        return false;
    const int horizon = height / 2;
    const int coarse = std::max(1, width / 32);
    const int fine = std::max(1, width / 512);
    unsigned char* p = image.GetData();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x, p += 3)
        {
            const double grain = (Hash(x, y) & 15) - 7.5;
            double r;
            double g;
            double b;
            // Sampled at y = 0, so the roof height depends on the column alone: at most 4000 / 8 =
            // 500 rows above the horizon.
            const int building = static_cast<int>(Smooth(x, 0, coarse, 32) * height / 8);
            if (y < horizon - building)
            {
                const double t = double(y) / horizon;
                // Noise up to 0.45 leaves clear sky; the fine noise only thins the clouds that
                // remain.
                const double cloud = std::max(0.0, Smooth(x, y, coarse, 32) - 0.45) * 2.2 *
                                     (0.6 + 0.4 * Smooth(x, y, fine, 512));
                r = 70 + 110 * t + 150 * cloud;
                g = 120 + 90 * t + 120 * cloud;
                b = 200 + 40 * t + 40 * cloud;
            }
            else if (y < horizon)
            {
                const bool window = (x / 9) % 3 != 0 && (y / 14) % 2 == 0 && (Hash(x / 9, y / 14) & 3);
                const double wall = 60 + 60 * Smooth(x, 0, fine * 4, 128);
                r = window ? 230 : wall;
                g = window ? 210 : wall * 0.9;
                b = window ? 140 : wall * 0.8;
            }
            else
            {
                const double t = Smooth(x, y, fine, 512) * 0.7 + Smooth(x, y, coarse, 32) * 0.3;
                r = 70 + 80 * t;
                g = 90 + 90 * t;
                b = 40 + 50 * t;
            }
            p[0] = Clamp(r + grain);
            p[1] = Clamp(g + grain);
            p[2] = Clamp(b + grain);
        }
    }
    image.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    return image.SaveFile(path, wxBITMAP_TYPE_JPEG);
}
