#pragma once

#include "widgets/CFlashCommonCtrl.h"

// The compass module: a movie with one north direction per scene.
class CCompassCtrl : public CFlashCommonCtrl
{
public:
    CCompassCtrl();

    std::unique_ptr<CWidget> Clone() const override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString ownerFolder,
                const wxString& passOn, const wxString& ownerTag, const wxSize& ownerSize,
                SceneType sceneType) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CCompassCtrl);
};
