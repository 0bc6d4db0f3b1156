/*
 * Supplies the translated texts, element name and player call for going back one scene; storing
 * and publishing are left to CParameterlessBehavior.
 */
#include "actions/CPreviousSceneBehavior.h"

#include <wx/intl.h>

CPreviousSceneBehavior::CPreviousSceneBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Previous scene"), _("Move to the previous scene as arranged in Scene List"), "PreviousSceneAction", "previousScene()")
{
}

std::unique_ptr<CBehavior> CPreviousSceneBehavior::Clone() const
{
    return std::make_unique<CPreviousSceneBehavior>(*this);
}
