#pragma once

#include "widgets/CFlashCommonCtrl.h"

// The sound controller module: a movie that turns the tour's sound up and down.
class CSoundCtrl : public CFlashCommonCtrl
{
public:
    CSoundCtrl();

    std::unique_ptr<CWidget> Clone() const override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString ownerFolder,
                const wxString& passOn, const wxString& ownerTag, const wxSize& ownerSize,
                SceneType sceneType) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CSoundCtrl);
};
