#pragma once

#include <wx/string.h>

class wxInputStream;

// Reads the frame size of an SWF movie, so a widget can take the movie's shape.
class CSWFFile
{
public:
    CSWFFile() = default;
    virtual ~CSWFFile() = default;

    bool ReadSwfFile(const wxString& path);
    // Reads from a stream positioned at the start of the movie.
    bool ReadSwfFile(wxInputStream* in);
    // Decodes the RECT at `data` (`size` bytes available) into Xmin, Xmax, Ymin, Ymax.
    static bool ReadBox(const unsigned char* data, size_t size, int* values);

    int m_width = 0;
    int m_height = 0;
};
