#pragma once

#include <wx/panel.h>

// The list of the edited window's widgets. So far an empty panel that holds its place in the main frame.
class CObjectListPanel : public wxPanel
{
public:
    using wxPanel::wxPanel;
};
