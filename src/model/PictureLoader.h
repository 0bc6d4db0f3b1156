#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxImage;
struct PictureHeader;

// The one way a picture that a project names is decoded whole: its header is read first,
// and a picture too large for the program's memory is refused before any decoding. A
// failed check inside the toolkit's decoder, or a decoder that reads past the end of the
// file (but the JPEG reader's, which shows what is missing as grey), makes the picture
// unreadable.
class PictureLoader
{
public:
    // The largest picture taken: 30,000 pixels a side and 400 megapixels, which already
    // take 1.2 GB decoded.
    static constexpr int MAX_SIDE = 30000;
    static constexpr long long MAX_PIXELS = 400000000LL;

    enum class Result
    {
        LOADED,
        TOO_LARGE,
        UNREADABLE
    };

    // Decodes `path` into `image` as wxImage::LoadFile does for `type`, quietly; a picture
    // too large is named in the runtime log.
    static Result Load(const wxString& path, wxImage& image, wxBitmapType type = wxBITMAP_TYPE_ANY);
    // The header check alone: LOADED means the picture may be decoded; `header` then
    // holds what the first reader that recognises it will decode.
    static Result Check(const wxString& path, wxBitmapType type = wxBITMAP_TYPE_ANY,
                        PictureHeader* header = nullptr);
    static bool Fits(const wxSize& size, long long pixels);
    // The message that names a picture refused for its size.
    static wxString TooLargeMessage(const wxString& path);
};
