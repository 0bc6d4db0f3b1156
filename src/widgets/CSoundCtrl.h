#pragma once

#include "widgets/CKeptElementWidget.h"

// The sound control widget, kept as its "SoundController" element until its own class comes.
class CSoundCtrl : public CKeptWidget<CSoundCtrl>
{
public:
    CSoundCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CSoundCtrl);
};
