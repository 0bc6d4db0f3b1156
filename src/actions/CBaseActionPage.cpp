/*
 * Shows a catalogue of action types beside the list of actions of one bound widget, and edits that
 * widget's behavior array in place. The page holds plain pointers to the widget and its array, so
 * searches, deletes and moves start with IsBound, which looks the widget up in the current
 * document and empties the page when it is gone. Row i of the list stands for behavior i of the
 * array, and deleting and moving change both to keep it so. Selection events bind the page to
 * another widget; changes mark the document modified, and those to scene links also notify other
 * observers.
 */
#include "actions/CBaseActionPage.h"

#include "actions/COpenPopupWindowBehavior.h"
#include "actions/EditedSelection.h"
#include "actions/MainTypeItemData.h"
#include "actions/xpm/actionbutton.xpm"
#include "actions/xpm/actioncollapse.xpm"
#include "actions/xpm/actionexpand.xpm"
#include "actions/xpm/actions_add.xpm"
#include "actions/xpm/actions_del0.xpm"
#include "actions/xpm/actions_del1.xpm"
#include "actions/xpm/actions_down0.xpm"
#include "actions/xpm/actions_down1.xpm"
#include "actions/xpm/actions_up0.xpm"
#include "actions/xpm/actions_up1.xpm"
#include "editor/ActionTypeText.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBaseActionPage, wxPanel);

namespace
{
// The first category of the catalogue holds types 0..10, then 11, 12..17, 18..24, 25..32.
const int kFirstOfCategory[] = {0, 11, 12, 18, 25, ACTION_TYPE_COUNT};

// A radar has actions too, though neither the menu nor the tab offers them.
bool ActionCapable(int type)
{
    return IsActionWidgetType(type) || type == WIDGET_RADAR;
}

// Declared ahead because the two overloads call each other to walk the widget tree depth first.
// The wanted pointer is compared and not dereferenced, so the address of a deleted widget may be
// passed.
CWidget* FindIn(const CWidget::ChildList& widgets, const CWidget* wanted);

CWidget* FindIn(CWidget* widget, const CWidget* wanted)
{
    return widget == wanted ? widget : FindIn(widget->GetChildren(), wanted);
}

CWidget* FindIn(const CWidget::ChildList& widgets, const CWidget* wanted)
{
    for (const auto& widget : widgets)
    {
        if (CWidget* found = FindIn(widget.get(), wanted))
            return found;
    }
    return nullptr;
}

// The widget at that address when one of the project's widget lists holds it.
CWidget* FindWidget(const QuillmereDoc& doc, const CWidget* wanted)
{
    // A document on its way out has let its models go.
    if (!doc.m_pMainWindowModel || !doc.m_pLoadingWindowModel || !doc.m_pGoogleMapModel ||
        !doc.m_pSceneSetModel || !doc.m_pMapSetModel || !doc.m_pPopupWindowSetModel)
        return nullptr;
    // Gathers the widget layers of the three single windows, then of each scene, map and popup
    // window. A widget on a layer left out of this list would count as gone, and IsBound would
    // unbind the page from it.
    std::vector<const CGraphDrawModel*> layers = {
        doc.m_pMainWindowModel->m_pGraphDrawModel.get(),
        doc.m_pLoadingWindowModel->m_pGraphDrawModel.get(),
        doc.m_pGoogleMapModel->m_pGraphDrawModel.get()};
    for (const CScene* scene : doc.m_pSceneSetModel->GetScenes())
        layers.push_back(scene->m_pGraphDrawModel.get());
    for (const CMap* map : doc.m_pMapSetModel->GetMaps())
        layers.push_back(map->m_pGraphDrawModel.get());
    for (const CPopupWindowModel* window : doc.m_pPopupWindowSetModel->m_arrPopupWindows)
        layers.push_back(window->m_pGraphDrawModel.get());
    for (const CGraphDrawModel* layer : layers)
    {
        for (CWidget* widget : layer->m_arrWidgets)
        {
            if (CWidget* found = FindIn(widget, wanted))
                return found;
        }
    }
    return nullptr;
}

// Gives the category number kept in the row's data, or -1 for a row without such data, which
// callers take as "not an action row".
int RowType(const qm::wxTreeListCtrl* list, const wxTreeItemId& row)
{
    const auto* data = dynamic_cast<const MainTypeItemData*>(list->GetItemData(row));
    return data ? data->m_mainType : -1;
}
} // namespace

