#pragma once

#include "pages/CPendingProPage.h"

// The property page of the thumbnail bar; its controls are still to come.
class CThumbnailProPage : public CPendingProPage
{
public:
    CThumbnailProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style);
};
