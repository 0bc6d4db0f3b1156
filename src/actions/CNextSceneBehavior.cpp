/*
 * Supplies the translated texts, element name and player call for moving on one scene;
 * CParameterlessBehavior handles storing and publishing.
 */
#include "actions/CNextSceneBehavior.h"

#include <wx/intl.h>

CNextSceneBehavior::CNextSceneBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Next scene"), _("Move to the next scene as arranged in Scene List"), "NextSceneAction", "nextScene()")
{
}

std::unique_ptr<CBehavior> CNextSceneBehavior::Clone() const
{
    return std::make_unique<CNextSceneBehavior>(*this);
}
