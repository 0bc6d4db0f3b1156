#include "model/PictureHeader.h"

#include <wx/gdicmn.h>
#include <wx/stream.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Bytes of a seekable stream read from a position relative to where the header starts.
class HeaderBytes
{
public:
    explicit HeaderBytes(wxInputStream& stream) : m_stream(stream), m_nStart(stream.TellI()) {}

    bool Read(void* buffer, size_t size)
    {
        return m_stream.Read(buffer, size).LastRead() == size;
    }
    bool Seek(wxFileOffset offset)
    {
        return offset >= 0 && m_stream.SeekI(m_nStart + offset) != wxInvalidOffset;
    }
    bool Skip(wxFileOffset count)
    {
        return m_stream.SeekI(count, wxFromCurrent) != wxInvalidOffset;
    }
    // The bytes from here to the end of the stream; -1 when its length is not known.
    wxFileOffset Left() const
    {
        const wxFileOffset length = m_stream.GetLength();
        const wxFileOffset here = m_stream.TellI();
        return length == wxInvalidOffset || here == wxInvalidOffset ? -1 : length - here;
    }
    int Byte()
    {
        unsigned char value;
        return Read(&value, 1) ? value : -1;
    }
    // Unsigned integers of `size` bytes, in either order.
    bool Number(int size, bool bigEndian, unsigned long long& value)
    {
        unsigned char bytes[8];
        if (size > 8 || !Read(bytes, static_cast<size_t>(size)))
            return false;
        value = 0;
        for (int i = 0; i < size; ++i)
        {
            const unsigned char byte = bytes[bigEndian ? size - 1 - i : i];
            value |= static_cast<unsigned long long>(byte) << (8 * i);
        }
        return true;
    }
    bool Little(int size, unsigned long long& value) { return Number(size, false, value); }
    bool Big(int size, unsigned long long& value) { return Number(size, true, value); }

    wxFileOffset Start() const { return m_nStart; }

private:
    wxInputStream& m_stream;
    wxFileOffset m_nStart;
};

bool Set(PictureHeader& header, long long width, long long height)
{
    if (width <= 0 || height <= 0 || width > 0x7fffffff || height > 0x7fffffff)
        return false;
    header.m_size = wxSize(static_cast<int>(width), static_cast<int>(height));
    header.m_nPixels = width * height;
    return true;
}

// The image header's size. Every chunk that follows, up to the end chunk or the end of
// the file, must end inside the file: the decoder skips one that claims more in small
// reads, each of which asks the file again, for seconds.
bool ReadPng(HeaderBytes& in, PictureHeader& header)
{
    unsigned char signature[8];
    if (!in.Read(signature, sizeof signature))
        return false;
    for (bool first = true;; first = false)
    {
        unsigned long long length = 0;
        char type[4];
        // A file cut after a whole chunk still tells its size; its decode is refused.
        if (!first && in.Left() == 0)
            return true;
        if (!in.Big(4, length) || !in.Read(type, sizeof type))
            return false;
        // The length does not count the check sum that follows the data.
        const wxFileOffset left = in.Left();
        if (left < 0 || length + 4 > static_cast<unsigned long long>(left))
            return false;
        const bool imageHeader = std::memcmp(type, "IHDR", 4) == 0;
        if (imageHeader != first)
            return false;
        if (first)
        {
            unsigned long long width = 0, height = 0;
            if (length < 8 || !in.Big(4, width) || !in.Big(4, height) ||
                !Set(header, static_cast<long long>(width), static_cast<long long>(height)))
                return false;
            length -= 8;
        }
        else if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        if (!in.Skip(static_cast<wxFileOffset>(length) + 4))
            return false;
    }
}

// The frame marker's size fields; the other markers are skipped by their length and, as
// the decoder does, stray bytes before a marker.
bool ReadJpeg(HeaderBytes& in, PictureHeader& header)
{
    if (in.Byte() != 0xFF || in.Byte() != 0xD8)
        return false;
    for (;;)
    {
        int marker = in.Byte();
        while (marker >= 0 && marker != 0xFF)
            marker = in.Byte();
        while (marker == 0xFF)
            marker = in.Byte();
        if (marker < 0 || marker == 0xD9 || marker == 0xDA)
            return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        unsigned long long length = 0;
        if (!in.Big(2, length) || length < 2)
            return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                           marker != 0xC8 && marker != 0xCC;
        if (frame)
        {
            unsigned long long height = 0, width = 0;
            return in.Byte() >= 0 && in.Big(2, height) && in.Big(2, width) &&
                   Set(header, static_cast<long long>(width), static_cast<long long>(height));
        }
        if (!in.Skip(static_cast<wxFileOffset>(length) - 2))
            return false;
    }
}

