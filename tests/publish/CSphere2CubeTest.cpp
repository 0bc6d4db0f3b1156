#include "publish/CSphere2Cube.h"

#include "publish/CPublishProgressDialog.h"
#include "wxWidgetsEx/CustomException.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const double PI = 3.14159265358979323846;

struct Freer
{
    void operator()(unsigned char* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<unsigned char, Freer>;

// A picture with detail at every scale, so a sample from a wrong place shows.
wxImage Noise(int width, int height)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
        {
            p[0] = static_cast<unsigned char>((x * 7 + y * 3) % 256);
            p[1] = static_cast<unsigned char>(((x * 2654435761u + y * 40503u) >> 13) & 0xff);
            p[2] = static_cast<unsigned char>(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.07));
        }
    return image;
}

Buffer Convert(const wxImage& picture, int face, int& n)
{
    CSphere2Cube converter;
    unsigned char* out = nullptr;
    EXPECT_EQ(converter.Convert2Cube(picture.GetData(), picture.GetWidth(), picture.GetHeight(),
                                     out, nullptr, 0, 100, face),
              1);
    n = converter.GetCubeHeight();
    return Buffer(out);
}

// The conversion as first written down, one pixel at a time, with nothing precomputed.
namespace reference
{
double mod(double a, double b)
{
    if (b == 0)
        return a;
    if (a >= 0)
        return a - std::trunc(a / b) * b;
    return a - (std::trunc(a / b) - 1) * b;
}

void warp0(double n, double u, double v, double& theta, double& phi)
{
    theta = std::atan2(u, n);
    phi = std::atan(std::cos(std::atan2(u, n)) * v / n);
}

void warp1(double n, double u, double v, double& theta, double& phi)
{
    theta = std::atan2(u, v);
    phi = PI / 2 - std::atan(std::sqrt(u * u + v * v) / n);
}

void GetPosition(int n, int x2, int y2, double& theta, double& phi)
{
    const int d = 2 * n;
    const int k = x2 / d;
    const double u = x2 % d - n;
    const double v = y2 % d - n;
    if (k < 4)
    {
        warp0(n, u, v, theta, phi);
        theta += k * PI / 2;
        phi += PI / 2;
    }
    else if (k == 4)
    {
        warp1(n, u, v, theta, phi);
        phi = PI / 2 - phi;
    }
    else
    {
        warp1(n, u, -v, theta, phi);
        phi += PI / 2;
    }
    theta = mod(-theta, 2 * PI);
    phi = mod(phi, PI);
}

void resampling(int width, int height, const unsigned char* rgb, double x, double y,
                unsigned char* pixel)
{
    if (x < 0)
        x += width;
    if (y < 0)
        y = 0;
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = x0 + 1 > width - 1 ? 0 : x0 + 1;
    const int y1 = std::min(y0 + 1, height - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    auto at = [&](int px, int py, int c) { return rgb[(py * width + px) * 3 + c]; };
    for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<unsigned char>(
            at(x0, y0, c) * (1 - fx) * (1 - fy) + at(x0, y1, c) * (1 - fx) * fy +
            at(x1, y0, c) * fx * (1 - fy) + at(x1, y1, c) * fx * fy);
}
} // namespace reference

// Flat colours by direction: the zenith cap, the nadir cap, and between them four
// quarters of longitude, centred on column 0 (the picture's edges), W/4, W/2 and 3W/4.
const unsigned char CAP_UP[3] = {250, 250, 250};
const unsigned char CAP_DOWN[3] = {10, 10, 10};
const unsigned char QUARTER[4][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}};

wxImage ColouredByDirection(int width, int height)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
        {
            const unsigned char* colour = CAP_UP;
            if (y >= height * 3 / 4)
                colour = CAP_DOWN;
            else if (y >= height / 4)
                colour = QUARTER[static_cast<int>(std::fmod(x + width / 8.0, width) / (width / 4.0)) % 4];
            std::memcpy(p, colour, 3);
        }
    return image;
}
} // namespace

TEST(CSphere2CubeTest, FaceSizeFollowsThePictureHeight)
{
    struct Case
    {
        int height;
        int n;
    };
    for (const Case& c : {Case{2048, 1304}, Case{1000, 637}, Case{512, 326}, Case{4000, 2546},
                          Case{1, 1}})
        EXPECT_EQ(CSphere2Cube::CalCubeHeight(c.height), c.n) << c.height;

    // The whole strip is six faces side by side.
    const wxImage picture = Noise(200, 100);
    int n = 0;
    const Buffer strip = Convert(picture, 0, n);
    EXPECT_EQ(n, 64);
    ASSERT_TRUE(strip);
}

