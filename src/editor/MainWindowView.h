#pragma once

#include "editor/QuillmereView.h"

// The view of the main window: the document template's view.
class MainWindowView : public QuillmereView
{
public:
    QM_DECLARE_VIEW_OVERRIDES();

private:
    wxDECLARE_DYNAMIC_CLASS(MainWindowView);
};
