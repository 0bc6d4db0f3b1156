#include "model/PictureHeader.h"

#include <wx/gdicmn.h>
#include <wx/stream.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace
{
// The bytes of a seekable stream, from where the header starts, read through a buffer of
// its own: a walk through many small chunks asks the stream once for a long piece of
// them, not for every field.
class HeaderBytes
{
public:
    explicit HeaderBytes(wxInputStream& stream) : m_stream(stream), m_nStart(stream.TellI())
    {
        const wxFileOffset length = stream.GetLength();
        m_nLength = length == wxInvalidOffset || m_nStart == wxInvalidOffset
                        ? -1
                        : std::max<wxFileOffset>(length - m_nStart, 0);
    }

    bool IsKnown() const { return m_nLength >= 0; }
    wxFileOffset Start() const { return m_nStart; }
    wxFileOffset Length() const { return m_nLength; }
    wxFileOffset Tell() const { return m_nAt; }
    wxFileOffset Left() const { return m_nLength - m_nAt; }

    // Positions count from where the header starts; the end of the stream is the last.
    bool Seek(wxFileOffset offset)
    {
        if (offset < 0 || offset > m_nLength)
            return false;
        m_nAt = offset;
        return true;
    }
    bool Skip(unsigned long long count)
    {
        return count <= static_cast<unsigned long long>(Left()) &&
               Seek(m_nAt + static_cast<wxFileOffset>(count));
    }
    // A read that the stream cannot fill leaves the position at its end.
    bool Read(void* buffer, size_t size)
    {
        if (size > static_cast<unsigned long long>(Left()))
        {
            m_nAt = m_nLength;
            return false;
        }
        auto* out = static_cast<unsigned char*>(buffer);
        while (size > 0)
        {
            if (!IsBuffered() && !Fill())
                return false;
            const size_t offset = static_cast<size_t>(m_nAt - m_nBufferAt);
            const size_t take = std::min(size, m_nBuffered - offset);
            std::memcpy(out, m_buffer.data() + offset, take);
            out += take;
            size -= take;
            m_nAt += static_cast<wxFileOffset>(take);
        }
        return true;
    }
    int Byte()
    {
        if (IsBuffered())
            return m_buffer[static_cast<size_t>(m_nAt++ - m_nBufferAt)];
        unsigned char value;
        return Read(&value, 1) ? value : -1;
    }
    // Unsigned integers of `size` bytes, in either order.
    bool Number(int size, bool bigEndian, unsigned long long& value)
    {
        unsigned char bytes[8];
        if (size > 8 || !Read(bytes, static_cast<size_t>(size)))
            return false;
        value = Decode(bytes, size, bigEndian);
        return true;
    }
    bool Little(int size, unsigned long long& value) { return Number(size, false, value); }
    bool Big(int size, unsigned long long& value) { return Number(size, true, value); }

    static unsigned long long Decode(const unsigned char* bytes, int size, bool bigEndian)
    {
        unsigned long long value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<unsigned long long>(bytes[bigEndian ? size - 1 - i : i])
                     << (8 * i);
        return value;
    }

private:
    static constexpr wxFileOffset kFirstRead = 4096;
    static constexpr wxFileOffset kLongestRead = 256 * 1024;

    bool IsBuffered() const
    {
        return m_nAt >= m_nBufferAt && m_nAt < m_nBufferAt + static_cast<wxFileOffset>(m_nBuffered);
    }
    // Reading on from the buffer's end, or near it, takes ever longer pieces; a jump
    // elsewhere, as an icon's directory makes, starts short again.
    bool Fill()
    {
        const wxFileOffset end = m_nBufferAt + static_cast<wxFileOffset>(m_nBuffered);
        m_nChunk = m_nAt >= end && m_nAt - end < m_nChunk ? std::min(m_nChunk * 2, kLongestRead)
                                                          : kFirstRead;
        const auto wanted = static_cast<size_t>(std::min(m_nChunk, Left()));
        if (m_buffer.size() < wanted)
            m_buffer.resize(wanted);
        m_nBufferAt = m_nAt;
        m_nBuffered = 0;
        if (m_stream.SeekI(m_nStart + m_nAt) == wxInvalidOffset)
            return false;
        m_nBuffered = m_stream.Read(m_buffer.data(), wanted).LastRead();
        return m_nBuffered > 0;
    }

    wxInputStream& m_stream;
    wxFileOffset m_nStart;
    wxFileOffset m_nLength;
    wxFileOffset m_nAt = 0;
    std::vector<unsigned char> m_buffer;
    wxFileOffset m_nBufferAt = 0;
    size_t m_nBuffered = 0;
    wxFileOffset m_nChunk = kFirstRead;
};

bool Set(PictureHeader& header, long long width, long long height)
{
    if (width <= 0 || height <= 0 || width > 0x7fffffff || height > 0x7fffffff)
        return false;
    header.m_size = wxSize(static_cast<int>(width), static_cast<int>(height));
    header.m_nPixels = width * height;
    return true;
}

// Whether `rows` rows of `rowBytes` bytes take more than `available` bytes coded at no
// more than `ratio` bytes for each byte.
bool Exceeds(unsigned long long rows, unsigned long long rowBytes, unsigned long long available,
             unsigned long long ratio)
{
    if (rowBytes == 0)
        return false;
    // The product may not fit; the quotient is compared instead.
    const unsigned long long most = available > ~0ULL / ratio ? ~0ULL : available * ratio;
    return rows > most / rowBytes;
}

// The signature and the image header's size, and the bytes a row of pixels takes.
bool ReadPngHead(HeaderBytes& in, PictureHeader& header, unsigned long long& rowBytes)
{
    unsigned char start[16];
    if (!in.Read(start, sizeof start))
        return false;
    const unsigned long long length = HeaderBytes::Decode(start + 8, 4, true);
    unsigned char fields[10];
    // The length does not count the check sum that follows the data.
    if (length + 4 > static_cast<unsigned long long>(in.Left()) ||
        std::memcmp(start + 12, "IHDR", 4) != 0 || length < 13 || !in.Read(fields, sizeof fields))
        return false;
    static const int kSamples[] = {1, 0, 3, 1, 2, 0, 4};
    const int colour = fields[9];
    if (colour > 6 || kSamples[colour] == 0)
        return false;
    const unsigned long long width = HeaderBytes::Decode(fields, 4, true);
    const unsigned long long height = HeaderBytes::Decode(fields + 4, 4, true);
    if (!Set(header, static_cast<long long>(width), static_cast<long long>(height)))
        return false;
    rowBytes = (width * static_cast<unsigned long long>(kSamples[colour]) * fields[8] + 7) / 8;
    return in.Skip(length - sizeof fields + 4);
}

enum class PngChunk
{
    NEXT,
    END,
    BROKEN
};

// The chunk at the position, after the image header. Every chunk, up to the end chunk or
// the end of the file, must end inside the file: the decoder skips one that claims more
// in small reads, each of which asks the file again, for seconds. `coded` counts the
// image data.
PngChunk ReadPngChunk(HeaderBytes& in, unsigned long long& coded)
{
    // A file cut after a whole chunk still tells its size; its data fall short.
    if (in.Left() == 0)
        return PngChunk::END;
    unsigned char chunk[8];
    if (!in.Read(chunk, sizeof chunk))
        return PngChunk::BROKEN;
    const unsigned long long length = HeaderBytes::Decode(chunk, 4, true);
    const char* type = reinterpret_cast<const char*>(chunk + 4);
    if (length + 4 > static_cast<unsigned long long>(in.Left()) ||
        std::memcmp(type, "IHDR", 4) == 0)
        return PngChunk::BROKEN;
    if (std::memcmp(type, "IEND", 4) == 0)
        return PngChunk::END;
    if (std::memcmp(type, "IDAT", 4) == 0)
        coded += length;
    in.Skip(length + 4);
    return PngChunk::NEXT;
}

// A PNG picture whose chunks after its image header are being walked.
struct PngPicture
{
    PictureHeader* m_pHeader;
    unsigned long long m_nRowBytes;
    // Its image data when it joined the walk less the walk's then, modulo 2^64: with the
    // walk's own count it gives the picture's.
    unsigned long long m_nBefore;
};

// The walk from one chunk on, and the pictures that reach that chunk.
struct PngWalk
{
    unsigned long long m_nCoded = 0;
    std::vector<PngPicture> m_pictures;
};

// Two walks that reach one chunk go on as one; the smaller joins the larger.
void JoinPngWalks(PngWalk& into, PngWalk&& from)
{
    if (into.m_pictures.size() < from.m_pictures.size())
        std::swap(into, from);
    for (PngPicture picture : from.m_pictures)
    {
        picture.m_nBefore += from.m_nCoded - into.m_nCoded;
        into.m_pictures.push_back(picture);
    }
}

// The chunks after the image headers of one file's PNG pictures, each chunk walked once;
// `walks` are keyed by the chunk each goes on from. A picture's chunks lie ever further
// on, so the nearest walk goes first, and a walk that reaches another's chunk joins it:
// an icon's pictures that run on into chunks they share take no longer than one. Deflate
// gives at most 1032 bytes for each byte it reads, which bounds the rows a picture's
// image data can hold.
bool WalkPngChunks(HeaderBytes& in, std::map<wxFileOffset, PngWalk>& walks)
{
    while (!walks.empty())
    {
        const auto nearest = walks.begin();
        PngWalk walk = std::move(nearest->second);
        const bool placed = in.Seek(nearest->first);
        walks.erase(nearest);
        if (!placed)
            return false;
        for (;;)
        {
            const PngChunk chunk = ReadPngChunk(in, walk.m_nCoded);
            if (chunk == PngChunk::BROKEN)
                return false;
            if (chunk == PngChunk::END)
            {
                for (const PngPicture& picture : walk.m_pictures)
                    picture.m_pHeader->m_bShort =
                        Exceeds(static_cast<unsigned long long>(picture.m_pHeader->m_size.y),
                                picture.m_nRowBytes, picture.m_nBefore + walk.m_nCoded + 1, 1032);
                break;
            }
            if (!walks.empty() && walks.begin()->first <= in.Tell())
            {
                JoinPngWalks(walks[in.Tell()], std::move(walk));
                break;
            }
        }
    }
    return true;
}

// The picture's walk, from after its image header, joins `walks`.
bool ReadPngHeadInto(HeaderBytes& in, PictureHeader& header,
                     std::map<wxFileOffset, PngWalk>& walks)
{
    unsigned long long rowBytes = 0;
    if (!ReadPngHead(in, header, rowBytes))
        return false;
    PngWalk walk;
    walk.m_pictures.push_back({&header, rowBytes, 0});
    JoinPngWalks(walks[in.Tell()], std::move(walk));
    return true;
}

// The image header's size, and whether the image data can hold its rows.
bool ReadPng(HeaderBytes& in, PictureHeader& header)
{
    std::map<wxFileOffset, PngWalk> walks;
    return ReadPngHeadInto(in, header, walks) && WalkPngChunks(in, walks);
}

// The frame marker's size fields; the other markers are skipped by their length and, as
// the decoder does, stray bytes before a marker. A Huffman-coded frame whose file is too
// short for its blocks is short; arithmetic coding has no such floor.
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
        if (!frame)
        {
            if (!in.Skip(length - 2))
                return false;
            continue;
        }
        unsigned char fields[6];
        if (!in.Read(fields, sizeof fields))
            return false;
        const long long height = fields[1] << 8 | fields[2];
        const long long width = fields[3] << 8 | fields[4];
        const int components = fields[5];
        std::array<wxSize, 255> factors;
        for (int i = 0; i < components; ++i)
        {
            unsigned char component[3];
            if (!in.Read(component, sizeof component))
                return false;
            factors[static_cast<size_t>(i)] = wxSize(component[1] >> 4, component[1] & 15);
        }
        if (components == 0 || !Set(header, width, height))
            return false;
        if (marker <= 0xC2)
            header.m_bShort = PictureHeader::LeastJpegBits(width, height, factors.data(),
                                                           components, marker == 0xC2) /
                                  8 >
                              in.Length();
        return true;
    }
}

