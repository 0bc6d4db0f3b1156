#include "widgets/CMediaFlashCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMediaFlashCtrl, wxDialog);

CMediaFlashCtrl::CMediaFlashCtrl() : CKeptWidget(WIDGET_FLASH, "MediaFlash", "Flash")
{
}
