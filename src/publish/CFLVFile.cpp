/*
 * Walks the tags of an FLV stream up to the first script tag and keeps the numbers found under the
 * width, height and duration keys. The path overload opens the file and hands its stream to the
 * other, which steps from tag to tag and enters the readScriptData methods. Those call one another
 * for nested values, share m_nDepth as the nesting count and write the results as they go. Each
 * one leaves the stream just behind what it read, which the next read relies on.
 */
#include "publish/CFLVFile.h"

#include "model/RegularFile.h"

#include <wx/strconv.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
// Nested arrays and objects deeper than this are not followed.
constexpr int kMaxDepth = 32;
// Four bytes of PreviousTagSize and eleven of header, read as one block; TagHeader's offsets
// therefore start at 4.
constexpr size_t kTagBytes = 15; // PreviousTagSize and the tag header

// The type byte in front of a script value; it decides how the bytes after it are read.
enum
{
    AMF_NUMBER = 0,
    AMF_BOOLEAN = 1,
    AMF_STRING = 2,
    AMF_OBJECT = 3,
    AMF_MOVIECLIP = 4,
    AMF_NULL = 5,
    AMF_UNDEFINED = 6,
    AMF_REFERENCE = 7,
    AMF_ECMA_ARRAY = 8,
    AMF_OBJECT_END = 9,
    AMF_STRICT_ARRAY = 10,
    AMF_DATE = 11,
    AMF_LONG_STRING = 12
};

bool ReadExact(wxInputStream* in, void* buf, size_t size)
{
    in->Read(buf, size);
    return in->LastRead() == size;
}

// The most significant byte comes first: 01 02 gives 258. More than four bytes would not fit the
// result.
uint32_t BigEndian(const unsigned char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

bool ReadU16(wxInputStream* in, uint32_t& out)
{
    unsigned char b[2];
    if (!ReadExact(in, b, 2))
        return false;
    out = BigEndian(b, 2);
    return true;
}

bool ReadU32(wxInputStream* in, uint32_t& out)
{
    unsigned char b[4];
    if (!ReadExact(in, b, 4))
        return false;
    out = BigEndian(b, 4);
    return true;
}

// A stream that does not know its length or position counts as having nothing left, so non-zero
// lengths are refused.
wxFileOffset Remaining(wxInputStream* in)
{
    const wxFileOffset size = in->GetLength();
    const wxFileOffset pos = in->TellI();
    return size == wxInvalidOffset || pos == wxInvalidOffset ? 0 : size - pos;
}

// Moves forward without trusting the length: a skip past the end fails.
bool Skip(wxInputStream* in, wxFileOffset bytes)
{
    return bytes <= Remaining(in) && in->SeekI(bytes, wxFromCurrent) != wxInvalidOffset;
}

// The key need only be a prefix, and case counts: "widthInPixels" matches "width", "Width" does
// not.
bool StartsWith(const wxString& name, const wxString& key)
{
    return name.length() >= key.length() && name.compare(0, key.length(), key) == 0;
}

struct TagHeader
{
    int m_nType;
    uint32_t m_nDataSize;
    uint32_t m_nTimestamp; // milliseconds, extended byte included

    // The extended byte is the top one although it is stored last: an extended byte of 1 over
    // three zero bytes is 16777216 milliseconds.
    explicit TagHeader(const unsigned char* b)
        : m_nType(b[4]), m_nDataSize(BigEndian(b + 5, 3)),
          m_nTimestamp((static_cast<uint32_t>(b[11]) << 24) | BigEndian(b + 8, 3))
    {
    }
};
} // namespace

bool CFLVFile::ReadFLVFile(wxString path, bool durationFromTags)
{
    wxString refusal;
    const int descriptor = RegularFile::Open(path, refusal);
    if (descriptor < 0)
        return false;
    wxFileInputStream in(descriptor);
    return in.IsOk() && ReadFLVFile(&in, durationFromTags);
}

bool CFLVFile::ReadFLVFile(wxInputStream* in, bool durationFromTags)
{
    // The stream must be seekable, since tag data is skipped by seeking and checked against the
    // stream's length.
    if (in->SeekI(0) == wxInvalidOffset)
        return false;
    unsigned char header[9];
    unsigned char tag[kTagBytes];
    if (!ReadExact(in, header, sizeof(header)) || !ReadExact(in, tag, sizeof(tag)))
        return false;

    TagHeader current(tag);
    for (;;)
    {
        if (current.m_nType == 18)
        {
            m_nDepth = 0;
            readScriptDataObject(in);
            // The sizes decide, not the parser's result: metadata that breaks off after a width
            // and a height still counts.
            return m_width >= 1 && m_height >= 1;
        }
        // Without durationFromTags only the first tag is looked at, and it has to be the script
        // tag.
        if (!durationFromTags)
            return false;
        const TagHeader kept = current;
        // Behind the last tag stand only its four size bytes, too few for another block. Its time
        // stamp is then the duration: 12500 gives 12.5 seconds. No script tag was met on this way,
        // so a new object still has sizes of -1 and the result is false although m_duration is
        // set.
        if (!Skip(in, current.m_nDataSize) || !ReadExact(in, tag, sizeof(tag)))
        {
            m_duration = static_cast<float>(kept.m_nTimestamp / 1000.0);
            return m_width >= 1 && m_height >= 1;
        }
        // Each round moves at least one block forward, so the loop ends with the stream even when
        // data sizes are zero.
        current = TagHeader(tag);
    }
}