// What a picture's coded data give, as its decoder reads them.
enum class Coded
{
    WHOLE,
    // The data end before the last pixel.
    SHORT,
    // The decoder refuses them, or draws from memory it never set.
    BROKEN
};

// The colours a frame may draw: its colour table's, and the transparent index, which the
// decoder sets itself.
struct GifColours
{
    int m_nCount;
    int m_nTransparent;
    bool Has(int index) const { return index < m_nCount || index == m_nTransparent; }
};

// A frame's picture data as the decoder reads them: whole blocks, until the end code, an
// empty block or the frame's last pixel, after which it reads the bytes that follow as the
// file's next blocks. The walk follows every code through the table the codes before
// build: a code past the table's next entry, or other than a colour right after a reset,
// sends the decoder through entries never set, and a table with no room for the next
// entry in codes of the present width (a full one not reset, or any after one-bit
// colours) makes it refuse the file. With `colours`, every colour drawn must be one of
// them.
Coded ReadGifCodes(HeaderBytes& in, int codeSize, long long pixels, const GifColours* colours)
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
                if (size <= 0 || !in.Read(block, static_cast<size_t>(size)))
                    return Coded::SHORT;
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
            return Coded::SHORT;
        if (code == reset)
        {
            restart();
            continue;
        }
        if ((last < 0 ? code > reset : code > next) || (last >= 0 && next >= 1 << bits) ||
            (colours && code < reset && !colours->Has(code)))
            return Coded::BROKEN;
        drawn += code == next ? lengths[static_cast<size_t>(last)] + 1
                              : lengths[static_cast<size_t>(code)];
        if (last >= 0)
        {
            lengths[static_cast<size_t>(next)] = lengths[static_cast<size_t>(last)] + 1;
            if (++next == 1 << bits && bits < 12)
                ++bits;
        }
        last = code;
        if (drawn >= pixels)
            return Coded::WHOLE;
    }
}

