#pragma once

#include "pages/CPendingProPage.h"

// The property page of the hotspot; its controls are still to come.
class CHotspotProPage : public CPendingProPage
{
public:
    CHotspotProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style);
};
