#pragma once

#include "actions/CBehavior.h"

// "Enter/Exit Full Screen": switches the scene viewer or the map viewer.
class CFullScreenBehavior : public CBehavior
{
public:
    CFullScreenBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    // "Target" names the viewer as "Scene Viewer" or "Map Viewer", in English or in the
    // interface language; anything else is the map viewer.
    QM_DECLARE_OBJECT_OVERRIDES();

    // Stores the viewer and names it in the description.
    void SetTargetViewer(TargetViewer target);

    TargetViewer Target = TARGET_SCENE_VIEWER;
};