// The sub-blocks up to an empty one; false when the file ends first.
bool SkipGifBlocks(HeaderBytes& in)
{
    for (int length = in.Byte(); length != 0; length = in.Byte())
    {
        if (length < 0 || !in.Skip(static_cast<unsigned long long>(length)))
            return false;
    }
    return true;
}

// The file as the decoder reads it. Every frame of a 89a file is decoded, the first of an
// older one; the decoder then reads on to the trailer, passing over the other frames'
// data. Where the file ends early it keeps the frames it has, and where what follows
// them is damaged it refuses the file. Its code tables hold 12-bit codes, so a larger
// starting code size (the standard allows 8) makes it write past them, as does a frame
// without pixels into the empty memory it takes for one. Only the first frame is shown,
// so only its colours are checked; every decoded frame must be whole.
bool ReadGif(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[13];
    if (!in.Read(start, sizeof start) || std::memcmp(start, "GIF", 3) != 0)
        return false;
    const bool animated = std::memcmp(start + 3, "89a", 3) >= 0;
    long long width = start[6] | start[7] << 8;
    long long height = start[8] | start[9] << 8;
    if (animated && (width == 0 || height == 0))
        return false;
    int globalColours = 0;
    if (start[10] & 0x80)
    {
        globalColours = 2 << (start[10] & 7);
        if (!in.Skip(3ULL * static_cast<unsigned>(globalColours)))
            return false;
    }
    int transparent = -1, frames = 0, type = 0;
    long long pixels = 0;
    // The end of the file was read: the decoder's stream fails from then on.
    bool ended = false;
    for (bool done = false; !done;)
    {
        type = in.Byte();
        if (type < 0)
        {
            ended = true;
            break;
        }
        if (type == 0x3B)
            done = true;
        else if (type == 0x21)
        {
            const int label = in.Byte();
            if (label == 0xF9)
            {
                // The decoder takes a graphic control block as six bytes, whatever its
                // length.
                unsigned char control[6];
                if (!in.Read(control, sizeof control))
                    return false;
                transparent = control[1] & 1 ? control[4] : -1;
            }
            else if (!SkipGifBlocks(in))
                done = ended = true;
        }
        else if (type == 0x2C)
        {
            unsigned char frame[9];
            if (!in.Read(frame, sizeof frame))
                return false;
            const long long w = frame[4] | frame[5] << 8;
            const long long h = frame[6] | frame[7] << 8;
            if (animated && frames > 0 && (w > width || h > height))
                return false;
            int colours = globalColours;
            if (frame[8] & 0x80)
            {
                colours = 2 << (frame[8] & 7);
                if (!in.Skip(3ULL * static_cast<unsigned>(colours)))
                    return false;
            }
            const int codeSize = in.Byte();
            if (w == 0 || h == 0 || codeSize <= 0 || codeSize > 11)
                return false;
            const GifColours shown{colours, transparent};
            const Coded codes = ReadGifCodes(in, codeSize, w * h, frames == 0 ? &shown : nullptr);
            if (codes == Coded::BROKEN)
                return false;
            width = std::max(width, w);
            height = std::max(height, h);
            pixels += w * h;
            ++frames;
            if (codes == Coded::SHORT)
            {
                header.m_bShort = true;
                break;
            }
            done = !animated;
        }
        // The decoder passes over any other byte between blocks; so does this.
    }
    if (frames == 0 || !Set(header, width, height))
        return false;
    header.m_nPixels = std::max(pixels, header.m_nPixels);
    // Reading on to the trailer, what the decoder refuses is a block that the file ends in.
    while (type != 0x3B && !ended && !header.m_bShort)
    {
        type = in.Byte();
        if (type == 0x21)
        {
            if (in.Byte() < 0 || !SkipGifBlocks(in))
                return false;
        }
        else if (type == 0x2C)
        {
            unsigned char frame[9];
            if (!in.Read(frame, sizeof frame) ||
                ((frame[8] & 0x80) && !in.Skip(3ULL << ((frame[8] & 7) + 1))) || in.Byte() < 0 ||
                !SkipGifBlocks(in))
                return false;
        }
        else if (type != 0)
            break;
    }
    return true;
}

