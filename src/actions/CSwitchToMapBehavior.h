#pragma once

#include "actions/CBehavior.h"

// "Link to map": shows another map in the map viewer, with a transition.
class CSwitchToMapBehavior : public CBehavior
{
public:
    CSwitchToMapBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    wxString DestMapName;          // empty once the map was deleted
    wxString DestTransitionEffect; // the English label
    int DestTransitionTime = 0;    // seconds

protected:
    std::vector<Field> Fields() override;
};
