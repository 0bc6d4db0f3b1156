#pragma once

#include "model/PictureLoader.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>

// A picture's RGB pixels (the toolkit image's layout) in memory that the next picture
// loaded reuses: a publish of many large panoramas maps and faults in that memory once,
// not once per scene.
class PictureBuffer
{
public:
    // A JPEG is decoded straight into the buffer; any other kind goes through the
    // toolkit's loaders. A picture too large is refused from its header; UNREADABLE when
    // the file does not load or the memory cannot be had.
    PictureLoader::Result Load(const wxString& path);

    const unsigned char* GetData() const { return m_pPixels.get(); }
    const wxSize& GetSize() const { return m_size; }

private:
    // Room for `bytes`, kept from earlier pictures when large enough.
    unsigned char* Reserve(size_t bytes);

    std::unique_ptr<unsigned char[]> m_pPixels;
    size_t m_nCapacity = 0;
    wxSize m_size;
};
