#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/panel.h>

class wxCustomButton;
class wxUpdateUIEvent;

// The palette of widget tools beside the editing canvas. A pressed tool tells the current
// view which widget type the next click on the canvas creates; the tools are enabled for
// what is being edited and show pressed the type that the view has pending.
class CToolBarPanel : public wxPanel, public QMObserver
{
public:
    enum
    {
        ID_FIRST_TOOL = 6099,
        ID_ARROW = 6099,
        ID_LAST_TOOL = 6121
    };

    CToolBarPanel() = default;
    CToolBarPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    void OnToolBoxSelected(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);

    // The tool of a widget type (0: the Arrow tool); null for the types without a tool.
    wxCustomButton* GetTool(int type) const;

private:
    void EnableWindowTools();

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CToolBarPanel);
};
