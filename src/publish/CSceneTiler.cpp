/*
 * Turns a JPEG picture into tiles and a small preview in a single pass over its rows. TileJpeg
 * reads the source from top to bottom, fills a band of 512 rescaled rows and hands its tiles to
 * worker threads, which encode them while the other band fills. TargetSize and CanStream are meant
 * to be asked first, since TileJpeg takes the target size as given. The reading thread and the
 * workers share the two bands, so a band may be refilled only after WaitFor has seen its last tile
 * done.
 */
#include "publish/CSceneTiler.h"

#include "publish/JpegReader.h"
#include "publish/PublishHelpers.h"

#include <wx/image.h>
#include <wx/intl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Encodes with the toolkit's settings: RGB input, the library's defaults, the quality
// with baseline tables.
bool EncodeRows(jpeg_compress_struct& info, JpegError& error, FILE* file,
                const unsigned char* pixels, size_t stride, int width, int height, int quality)
{
    // A libjpeg error jumps back here and ends the function with false. The jump skips
    // destructors, so keep objects that need one out of this function; EncodeTile owns the file
    // and the compressor and releases them on both paths.
    if (setjmp(error.m_jump))
        return false;
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first, and they include a quality of
    // their own, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        // The stride is the width of the whole band, not of the tile, so each step lands on the
        // same tile's next row. libjpeg advances next_scanline itself.
        JSAMPROW rows[] = {const_cast<unsigned char*>(pixels + info.next_scanline * stride)};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

bool EncodeTile(const unsigned char* pixels, size_t stride, int width, int height, int quality,
                const wxString& path, std::string& message)
{
    FILE* file = OpenJpegFile(path, "wb");
    if (!file)
    {
        message = "cannot create the file";
        return false;
    }
    jpeg_compress_struct info{};
    JpegError error;
    // The error handler must be in place before jpeg_create_compress, which can already fail.
    InstallJpegErrorHandler(error, info.err);
    const bool encoded = EncodeRows(info, error, file, pixels, stride, width, height, quality);
    if (!encoded)
        message = error.m_szMessage;
    jpeg_destroy_compress(&info);
    // fclose stands first so that the file is closed even after a failed encoding. It also catches
    // buffered data that could not be written; message then stays empty.
    return std::fclose(file) == 0 && encoded;
}

// wxImage::Scale's bilinear sampling, one axis: the two source lines and their weights.
struct BilinearStep
{
    int m_nFirst;
    int m_nSecond;
    double m_dWeight; // of the second line
    double m_dRest;   // 1 - weight
};

std::vector<BilinearStep> BilinearSteps(int newSize, int oldSize)
{
    std::vector<BilinearStep> steps(static_cast<size_t>(newSize));
    const int last = oldSize - 1;
    auto fill = [last](BilinearStep& step, double position) {
        const int first = static_cast<int>(position);
        // The last line has no successor, so it is paired with itself.
        const int second = first == last ? first : first + 1;
        step.m_dWeight = position - static_cast<int>(position);
        step.m_dRest = 1.0 - step.m_dWeight;
        step.m_nFirst = std::clamp(first, 0, last);
        step.m_nSecond = std::clamp(second, 0, last);
    };
    if (newSize > 1)
    {
        const double factor = static_cast<double>(oldSize - 1) / (newSize - 1);
        for (int i = 0; i < newSize; ++i)
            fill(steps[i], static_cast<double>(i) * factor);
    }
    else if (newSize == 1)
        fill(steps[0], static_cast<double>(last) / 2.0);
    return steps;
}

// Blends along the columns in both source rows, then between the rows, and cuts off the fraction.
// With 150 from the upper row, 50 from the lower and a row weight of 0.25, the result is 112.5 +
// 12.5 = 125.
void BilinearRow(const unsigned char* first, const unsigned char* second, const BilinearStep& row,
                 const std::vector<BilinearStep>& columns, unsigned char* out)
{
    for (const BilinearStep& column : columns)
    {
        const unsigned char* a = first + column.m_nFirst * 3;
        const unsigned char* b = first + column.m_nSecond * 3;
        const unsigned char* c = second + column.m_nFirst * 3;
        const unsigned char* d = second + column.m_nSecond * 3;
        for (int k = 0; k < 3; ++k)
        {
            const double top = a[k] * column.m_dRest + b[k] * column.m_dWeight;
            const double bottom = c[k] * column.m_dRest + d[k] * column.m_dWeight;
            *out++ = static_cast<unsigned char>(top * row.m_dRest + bottom * row.m_dWeight);
        }
    }
}

// wxImage::Rescale's nearest-neighbour source index of each target pixel, in 16.16 steps.
std::vector<int> NearestIndex(int newSize, int oldSize)
{
    std::vector<int> index(static_cast<size_t>(newSize));
    // Rounding the step down keeps the last index below oldSize. From 1000 to 1024 the step is
    // 64000, so targets 0 and 1 both take source 0, target 2 takes 1 and target 1023 takes 999.
    // The indexes never decrease, which TileJpeg's row loop relies on. newSize must not be zero.
    const unsigned long delta = (static_cast<unsigned long>(oldSize) << 16) / newSize;
    unsigned long position = 0;
    for (int& i : index)
    {
        i = static_cast<int>(position >> 16);
        position += delta;
    }
    return index;
}

// Encoders of the tiles of two bands of rescaled rows: the reader fills one band while
// the workers encode the other.
class TileEncoders
{
public:
    struct Job
    {
        int m_nBand;
        // Points into the caller's band without owning it; the pixels must stay unchanged until
        // WaitFor returns for that band.
        const unsigned char* m_pPixels;
        size_t m_nStride;
        int m_nWidth;
        int m_nHeight;
        wxString m_strPath;
    };

    // The threads start in the constructor's body, when the mutex, the conditions and the queue
    // already exist, though they are declared after m_workers.
    TileEncoders(int quality, unsigned threads) : m_nQuality(quality)
    {
        for (unsigned i = 0; i < threads; ++i)
            m_workers.emplace_back([this] { Work(); });
    }
    // Workers leave only once the queue is empty, so jobs already submitted are still encoded
    // before the join ends. The flag is set under the lock so that a worker about to sleep cannot
    // miss it.
    ~TileEncoders()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        for (std::thread& worker : m_workers)
            worker.join();
    }
    TileEncoders(const TileEncoders&) = delete;
    TileEncoders& operator=(const TileEncoders&) = delete;

    void Submit(Job job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Counted under the same lock that queues the job; otherwise WaitFor could see zero
            // while a tile is still due.
            ++m_nPending[job.m_nBand];
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }
    void WaitFor(int band)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return m_nPending[band] == 0; });
    }
    // The first failure, as "path: reason"; empty while all went well.
    wxString GetError()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_strError;
    }

