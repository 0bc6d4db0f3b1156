#pragma once

#include "actions/CBehavior.h"

// Action stored as "OpenPopupWindowAction".
class COpenPopupWindowBehavior : public CBehavior
{
public:
    COpenPopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;

    // The target popup window's name.
    wxString GetName() const override;
    void SetPopupWindowName(const wxString& name);
};