CBaseActionPage::CBaseActionPage()
{
    Init();
}

CBaseActionPage::CBaseActionPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

// Undoes the two registrations made in Init, so that neither subject goes on notifying a destroyed
// page.
CBaseActionPage::~CBaseActionPage()
{
    Singleton<LanguageSubject>::Get()->Detach(this);
    Singleton<QMSubject>::Get()->Detach(this);
}

void CBaseActionPage::Init()
{
    // A null array means "not bound": IsBound then returns at once, without reaching Unbind, which
    // needs the list control.
    m_pArrBehaviors = nullptr;
    Singleton<LanguageSubject>::Get()->Attach(this);
    Singleton<QMSubject>::Get()->Attach(this);
}

bool CBaseActionPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    return true;
}

void CBaseActionPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);

    const long treeStyle =
        wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT;
    m_pTree = new qm::wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, treeStyle);
    auto* buttons = new wxImageList(16, 16, true, 4);
    // The slots follow the wxTreeItemIcon order: normal, selected, expanded, selected and
    // expanded. Each picture goes in twice so that selecting a row does not change its button.
    buttons->Add(wxBitmap(actioncollapse_xpm));
    buttons->Add(wxBitmap(actioncollapse_xpm));
    buttons->Add(wxBitmap(actionexpand_xpm));
    buttons->Add(wxBitmap(actionexpand_xpm));
    // Assign, unlike Set, hands the image list over to the tree, which deletes it.
    m_pTree->AssignButtonsImageList(buttons);
    auto* images = new wxImageList(16, 16, true, 1);
    images->Add(wxBitmap(actionbutton_xpm));
    m_pTree->AssignImageList(images);
    m_pTree->AddColumn(wxEmptyString, 250, wxALIGN_LEFT);
    // The tree list's own best width is only its expander column: the sizer would hide
    // the catalogue's names.
    m_pTree->SetMinSize(
        wxSize(m_pTree->GetColumnWidth(0) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X), -1));
    FillCatalogue();
    top->Add(m_pTree, 0, wxEXPAND | wxALL, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    struct ButtonRow
    {
        wxWindowID id;
        const char* const* picture;
        const char* const* disabled;
        void (CBaseActionPage::*handler)(wxCommandEvent&);
        int sides;
    };
    const ButtonRow rows[] = {
        {wxID_ADD, actions_add_xpm, nullptr, &CBaseActionPage::OnAddClick, wxTOP},
        {wxID_DELETE, actions_del0_xpm, actions_del1_xpm, &CBaseActionPage::OnDelClick,
         wxBOTTOM},
        {wxID_UP, actions_up0_xpm, actions_up1_xpm, &CBaseActionPage::OnMoveUp, wxTOP},
        {wxID_DOWN, actions_down0_xpm, actions_down1_xpm, &CBaseActionPage::OnMoveDown,
         wxBOTTOM},
    };
    for (const ButtonRow& row : rows)
    {
        auto* button = new wxCustomButton(this, row.id, wxBitmap(row.picture), wxDefaultPosition,
                                          wxDefaultSize, wxCUSBUT_BUTTON);
        // Only rows with a disabled picture get an update handler; the add button has none and
        // stays enabled. The handler is bound on the page by id, as the button's update events
        // travel up to its parent.
        if (row.disabled)
        {
            button->SetBitmapDisabled(wxBitmap(row.disabled));
            Bind(wxEVT_UPDATE_UI, &CBaseActionPage::OnUpdateUI, this, row.id);
        }
        button->Bind(wxEVT_CUSBUT, row.handler, this);
        column->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | row.sides, 5);
    }

    m_pList = new qm::wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     treeStyle | wxTR_ROW_LINES | qm::wxTR_COLUMN_LINES);
    m_pList->AddColumn(_("Event"), 100, wxALIGN_CENTER);
    m_pList->AddColumn(_("Action description"), 200, wxALIGN_CENTER);
    m_pList->SetColumnAlignment(0, wxALIGN_LEFT);
    m_pList->SetColumnAlignment(1, wxALIGN_LEFT);
    // The hidden root must exist before rows can be appended. Unbind deletes its children but
    // keeps the root, so the list can be filled again.
    m_pList->AddRoot("Root");
    top->Add(m_pList, 1, wxEXPAND | wxALL, 5);

    m_pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CBaseActionPage::OnTreeItemActivated, this);
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGED, &CBaseActionPage::OnTreeItemSelChanged, this);
    m_pList->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CBaseActionPage::OnListtemActivated, this);
}

