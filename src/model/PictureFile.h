#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxImage;

// How a picture file the user chose reads. The toolkit's JPEG loader fills what a cut-short
// or damaged file lacks with grey and says nothing, so that is checked apart.
enum class PictureRead
{
    UNREADABLE,
    // Refused before decoding; see PictureLoader.
    TOO_LARGE,
    DAMAGED,
    WHOLE
};

// Loads `path` into `image` without the toolkit's own messages.
PictureRead ReadPicture(const wxString& path, wxImage& image);
// How `path` reads without decoding it whole: its header, and a JPEG's data for damage.
// UNREADABLE when no reader takes its header.
PictureRead CheckPicture(const wxString& path);
// The pixel size of a picture file, read from its header alone, whether or not the data
// after it hold those pixels; (-1, -1) when it does not read as a picture or is too large
// to be taken.
wxSize ReadPictureSize(const wxString& path);
