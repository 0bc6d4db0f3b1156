#include "actions/CPrintPageBehavior.h"

#include <wx/intl.h>

CPrintPageBehavior::CPrintPageBehavior() : CBehavior("PrintAction", _("Print"))
{
}

std::unique_ptr<CBehavior> CPrintPageBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CPrintPageBehavior(*this));
}