// Category 2, for example, gets the types from 12 up to 17, one below the start of category 3.
// AddEventItem later reads these labels back as search keys, so they must stay exactly what the
// two text functions return.
void CBaseActionPage::FillCatalogue()
{
    const wxTreeItemId root = m_pTree->AddRoot("Root");
    for (int category = 0; category < 5; ++category)
    {
        const wxTreeItemId row =
            m_pTree->AppendItem(root, GetTypeFromMainType(static_cast<MainType>(category)));
        for (int type = kFirstOfCategory[category]; type < kFirstOfCategory[category + 1];
             ++type)
            m_pTree->AppendItem(row, ActionTypeToString(type), 0);
    }
}

wxCustomButton* CBaseActionPage::GetButton(wxWindowID id) const
{
    return dynamic_cast<wxCustomButton*>(FindWindow(id));
}

// Compares with the category texts that GetTypeFromMainType gives. The result 5, one past the last
// category, stands for a text that matches none.
int CBaseActionPage::GetTypeFromStr(const wxString& category)
{
    for (int type = 0; type < 5; ++type)
    {
        if (category == GetTypeFromMainType(static_cast<MainType>(type)))
            return type;
    }
    return 5;
}

// Map actions store the same ActionName as their scene counterparts, and the category tells them
// apart. A map behavior named like type 3 is shown with the text of type 29 (3 + 26); other names
// come back unchanged. Rows and searches use this text, so a name passed to SearchForExist or
// DelAction must be the display form.
wxString CBaseActionPage::DisplayName(const CBehavior& behavior)
{
    if (behavior.Category == GetTypeFromMainType(MAIN_TYPE_MAP))
    {
        // "Left" .. "Zoom out" are types 1..6; their map forms 27..32.
        for (int type = 1; type <= 6; ++type)
        {
            if (behavior.ActionName == ActionTypeToString(type))
                return ActionTypeToString(type + 26);
        }
    }
    return behavior.ActionName;
}

// Binding --------------------------------------------------------------------------------

bool CBaseActionPage::IsBound()
{
    if (!m_pArrBehaviors)
        return false;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The remembered pointers are only compared here. Until FindWidget has returned a widget,
    // m_pWidget may point to a deleted one and must not be dereferenced.
    CWidget* widget = doc && doc == m_pDoc ? FindWidget(*doc, m_pWidget) : nullptr;
    if (!widget)
    {
        Unbind();
        return false;
    }
    // Fetched anew from the widget just found, so callers can use the array right after a true
    // result.
    m_pArrBehaviors = &widget->GetBehaviors();
    return true;
}

// Forgets the pointers and empties the list. The behaviors are not touched, as they belong to the
// widget.
void CBaseActionPage::Unbind()
{
    m_pArrBehaviors = nullptr;
    m_pWidget = nullptr;
    m_pDoc = nullptr;
    m_pList->DeleteChildren(m_pList->GetRootItem());
}

// The document is remembered along with the widget, so that IsBound fails once another document is
// current. The array has to be set before Rebuild, which reads it without a check.
void CBaseActionPage::BindTo(CWidget* widget)
{
    m_pWidget = widget;
    m_pDoc = QuillmereDoc::GetCurrent();
    m_pArrBehaviors = &widget->GetBehaviors();
    Rebuild();
}

