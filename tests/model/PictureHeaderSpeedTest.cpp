#include "model/PictureFile.h"
#include "model/PictureLoader.h"
#include "support/CraftedPictures.h"
#include "support/TempDirTest.h"

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <string>
#include <vector>

#include <time.h>

namespace
{
using PictureHeaderSpeedTest = TempDirTest;

// The time this thread has run, which a busy machine does not stretch.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename Run>
double SecondsOf(Run run)
{
    const double start = ThreadSeconds();
    run();
    return ThreadSeconds() - start;
}

template <typename Run>
double MedianSecondsOf(Run run)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i)
        times.push_back(SecondsOf(run));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The header check walks every chunk of a PNG and every entry of an icon before the
// decoder runs. It asked the file for each field, walked an icon's picture again for
// each entry that names it, and walked the chunks that an icon's pictures at different
// places run on into again for each picture: seconds to minutes where the decode takes a
// fraction of a second. Now it stays well below the toolkit's own decode of the same file.
TEST_F(PictureHeaderSpeedTest, TheHeaderCheckStaysASmallPartOfTheDecode)
{
    const wxImage small = CraftedPictures::Grainy(64, 48);
    const std::string png = CraftedPictures::Encode(small, wxBITMAP_TYPE_PNG);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"chunks.png", CraftedPictures::PngWithEmptyChunks(small, 1600000)},
        {"pieces.png", CraftedPictures::PngInOneByteChunks(CraftedPictures::Grainy(1024, 1024))},
        {"entries.ico",
         CraftedPictures::IconNaming(CraftedPictures::PngWithEmptyChunks(small, 10000), 200)},
        {"places.ico", CraftedPictures::IconOfPngsSharingChunks(png, 2000, 10000)},
    };
    for (const auto& c : cases)
    {
        // Any name does: the kind is found from the content.
        const wxString path = WriteFile(wxString(c.name) + ".picture", c.bytes);
        wxImage toolkit;
        bool decoded = false;
        const double decode = SecondsOf([&] {
            wxLogNull quiet;
            decoded = toolkit.LoadFile(path);
        });
        ASSERT_TRUE(decoded) << c.name;
        const double check = SecondsOf([&] {
            EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Check(path)) << c.name;
        });
        RecordProperty(std::string(c.name) + " check", std::to_string(check));
        RecordProperty(std::string(c.name) + " decode", std::to_string(decode));
        EXPECT_LT(check, decode / 2 + 0.05)
            << c.name << ": check " << check << " s, decode " << decode << " s";
        wxImage image;
        EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Load(path, image)) << c.name;
        EXPECT_EQ(toolkit.GetSize(), image.GetSize()) << c.name;
    }
}

// The check read the file's last bytes through the stream that the decode then read,
// and the toolkit shrinks that stream's buffer to its last short read: the decode asked
// the file again for every 12 bytes: twenty times the toolkit's own time on a large PNG.
// A load takes about what the toolkit's decode of the same file takes.
TEST_F(PictureHeaderSpeedTest, ALoadTakesAboutWhatTheToolkitsDecodeTakes)
{
    const struct
    {
        const char* name;
        std::string bytes;
        // A JPEG's read decodes it again, at an eighth of the size, for damage.
        double read;
    } cases[] = {
        // Noise, its image data in one chunk: 6 MB that decode in little more than reading.
        {"large.png",
         CraftedPictures::PngWithEmptyChunks(CraftedPictures::Noise(2000, 1000), 0), 1.5},
        {"large.jpg",
         CraftedPictures::Encode(CraftedPictures::Grainy(2000, 1000), wxBITMAP_TYPE_JPEG), 2},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(c.name, c.bytes);
        const double toolkit = MedianSecondsOf([&] {
            wxImage image;
            wxLogNull quiet;
            EXPECT_TRUE(image.LoadFile(path)) << c.name;
        });
        const double load = MedianSecondsOf([&] {
            wxImage image;
            EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Load(path, image)) << c.name;
        });
        const double read = MedianSecondsOf([&] {
            wxImage image;
            EXPECT_EQ(PictureRead::WHOLE, ReadPicture(path, image)) << c.name;
        });
        RecordProperty(std::string(c.name) + " toolkit", std::to_string(toolkit));
        RecordProperty(std::string(c.name) + " load", std::to_string(load));
        RecordProperty(std::string(c.name) + " read", std::to_string(read));
        EXPECT_LT(load, toolkit * 1.5)
            << c.name << ": load " << load << " s, toolkit " << toolkit << " s";
        EXPECT_LT(read, toolkit * c.read)
            << c.name << ": read " << read << " s, toolkit " << toolkit << " s";
    }
}
} // namespace
