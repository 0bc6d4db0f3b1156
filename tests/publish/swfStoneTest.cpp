/*
 * Tests the packing of a tour into one compressed SWF file, from the single tag up to a whole
 * publish. Tag() and Player() assemble small players in memory, swfStone loads one from disk,
 * collects parameters and files, and writes out.swf, and ParsedSwf inflates that result and takes
 * it apart again. Parameters, files and window size have to be given to the stone before Save().
 * ParsedSwf expects the layout of a written file, so it cannot read the players that Player()
 * makes. The last test drives the same packing through CQMFile2ConfigFile::PubSwf on a folder of
 * files.
 */
#include "PublishFixture.h"
#include "prefs/Config.h"
#include "model/WindowTestSupport.h"
#include "publish/CSWFFile.h"
#include "publish/swfStone/swfStone.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <zlib.h>

namespace
{
using Bytes = std::vector<unsigned char>;

// Reads a little-endian value; the caller makes sure that four bytes are there. The top byte is
// widened first because a value of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t U32(const Bytes& data, size_t at)
{
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | uint32_t(data[at + 3]) << 24;
}

void PutU32(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Builds a SWF tag: a 16-bit little-endian header with the code in the upper ten bits and the
// length in the lower six. A length field of 63 announces a 32-bit length after the header. Code
// 82 with 8 bytes gives 82 * 64 + 8 = 0x1488, stored as 88 14. Without longLength the body must be
// shorter than 63 bytes, or its size would be read as that marker or run into the code.
Bytes Tag(int code, const Bytes& body, bool longLength = false)
{
    Bytes tag;
    const unsigned header = code << 6 | (longLength ? 63 : static_cast<unsigned>(body.size()));
    tag.push_back(static_cast<unsigned char>(header));
    tag.push_back(static_cast<unsigned char>(header >> 8));
    if (longLength)
        PutU32(tag, static_cast<uint32_t>(body.size()));
    tag.insert(tag.end(), body.begin(), body.end());
    return tag;
}

// The body holds four flag bytes and the zero-terminated name "abc", with no bytecode behind them.
// That is enough here because the tests check where the tag stands and do not play the movie.
const Bytes kDoABC = Tag(82, {1, 0, 0, 0, 'a', 'b', 'c', 0});
const Bytes kShowFrame = Tag(1, {});
const Bytes kEnd = {0, 0};

// A player: version 9, the 9-byte rectangle of 800 x 600 (Nbits 15), 24 fps, one frame.
Bytes Player(std::initializer_list<Bytes> tags, bool compressed = false)
{
    // The rectangle takes 5 + 4 * 15 = 65 bits, hence 9 bytes, and holds 16000 x 12000 in
    // twentieths of a pixel. Two bytes of frame rate and two of frame count follow, so the tags
    // start at file offset 8 + 13 = 21.
    Bytes body = {0x78, 0x00, 0x07, 0xd0, 0x00, 0x00, 0x17, 0x70, 0x00, 0x00, 0x18, 0x01, 0x00};
    for (const Bytes& tag : tags)
        body.insert(body.end(), tag.begin(), tag.end());
    Bytes file = {static_cast<unsigned char>(compressed ? 'C' : 'F'), 'W', 'S', 9};
    // The length field counts the whole uncompressed file including the 8-byte header, also when
    // the body is stored compressed.
    PutU32(file, static_cast<uint32_t>(body.size() + 8));
    if (!compressed)
    {
        file.insert(file.end(), body.begin(), body.end());
        return file;
    }
    // compressBound() gives the worst case; compress() then sets packed to the real size, and only
    // that many bytes are appended.
    uLongf packed = compressBound(body.size());
    Bytes out(packed);
    compress(out.data(), &packed, body.data(), body.size());
    file.insert(file.end(), out.begin(), out.begin() + packed);
    return file;
}

struct Entry
{
    std::string name;
    int type = 0;
    Bytes content;
};

// A written single SWF file read back: header fields, tags, and the private tags' entries.
struct ParsedSwf
{
    std::string signature;
    int version = 0;
    uint32_t fileLength = 0;
    size_t inflatedLength = 0;
    int nbits = 0;
    uint32_t xMax = 0;
    uint32_t yMax = 0;
    std::vector<int> codes;
    std::vector<Entry> resources;
    std::vector<std::pair<std::string, std::string>> parameters;
    Bytes body;

    explicit ParsedSwf(const std::string& file)
    {
        signature = file.substr(0, 3);
        version = static_cast<unsigned char>(file[3]);
        const Bytes head(file.begin(), file.begin() + 8);
        fileLength = U32(head, 4);
        // The claimed length includes the 8 header bytes, so the buffer is slightly larger than an
        // honest body needs. uncompress() takes the capacity in length and returns the true size
        // there, and a claim that is too small fails the check on Z_OK.
        body.resize(fileLength);
        uLongf length = body.size();
        EXPECT_EQ(uncompress(body.data(), &length,
                             reinterpret_cast<const Bytef*>(file.data()) + 8, file.size() - 8),
                  Z_OK);
        body.resize(length);
        inflatedLength = length;
        nbits = body[0] >> 3;
        // SWF packs bit fields with the highest bit first, so bit 0 is the top bit of body[0].
        const auto bitsAt = [this](int from, int count) {
            uint32_t value = 0;
            for (int bit = from; bit < from + count; ++bit)
                value = value << 1 | (body[bit / 8] >> (7 - bit % 8) & 1);
            return value;
        };
        // The rectangle holds Xmin, Xmax, Ymin and Ymax after its 5-bit width. The fixed positions
        // are right only for 30-bit fields, which the first test confirms through nbits.
        xMax = bitsAt(5 + 30, 30);
        yMax = bitsAt(5 + 90, 30);
        // With 30-bit fields the rectangle takes 125 bits, so 16 bytes, and the frame rate and
        // count take 4 more, which puts the first tag at 20.
        for (size_t pos = 20; pos + 2 <= body.size();)
        {
            const unsigned header = body[pos] | body[pos + 1] << 8;
            pos += 2;
            size_t length = header & 63;
            if (length == 63)
            {
                length = U32(body, pos);
                pos += 4;
            }
            codes.push_back(header >> 6);
            // The private tags can occur several times, once before each code tag. Once entries
            // have been read, later copies add to codes but are not parsed again, so the entries
            // are not doubled.
            if (header >> 6 == 100 && resources.empty())
                ReadResources(pos, length);
            if (header >> 6 == 101 && parameters.empty())
                ReadParameters(pos + 4, U32(body, pos));
            if (header >> 6 == 0)
                break;
            pos += length;
        }
    }

    // Reads a 32-bit length and that many bytes, and moves pos past both so that calls can follow
    // one another.
    std::string String(size_t& pos) const
    {
        const uint32_t length = U32(body, pos);
        std::string text(body.begin() + pos + 4, body.begin() + pos + 4 + length);
        pos += 4 + length;
        return text;
    }

    // Each entry starts with a size that counts itself. For "scene/a.jpg" holding "JPEG" it is 4 +
    // (4 + 11) + 1 + 4 = 24, so the content runs to start + size. The entries together must fill
    // the tag exactly.
    void ReadResources(size_t pos, size_t length)
    {
        const size_t end = pos + length;
        const uint32_t count = U32(body, pos);
        pos += 4;
        for (uint32_t i = 0; i < count; ++i)
        {
            const size_t start = pos;
            const uint32_t size = U32(body, pos);
            pos += 4;
            Entry entry;
            entry.name = String(pos);
            entry.type = body[pos++];
            entry.content.assign(body.begin() + pos, body.begin() + start + size);
            resources.push_back(entry);
            pos = start + size;
        }
        EXPECT_EQ(pos, end);
    }

    void ReadParameters(size_t pos, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            // The name is read in its own statement because the order in which function arguments
            // are evaluated is not fixed, and both reads move pos.
            std::string name = String(pos);
            parameters.emplace_back(name, String(pos));
        }
    }
};

int CountOf(const std::vector<int>& codes, int code)
{
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}
} // namespace

