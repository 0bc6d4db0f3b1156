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
        m_pPixels.reset();
        m_nCapacity = 0;
        m_pPixels.reset(new (std::nothrow) unsigned char[bytes]);
        if (!m_pPixels)
            return nullptr;
        m_nCapacity = bytes;
    }
    return m_pPixels.get();
}

bool PictureBuffer::Load(const wxString& path)
{
    m_size = wxSize(0, 0);
    if (path.empty())
        return false;
    {
        JpegReader reader;
        if (reader.Open(path))
        {
            const wxSize size = reader.GetSize();
            unsigned char* pixels =
                size.x > 0 && size.y > 0 ? Reserve(static_cast<size_t>(size.x) * size.y * 3)
                                         : nullptr;
            if (!pixels || !reader.Start() || !reader.ReadAll(pixels))
                return false;
            m_size = size;
            return true;
        }
    }
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return false;
    const size_t bytes = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3;
    unsigned char* pixels = Reserve(bytes);
    if (!pixels)
        return false;
    std::copy(image.GetData(), image.GetData() + bytes, pixels);
    m_size = image.GetSize();
    return true;
}
