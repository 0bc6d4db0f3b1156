#pragma once

#include "pages/CPendingProPage.h"

// The property page of the main window; its controls are still to come.
class CMainWindowProPage : public CPendingProPage
{
public:
    CMainWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, int layout);
};
