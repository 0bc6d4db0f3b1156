#pragma once

#include <wx/gdicmn.h>

class wxInputStream;

// What a picture file's header says the toolkit will decode from it, read without
// decoding: the largest frame's size and the pixels of every frame it keeps at once.
struct PictureHeader
{
    wxSize m_size;
    long long m_nPixels = 0;
    // The file ends before the pixels its header claims: too short for them if it is
    // stored plain, too short for any coding of them, or its coded data stop early.
    bool m_bShort = false;

    // Reads the header that the toolkit's reader of `type` (not wxBITMAP_TYPE_ANY) reads
    // from `stream` (seekable, of known length), which is left where it was. It reads in
    // long pieces into a buffer of its own, so `stream` need not buffer. False for a
    // header that is cut short, a PNG whose chunks do not end inside the stream, a kind
    // without a reader here (XPM source code, animated cursors), and a file that the
    // toolkit's reader is known to mishandle or to fill with memory it never set.
    bool Read(wxInputStream& stream, wxBitmapType type);

    // The fewest bits of Huffman-coded data that a JPEG frame needs: a bit for each block
    // of every component in a progressive file, two in a sequential one. `factors` holds
    // each component's horizontal and vertical sampling factors.
    static long long LeastJpegBits(long long width, long long height, const wxSize* factors,
                                   int components, bool progressive);
};
