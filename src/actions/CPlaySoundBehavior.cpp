/*
 * Supplies only translated texts for playing a sound; with both strings empty, nothing is written
 * or published.
 */
#include "actions/CPlaySoundBehavior.h"

#include <wx/intl.h>

CPlaySoundBehavior::CPlaySoundBehavior()
    : CParameterlessBehavior(_("Sound"), _("Play sound"), _("Click to play the specified sound"), "", "")
{
}

std::unique_ptr<CBehavior> CPlaySoundBehavior::Clone() const
{
    return std::make_unique<CPlaySoundBehavior>(*this);
}
