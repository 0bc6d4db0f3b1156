#include "actions/CMuteSoundBehavior.h"

#include <wx/intl.h>

CMuteSoundBehavior::CMuteSoundBehavior() : CBehavior("MuteAction", _("Mute sound"))
{
}

std::unique_ptr<CBehavior> CMuteSoundBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CMuteSoundBehavior(*this));
}
