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
#include <vector>

namespace
{
using PictureLoaderTest = TempDirTest;

// The pixels of a picture as bytes, to compare two loads.
std::string PixelsOf(const wxImage& image)
{
    if (!image.IsOk())
        return std::string();
    return std::string(reinterpret_cast<const char*>(image.GetData()),
                       static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
}

// Unreadable to the program's loader and to the publish's, at once.
void ExpectRefusedAtOnce(const wxString& path)
{
    SCOPED_TRACE(path);
    const auto start = std::chrono::steady_clock::now();
    wxImage image;
    EXPECT_EQ(PictureRead::UNREADABLE, ReadPicture(path, image));
    PictureBuffer buffer;
    EXPECT_EQ(PictureLoader::Result::UNREADABLE, buffer.Load(path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// A Windows bitmap of 8-bit indices with a table of two colours, `width` by `height`,
// whose rows are `data`: plain, or run-length coded when `runs`.
std::string Bitmap8(int width, int height, bool runs, const std::string& data)
{
    const auto little = [](unsigned value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    };
    const unsigned offset = 14 + 40 + 8;
    std::string bytes = "BM" + little(offset + static_cast<unsigned>(data.size()), 4) +
                        little(0, 4) + little(offset, 4);
    bytes += little(40, 4) + little(static_cast<unsigned>(width), 4) +
             little(static_cast<unsigned>(height), 4) + little(1, 2) + little(8, 2) +
             little(runs ? 1 : 0, 4) + little(static_cast<unsigned>(data.size()), 4) +
             little(2835, 4) + little(2835, 4) + little(2, 4) + little(0, 4);
    // Blue and red.
    bytes += std::string("\xFF\0\0\0\0\0\xFF\0", 8);
    return bytes + data;
}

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
    // At the limits the header lets a picture through, given the bytes its blocks need at
    // the least.
    const wxString limit = WriteFile("limit.jpg", CraftedPictures::JpegClaiming(30000, 13333) +
                                                      std::string(3000000, '\0'));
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
        ExpectRefusedAtOnce(WriteFile(c.name, c.bytes));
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
              ReadPicture(WriteFile("plain.gif",
                                    CraftedPictures::GifWithBlocks(
                                        2, CraftedPictures::GifCodes(2, std::vector<int>(16, 1)))),
                          image));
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

namespace
{
// GIFs that the toolkit shows whole load, and the check agrees. The decoder reads a byte
// past the end of a file without its trailer; and where the end code opens a new block,
// it stops at the last pixel and takes that block's bytes for the next blocks, the end
// code (33 for five-bit colours) for an extension, and ends at the end of the file.
TEST_F(PictureLoaderTest, GifsTheToolkitShowsWholeLoadAndPassTheCheck)
{
    // Clear and colour, twice, in six-bit codes: three whole bytes, then the end code.
    const std::vector<int> twoPixels = {1, 0};
    const std::string codes = CraftedPictures::GifCodes(5, twoPixels);
    ASSERT_EQ(std::string("\x04", 1), codes.substr(0, 1));
    ASSERT_EQ('\x21', codes[4]);
    const std::string newBlock =
        std::string("\x03", 1) + codes.substr(1, 3) + std::string("\x01\x21\x00", 3);
    const struct
    {
        const char* name;
        std::string bytes;
        int width;
    } cases[] = {
        {"untrailed.gif",
         CraftedPictures::GifFrame(2, 1, 2, CraftedPictures::GifCodes(2, twoPixels), false), 2},
        {"newblock.gif", CraftedPictures::GifFrame(2, 1, 5, newBlock), 2},
        {"encoded.gif", CraftedPictures::Encode(CraftedPictures::Grainy(40, 30), wxBITMAP_TYPE_GIF),
         40},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(c.name, c.bytes);
        wxImage toolkit;
        {
            wxLogNull quiet;
            ASSERT_TRUE(toolkit.LoadFile(path, wxBITMAP_TYPE_GIF)) << c.name;
        }
        wxImage image;
        EXPECT_EQ(PictureLoader::Result::LOADED, PictureLoader::Check(path)) << c.name;
        EXPECT_EQ(PictureRead::WHOLE, ReadPicture(path, image)) << c.name;
        EXPECT_EQ(c.width, image.GetWidth()) << c.name;
        EXPECT_TRUE(PixelsOf(toolkit) == PixelsOf(image)) << c.name;
    }
    // White, then black.
    wxImage image;
    ASSERT_EQ(PictureRead::WHOLE, ReadPicture(PathOf("newblock.gif"), image));
    EXPECT_EQ(std::string("\xFF\xFF\xFF\0\0\0", 6), PixelsOf(image));
}

// A frame whose codes stop before its last pixel, or draw colours past its table, showed
// whatever the memory held, and two loads of one file could differ. Such a file is
// refused; the check agrees.
TEST_F(PictureLoaderTest, GifsThatDrawMemoryNeverSetAreRefused)
{
    std::vector<int> pastTable;
    for (int i = 0; i < 256; ++i)
        pastTable.push_back(i);
    std::vector<int> transparent(16, 3);
    std::string clear =
        CraftedPictures::GifFrame(4, 4, 2, CraftedPictures::GifCodes(2, transparent));
    // A graphic control block before the frame makes colour 3 transparent: the decoder
    // draws it in a colour of its own.
    clear.insert(19, std::string("\x21\xF9\x04\x01\x00\x00\x03\x00", 8));
    const struct
    {
        const char* name;
        std::string bytes;
        bool refused;
    } cases[] = {
        {"onepixel.gif", CraftedPictures::GifFrame(100, 100, 2, std::string("\x02\x4c\x01\x00", 4)),
         true},
        {"palette.gif",
         CraftedPictures::GifFrame(16, 16, 8, CraftedPictures::GifCodes(8, pastTable)), true},
        {"transparent.gif", clear, false},
    };
    // Pictures loaded before leave their memory behind.
    for (int i = 0; i < 3; ++i)
    {
        wxImage other;
        ASSERT_EQ(PictureLoader::Result::LOADED,
                  PictureLoader::Load(WriteFile("other.png", CraftedPictures::Encode(
                                                                 CraftedPictures::Grainy(300, 200),
                                                                 wxBITMAP_TYPE_PNG)),
                                      other));
    }
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(c.name, c.bytes);
        wxImage first, second;
        const PictureLoader::Result expected =
            c.refused ? PictureLoader::Result::UNREADABLE : PictureLoader::Result::LOADED;
        EXPECT_EQ(expected, PictureLoader::Check(path)) << c.name;
        EXPECT_EQ(expected, PictureLoader::Load(path, first)) << c.name;
        EXPECT_EQ(expected, PictureLoader::Load(path, second)) << c.name;
        EXPECT_TRUE(PixelsOf(first) == PixelsOf(second)) << c.name;
    }
    wxImage image;
    ASSERT_EQ(PictureLoader::Result::LOADED, PictureLoader::Load(PathOf("transparent.gif"), image));
    EXPECT_TRUE(image.HasMask());
    EXPECT_EQ(wxColour(255, 0, 255),
              wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)));
}

// The check follows the GIF reader through its code table: where the reader finds no
// room for the next entry it refuses the file, and so does the check. With one-bit
// colours the table starts past what two-bit codes reach, so a second code ends it.
TEST_F(PictureLoaderTest, TheGifCheckRefusesWhatTheReaderRefuses)
{
    const wxString path = WriteFile(
        "onebit.gif", CraftedPictures::GifFrame(2, 1, 1, std::string("\x01\x01\x00", 3)));
    wxImage image;
    EXPECT_EQ(PictureLoader::Result::UNREADABLE, PictureLoader::Load(path, image));
    EXPECT_EQ(PictureLoader::Result::UNREADABLE, PictureLoader::Check(path));
}

// Bitmaps whose rows index past their colour table, or whose runs draw outside the
// picture, read memory the decoder never set or write past its own. Runs that stay
// inside, and end early, load with the first colour behind them.
TEST_F(PictureLoaderTest, BitmapsDrawingOutsideTheirPictureOrTableAreRefused)
{
    const struct
    {
        const char* name;
        std::string bytes;
        bool refused;
    } cases[] = {
        {"index.bmp", Bitmap8(4, 2, false, std::string("\0\1\xC8\1\0\1\1\0", 8)), true},
        // A literal run of six on rows of four.
        {"literal.bmp", Bitmap8(4, 2, true, std::string("\0\6\0\0\0\0\0\0\0\1", 10)), true},
        // A move past the last row, then a run drawn there.
        {"delta.bmp", Bitmap8(4, 2, true, std::string("\0\2\0\5\4\1\0\1", 8)), true},
        {"runcolour.bmp", Bitmap8(4, 2, true, std::string("\4\7\0\1", 4)), true},
        // The bottom row red, then the end of the picture.
        {"runs.bmp", Bitmap8(4, 2, true, std::string("\4\1\0\0\0\1", 6)), false},
        {"plain.bmp", Bitmap8(4, 2, false, std::string("\1\1\1\1\0\0\0\1", 8)), false},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(c.name, c.bytes);
        wxImage image;
        const PictureLoader::Result expected =
            c.refused ? PictureLoader::Result::UNREADABLE : PictureLoader::Result::LOADED;
        EXPECT_EQ(expected, PictureLoader::Check(path)) << c.name;
        EXPECT_EQ(expected, PictureLoader::Load(path, image)) << c.name;
    }
    wxImage image;
    ASSERT_EQ(PictureLoader::Result::LOADED, PictureLoader::Load(PathOf("runs.bmp"), image));
    EXPECT_EQ(wxColour(*wxRED),
              wxColour(image.GetRed(0, 1), image.GetGreen(0, 1), image.GetBlue(0, 1)));
    EXPECT_EQ(wxColour(*wxBLUE),
              wxColour(image.GetRed(3, 0), image.GetGreen(3, 0), image.GetBlue(3, 0)));
}

// The decoder reads its header as a text reader reads words: any spaces and line ends
// between the numbers, comments after the kind, after the size and right after each of
// its numbers. Layouts it reads otherwise than other readers are refused.
TEST_F(PictureLoaderTest, PnmHeadersReadAsOtherReadersReadThem)
{
    std::string pixels;
    for (int i = 0; i < 48; ++i)
        pixels += static_cast<char>(i * 5);
    const struct
    {
        const char* head;
        bool loads;
    } cases[] = {
        {"P6\n4  4\n255\n", true},
        {"P6\n4 4 # comment\n255\n", true},
        {"P6\n# made here\n4\t4\n# and here\n255\n", true},
        {"P6 \r\n4\n4\n255\n", true},
        {"P6 # c\n4 4\n255\n", true},
        {"P6\n4#width\n4#height\n255\n", true},
        {"P6\n# \xE9t\xE9\n4 4\n255\n", true},
        // The decoder takes the comment for the height, or the rest of the first line for
        // a comment, or "\r\n" after the largest value as one byte.
        {"P6\n4\n# comment\n4\n255\n", false},
        {"P6 4 4 255\n", false},
        {"P6\n4 4\n255\r\n", false},
        {"P6\n4 4\n300\n", false},
        // A comment right after a number ends at a space to the decoder, at the line's end
        // to others; after the largest value others still want the one space.
        {"P6\n4#c 4\n255\n", false},
        {"P6\n4 4\n255#c\n", false},
        // After a lone '\r' the decoder looks for a comment a byte too far on, takes "#"
        // for the largest value, 0, and divides by it.
        {"P6\n4 4\r#\n7\n", false},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile("a.ppm", c.head + pixels);
        wxImage image;
        EXPECT_EQ(c.loads ? PictureRead::WHOLE : PictureRead::UNREADABLE, ReadPicture(path, image))
            << c.head;
        if (c.loads)
            EXPECT_EQ(pixels, PixelsOf(image)) << c.head;
    }
}

// About a hundred bytes claiming 20000 by 20000 pixels, inside the size limits: the
// decoders took the memory for every pixel, gigabytes and seconds, before finding the
// data missing, and the GIF reader showed what the memory held. They are refused from
// their headers, named in the log; so does the publish's reading of a scene picture.
TEST_F(PictureLoaderTest, FilesTooShortForThePixelsTheyClaimAreRefusedBeforeDecoding)
{
    const int side = 20000;
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a.bmp", CraftedPictures::BmpClaiming(side, side)},
        {"a.tif", CraftedPictures::TiffClaiming(side, side)},
        {"a.pcx", CraftedPictures::PcxClaiming(side, side)},
        {"a.ppm", CraftedPictures::PnmClaiming(side, side)},
        {"a.tga", CraftedPictures::TgaClaiming(side, side)},
        {"a.jpg", CraftedPictures::JpegClaiming(side, side)},
        {"a.gif", CraftedPictures::GifClaiming(side, side)},
        {"a.png", CraftedPictures::PngClaiming(side, side)},
    };
    for (const auto& c : cases)
    {
        const wxString path = WriteFile(c.name, c.bytes);
        LogCapture log;
        ExpectRefusedAtOnce(path);
        EXPECT_TRUE(log.Contains(path + " ends before the 20000 x 20000 pixels it claims"))
            << c.name;
        // The header still tells the size.
        EXPECT_EQ(wxSize(side, side), ReadPictureSize(path)) << c.name;
    }
}

// An icon's PNG pictures at different places that run on into the same chunks are
// walked together from there, each keeping the image data it had before: the check
// finds a picture short of its pixels by its own data and the shared data alone.
TEST_F(PictureLoaderTest, IconPicturesSharingChunksCountTheirOwnData)
{
    const auto big = [](unsigned value) {
        std::string bytes;
        for (int i = 3; i >= 0; --i)
            bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    };
    const auto head = [&](unsigned side) {
        return std::string("\x89PNG\r\n\x1A\n", 8) + big(13) + "IHDR" + big(side) + big(side) +
               std::string("\x08\x02\0\0\0", 5) + "crc.";
    };
    const struct
    {
        // The first picture's own image data, and the second's side; 300 by 300 pixels
        // take 262 bytes of data at the least, and the shared data are 100.
        unsigned own;
        unsigned side;
        bool fallsShort;
    } cases[] = {
        {200, 4, false},
        {0, 4, true},
        {200, 300, true},
    };
    for (const auto& c : cases)
    {
        // The first picture: its own data, then a chunk over the second's head, which
        // ends where the second's own chunk of that kind does.
        const std::string second = head(c.side) + big(0) + "qmSk";
        const std::string first = head(300) + big(c.own) + "IDAT" + std::string(c.own, 'x') +
                                  "crc." + big(static_cast<unsigned>(second.size())) + "qmSk";
        const auto at = static_cast<unsigned>(6 + 2 * 16);
        std::string icon = std::string("\0\0\1\0\2\0", 6);
        for (const unsigned offset : {at, at + static_cast<unsigned>(first.size())})
        {
            std::string reversed = big(offset);
            icon += std::string(12, '\0') + std::string(reversed.rbegin(), reversed.rend());
        }
        icon += first + second + "crc." + big(100) + "IDAT" + std::string(100, 'x') + "crc." +
                big(0) + "IEND" + "crc.";
        wxMemoryInputStream stream(icon.data(), icon.size());
        PictureHeader header;
        ASSERT_TRUE(header.Read(stream, wxBITMAP_TYPE_ICO)) << c.own << ", " << c.side;
        EXPECT_EQ(c.fallsShort, header.m_bShort) << c.own << ", " << c.side;
    }
}

// Large pictures that code in few bytes are no short files: they still load.
TEST_F(PictureLoaderTest, LargePicturesOfOneColourStillLoad)
{
    wxImage solid(4000, 2000);
    solid.SetRGB(wxRect(0, 0, 4000, 2000), 40, 90, 200);
    for (const wxBitmapType type : {wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_GIF})
    {
        const std::string bytes = CraftedPictures::Encode(solid, type);
        ASSERT_FALSE(bytes.empty()) << type;
        const wxString path = WriteFile("solid", bytes);
        wxImage image;
        EXPECT_EQ(PictureRead::WHOLE, ReadPicture(path, image)) << type << ", " << bytes.size();
        EXPECT_EQ(wxSize(4000, 2000), image.GetSize()) << type;
        PictureBuffer buffer;
        EXPECT_EQ(PictureLoader::Result::LOADED, buffer.Load(path)) << type;
    }
}
} // namespace
