#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxImage;

// How a picture file the user chose reads. The toolkit's JPEG loader fills what a cut-short
// or damaged file lacks with grey and says nothing, so that is checked apart.
enum class PictureRead
{
    UNREADABLE,
    DAMAGED,
    WHOLE
};

// Loads `path` into `image` without the toolkit's own messages.
PictureRead ReadPicture(const wxString& path, wxImage& image);
// Whether the file is a JPEG whose data decodes only with errors.
bool JpegIsDamaged(const wxString& path);
// The pixel size of a picture file, read from its header where the format allows (PNG,
// JPEG) and from the whole picture otherwise; (-1, -1) when it does not read as a picture.
wxSize ReadPictureSize(const wxString& path);
