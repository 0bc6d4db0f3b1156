/*
 * Pairs edit command ids with their menu texts in one table, which both functions walk from top to
 * bottom. The texts are stored untranslated: wxTRANSLATE only marks them, and wxGetTranslation
 * looks them up at each call, so a label follows the language in force then.
 */
#include "editor/EditCommandIds.h"

#include <wx/intl.h>

namespace
{
// The accelerator sits in the text after a tab, so a translation has to keep the tab and the keys.
struct Label
{
    int m_nId;
    const char* m_szText;
};

// Add Flash and Add Polygon Hotspot take Shift so that Bring to Front keeps Ctrl+F and
// Select All keeps Ctrl+A.
const Label LABELS[] = {
    {wxID_CUT, wxTRANSLATE("Cut\tCtrl+X")},
    {wxID_COPY, wxTRANSLATE("Copy\tCtrl+C")},
    {wxID_PASTE, wxTRANSLATE("Paste\tCtrl+V")},
    {wxID_DELETE, wxTRANSLATE("Del\tCtrl+D")},
    {wxID_SELECTALL, wxTRANSLATE("Select All\tCtrl+A")},
    {ID_BRING_TO_FRONT, wxTRANSLATE("Bring to Front\tCtrl+F")},
    {ID_SEND_TO_BACK, wxTRANSLATE("Send to Back\tCtrl+B")},
    {ID_ADD_HOTSPOT, wxTRANSLATE("Add Hotspot\tCtrl+H")},
    {ID_ADD_FLASH, wxTRANSLATE("Add Flash\tCtrl+Shift+F")},
    {ID_ADD_VIDEO, wxTRANSLATE("Add Vedio\tCtrl+E")},
    {ID_ADD_IMAGE, wxTRANSLATE("Add Image\tCtrl+I")},
    {ID_ADD_POLY_HOTSPOT, wxTRANSLATE("Add Polygon Hotspot\tCtrl+Shift+H")},
    {ID_ALIGN_LEFT, wxTRANSLATE("Align Left")},
    {ID_ALIGN_CENTER, wxTRANSLATE("Align Center")},
    {ID_ALIGN_RIGHT, wxTRANSLATE("Align Right")},
    {ID_ALIGN_TOP, wxTRANSLATE("Align Top")},
    {ID_ALIGN_MIDDLE, wxTRANSLATE("Align Middle")},
    {ID_ALIGN_BOTTOM, wxTRANSLATE("Align Bottom")},
    {ID_SPACED_HORIZONTAL, wxTRANSLATE("Spaced Horizontal")},
    {ID_SPACED_VERTICAL, wxTRANSLATE("Spaced Vertical")},
};

} // namespace

wxString EditCommandLabel(int id)
{
    for (const Label& label : LABELS)
    {
        if (label.m_nId == id)
            return wxGetTranslation(label.m_szText);
    }
    return wxString();
}

// The ids come back in table order, so the order of the rows matters.
std::vector<int> EditCommandIds()
{
    std::vector<int> ids;
    for (const Label& label : LABELS)
        ids.push_back(label.m_nId);
    return ids;
}
