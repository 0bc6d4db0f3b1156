#pragma once

#include "pages/CPendingProPage.h"

// The property page of the loading window; its controls are still to come.
class CLoadingWindowProPage : public CPendingProPage
{
public:
    CLoadingWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          long style);
};
