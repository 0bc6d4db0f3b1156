/*
 * Builds one SWF movie out of a player movie and a tour's files. The constructor reads the player
 * and inflates a compressed body; addParams and add then queue length-prefixed entries in memory.
 * saveSwfFile has Assemble write a fresh header, copy the player's tags one by one and put the
 * queued entries in front of the code tags, then compresses the image if asked and writes it.
 * m_width and m_height must be set before saving, and the progress pointer must not be null. A
 * failure is recorded through Fail, and IsOk reports it from then on.
 */
#include "publish/swfStone/swfStone.h"

#include "model/RegularFile.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CQMFile2ConfigFile.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <zlib.h>

#include <limits>
#include <memory>

namespace
{
// Three signature bytes, one version byte and a 32-bit file length.
const size_t kHeaderSize = 8;
// A player's tags start after its 9-byte frame rectangle, frame rate and frame count.
const size_t kPlayerTagsStart = 21;
const uint64_t kMaxLength = std::numeric_limits<uint32_t>::max();
// Tag code of the player's compiled script; Assemble inserts the tour's data just before it.
const int kDoABC = 82;
// A tag header is 16 bits, code << 6 | length; a length field of 63 means that the real length
// follows in 32 bits.
const int kLongLength = 63;
const int kRectBits = 30;

// Little-endian. Bits above 31 are dropped, so GetSingleResData and addTag compare their lengths
// with kMaxLength before writing them here.
void PutU32(swfStone::Bytes& out, uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutU16(swfStone::Bytes& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

uint32_t GetU32(const unsigned char* data)
{
    // The top byte is cast before the shift because a value of 128 or more shifted by 24 would not
    // fit a signed int.
    return data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
}

void Append(swfStone::Bytes& out, const swfStone::Bytes& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

bool ReadWhole(const wxString& path, swfStone::Bytes& bytes)
{
    wxString refusal;
    wxFFile file(RegularFile::OpenStream(path, refusal));
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    bytes.resize(static_cast<size_t>(length));
    // A short read counts as failure, so a caller gets the whole file or false.
    return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

// Inflates one zlib stream into at most `limit` bytes; false when the stream is broken,
// incomplete or longer than the limit.
bool Inflate(const unsigned char* data, size_t size, uint64_t limit, swfStone::Bytes& out)
{
    // Zeroed fields make zlib use its own allocator; inflateInit requires them to be set.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(std::min<size_t>(size, std::numeric_limits<uInt>::max()));
    unsigned char chunk[16384];
    int status = Z_OK;
    while (true)
    {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR here means the input ended before the stream did.
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the chunk is appended, so the output stays within the limit even when a
        // small stream expands enormously.
        if (out.size() + produced > limit)
        {
            status = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_STREAM_END)
            break;
    }
    // Reached from each exit of the loop, as inflateInit's memory must be released on failure too.
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

// The frame rectangle 0..width, 0..height in twips, each field 30 bits wide.
void PutFrameRect(swfStone::Bytes& out, uint32_t xMax, uint32_t yMax)
{
    // Bits are packed from the highest down. 5 + 4 * 30 = 125 bits are used, and the three zero
    // bits left over fill the sixteenth byte. The first byte is 0xF0: the five bits of 30, then
    // three zeros of the first field.
    uint64_t bits[3] = {};
    int used = 0;
    const auto put = [&bits, &used](uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit, ++used)
        {
            if (value >> bit & 1)
                bits[used / 64] |= uint64_t(1) << (63 - used % 64);
        }
    };
    put(kRectBits, 5);
    put(0, kRectBits);
    put(xMax, kRectBits);
    put(0, kRectBits);
    put(yMax, kRectBits);
    for (int byte = 0; byte < 16; ++byte)
        out.push_back(static_cast<unsigned char>(bits[byte / 8] >> (56 - 8 * (byte % 8))));
}
} // namespace

swfStone::swfStone(const wxString& playerPath)
{
    Bytes file;
    if (!ReadWhole(playerPath, file))
    {
        Fail(wxString::Format(_("The player %s cannot be read."), playerPath));
        return;
    }
    if (file.size() < kHeaderSize)
    {
        Fail(wxString::Format(_("The player %s is truncated."), playerPath));
        return;
    }
    if (file[0] == 'C')
    {
        // The stored length counts the eight header bytes, so the body's limit is length - 8; a
        // smaller length is refused first because the subtraction would wrap.
        const uint32_t length = GetU32(&file[4]);
        m_player.assign(file.begin(), file.begin() + kHeaderSize);
        Bytes body;
        if (length < kHeaderSize ||
            !Inflate(file.data() + kHeaderSize, file.size() - kHeaderSize, length - kHeaderSize,
                     body))
        {
            Fail(wxString::Format(_("The player %s does not inflate."), playerPath));
            return;
        }
        Append(m_player, body);
        m_totalLength = body.size();
    }
    else
    {
        m_player = std::move(file);
        m_totalLength = m_player.size();
    }
    // The tags are copied from a fixed offset, which a 9-byte frame rectangle gives.
    const int rectBits = m_player.size() > kHeaderSize ? m_player[kHeaderSize] >> 3 : 0;
    // Five bits give the field width and four fields follow: 5 + 4 * 15 = 65 and 5 + 4 * 16 = 69
    // bits both fill 9 bytes. 14 would give 8 bytes and 17 would give 10, and the tags would then
    // not start at byte 21.
    if (m_player.size() < kPlayerTagsStart || (rectBits != 15 && rectBits != 16))
        Fail(wxString::Format(_("The player %s is truncated or has an unknown frame size."),
                              playerPath));
}

// Returns false so that callers can record the reason and leave in one statement. Nothing clears
// the reason, so saveSwfFile returns at once after an earlier failure.
bool swfStone::Fail(const wxString& reason)
{
    m_strError = reason;
    wxLogMessage("%s", reason);
    return false;
}

bool swfStone::addParams(const wxString& name, const wxString& value)
{
    Bytes entry = GetStringData(name);
    Append(entry, GetStringData(value));
    add(std::move(entry), kParameterTag);
    return true;
}

bool swfStone::add(const wxString& path, unsigned char type, const wxString& name)
{
    // A video's path is not tested here, because GetSingleResData looks for the ".swf" beside it
    // instead.
    if (type != 3 && !wxFileExists(path))
    {
        wxLogMessage("%s  not exist!", path);
        return false;
    }
    Bytes entry = GetSingleResData(path, type, name);
    if (entry.empty())
        return false;
    add(std::move(entry), kResourceTag);
    return true;
}

size_t swfStone::add(Bytes entry, unsigned long tag)
{
    // Counts the entry before it is moved from; afterwards its size can no longer be relied on.
    m_totalLength += entry.size();
    (tag == kResourceTag ? m_resources : m_parameters).push_back(std::move(entry));
    return m_resources.size();
}

swfStone::Bytes swfStone::GetSingleResData(const wxString& path, unsigned char type,
                                           const wxString& name)
{
    wxString source = path;
    if (type == 3)
    {
        wxFileName movie(path);
        movie.SetExt("swf");
        source = movie.GetFullPath();
        if (!wxFileExists(source))
        {
            wxLogMessage("%s file is not exist", movie.GetFullName());
            return Bytes();
        }
    }
    const wxScopedCharBuffer utf8 = name.utf8_str();
    // Total size and name length take 8 bytes, the type 1 and a video's three numbers 12. A type 1
    // entry named "a.xml" with 100 bytes of content has 8 + 5 + 1 + 100 = 114. The total includes
    // its own four bytes.
    const uint64_t overhead = 8 + uint64_t(utf8.length()) + 1 + (type == 3 ? 12 : 0);
    const auto tooLarge = [&](uint64_t contentSize) {
        if (overhead + contentSize <= kMaxLength)
            return false;
        wxLogMessage("%s is too large for the single SWF file", source);
        return true;
    };
    // Measured first, so a file that cannot fit is never read into memory.
    const wxULongLong onDisk = wxFileName::GetSize(source);
    // When the size cannot be had, the read below decides and logs the failure.
    if (onDisk != wxInvalidSize && tooLarge(onDisk.GetValue()))
        return Bytes();
    Bytes content;
    if (!ReadWhole(source, content))
    {
        wxLogMessage("%s cannot be read", source);
        return Bytes();
    }
    // The file may have grown since it was measured.
    if (tooLarge(content.size()))
        return Bytes();
    const uint64_t size = overhead + content.size();
    Bytes entry;
    entry.reserve(size);
    PutU32(entry, size);
    PutU32(entry, utf8.length());
    entry.insert(entry.end(), utf8.data(), utf8.data() + utf8.length());
    entry.push_back(type);
    if (type == 3)
    {
        // These twelve bytes are part of `overhead`; changing their number means changing it there
        // too.
        for (uint32_t number : {25u, 1u, 0u})
            PutU32(entry, number);
    }
    Append(entry, content);
    return entry;
}

swfStone::Bytes swfStone::GetStringData(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    Bytes bytes;
    PutU32(bytes, utf8.length());
    bytes.insert(bytes.end(), utf8.data(), utf8.data() + utf8.length());
    return bytes;
}

bool swfStone::addTag(Bytes& out, int tag) const
{
    if (tag != kResourceTag && tag != kParameterTag)
        return false;
    const std::vector<Bytes>& entries = tag == kResourceTag ? m_resources : m_parameters;
    // Starts at 4 for the entry count, which is part of the tag's body.
    uint64_t length = 4;
    for (const Bytes& entry : entries)
        length += entry.size();
    // Checked before anything is written, so a refused tag leaves `out` unchanged.
    if (length > kMaxLength)
        return false;
    // The long form is used even for a small body: tag 100 gives 100 << 6 | 63 = 6463.
    PutU16(out, static_cast<unsigned>(tag) << 6 | kLongLength);
    PutU32(out, length);
    PutU32(out, entries.size());
    for (const Bytes& entry : entries)
        Append(out, entry);
    return true;
}

bool swfStone::Assemble(Bytes& image, CPublishProgressDialog* progress, bool compress,
                        int& reported)
{
    // SWF measures in twips, 20 to a pixel. A negative side becomes 0, and the largest side that
    // passes the test below is 26843545 pixels.
    const uint64_t xMax = uint64_t(std::max(m_width, 0)) * 20;
    const uint64_t yMax = uint64_t(std::max(m_height, 0)) * 20;
    // The fields are signed 30-bit numbers.
    if (xMax >= uint64_t(1) << (kRectBits - 1) || yMax >= uint64_t(1) << (kRectBits - 1))
        return Fail(_("The tour window is too large for a single SWF file."));
    reported = 5;
    // With `compress` the signature already says "CWS" though the image is still plain here;
    // saveSwfFile compresses it afterwards.
    image.insert(image.end(), {static_cast<unsigned char>(compress ? 'C' : 'F'), 'W', 'S'});
    progress->Update(reported, true, _("Saving swf file..."));
    image.push_back(10);
    PutU32(image, 0); // the length, known once the image is whole
    PutFrameRect(image, static_cast<uint32_t>(xMax), static_cast<uint32_t>(yMax));
    progress->Update(reported = 10, true, wxEmptyString);
    // Frame rate 25 as a little-endian 8.8 number, then a frame count of 1. They replace the
    // player's own four bytes before kPlayerTagsStart.
    image.insert(image.end(), {0x00, 0x19, 0x01, 0x00});
    progress->Update(reported = 15, true, wxEmptyString);

    size_t pos = kPlayerTagsStart;
    const size_t size = m_player.size();
    while (true)
    {
        if (pos + 2 > size)
            return Fail(_("The player's tags run past its end."));
        const unsigned header = m_player[pos] | m_player[pos + 1] << 8;
        pos += 2;
        // The private tags go out before the code tag's own header, so they precede the script
        // that follows them in the movie.
        if (header >> 6 == kDoABC)
        {
            if (!addTag(image, kResourceTag))
                return Fail(_("The tour is too large for a single SWF file."));
            progress->Update(reported += 50, true, wxEmptyString);
            if (!addTag(image, kParameterTag))
                return Fail(_("The tour is too large for a single SWF file."));
            progress->Update(reported += 20, true, wxEmptyString);
        }
        PutU16(image, header);
        // Code 0 is the End tag; it has just been copied, and anything after it in the player is
        // dropped.
        if (header < 64)
            break;
        uint64_t length = header & kLongLength;
        if (length == kLongLength)
        {
            if (pos + 4 > size)
                return Fail(_("The player's tags run past its end."));
            length = GetU32(&m_player[pos]);
            image.insert(image.end(), m_player.begin() + pos, m_player.begin() + pos + 4);
            pos += 4;
        }
        // Compared by subtraction because the checks above keep pos within size, so neither side
        // can overflow.
        if (length > size - pos)
            return Fail(_("The player's tags run past its end."));
        image.insert(image.end(), m_player.begin() + pos, m_player.begin() + pos + length);
        pos += length;
    }
    if (image.size() > kMaxLength)
        return Fail(_("The tour is too large for a single SWF file."));
    const uint64_t total = image.size();
    // Fills in the length left as 0 at bytes 4 to 7; it is the uncompressed size, also for a
    // compressed movie.
    for (int i = 0; i < 4; ++i)
        image[4 + i] = static_cast<unsigned char>(total >> (8 * i));
    progress->Update(reported += 5, true, wxEmptyString);
    return true;
}

bool swfStone::saveSwfFile(const wxString& path, CPublishProgressDialog* progress, bool,
                           bool compress)
{
    if (!IsOk())
        return false;
    Bytes image;
    int reported = 0;
    if (!Assemble(image, progress, compress, reported))
        return false;
    // With a single code tag Assemble has reached 90, so this gives 95 and the last update 100.
    progress->Update(reported += 5, true, wxEmptyString);
    std::unique_ptr<unsigned char[]> packed;
    unsigned long packedSize = image.size();
    const unsigned char* bytes = image.data();
    if (compress)
    {
        // The format leaves the first eight bytes uncompressed, hence kHeaderSize. zip's result is
        // owned by `packed`, and packedSize becomes its length.
        packed.reset(zip(image.data(), image.size(), kHeaderSize, packedSize));
        if (!packed)
            return Fail(_("The single SWF file cannot be compressed."));
        bytes = packed.get();
    }
    wxFFile file(path, "wb");
    // Close is part of the test because buffered bytes may reach the disk only then, and a full
    // disk would otherwise go unnoticed.
    if (!file.IsOpened() || file.Write(bytes, packedSize) != packedSize || !file.Close())
        return Fail(wxString::Format(_("The single SWF file %s cannot be written."), path));
    progress->Update(reported += 5, true, wxEmptyString);
    return true;
}
