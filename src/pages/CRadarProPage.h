#pragma once

#include "pages/CPendingProPage.h"

// The property page of the radar; its controls are still to come.
class CRadarProPage : public CPendingProPage
{
public:
    CRadarProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  long style);
};
