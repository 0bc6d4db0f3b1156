#pragma once

#include "pages/CPendingProPage.h"

// The property page of the polygon hotspot; its controls are still to come.
class CHotspotPolyProPage : public CPendingProPage
{
public:
    CHotspotPolyProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style);
};
