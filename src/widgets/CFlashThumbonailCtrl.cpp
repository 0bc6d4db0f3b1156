#include "widgets/CFlashThumbonailCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CFlashThumbonailCtrl, wxDialog);

CFlashThumbonailCtrl::CFlashThumbonailCtrl() : CKeptWidget(WIDGET_FLASH_THUMBNAIL, "FlashThumbnail", "FlashThumbnail")
{
}
