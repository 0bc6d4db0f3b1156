#pragma once

#include "widgets/CKeptElementWidget.h"

// The Flash thumbnail widget, kept as its "FlashThumbnail" element until its own class comes.
class CFlashThumbonailCtrl : public CKeptWidget<CFlashThumbonailCtrl>
{
public:
    CFlashThumbonailCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CFlashThumbonailCtrl);
};
