#pragma once

#include "actions/CBehavior.h"

// Action stored as "ZoomInAction".
class CZoomInBehavior : public CBehavior
{
public:
    CZoomInBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
