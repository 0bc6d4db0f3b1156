#include "pages/CMainWindowProPage.h"

CMainWindowProPage::CMainWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style, int)
    : CPendingProPage(parent, id, pos, size, style, false)
{
}
