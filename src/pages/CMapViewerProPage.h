#pragma once

#include "pages/CPendingProPage.h"

// The property page of the map viewer widget; its controls are still to come.
class CMapViewerProPage : public CPendingProPage
{
public:
    CMapViewerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                      long style);
};
