/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. The parsers share one template that either demands the whole text or takes a leading
 * number, and it writes the output only on success.
 */
#include "model/NumberText.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace
{
wxString Format(double value, std::chars_format format, int precision = 6)
{
    // The largest double has 309 digits before the point, so with a sign, the point and six
    // decimals it needs 317 characters.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value, format, precision);
    return wxString::FromAscii(buf, res.ptr - buf);
}

template <class T>
bool Parse(const wxString& text, T& out, bool whole)
{
    const std::string s = text.ToStdString(wxConvUTF8);
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // from_chars does not accept a plus sign, so it is skipped here; "+-5" keeps its plus and
    // therefore fails.
    if (p < end && *p == '+' && p + 1 < end && *(p + 1) != '-')
        ++p;
    T value{};
    const auto res = std::from_chars(p, end, value);
    // A number out of the type's range also sets ec, so "1e999" gives false, not infinity.
    if (res.ec != std::errc() || (whole && res.ptr != end))
        return false;
    out = value;
    return true;
}
} // namespace

wxString FormatCInt(long value)
{
    // Enough for a 64-bit long: 19 digits and a sign.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value);
    return wxString::FromAscii(buf, res.ptr - buf);
}

wxString FormatCInts(std::initializer_list<long> values)
{
    wxString text;
    for (long value : values)
    {
        if (!text.empty())
            text += ',';
        text += FormatCInt(value);
    }
    return text;
}

wxString FormatCDouble(double value)
{
    return Format(value, std::chars_format::fixed);
}

wxString FormatCDouble(double value, int decimals)
{
    return Format(value, std::chars_format::fixed, decimals);
}

wxString FormatCDoubleShort(double value)
{
    return Format(value, std::chars_format::general);
}

bool ParseCDouble(const wxString& text, double& out)
{
    return Parse(text, out, true);
}

bool ParseCLong(const wxString& text, long& out)
{
    return Parse(text, out, true);
}

bool ParseLeadingCLong(const wxString& text, long& out)
{
    return Parse(text, out, false);
}

bool ParseLeadingCDouble(const wxString& text, double& out)
{
    return Parse(text, out, false);
}

double wxStrToDouble(const wxString& text)
{
    double value = 0.0;
    return ParseLeadingCDouble(text, value) ? value : 0.0;
}
