#include "widgets/C3DModelingCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(C3DModelingCtrl, wxDialog);

C3DModelingCtrl::C3DModelingCtrl() : CKeptWidget(WIDGET_3D_MODEL, "ThreeDSModeling", "3DModel")
{
}
