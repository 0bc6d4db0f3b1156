#pragma once

#include "pages/CPendingProPage.h"

// The property page of the button widget; its controls are still to come.
class CButtonProPage : public CPendingProPage
{
public:
    CButtonProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style);
};
