#pragma once

#include "actions/CBehavior.h"

// "Link to scene": shows another scene, with a transition and three views.
class CSwitchToSceneBehavior : public CBehavior
{
public:
    CSwitchToSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    wxString DestSceneName;        // empty once the scene was deleted
    wxString DestTransitionEffect; // the English label
    int DestTransitionTime = 0;    // seconds
    wxString ImgViewOption1;       // view 1: how the target scene opens
    int SrcPan1 = 0;
    int SrcTilt1 = 0;
    int SrcFov1 = 0;
    wxString ImgViewOption2; // views 2 and 3: of the scene that holds the action
    int SrcPan2 = 0;
    int SrcTilt2 = 0;
    int SrcFov2 = 0;
    wxString ImgViewOption3;
    int SrcPan3 = 0;
    int SrcTilt3 = 0;
    int SrcFov3 = 0;

protected:
    std::vector<Field> Fields() override;
};
