#pragma once

#include <wx/string.h>

class wxDC;

// Breaks a text into lines that fit a pixel width on a device context, at blanks where
// it can and between characters where it must.
class wxTextWrapperEx
{
public:
    wxTextWrapperEx() = default;
    virtual ~wxTextWrapperEx() = default;

    // `width` is the largest line width on entry (below 0: one character per line). On
    // return, for a single line it and `height` hold that line's extent; for several
    // lines `height` is one and a half lines more than their tallest heights stacked.
    wxString Wrap(wxDC& dc, const wxString& text, int& width, int& height);

protected:
    virtual void OnOutputLine(const wxString& line);
    virtual void OnNewLine();

private:
    wxString m_strResult;
    bool m_bLineEnded = false;
};