// A Windows bitmap as the decoder reads it: the information header, in the old 12-byte
// form or a later one whose first 40 bytes it reads (and the colour masks after them),
// skipping the rest; the colour table right after it; and the rows, where the file header
// says in a BMP file, or right after the table in an icon, followed there by the mask's.
struct Dib
{
    long long m_nWidth = 0;
    long long m_nHeight = 0;
    int m_nBits = 0;
    int m_nCompression = 0;
    long long m_nColours = 0;
    bool m_bTopDown = false;
    // What the header states of its own size and what its colour table takes.
    unsigned long long m_nHeaderBytes = 0;
    unsigned long long m_nTableBytes = 0;
};

enum DibCompression
{
    DIB_PLAIN = 0,
    DIB_RLE8 = 1,
    DIB_RLE4 = 2,
    DIB_FIELDS = 3
};

// The information header and the colour table. The decoder reads a table of up to 256
// entries, whatever the bits can index, and looks up an index past it in memory it never
// set.
bool ReadDibHeader(HeaderBytes& in, bool icon, Dib& dib, PictureHeader& header)
{
    const wxFileOffset start = in.Tell();
    unsigned char info[40];
    if (!in.Read(info, 4))
        return false;
    dib.m_nHeaderBytes = HeaderBytes::Decode(info, 4, false);
    const bool core = dib.m_nHeaderBytes == 12;
    long long stated = 0;
    if (core)
    {
        if (!in.Read(info + 4, 8))
            return false;
        dib.m_nWidth = static_cast<int16_t>(HeaderBytes::Decode(info + 4, 2, false));
        dib.m_nHeight = static_cast<int16_t>(HeaderBytes::Decode(info + 6, 2, false));
        dib.m_nBits = static_cast<int>(HeaderBytes::Decode(info + 10, 2, false));
        dib.m_nCompression = DIB_PLAIN;
    }
    else
    {
        if (!in.Read(info + 4, 36))
            return false;
        dib.m_nWidth = static_cast<int32_t>(HeaderBytes::Decode(info + 4, 4, false));
        dib.m_nHeight = static_cast<int32_t>(HeaderBytes::Decode(info + 8, 4, false));
        dib.m_nBits = static_cast<int>(HeaderBytes::Decode(info + 14, 2, false));
        dib.m_nCompression = static_cast<int32_t>(HeaderBytes::Decode(info + 16, 4, false));
        stated = static_cast<int32_t>(HeaderBytes::Decode(info + 32, 4, false));
        if (dib.m_nCompression == DIB_FIELDS && !in.Skip(16))
            return false;
    }
    const wxFileOffset read = in.Tell() - start;
    if (dib.m_nHeaderBytes > static_cast<unsigned long long>(read) &&
        !in.Skip(dib.m_nHeaderBytes - static_cast<unsigned long long>(read)))
        return false;
    // An icon's height counts its mask too.
    if (icon)
        dib.m_nHeight /= 2;
    dib.m_bTopDown = dib.m_nHeight < 0;
    dib.m_nHeight = dib.m_bTopDown ? -dib.m_nHeight : dib.m_nHeight;
    const int bits = dib.m_nBits;
    const int compression = dib.m_nCompression;
    const bool known =
        (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
        (compression == DIB_PLAIN || (compression == DIB_RLE8 && bits == 8) ||
         (compression == DIB_RLE4 && bits == 4) ||
         (compression == DIB_FIELDS && (bits == 16 || bits == 32)));
    if (!known || stated < 0 || stated > 256 || !Set(header, dib.m_nWidth, dib.m_nHeight))
        return false;
    dib.m_nColours = stated == 0 && bits < 16 ? 1LL << bits : stated;
    dib.m_nTableBytes = static_cast<unsigned long long>(dib.m_nColours) * (core ? 3 : 4);
    return in.Skip(dib.m_nTableBytes);
}

// Run-length coded rows, walked as the decoder draws them. An end-of-line mark at the
// start of a row is passed over; a move goes right and on through the rows, and a
// literal run is drawn on past the row's end: anything drawn outside the picture, or in a
// colour past the table, is refused with the file. Pixels not drawn keep the first colour.
Coded ReadDibRuns(HeaderBytes& in, const Dib& dib)
{
    const bool four = dib.m_nCompression == DIB_RLE4;
    const long long width = dib.m_nWidth, height = dib.m_nHeight;
    for (long long row = 0; row < height; ++row)
    {
        for (long long column = 0; column < width;)
        {
            const long long line = dib.m_bTopDown ? row : height - 1 - row;
            const bool inside = line >= 0 && line < height;
            const int first = in.Byte();
            const int second = in.Byte();
            if (first < 0 || second < 0)
                return Coded::SHORT;
            if (first != 0)
            {
                const long long drawn = std::min<long long>(first, width - column);
                const bool colours = four ? (second >> 4) < dib.m_nColours &&
                                                (drawn < 2 || (second & 15) < dib.m_nColours)
                                          : second < dib.m_nColours;
                if (!inside || !colours)
                    return Coded::BROKEN;
                column += drawn;
            }
            else if (second == 0)
                column = column != 0 ? width : column;
            else if (second == 1)
                return Coded::WHOLE;
            else if (second == 2)
            {
                const int across = in.Byte();
                const int down = in.Byte();
                if (across < 0 || down < 0)
                    return Coded::SHORT;
                column += across;
                row += down;
            }
            else
            {
                const int bytes = four ? (second + 1) / 2 : second;
                unsigned char literal[255];
                if (!in.Read(literal, static_cast<size_t>(bytes)) || ((bytes & 1) && in.Byte() < 0))
                    return Coded::SHORT;
                if (!inside || column + second > width)
                    return Coded::BROKEN;
                for (int k = 0; k < second; ++k)
                {
                    const int index = four ? (literal[k / 2] >> (k % 2 ? 0 : 4)) & 15 : literal[k];
                    if (index >= dib.m_nColours)
                        return Coded::BROKEN;
                }
                column += second;
            }
        }
    }
    return Coded::WHOLE;
}

// Plain rows: whole rows padded to four bytes, the last one's padding too, since a read
// past the end refuses the file. A colour index past the table is refused.
Coded ReadDibRows(HeaderBytes& in, const Dib& dib)
{
    const unsigned long long lineSize =
        (static_cast<unsigned long long>(dib.m_nWidth) * static_cast<unsigned>(dib.m_nBits) + 31) /
        32 * 4;
    const auto rows = static_cast<unsigned long long>(dib.m_nHeight);
    if (Exceeds(rows, lineSize, static_cast<unsigned long long>(in.Left()), 1))
        return Coded::SHORT;
    if (dib.m_nBits >= 16 || dib.m_nColours >= 1LL << dib.m_nBits)
        return in.Skip(lineSize * rows) ? Coded::WHOLE : Coded::SHORT;
    std::vector<unsigned char> row(static_cast<size_t>(lineSize));
    const int bits = dib.m_nBits;
    const int mask = (1 << bits) - 1;
    for (unsigned long long y = 0; y < rows; ++y)
    {
        if (!in.Read(row.data(), row.size()))
            return Coded::SHORT;
        for (long long x = 0; x < dib.m_nWidth; ++x)
        {
            const long long bit = x * bits;
            const int index = (row[static_cast<size_t>(bit / 8)] >> (8 - bits - bit % 8)) & mask;
            if (index >= dib.m_nColours)
                return Coded::BROKEN;
        }
    }
    return Coded::WHOLE;
}

Coded ReadDibData(HeaderBytes& in, const Dib& dib)
{
    return dib.m_nCompression == DIB_RLE8 || dib.m_nCompression == DIB_RLE4 ? ReadDibRuns(in, dib)
                                                                            : ReadDibRows(in, dib);
}

bool Judge(Coded data, PictureHeader& header)
{
    header.m_bShort = data == Coded::SHORT;
    return data != Coded::BROKEN;
}

bool ReadBmp(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[14];
    Dib dib;
    if (!in.Read(start, sizeof start) || start[0] != 'B' || start[1] != 'M' ||
        !ReadDibHeader(in, false, dib, header))
        return false;
    // The rows start where the file header says, counted from the header's stated size;
    // the decoder never seeks back.
    const unsigned long long offset = HeaderBytes::Decode(start + 10, 4, false);
    const unsigned long long counted = sizeof start + dib.m_nHeaderBytes + dib.m_nTableBytes;
    if (counted < offset && !in.Skip(offset - counted))
        return Judge(Coded::SHORT, header);
    return Judge(ReadDibData(in, dib), header);
}

// An icon's entry: a PNG, whose chunks after its image header join `walks`, or a bitmap
// with its mask.
bool ReadIconEntry(HeaderBytes& in, PictureHeader& entry, std::map<wxFileOffset, PngWalk>& walks);

// Every entry of the directory, as the reader may pick any of them. Each picture is
// walked once, however many entries name it, and so is each chunk that several PNG
// pictures run on into.
bool ReadIcon(HeaderBytes& in, PictureHeader& header)
{
    unsigned long long reserved = 0, kind = 0, count = 0;
    if (!in.Little(2, reserved) || !in.Little(2, kind) || !in.Little(2, count) || count == 0)
        return false;
    std::vector<unsigned char> directory(static_cast<size_t>(16 * count));
    if (!in.Read(directory.data(), directory.size()))
        return false;
    std::map<unsigned long long, PictureHeader> walked;
    std::map<wxFileOffset, PngWalk> walks;
    for (unsigned long long i = 0; i < count; ++i)
    {
        const unsigned long long offset = HeaderBytes::Decode(&directory[16 * i + 12], 4, false);
        if (walked.count(offset) != 0)
            continue;
        PictureHeader& entry = walked[offset];
        if (!in.Seek(static_cast<wxFileOffset>(offset)) || !ReadIconEntry(in, entry, walks))
            return false;
    }
    if (!WalkPngChunks(in, walks))
        return false;
    PictureHeader largest;
    for (const auto& found : walked)
    {
        const PictureHeader& entry = found.second;
        largest.m_size.x = std::max(largest.m_size.x, entry.m_size.x);
        largest.m_size.y = std::max(largest.m_size.y, entry.m_size.y);
        largest.m_nPixels = std::max(largest.m_nPixels, entry.m_nPixels);
        largest.m_bShort = largest.m_bShort || entry.m_bShort;
    }
    header = largest;
    return true;
}

bool ReadIconEntry(HeaderBytes& in, PictureHeader& entry, std::map<wxFileOffset, PngWalk>& walks)
{
    unsigned char png[8];
    const wxFileOffset start = in.Tell();
    if (!in.Read(png, sizeof png) || !in.Seek(start))
        return false;
    if (std::memcmp(png, "\x89PNG", 4) == 0)
        return ReadPngHeadInto(in, entry, walks);
    Dib dib;
    if (!ReadDibHeader(in, true, dib, entry))
        return false;
    Coded data = ReadDibData(in, dib);
    if (data == Coded::WHOLE)
    {
        Dib mask = dib;
        mask.m_nBits = 1;
        mask.m_nCompression = DIB_PLAIN;
        mask.m_nColours = 2;
        data = ReadDibRows(in, mask);
    }
    return Judge(data, entry);
}

// The first image's directory, in the classic and the big form. Its rows must fit in the
// file as it is stored: plain, or coded in a way whose output is bounded.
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
    unsigned long long compression = 1, samples = 1, sampleBits = 1;
    const int entrySize = 4 + 2 * offsetSize;
    for (unsigned long long i = 0; i < count; ++i)
    {
        unsigned char entry[20];
        if (!in.Read(entry, static_cast<size_t>(entrySize)))
        {
            // Past the sizes a directory that runs off the file is the library's to judge.
            if (width > 0 && height > 0)
                break;
            return false;
        }
        const unsigned long long tag = HeaderBytes::Decode(entry, 2, big);
        const unsigned long long type = HeaderBytes::Decode(entry + 2, 2, big);
        const unsigned long long values = HeaderBytes::Decode(entry + 4, offsetSize, big);
        // A short or long value sits at the start of the value field; several that do not
        // fit there lie where it points.
        const int valueSize = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        if (valueSize == 0)
        {
            if (tag == 256 || tag == 257)
                return false;
            continue;
        }
        unsigned long long value = HeaderBytes::Decode(entry + 4 + offsetSize, valueSize, big);
        if (values * static_cast<unsigned long long>(valueSize) >
            static_cast<unsigned long long>(offsetSize))
        {
            const wxFileOffset here = in.Tell();
            const unsigned long long at =
                HeaderBytes::Decode(entry + 4 + offsetSize, offsetSize, big);
            if (!in.Seek(static_cast<wxFileOffset>(std::min<unsigned long long>(at, INT64_MAX))) ||
                !in.Number(valueSize, big, value) || !in.Seek(here))
                value = 0;
        }
        const long long clipped = static_cast<long long>(std::min(value, 0x7fffffffULL));
        switch (tag)
        {
            case 256: width = clipped; break;
            case 257: height = clipped; break;
            case 258: sampleBits = value; break;
            case 259: compression = value; break;
            case 277: samples = value; break;
            default: break;
        }
    }
    if (!Set(header, width, height))
        return false;
    // The most each coding gives for a byte: none, PackBits, LZW, Deflate.
    unsigned long long ratio = 0;
    switch (compression)
    {
        case 1: ratio = 1; break;
        case 32773: ratio = 64; break;
        case 5: ratio = 4096 * 8 / 9; break;
        case 8:
        case 32946: ratio = 1032; break;
        default: break;
    }
    const unsigned long long rowBits = static_cast<unsigned long long>(width) *
                                       std::min(samples, 64ULL) * std::min(sampleBits, 64ULL);
    header.m_bShort =
        ratio > 0 && Exceeds(static_cast<unsigned long long>(height), (rowBits + 7) / 8,
                             static_cast<unsigned long long>(in.Length()), ratio);
    return true;
}

