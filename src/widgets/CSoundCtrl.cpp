#include "widgets/CSoundCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSoundCtrl, wxDialog);

CSoundCtrl::CSoundCtrl() : CKeptWidget(WIDGET_SOUND, "SoundController", "Sound")
{
}
