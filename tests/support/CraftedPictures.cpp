/*
 * Builds picture files either field by field or by encoding a small generated image with the
 * toolkit and altering the result. The GIF builders meet in GifFrame, which lays out a whole file
 * around the data blocks it is given. The PNG and icon builders that rearrange chunks take an
 * encoded PNG apart with SplitPng and seal new chunks with PngChunk. Numbers go through Little for
 * formats that store the lowest byte first, and through Big or PutBig for PNG and JPEG. Nothing is
 * kept between calls.
 */
#include "support/CraftedPictures.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include <zlib.h>

namespace
{
// Overwrites bytes in place, highest first, and never grows the string, so `at` + `size` must lie
// within it. The value 300 in two bytes becomes 01 2C.
void PutBig(std::string& bytes, size_t at, unsigned value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// Lowest byte first: 300 in two bytes becomes 2C 01. Bits that do not fit in `size` bytes are
// dropped.
std::string Little(unsigned value, int size)
{
    std::string bytes(static_cast<size_t>(size), '\0');
    for (int i = 0; i < size; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Big(unsigned value)
{
    std::string bytes(4, '\0');
    PutBig(bytes, 0, value, 4);
    return bytes;
}

// The check sum covers the kind and the data but not the length, which is why those two are joined
// first. A chunk without data comes to 12 bytes: length, kind and check sum, four each.
std::string PngChunk(const char* type, const std::string& data)
{
    const std::string typed = type + data;
    const auto sum = static_cast<unsigned>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return Big(static_cast<unsigned>(data.size())) + typed + Big(sum);
}

// The signature and the image header chunk, the image data, and the end chunk.
struct PngParts
{
    std::string m_head;
    std::string m_data;
    std::string m_end;
};

// Follows the chunks by their stated lengths and joins the contents of the IDAT chunks without
// their lengths, kinds and check sums, so callers must wrap m_data in chunks again. m_end is the
// whole IEND chunk, ready to append. Chunks of other kinds are left out, so the picture must not
// depend on a palette.
PngParts SplitPng(const std::string& png)
{
    PngParts parts;
    // Signature and image header: 8 + 25 bytes.
    parts.m_head = png.substr(0, 33);
    // Twelve bytes surround the data of each chunk, so fewer than that cannot hold another one.
    for (size_t at = 33; at + 12 <= png.size();)
    {
        // Where char is signed, a byte of 0x80 or more would turn negative without the casts and
        // fill the higher bits with ones.
        const unsigned length = static_cast<unsigned char>(png[at]) << 24 |
                                static_cast<unsigned char>(png[at + 1]) << 16 |
                                static_cast<unsigned char>(png[at + 2]) << 8 |
                                static_cast<unsigned char>(png[at + 3]);
        const std::string type = png.substr(at + 4, 4);
        if (type == "IDAT")
            parts.m_data += png.substr(at + 8, length);
        else if (type == "IEND")
            parts.m_end = png.substr(at, 12 + length);
        at += 12 + length;
    }
    return parts;
}
} // namespace

wxImage CraftedPictures::Grainy(int width, int height)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
        {
            // The division comes before the xor: with width 16, x 8 and y 3 it is 127 ^ 21, which
            // gives 106. The casts keep the low eight bits where a sum runs past 255.
            p[0] = static_cast<unsigned char>(x * 255 / width ^ (y * 7));
            p[1] = static_cast<unsigned char>(y * 255 / height + (x * 13 % 17));
            p[2] = static_cast<unsigned char>((x * y) % 251);
        }
    return image;
}

// A linear congruential generator with a fixed start, so a given size yields the same bytes on
// each run. Unsigned arithmetic wraps by definition, and the sequence relies on that.
wxImage CraftedPictures::Noise(int width, int height)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    unsigned state = 1;
    for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height) * 3; ++i)
    {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, so the byte comes from bits
        // 16 to 23. The first state is 0x41C67EA6, which gives 0xC6.
        p[i] = static_cast<unsigned char>(state >> 16);
    }
    return image;
}

