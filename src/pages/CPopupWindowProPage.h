#pragma once

#include "pages/CPendingProPage.h"

// The property page of the selected popup window; its controls are still to come.
class CPopupWindowProPage : public CPendingProPage
{
public:
    CPopupWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style);
};
