#include "publish/CSphere2Cube.h"

#include "publish/CPublishProgressDialog.h"

#include <wx/log.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>

namespace
{
constexpr double PI = 3.14159265358979323846;

// Floored remainder; a negative exact multiple of b gives b.
double Mod(double a, double b)
{
    if (b == 0)
        return a;
    if (a >= 0)
        return a - std::trunc(a / b) * b;
    return a - (std::trunc(a / b) - 1) * b;
}

// One strip column: its face, its distance from the face centre in half pixels and, for
// a side face, the sample column and the slot of its distance (shared by the four side
// faces) in a row's table of angles down.
struct Column
{
    int m_nFace;
    double m_dU;
    double m_dCosLambda;
    double m_dSideX;
    int m_nSideSlot;
};

// Bilinear sample at (x, y): wraps across, clamps down; truncated, not rounded.
inline void Sample(const unsigned char* rgb, int width, int height, double x, double y,
                   unsigned char* pixel)
{
    if (x < 0)
        x += width;
    if (y < 0)
        y = 0;
    int x0 = static_cast<int>(x);
    if (x0 > width - 1) // a column a hair below 0 rounds up to the width
    {
        x0 -= width;
        x -= width;
    }
    int y0 = static_cast<int>(y);
    if (y0 > height - 1)
    {
        y0 = height - 1;
        y = y0;
    }
    const int x1 = x0 + 1 > width - 1 ? 0 : x0 + 1;
    const int y1 = std::min(y0 + 1, height - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    const double w00 = (1 - fx) * (1 - fy);
    const double w01 = (1 - fx) * fy;
    const double w10 = fx * (1 - fy);
    const double w11 = fx * fy;
    const size_t row0 = static_cast<size_t>(y0) * width;
    const size_t row1 = static_cast<size_t>(y1) * width;
    const unsigned char* p00 = rgb + (row0 + x0) * 3;
    const unsigned char* p01 = rgb + (row1 + x0) * 3;
    const unsigned char* p10 = rgb + (row0 + x1) * 3;
    const unsigned char* p11 = rgb + (row1 + x1) * 3;
    for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<unsigned char>(p00[c] * w00 + p01[c] * w01 + p10[c] * w10 +
                                              p11[c] * w11);
}

// The source index of each of newSize pixels when wxImage::Rescale resamples oldSize
// pixels with nearest-neighbour resampling (16.16 fixed point steps from 0).
std::vector<int> NearestIndices(int oldSize, int newSize)
{
    std::vector<int> indices(newSize);
    const long step = (static_cast<long>(oldSize) << 16) / newSize;
    long at = 0;
    for (int i = 0; i < newSize; ++i, at += step)
        indices[i] = static_cast<int>(at >> 16);
    return indices;
}

// The two source pixels and the weight of the second for each of newSize pixels when
// wxImage::Scale resamples oldSize pixels bilinearly: ends on ends, evenly between.
struct StripStep
{
    int m_nFirst;
    int m_nSecond;
    double m_dWeight;
};

std::vector<StripStep> StripSteps(int oldSize, int newSize)
{
    std::vector<StripStep> steps(newSize);
    const double factor = newSize > 1 ? double(oldSize - 1) / (newSize - 1) : 0;
    for (int i = 0; i < newSize; ++i)
    {
        const double at = newSize > 1 ? i * factor : (oldSize - 1) / 2.0;
        const int first = std::min(static_cast<int>(at), oldSize - 1);
        steps[i] = {first, std::min(first + 1, oldSize - 1), at - static_cast<int>(at)};
    }
    return steps;
}

// The sorted distinct entries of `values`, and for each value its place among them.
std::vector<int> Distinct(const std::vector<int>& values, std::vector<int>& place)
{
    std::vector<int> sorted(values);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    place.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        place[i] = static_cast<int>(
            std::lower_bound(sorted.begin(), sorted.end(), values[i]) - sorted.begin());
    return sorted;
}
} // namespace

int CSphere2Cube::CalCubeHeight(int height)
{
    // The doubling in single precision, as the faces have always been sized.
    return static_cast<int>(static_cast<float>(2 * height) / PI + 0.5);
}

bool CSphere2Cube::Prepare(const unsigned char* rgb, int width, int height)
{
    if (!rgb || width <= 0 || height <= 0)
        return false;
    m_nHeight = height;
    m_nWidth = width;
    m_nCubeHeight = std::max(1, CalCubeHeight(height));
    m_nStripWidth = 6 * m_nCubeHeight;
    m_dScale = height / PI;
    m_dScaleX = width < 2 * height ? width / (2 * PI) : m_dScale;
    return true;
}

void CSphere2Cube::SampleRows(const unsigned char* rgb, const std::vector<int>& columns,
                              const std::vector<int>& rows, const RowSink& sink) const
{
    const int n = m_nCubeHeight;
    const double half = n;
    const double full = 2 * PI;
    // Per column: what does not change down the strip. The side faces share a table of
    // angles down per distance from the face centre.
    std::vector<Column> table(columns.size());
    std::vector<int> slotOf(2 * static_cast<size_t>(n) + 1, -1);
    std::vector<double> slotCos;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const int x2 = 2 * columns[i] + 1;
        Column& column = table[i];
        column.m_nFace = x2 / (2 * n);
        const int u = x2 % (2 * n) - n;
        column.m_dU = u;
        column.m_nSideSlot = -1;
        column.m_dCosLambda = 0;
        column.m_dSideX = 0;
        if (column.m_nFace < 4)
        {
            const double lambda = std::atan2(column.m_dU, half);
            column.m_dCosLambda = std::cos(lambda);
            const double theta = Mod(-(lambda + column.m_nFace * PI / 2), full);
            column.m_dSideX = (full - theta) * m_dScaleX - 1;
            int& slot = slotOf[u + n];
            if (slot < 0)
            {
                slot = static_cast<int>(slotCos.size());
                slotCos.push_back(column.m_dCosLambda);
            }
            column.m_nSideSlot = slot;
        }
    }

