#pragma once

#include "widgets/CKeptElementWidget.h"

// The lens flare widget, kept as its "Effect" element until its own class comes.
class CEffectCtrl : public CKeptWidget<CEffectCtrl>
{
public:
    CEffectCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CEffectCtrl);
};
