/*
 * Serves two actions with one class, hotspots and radars, told apart only by the translated
 * ActionName. Write picks the element name from it, and Export the player function and the viewers
 * allowed.
 */
#include "actions/CShowHideHotspotBehavior.h"

#include <wx/intl.h>

CShowHideHotspotBehavior::CShowHideHotspotBehavior(const wxString& name)
{
    Category = _("Misc");
    ActionName = name;
    // IsHotspot reads ActionName, so the name has to be set before this line.
    Description = IsHotspot() ? _("Show / hide Hotspot") : _("Show / hide Radar");
}

std::unique_ptr<CBehavior> CShowHideHotspotBehavior::Clone() const
{
    return std::make_unique<CShowHideHotspotBehavior>(*this);
}

bool CShowHideHotspotBehavior::IsHotspot() const
{
    return ActionName == _("Show/hide hotspot");
}

std::vector<CBehavior::Field> CShowHideHotspotBehavior::Fields()
{
    return {{"Type", Type}, {"Style", Style}};
}

bool CShowHideHotspotBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, IsHotspot() ? "ShowHideHotspotAction" : "ShowHideRadarAction") !=
           nullptr;
}

bool CShowHideHotspotBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                      const wxString&, const wxString&, const wxSize&, SceneType)
{
    static const char* const viewers[] = {"scene", "map", "gmap"};
    const bool hotspot = IsHotspot();
    // Radars start at 1, so a radar action for the scene viewer adds no call and still succeeds.
    // The check also keeps Type within the array: radar with Type 1 gives
    // "showHideRadar(map,All)".
    if (Type < (hotspot ? 0 : 1) || Type > 2)
        return parent != nullptr;
    return AddCall(parent, wxString::Format("%s(%s,All)",
                                            hotspot ? "showHideHotspot" : "showHideRadar",
                                            viewers[Type]));
}
