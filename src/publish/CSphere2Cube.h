#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class CPublishProgressDialog;

// Turns an equirectangular RGB picture (the toolkit image's layout: rows of RGB triples
// without gaps) into the six faces of a cube of side N = (int)(2·height/π + 0.5). Side
// by side the faces make the strip, 6N × N: 0..3 the side faces a quarter turn apart
// (face 2 centred on the picture's middle column, face 0 on its edges), 4 up, 5 down.
// Each strip pixel is a bilinear sample of the picture, wrapping across its edges. A
// picture narrower than 2:1 is sampled as if first stretched to 2:1, so no sample falls
// past its rows; a wider one keeps square pixels and its columns past twice its height
// are not used. Rows are spread over threads.
class CSphere2Cube
{
public:
    // Face side for a picture `height` rows high.
    static int CalCubeHeight(int height);

    // `face` 0 makes the whole strip, 6N × N; `face` f in 1..6 only face f − 1, N × N.
    // Gives 1 with `out` a malloc'd buffer the caller owns (so wxImage::SetData can take
    // it), or -1 with `out` null when the picture is empty or the buffer cannot be had.
    // With `progress` it reports `progressFrom` first, then after rows 0, 100, 200, … the
    // share of rows done (0..100), and gives -1 once a report answered false; a cancel
    // thrown by a report passes through. `progressTo` is not used.
    int Convert2Cube(const unsigned char* rgb, int width, int height, unsigned char*& out,
                     CPublishProgressDialog* progress, int progressFrom, int progressTo,
                     int face);
    // True once a progress report answered false; it stays so for this converter.
    bool IsCancelled() const { return !m_bGoOn; }

    // Face `face` (0..5) at side × side as wxImage::Rescale with nearest-neighbour
    // resampling makes it from the whole N × N face, into `out` (side·side·3 bytes).
    // Only the pixels kept are sampled.
    bool SampleFaces(const unsigned char* rgb, int width, int height, int side,
                     unsigned char* const out[6]);
    // The strip scaled to stripWidth × stripHeight as wxImage::Scale with bilinear
    // resampling makes it, into `out`; only the strip pixels that scaling reads are
    // sampled.
    bool SampleStripScaled(const unsigned char* rgb, int width, int height, int stripWidth,
                           int stripHeight, unsigned char* out);

    int GetCubeHeight() const { return m_nCubeHeight; }

private:
    // Called once per sampled row, from any worker thread, with the row's position in
    // `rows` and its pixels at `columns`.
    using RowSink = std::function<void(size_t, const unsigned char*)>;

    // Reports `percent` to the progress dialog; false, kept in the go-on flag, once it
    // answers false.
    bool SetProgress(int percent);
    // Fixes N and the scales for a width × height picture; false for an empty one.
    bool Prepare(const unsigned char* rgb, int width, int height);
    // Strip pixels at strip `columns` (0..6N−1) of strip `rows` (0..N−1).
    void SampleRows(const unsigned char* rgb, const std::vector<int>& columns,
                    const std::vector<int>& rows, const RowSink& sink) const;

    int m_nCubeHeight = 0;
    int m_nStripWidth = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
    double m_dScale = 0;  // H / π, pixels per radian down
    double m_dScaleX = 0; // across: H / π, or W / 2π for a picture narrower than 2:1
    CPublishProgressDialog* m_pProgress = nullptr; // not owned
    bool m_bGoOn = true;
};
