#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// The hint settings of a widget: colours, font, timing, text and image.
class Tooltip
{
public:
    Tooltip();

    bool operator==(const Tooltip& other) const;
    bool operator!=(const Tooltip& other) const { return !(*this == other); }

    wxColour m_clrBackground;
    wxColour m_clrBorder;
    wxColour m_clrText;
    wxString m_strFaceName;
    int m_nPointSize;
    bool m_bBold;
    bool m_bItalic;
    int m_nAlign;
    double Time1; // seconds between pointing at the widget and the hint appearing
    double Time2; // seconds the hint stays shown
    wxString m_strHint;
    wxString m_strImage;
};
