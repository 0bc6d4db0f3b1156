#pragma once

#include "widgets/CKeptElementWidget.h"

// The Flash widget, kept as its "MediaFlash" element until its own class comes.
class CMediaFlashCtrl : public CKeptWidget<CMediaFlashCtrl>
{
public:
    CMediaFlashCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CMediaFlashCtrl);
};
