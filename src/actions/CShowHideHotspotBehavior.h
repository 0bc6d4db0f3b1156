#pragma once

#include "actions/CBehavior.h"

// "Show/hide hotspot" or "Show/hide radar", as the name it is made with says: toggles the
// hotspots or radars of a viewer. It stores no Index.
class CShowHideHotspotBehavior : public CBehavior
{
public:
    // `name` is the translated display name.
    explicit CShowHideHotspotBehavior(const wxString& name);

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    // Publishes nothing for a combination the player has no call for.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    bool IsHotspot() const;

    int Type = 0;  // 0 the scene viewer, 1 the map viewer, 2 the online map viewer
    int Style = 0; // 0 "All", 1 "Default"; kept for the dialog only

protected:
    std::vector<Field> Fields() override;
};