TEST(CSphere2CubeTest, EachFaceLooksTheWayItsNumberSays)
{
    // 2:1 with an even and an odd face size; narrower than 2:1, which is stretched to 2:1
    // (sampled with the height's scale across, face 2 would show the last quarter).
    struct Case
    {
        int width;
        int height;
    };
    for (const Case& c : {Case{200, 100}, Case{198, 99}, Case{151, 100}, Case{150, 101}})
    {
        const wxImage picture = ColouredByDirection(c.width, c.height);
        int n = 0;
        const Buffer strip = Convert(picture, 0, n);
        ASSERT_TRUE(strip);
        const int centre = n / 2; // the exact centre when n is odd
        auto pixel = [&](int face) {
            return strip.get() + (static_cast<size_t>(centre) * 6 * n + face * n + centre) * 3;
        };
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        for (int face = 0; face < 4; ++face)
            EXPECT_EQ(std::memcmp(pixel(face), QUARTER[face], 3), 0) << where << " face " << face;
        EXPECT_EQ(std::memcmp(pixel(4), CAP_UP, 3), 0) << where << " up";
        EXPECT_EQ(std::memcmp(pixel(5), CAP_DOWN, 3), 0) << where << " down";
    }
}

TEST(CSphere2CubeTest, OneFaceAloneIsItsColumnsOfTheStrip)
{
    const wxImage picture = Noise(210, 100);
    int n = 0;
    const Buffer strip = Convert(picture, 0, n);
    ASSERT_TRUE(strip);
    for (int face = 1; face <= 6; ++face)
    {
        int faceN = 0;
        const Buffer alone = Convert(picture, face, faceN);
        ASSERT_TRUE(alone);
        ASSERT_EQ(faceN, n);
        for (int row = 0; row < n; ++row)
            ASSERT_EQ(std::memcmp(alone.get() + static_cast<size_t>(row) * n * 3,
                                  strip.get() + (static_cast<size_t>(row) * 6 * n + (face - 1) * n) * 3,
                                  static_cast<size_t>(n) * 3),
                      0)
                << "face " << face << " row " << row;
    }
}

TEST(CSphere2CubeTest, StripIsWithinOneLevelOfThePlainConversion)
{
    // 2:1 pictures, an even face size (the odd one's exact nadir pixel is the one place
    // the plain conversion turns straight down into straight up).
    for (const wxSize size : {wxSize(200, 100), wxSize(240, 120)})
    {
        const wxImage picture = Noise(size.x, size.y);
        int n = 0;
        const Buffer strip = Convert(picture, 0, n);
        ASSERT_TRUE(strip);
        ASSERT_EQ(n % 2, 0);
        const double scale = size.y / PI;
        int worst = 0;
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < 6 * n; ++column)
            {
                double theta;
                double phi;
                reference::GetPosition(n, 2 * column + 1, 2 * row + 1, theta, phi);
                unsigned char expected[3];
                reference::resampling(size.x, size.y, picture.GetData(),
                                      (2 * PI - theta) * scale - 1, phi * scale, expected);
                const unsigned char* got =
                    strip.get() + (static_cast<size_t>(row) * 6 * n + column) * 3;
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(got[c] - expected[c]));
            }
        EXPECT_LE(worst, 1) << size.x << "x" << size.y;
    }
}

TEST(CSphere2CubeTest, KeptPixelsMatchTheToolkitsResamplingOfTheWholeStrip)
{
    const wxImage picture = Noise(1000, 500);
    int n = 0;
    const Buffer whole = Convert(picture, 0, n);
    ASSERT_TRUE(whole);
    wxImage strip(6 * n, n, whole.get(), true);

    // Faces as saved for a device: the whole face rescaled, nearest neighbour; smaller,
    // equal and (as the identity) the same size.
    for (const int side : {100, 250, n})
    {
        std::vector<wxImage> faces(6);
        unsigned char* targets[6];
        for (int face = 0; face < 6; ++face)
        {
            faces[face].Create(side, side, false);
            targets[face] = faces[face].GetData();
        }
        CSphere2Cube converter;
        ASSERT_TRUE(converter.SampleFaces(picture.GetData(), picture.GetWidth(),
                                          picture.GetHeight(), side, targets));
        for (int face = 0; face < 6; ++face)
        {
            const wxImage expected =
                strip.GetSubImage(wxRect(face * n, 0, n, n)).Scale(side, side, wxIMAGE_QUALITY_NORMAL);
            EXPECT_EQ(std::memcmp(expected.GetData(), faces[face].GetData(),
                                  static_cast<size_t>(side) * side * 3),
                      0)
                << "side " << side << " face " << face;
        }
    }

    // The small strip picture: the strip scaled bilinearly.
    for (const wxSize size : {wxSize(768, 128), wxSize(2000, 400)})
    {
        wxImage scaled(size.x, size.y, false);
        CSphere2Cube converter;
        ASSERT_TRUE(converter.SampleStripScaled(picture.GetData(), picture.GetWidth(),
                                                picture.GetHeight(), size.x, size.y,
                                                scaled.GetData()));
        const wxImage expected = strip.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
        EXPECT_EQ(std::memcmp(expected.GetData(), scaled.GetData(),
                              static_cast<size_t>(size.x) * size.y * 3),
                  0)
            << size.x << "x" << size.y;
    }
}

