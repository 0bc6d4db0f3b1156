#pragma once

#include "pages/CPendingProPage.h"

// The property page of the text area widget; its controls are still to come.
class CTextAreaProPage : public CPendingProPage
{
public:
    CTextAreaProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style);
};
