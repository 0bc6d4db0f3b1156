#pragma once

#include "widgets/CFlashCommonCtrl.h"

// The 3D model module: a model file with its texture, resizable on the canvas.
class C3DModelingCtrl : public CFlashCommonCtrl
{
public:
    C3DModelingCtrl();

    std::unique_ptr<CWidget> Clone() const override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString ownerFolder,
                const wxString& passOn, const wxString& ownerTag, const wxSize& ownerSize,
                SceneType sceneType) override;

private:
    wxDECLARE_DYNAMIC_CLASS(C3DModelingCtrl);
};
