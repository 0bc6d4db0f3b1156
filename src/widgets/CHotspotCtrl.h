#pragma once

#include "widgets/CKeptElementWidget.h"

// The hotspot widget, kept as its "Hotspot" element until its own class comes.
class CHotspotCtrl : public CKeptWidget<CHotspotCtrl>
{
public:
    CHotspotCtrl();

    bool m_bOnlineMap = false; // an item of the online map

private:
    wxDECLARE_DYNAMIC_CLASS(CHotspotCtrl);
};
