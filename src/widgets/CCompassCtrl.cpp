#include "widgets/CCompassCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCompassCtrl, wxDialog);

CCompassCtrl::CCompassCtrl() : CKeptWidget(WIDGET_COMPASS, "Compass", "Compass")
{
}
