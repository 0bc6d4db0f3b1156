/*
 * Sets the widget kind of the sound module, clones it by copying and exports it as a plain
 * "QMSWFContainer" module, using only the parent, progress and folder arguments.
 */
#include "widgets/CSoundCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSoundCtrl, CFlashCommonCtrl);

CSoundCtrl::CSoundCtrl()
{
    SetCommonCtrlType(WIDGET_SOUND);
}

std::unique_ptr<CWidget> CSoundCtrl::Clone() const
{
    return std::make_unique<CSoundCtrl>(*this);
}

bool CSoundCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString ownerFolder,
                        const wxString&, const wxString&, const wxSize&, SceneType)
{
    ExportPlainModule(parent, progress, "QMSWFContainer", const_SoundCtrlName, ownerFolder);
    return true;
}
