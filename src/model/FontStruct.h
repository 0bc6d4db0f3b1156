#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <utility>

class wxXmlNode;

// The font of a published hint, built from a widget's Tooltip.
struct FontStruct
{
    FontStruct(wxString face, int size, bool bold, bool italic, const wxColour& text,
               const wxColour& background, const wxColour& border, bool wrap, int layout)
        : m_strFaceName(std::move(face)), m_nSize(size), m_bBold(bold), m_bItalic(italic),
          m_clrText(text), m_clrBackground(background), m_clrBorder(border), m_bWrap(wrap),
          m_nLayout(layout)
    {
    }

    // Appends "QMFontStruct" to `parent`; `withBox` adds the background and border colours.
    void Export(wxXmlNode* parent, bool withBox) const;

    wxString m_strFaceName;
    int m_nSize;
    bool m_bBold;
    bool m_bItalic;
    wxColour m_clrText;
    wxColour m_clrBackground;
    wxColour m_clrBorder;
    bool m_bWrap;
    int m_nLayout;
};
