#pragma once

#include "pages/CPendingProPage.h"

// The property page of the scene viewer widget; its controls are still to come.
class CSceneViewerProPage : public CPendingProPage
{
public:
    CSceneViewerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style);
};
