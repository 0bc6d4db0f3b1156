#include "widgets/CStaticImageCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CStaticImageCtrl, wxDialog);

CStaticImageCtrl::CStaticImageCtrl() : CKeptWidget(WIDGET_STATIC_IMAGE, "StillImage", "StillImage")
{
}
