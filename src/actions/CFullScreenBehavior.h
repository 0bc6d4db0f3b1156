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
    bool Read(const wxXmlNode* element) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    // Stores the viewer and names it in the description.
    void SetTargetViewer(TargetViewer target);

    TargetViewer Target = TARGET_SCENE_VIEWER;
};
