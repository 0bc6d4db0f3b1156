#include "model/PictureLoader.h"

#include "model/PictureHeader.h"
#include "model/RegularFile.h"
#include "model/ToolkitAssertions.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstring>

namespace
{
// Reads from the file in long pieces.
constexpr size_t kReadAhead = 64 * 1024;

// What a decoder reads of the file. A decoder that asks for more than is left has read
// past the end: the picture is refused as damaged. From then on every read is answered at
// once without asking the file again, and what a read lacks is zeros: some of the
// toolkit's readers take no notice of a short read and go on with what their memory
// held, or asking, in small pieces, for whatever length the file claims.
class DecodeInputStream : public wxWrapperInputStream
{
public:
    // A reader that fills a buffer of its own asks for more than it needs near the end;
    // it has read past the end only when a read finds nothing left.
    DecodeInputStream(wxInputStream& stream, bool readsAhead)
        : wxWrapperInputStream(stream), m_bReadsAhead(readsAhead)
    {
    }

    wxInputStream& Read(void* buffer, size_t size) override
    {
        wxWrapperInputStream::Read(buffer, size);
        const size_t read = LastRead();
        if (read < size)
        {
            std::memset(static_cast<char*>(buffer) + read, 0, size - read);
            if (!m_bReadsAhead || read == 0)
                m_bPastEnd = true;
        }
        return *this;
    }
    bool ReadPastEnd() const { return m_bPastEnd; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        if (!m_bPastEnd)
            return wxWrapperInputStream::OnSysRead(buffer, size);
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }

private:
    const bool m_bReadsAhead;
    bool m_bPastEnd = false;
};

// Walks the toolkit's readers as wxImage::LoadFile does: for any type, each reader that
// recognises the file in turn until one decodes it. A check alone (no `decode`) stops at
// the first header that fits or falls short of its pixels, kept in `fits`.
PictureLoader::Result Walk(const wxString& path, wxBitmapType type, wxImage* decode,
                           PictureHeader* fits)
{
    wxString refusal;
    const int descriptor = RegularFile::Open(path, refusal);
    if (descriptor < 0)
    {
        if (!refusal.empty())
            wxLogMessage("%s", refusal);
        return PictureLoader::Result::UNREADABLE;
    }
    // Each reader's probe and each decode read through a buffered stream of their own,
    // and the header check through its own buffer: the toolkit's buffered stream shrinks
    // its buffer to its last short read, so after the check's read of the file's last
    // bytes a decode asked the file again for every few bytes.
    wxFileInputStream file(descriptor);
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (type != wxBITMAP_TYPE_ANY && handler->GetType() != type)
            continue;
        if (file.SeekI(0) == wxInvalidOffset)
            break;
        {
            wxBufferedInputStream probe(file, kReadAhead);
            wxLogNull quiet;
            if (!handler->CanRead(probe))
                continue;
        }
        PictureHeader header;
        if (!header.Read(file, handler->GetType()))
            continue;
        if (!PictureLoader::Fits(header.m_size, header.m_nPixels))
        {
            wxLogMessage("%s (%d x %d pixels)", PictureLoader::TooLargeMessage(path),
                         header.m_size.x, header.m_size.y);
            return PictureLoader::Result::TOO_LARGE;
        }
        if (fits)
            *fits = header;
        // The decoders take the memory for every pixel claimed before they find the data
        // missing.
        if (header.m_bShort)
        {
            wxLogMessage("The picture %s ends before the %d x %d pixels it claims.", path,
                         header.m_size.x, header.m_size.y);
            return PictureLoader::Result::UNREADABLE;
        }
        if (!decode)
            return PictureLoader::Result::LOADED;
        // The JPEG and PNM readers fill buffers of their own. The JPEG reader ends data
        // that stop early itself and shows what is missing as grey; the damage check names
        // such a picture. The GIF reader reads past the end where a file lacks its last
        // bytes, its trailer among them, which the header's walk through every byte it
        // reads has judged already.
        const wxBitmapType kind = handler->GetType();
        wxBufferedInputStream stream(file, kReadAhead);
        DecodeInputStream data(stream, kind == wxBITMAP_TYPE_JPEG || kind == wxBITMAP_TYPE_PNM);
        const bool endJudged = kind == wxBITMAP_TYPE_JPEG || kind == wxBITMAP_TYPE_GIF;
        const bool decoded = ToolkitAssertions::Run([&] {
            wxLogNull quiet;
            return decode->LoadFile(data, kind) && decode->IsOk();
        }) && (!data.ReadPastEnd() || endJudged);
        if (decoded)
            return PictureLoader::Result::LOADED;
        *decode = wxImage();
    }
    return PictureLoader::Result::UNREADABLE;
}
} // namespace

PictureLoader::Result PictureLoader::Load(const wxString& path, wxImage& image, wxBitmapType type)
{
    image = wxImage();
    return Walk(path, type, &image, nullptr);
}

PictureLoader::Result PictureLoader::Check(const wxString& path, wxBitmapType type,
                                           PictureHeader* header)
{
    return Walk(path, type, nullptr, header);
}

bool PictureLoader::Fits(const wxSize& size, long long pixels)
{
    return size.x <= MAX_SIDE && size.y <= MAX_SIDE && pixels <= MAX_PIXELS;
}

wxString PictureLoader::TooLargeMessage(const wxString& path)
{
    return wxString::Format(_("The picture %s is larger than %d pixels a side or %lld "
                              "megapixels, and is not loaded."),
                            path, MAX_SIDE, MAX_PIXELS / 1000000);
}
