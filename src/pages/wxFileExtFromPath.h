#pragma once

#include <wx/string.h>

// The extension of a path's file name without its dot; empty when there is none.
wxString wxFileExtFromPath(const wxString& path);