bool SkipSubBlocks(HeaderBytes& in)
{
    for (int length = in.Byte(); length != 0; length = in.Byte())
    {
        if (length < 0 || !in.Skip(length))
            return false;
    }
    return true;
}

// A frame's picture data as the decoder reads it: whole blocks, until the end code, an
// empty block or the frame's last pixel, after which it reads the bytes that follow as the
// file's next blocks. It follows every code through the table it builds from the codes
// before, so a code past the table's next entry, or other than a colour right after a
// reset, sends it through entries never set.
bool ReadGifCodes(HeaderBytes& in, int codeSize, long long pixels)
{
    const int reset = 1 << codeSize, end = reset + 1;
    // The pixels each table entry stands for.
    std::vector<long long> lengths(4096, 1);
    int bits = 0, next = 0, last = -1;
    const auto restart = [&] {
        bits = codeSize + 1;
        next = reset + 2;
        last = -1;
    };
    restart();
    unsigned char block[255];
    int blockSize = 0, at = 0, held = 0;
    unsigned int heldBits = 0;
    long long drawn = 0;
    for (;;)
    {
        while (held < bits)
        {
            if (at == blockSize)
            {
                const int size = in.Byte();
                if (size <= 0)
                    return size == 0;
                if (!in.Read(block, static_cast<size_t>(size)))
                    return false;
                blockSize = size;
                at = 0;
            }
            heldBits |= static_cast<unsigned int>(block[at++]) << held;
            held += 8;
        }
        const int code = static_cast<int>(heldBits & ((1u << bits) - 1));
        heldBits >>= bits;
        held -= bits;
        if (code == end)
            return true;
        if (code == reset)
        {
            restart();
            continue;
        }
        if (last < 0 ? code > reset : code > next)
            return false;
        drawn += code == next ? lengths[last] + 1 : lengths[code];
        if (last >= 0 && next < 4096)
        {
            lengths[next] = lengths[last] + 1;
            if (++next == 1 << bits && bits < 12)
                ++bits;
        }
        last = code;
        if (drawn >= pixels)
            return true;
    }
}

// Every frame is kept; the decoder decodes every frame of a 89a file and the first of an
// older one, and passes over the others' data. Its code tables hold 12-bit codes, so a
// larger starting code size (the standard allows 8) makes it write past them, as does a
// frame without pixels into the empty memory it takes for one.
bool ReadGif(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[13];
    if (!in.Read(start, sizeof start) || std::memcmp(start, "GIF", 3) != 0)
        return false;
    if ((start[10] & 0x80) && !in.Skip(3 * (2 << (start[10] & 7))))
        return false;
    bool decoded = true;
    const bool everyFrame = std::memcmp(start + 3, "89a", 3) >= 0;
    long long width = start[6] | start[7] << 8;
    long long height = start[8] | start[9] << 8;
    long long pixels = 0;
    for (;;)
    {
        const int block = in.Byte();
        if (block < 0 || block == 0x3B)
            break;
        if (block == 0x21)
        {
            // The decoder takes a graphic control block as six bytes, whatever its length.
            const int label = in.Byte();
            if (label < 0 || !(label == 0xF9 ? in.Skip(6) : SkipSubBlocks(in)))
                return false;
        }
        else if (block == 0x2C)
        {
            unsigned char frame[9];
            if (!in.Read(frame, sizeof frame))
                return false;
            const long long w = frame[4] | frame[5] << 8;
            const long long h = frame[6] | frame[7] << 8;
            if ((frame[8] & 0x80) && !in.Skip(3 * (2 << (frame[8] & 7))))
                return false;
            const int codeSize = in.Byte();
            if (w == 0 || h == 0 || codeSize <= 0 || codeSize > 11 ||
                !(decoded ? ReadGifCodes(in, codeSize, w * h) : SkipSubBlocks(in)))
                return false;
            decoded = everyFrame;
            width = std::max(width, w);
            height = std::max(height, h);
            pixels += w * h;
        }
        // The decoder passes over any other byte between blocks; so does this.
    }
    if (!Set(header, width, height))
        return false;
    header.m_nPixels = std::max(pixels, header.m_nPixels);
    return true;
}

