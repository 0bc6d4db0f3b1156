#pragma once

#include "widgets/CKeptElementWidget.h"

// The radar widget, kept as its "Radar" element until its own class comes.
class CRadarCtrl : public CKeptWidget<CRadarCtrl>
{
public:
    CRadarCtrl();

    // The name of the scene the radar is bound to ("LinkScene"); empty when unbound.
    wxString GetLinkScene() const { return KeptValue("LinkScene"); }
    // The scene the radar is bound to was renamed.
    void ReNameLinkScene(const wxString& oldName, const wxString& newName);

    bool m_bOnlineMap = false; // an item of the online map

private:
    wxDECLARE_DYNAMIC_CLASS(CRadarCtrl);
};
