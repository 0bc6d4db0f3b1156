#include "pages/CHotspotPolyProPage.h"

CHotspotPolyProPage::CHotspotPolyProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : CPendingProPage(parent, id, pos, size, style, true)
{
}
