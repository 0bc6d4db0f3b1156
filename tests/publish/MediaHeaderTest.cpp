/*
 * Builds small SWF and FLV files in memory, byte by byte, and checks the frame size and duration
 * that the two readers take from them. The helpers nest: Rect feeds Swf, while PutString and
 * PutNumber fill a variable list that Metadata wraps and PutTag appends after FlvHeader. ReadSwf
 * and ReadFlv then run a fresh reader over the bytes and copy out its fields, so no state passes
 * from one check to the next. Sizes and counts can be given falsely, which is how the damaged
 * files are made.
 */
#include "publish/CFLVFile.h"
#include "publish/CSWFFile.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// Packs a RECT: 5-bit field width, then four signed fields, most significant bit first.
Bytes Rect(int nbits, int xmin, int xmax, int ymin, int ymax)
{
    std::vector<bool> bits;
    for (int b = 4; b >= 0; --b)
        bits.push_back((nbits >> b) & 1);
    // The cast to unsigned gives a negative value its two's complement bits, of which the low
    // nbits are kept. The caller must choose nbits wide enough for the sign: 15 bits reach from
    // -16384 to 16383, so 16000 fits.
    for (int v : {xmin, xmax, ymin, ymax})
        for (int b = nbits - 1; b >= 0; --b)
            bits.push_back((static_cast<unsigned>(v) >> b) & 1);
    // Rounds up to whole bytes and leaves the spare bits zero. With 15-bit fields there are 5 + 4
    // * 15 = 65 bits, which take 9 bytes.
    Bytes out((bits.size() + 7) / 8, 0);
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            out[i / 8] |= 0x80 >> (i % 8);
    return out;
}

