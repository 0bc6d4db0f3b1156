#pragma once

#include "editor/CModifyModelCmd.h"
#include "model/CPopupWindowModel.h"

// A popup window's properties replaced at once (position and size after a frame move).
// A new name is followed by every reference to the window, on Do and Undo alike, so a
// rename and its references move together in the history.
class CModifyPopupWinProCmd : public CModifyModelCmd<CPopupWindowModel>
{
public:
    CModifyPopupWinProCmd(CPopupWindowModel* model, const CPopupWindowModel* changed);

protected:
    void Assigned() override;

private:
    wxString m_strReferenced; // the name the project's references follow now
};