// Reuses the rows there are: it overwrites them in order, appends those that are lacking and
// deletes the rest. With five rows and three behaviors, rows 0 to 2 are rewritten and two are
// deleted.
void CBaseActionPage::Rebuild()
{
    const size_t count = m_pArrBehaviors->size();
    for (size_t i = 0; i < count; ++i)
    {
        const CBehavior& behavior = *(*m_pArrBehaviors)[i];
        wxString text = behavior.Description;
        if (behavior.Category == _("Window") && behavior.ActionName == _("Open Popupwindow") &&
            dynamic_cast<const COpenPopupWindowBehavior*>(&behavior))
            text += " " + behavior.GetName();
        wxTreeItemId row = RowAt(i);
        if (!row.IsOk())
            row = m_pList->AppendItem(m_pList->GetRootItem(), wxEmptyString);
        SetRow(row, DisplayName(behavior), text, GetTypeFromStr(behavior.Category));
    }
    // Each deletion moves the next surplus row to the same index, so the loop asks for that index
    // again until no row is there.
    for (wxTreeItemId surplus = RowAt(count); surplus.IsOk(); surplus = RowAt(count))
        m_pList->Delete(surplus);
}

void CBaseActionPage::OnUpdate(Event_Type event)
{
    // Runs before the event is looked at, so any notification empties the page when its widget has
    // gone, even one that is ignored otherwise.
    const bool bound = IsBound();
    if (event != EVENT_SELECTION_CHANGED && event != EVENT_WIDGET_CREATED)
        return;
    // With several widgets selected the first one counts. An empty selection, or a widget that
    // cannot have actions, leaves the page on the widget it already shows.
    const CWidgetArray* selected = EditedSelection();
    if (!selected || selected->empty())
        return;
    CWidget* widget = selected->front();
    if (!ActionCapable(widget->GetType()))
        return;
    // The widget is already shown, so the rows and their selection are left alone. The comparison
    // relies on IsBound having just refreshed the array pointer.
    if (bound && m_pArrBehaviors == &widget->GetBehaviors())
        return;
    BindTo(widget);
}

// Rows -----------------------------------------------------------------------------------

wxTreeItemId CBaseActionPage::RowAt(size_t index) const
{
    // Steps through the siblings, as the tree has no access by index. An index past the end gives
    // an invalid item, which Rebuild uses both to append rows and to stop deleting.
    wxTreeItemIdValue cookie;
    wxTreeItemId row = m_pList->GetFirstChild(m_pList->GetRootItem(), cookie);
    for (size_t i = 0; row.IsOk() && i < index; ++i)
        row = m_pList->GetNextChild(m_pList->GetRootItem(), cookie);
    return row;
}

// Only compares ids, so it can also be asked about a row that has since been deleted; the answer
// is then -1.
int CBaseActionPage::RowIndex(const wxTreeItemId& row) const
{
    wxTreeItemIdValue cookie;
    int index = 0;
    for (wxTreeItemId child = m_pList->GetFirstChild(m_pList->GetRootItem(), cookie);
         child.IsOk(); child = m_pList->GetNextChild(m_pList->GetRootItem(), cookie), ++index)
    {
        if (child == row)
            return index;
    }
    return -1;
}

void CBaseActionPage::SetRow(const wxTreeItemId& row, const wxString& name,
                             const wxString& text, int type)
{
    m_pList->SetItemText(row, 0, name);
    m_pList->SetItemText(row, 1, text);
    // Neither column shows the category, so it travels with the row as data; RowType reads it back
    // when the row is edited, deleted or moved.
    m_pList->SetItemData(row, new MainTypeItemData(type));
}

wxTreeItemId CBaseActionPage::AppendRow(const wxString& name, const wxString& text, int type)
{
    const wxTreeItemId row = m_pList->AppendItem(m_pList->GetRootItem(), name);
    SetRow(row, name, text, type);
    return row;
}

// An invalid row is allowed and leaves nothing selected, as after deleting the only action.
void CBaseActionPage::SelectOnly(const wxTreeItemId& row)
{
    m_pList->UnselectAll();
    if (row.IsOk())
        m_pList->SelectItem(row);
}

