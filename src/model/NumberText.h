#pragma once

#include <wx/string.h>

#include <initializer_list>

// Numbers in files are written and read with a point as decimal separator, whatever
// the process's locale.
// Integers are formatted without printf's machinery: project files hold very many.
wxString FormatCInt(long value);
wxString FormatCInts(std::initializer_list<long> values); // joined by commas
wxString FormatCDouble(double value);       // like "%f": six digits after the point
wxString FormatCDoubleShort(double value);  // like "%g": shortest form, six significant digits
wxString FormatCDouble(double value, int decimals); // like "%.<decimals>f"
// Leading blanks and a sign are allowed; nothing may follow the number.
bool ParseCDouble(const wxString& text, double& out);
bool ParseCLong(const wxString& text, long& out);
// Like strtol and strtod in the C locale: the number at the start of the text (after
// blanks and a sign), whatever follows; false when the text does not begin with one.
bool ParseLeadingCLong(const wxString& text, long& out);
bool ParseLeadingCDouble(const wxString& text, double& out);
// The number at the start of a typed longitude or latitude, in the C locale whatever the
// process's; 0.0 when the text does not begin with one.
double wxStrToDouble(const wxString& text);
