#pragma once

#include "actions/CBehavior.h"

// Shows or hides hotspots, or radars: the name it is made with tells which.
class CShowHideHotspotBehavior : public CBehavior
{
public:
    explicit CShowHideHotspotBehavior(const wxString& name);

    std::unique_ptr<CBehavior> Clone() const override;
};
