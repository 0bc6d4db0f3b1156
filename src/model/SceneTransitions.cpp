/*
 * Holds the table of transition labels and maps texts back to it, by index or by label. The table
 * stays untranslated; translations are looked up at each call, so they follow the current
 * language.
 */
#include "model/SceneTransitions.h"

#include <wx/translation.h>

namespace SceneTransitions
{
const char* const LABELS[COUNT] = {
    wxTRANSLATE("None"),     wxTRANSLATE("Fade In & Fade Out"), wxTRANSLATE("Blinds"),
    wxTRANSLATE("Circles"),  wxTRANSLATE("Spin"),               wxTRANSLATE("Slide"),
    wxTRANSLATE("Diagonal"), wxTRANSLATE("Matrix"),             wxTRANSLATE("Triangle"),
    wxTRANSLATE("Dim"),      wxTRANSLATE("Grain"),              wxTRANSLATE("Spread2"),
    wxTRANSLATE("Compress")};

int Find(const wxString& text)
{
    for (size_t i = 0; i < COUNT; ++i)
    {
        if (text.IsSameAs(LABELS[i], false) || text.IsSameAs(wxGetTranslation(LABELS[i]), false))
            return static_cast<int>(i);
    }
    return -1;
}

wxString Untranslated(const wxString& text)
{
    for (const char* label : LABELS)
    {
        // Unlike Find, this comparison heeds letter case.
        if (text == wxGetTranslation(label))
            return label;
    }
    return text;
}
} // namespace SceneTransitions
