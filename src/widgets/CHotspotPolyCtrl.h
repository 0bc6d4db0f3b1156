#pragma once

#include "widgets/CKeptElementWidget.h"

// The polygon hotspot widget, kept as its "QMCustomHotspot" element until its own class comes.
class CHotspotPolyCtrl : public CKeptWidget<CHotspotPolyCtrl>
{
public:
    CHotspotPolyCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CHotspotPolyCtrl);
};
