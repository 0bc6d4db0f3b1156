/*
 * Supplies only translated texts for the movie toggle; both strings are empty, so Write and Export
 * add nothing.
 */
#include "actions/CPlayPauseMovieBehavior.h"

#include <wx/intl.h>

CPlayPauseMovieBehavior::CPlayPauseMovieBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Play/pause movie"), _("Play or pause the movie"), "", "")
{
}

std::unique_ptr<CBehavior> CPlayPauseMovieBehavior::Clone() const
{
    return std::make_unique<CPlayPauseMovieBehavior>(*this);
}
