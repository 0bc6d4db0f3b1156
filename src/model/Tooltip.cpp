/*
 * Gives a hint its default look and timing, and compares two hints field by field.
 */
#include "model/Tooltip.h"

#include <wx/gdicmn.h>

Tooltip::Tooltip()
    : m_clrBackground(*wxWHITE),
      m_clrBorder(*wxBLACK),
      m_clrText(*wxBLACK),
      m_strFaceName("Arial"),
      m_nPointSize(10),
      m_bBold(false),
      m_bItalic(false),
      m_nAlign(0),
      Time1(0.25),
      Time2(2.0)
{
}

bool Tooltip::operator==(const Tooltip& other) const
{
    // The two times compare exactly, with no tolerance. A field added to the class must join this
    // list, or both operators miss its changes.
    return m_clrBackground == other.m_clrBackground && m_clrBorder == other.m_clrBorder &&
           m_clrText == other.m_clrText && m_strFaceName == other.m_strFaceName &&
           m_nPointSize == other.m_nPointSize && m_bBold == other.m_bBold &&
           m_bItalic == other.m_bItalic && m_nAlign == other.m_nAlign && Time1 == other.Time1 &&
           Time2 == other.Time2 && m_strHint == other.m_strHint && m_strImage == other.m_strImage;
}
