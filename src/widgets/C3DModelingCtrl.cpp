/*
 * A flash widget of the 3D model kind: the constructor sets the type, Clone copies through the
 * copy constructor, and Export hands the work to ExportPlainModule with the module name and always
 * reports success.
 */
#include "widgets/C3DModelingCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(C3DModelingCtrl, CFlashCommonCtrl);

C3DModelingCtrl::C3DModelingCtrl()
{
    SetCommonCtrlType(WIDGET_3D_MODEL);
}

std::unique_ptr<CWidget> C3DModelingCtrl::Clone() const
{
    return std::make_unique<C3DModelingCtrl>(*this);
}

bool C3DModelingCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                             wxString ownerFolder, const wxString&, const wxString&,
                             const wxSize&, SceneType)
{
    ExportPlainModule(parent, progress, "QM3DModeling", m_strName, ownerFolder);
    return true;
}
