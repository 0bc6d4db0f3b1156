#pragma once

#include "widgets/CKeptElementWidget.h"

// The video widget, kept as its "MediaVideo" element until its own class comes.
class CMediaVideoCtrl : public CKeptWidget<CMediaVideoCtrl>
{
public:
    CMediaVideoCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CMediaVideoCtrl);
};
