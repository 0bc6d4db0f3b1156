#pragma once

#include "actions/CBehavior.h"

// Action stored as "ShowHidePopupWindowAction".
class CShowHidePopupWindowBehavior : public CBehavior
{
public:
    CShowHidePopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