// Windows bitmap information header, as in a BMP file or an icon: the old form has
// 16-bit sizes, the later ones signed 32-bit sizes, a negative height for rows top down.
bool ReadDib(HeaderBytes& in, bool icon, PictureHeader& header)
{
    unsigned long long size = 0, width = 0, height = 0;
    if (!in.Little(4, size))
        return false;
    if (size == 12)
    {
        if (!in.Little(2, width) || !in.Little(2, height))
            return false;
    }
    else if (!in.Little(4, width) || !in.Little(4, height))
        return false;
    long long w = size == 12 ? static_cast<long long>(width) : static_cast<int32_t>(width);
    long long h = size == 12 ? static_cast<long long>(height) : static_cast<int32_t>(height);
    h = h < 0 ? -h : h;
    // An icon's height counts its mask too.
    return Set(header, w, icon ? h / 2 : h);
}

bool ReadBmp(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[14];
    return in.Read(start, sizeof start) && start[0] == 'B' && start[1] == 'M' &&
           ReadDib(in, false, header);
}

// Every entry of the directory, as the reader may pick any of them.
bool ReadIcon(HeaderBytes& in, PictureHeader& header)
{
    unsigned long long reserved = 0, kind = 0, count = 0;
    if (!in.Little(2, reserved) || !in.Little(2, kind) || !in.Little(2, count) || count == 0)
        return false;
    PictureHeader largest;
    for (unsigned long long i = 0; i < count; ++i)
    {
        unsigned long long offset = 0;
        unsigned char png[8];
        PictureHeader entry;
        if (!in.Seek(6 + 16 * static_cast<wxFileOffset>(i) + 12) || !in.Little(4, offset) ||
            !in.Seek(static_cast<wxFileOffset>(offset)) || !in.Read(png, sizeof png))
            return false;
        const bool isPng = std::memcmp(png, "\x89PNG", 4) == 0;
        if (!in.Seek(static_cast<wxFileOffset>(offset)) ||
            !(isPng ? ReadPng(in, entry) : ReadDib(in, true, entry)))
            return false;
        largest.m_size.x = std::max(largest.m_size.x, entry.m_size.x);
        largest.m_size.y = std::max(largest.m_size.y, entry.m_size.y);
        largest.m_nPixels = std::max(largest.m_nPixels, entry.m_nPixels);
    }
    header = largest;
    return true;
}

// The first image's directory, in the classic and the big form.
bool ReadTiff(HeaderBytes& in, PictureHeader& header)
{
    unsigned char order[2];
    if (!in.Read(order, 2) || order[0] != order[1] || (order[0] != 'I' && order[0] != 'M'))
        return false;
    const bool big = order[0] == 'M';
    unsigned long long version = 0, offset = 0, count = 0;
    if (!in.Number(2, big, version))
        return false;
    const bool wide = version == 43;
    if (wide ? !in.Skip(4) : version != 42)
        return false;
    const int offsetSize = wide ? 8 : 4;
    if (!in.Number(offsetSize, big, offset) || !in.Seek(static_cast<wxFileOffset>(offset)) ||
        !in.Number(wide ? 8 : 2, big, count))
        return false;
    long long width = 0, height = 0;
    for (unsigned long long i = 0; i < count && (width == 0 || height == 0); ++i)
    {
        unsigned long long tag = 0, type = 0, values = 0, value = 0;
        if (!in.Number(2, big, tag) || !in.Number(2, big, type) ||
            !in.Number(offsetSize, big, values))
            return false;
        // A short or long value sits at the start of the value field.
        const int valueSize = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        if (valueSize == 0 || !in.Number(valueSize, big, value) ||
            !in.Skip(offsetSize - valueSize))
        {
            if (tag == 256 || tag == 257)
                return false;
            continue;
        }
        if (tag == 256)
            width = static_cast<long long>(std::min(value, 0x7fffffffULL));
        else if (tag == 257)
            height = static_cast<long long>(std::min(value, 0x7fffffffULL));
    }
    return Set(header, width, height);
}

// The decoder takes each row's pixels from a buffer of the row's stated bytes, so a row
// stated narrower than the picture is read past that buffer's end.
bool ReadPcx(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[68];
    if (!in.Read(start, sizeof start) || start[0] != 0x0A)
        return false;
    const long long width = (start[8] | start[9] << 8) - (start[4] | start[5] << 8) + 1;
    const long long height = (start[10] | start[11] << 8) - (start[6] | start[7] << 8) + 1;
    const long long rowBytes = start[66] | start[67] << 8;
    return rowBytes >= width && Set(header, width, height);
}