void CBaseActionPage::NotifyOthers(Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(this, event);
}

// Catalogue ------------------------------------------------------------------------------

void CBaseActionPage::OnTreeItemSelChanged(wxTreeEvent& event)
{
    // Selecting a category row flips it between open and closed. Action rows have no children and
    // pass through untouched.
    const wxTreeItemId item = event.GetItem();
    if (item.IsOk() && m_pTree->HasChildren(item))
    {
        if (m_pTree->IsExpanded(item))
            m_pTree->Collapse(item);
        else
            m_pTree->Expand(item);
    }
}

void CBaseActionPage::OnTreeItemActivated(wxTreeEvent& event)
{
    AddEventItem(event.GetItem());
}

void CBaseActionPage::OnAddClick(wxCommandEvent&)
{
    AddEventItem(m_pTree->GetSelection());
}

void CBaseActionPage::AddEventItem(wxTreeItemId item)
{
    // Covers the add button with nothing selected, and category rows, which are headings and not
    // actions.
    if (!item.IsOk() || m_pTree->HasChildren(item))
        return;
    const wxString name = m_pTree->GetItemText(item);
    const wxString category = m_pTree->GetItemText(m_pTree->GetItemParent(item));
    AddItemByType(category, name, nullptr);
}

// The list -------------------------------------------------------------------------------

void CBaseActionPage::OnListtemActivated(wxTreeEvent& event)
{
    wxTreeItemId row = event.GetItem();
    const int type = row.IsOk() ? RowType(m_pList, row) : -1;
    if (type < 0)
        return;
    // The name is copied before the edit, since the row may be gone when the tests below need it.
    const wxString name = m_pList->GetItemText(row, 0);
    const wxString category = GetTypeFromMainType(static_cast<MainType>(type));
    const wxString description = OperateEvent(category, name, &row, nullptr);
    // The edit may have unbound the page (its widget gone), taking the row with it.
    if (RowIndex(row) >= 0)
    {
        m_pList->SetItemText(row, 0, name);
        // An empty result leaves the old description in place.
        if (!description.empty())
            m_pList->SetItemText(row, 1, description);
    }
    if (name == _("Link to scene"))
        NotifyOthers(EVENT_WIDGET_CHANGED);
}

void CBaseActionPage::OnDelClick(wxCommandEvent&)
{
    wxTreeItemId row = m_pList->GetSelection();
    // IsBound must come before the row's data is read: it may empty the list, after which this id
    // refers to a deleted row.
    if (!row.IsOk() || !IsBound())
        return;
    const int type = RowType(m_pList, row);
    if (type < 0)
        return;
    DelAction(GetTypeFromMainType(static_cast<MainType>(type)), m_pList->GetItemText(row, 0),
              &row);
}

// Works in two ways. With a row, the row's position picks the behavior; without one, as from the
// check box dialog, the first behavior with that category and display name is taken and its row is
// looked up by text.
void CBaseActionPage::DelAction(const wxString& category, const wxString& name,
                                wxTreeItemId* row)
{
    if (!IsBound())
        return;
    CBehaviorArray& list = *m_pArrBehaviors;
    int index = -1;
    if (row)
        index = RowIndex(*row);
    else if (const CBehavior* found = SearchForExist(category, name))
    {
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (list[i].get() == found)
                index = static_cast<int>(i);
        }
    }
    wxString removed;
    if (index >= 0 && index < static_cast<int>(list.size()))
    {
        // The name has to be read before the erase destroys the behavior. It also serves as the
        // sign that something was deleted: while it is empty, the document is not marked and
        // nobody is notified.
        removed = DisplayName(*list[index]);
        list.erase(list.begin() + index);
    }
    if (row)
    {
        if (RowIndex(*row) >= 0)
        {
            // The neighbour is chosen while the row still exists: the one above, or for the first
            // row the one below. The selection thus stays in the list for the next delete or move.
            wxTreeItemId next = m_pList->GetPrevSibling(*row);
            if (!next.IsOk())
                next = m_pList->GetNextSibling(*row);
            SelectOnly(next);
            m_pList->Delete(*row);
        }
    }
    else if (!removed.empty())
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_pList->GetFirstChild(m_pList->GetRootItem(), cookie);
             child.IsOk(); child = m_pList->GetNextChild(m_pList->GetRootItem(), cookie))
        {
            // Only one behavior was erased, so only the first matching row goes. The loop must
            // stop there, as it cannot step on from a deleted child.
            if (m_pList->GetItemText(child, 0) == removed)
            {
                m_pList->Delete(child);
                break;
            }
        }
    }
    if (removed.empty())
        return;
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        doc->Modify(true);
    if (removed == _("Link to scene"))
        NotifyOthers(EVENT_WIDGET_CHANGED);
}

