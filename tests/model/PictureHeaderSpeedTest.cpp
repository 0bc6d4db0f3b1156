#include "model/PictureLoader.h"
#include "support/CraftedPictures.h"
#include "support/TempDirTest.h"

#include <wx/image.h>
#include <wx/log.h>

#include <chrono>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

using PictureHeaderSpeedTest = TempDirTest;

// The header check walks every chunk of a PNG and every entry of an icon before the
// decoder runs. It asked the file for each field, and walked an icon's picture again for
// each entry that names it: seconds to a minute where the decode takes a fraction of a
// second. Now it stays well below the toolkit's own decode of the same file.
TEST_F(PictureHeaderSpeedTest, TheHeaderCheckStaysASmallPartOfTheDecode)
{
    const wxImage small = CraftedPictures::Grainy(64, 48);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"chunks.png", CraftedPictures::PngWithEmptyChunks(small, 1600000)},
        {"pieces.png", CraftedPictures::PngInOneByteChunks(CraftedPictures::Grainy(1024, 1024))},
        {"entries.ico",
         CraftedPictures::IconNaming(CraftedPictures::PngWithEmptyChunks(small, 10000), 200)},
    };
    for (const auto& c : cases)
    {
        // Any name does: the kind is found from the content.
        const wxString path = WriteFile(wxString(c.name) + ".picture", c.bytes);
        auto start = Clock::now();
        wxImage toolkit;
        {
            wxLogNull quiet;
            ASSERT_TRUE(toolkit.LoadFile(path)) << c.name;
        }
        const Seconds decode = Clock::now() - start;
        start = Clock::now();
        EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Check(path)) << c.name;
        const Seconds check = Clock::now() - start;
        RecordProperty(std::string(c.name) + " check", std::to_string(check.count()));
        RecordProperty(std::string(c.name) + " decode", std::to_string(decode.count()));
        EXPECT_LT(check.count(), decode.count() / 2 + 0.05)
            << c.name << ": check " << check.count() << " s, decode " << decode.count() << " s";
        wxImage image;
        EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Load(path, image)) << c.name;
        EXPECT_EQ(toolkit.GetSize(), image.GetSize()) << c.name;
    }
}
} // namespace
