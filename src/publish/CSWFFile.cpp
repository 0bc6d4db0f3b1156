#include "publish/CSWFFile.h"

#include "model/RegularFile.h"

#include <wx/log.h>
#include <wx/wfstream.h>

#include <zlib.h>

#include <cmath>
#include <cstring>

namespace
{
// A RECT has a 5-bit field count and four fields of at most 31 bits.
constexpr size_t kMaxRectBytes = (5 + 4 * 31 + 7) / 8;
constexpr size_t kHeaderBytes = 8;

size_t ReadUpTo(wxInputStream* in, unsigned char* buf, size_t size)
{
    in->Read(buf, size);
    return in->LastRead();
}

// Inflates only as much of the compressed body as the rectangle needs, whatever
// length the file claims.
size_t InflateHead(wxInputStream* in, unsigned char* out, size_t wanted)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (inflateInit(&zs) != Z_OK)
        return 0;
    unsigned char chunk[256];
    zs.next_out = out;
    zs.avail_out = static_cast<uInt>(wanted);
    int status = Z_OK;
    while (zs.avail_out > 0 && status == Z_OK)
    {
        if (zs.avail_in == 0)
        {
            const size_t got = ReadUpTo(in, chunk, sizeof(chunk));
            if (got == 0)
                break;
            zs.next_in = chunk;
            zs.avail_in = static_cast<uInt>(got);
        }
        status = inflate(&zs, Z_NO_FLUSH);
    }
    const size_t produced = wanted - zs.avail_out;
    inflateEnd(&zs);
    return produced;
}

int Pixels(int twips)
{
    return static_cast<int>(std::floor(twips / 20.0 + 0.5));
}
} // namespace

bool CSWFFile::ReadSwfFile(const wxString& path)
{
    // A movie that cannot be opened is the caller's to report; the toolkit's own message
    // would be a box of its own.
    wxString refusal;
    const int descriptor = RegularFile::Open(path, refusal);
    if (descriptor < 0)
        return false;
    wxLogNull quiet;
    wxFileInputStream in(descriptor);
    return in.IsOk() && ReadSwfFile(&in);
}

bool CSWFFile::ReadSwfFile(wxInputStream* in)
{
    unsigned char header[kHeaderBytes];
    if (ReadUpTo(in, header, 3) != 3)
        return false;
    const bool compressed = std::memcmp(header, "CWS", 3) == 0;
    if (!compressed && std::memcmp(header, "FWS", 3) != 0)
        return false;
    if (ReadUpTo(in, header + 3, kHeaderBytes - 3) != kHeaderBytes - 3)
        return false;

    unsigned char rect[kMaxRectBytes] = {};
    const size_t got = compressed ? InflateHead(in, rect, sizeof(rect))
                                  : ReadUpTo(in, rect, sizeof(rect));
    int values[4];
    if (!ReadBox(rect, got, values))
        return false;
    m_width = Pixels(values[1] - values[0]);
    m_height = Pixels(values[3] - values[2]);
    return true;
}

bool CSWFFile::ReadBox(const unsigned char* data, size_t size, int* values)
{
    if (size == 0)
        return false;
    const int nbits = data[0] >> 3;
    if ((5 + 4 * static_cast<size_t>(nbits) + 7) / 8 > size)
        return false;
    size_t bit = 5;
    for (int i = 0; i < 4; ++i)
    {
        unsigned int raw = 0;
        for (int b = 0; b < nbits; ++b, ++bit)
            raw = (raw << 1) | ((data[bit / 8] >> (7 - bit % 8)) & 1u);
        // Sign-extend the nbits-wide field.
        int value = static_cast<int>(raw);
        if (nbits > 0 && (raw & (1u << (nbits - 1))))
            value = static_cast<int>(raw | (~0u << nbits));
        values[i] = value;
    }
    return true;
}
