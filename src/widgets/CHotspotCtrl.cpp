#include "widgets/CHotspotCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHotspotCtrl, wxDialog);

CHotspotCtrl::CHotspotCtrl() : CKeptWidget(WIDGET_HOTSPOT, "Hotspot", "Hotspot")
{
}
