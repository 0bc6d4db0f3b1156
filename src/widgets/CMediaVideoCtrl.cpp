#include "widgets/CMediaVideoCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMediaVideoCtrl, wxDialog);

CMediaVideoCtrl::CMediaVideoCtrl() : CKeptWidget(WIDGET_VIDEO, "MediaVideo", "Video")
{
}
