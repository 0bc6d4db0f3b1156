#pragma once

#include "widgets/CKeptElementWidget.h"

// The compass widget, kept as its "Compass" element until its own class comes.
class CCompassCtrl : public CKeptWidget<CCompassCtrl>
{
public:
    CCompassCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CCompassCtrl);
};
