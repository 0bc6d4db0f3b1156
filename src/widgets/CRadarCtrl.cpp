#include "widgets/CRadarCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CRadarCtrl, wxDialog);

CRadarCtrl::CRadarCtrl() : CKeptWidget(WIDGET_RADAR, "Radar", "Radar")
{
}
