#include "widgets/CEffectCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEffectCtrl, wxDialog);

CEffectCtrl::CEffectCtrl() : CKeptWidget(WIDGET_LENS_FLARE, "Effect", "LensFlare")
{
}
