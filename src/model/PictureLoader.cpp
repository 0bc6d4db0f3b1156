#include "model/PictureLoader.h"

#include "model/PictureHeader.h"
#include "model/ToolkitAssertions.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <memory>

namespace
{
// Walks the toolkit's readers as wxImage::LoadFile does: for any type, each reader that
// recognises the file in turn until one decodes it. A check alone (no `decode`) stops at
// the first header that fits, kept in `fits`.
PictureLoader::Result Walk(const wxString& path, wxBitmapType type, wxImage* decode,
                           PictureHeader* fits)
{
    std::unique_ptr<wxFileInputStream> file;
    {
        // The toolkit's own complaints would open message boxes.
        wxLogNull quiet;
        file = std::make_unique<wxFileInputStream>(path);
        if (!file->IsOk())
            return PictureLoader::Result::UNREADABLE;
    }
    wxBufferedInputStream stream(*file);
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (type != wxBITMAP_TYPE_ANY && handler->GetType() != type)
            continue;
        {
            wxLogNull quiet;
            if (!handler->CanRead(stream))
                continue;
        }
        PictureHeader header;
        if (!header.Read(stream, handler->GetType()))
            continue;
        if (!PictureLoader::Fits(header.m_size, header.m_nPixels))
        {
            wxLogMessage("%s (%d x %d pixels)", PictureLoader::TooLargeMessage(path),
                         header.m_size.x, header.m_size.y);
            return PictureLoader::Result::TOO_LARGE;
        }
        if (!decode)
        {
            if (fits)
                *fits = header;
            return PictureLoader::Result::LOADED;
        }
        const bool decoded = ToolkitAssertions::Run([&] {
            wxLogNull quiet;
            return decode->LoadFile(stream, handler->GetType()) && decode->IsOk();
        });
        if (decoded)
            return PictureLoader::Result::LOADED;
        *decode = wxImage();
        stream.Reset();
        if (stream.SeekI(0) == wxInvalidOffset)
            break;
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
