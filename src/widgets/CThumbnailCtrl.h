#pragma once

#include "widgets/CKeptElementWidget.h"

// The thumbnail bar widget, kept as its "Thumbnail" element until its own class comes.
class CThumbnailCtrl : public CKeptWidget<CThumbnailCtrl>
{
public:
    CThumbnailCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CThumbnailCtrl);
};