    const unsigned char* source = rgb;
    const int width = m_nWidth;
    const int height = m_nHeight;
    const double scaleX = m_dScaleX;
    const double scaleY = m_dScale;
    std::atomic<size_t> next{0};
    constexpr size_t CHUNK = 4;
    auto work = [&] {
        std::vector<unsigned char> pixels(columns.size() * 3);
        std::vector<double> sideY(slotCos.size());
        for (size_t start = next.fetch_add(CHUNK); start < rows.size();
             start = next.fetch_add(CHUNK))
        {
            for (size_t r = start; r < std::min(start + CHUNK, rows.size()); ++r)
            {
                const double v = 2 * rows[r] + 1 - n;
                for (size_t s = 0; s < slotCos.size(); ++s)
                    sideY[s] = (std::atan(slotCos[s] * v / half) + PI / 2) * scaleY;
                unsigned char* pixel = pixels.data();
                for (const Column& column : table)
                {
                    double x;
                    double y;
                    if (column.m_nSideSlot >= 0)
                    {
                        x = column.m_dSideX;
                        y = sideY[column.m_nSideSlot];
                    }
                    else
                    {
                        const double u = column.m_dU;
                        const double up = PI / 2 - std::atan(std::sqrt(u * u + v * v) / half);
                        // Straight down stays straight down: its angle is π, which a
                        // reduction modulo π would turn into straight up.
                        const bool top = column.m_nFace == 4;
                        const double theta = Mod(-std::atan2(u, top ? v : -v), full);
                        x = (full - theta) * scaleX - 1;
                        y = (top ? PI / 2 - up : up + PI / 2) * scaleY;
                    }
                    Sample(source, width, height, x, y, pixel);
                    pixel += 3;
                }
                sink(r, pixels.data());
            }
        }
    };
    const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    const size_t wanted = std::min<size_t>(cores, (rows.size() + CHUNK - 1) / CHUNK);
    std::vector<std::thread> helpers;
    try
    {
        for (size_t t = 1; t < wanted; ++t)
            helpers.emplace_back(work);
    }
    catch (const std::system_error&)
    {
        // Fewer threads share the rows; this one takes part in any case.
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

bool CSphere2Cube::SetProgress(int percent)
{
    m_bGoOn = m_pProgress->Update(percent, true, wxString());
    return m_bGoOn;
}

int CSphere2Cube::Convert2Cube(const unsigned char* rgb, int width, int height,
                               unsigned char*& out, CPublishProgressDialog* progress,
                               int progressFrom, int, int face)
{
    out = nullptr;
    m_pProgress = progress;
    if (face < 0 || face > 6 || !Prepare(rgb, width, height))
        return -1;
    const int n = m_nCubeHeight;
    const int first = face == 0 ? 0 : (face - 1) * n;
    const int count = face == 0 ? m_nStripWidth : n;
    const size_t rowBytes = static_cast<size_t>(count) * 3;
    // Freed on every way out but success, a cancel thrown by a report included.
    std::unique_ptr<unsigned char, decltype(&std::free)> buffer(
        static_cast<unsigned char*>(std::malloc(rowBytes * n)), &std::free);
    if (!buffer)
    {
        wxLogError("R_S2C: fail to allocate memory size= %lu KB",
                   static_cast<unsigned long>(rowBytes * n / 1024));
        return -1;
    }
    if (m_pProgress && (!m_bGoOn || !SetProgress(progressFrom)))
        return -1;
    std::vector<int> columns(count);
    for (int c = 0; c < count; ++c)
        columns[c] = first + c;
    // Rows go in bands that end where a report is due, after rows 0, 100, 200, …; the
    // reports come from this thread, between the bands.
    const int step = m_pProgress ? 100 : n;
    for (int start = 0; start < n;)
    {
        const int end = std::min(n, start == 0 && m_pProgress ? 1 : start + step);
        std::vector<int> rows;
        for (int r = start; r < end; ++r)
            rows.push_back(r);
        SampleRows(rgb, columns, rows, [&](size_t r, const unsigned char* pixels) {
            std::copy(pixels, pixels + rowBytes, buffer.get() + rows[r] * rowBytes);
        });
        const int last = end - 1;
        if (m_pProgress && last % 100 == 0 && !SetProgress(100 * last / n))
            return -1;
        start = end;
    }
    out = buffer.release();
    return 1;
}

bool CSphere2Cube::SampleFaces(const unsigned char* rgb, int width, int height, int side,
                               unsigned char* const out[6])
{
    if (side <= 0 || !Prepare(rgb, width, height))
        return false;
    const int n = m_nCubeHeight;
    const std::vector<int> kept = NearestIndices(n, side);
    std::vector<int> columns;
    columns.reserve(6 * static_cast<size_t>(side));
    for (int face = 0; face < 6; ++face)
        for (int index : kept)
            columns.push_back(face * n + index);
    const size_t faceRow = static_cast<size_t>(side) * 3;
    SampleRows(rgb, columns, kept, [&](size_t r, const unsigned char* pixels) {
        for (int face = 0; face < 6; ++face)
            std::copy(pixels + face * faceRow, pixels + (face + 1) * faceRow,
                      out[face] + r * faceRow);
    });
    return true;
}

bool CSphere2Cube::SampleStripScaled(const unsigned char* rgb, int width, int height,
                                     int stripWidth, int stripHeight, unsigned char* out)
{
    if (stripWidth <= 0 || stripHeight <= 0 || !Prepare(rgb, width, height))
        return false;
    const std::vector<StripStep> across = StripSteps(m_nStripWidth, stripWidth);
    const std::vector<StripStep> down = StripSteps(m_nCubeHeight, stripHeight);
    // The strip pixels that scaling reads: a grid of a few columns and rows.
    std::vector<int> wantedColumns;
    for (const StripStep& step : across)
        wantedColumns.insert(wantedColumns.end(), {step.m_nFirst, step.m_nSecond});
    std::vector<int> wantedRows;
    for (const StripStep& step : down)
        wantedRows.insert(wantedRows.end(), {step.m_nFirst, step.m_nSecond});
    std::vector<int> columnAt;
    std::vector<int> rowAt;
    const std::vector<int> columns = Distinct(wantedColumns, columnAt);
    const std::vector<int> rows = Distinct(wantedRows, rowAt);
    const size_t gridRow = columns.size() * 3;
    std::vector<unsigned char> grid(gridRow * rows.size());
    SampleRows(rgb, columns, rows, [&](size_t r, const unsigned char* pixels) {
        std::copy(pixels, pixels + gridRow, grid.begin() + r * gridRow);
    });

    // As the toolkit blends: across first, then down, rounded at the end.
    unsigned char* pixel = out;
    for (int j = 0; j < stripHeight; ++j)
    {
        const unsigned char* upper = grid.data() + rowAt[2 * j] * gridRow;
        const unsigned char* lower = grid.data() + rowAt[2 * j + 1] * gridRow;
        const double dy = down[j].m_dWeight;
        for (int i = 0; i < stripWidth; ++i)
        {
            const size_t left = columnAt[2 * i] * 3;
            const size_t right = columnAt[2 * i + 1] * 3;
            const double dx = across[i].m_dWeight;
            for (int c = 0; c < 3; ++c)
            {
                const double top = upper[left + c] * (1.0 - dx) + upper[right + c] * dx;
                const double bottom = lower[left + c] * (1.0 - dx) + lower[right + c] * dx;
                *pixel++ = static_cast<unsigned char>(top * (1.0 - dy) + bottom * dy + 0.5);
            }
        }
    }
    return true;
}
