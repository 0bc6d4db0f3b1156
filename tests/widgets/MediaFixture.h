/*
 * Assembles tiny SWF and FLV files in memory and writes them to disk in one go. The SWF writer
 * packs its frame size bit by bit, while the FLV writer builds the metadata first, because the tag
 * in front of it states its size. Both report failure only through the returned bool.
 */
#pragma once

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Smallest media files the widgets measure: an SWF header with its frame size, and an
// FLV file whose metadata holds a width, a height and a duration.
namespace media
{
using Bytes = std::vector<unsigned char>;

// Creates missing folders first; a file that cannot be opened or a short write gives false.
inline bool WriteBytes(const wxString& path, const Bytes& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size();
}

inline bool WriteSwf(const wxString& path, int width, int height)
{
    // RECT with 16-bit fields: Xmin 0, Xmax, Ymin 0, Ymax in twips.
    const int values[4] = {0, width * 20, 0, height * 20};
    std::vector<bool> bits = {true, false, false, false, false}; // 16
    for (int v : values)
        for (int b = 15; b >= 0; --b)
            bits.push_back((v >> b) & 1);
    // 5 + 4 * 16 = 69 bits round up to 9 bytes; the last 3 bits stay zero.
    Bytes body((bits.size() + 7) / 8, 0);
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            body[i / 8] |= 0x80 >> (i % 8);
    body.insert(body.end(), {0, 24, 1, 0, 0, 0});
    Bytes out = {'F', 'W', 'S', 10};
    // The length covers the whole file, including the 8 bytes before the body: 8 + 9 + 6 = 23,
    // stored low byte first.
    const uint32_t length = static_cast<uint32_t>(8 + body.size());
    for (int i = 0; i < 4; ++i)
        out.push_back((length >> (8 * i)) & 0xff);
    out.insert(out.end(), body.begin(), body.end());
    return WriteBytes(path, out);
}

// Appends the lowest bytes of v, highest first: 3 in 4 bytes becomes 0, 0, 0, 3. Anything above is
// dropped.
inline void PutBig(Bytes& b, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        b.push_back((v >> (8 * i)) & 0xff);
}

inline void PutName(Bytes& b, const std::string& s)
{
    PutBig(b, s.size(), 2);
    b.insert(b.end(), s.begin(), s.end());
}

inline bool WriteFlv(const wxString& path, double width, double height, double duration)
{
    Bytes meta = {2};
    PutName(meta, "onMetaData");
    meta.push_back(8);
    // This count must match the number of pairs in the loop below.
    PutBig(meta, 3, 4);
    for (const auto& value : {std::make_pair("width", width), std::make_pair("height", height),
                              std::make_pair("duration", duration)})
    {
        PutName(meta, value.first);
        meta.push_back(0);
        uint64_t bits;
        // Copies the bit pattern of the double, since a cast would convert the value and lose its
        // fraction.
        std::memcpy(&bits, &value.second, sizeof(bits));
        PutBig(meta, bits, 8);
    }
    PutBig(meta, 0, 2);
    meta.push_back(9);
    Bytes file = {'F', 'L', 'V', 1, 5, 0, 0, 0, 9};
    PutBig(file, 0, 4);
    file.push_back(18);
    PutBig(file, meta.size(), 3);
    PutBig(file, 0, 7);
    file.insert(file.end(), meta.begin(), meta.end());
    return WriteBytes(path, file);
}
} // namespace media
