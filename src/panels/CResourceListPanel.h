/*
 * Declares the panel that holds the project's lists as notebook pages and switches between them on
 * project events. The pages are child windows of the notebook, which destroys them, so the
 * pointers handed out here are borrowed. They are null until CreateControls has run.
 */
#pragma once

#include "model/Observer.h"

#include <wx/panel.h>

class wxAuiNotebook;
class CMapListPage;
class CPopupWindowListPage;
class CSceneListPage;

// The project's lists in one notebook, which turns to the list of what the editor
// starts editing.
class CResourceListPanel : public wxPanel, public QMObserver
{
public:
    // Leaves the window uncreated; Create must follow.
    CResourceListPanel() = default;
    CResourceListPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~CResourceListPanel() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    wxAuiNotebook* GetNotebook() const { return m_pNotebook; }
    CSceneListPage* GetSceneListPage() const { return m_pSceneListPage; }
    CMapListPage* GetMapListPage() const { return m_pMapListPage; }
    CPopupWindowListPage* GetPopupWindowListPage() const { return m_pPopupWindowListPage; }

private:
    wxAuiNotebook* m_pNotebook = nullptr;
    CSceneListPage* m_pSceneListPage = nullptr;
    CMapListPage* m_pMapListPage = nullptr;
    CPopupWindowListPage* m_pPopupWindowListPage = nullptr;
    // True once Create has attached the panel to the project's events; tells the destructor
    // whether to detach.
    bool m_bAttached = false;

    wxDECLARE_DYNAMIC_CLASS(CResourceListPanel);
};
