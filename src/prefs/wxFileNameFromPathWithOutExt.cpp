/*
 * Takes the bare name from a path: "a/b.tar.gz" gives "b.tar".
 */
#include "prefs/wxFileNameFromPathWithOutExt.h"

#include <wx/filename.h>

wxString wxFileNameFromPathWithOutExt(const wxString& path)
{
    wxString name;
    wxFileName::SplitPath(path, nullptr, &name, nullptr);
    return name;
}
