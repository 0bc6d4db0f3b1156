#pragma once

#include "wxWidgetsEx/wxFoldPanel.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

// A vertical stack of fold panels. Clicking a caption folds or unfolds its panel; the
// caption event then goes on to the bar's parent with the bar's own id.
class wxFoldPanelBar : public wxPanel
{
public:
    wxFoldPanelBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL | wxBORDER_NONE);
    ~wxFoldPanelBar() override;

    wxFoldPanel* AddFoldPanel(const wxString& caption, bool collapsed = false);
    // The window must be a child of the bar.
    void AddFoldPanelWindow(wxFoldPanel* panel, wxWindow* window, int flags = wxFPB_ALIGN_WIDTH,
                            int ySpacing = 8, int leftSpacing = 5, int rightSpacing = 10);

    void Collapse(wxFoldPanel* panel);
    void Expand(wxFoldPanel* panel);
    size_t GetFoldPanelsCount() const { return m_panels.size(); }
    wxFoldPanel* GetFoldPanel(size_t index) const { return m_panels[index].get(); }
    // The height that all panels need as they are folded now.
    int GetPanelsHeight() const;

private:
    void OnCaption(wxCommandEvent& event);
    void RedoLayout();
    void SetFolded(wxFoldPanel* panel, bool collapsed);

    std::vector<std::unique_ptr<wxFoldPanel>> m_panels;
};