// The size is counted from the origin. The decoder mishandles a colour map that is
// missing from an indexed picture, present in another kind, or starting past entry 0.
bool ReadTga(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[18];
    if (!in.Read(start, sizeof start))
        return false;
    const int mapped = start[1];
    const int kind = start[2];
    const int mapStart = start[3] | start[4] << 8;
    const int mapBits = start[7];
    const int bits = start[16];
    const bool indexed = kind == 1 || kind == 9;
    if (indexed != (mapped == 1) ||
        (indexed && (bits != 8 || mapStart != 0 ||
                     (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32))))
        return false;
    const long long width = (start[12] | start[13] << 8) - (start[8] | start[9] << 8);
    const long long height = (start[14] | start[15] << 8) - (start[10] | start[11] << 8);
    return Set(header, width, height);
}

bool ReadIff(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[12];
    if (!in.Read(start, sizeof start) || std::memcmp(start, "FORM", 4) != 0)
        return false;
    for (;;)
    {
        char id[4];
        unsigned long long length = 0;
        if (!in.Read(id, 4) || !in.Big(4, length))
            return false;
        if (std::memcmp(id, "BMHD", 4) == 0)
        {
            unsigned long long width = 0, height = 0;
            return in.Big(2, width) && in.Big(2, height) &&
                   Set(header, static_cast<long long>(width), static_cast<long long>(height));
        }
        if (!in.Skip(static_cast<wxFileOffset>(length + (length & 1))))
            return false;
    }
}

// A decimal number ended by one space or line end, after whole comment lines ('#' to the
// line's end, in plain ASCII, which is all the decoder's text reader takes whole) where it
// starts a line; `line` tells whether it does, and then whether the number ended its line.
bool PnmNumber(HeaderBytes& in, bool& line, long long& number)
{
    int c = in.Byte();
    for (; line && c == '#'; c = in.Byte())
    {
        while (c != '\n')
        {
            if (c != '\t' && (c < 0x20 || c > 0x7E))
                return false;
            c = in.Byte();
        }
    }
    number = 0;
    const int first = c;
    for (; std::isdigit(c); c = in.Byte())
    {
        number = number * 10 + (c - '0');
        if (number > 0x7fffffff)
            return false;
    }
    line = c == '\n';
    return std::isdigit(first) && (c == ' ' || c == '\n');
}

// The layout writers use: "P1" to "P6" on a line, then the width, the height and, but for
// the two-colour kinds, the largest value, with comment lines between them. The decoder
// reads any other layout its own way, and divides by the largest value, reading 0 where
// it finds no number; so nothing else is taken.
bool ReadPnm(HeaderBytes& in, PictureHeader& header)
{
    const int magic = in.Byte();
    const int kind = in.Byte();
    long long width = 0, height = 0, largest = 1;
    bool line = true;
    if (magic != 'P' || kind < '1' || kind > '6' || in.Byte() != '\n' ||
        !PnmNumber(in, line, width) || !PnmNumber(in, line, height))
        return false;
    if (kind != '1' && kind != '4' && !PnmNumber(in, line, largest))
        return false;
    return largest > 0 && Set(header, width, height);
}

} // namespace

bool PictureHeader::Read(wxInputStream& stream, wxBitmapType type)
{
    HeaderBytes in(stream);
    bool read = false;
    switch (type)
    {
        case wxBITMAP_TYPE_JPEG: read = ReadJpeg(in, *this); break;
        case wxBITMAP_TYPE_PNG: read = ReadPng(in, *this); break;
        case wxBITMAP_TYPE_GIF: read = ReadGif(in, *this); break;
        case wxBITMAP_TYPE_BMP: read = ReadBmp(in, *this); break;
        case wxBITMAP_TYPE_ICO:
        case wxBITMAP_TYPE_CUR: read = ReadIcon(in, *this); break;
        case wxBITMAP_TYPE_TIFF: read = ReadTiff(in, *this); break;
        case wxBITMAP_TYPE_PCX: read = ReadPcx(in, *this); break;
        case wxBITMAP_TYPE_TGA: read = ReadTga(in, *this); break;
        case wxBITMAP_TYPE_IFF: read = ReadIff(in, *this); break;
        case wxBITMAP_TYPE_PNM: read = ReadPnm(in, *this); break;
        default: break;
    }
    // A reader that stopped at the end of the file leaves the stream marked so.
    stream.Reset();
    stream.SeekI(in.Start());
    return read;
}
