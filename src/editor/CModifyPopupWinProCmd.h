#pragma once

#include "editor/CModifyModelCmd.h"
#include "model/CPopupWindowModel.h"

// A popup window's properties replaced at once (position and size after a frame move).
class CModifyPopupWinProCmd : public CModifyModelCmd<CPopupWindowModel>
{
public:
    using CModifyModelCmd::CModifyModelCmd;
};
