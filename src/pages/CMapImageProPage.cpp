#include "pages/CMapImageProPage.h"

CMapImageProPage::CMapImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : CPendingProPage(parent, id, pos, size, style, false)
{
}