private:
    void Work()
    {
        for (;;)
        {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
                // An empty queue after the wait can only mean that the encoders are stopping.
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            std::string message;
            // Encoding runs without the lock, which is what lets the workers run side by side.
            const bool ok = EncodeTile(job.m_pPixels, job.m_nStride, job.m_nWidth, job.m_nHeight,
                                       m_nQuality, job.m_strPath, message);
            {
                // The error is stored before the count drops, so whoever returns from WaitFor
                // finds it through GetError. The first failure in time is kept, not the first in
                // tile order.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!ok && m_strError.empty())
                    m_strError = job.m_strPath + ": " + wxString::FromUTF8(message.c_str());
                --m_nPending[job.m_nBand];
            }
            m_done.notify_all();
        }
    }

    const int m_nQuality;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    // Tiles per band that are queued or being encoded.
    int m_nPending[2] = {0, 0};
    bool m_bStop = false;
    wxString m_strError;
};

unsigned EncoderThreads()
{
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into one
    // thread.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores, 1u, 8u);
}
} // namespace

wxSize CSceneTiler::TargetSize(SceneType type, const wxSize& picture)
{
    const int w = picture.x;
    const int h = picture.y;
    switch (type)
    {
    case SCENE_CYLINDRICAL:
        return wxSize(RoundSceneSide(w), RoundSceneSide(h));
    case SCENE_CUBIC:
        // Both sides come from the rounded face, so the strip stays exactly six squares long.
        if (w == 6 * h)
            return wxSize(6 * RoundSceneSide(h), RoundSceneSide(h));
        if (h == 6 * w)
            return wxSize(RoundSceneSide(w), 6 * RoundSceneSide(w));
        return wxSize(0, 0);
    case SCENE_STILL_IMAGE:
        return picture;
    default:
        return wxSize(2 * RoundSceneSide(h), RoundSceneSide(h));
    }
}

