#pragma once

#include <wx/panel.h>

// The widget tool palette beside the editing canvas. So far an empty panel that holds its place in the main frame.
class CToolBarPanel : public wxPanel
{
public:
    using wxPanel::wxPanel;
};
