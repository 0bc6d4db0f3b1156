#pragma once

#include "pages/CPendingProPage.h"

// The property page of the Flash modules; its controls are still to come.
class CFlashCommonProPage : public CPendingProPage
{
public:
    CFlashCommonProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style);

    // The host's number of this instance, one per kind of module.
    void SetWidgetType(int panelId) { m_nPanelID = panelId; }
    int GetWidgetType() const { return m_nPanelID; }

private:
    int m_nPanelID = 0;
};
