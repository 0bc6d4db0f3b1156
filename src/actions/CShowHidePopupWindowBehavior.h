#pragma once

#include "actions/CPopupWindowBehavior.h"

// "Show/Hide Popupwindow": shows a hidden popup window and hides a shown one.
class CShowHidePopupWindowBehavior : public CPopupWindowBehavior
{
public:
    CShowHidePopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    int IsPosition = 0; // kept for the dialog; the call places the window at its anchor
    int Position = 0;   // the cell used when the window is not in the project
    bool HideMouseLeave = false;

protected:
    std::vector<Field> Fields() override;
};
