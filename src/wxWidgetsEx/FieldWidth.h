#pragma once

#include <wx/string.h>

#include <initializer_list>

class wxControl;

// Number fields are sized from the text they must show, not from a pixel count that fits
// one font: the toolkit pads its fields and spin controls add their buttons.
namespace FieldWidth
{
// The widest texts of a whole number with no stated range: a window system places
// windows and draws within 16-bit coordinates.
extern const wxString kWidestWhole;    // with a sign
extern const wxString kWidestPositive; // digits only

// Widens a text field or spin control until each of `texts` shows whole in it; a field
// wide enough already keeps its width, and every field keeps its height.
void ShowWhole(wxControl* field, std::initializer_list<wxString> texts);
// The same for both ends of a whole-number range.
void ShowRange(wxControl* field, long min, long max);
} // namespace FieldWidth
