/*
 * Both searches compare pointers by address, one after another, and removal shifts the later
 * entries down, so their order is kept.
 */
#include "model/CWidgetArray.h"

#include <wx/debug.h>

#include <algorithm>

bool CWidgetArray::Contains(const CWidget* widget) const
{
    return std::find(begin(), end(), widget) != end();
}

void CWidgetArray::Remove(CWidget* widget)
{
    auto found = std::find(begin(), end(), widget);
    wxASSERT_MSG(found != end(), "removing a widget that is not in the array");
    if (found != end())
        erase(found);
}