// The decoder takes each row's pixels from a buffer of the row's stated bytes, so a row
// stated narrower than the picture is read past that buffer's end. Every row is coded in
// runs of at most 63 bytes, two bytes each.
bool ReadPcx(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[68];
    if (!in.Read(start, sizeof start) || start[0] != 0x0A)
        return false;
    const long long width = (start[8] | start[9] << 8) - (start[4] | start[5] << 8) + 1;
    const long long height = (start[10] | start[11] << 8) - (start[6] | start[7] << 8) + 1;
    const long long rowBytes = start[66] | start[67] << 8;
    if (rowBytes < width || !Set(header, width, height))
        return false;
    const long long coded = (rowBytes * start[65] * height) / 63 * 2;
    header.m_bShort = 128 + coded > in.Length();
    return true;
}

// The size is counted from the origin. The decoder mishandles a colour map that is
// missing from an indexed picture, present in another kind, or starting past entry 0.
// The pixels follow the identification field and the colour map, plain or in packets of
// at most 128 pixels.
bool ReadTga(HeaderBytes& in, PictureHeader& header)
{
    unsigned char start[18];
    if (!in.Read(start, sizeof start))
        return false;
    const int mapped = start[1];
    const int kind = start[2];
    const int mapStart = start[3] | start[4] << 8;
    const int mapLength = start[5] | start[6] << 8;
    const int mapBits = start[7];
    const int bits = start[16];
    const bool indexed = kind == 1 || kind == 9;
    if (indexed != (mapped == 1) ||
        (indexed && (bits != 8 || mapStart != 0 ||
                     (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32))))
        return false;
    const long long width = (start[12] | start[13] << 8) - (start[8] | start[9] << 8);
    const long long height = (start[14] | start[15] << 8) - (start[10] | start[11] << 8);
    if (!Set(header, width, height))
        return false;
    const long long pixelBytes = (bits + 7) / 8;
    const long long pixels = width * height;
    const long long data =
        kind >= 9 ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    const long long map = indexed ? mapLength * ((mapBits + 7) / 8) : 0;
    header.m_bShort = 18 + start[0] + map + data > in.Length();
    return true;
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
        if (!in.Skip(length + (length & 1)))
            return false;
    }
}

