#pragma once

#include "pages/CPendingProPage.h"

// The property page of the selected scene or scenes; its controls are still to come.
class CSceneImageProPage : public CPendingProPage
{
public:
    CSceneImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style);
};
