#include "pages/CSceneImageProPage.h"

CSceneImageProPage::CSceneImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
    : CPendingProPage(parent, id, pos, size, style, false)
{
}
