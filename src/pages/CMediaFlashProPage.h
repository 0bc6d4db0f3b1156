#pragma once

#include "pages/CPendingProPage.h"

// The property page of the Flash widget; its controls are still to come.
class CMediaFlashProPage : public CPendingProPage
{
public:
    CMediaFlashProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style);
};
