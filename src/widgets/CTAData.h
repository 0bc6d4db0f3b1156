#pragma once

#include <wx/string.h>

#include <vector>

// One content item of a text area: the scene or map it belongs to, a picture or
// video of the project, and a text. Only the fields for now; reading, writing
// and publishing come with the text area itself.
class CTAData
{
public:
    wxString m_strImgName;
    wxString m_strImgPath;
    wxString m_strTextValue;
};

using CTADataArray = std::vector<CTAData>;
