#pragma once

#include "actions/CBehavior.h"

// Action stored as "CloseWindowAction".
class CCloseWindowBehavior : public CBehavior
{
public:
    CCloseWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
