#pragma once

#include <wx/string.h>

// Writes its pictures into `dir`, prints the figures; 0 on success.
int RunHtml5ScenesBench(const wxString& dir);
