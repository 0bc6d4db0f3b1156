#pragma once

#include "widgets/CKeptElementWidget.h"

// The 3D model widget, kept as its "ThreeDSModeling" element until its own class comes.
class C3DModelingCtrl : public CKeptWidget<C3DModelingCtrl>
{
public:
    C3DModelingCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(C3DModelingCtrl);
};
