/*
 * Turns a stored face name and size into a font this system can draw. MakeFont caps the size
 * through DrawnPointSize and swaps the face through InstalledFace, which sorts a missing face into
 * monospaced or serif by fixed name lists and takes any other as sans.
 */
#include "wxWidgetsEx/FontFaceMap.h"

#include <wx/fontenum.h>

#include <algorithm>
#include <initializer_list>

namespace
{
// Compares whole names without regard to case: "courier new" matches "Courier New", but "Courier
// New Bold" does not.
bool IsOneOf(const wxString& face, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (face.IsSameAs(name, false))
            return true;
    return false;
}
} // namespace

wxString FontFaceMap::InstalledFace(const wxString& face)
{
    if (face.empty() || wxFontEnumerator::IsValidFacename(face))
        return face;
    static const char* const SANS[] = {"Liberation Sans", "DejaVu Sans"};
    static const char* const SERIF[] = {"Liberation Serif", "DejaVu Serif"};
    static const char* const MONO[] = {"Liberation Mono", "DejaVu Sans Mono"};
    const char* const* candidates = SANS;
    if (IsOneOf(face, {"Courier New", "Courier", "Consolas", "Lucida Console", "Monaco",
                       "Andale Mono", "Menlo"}))
        candidates = MONO;
    else if (IsOneOf(face, {"Times New Roman", "Times", "Georgia", "Garamond", "Book Antiqua",
                            "Palatino", "Palatino Linotype", "Cambria", "Baskerville"}))
        candidates = SERIF;
    // The bound is the length of each of the three tables, so they must grow or shrink together
    // with it.
    for (int i = 0; i < 2; ++i)
        if (wxFontEnumerator::IsValidFacename(candidates[i]))
            return candidates[i];
    return face;
}

int FontFaceMap::DrawnPointSize(int pointSize)
{
    // Only the upper end is limited: 5000 becomes 1000, while zero and negative sizes pass
    // through, which is why MakeFont tests for them first.
    return std::min(pointSize, LARGEST_POINT_SIZE);
}

wxFont FontFaceMap::MakeFont(const wxString& face, int pointSize, bool bold, bool italic,
                             bool underlined)
{
    if (pointSize < 1)
        return wxNullFont;
    wxFontInfo info(DrawnPointSize(pointSize));
    const wxString installed = InstalledFace(face);
    if (!installed.empty())
        info.FaceName(installed);
    if (bold)
        info.Bold();
    if (italic)
        info.Italic();
    if (underlined)
        info.Underlined();
    return wxFont(info);
}
