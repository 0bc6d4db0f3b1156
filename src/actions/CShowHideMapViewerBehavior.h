#pragma once

#include "actions/CBehavior.h"

// Action stored as "ShowHideMapViewerAction".
class CShowHideMapViewerBehavior : public CBehavior
{
public:
    CShowHideMapViewerBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
