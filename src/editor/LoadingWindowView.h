#pragma once

#include "editor/QuillmereView.h"

// Edits the loading window.
class LoadingWindowView : public QuillmereView
{
public:
    bool OnCreate(wxDocument* doc, long flags) override { return true; }
    CGraphDrawModel* GetGraphDrawModel() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(LoadingWindowView);
};
