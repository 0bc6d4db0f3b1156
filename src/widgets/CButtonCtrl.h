#pragma once

#include "widgets/CKeptElementWidget.h"

// The button widget, kept as its "Button" element until its own class comes.
class CButtonCtrl : public CKeptWidget<CButtonCtrl>
{
public:
    CButtonCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CButtonCtrl);
};
