#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxCustomButton;

// The strip above an editing canvas: a back button that leaves scene, map or online-map
// editing, the Flat and Immersive modes of scene editing, and the Edit map indicator. All
// strips show the same state and act on the current view.
class CToolBoxPanel : public wxPanel, public QMObserver
{
public:
    CToolBoxPanel() = default;
    CToolBoxPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    void OnCusBtnBack(wxCommandEvent& event);
    void OnSwitchToFlatMode(wxCommandEvent& event);
    void OnSwitchToImmersiveMode(wxCommandEvent& event);

    wxCustomButton* m_recButton = nullptr; // made hidden, never shown
    wxCustomButton* m_backButton = nullptr;
    wxPanel* m_modePanel = nullptr; // its colour marks the editing state
    wxCustomButton* m_flatButton = nullptr;
    wxCustomButton* m_immersiveButton = nullptr;
    wxCustomButton* m_mapButton = nullptr;
    wxBoxSizer* m_modeSizer = nullptr;

private:
    // The Flat and Immersive buttons as the canvas shows the edited scene.
    void ShowSceneMode();

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CToolBoxPanel);
};