bool IsPnmSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A line end as the decoder's text reader takes it: '\n', or '\r' and the '\n' after it
// if one follows. The reader puts the byte after a lone '\r' back where the decoder's
// look for a comment does not see it, so before such a look (`peeked`) it is refused.
bool PnmLineEnd(HeaderBytes& in, int c, bool peeked)
{
    if (c != '\r')
        return c == '\n';
    const wxFileOffset after = in.Tell();
    return in.Byte() == '\n' || (!peeked && in.Seek(after));
}

// The rest of a comment after its '#', with its line end; that line end's first byte, or
// -1 where the decoder's text reader takes the comment otherwise than other readers do:
// a NUL stops it, and a comment right after a number is part of the number's word to
// it, which a space or a tab ends.
int PnmComment(HeaderBytes& in, bool inWord, bool peeked)
{
    for (;;)
    {
        const int c = in.Byte();
        if (c <= 0 || (inWord && (c == ' ' || c == '\t')))
            return -1;
        if (c == '\n' || c == '\r')
            return PnmLineEnd(in, c, peeked) ? c : -1;
    }
}

// Whole comment lines, where the decoder looks for them.
bool SkipPnmComments(HeaderBytes& in)
{
    for (;;)
    {
        const wxFileOffset at = in.Tell();
        if (in.Byte() != '#')
            return in.Seek(at);
        if (PnmComment(in, false, true) < 0)
            return false;
    }
}

