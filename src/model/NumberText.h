#pragma once

#include <wx/string.h>

// Numbers in files are written and read with a point as decimal separator, whatever
// the process's locale.
wxString FormatCDouble(double value);       // like "%f": six digits after the point
wxString FormatCDoubleShort(double value);  // like "%g": shortest form, six significant digits
// Leading blanks and a sign are allowed; nothing may follow the number.
bool ParseCDouble(const wxString& text, double& out);
bool ParseCLong(const wxString& text, long& out);
