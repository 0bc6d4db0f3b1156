#pragma once

#include "editor/CModifyModelCmd.h"
#include "model/CLoadingWindowModel.h"

// The loading window's properties replaced at once (the bar's rectangle after a drag).
class CModifyLoadWinProCmd : public CModifyModelCmd<CLoadingWindowModel>
{
public:
    using CModifyModelCmd::CModifyModelCmd;
};
