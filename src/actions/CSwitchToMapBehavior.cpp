/*
 * Stores and publishes a link to another map. Fields lists what is kept with the action, and
 * Export turns the same destination, effect and time into one player call.
 */
#include "actions/CSwitchToMapBehavior.h"

#include <wx/intl.h>

namespace
{
// wxTRANSLATE leaves these labels in English, so the comparison in Export does not depend on the
// interface language.
const std::vector<const char*> kMapEffects = {wxTRANSLATE("None"),
                                              wxTRANSLATE("Fade In & Fade Out"),
                                              wxTRANSLATE("Blinds"), wxTRANSLATE("Zoom in")};
} // namespace

CSwitchToMapBehavior::CSwitchToMapBehavior()
{
    Category = _("Map");
    ActionName = _("Link to map");
    Description = _("Display another map in Map Viewer");
}

std::unique_ptr<CBehavior> CSwitchToMapBehavior::Clone() const
{
    return std::make_unique<CSwitchToMapBehavior>(*this);
}

std::vector<CBehavior::Field> CSwitchToMapBehavior::Fields()
{
    return {{"Index", Index},
            {"DestMapName", DestMapName},
            {"DestTransitionEffect", DestTransitionEffect, &kMapEffects},
            {"DestTransitionTime", DestTransitionTime}};
}

bool CSwitchToMapBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "SwitchToMapAction") != nullptr;
}

bool CSwitchToMapBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                  const wxString&, const wxString&, const wxSize&, SceneType)
{
    // Only this label is renamed; others, such as "Zoom in", go on to CallArg as they are. The
    // explicit wxString gives both branches of the conditional the same type.
    const wxString effect =
        DestTransitionEffect == "Fade In & Fade Out" ? wxString("FadeInFadeOut")
                                                     : DestTransitionEffect;
    return AddCall(parent, wxString::Format("switchToMap(%s,%s,%d)", CallArg(DestMapName),
                                            CallArg(effect), DestTransitionTime));
}
