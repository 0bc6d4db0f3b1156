#pragma once

#include "actions/CBehavior.h"

// Action stored as "ClosePopupWindowAction".
class CClosePopupWindowBehavior : public CBehavior
{
public:
    CClosePopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;

    // The target popup window's name.
    wxString GetName() const override;
    void SetPopupWindowName(const wxString& name);
};
