#include "pages/CGoogleMapViewerProPage.h"

CGoogleMapViewerProPage::CGoogleMapViewerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : CPendingProPage(parent, id, pos, size, style, false)
{
}
