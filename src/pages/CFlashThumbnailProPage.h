#pragma once

#include "pages/CPendingProPage.h"

// The property page of the Flash thumbnail; its controls are still to come.
class CFlashThumbnailProPage : public CPendingProPage
{
public:
    CFlashThumbnailProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style);
};
