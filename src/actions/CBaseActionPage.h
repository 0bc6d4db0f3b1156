#pragma once

#include "actions/CBehavior.h"
#include "model/Observer.h"

#include <wx/panel.h>
#include <wx/treebase.h>

class CBehaviorDlg;
class CWidget;
class QuillmereDoc;
class wxCustomButton;
class wxTreeEvent;
class wxUpdateUIEvent;
namespace qm
{
class wxTreeListCtrl;
}

// The "Actions" tab: the catalogue of action kinds, Add, Delete, Up and Down, and the
// actions of the first selected action-capable widget, row i showing action i. The page
// edits the widget's own list in place and owns no action.
class CBaseActionPage : public wxPanel, public QMObserver
{
public:
    CBaseActionPage();
    CBaseActionPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~CBaseActionPage() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    void OnUpdate(Event_Type event) override;

    // 0..4 for the translated category texts, 5 for any other.
    static int GetTypeFromStr(const wxString& category);
    // The name an action answers to: a map viewer's motion answers to its catalogue name
    // ("Left(Map)"), every other action to its own.
    static wxString DisplayName(const CBehavior& behavior);

    // The first bound action of that category and name; null when none or unbound.
    CBehavior* SearchForExist(const wxString& category, const wxString& name);
    // The first bound action of that category; always null for "Misc".
    CBehavior* SearchForExist(const wxString& category);
    // Removes the action of the row, or without a row the first of that category and name.
    void DelAction(const wxString& category, const wxString& name, wxTreeItemId* row);

    // Adds or edits an action of a catalogue kind; true when one was added or edited.
    bool AddItemByType(const wxString& category, const wxString& name, wxWindow* parent);
    bool AddItemList(const wxString& category, const wxString& name, wxWindow* parent);
    bool AddMultiItemList(const wxString& category, const wxString& name);
    // Creates or edits one action; its description, or empty when nothing changed.
    wxString OperateEvent(const wxString& category, const wxString& name, wxTreeItemId* row,
                          wxWindow* parent);
    // Runs the dialog that rewrites the popup-window actions of the bound list.
    wxString OperateEventMulti(const wxString& category, const wxString& name,
                               wxTreeItemId* row);
    // The kind's parameter dialog, prepared; null without one or when refused.
    CBehaviorDlg* CreateDialog(const wxString& category, const wxString& name,
                               wxWindow* parent);
    // A new action of the kind, or null for a kind without a class.
    static std::unique_ptr<CBehavior> CreateBehavior(const wxString& category,
                                                     const wxString& name);
    // One default popup-window action per name for the two multi kinds, else the kind's
    // single action (a null entry for a kind without a class).
    static CBehaviorArray CreateBehaviorMulti(const wxString& category, const wxString& name,
                                              const wxArrayString& names);
    // Puts action `index` into row `index` and selects that row alone.
    void AddSinglePopupWin(const wxString& category, const wxString& name, int index);

    // Whether the page edits a widget's actions now; a widget that left its project, or a
    // project that closed, unbinds the page.
    bool IsBound();
    const CBehaviorArray* GetBoundList() { return IsBound() ? m_pArrBehaviors : nullptr; }
    qm::wxTreeListCtrl* GetCatalogue() const { return m_pTree; }
    qm::wxTreeListCtrl* GetList() const { return m_pList; }
    wxCustomButton* GetButton(wxWindowID id) const;

    void OnTreeItemSelChanged(wxTreeEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnDelClick(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnListtemActivated(wxTreeEvent& event);
    void AddEventItem(wxTreeItemId item);

private:
    void Init();
    void CreateControls();
    void FillCatalogue();
    void BindTo(CWidget* widget);
    void Unbind();
    void Rebuild();
    // Row i of the list, or an invalid id.
    wxTreeItemId RowAt(size_t index) const;
    int RowIndex(const wxTreeItemId& row) const;
    void SetRow(const wxTreeItemId& row, const wxString& name, const wxString& text, int type);
    wxTreeItemId AppendRow(const wxString& name, const wxString& text, int type);
    void SelectOnly(const wxTreeItemId& row);
    void Move(int step);
    void NotifyOthers(Event_Type event);
    // What a kind without a dialog needs of the project; false (after any message) when
    // it may not be added.
    bool MayAddWithoutDialog(const wxString& name);

    qm::wxTreeListCtrl* m_pTree = nullptr;
    qm::wxTreeListCtrl* m_pList = nullptr;
    CBehaviorArray* m_pArrBehaviors = nullptr; // the bound widget's list; not owned
    // Where the bound list lives, compared only, never reached through, until the widget
    // is found again in its project's widget lists.
    const CWidget* m_pWidget = nullptr;
    const QuillmereDoc* m_pDoc = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CBaseActionPage);
};
