#pragma once

#include "widgets/CFlashCommonCtrl.h"

// The lens flare module: a glare movie placed on a scene, published as values of the scene.
class CEffectCtrl : public CFlashCommonCtrl
{
public:
    CEffectCtrl();

    std::unique_ptr<CWidget> Clone() const override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString ownerFolder,
                const wxString& passOn, const wxString& ownerTag, const wxSize& ownerSize,
                SceneType sceneType) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CEffectCtrl);
};