// Joins an 8-byte header and a body, of which the body alone is compressed. The length field
// counts the header and the unpacked body, in both forms. A claimedLength of 0 means the true
// length.
Bytes Swf(const Bytes& rect, bool compressed, uint32_t claimedLength = 0)
{
    Bytes body = rect;
    body.insert(body.end(), {0x00, 0x18, 0x01, 0x00}); // frame rate and count
    body.resize(body.size() + 200, 0x42);              // some tags
    Bytes out = {static_cast<unsigned char>(compressed ? 'C' : 'F'), 'W', 'S', 10};
    const uint32_t length = claimedLength ? claimedLength : static_cast<uint32_t>(8 + body.size());
    // The length goes out low byte first, unlike the FLV numbers below.
    for (int i = 0; i < 4; ++i)
        out.push_back((length >> (8 * i)) & 0xff);
    if (compressed)
    {
        // compress needs the room of the worst case beforehand and writes the size it really used
        // back into the same variable, so the buffer is cut down afterwards.
        uLongf size = compressBound(body.size());
        Bytes packed(size);
        compress(packed.data(), &size, body.data(), body.size());
        packed.resize(size);
        body = packed;
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

struct SwfResult
{
    bool ok;
    int width;
    int height;
};

// The fields are copied even when reading fails, so a test can also check what a refused file left
// behind.
SwfResult ReadSwf(const Bytes& data)
{
    wxMemoryInputStream in(data.data(), data.size());
    CSWFFile swf;
    const bool ok = swf.ReadSwfFile(&in);
    return {ok, swf.m_width, swf.m_height};
}

// FLV pieces, all big-endian.
void Put(Bytes& b, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back((v >> (8 * i)) & 0xff);
}

// The length takes two bytes and counts bytes, not characters, so a name in UTF-8 or with broken
// bytes is written just as given.
void PutString(Bytes& b, const std::string& s)
{
    Put(b, s.size(), 2);
    b.insert(b.end(), s.begin(), s.end());
}

// A variable is its name, a type byte of 0 and the eight bytes of the double. The double is copied
// to an integer first so that Put can write it high byte first on a machine of either byte order.
void PutNumber(Bytes& b, const std::string& name, double value)
{
    PutString(b, name);
    b.push_back(0);
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    Put(b, bits, 8);
}

// The last four bytes hold 9, the length of this header, which tells a reader where the tags
// begin.
Bytes FlvHeader()
{
    return {'F', 'L', 'V', 1, 5, 0, 0, 0, 9};
}

// Takes the data size apart from the data, so that a tag can claim more than it holds.
void PutTag(Bytes& file, int type, const Bytes& data, uint32_t timestampMs, uint32_t dataSize)
{
    Put(file, 0, 4); // previous tag size
    file.push_back(static_cast<unsigned char>(type));
    Put(file, dataSize, 3);
    // The low 24 bits of the time come first and the top 8 bits follow in a byte of their own.
    // 0x01010203 is thus written as 01 02 03 01.
    Put(file, timestampMs & 0xffffff, 3);
    file.push_back(static_cast<unsigned char>(timestampMs >> 24));
    Put(file, 0, 3);
    file.insert(file.end(), data.begin(), data.end());
}

void PutTag(Bytes& file, int type, const Bytes& data, uint32_t timestampMs = 0)
{
    PutTag(file, type, data, timestampMs, static_cast<uint32_t>(data.size()));
}

// onMetaData followed by an ECMA array of the given variables.
Bytes Metadata(const Bytes& variables, uint32_t count)
{
    Bytes body = {2};
    PutString(body, "onMetaData");
    body.push_back(8);
    Put(body, count, 4);
    body.insert(body.end(), variables.begin(), variables.end());
    // An empty name followed by the type byte 9 closes the array, so a reader need not rely on the
    // count.
    Put(body, 0, 2);
    body.push_back(9);
    return body;
}

struct FlvResult
{
    bool ok;
    int width;
    int height;
    float duration;
};

// With fromTags the reader also walks the tags after the first, which can yield a duration or
// metadata found later in the file.
FlvResult ReadFlv(const Bytes& data, bool fromTags)
{
    wxMemoryInputStream in(data.data(), data.size());
    CFLVFile flv;
    const bool ok = flv.ReadFLVFile(&in, fromTags);
    return {ok, flv.m_width, flv.m_height, flv.GetTotalTime()};
}
} // namespace

// A RECT is measured in twentieths of a pixel and the size is the difference of its edges. From
// -200 to 15800 is 16000, or 800 pixels; 11010 gives 550.5 and rounds up to 551.
TEST(CSWFFile, FrameSizeOfPlainAndCompressedMovies)
{
    struct Case
    {
        const char* what;
        Bytes rect;
        int width;
        int height;
    } cases[] = {
        {"800x600", Rect(15, 0, 16000, 0, 12000), 800, 600},
        {"half rounds up", Rect(15, 0, 11010, 0, 20), 551, 1},
        {"whole", Rect(15, 0, 11000, 0, 0), 550, 0},
        {"negative origin", Rect(15, -200, 15800, -20, 11980), 800, 600},
        {"widest fields", Rect(31, -1000000000, 1000000000, 0, 20000), 100000000, 1000},
    };
    for (const auto& c : cases)
    {
        for (bool compressed : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (compressed ? " CWS" : " FWS"));
            const SwfResult r = ReadSwf(Swf(c.rect, compressed));
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.width, c.width);
            EXPECT_EQ(r.height, c.height);
        }
    }
}

TEST(CSWFFile, BrokenMoviesAreRefused)
{
    const Bytes good = Swf(Rect(15, 0, 16000, 0, 12000), false);
    Bytes zws = good;
    zws[0] = 'Z';
    // Ten bytes are the 8-byte header and the first 2 of the 9-byte rectangle.
    Bytes cutInRect(good.begin(), good.begin() + 10);
    // The signature promises compressed data, but what follows the length is no zlib stream.
    Bytes garbage = {'C', 'W', 'S', 10, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    // A compressed movie that claims 4 GiB: only the header is inflated.
    const Bytes lying = Swf(Rect(15, 0, 16000, 0, 12000), true, 0xffffffffu);

    EXPECT_FALSE(ReadSwf(zws).ok);
    EXPECT_FALSE(ReadSwf(Bytes{'F', 'W'}).ok);
    EXPECT_FALSE(ReadSwf(Bytes{}).ok);
    EXPECT_FALSE(ReadSwf(cutInRect).ok);
    EXPECT_FALSE(ReadSwf(garbage).ok);
    const SwfResult r = ReadSwf(lying);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.width, 800);

    CSWFFile missing;
    EXPECT_FALSE(missing.ReadSwfFile("/nonexistent/movie.swf"));
    EXPECT_EQ(missing.m_width, 0);
}

