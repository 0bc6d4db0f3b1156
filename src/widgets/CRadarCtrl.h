#pragma once

#include "widgets/CKeptElementWidget.h"

// The radar widget, kept as its "Radar" element until its own class comes.
class CRadarCtrl : public CKeptWidget<CRadarCtrl>
{
public:
    CRadarCtrl();

    bool m_bOnlineMap = false; // an item of the online map

private:
    wxDECLARE_DYNAMIC_CLASS(CRadarCtrl);
};
