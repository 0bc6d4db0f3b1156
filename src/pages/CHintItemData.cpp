/*
 * Stores a tree row's widget pointer and text key unchanged.
 */
#include "pages/CHintItemData.h"

CHintItemData::CHintItemData(CWidget* widget, const wxString& key)
    : m_pWidget(widget), m_strKey(key)
{
}
