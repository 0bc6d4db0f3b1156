#pragma once

#include "editor/QuillmereView.h"

// The document template's view: edits the main window and is the current view of a new
// or opened project.
class MainWindowView : public QuillmereView
{
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    CGraphDrawModel* GetGraphDrawModel() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(MainWindowView);
};
