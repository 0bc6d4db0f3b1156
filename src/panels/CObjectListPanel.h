#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"
#include "model/Types.h"

#include <wx/panel.h>
#include <wx/treebase.h>

class wxContextMenuEvent;
class wxKeyEvent;
class wxTreeEvent;
class CWidget;

namespace qm
{
class wxTreeListCtrl;
}

// The widgets of whatever the current view edits, one row each with its name, type and
// icon. The rows follow the canvas selection, and clicking rows selects on the canvas.
class CObjectListPanel : public wxPanel, public QMObserver
{
public:
    enum
    {
        ID_LIST = 6701,
        ID_RENAME = 5039
    };

    CObjectListPanel() = default;
    CObjectListPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    // The icon of a widget type; -1 for a type without one.
    static int GetImageIndex(WidgetType type);
    // The widget of the first selected row, or null.
    CWidget* GetSelWidget() const;
    void ShowContextMenu(const wxPoint& point);

    qm::wxTreeListCtrl* GetList() const { return m_pList; }

private:
    void OnSelChanging(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnDel(wxKeyEvent& event);

    CWidget* RowWidget(const wxTreeItemId& item) const;

    qm::wxTreeListCtrl* m_pList = nullptr;
    bool m_bRebuilding = false; // rows selected while rebuilding mirror the canvas

    wxDECLARE_DYNAMIC_CLASS(CObjectListPanel);
    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_EVENT_TABLE();
};
