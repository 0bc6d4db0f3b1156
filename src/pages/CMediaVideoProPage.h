#pragma once

#include "pages/CPendingProPage.h"

// The property page of the video widget; its controls are still to come.
class CMediaVideoProPage : public CPendingProPage
{
public:
    CMediaVideoProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style);
};