TEST(CFLVFile, MetadataGivesSizeAndDuration)
{
    Bytes vars;
    PutString(vars, "canSeek");
    // A type byte of 1 and a one-byte truth value. The reader has to step over it correctly to
    // find the variables behind it.
    vars.insert(vars.end(), {1, 1});
    PutNumber(vars, "duration", 12.5);
    PutString(vars, "encoder");
    vars.push_back(2);
    PutString(vars, "Lavf");
    PutNumber(vars, "widthScale", 640.9); // a name that begins with the key counts
    PutNumber(vars, "height", 480);
    // A name shorter than the key must not count, or the width would become 1. The 640.9 above is
    // cut to 640, not rounded.
    PutNumber(vars, "wid", 1);
    Bytes file = FlvHeader();
    PutTag(file, 18, Metadata(vars, 6));
    PutTag(file, 9, Bytes(50, 0), 40);

    const FlvResult r = ReadFlv(file, false);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.width, 640);
    EXPECT_EQ(r.height, 480);
    EXPECT_FLOAT_EQ(r.duration, 12.5f);
}

// Success depends on both sizes being known. A file without them is refused, yet the values that
// were found remain readable.
TEST(CFLVFile, MissingMetadataAndTagWalk)
{
    Bytes noHeight;
    PutNumber(noHeight, "width", 320);
    PutNumber(noHeight, "duration", 3);
    Bytes file = FlvHeader();
    PutTag(file, 18, Metadata(noHeight, 2));
    FlvResult r = ReadFlv(file, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.width, 320);
    EXPECT_FLOAT_EQ(r.duration, 3.0f);

    Bytes video = FlvHeader();
    PutTag(video, 9, Bytes(30, 1), 0);
    PutTag(video, 8, Bytes(10, 2), 0x010203);
    r = ReadFlv(video, false);
    EXPECT_FALSE(r.ok);
    EXPECT_FLOAT_EQ(r.duration, 0.0f);

    r = ReadFlv(video, true);
    EXPECT_FALSE(r.ok);
    // 0x010203 is 66051 milliseconds. The time comes from the last tag, and without the walk the
    // duration stayed 0.
    EXPECT_FLOAT_EQ(r.duration, 66.051f);

    Bytes extended = FlvHeader();
    PutTag(extended, 9, Bytes(30, 1), 0);
    PutTag(extended, 9, Bytes(10, 2), 0x01010203);
    // The fourth time byte adds 0x01000000, so the total is 16777216 + 66051 = 16843267
    // milliseconds. A reader that ignored it would give 66.051.
    EXPECT_FLOAT_EQ(ReadFlv(extended, true).duration, 16843.267f);

    // The metadata tag after a video tag is found by the walk.
    Bytes vars;
    PutNumber(vars, "width", 100);
    PutNumber(vars, "height", 50);
    Bytes later = FlvHeader();
    PutTag(later, 9, Bytes(20, 0), 0);
    PutTag(later, 18, Metadata(vars, 2));
    r = ReadFlv(later, true);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.width, 100);
}

TEST(CFLVFile, LyingAndHostileFilesEndCleanly)
{
    // A 9 MiB data size in a short file: skipped like any other, ends the walk.
    Bytes huge = FlvHeader();
    // 9u << 20 is 9437184, which still fits the three-byte size field. The time of 500 ms stands
    // in the tag's own header, so it counts although the data ends early.
    PutTag(huge, 9, Bytes(8, 0), 500, 9u << 20);
    FlvResult r = ReadFlv(huge, true);
    EXPECT_FALSE(r.ok);
    EXPECT_FLOAT_EQ(r.duration, 0.5f);

    // An array that claims four billion entries but holds two.
    Bytes vars;
    PutNumber(vars, "width", 64);
    PutNumber(vars, "height", 48);
    Bytes lyingCount = FlvHeader();
    PutTag(lyingCount, 18, Metadata(vars, 0xffffffffu));
    r = ReadFlv(lyingCount, false);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.width, 64);

    // Arrays nested far deeper than any real file: no deep recursion.
    Bytes nested;
    // Opens 100000 arrays, one in another, and closes none of them. At 8 bytes a level this is
    // 800000 bytes, so the tag's size is still truthful.
    for (int i = 0; i < 100000; ++i)
    {
        PutString(nested, "a");
        nested.push_back(8);
        Put(nested, 1, 4);
    }
    Bytes deep = FlvHeader();
    PutTag(deep, 18, Metadata(nested, 1));
    r = ReadFlv(deep, false);
    EXPECT_FALSE(r.ok);

    // A string longer than the file, and data cut inside a number.
    Bytes cut = FlvHeader();
    PutTag(cut, 18, Metadata(vars, 2));
    // Takes off the 3 closing bytes and all of height's value, while the tag header goes on
    // claiming the full size. One size is then missing and the file is refused.
    cut.resize(cut.size() - 12);
    EXPECT_FALSE(ReadFlv(cut, false).ok);
    Bytes longString = FlvHeader();
    // A string that announces 65535 bytes and holds one.
    Bytes body = {2, 0xff, 0xff, 'x'};
    PutTag(longString, 18, body);
    EXPECT_FALSE(ReadFlv(longString, false).ok);

    // Values read before an unknown type stay.
    Bytes unknown = vars;
    PutString(unknown, "odd");
    // The length of a value of unknown type cannot be known, so nothing behind it can be read.
    // Width and height came earlier and are enough for success.
    unknown.push_back(0x42);
    Bytes strange = FlvHeader();
    PutTag(strange, 18, Metadata(unknown, 3));
    r = ReadFlv(strange, false);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.height, 48);

    EXPECT_FALSE(ReadFlv(Bytes{'F', 'L', 'V'}, true).ok);
    CFLVFile missing;
    EXPECT_FALSE(missing.ReadFLVFile("/nonexistent/video.flv", true));
}

