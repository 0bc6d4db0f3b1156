/*
 * Gives the popup window action its closing form: an element name and a player call of its own,
 * while the settings stay in the base class.
 */
#pragma once

#include "actions/CPopupWindowBehavior.h"

// "Close Popupwindow": closes a popup window with an effect.
class CClosePopupWindowBehavior : public CPopupWindowBehavior
{
public:
    CClosePopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;
};
