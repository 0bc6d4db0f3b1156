#include "pages/CHotspotProPage.h"

CHotspotProPage::CHotspotProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : CPendingProPage(parent, id, pos, size, style, true)
{
}
