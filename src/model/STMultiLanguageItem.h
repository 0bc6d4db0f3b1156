#pragma once

#include <wx/string.h>

// One tour language's texts of a widget and the names of its eight pictures in that
// language (relative to the project folder).
struct STMultiLanguageItem
{
    wxString m_strText;
    wxString m_strHint;
    wxString m_strSelHint;
    wxString m_strNormalImg;
    wxString m_strOverImg;
    wxString m_strPressImg;
    wxString m_strHintImg;
    wxString m_strSelNormalImg;
    wxString m_strSelOverImg;
    wxString m_strSelPressImg;
    wxString m_strSelHintImg;

    bool operator==(const STMultiLanguageItem& other) const
    {
        return m_strText == other.m_strText && m_strHint == other.m_strHint &&
               m_strSelHint == other.m_strSelHint && m_strNormalImg == other.m_strNormalImg &&
               m_strOverImg == other.m_strOverImg && m_strPressImg == other.m_strPressImg &&
               m_strHintImg == other.m_strHintImg && m_strSelNormalImg == other.m_strSelNormalImg &&
               m_strSelOverImg == other.m_strSelOverImg &&
               m_strSelPressImg == other.m_strSelPressImg &&
               m_strSelHintImg == other.m_strSelHintImg;
    }
    bool operator!=(const STMultiLanguageItem& other) const { return !(*this == other); }
};
