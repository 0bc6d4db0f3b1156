#pragma once

#include <wx/panel.h>

// The property and action pages of the selection. So far an empty panel that holds its
// place in the main frame.
class CPropertyActionPanel : public wxPanel
{
public:
    using wxPanel::wxPanel;
};