// A decimal number as the decoder's text reader takes a word: after any spaces and line
// ends, up to and with the space or line end that follows it, or, where `commented`, a
// comment that follows it. What else it would take as a word reads as some other number
// or none. `ending` is the byte that ends the word; `peeked` as for a line end.
bool PnmNumber(HeaderBytes& in, long long& number, bool commented, bool peeked, int& ending)
{
    int c = in.Byte();
    while (IsPnmSpace(c))
        c = in.Byte();
    if (!std::isdigit(c))
        return false;
    number = 0;
    for (; std::isdigit(c); c = in.Byte())
    {
        number = number * 10 + (c - '0');
        if (number > 0x7fffffff)
            return false;
    }
    if (c == '#' && commented)
        c = PnmComment(in, true, peeked);
    else if (c != ' ' && c != '\t' && !PnmLineEnd(in, c, peeked))
        return false;
    ending = c;
    return c >= 0;
}

// The layout the decoder reads as other readers do: "P2", "P3", "P5" or "P6", then
// spaces and a comment to the end of its line, comment lines, the width and the height,
// comment lines after them, and the largest value, one byte a sample in the raw kinds;
// the raw data start right after the one space or line end that follows it, which a
// comment does not stand for. A plain sample takes at least a digit and a space.
bool ReadPnm(HeaderBytes& in, PictureHeader& header)
{
    const int magic = in.Byte();
    const int kind = in.Byte();
    if (magic != 'P' || (kind != '2' && kind != '3' && kind != '5' && kind != '6'))
        return false;
    int c = in.Byte();
    while (c == ' ' || c == '\t')
        c = in.Byte();
    if (c == '#' ? PnmComment(in, false, true) < 0 : !PnmLineEnd(in, c, true))
        return false;
    const bool raw = kind == '5' || kind == '6';
    long long width = 0, height = 0, largest = 0;
    int ending = 0;
    if (!SkipPnmComments(in) || !PnmNumber(in, width, true, false, ending) ||
        !PnmNumber(in, height, true, true, ending) || !SkipPnmComments(in) ||
        !PnmNumber(in, largest, !raw, false, ending) || largest == 0 || largest > 65535)
        return false;
    // The decoder's reader takes "\r\n" whole, where others leave the '\n' to the data.
    if (raw && (largest > 255 || ending == '\r'))
        return false;
    if (!Set(header, width, height))
        return false;
    const long long samples = width * height * (kind == '3' || kind == '6' ? 3 : 1);
    header.m_bShort = in.Tell() + (raw ? samples : 2 * samples - 1) > in.Length();
    return true;
}

} // namespace

bool PictureHeader::Read(wxInputStream& stream, wxBitmapType type)
{
    HeaderBytes in(stream);
    bool read = false;
    if (in.IsKnown())
    {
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
    }
    // A reader that stopped at the end of the file leaves the stream marked so.
    stream.Reset();
    stream.SeekI(in.Start());
    return read;
}

long long PictureHeader::LeastJpegBits(long long width, long long height, const wxSize* factors,
                                       int components, bool progressive)
{
    int widest = 1, tallest = 1;
    for (int i = 0; i < components; ++i)
    {
        widest = std::max(widest, factors[i].x);
        tallest = std::max(tallest, factors[i].y);
    }
    long long blocks = 0;
    for (int i = 0; i < components; ++i)
    {
        const long long across = std::max(factors[i].x, 1);
        const long long down = std::max(factors[i].y, 1);
        const long long columns = ((width * across + widest - 1) / widest + 7) / 8;
        const long long rows = ((height * down + tallest - 1) / tallest + 7) / 8;
        blocks += columns * rows;
    }
    return blocks * (progressive ? 1 : 2);
}