// The leading type and name are read only to get past them. The value gets an empty name, which
// matches none of the keys.
bool CFLVFile::readScriptDataObject(wxInputStream* in)
{
    unsigned char type;
    wxString name;
    return ReadExact(in, &type, 1) && readScriptDataString(in, name) &&
           readScriptDataValue(in, wxString());
}

bool CFLVFile::readScriptDataVariable(wxInputStream* in)
{
    wxString name;
    return readScriptDataString(in, name) && readScriptDataValue(in, name);
}

bool CFLVFile::readScriptDataValue(wxInputStream* in, wxString name)
{
    unsigned char type;
    if (!ReadExact(in, &type, 1))
        return false;
    switch (type)
    {
    case AMF_NUMBER:
    {
        unsigned char b[8];
        if (!ReadExact(in, b, 8))
            return false;
        // Collects the bits high byte first and copies them into the double unchanged: 40 94 and
        // six zero bytes give 1280.
        uint64_t bits = 0;
        for (unsigned char c : b)
            bits = (bits << 8) | c;
        double value;
        std::memcpy(&value, &bits, sizeof(value));
        // A size outside int (NaN and infinities included) cannot be converted: it
        // counts as unknown and what was read stays.
        const bool fitsInt = value >= std::numeric_limits<int>::min() &&
                             value <= std::numeric_limits<int>::max();
        // Names are matched at any nesting depth, and a later match replaces an earlier one.
        // Fractions are cut: 639.9 becomes 639.
        if (fitsInt && StartsWith(name, m_strWidthKey))
            m_width = static_cast<int>(value);
        if (fitsInt && StartsWith(name, m_strHeightKey))
            m_height = static_cast<int>(value);
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max() &&
            StartsWith(name, m_strDurationKey))
            m_duration = static_cast<float>(value);
        return true;
    }
    case AMF_BOOLEAN:
        return Skip(in, 1);
    case AMF_STRING:
    case AMF_MOVIECLIP:
    {
        wxString ignored;
        return readScriptDataString(in, ignored);
    }
    case AMF_NULL:
    case AMF_UNDEFINED:
    case AMF_OBJECT_END:
        return true;
    case AMF_REFERENCE:
        return Skip(in, 2);
    case AMF_DATE:
        // Eight bytes of time and two of time zone.
        return Skip(in, 10);
    case AMF_LONG_STRING:
    {
        uint32_t length;
        // The text is not needed, so it is skipped without being held in memory, however long it
        // claims to be.
        return ReadU32(in, length) && Skip(in, length);
    }
    case AMF_OBJECT:
    case AMF_ECMA_ARRAY:
    case AMF_STRICT_ARRAY:
    {
        // The recursion follows the file's nesting, so this limit also bounds the stack: a 33rd
        // level fails.
        if (m_nDepth >= kMaxDepth)
            return false;
        ++m_nDepth;
        // Failures are carried in ok to the one exit below, so the depth is counted down on that
        // path too.
        bool ok = true;
        if (type == AMF_OBJECT)
        {
            // Variables up to the empty name that precedes the end marker.
            while (ok)
            {
                wxString key;
                ok = readScriptDataString(in, key);
                if (ok && key.empty())
                    break;
                ok = ok && readScriptDataValue(in, key);
            }
            // The end marker is a type byte without data, so reading it as a nameless value
            // consumes just that byte.
            ok = ok && readScriptDataValue(in, wxString());
        }
        else
        {
            // The count comes from the file: the loop ends with the data at the latest.
            uint32_t count = 0;
            ok = ReadU32(in, count);
            // Elements of an ECMA array carry names; those of a strict array are bare values.
            for (uint32_t i = 0; ok && i < count; ++i)
                ok = type == AMF_ECMA_ARRAY ? readScriptDataVariable(in)
                                            : readScriptDataValue(in, wxString());
        }
        --m_nDepth;
        return ok;
    }
    default:
        return false; // unknown value: its length cannot be known
    }
}

bool CFLVFile::readScriptDataString(wxInputStream* in, wxString& out)
{
    uint32_t length;
    // Checked before the buffer is made, so a false length costs no memory; two bytes allow at
    // most 65535.
    if (!ReadU16(in, length) || length > Remaining(in))
        return false;
    std::string bytes(length, '\0');
    if (length > 0 && !ReadExact(in, &bytes[0], length))
        return false;
    // UTF-8, whatever the locale. The toolkit's decoder hands back what it cannot decode
    // as bytes moved to U+100000.., as a lone surrogate or as a value past Unicode: each
    // of those becomes U+FFFD.
    const wxString decoded(bytes.data(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA),
                           bytes.size());
    out.clear();
    out.reserve(decoded.length());
    for (const wxUniChar c : decoded)
    {
        const wxUint32 v = c.GetValue();
        const bool invalid =
            (v >= 0x100000 && v <= 0x1000FF) || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF;
        out += invalid ? wxUniChar(0xFFFD) : c;
    }
    return true;
}
