/*
 * Stores and publishes a link to another scene, with a transition and three sets of pan, tilt,
 * field of view and view option. Fields keeps each set together, whereas Export spreads them over
 * the call in the order of its format string.
 */
#include "actions/CSwitchToSceneBehavior.h"

#include <wx/intl.h>

namespace
{
// The labels stay English here; Export compares against this text, so renaming a label with spaces
// means changing the comparison too.
const std::vector<const char*> kSceneEffects = {
    wxTRANSLATE("None"),   wxTRANSLATE("Fade In & Fade Out"), wxTRANSLATE("Blinds"),
    wxTRANSLATE("Walk Through"), wxTRANSLATE("Circles"),      wxTRANSLATE("Spin"),
    wxTRANSLATE("Slide"),  wxTRANSLATE("Diagonal"),           wxTRANSLATE("Matrix"),
    wxTRANSLATE("Triangle"), wxTRANSLATE("Dim"),              wxTRANSLATE("Grain"),
    wxTRANSLATE("Spread2"), wxTRANSLATE("Compress"),          wxTRANSLATE("Walk"),
};
} // namespace

CSwitchToSceneBehavior::CSwitchToSceneBehavior()
{
    Category = _("Scene & Movie");
    ActionName = _("Link to scene");
    Description = _("Display another scene in Scene Viewer");
}

std::unique_ptr<CBehavior> CSwitchToSceneBehavior::Clone() const
{
    return std::make_unique<CSwitchToSceneBehavior>(*this);
}

std::vector<CBehavior::Field> CSwitchToSceneBehavior::Fields()
{
    return {{"Index", Index},
            {"DestSceneName", DestSceneName},
            {"DestTransitionEffect", DestTransitionEffect, &kSceneEffects},
            {"DestTransitionTime", DestTransitionTime},
            {"ImgViewOption1", ImgViewOption1},
            {"SrcPan1", SrcPan1},
            {"SrcTilt1", SrcTilt1},
            {"SrcFov1", SrcFov1},
            {"ImgViewOption2", ImgViewOption2},
            {"SrcPan2", SrcPan2},
            {"SrcTilt2", SrcTilt2},
            {"SrcFov2", SrcFov2},
            {"ImgViewOption3", ImgViewOption3},
            {"SrcPan3", SrcPan3},
            {"SrcTilt3", SrcTilt3},
            {"SrcFov3", SrcFov3}};
}

bool CSwitchToSceneBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "SwitchToSceneAction") != nullptr;
}

bool CSwitchToSceneBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                    const wxString&, const wxString&, const wxSize&, SceneType)
{
    // Works on a copy, so publishing leaves the stored label alone. The two labels that contain
    // spaces are shortened; the other labels in the list are single words and pass unchanged,
    // "Walk" included, since the match is on the whole text.
    wxString effect = DestTransitionEffect;
    if (effect == "Fade In & Fade Out")
        effect = "FadeInFadeOut";
    else if (effect == "Walk Through")
        effect = "WalkThrough";
    // The first view precedes the effect and time, the other two follow, and the three options
    // close the call. With view 1 at 10,0,90, "Walk Through" and a time of 2, the part after the
    // scene name begins "10,0,90,WalkThrough,2,". The 15 placeholders must match the arguments in
    // order and type.
    const wxString call = wxString::Format(
        "switchToScene(%s,%d,%d,%d,%s,%d,%d,%d,%d,%d,%d,%d,%s,%s,%s)", CallArg(DestSceneName),
        SrcPan1, SrcTilt1, SrcFov1, CallArg(effect), DestTransitionTime, SrcPan2, SrcTilt2,
        SrcFov2, SrcPan3, SrcTilt3, SrcFov3, CallArg(ImgViewOption1), CallArg(ImgViewOption2),
        CallArg(ImgViewOption3));
    return AddCall(parent, call);
}
