/*
 * Supplies the translated texts, element name and player call for the sound toggle;
 * CParameterlessBehavior does the rest.
 */
#include "actions/CMuteSoundBehavior.h"

#include <wx/intl.h>

CMuteSoundBehavior::CMuteSoundBehavior()
    : CParameterlessBehavior(_("Sound"), _("Mute/sound"), _("Stop / replay sound"), "MuteAction", "mute()")
{
}

std::unique_ptr<CBehavior> CMuteSoundBehavior::Clone() const
{
    return std::make_unique<CMuteSoundBehavior>(*this);
}
