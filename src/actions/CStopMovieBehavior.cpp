/*
 * Supplies translated texts and a player call for stopping the movie; the empty element name
 * leaves nothing to store.
 */
#include "actions/CStopMovieBehavior.h"

#include <wx/intl.h>

CStopMovieBehavior::CStopMovieBehavior()
    : CParameterlessBehavior(_("Scene & Movie"), _("Stop movie"), _("Stop the movie"), "", "stopMovie()")
{
}

std::unique_ptr<CBehavior> CStopMovieBehavior::Clone() const
{
    return std::make_unique<CStopMovieBehavior>(*this);
}
