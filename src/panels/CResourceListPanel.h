#pragma once

#include <wx/panel.h>

// The scene, map and popup-window lists. So far an empty panel that holds its place in the main frame.
class CResourceListPanel : public wxPanel
{
public:
    using wxPanel::wxPanel;
};
