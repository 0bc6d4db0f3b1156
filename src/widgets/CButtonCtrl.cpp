#include "widgets/CButtonCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CButtonCtrl, wxDialog);

CButtonCtrl::CButtonCtrl() : CKeptWidget(WIDGET_BUTTON, "Button", "Button")
{
}
