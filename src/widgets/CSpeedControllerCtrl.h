#pragma once

#include "widgets/CFlashCommonCtrl.h"

// The speed controller module: a movie that sets the tour's turning speed.
class CSpeedControllerCtrl : public CFlashCommonCtrl
{
public:
    CSpeedControllerCtrl();

    std::unique_ptr<CWidget> Clone() const override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString ownerFolder,
                const wxString& passOn, const wxString& ownerTag, const wxSize& ownerSize,
                SceneType sceneType) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CSpeedControllerCtrl);
};
