/*
 * Computes a fold panel's height from its caption and entries.
 */
#include "wxWidgetsEx/wxFoldPanel.h"

#include "wxWidgetsEx/wxCaptionBar.h"

bool wxFoldPanel::IsExpanded() const
{
    return !m_pCaption->IsCollapsed();
}

int wxFoldPanel::GetPanelHeight() const
{
    int height = m_pCaption->GetSize().y;
    if (!IsExpanded())
        return height;
    for (const Entry& entry : m_entries)
        height += entry.m_nYSpacing + entry.m_pWindow->GetSize().y;
    // The last spacing is repeated below the windows: caption 20, one window of 50 and spacing 5
    // give 20 + 5 + 50 + 5 = 80.
    return m_entries.empty() ? height : height + m_entries.back().m_nYSpacing;
}
