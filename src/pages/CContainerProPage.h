#pragma once

#include "pages/CPendingProPage.h"

// The property page of the combo box and the list box; its controls are still to come.
class CContainerProPage : public CPendingProPage
{
public:
    CContainerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style);

    // The host's number of this instance: the combo box or the list box page.
    int m_nPanelID = 0;
};
