#include "widgets/CThumbnailCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CThumbnailCtrl, wxDialog);

CThumbnailCtrl::CThumbnailCtrl() : CKeptWidget(WIDGET_THUMBNAIL_BAR, "Thumbnail", "Thumbnail")
{
}
