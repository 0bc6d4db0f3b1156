#pragma once

#include "pages/CPendingProPage.h"

// The property page of the text widget; its controls are still to come.
class CTextProPage : public CPendingProPage
{
public:
    CTextProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 long style);
};
