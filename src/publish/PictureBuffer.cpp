/*
 * Loads a picture as packed RGB into one buffer that is reused and grows only when a picture needs
 * more. JpegReader decodes straight into it; files it turns down, except those too large, go
 * through PictureLoader and are copied. The size stays 0 x 0 unless the load succeeds.
 */
#include "publish/PictureBuffer.h"

#include "publish/JpegReader.h"

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <new>

unsigned char* PictureBuffer::Reserve(size_t bytes)
{
    if (bytes > m_nCapacity)
    {
        // Freed before the new block is requested, so both never take memory together; capacity 0
        // keeps a failed allocation consistent.
        m_pPixels.reset();
        m_nCapacity = 0;
        m_pPixels.reset(new (std::nothrow) unsigned char[bytes]);
        if (!m_pPixels)
            return nullptr;
        m_nCapacity = bytes;
    }
    return m_pPixels.get();
}

PictureLoader::Result PictureBuffer::Load(const wxString& path)
{
    using Result = PictureLoader::Result;
    m_size = wxSize(0, 0);
    if (path.empty())
        return Result::UNREADABLE;
    {
        JpegReader reader;
        if (reader.Open(path))
        {
            const wxSize size = reader.GetSize();
            unsigned char* pixels =
                size.x > 0 && size.y > 0 ? Reserve(static_cast<size_t>(size.x) * size.y * 3)
                                         : nullptr;
            // Once Open has accepted the file, a failure here is final and PictureLoader is not
            // tried.
            if (!pixels || !reader.Start() || !reader.ReadAll(pixels))
                return Result::UNREADABLE;
            m_size = size;
            return Result::LOADED;
        }
        if (reader.IsTooLarge())
        {
            wxLogMessage("%s", PictureLoader::TooLargeMessage(path));
            return Result::TOO_LARGE;
        }
    }
    wxImage image;
    const Result read = PictureLoader::Load(path, image);
    if (read != Result::LOADED)
        return read;
    const size_t bytes = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3;
    unsigned char* pixels = Reserve(bytes);
    if (!pixels)
        return Result::UNREADABLE;
    std::copy(image.GetData(), image.GetData() + bytes, pixels);
    m_size = image.GetSize();
    return Result::LOADED;
}