TEST(CFLVFile, NamesAndTextsAreUtf8WithBadBytesReplaced)
{
    // Bad bytes behind the key do no harm, since the name still begins with "width". Ahead of the
    // key or inside it they break the match, and the width stays -1. The last name is written as
    // two literals because the d would otherwise be read as part of the hex escape.
    struct Case
    {
        const char* what;
        std::string widthName;
        int expectWidth;
    } cases[] = {
        {"plain", "width", 64},
        {"valid UTF-8 after the key", "width\xc3\xa9", 64},
        {"bytes of no UTF-8 after the key", "width\xff\xfe\xc0\x80", 64},
        {"a cut sequence before the key", "\xe2\x82width", -1},
        {"Latin-1 in the key", "w\xef" "dth", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bytes vars;
        PutString(vars, "encoder");
        vars.push_back(2);
        // Holds a lone Latin-1 byte, an encoded surrogate and a sequence beyond the last code
        // point, none of them valid UTF-8. The text must still be skipped by its byte length, or
        // the sizes after it would be lost.
        PutString(vars, "Caf\xe9 \xed\xa0\x80 \xf5\x80\x80\x80");
        PutNumber(vars, c.widthName, 64);
        PutNumber(vars, "height", 48);
        Bytes file = FlvHeader();
        PutTag(file, 18, Metadata(vars, 3));
        const FlvResult r = ReadFlv(file, false);
        EXPECT_EQ(r.width, c.expectWidth);
        EXPECT_EQ(r.height, 48) << "the values after the text are read";
    }
}

// A later value normally replaces an earlier one of the same name, but one that is not finite or
// does not fit an int leaves the earlier one standing. So 2147483648 keeps 64, while 2147483647 is
// taken.
TEST(CFLVFile, SizesOutsideIntCountAsUnknown)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        double width, height, duration;
        int expectWidth, expectHeight;
        float expectDuration;
    } cases[] = {
        {"huge width", 7.4e79, 48, 2, 64, 48, 2.0f},
        {"NaN height", 80, nan, 2, 80, 32, 2.0f},
        {"infinite both", -inf, inf, inf, 64, 32, 1.5f},
        {"just past int", 2147483648.0, 48, 2, 64, 48, 2.0f},
        {"largest int", 2147483647.0, 48, 2, 2147483647, 48, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A first, sane set of values, then the hostile ones under the same names.
        Bytes vars;
        PutNumber(vars, "width", 64);
        PutNumber(vars, "height", 32);
        PutNumber(vars, "duration", 1.5);
        PutNumber(vars, "width", c.width);
        PutNumber(vars, "height", c.height);
        PutNumber(vars, "duration", c.duration);
        Bytes file = FlvHeader();
        PutTag(file, 18, Metadata(vars, 6));
        const FlvResult r = ReadFlv(file, false);
        EXPECT_EQ(r.width, c.expectWidth);
        EXPECT_EQ(r.height, c.expectHeight);
        EXPECT_FLOAT_EQ(r.duration, c.expectDuration);
        EXPECT_TRUE(r.ok);
    }
}
