#pragma once

#include <wx/string.h>

class wxInputStream;

// Reads an FLV video's width, height and duration from its metadata tag, or the
// duration from the last tag's time stamp.
class CFLVFile
{
public:
    CFLVFile() = default;
    virtual ~CFLVFile() = default;

    bool ReadFLVFile(wxString path, bool durationFromTags);
    // True when the metadata gave a width and a height of at least 1.
    bool ReadFLVFile(wxInputStream* in, bool durationFromTags);
    float GetTotalTime() const { return m_duration; }

    int m_width = -1;
    int m_height = -1;
    float m_duration = 0;

private:
    // Each returns false once the data ends or cannot be followed; what was read stays.
    bool readScriptDataObject(wxInputStream* in);
    bool readScriptDataVariable(wxInputStream* in);
    bool readScriptDataValue(wxInputStream* in, wxString name);
    bool readScriptDataString(wxInputStream* in, wxString& out);

    wxString m_strWidthKey = "width";
    wxString m_strHeightKey = "height";
    wxString m_strDurationKey = "duration";
    int m_nDepth = 0;
};
