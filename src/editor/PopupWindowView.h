#pragma once

#include "editor/QuillmereView.h"

// Edits the selected popup window.
class PopupWindowView : public QuillmereView
{
public:
    bool OnCreate(wxDocument* doc, long flags) override { return true; }
    CGraphDrawModel* GetGraphDrawModel() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(PopupWindowView);
};
