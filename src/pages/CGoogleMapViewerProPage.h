#pragma once

#include "pages/CPendingProPage.h"

// The property page of the online map viewer widget; its controls are still to come.
class CGoogleMapViewerProPage : public CPendingProPage
{
public:
    CGoogleMapViewerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                            long style);
};
