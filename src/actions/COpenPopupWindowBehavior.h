#pragma once

#include "actions/CBehavior.h"

// Action stored as "OpenPopupWindowAction".
class COpenPopupWindowBehavior : public CBehavior
{
public:
    COpenPopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
