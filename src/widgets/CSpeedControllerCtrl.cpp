/*
 * Sets the widget kind of the speed controller, clones it by copying and exports it as a plain
 * "QMSWFContainer" module.
 */
#include "widgets/CSpeedControllerCtrl.h"

#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSpeedControllerCtrl, CFlashCommonCtrl);

CSpeedControllerCtrl::CSpeedControllerCtrl()
{
    SetCommonCtrlType(WIDGET_SPEED_CONTROLLER);
}

std::unique_ptr<CWidget> CSpeedControllerCtrl::Clone() const
{
    return std::make_unique<CSpeedControllerCtrl>(*this);
}

bool CSpeedControllerCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                                  wxString ownerFolder, const wxString&, const wxString&,
                                  const wxSize&, SceneType)
{
    // The name is passed as an argument, not as the format, so a percent sign in it is harmless.
    wxLogMessage("%s", m_strName);
    ExportPlainModule(parent, progress, "QMSWFContainer", const_SpeedControllerCtrlName,
                      ownerFolder);
    return true;
}