wxSize CSceneTiler::PreviewSize(SceneType type, const wxSize& picture)
{
    switch (type)
    {
    case SCENE_CYLINDRICAL:
    case SCENE_STILL_IMAGE:
        if (picture.x <= 0)
            return wxSize(0, 0);
        // A 4000 × 1000 picture gives 1000 × 250. An extremely flat one can come out with height
        // 0, and TileJpeg then writes no preview.
        return wxSize(1000, static_cast<int>(picture.y * 1000.0 / picture.x));
    case SCENE_CUBIC:
        if (picture.x == 6 * picture.y)
            return wxSize(1536, 256);
        if (picture.y == 6 * picture.x)
            return wxSize(256, 1536);
        return wxSize(0, 0);
    default:
        return wxSize(1000, 500);
    }
}

wxString CSceneTiler::TileName(SceneType type, const wxSize& target, int row, int col)
{
    int level = 0;
    if (type == SCENE_CUBIC)
    {
        // Tiles along one face's edge. In a 6144 × 1024 strip that is 2, so column 5 becomes level
        // 2, column 1, and the name is 0_2_0_1.jpg. The lower bound of 1 keeps the divisions below
        // valid for faces smaller than a tile.
        const int perFace = std::max(1, std::min(target.x, target.y) / TILE);
        if (target.x > target.y)
        {
            level = col / perFace;
            col %= perFace;
        }
        else
        {
            level = row / perFace;
            row %= perFace;
        }
    }
    return wxString::Format("0_%d_%d_%d.jpg", level, row, col);
}

bool CSceneTiler::SavePreview(const wxImage& preview, bool blur, const wxString& folder)
{
    const wxImage shown = blur ? preview.Blur(10) : preview.ConvertToGreyscale();
    return shown.SaveFile(folder + "preview.jpg", wxBITMAP_TYPE_JPEG);
}

bool CSceneTiler::ReadJpegSize(const wxString& path, wxSize& size)
{
    JpegReader reader;
    if (!reader.Open(path))
        return false;
    size = reader.GetSize();
    return size.x > 0 && size.y > 0;
}

bool CSceneTiler::CanStream(const wxSize& picture, const wxSize& target)
{
    if (target.x <= 0 || target.y <= 0)
        return false;
    // Equal sizes would also match the whole-factor test below, with factor 1, but they need no
    // averaging.
    if (picture == target)
        return true;
    // Both sides must shrink by whole factors to be refused: 4096 × 2048 to 2048 × 1024 is, 5000 ×
    // 2500 to 4608 × 2304 is not.
    return !(picture.x % target.x == 0 && picture.x >= target.x && picture.y % target.y == 0 &&
             picture.y >= target.y);
}