namespace
{
// A publish's progress window that records each report of a range and, from report
// `stopAt` on, answers false, or has its Cancel pressed first.
class ScriptedProgress : public CPublishProgressDialog
{
public:
    ScriptedProgress(size_t stopAt, bool press)
        : CPublishProgressDialog("Publish", "converting"), m_nStopAt(stopAt), m_bPress(press)
    {
    }

    using CPublishProgressDialog::Update;
    bool Update(int percent, bool, const wxString& message) override
    {
        m_reports.push_back(percent);
        if (m_reports.size() < m_nStopAt)
            return true;
        if (!m_bPress)
            return false;
        EnableAbort(false);
        return CPublishProgressDialog::Update(percent, true, message);
    }

    std::vector<int> m_reports;

private:
    size_t m_nStopAt;
    bool m_bPress;
};
} // namespace

TEST(CSphere2CubeTest, ReportsEveryHundredRowsAndStopsWhenTheProgressSaysSo)
{
    const wxImage picture = Noise(2000, 1000); // N = 637
    unsigned char* plain = nullptr;
    ASSERT_EQ(CSphere2Cube().Convert2Cube(picture.GetData(), 2000, 1000, plain, nullptr, 0, 100,
                                          0),
              1);
    const Buffer expected(plain);
    const size_t bytes = 6 * 637 * 637 * 3;

    {
        SCOPED_TRACE("followed to the end");
        ScriptedProgress progress(1000, false);
        CSphere2Cube converter;
        unsigned char* out = nullptr;
        ASSERT_EQ(converter.Convert2Cube(picture.GetData(), 2000, 1000, out, &progress, 5, 60, 0),
                  1);
        const Buffer strip(out);
        EXPECT_EQ(progress.m_reports, (std::vector<int>{5, 0, 15, 31, 47, 62, 78, 94}));
        EXPECT_EQ(std::memcmp(strip.get(), expected.get(), bytes), 0);
        EXPECT_FALSE(converter.IsCancelled());
    }
    {
        SCOPED_TRACE("answered false after row 100");
        ScriptedProgress progress(3, false);
        CSphere2Cube converter;
        unsigned char* out = reinterpret_cast<unsigned char*>(&converter);
        EXPECT_EQ(converter.Convert2Cube(picture.GetData(), 2000, 1000, out, &progress, 0, 100, 0),
                  -1);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(progress.m_reports, (std::vector<int>{0, 0, 15}));
        EXPECT_TRUE(converter.IsCancelled());
        // The converter stays stopped: a second picture is refused before any work.
        EXPECT_EQ(converter.Convert2Cube(picture.GetData(), 2000, 1000, out, &progress, 0, 100, 3),
                  -1);
        EXPECT_EQ(progress.m_reports.size(), 3u);
    }
    {
        SCOPED_TRACE("cancelled after row 0");
        ScriptedProgress progress(2, true);
        CSphere2Cube converter;
        unsigned char* out = nullptr;
        EXPECT_THROW(
            converter.Convert2Cube(picture.GetData(), 2000, 1000, out, &progress, 0, 100, 0),
            CustomException);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(progress.m_reports, (std::vector<int>{0, 0}));
    }
}

TEST(CSphere2CubeTest, RefusesWhatItCannotConvert)
{
    const wxImage picture = Noise(20, 10);
    CSphere2Cube converter;
    unsigned char* out = reinterpret_cast<unsigned char*>(&converter);
    EXPECT_EQ(converter.Convert2Cube(nullptr, 20, 10, out, nullptr, 0, 100, 0), -1);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<unsigned char*>(&converter);
    EXPECT_EQ(converter.Convert2Cube(picture.GetData(), 0, 10, out, nullptr, 0, 100, 0), -1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(converter.Convert2Cube(picture.GetData(), 20, 10, out, nullptr, 0, 100, 7), -1);
    EXPECT_EQ(out, nullptr);
}
