#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

// Maps archive entry names or file names to paths.
WX_DECLARE_STRING_HASH_MAP(wxString, wxHashMapString);
