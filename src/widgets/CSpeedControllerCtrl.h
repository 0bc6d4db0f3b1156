#pragma once

#include "widgets/CKeptElementWidget.h"

// The speed controller widget, kept as its "SpeedController" element until its own class comes.
class CSpeedControllerCtrl : public CKeptWidget<CSpeedControllerCtrl>
{
public:
    CSpeedControllerCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CSpeedControllerCtrl);
};
