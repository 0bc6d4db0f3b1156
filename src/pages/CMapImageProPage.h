#pragma once

#include "pages/CPendingProPage.h"

// The property page of the selected map or maps; its controls are still to come.
class CMapImageProPage : public CPendingProPage
{
public:
    CMapImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style);
};
