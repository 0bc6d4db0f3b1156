#pragma once

#include "actions/CBehavior.h"

// Action stored as "ZoomOutAction".
class CZoomOutBehavior : public CBehavior
{
public:
    CZoomOutBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