std::string CraftedPictures::Encode(const wxImage& image, wxBitmapType type)
{
    // The toolkit writes a GIF only from a picture with a palette.
    wxImage saved = image;
    // A GIF colour table holds 256 colours at most, hence the limit given here.
    if (type == wxBITMAP_TYPE_GIF &&
        !wxQuantize::Quantize(image, saved, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
        return std::string();
    wxMemoryOutputStream out;
    if (!saved.SaveFile(out, type))
        return std::string();
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

std::string CraftedPictures::JpegClaiming(int width, int height)
{
    std::string bytes = Encode(Grainy(16, 16), wxBITMAP_TYPE_JPEG);
    // The baseline frame marker: length, precision, height, width.
    const size_t frame = bytes.find("\xFF\xC0");
    // Two bytes of marker, two of length and one of precision put the height at 5 and the width at
    // 7. The coded data still describe 16 by 16 pixels.
    PutBig(bytes, frame + 5, static_cast<unsigned>(height), 2);
    PutBig(bytes, frame + 7, static_cast<unsigned>(width), 2);
    return bytes;
}

std::string CraftedPictures::PngClaiming(int width, int height)
{
    std::string bytes = Encode(Grainy(16, 16), wxBITMAP_TYPE_PNG);
    // The signature takes 8 bytes and the chunk's length and kind 4 each, so the width stands at
    // 16 and the height at 20.
    PutBig(bytes, 16, static_cast<unsigned>(width), 4);
    PutBig(bytes, 20, static_cast<unsigned>(height), 4);
    return bytes;
}

std::string CraftedPictures::PngWithDataClaiming(unsigned length)
{
    std::string bytes = Encode(Grainy(16, 12), wxBITMAP_TYPE_PNG);
    // A chunk's length stands in the four bytes before its kind. The data themselves stay as
    // encoded.
    PutBig(bytes, bytes.find("IDAT") - 4, length, 4);
    return bytes;
}

std::string CraftedPictures::GifWithCodeSize(int codeSize)
{
    // One block of ten bytes with its count in front, then the empty block that ends the data.
    return GifWithBlocks(codeSize, std::string("\x0A", 1) + std::string(10, '\x55') + '\0');
}

std::string CraftedPictures::GifWithBlocks(int codeSize, const std::string& blocks)
{
    return GifFrame(4, 4, codeSize, blocks);
}

std::string CraftedPictures::GifFrame(int width, int height, int codeSize,
                                      const std::string& blocks, bool trailer)
{
    // Header, the screen with a two-colour table, one frame of its size, then data.
    const std::string size =
        Little(static_cast<unsigned>(width), 2) + Little(static_cast<unsigned>(height), 2);
    // The bit 0x80 announces a colour table for the whole file, and the zero size bits beside it
    // mean two entries.
    std::string bytes = "GIF89a" + size + std::string("\x80\x00\x00", 3);
    // Colour 0 is black and colour 1 white. The explicit lengths here and below keep the zero
    // bytes, at which a plain literal would end.
    bytes += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    bytes += std::string(",\x00\x00\x00\x00", 5) + size + std::string(1, '\0');
    bytes += static_cast<char>(codeSize);
    bytes += blocks;
    return trailer ? bytes + ';' : bytes;
}

// Packs the codes from the lowest bit up. With code size 2 and the single index 1, the codes are
// 4, 1 and 5 of three bits each, which pack to 4C 01, and the result is 02 4C 01 00. An index must
// stay below 1 << `codeSize`, where the reset and end codes begin.
std::string CraftedPictures::GifCodes(int codeSize, const std::vector<int>& indices)
{
    const unsigned reset = 1u << codeSize;
    const int bits = codeSize + 1;
    std::string packed;
    unsigned long long held = 0;
    int count = 0;
    const auto put = [&](unsigned code) {
        held |= static_cast<unsigned long long>(code) << count;
        // Full bytes leave from the low end at once, so fewer than eight bits are held between
        // calls.
        for (count += bits; count >= 8; count -= 8, held >>= 8)
            packed += static_cast<char>(held & 0xFF);
    };
    for (const int index : indices)
    {
        put(reset);
        put(static_cast<unsigned>(index));
    }
    put(reset + 1);
    // The last bits go out in a byte filled up with zeros.
    if (count > 0)
        packed += static_cast<char>(held & 0xFF);
    std::string blocks;
    // A block's count is a single byte, so longer data are split: 600 bytes become blocks of 255,
    // 255 and 90.
    for (size_t at = 0; at < packed.size(); at += 255)
    {
        const std::string block = packed.substr(at, 255);
        blocks += static_cast<char>(block.size()) + block;
    }
    return blocks + '\0';
}

// The file header's 14 bytes and the information header's 40 give the pixel offset 54, and 46
// filler bytes bring the file to the 100 it states.
std::string CraftedPictures::BmpClaiming(int width, int height)
{
    // File header, a 40-byte information header for 24-bit rows, then a few bytes.
    std::string bytes = "BM" + Little(100, 4) + Little(0, 4) + Little(54, 4);
    bytes += Little(40, 4) + Little(static_cast<unsigned>(width), 4) +
             Little(static_cast<unsigned>(height), 4) + Little(1, 2) + Little(24, 2) +
             std::string(24, '\0');
    return bytes + std::string(46, 'x');
}

std::string CraftedPictures::TiffClaiming(int width, int height)
{
    // Width, height, 8 bits, plain coding, RGB, the strip's place, three samples, the
    // rows in the strip and the strip's claimed bytes; the strip follows the directory.
    const auto entry = [](unsigned tag, unsigned value) {
        // Type 4 is a 32-bit number. A single one fits in the entry itself, so no offset is
        // needed.
        return Little(tag, 2) + Little(4, 2) + Little(1, 4) + Little(value, 4);
    };
    const auto w = static_cast<unsigned>(width);
    const auto h = static_cast<unsigned>(height);
    // The header takes 8 bytes, the entry count 2, the entries 108 and the next directory's offset
    // 4, so the strip starts at 122. Adding an entry means changing the 9 both here and in the
    // count below.
    const unsigned strip = 8 + 2 + 9 * 12 + 4;
    std::string bytes = "II" + Little(42, 2) + Little(8, 4) + Little(9, 2);
    // The format wants the entries in rising order of tag. The zero after them says that no other
    // directory follows.
    bytes += entry(256, w) + entry(257, h) + entry(258, 8) + entry(259, 1) + entry(262, 2) +
             entry(273, strip) + entry(277, 3) + entry(278, h) + entry(279, w * h * 3) +
             Little(0, 4);
    return bytes + std::string(20, 'x');
}

std::string CraftedPictures::PcxClaiming(int width, int height)
{
    std::string bytes(128, '\0');
    bytes[0] = 0x0A;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 8;
    // The header holds the last column and row and not the size, so a width of 640 is written as
    // 639.
    bytes.replace(8, 4,
                  Little(static_cast<unsigned>(width - 1), 2) +
                      Little(static_cast<unsigned>(height - 1), 2));
    // Three planes of 8 bits make 24-bit colour. The field after it is the bytes in a row of one
    // plane, here equal to the width.
    bytes[65] = 3;
    bytes.replace(66, 2, Little(static_cast<unsigned>(width), 2));
    return bytes;
}

std::string CraftedPictures::TgaClaiming(int width, int height)
{
    std::string bytes(18, '\0');
    // Type 2 is true colour without compression, at the 24 bits a pixel set below.
    bytes[2] = 2;
    bytes[16] = 24;
    bytes.replace(
        12, 4, Little(static_cast<unsigned>(width), 2) + Little(static_cast<unsigned>(height), 2));
    return bytes + std::string(82, 'x');
}

std::string CraftedPictures::PnmClaiming(int width, int height)
{
    return "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n" +
           std::string(80, 'x');
}

std::string CraftedPictures::GifClaiming(int width, int height)
{
    // Clear, colour 1, end: one pixel of the frame.
    return GifFrame(width, height, 2, std::string("\x02\x4c\x01\x00", 4));
}

// The small first letter of the chunk's kind marks it as one that a reader may skip, so the
// picture stays readable.
std::string CraftedPictures::PngWithEmptyChunks(const wxImage& image, int count)
{
    const PngParts parts = SplitPng(Encode(image, wxBITMAP_TYPE_PNG));
    const std::string empty = PngChunk("qmNo", std::string());
    std::string bytes = parts.m_head;
    bytes.reserve(bytes.size() + empty.size() * static_cast<size_t>(count) + parts.m_data.size() +
                  100);
    for (int i = 0; i < count; ++i)
        bytes += empty;
    return bytes + PngChunk("IDAT", parts.m_data) + parts.m_end;
}

std::string CraftedPictures::PngInOneByteChunks(const wxImage& image)
{
    const PngParts parts = SplitPng(Encode(image, wxBITMAP_TYPE_PNG));
    std::string bytes = parts.m_head;
    // Each byte of data costs 13 in the file, so 1,000 bytes of image data grow to 13,000.
    bytes.reserve(bytes.size() + 13 * parts.m_data.size() + 12);
    for (const char byte : parts.m_data)
        bytes += PngChunk("IDAT", std::string(1, byte));
    return bytes + parts.m_end;
}

std::string CraftedPictures::IconNaming(const std::string& png, int entries)
{
    std::string bytes = Little(0, 2) + Little(1, 2) + Little(static_cast<unsigned>(entries), 2);
    // The header takes 6 bytes and each entry 16, so with three entries the picture starts at 54,
    // and all three give that offset.
    const unsigned offset = 6 + 16 * static_cast<unsigned>(entries);
    for (int i = 0; i < entries; ++i)
        bytes += std::string("\0\0\0\0", 4) + Little(1, 2) + Little(32, 2) +
                 Little(static_cast<unsigned>(png.size()), 4) + Little(offset, 4);
    return bytes + png;
}

// The pictures overlap: each directory entry reaches from its own image header to the end of the
// file, so the shared tail is stored once however many entries there are.
std::string CraftedPictures::IconOfPngsSharingChunks(const std::string& png, int entries,
                                                     int count)
{
    const PngParts parts = SplitPng(png);
    const std::string empty = PngChunk("qmNo", std::string());
    std::string tail;
    for (int i = 0; i < count; ++i)
        tail += empty;
    tail += PngChunk("IDAT", parts.m_data) + parts.m_end;
    // Each picture: signature and image header, then the private chunk's length and kind.
    // The chunks end together at the last one's check sum, right for the last picture, the
    // one the reader picks among entries alike.
    const auto n = static_cast<unsigned>(entries);
    const unsigned head = static_cast<unsigned>(parts.m_head.size()) + 8;
    const unsigned first = 6 + 16 * n;
    const unsigned end = first + head * n + 4;
    std::string bytes = Little(0, 2) + Little(1, 2) + Little(n, 2);
    for (unsigned i = 0; i < n; ++i)
        bytes += std::string("\0\0\0\0", 4) + Little(1, 2) + Little(32, 2) +
                 Little(end + static_cast<unsigned>(tail.size()) - (first + head * i), 4) +
                 Little(first + head * i, 4);
    // With two entries and a 33-byte head, `head` is 41, `first` 38 and `end` 124. The first
    // private chunk's data start at 79 and its length is 41, exactly the second picture's opening.
    // The second's start at 120 with length 0, so both reach the check sum at 120.
    for (unsigned i = 0; i < n; ++i)
        bytes += parts.m_head + Big(end - 4 - (first + head * (i + 1))) + "qmSk";
    const std::string last = PngChunk("qmSk", std::string());
    return bytes + last.substr(last.size() - 4) + tail;
}
