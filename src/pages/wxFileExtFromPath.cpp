/*
 * Leaves the split to wxFileName: "a.b/pic.tar.gz" gives "gz".
 */
#include "pages/wxFileExtFromPath.h"

#include <wx/filename.h>

wxString wxFileExtFromPath(const wxString& path)
{
    wxString ext;
    wxFileName::SplitPath(path, nullptr, nullptr, &ext);
    return ext;
}
