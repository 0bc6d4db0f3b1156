#pragma once

#include <wx/string.h>

// The file name of a path without its folder and without the text after its last dot.
wxString wxFileNameFromPathWithOutExt(const wxString& path);
