/*
 * Turns a spherical JPEG into cube faces in three stages: decode the whole picture into one RGB
 * buffer, remap rows of all faces in parallel, then encode the faces in parallel. The decoded
 * buffer is only read after the first stage, and each remapping job writes its own row, so the
 * stages need no locks. Encoding starts once all the remapping threads have been joined, as it
 * needs complete faces.
 */
#include "FacesAnchor.h"

#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

namespace
{
// libjpeg's default error handler ends the process, which is all a benchmark needs.
bool Decode(const std::string& path, std::vector<unsigned char>& rgb, int& width, int& height)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Has to sit between the two calls: reading the header fills in the default output format, and
    // starting the decompression fixes it. The output size used below is set by the start call.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    rgb.resize(static_cast<size_t>(width) * height * 3);
    while (info.output_scanline < info.output_height)
    {
        // libjpeg advances output_scanline as it delivers rows, which both moves this pointer and
        // ends the loop.
        JSAMPROW row = rgb.data() + static_cast<size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return true;
}

bool Encode(const std::string& path, const unsigned char* rgb, int side)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = info.image_height = static_cast<JDIMENSION>(side);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW row = const_cast<unsigned char*>(rgb) + static_cast<size_t>(info.next_scanline) * side * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes what stdio still buffers, so a full disk may show up only here.
    return std::fclose(file) == 0;
}

// One square face in RGB, top row first. The pixels are allocated at full size before any thread
// starts, so that rows can be filled in any order.
struct Face
{
    int m_nSide;
    int m_nIndex; // 0..3 a quarter turn apart, 4 up, 5 down
    std::vector<unsigned char> m_pixels;
};

// One row of a face: the direction through each pixel, turned to longitude and
// latitude, sampled bilinearly with the columns wrapping round.
void RemapRow(const unsigned char* rgb, int width, int height, Face& face, int y)
{
    const double pi = 3.14159265358979323846;
    const int n = face.m_nSide;
    // Taken at pixel centres and running downwards: with n = 500, row 0 gives 0.998 and row 499
    // gives -0.998.
    const double v = 1.0 - 2.0 * (y + 0.5) / n;
    unsigned char* out = face.m_pixels.data() + static_cast<size_t>(y) * n * 3;
    for (int x = 0; x < n; ++x, out += 3)
    {
        const double u = 2.0 * (x + 0.5) / n - 1.0;
        double dx, dy, dz; // dz forward, dy up
        if (face.m_nIndex < 4)
        {
            const double turn = face.m_nIndex * pi / 2;
            // Face 0 looks along (u, v, 1); a quarter turn makes face 1 look along (1, v, -u), to
            // the right.
            dx = u * std::cos(turn) + std::sin(turn);
            dz = std::cos(turn) - u * std::sin(turn);
            dy = v;
        }
        else
        {
            // The signs make both faces join the front one: the bottom edge of the upper face (v
            // near -1) and the top edge of the lower face (v near 1) point forward.
            const double sign = face.m_nIndex == 4 ? 1.0 : -1.0;
            dx = u;
            dy = sign;
            dz = -sign * v;
        }
        const double lon = std::atan2(dx, dz);
        const double lat = std::atan2(dy, std::sqrt(dx * dx + dz * dz));
        // Straight ahead lands in the middle of the picture: at width 8000, longitude 0 gives
        // 3999.5, halfway between columns 3999 and 4000.
        const double sx = (lon / (2 * pi) + 0.5) * width - 0.5;
        // Rows stop at the poles instead of wrapping. As sy is never negative, the plain cast
        // below rounds it down.
        const double sy = std::clamp((0.5 - lat / pi) * height - 0.5, 0.0, height - 1.0);
        const int x0 = static_cast<int>(std::floor(sx));
        const int y0 = static_cast<int>(sy);
        const double fx = sx - x0;
        const double fy = sy - y0;
        // At longitude -pi, sx is -0.5 and x0 is -1; C++ keeps the sign in %, so the width is
        // added back to reach column 7999 of 8000, whose neighbour xb is column 0.
        const int xa = (x0 % width + width) % width;
        const int xb = (xa + 1) % width;
        const int y1 = std::min(y0 + 1, height - 1);
        const unsigned char* r0 = rgb + static_cast<size_t>(y0) * width * 3;
        const unsigned char* r1 = rgb + static_cast<size_t>(y1) * width * 3;
        for (int k = 0; k < 3; ++k)
        {
            const double top = r0[xa * 3 + k] * (1 - fx) + r0[xb * 3 + k] * fx;
            const double bottom = r1[xa * 3 + k] * (1 - fx) + r1[xb * 3 + k] * fx;
            out[k] = static_cast<unsigned char>(top * (1 - fy) + bottom * fy + 0.5);
        }
    }
}

// Calls work(i) once for each i below count, in no fixed order, from one thread per core. Threads
// draw the next index from a shared counter, so slow items do not hold up the rest. It joins them
// all before returning, which lets callers capture locals by reference.
template <class Work>
void OnThreads(int count, const Work& work)
{
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t)
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++)
                work(i);
        });
    for (std::thread& thread : threads)
        thread.join();
}
} // namespace

bool MakeAnchorFaces(const std::string& picture, const std::vector<int>& sides,
                     const std::string& dir)
{
    std::vector<unsigned char> rgb;
    int width = 0;
    int height = 0;
    if (!Decode(picture, rgb, width, height))
        return false;
    std::vector<Face> faces;
    // Holds the face's index and not its address, since faces may move in memory while it still
    // grows.
    std::vector<std::pair<size_t, int>> rows; // (face, row)
    for (const int side : sides)
        for (int index = 0; index < 6; ++index)
        {
            faces.push_back({side, index, std::vector<unsigned char>(size_t(side) * side * 3)});
            for (int y = 0; y < side; ++y)
                rows.emplace_back(faces.size() - 1, y);
        }
    OnThreads(static_cast<int>(rows.size()), [&](int i) {
        RemapRow(rgb.data(), width, height, faces[rows[i].first], rows[i].second);
    });
    // Several threads may clear it, and none sets it back. A failed face does not stop the others
    // from being written.
    std::atomic<bool> ok{true};
    OnThreads(static_cast<int>(faces.size()), [&](int i) {
        const Face& face = faces[i];
        const std::string path =
            dir + "/face" + std::to_string(face.m_nSide) + "_" + std::to_string(face.m_nIndex) + ".jpg";
        if (!Encode(path, face.m_pixels.data(), face.m_nSide))
            ok = false;
    });
    return ok;
}