class swfStoneTest : public TempDirTest
{
protected:
    wxString WritePlayer(const Bytes& player)
    {
        return WriteFile("qmviewer_b.swf", std::string(player.begin(), player.end()));
    }

    // Saves `stone` as out.swf; the progress it ended at, -1 when the save failed.
    int Save(swfStone& stone)
    {
        CPublishProgressDialog top("Publish", "Saving");
        if (!stone.saveSwfFile(PathOf("out.swf"), &top, false, true))
            return -1;
        return top.GetGaugeValue();
    }
};

TEST_F(swfStoneTest, ShippedPlayerGivesACompressedMovieWithTheTourInside)
{
    struct Case
    {
        wxSize window;
        uint32_t xMax, yMax;
    };
    // The second window has odd sides to show that no rounding takes place: 801 * 20 = 16020 and
    // 601 * 20 = 12020.
    for (const Case& c : {Case{{800, 600}, 16000, 12000}, Case{{801, 601}, 16020, 12020}})
    {
        swfStone stone(Config::GetAppDir() + "resource/qmviewer_b.swf");
        ASSERT_TRUE(stone.IsOk()) << stone.GetError();
        stone.m_width = c.window.x;
        stone.m_height = c.window.y;
        stone.addParams("iniFile", "config_Demo.bin");
        stone.addParams(L"caf\u00e9", "");
        ASSERT_TRUE(stone.add(WriteFile("tour/scene/a.jpg", "JPEG"), 2, "scene/a.jpg"));
        ASSERT_TRUE(stone.add(WriteFile(L"tour/\u00e9t\u00e9.png", "PNG"), 2, L"\u00e9t\u00e9.png"));
        // A file that does not exist is refused without harming the stone: the save still succeeds
        // and just two resources are found in it.
        EXPECT_FALSE(stone.add(PathOf("tour/gone.png"), 2, "gone.png"));
        EXPECT_EQ(Save(stone), 100);

        const std::string file = ReadFile(PathOf("out.swf"));
        const ParsedSwf swf(file);
        EXPECT_EQ(swf.signature, "CWS");
        EXPECT_EQ(swf.version, 10);
        EXPECT_EQ(swf.fileLength, swf.inflatedLength + 8);
        EXPECT_EQ(swf.nbits, 30);
        EXPECT_EQ(swf.xMax, c.xMax);
        EXPECT_EQ(swf.yMax, c.yMax);
        // Behind the 16-byte rectangle stands the frame rate in 8.8 fixed point with the fraction
        // first, so 00 19 means 25 frames per second.
        EXPECT_EQ(swf.body[16], 0x00);
        EXPECT_EQ(swf.body[17], 0x19);
        ASSERT_EQ(swf.resources.size(), 2u);
        EXPECT_EQ(swf.resources[0].name, "scene/a.jpg");
        EXPECT_EQ(swf.resources[0].type, 2);
        EXPECT_EQ(swf.resources[0].content, (Bytes{'J', 'P', 'E', 'G'}));
        EXPECT_EQ(swf.resources[1].name, "\xc3\xa9t\xc3\xa9.png");
        ASSERT_EQ(swf.parameters.size(), 2u);
        EXPECT_EQ(swf.parameters[0], std::make_pair(std::string("iniFile"),
                                                    std::string("config_Demo.bin")));
        EXPECT_EQ(swf.parameters[1].first, "caf\xc3\xa9");
        // The private tags stand right before the code tag.
        const auto abc = std::find(swf.codes.begin(), swf.codes.end(), 82);
        // Keeps the two steps back from the code tag inside the vector.
        ASSERT_GE(abc - swf.codes.begin(), 2);
        EXPECT_EQ(*(abc - 2), 100);
        EXPECT_EQ(*(abc - 1), 101);

        // The project's own reader must also get the window size back in pixels from the
        // compressed file.
        CSWFFile reader;
        ASSERT_TRUE(reader.ReadSwfFile(PathOf("out.swf")));
        EXPECT_EQ(reader.m_width, c.window.x);
        EXPECT_EQ(reader.m_height, c.window.y);
    }
}