bool CSceneTiler::TileJpeg(const wxString& path, SceneType type, const wxSize& target,
                           int quality, bool blur, const wxString& folder, wxArrayString& tiles,
                           wxString& error)
{
    JpegReader reader;
    if (!reader.Open(path) || !reader.Start())
    {
        error = wxString::Format(_("Cannot read the scene picture %s: %s"), path,
                                 wxString::FromUTF8(reader.GetMessage()));
        return false;
    }
    const wxSize source = reader.GetSize();
    const size_t sourceRow = static_cast<size_t>(source.x) * 3;
    const size_t targetRow = static_cast<size_t>(target.x) * 3;
    std::vector<unsigned char> current(sourceRow);
    std::vector<unsigned char> previous(sourceRow);
    // Memory depends on the width only: at a target width of 8192 each band takes 8192 * 3 * 512
    // bytes, 12 MiB.
    std::vector<unsigned char> bands[2] = {std::vector<unsigned char>(targetRow * TILE),
                                           std::vector<unsigned char>(targetRow * TILE)};

    const std::vector<int> nearestRows = NearestIndex(target.y, source.y);
    std::vector<size_t> nearestColumns(static_cast<size_t>(target.x));
    {
        const std::vector<int> columns = NearestIndex(target.x, source.x);
        for (size_t i = 0; i < columns.size(); ++i)
            nearestColumns[i] = static_cast<size_t>(columns[i]) * 3;
    }

    const wxSize previewSize = PreviewSize(type, source);
    const bool hasPreview = previewSize.x > 0 && previewSize.y > 0;
    wxImage preview;
    std::vector<BilinearStep> previewRows, previewColumns;
    if (hasPreview)
    {
        // Left uncleared, because a complete read fills every preview row.
        preview.Create(previewSize, false);
        previewRows = BilinearSteps(previewSize.y, source.y);
        previewColumns = BilinearSteps(previewSize.x, source.x);
    }

    // Rounded up, so a still image 1300 pixels wide gets 3 columns, the last 276 wide.
    const int cols = (target.x + TILE - 1) / TILE;
    int nextPreview = 0;
    int nextRow = 0;
    {
        // Declared after the bands, so that on an early return the workers are joined before the
        // pixels they read are freed.
        TileEncoders encoders(quality, EncoderThreads());
        for (int y = 0; y < source.y; ++y)
        {
            // The row read last becomes the previous one, and the older buffer is overwritten.
            std::swap(current, previous);
            if (!reader.ReadRow(current.data()))
            {
                error = wxString::Format(_("Cannot read the scene picture %s: %s"), path,
                                         wxString::FromUTF8(reader.GetMessage()));
                return false;
            }
            // A preview row is due as soon as its second source row has arrived. Its first row is
            // then either this one or the one before, so two row buffers are enough.
            for (; hasPreview && nextPreview < previewSize.y &&
                   previewRows[nextPreview].m_nSecond <= y;
                 ++nextPreview)
            {
                const BilinearStep& step = previewRows[nextPreview];
                const unsigned char* first =
                    step.m_nFirst == y ? current.data() : previous.data();
                BilinearRow(first, current.data(), step, previewColumns,
                            preview.GetData() + static_cast<size_t>(nextPreview) * previewSize.x * 3);
            }
            // One source row may fill several target rows when enlarging, or none when shrinking.
            for (; nextRow < target.y && nearestRows[nextRow] == y; ++nextRow)
            {
                const int bandIndex = (nextRow / TILE) % 2;
                std::vector<unsigned char>& band = bands[bandIndex];
                // Row 1024 goes back to band 0, whose tiles of rows 0 to 511 may still be in work;
                // writing sooner would mix new rows into them.
                if (nextRow % TILE == 0)
                    encoders.WaitFor(bandIndex);
                unsigned char* out = band.data() + static_cast<size_t>(nextRow % TILE) * targetRow;
                for (size_t offset : nearestColumns)
                {
                    const unsigned char* pixel = current.data() + offset;
                    *out++ = pixel[0];
                    *out++ = pixel[1];
                    *out++ = pixel[2];
                }
                if ((nextRow + 1) % TILE != 0 && nextRow + 1 != target.y)
                    continue;
                const int row = nextRow / TILE;
                // A full band gives 512. A still image 700 pixels high ends at row 699, and 699 %
                // 512 + 1 makes its last tiles 188 high.
                const int height = nextRow % TILE + 1;
                for (int col = 0; col < cols; ++col)
                {
                    const wxString tile = folder + TileName(type, target, row, col);
                    // Listed when queued, so after a failure the list can name tiles that were not
                    // written.
                    tiles.Add(tile);
                    encoders.Submit({bandIndex, band.data() + static_cast<size_t>(col) * TILE * 3,
                                     targetRow, std::min(TILE, target.x - col * TILE), height,
                                     tile});
                }
            }
        }
        // Both bands must be finished before the error is read, or a late failure would go
        // unnoticed.
        encoders.WaitFor(0);
        encoders.WaitFor(1);
        error = encoders.GetError();
    }
    if (!error.empty())
    {
        error = wxString::Format(_("Cannot write the scene tile %s"), error);
        return false;
    }
    if (hasPreview && !SavePreview(preview, blur, folder))
    {
        error = wxString::Format(_("Cannot write the scene preview in %s"), folder);
        return false;
    }
    return true;
}
