#pragma once

#include "panels/CPopupWindowListPage.h"

#include <wx/panel.h>
#include <wx/sizer.h>

// The scene, map and popup-window lists. So far it holds the popup-window page only.
class CResourceListPanel : public wxPanel
{
public:
    CResourceListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style)
        : wxPanel(parent, id, pos, size, style)
    {
        SetSizer(new wxBoxSizer(wxVERTICAL));
        m_pPopupWindowListPage = new CPopupWindowListPage(this);
        GetSizer()->Add(m_pPopupWindowListPage, 1, wxEXPAND, 0);
    }

    CPopupWindowListPage* m_pPopupWindowListPage; // owned by the panel as its child
};