TEST_F(swfStoneTest, PrivateTagsStandBeforeEveryCodeTagAndOnlyThere)
{
    struct Case
    {
        const char* name;
        Bytes player;
        std::vector<int> codes;
        int progress;
    };
    // Three bytes would fit the short form; the long form is forced to see whether the tag passes
    // through with its header unchanged.
    const Bytes background = Tag(9, {1, 2, 3}, true);
    const Case cases[] = {
        {"two code tags", Player({kDoABC, kShowFrame, kDoABC, kEnd}),
         {100, 101, 82, 1, 100, 101, 82, 0}, 100},
        {"no code tag", Player({background, kShowFrame, kEnd}), {9, 1, 0}, 30},
        {"compressed player", Player({background, kDoABC, kEnd}, true), {9, 100, 101, 82, 0},
         100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        swfStone stone(WritePlayer(c.player));
        ASSERT_TRUE(stone.IsOk()) << stone.GetError();
        stone.m_width = 800;
        stone.m_height = 600;
        stone.addParams("lwImg", "");
        EXPECT_EQ(Save(stone), c.progress);
        const ParsedSwf swf(ReadFile(PathOf("out.swf")));
        EXPECT_EQ(swf.codes, c.codes);
        EXPECT_EQ(swf.fileLength, swf.inflatedLength + 8);
        if (CountOf(c.codes, 9))
        {
            // The background tag byte for byte: 9 * 64 + 63 = 0x027f, then the 32-bit length 3,
            // then the body.
            const Bytes expected = {0x7f, 0x02, 3, 0, 0, 0, 1, 2, 3};
            EXPECT_NE(std::search(swf.body.begin(), swf.body.end(), expected.begin(),
                                  expected.end()),
                      swf.body.end());
        }
    }
}

TEST_F(swfStoneTest, BrokenPlayersFailWithAReason)
{
    Bytes lyingTag = Player({kEnd});
    // Cuts off the two bytes of the end tag, while the length field still counts them.
    lyingTag.resize(lyingTag.size() - 2);
    const Bytes longTag = Tag(9, {1, 2, 3}, true);
    Bytes lyingLong = Player({Bytes(longTag.begin(), longTag.begin() + 6), kEnd});
    // The last six bytes are the 4-byte length and the end tag, so this hits the lowest length
    // byte and turns 3 into 255 with two bytes left in the file.
    lyingLong[lyingLong.size() - 6] = 0xff; // the long length now claims far more
    Bytes lyingCompressed = Player({kDoABC, kEnd}, true);
    // The body inflates to 13 + 10 + 2 = 25 bytes, while a total of 20 leaves room for 12.
    lyingCompressed[4] = 20; // the inflated body is longer than claimed
    Bytes cut = Player({kDoABC, kEnd}, true);
    // Removes the 4-byte checksum that closes a zlib stream and two bytes of the compressed data
    // before it.
    cut.resize(cut.size() - 6);
    Bytes garbage = Player({kDoABC, kEnd}, true);
    std::fill(garbage.begin() + 8, garbage.end(), 0x55);
    Bytes wideRect = Player({kEnd});
    wideRect[8] = 0x88; // Nbits 17: tags would not start at offset 21
    const struct
    {
        const char* name;
        Bytes player;
    } cases[] = {
        {"eight bytes", Bytes(lyingTag.begin(), lyingTag.begin() + 8)},
        {"no end tag", lyingTag},
        {"long length past the end", lyingLong},
        {"length claim too small", lyingCompressed},
        {"truncated stream", cut},
        {"body that does not inflate", garbage},
        {"frame rectangle of another size", wideRect},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A file left by an earlier case would otherwise make the last check of this one fail.
        wxRemoveFile(PathOf("out.swf"));
        // IsOk() is not checked here because a player may be refused on loading or on saving.
        // Either way the save must fail, leave a reason and write no file.
        swfStone stone(WritePlayer(c.player));
        stone.m_width = 800;
        stone.m_height = 600;
        EXPECT_EQ(Save(stone), -1);
        EXPECT_FALSE(stone.GetError().empty());
        EXPECT_FALSE(wxFileExists(PathOf("out.swf")));
    }
    swfStone missing(PathOf("none.swf"));
    EXPECT_FALSE(missing.IsOk());
}

TEST_F(swfStoneTest, FileBeyondThe32BitLengthsIsRefused)
{
    // 4 GiB, sparse: only its last byte takes room on the disk.
    const wxString huge = PathOf("huge.bin");
    {
        // The inner block closes the file before its size is taken. One byte written at offset
        // 0xffffffff makes it 2 to the power of 32 bytes long, one more than a 32-bit length can
        // hold.
        wxFile file(huge, wxFile::write);
        ASSERT_TRUE(file.IsOpened());
        ASSERT_NE(file.Seek(wxFileOffset(0xffffffff)), wxInvalidOffset);
        ASSERT_EQ(file.Write("x", 1), 1u);
    }
    ASSERT_EQ(wxFileName::GetSize(huge), wxULongLong(1, 0));
    swfStone stone(WritePlayer(Player({kDoABC, kEnd})));
    ASSERT_TRUE(stone.IsOk());
    // A refused file must not count towards the total, or the lengths of a later save would be
    // wrong.
    const uint64_t before = stone.m_totalLength;
    LogCapture log;
    EXPECT_TRUE(swfStone::GetSingleResData(huge, 2, "huge.bin").empty());
    EXPECT_FALSE(stone.add(huge, 2, "huge.bin"));
    EXPECT_TRUE(log.Contains(huge + " is too large for the single SWF file"));
    EXPECT_EQ(stone.m_totalLength, before);
}

class PubSwfTest : public PublishFixture
{
};

TEST_F(PubSwfTest, FlashFolderIsPackedUnderRelativeNames)
{
    // Each file contains its own name. Four of the ten are expected in the movie; the web page
    // files, the player and the clip without a converted movie are not.
    const char* const files[] = {"config_Demo.bin", "qmviewer.swf", "Demo.html",
                                 "Quillmere_Demo.html", "swfobject.js", "autorun.inf",
                                 "resources/lwIMG.png", "scene/a.jpg", "resources/movie.flv",
                                 "resources/clip.flv"};
    for (const char* file : files)
        WriteFile(wxString("flash/") + file, file);
    // The converted movie shares its base name with resources/movie.flv and is packed in its place
    // under the .flv name. Nothing matches clip.flv.
    WriteFile("scratch/movie.swf", "converted movie");
    CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
    settings.ScratchDir = PathOf("scratch");
    m_pDoc->m_pMainWindowModel->m_nWidth = 640;
    m_pDoc->m_pMainWindowModel->m_nHeight = 480;

    CQMFile2ConfigFile writer;
    writer.m_pDoc = m_pDoc;
    CPublishProgressDialog top("Publish", "Packing");
    ASSERT_EQ(writer.PubSwf(PathOf("out/_swf/"), "Demo", &top, &settings, false,
                            PathOf("flash/")),
              0);
    settings.ScratchDir.clear();

    // Packing uses up the source folder, and the single SWF file is all that remains in the
    // output.
    EXPECT_FALSE(wxDirExists(PathOf("flash")));
    wxArrayString left;
    wxDir::GetAllFiles(PathOf("out"), &left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], PathOf("out/_swf/Demo.swf"));

    const ParsedSwf swf(ReadFile(PathOf("out/_swf/Demo.swf")));
    std::map<std::string, Entry> entries;
    for (const Entry& entry : swf.resources)
        entries[entry.name] = entry;
    // The size is asserted first because operator[] on the map would quietly create an empty entry
    // for a missing name.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries["config_Demo.bin"].type, 1);
    EXPECT_EQ(entries["resources/lwIMG.png"].type, 2);
    EXPECT_EQ(entries["scene/a.jpg"].type, 2);
    const Entry& video = entries["resources/movie.flv"];
    EXPECT_EQ(video.type, 3);
    // Twelve leading bytes come before the converted movie, whose 15 bytes follow unchanged, 27 in
    // all.
    Bytes expected = {25, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    const std::string movie = "converted movie";
    expected.insert(expected.end(), movie.begin(), movie.end());
    EXPECT_EQ(video.content, expected);

    const char* const order[] = {"lwBgColor",   "lwBarBgColor", "lwBarColor", "lwBarBounds",
                                 "lwlocation",  "lwShowLoadingPercent", "lwTextColor",
                                 "iniFile",     "progressType", "lwImg",      "swfFile"};
    // The exact count also keeps the indexes used below within the vector.
    ASSERT_EQ(swf.parameters.size(), 11u);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(swf.parameters[i].first, order[i]);
    EXPECT_EQ(swf.parameters[7].second, "config_Demo.bin");
    EXPECT_EQ(swf.xMax, 640u * 20);
}
