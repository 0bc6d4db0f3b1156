#pragma once

#include "widgets/CKeptElementWidget.h"

// The still image widget, kept as its "StillImage" element until its own class comes.
class CStaticImageCtrl : public CKeptWidget<CStaticImageCtrl>
{
public:
    CStaticImageCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CStaticImageCtrl);
};
