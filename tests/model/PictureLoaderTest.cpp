#include "model/PictureFile.h"
#include "model/PictureHeader.h"
#include "model/PictureLoader.h"
#include "model/ToolkitAssertions.h"
#include "model/WindowTestSupport.h"
#include "prefs/Config.h"
#include "publish/PictureBuffer.h"
#include "support/CraftedPictures.h"
#include "support/TempDirTest.h"

#include <wx/dir.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <chrono>
#include <string>

namespace
{
using PictureLoaderTest = TempDirTest;

// The header's size is the size the toolkit decodes, for every kind the toolkit writes.
TEST_F(PictureLoaderTest, TheHeaderGivesTheDecodedSize)
{
    const struct
    {
        const char* name;
        wxBitmapType type;
    } kinds[] = {
        {"a.bmp", wxBITMAP_TYPE_BMP}, {"a.png", wxBITMAP_TYPE_PNG},
        {"a.jpg", wxBITMAP_TYPE_JPEG}, {"a.gif", wxBITMAP_TYPE_GIF},
        {"a.tif", wxBITMAP_TYPE_TIFF}, {"a.pcx", wxBITMAP_TYPE_PCX},
        {"a.pnm", wxBITMAP_TYPE_PNM}, {"a.ico", wxBITMAP_TYPE_ICO},
        {"a.cur", wxBITMAP_TYPE_CUR}, {"a.tga", wxBITMAP_TYPE_TGA},
    };
    const wxImage source = CraftedPictures::Grainy(37, 23);
    for (const auto& kind : kinds)
    {
        const std::string bytes = CraftedPictures::Encode(source, kind.type);
        ASSERT_FALSE(bytes.empty()) << kind.name;
        const wxString path = WriteFile(kind.name, bytes);
        wxImage image;
        ASSERT_EQ(PictureLoader::Result::LOADED, PictureLoader::Load(path, image)) << kind.name;
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        PictureHeader header;
        ASSERT_TRUE(header.Read(stream, kind.type)) << kind.name;
        EXPECT_EQ(image.GetSize(), header.m_size) << kind.name;
        EXPECT_EQ(0, stream.TellI()) << kind.name;
    }
    // Source code is no picture a tour shows, and its reader misreads its own comments.
    wxImage image;
    const wxString xpm = WriteFile("a.xpm", CraftedPictures::Encode(source, wxBITMAP_TYPE_XPM));
    EXPECT_EQ(PictureLoader::Result::UNREADABLE, PictureLoader::Load(xpm, image));
}

TEST_F(PictureLoaderTest, PicturesTooLargeAreRefusedFromTheHeaderWithTheirName)
{
    // A 64 by 64 TGA header with its size patched; the kind has no signature.
    std::string tga(18 + 64 * 64 * 3, '\0');
    tga[2] = 2;
    tga[16] = 24;
    tga[12] = tga[14] = 64;
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"wide.jpg", CraftedPictures::JpegClaiming(40000, 100)},
        {"many.jpg", CraftedPictures::JpegClaiming(25000, 20000)},
        {"tall.png", CraftedPictures::PngClaiming(100, 30001)},
        {"many.png", CraftedPictures::PngClaiming(20001, 20000)},
        {"wide.pnm", "P6\n# made here\n60000 2\n255\n" + std::string(64, 'x')},
        {"wide.tga", tga.replace(12, 4, std::string("\x40\x9C\x40\x9C", 4))},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(wxString("pick/") + c.name, c.bytes);
        const auto start = std::chrono::steady_clock::now();
        wxImage image;
        LogCapture log;
        EXPECT_EQ(PictureRead::TOO_LARGE, ReadPicture(path, image)) << c.name;
        PictureBuffer buffer;
        EXPECT_EQ(PictureLoader::Result::TOO_LARGE, buffer.Load(path)) << c.name;
        // Decoding the claimed size took seconds and gigabytes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
            << c.name;
        EXPECT_FALSE(image.IsOk()) << c.name;
        EXPECT_TRUE(log.Contains(path)) << c.name;
    }
    EXPECT_NE(wxNOT_FOUND, PictureLoader::TooLargeMessage("pick/x.jpg").Find("pick/x.jpg"));
    // At the limits the header lets a picture through.
    const wxString limit = WriteFile("limit.jpg", CraftedPictures::JpegClaiming(30000, 13333));
    EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Check(limit));
}

TEST_F(PictureLoaderTest, DataThatEndsEarlyIsStillDamaged)
{
    const std::string whole =
        CraftedPictures::Encode(CraftedPictures::Grainy(96, 48), wxBITMAP_TYPE_JPEG);
    wxImage image;
    EXPECT_EQ(PictureRead::DAMAGED,
              ReadPicture(WriteFile("cut.jpg", whole.substr(0, whole.size() / 2)), image));
    EXPECT_EQ(wxSize(96, 48), image.GetSize());
}

