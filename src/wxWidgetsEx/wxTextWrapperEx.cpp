/*
 * Splits a text by growing the current line one character at a time and measuring it on the device
 * context. A finished line goes to OnOutputLine and only sets a flag; the break is sent through
 * OnNewLine when the next position is visited, where the line's state is reset too.
 */
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <wx/dc.h>

wxString wxTextWrapperEx::Wrap(wxDC& dc, const wxString& text, int& width, int& height)
{
    m_strResult.clear();
    m_bLineEnded = false;

    const size_t length = text.length();
    wxString line;
    size_t lineStart = 0;
    size_t lastBlank = wxString::npos;
    int lines = 0;
    int tallest = 0;

    // The end of the text is visited as one more position, so a pending line break
    // still opens the (empty) last line.
    for (size_t i = 0;; ++i)
    {
        if (m_bLineEnded)
        {
            m_bLineEnded = false;
            OnNewLine();
            ++lines;
            line.clear();
            lineStart = i;
            lastBlank = wxString::npos;
        }

        if (i >= length || text[i] == '\n')
        {
            OnOutputLine(line);
            m_bLineEnded = true;
            ++lines;
            if (i >= length)
                break;
            continue;
        }

        const wxUniChar ch = text[i];
        if (ch == ' ')
            lastBlank = i;
        line += ch;
        int w = 0, h = 0;
        dc.GetTextExtent(line, &w, &h);
        tallest = std::max(tallest, h);
        if (w <= width)
            continue;

        if (width >= 0 && lastBlank != wxString::npos)
        {
            // The blank ends this line and begins neither line.
            line.Truncate(lastBlank - lineStart);
            OnOutputLine(line);
            m_bLineEnded = true;
            // With room for four characters, "ab cd" overflows at d: the line is cut to "ab" and
            // the loop resumes at c.
            i = lastBlank;
        }
        else if (line.length() == 1)
        {
            // A single character wider than the limit still gets its own line; putting it back
            // would repeat this step forever.
            OnOutputLine(line);
            m_bLineEnded = true;
            ++lines;
        }
        else
        {
            line.RemoveLast();
            OnOutputLine(line);
            m_bLineEnded = true;
            --i; // this character starts the next line
        }
    }

    // No break was made, so the whole text is measured at once.
    if (lines == 1)
        dc.GetTextExtent(text, &width, &height);
    else
        height = static_cast<int>(tallest * lines + tallest * 0.5);
    return m_strResult;
}

void wxTextWrapperEx::OnOutputLine(const wxString& line)
{
    m_strResult += line;
}

void wxTextWrapperEx::OnNewLine()
{
    m_strResult += '\n';
}
