#pragma once

#include "editor/CModifyModelCmd.h"
#include "model/CMainWindowModel.h"

// The main window's properties replaced at once. Its size is also the loading window's
// and the shared size of the popup windows, on Do and Undo alike.
class CModifyMainWinProCmd : public CModifyModelCmd<CMainWindowModel>
{
public:
    using CModifyModelCmd::CModifyModelCmd;

protected:
    void Assigned() override;
};
