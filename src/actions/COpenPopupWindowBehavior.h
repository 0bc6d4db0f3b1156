#pragma once

#include "actions/CPopupWindowBehavior.h"

// "Open Popupwindow": opens a popup window with an effect, at a chosen location.
class COpenPopupWindowBehavior : public CPopupWindowBehavior
{
public:
    COpenPopupWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    // 0 the window's own place, 1 a cell of the screen (Position), 2 next to the widget.
    int IsPosition = 0;
    int Position = 0; // the anchor picker's cell for location 1

protected:
    std::vector<Field> Fields() override;
};
