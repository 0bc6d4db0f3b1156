/*
 * Builds a bare page with just a horizontal sizer, to which a CBasePropertyPage parent adds its
 * manager actions when the caller asks for them.
 */
#include "pages/CPendingProPage.h"

#include "pages/CBasePropertyPage.h"

#include <wx/sizer.h>

CPendingProPage::CPendingProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, bool withActions)
    : wxPanel(parent, id, pos, size, style, "panel")
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    if (auto* host = wxDynamicCast(parent, CBasePropertyPage); host && withActions)
        host->AddManagerActions(top, this);
}
