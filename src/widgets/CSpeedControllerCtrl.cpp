#include "widgets/CSpeedControllerCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSpeedControllerCtrl, wxDialog);

CSpeedControllerCtrl::CSpeedControllerCtrl() : CKeptWidget(WIDGET_SPEED_CONTROLLER, "SpeedController", "SpeedController")
{
}
