/*
 * Supplies the translated texts, element name and player call for toggling the map viewer;
 * reading, writing and publishing come from CParameterlessBehavior.
 */
#include "actions/CShowHideMapViewerBehavior.h"

#include <wx/intl.h>

CShowHideMapViewerBehavior::CShowHideMapViewerBehavior()
    : CParameterlessBehavior(_("Map"), _("Show/hide mapviewer"), _("Show / hide mapviewer"), "ShowHideMapViewerAction", "showMapviewer()")
{
}

std::unique_ptr<CBehavior> CShowHideMapViewerBehavior::Clone() const
{
    return std::make_unique<CShowHideMapViewerBehavior>(*this);
}