// Pictures whose data end before what their headers claim: refused at once. A PNG chunk
// claiming 1.9 GB kept the toolkit's reader asking the file for the rest, in small reads,
// for seconds; other readers took whatever the memory held for the missing rows.
TEST_F(PictureLoaderTest, PicturesThatEndBeforeTheirDataAreRefusedAtOnce)
{
    const wxImage source = CraftedPictures::Grainy(16, 12);
    const std::string png = CraftedPictures::Encode(source, wxBITMAP_TYPE_PNG);
    const std::string tga = CraftedPictures::Encode(source, wxBITMAP_TYPE_TGA);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"long.png", CraftedPictures::PngWithDataClaiming(1920103026)},
        {"cut.png", png.substr(0, png.size() - 40)},
        {"header.png", png.substr(0, 33)},
        {"cut.tga", tga.substr(0, tga.size() - 100)},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(c.name, c.bytes);
        const auto start = std::chrono::steady_clock::now();
        wxImage image;
        EXPECT_EQ(PictureRead::UNREADABLE, ReadPicture(path, image)) << c.name;
        PictureBuffer buffer;
        EXPECT_EQ(PictureLoader::Result::UNREADABLE, buffer.Load(path)) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
            << c.name;
    }
}

// Files on which the toolkit's readers crash or write out of bounds: refused from their
// headers, the program goes on.
TEST_F(PictureLoaderTest, FilesTheToolkitsReadersMishandleAreUnreadable)
{
    // A row stated narrower than the picture: the decoder reads past its row buffer.
    std::string pcx = CraftedPictures::Encode(CraftedPictures::Grainy(100, 4), wxBITMAP_TYPE_PCX);
    pcx[66] = 2;
    pcx[67] = 0;
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"narrow.pcx", pcx},
        // Codes wider than the decoder's tables: a failed check, then writes past them.
        {"codes.gif", CraftedPictures::GifWithCodeSize(12)},
        // Three-bit codes clear, 0, 7, 1, end: 7 lies past the table's next entry (6), so
        // the decoder files 7 as the string before 1 and later follows it into memory it
        // never set.
        {"past.gif", CraftedPictures::GifWithBlocks(2, std::string("\x02\xC4\x53\0", 4))},
        // Clear, 6, 0, end: after a clear the first code must be a colour.
        {"first.gif", CraftedPictures::GifWithBlocks(2, std::string("\x02\x34\x0A\0", 4))},
        // No largest value: the decoder divides by zero.
        {"nomax.pnm", "P5\n16 12\x8f" "255\n" + std::string(192, 'x')},
        // Indexed without a colour map: the decoder reads through a null map.
        {"nomap.tga", std::string("\0\0\1\0\1\0\x10\x18\0\0\0\0\x80\0\1\0\x10\x18", 18) +
                          std::string(256, 'x')},
    };
    for (const auto& c : cases)
    {
        wxImage image;
        EXPECT_EQ(PictureRead::UNREADABLE, ReadPicture(WriteFile(c.name, c.bytes), image))
            << c.name;
    }
    wxImage image;
    EXPECT_EQ(PictureRead::WHOLE,
              ReadPicture(WriteFile("plain.gif", CraftedPictures::GifWithCodeSize(2)), image));
    // The GIFs the program ships pass the walk through their codes.
    wxArrayString gifs;
    wxDir::GetAllFiles(Config::GetAppDir() + "resource", &gifs, "*.gif");
    ASSERT_FALSE(gifs.empty());
    for (const wxString& gif : gifs)
        EXPECT_EQ(PictureRead::WHOLE, ReadPicture(gif, image)) << gif;
}

// A failed check inside a guarded decode ends it, logged, and the picture is unreadable.
TEST_F(PictureLoaderTest, AFailedToolkitCheckEndsAGuardedDecode)
{
    const std::string gif = CraftedPictures::GifWithCodeSize(12);
    wxImage image;
    const wxAssertHandler_t previous = wxSetAssertHandler(ToolkitAssertions::OnAssert);
    LogCapture log;
    const bool decoded = ToolkitAssertions::Run([&] {
        wxMemoryInputStream stream(gif.data(), gif.size());
        wxLogNull quiet;
        return image.LoadFile(stream, wxBITMAP_TYPE_GIF);
    });
    // Outside a guarded call a failed check is only logged.
    wxFAIL_MSG("an unguarded check");
    wxSetAssertHandler(previous);
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(log.Contains("gifdecod"));
    EXPECT_TRUE(log.Contains("an unguarded check"));
    EXPECT_FALSE(ToolkitAssertions::Guarded());
}
} // namespace
