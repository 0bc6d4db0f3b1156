#include "widgets/CRadarCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CRadarCtrl, wxDialog);

CRadarCtrl::CRadarCtrl() : CKeptWidget(WIDGET_RADAR, "Radar", "Radar")
{
}

void CRadarCtrl::ReNameLinkScene(const wxString& oldName, const wxString& newName)
{
    ReNameKeptValue("LinkScene", oldName, newName);
}
