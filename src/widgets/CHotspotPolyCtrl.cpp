#include "widgets/CHotspotPolyCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHotspotPolyCtrl, wxDialog);

CHotspotPolyCtrl::CHotspotPolyCtrl() : CKeptWidget(WIDGET_POLYGON_HOTSPOT, "QMCustomHotspot", "PolygonHotspot")
{
}