void CBaseActionPage::OnMoveUp(wxCommandEvent&)
{
    Move(-1);
}

void CBaseActionPage::OnMoveDown(wxCommandEvent&)
{
    Move(1);
}

// Exchanges the selected action with its neighbour, above for -1 and below for 1. The step is
// refused when there is no neighbour row or the target index lies outside the array.
void CBaseActionPage::Move(int step)
{
    const wxTreeItemId row = m_pList->GetSelection();
    if (!row.IsOk() || !IsBound() || RowType(m_pList, row) < 0)
        return;
    const wxTreeItemId other =
        step < 0 ? m_pList->GetPrevSibling(row) : m_pList->GetNextSibling(row);
    const int index = RowIndex(row);
    CBehaviorArray& list = *m_pArrBehaviors;
    if (!other.IsOk() || index + step < 0 || index + step >= static_cast<int>(list.size()))
        return;
    // With index 2 and step -1, entries 2 and 1 change places. The rows themselves stay where they
    // are; the lines below exchange their texts and data to match.
    std::swap(list[index], list[index + step]);
    for (int column = 0; column < 2; ++column)
    {
        const wxString text = m_pList->GetItemText(row, column);
        m_pList->SetItemText(row, column, m_pList->GetItemText(other, column));
        m_pList->SetItemText(other, column, text);
    }
    // The data objects are released from their rows before being set again, so that neither one
    // belongs to two rows at any moment.
    wxTreeItemData* data = m_pList->ReleaseItemData(row);
    m_pList->SetItemData(row, m_pList->ReleaseItemData(other));
    m_pList->SetItemData(other, data);
    // The selection follows the moved action, so repeated clicks carry the same one further.
    SelectOnly(other);
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        doc->Modify(true);
}

void CBaseActionPage::OnUpdateUI(wxUpdateUIEvent& event)
{
    wxArrayTreeItemIds selected;
    const size_t count = m_pList->GetSelections(selected);
    switch (event.GetId())
    {
    case wxID_DELETE: event.Enable(count > 0); break;
    // The count is tested first because selected[0] does not exist in an empty selection. Moving
    // up depends on the first selected row and moving down on the last.
    case wxID_UP: event.Enable(count > 0 && m_pList->GetPrevSibling(selected[0]).IsOk()); break;
    case wxID_DOWN:
        event.Enable(count > 0 && m_pList->GetNextSibling(selected[count - 1]).IsOk());
        break;
    default: break;
    }
}

// Searching ------------------------------------------------------------------------------

CBehavior* CBaseActionPage::SearchForExist(const wxString& category, const wxString& name)
{
    // The result points into the widget's own array and must not be kept beyond a deletion. Null
    // means either no such action or no bound widget.
    if (!IsBound())
        return nullptr;
    for (const auto& behavior : *m_pArrBehaviors)
    {
        if (behavior && behavior->Category == category && DisplayName(*behavior) == name)
            return behavior.get();
    }
    return nullptr;
}

CBehavior* CBaseActionPage::SearchForExist(const wxString& category)
{
    // Actions of "Misc" may stand side by side, so none of them is reported as occupying the
    // category. For other categories the first action found is returned.
    if (!IsBound() || category == _("Misc"))
        return nullptr;
    for (const auto& behavior : *m_pArrBehaviors)
    {
        if (behavior && behavior->Category == category)
            return behavior.get();
    }
    return nullptr;
}
