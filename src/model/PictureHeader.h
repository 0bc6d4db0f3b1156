#pragma once

#include <wx/gdicmn.h>

class wxInputStream;

// What a picture file's header says the toolkit will decode from it, read without
// decoding: the largest frame's size and the pixels of every frame it keeps at once.
struct PictureHeader
{
    wxSize m_size;
    long long m_nPixels = 0;

    // Reads the header that the toolkit's reader of `type` (not wxBITMAP_TYPE_ANY) reads
    // from `stream` (seekable, of known length), which is left where it was. False for a
    // header that is cut short, a PNG whose chunks do not end inside the stream, a kind
    // without a reader here (XPM source code, animated cursors), and a file that the
    // toolkit's reader is known to mishandle.
    bool Read(wxInputStream& stream, wxBitmapType type);
};
