/*
 * Shows the active layer's widgets as rows and carries selection, deletion and renaming from the
 * list back to the model. OnUpdate rebuilds the rows from the layer, and each row's item data
 * leads back to its widget through RowWidget. In the other direction, OnSelChanged edits the
 * layer's selection array and OnEndLabelEdit renames the widget, and both then notify the subject.
 * m_bRebuilding separates the two directions: while it is set, selection events come from the
 * rebuild and must not change the model.
 */
#include "panels/CObjectListPanel.h"

#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CWidgetItemData.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/compass1.xpm"
#include "panels/xpm/cushotspot1.xpm"
#include "panels/xpm/SpeedController0.xpm"
#include "panels/xpm/tool_3dsmodel0.xpm"
#include "panels/xpm/tool_button0.xpm"
#include "panels/xpm/tool_combobox0.xpm"
#include "panels/xpm/tool_flash0.xpm"
#include "panels/xpm/tool_goolgemap0.xpm"
#include "panels/xpm/tool_Hotspot0.xpm"
#include "panels/xpm/tool_listbox0.xpm"
#include "panels/xpm/tool_map0.xpm"
#include "panels/xpm/tool_Radar0.xpm"
#include "panels/xpm/tool_stillimage0.xpm"
#include "panels/xpm/tool_text0.xpm"
#include "panels/xpm/tool_TextArea0.xpm"
#include "panels/xpm/tool_thumbnail0.xpm"
#include "panels/xpm/tool_thumbnailflash1.xpm"
#include "panels/xpm/tool_Video0.xpm"
#include "panels/xpm/tool_Viewer0.xpm"
#include "panels/xpm/WidgetNode.xpm"
#include "panels/xpm/xingxing1.xpm"
#include "panels/xpm/yinliang1.xpm"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CObjectListPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CObjectListPanel, wxPanel)
    EVT_TREE_BEGIN_LABEL_EDIT(wxID_ANY, CObjectListPanel::OnBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(wxID_ANY, CObjectListPanel::OnEndLabelEdit)
    EVT_TREE_SEL_CHANGING(wxID_ANY, CObjectListPanel::OnSelChanging)
    EVT_TREE_SEL_CHANGED(wxID_ANY, CObjectListPanel::OnSelChanged)
    EVT_CONTEXT_MENU(CObjectListPanel::OnContextMenu)
    EVT_MENU(CObjectListPanel::ID_RENAME, CObjectListPanel::OnRename)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// In icon order.
const char* const* const kIcons[] = {
    tool_Viewer0_xpm,
    tool_map0_xpm,
    tool_goolgemap0_xpm,
    tool_button0_xpm,
    SpeedController0_xpm,
    yinliang1_xpm,
    compass1_xpm,
    tool_thumbnail0_xpm,
    tool_combobox0_xpm,
    tool_listbox0_xpm,
    tool_thumbnailflash1_xpm,
    tool_text0_xpm,
    tool_stillimage0_xpm,
    tool_TextArea0_xpm,
    tool_Hotspot0_xpm,
    cushotspot1_xpm,
    tool_Radar0_xpm,
    tool_Video0_xpm,
    tool_flash0_xpm,
    xingxing1_xpm,
    tool_3dsmodel0_xpm,
    WidgetNode_xpm};

// The widget type of each icon.
const int kIconTypes[] = {1, 2, 3, 4, 20, 21, 22, 6, 7, 8, 9, 24, 10, 11, 12, 25, 13, 14, 15, 23, 26, 18};

// The frame of a popup window gets no row and is taken out of the selection when a row is chosen.
bool IsFrame(const CWidget* widget)
{
    return widget->GetType() == WIDGET_POPUP_WINDOW_FRAME;
}

// Scene, map and online-map viewers and the progress bar keep their names.
bool KeepsName(const CWidget* widget)
{
    const int type = widget->GetType();
    return type == WIDGET_SCENE_VIEWER || type == WIDGET_MAP_VIEWER ||
           type == WIDGET_ONLINE_MAP_VIEWER || type == WIDGET_PROGRESS_BAR;
}

// Null when no view is active, so callers must test the result.
CGraphDrawModel* ActiveLayer()
{
    QuillmereView* view = ProjectListSupport::ActiveView();
    return view ? view->GetModel() : nullptr;
}
} // namespace

CObjectListPanel::CObjectListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CObjectListPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                              const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    // Fit needs the sizer that CreateControls installs, so the order matters.
    GetSizer()->Fit(this);
    return true;
}

void CObjectListPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // The bitmaps keep the order of kIcons, because GetImageIndex returns positions in the
    // parallel kIconTypes. A new icon needs an entry at the same place in both arrays.
    std::vector<wxBitmap> icons;
    for (const char* const* icon : kIcons)
        icons.emplace_back(icon);
    m_pList = ProjectListSupport::MakeList(this, ID_LIST, icons);
    m_pList->SetMinSize(wxSize(200, 200));
    m_pList->AddColumn(_("Name"), 120, wxALIGN_LEFT, -1, true, true);
    m_pList->AddColumn(_("Type"), 80, wxALIGN_LEFT, -1, true, false);
    // The rows hang below this root. A rebuild deletes its children but keeps the root itself.
    m_pList->AddRoot("Root");
    // Character events don't travel up to the parent window, so the panel has to bind to the list
    // itself.
    m_pList->Bind(wxEVT_CHAR, &CObjectListPanel::OnDel, this);
    top->Add(m_pList, 1, wxEXPAND, 0);
}

// The position in kIconTypes is the icon number: type 20 is the fifth entry and gives 4. A type
// that isn't listed, such as 5, gives -1.
int CObjectListPanel::GetImageIndex(WidgetType type)
{
    const auto* end = std::end(kIconTypes);
    const auto* found = std::find(std::begin(kIconTypes), end, static_cast<int>(type));
    return found == end ? -1 : static_cast<int>(found - std::begin(kIconTypes));
}

// Gives null for an invalid item, an item without data or data of another class, so handlers can
// pass an event's item without testing it.
CWidget* CObjectListPanel::RowWidget(const wxTreeItemId& item) const
{
    auto* data =
        item.IsOk() ? dynamic_cast<CWidgetItemData*>(m_pList->GetItemData(item)) : nullptr;
    return data ? data->GetWidget() : nullptr;
}

// With several rows selected, only the first one reported by the list counts.
CWidget* CObjectListPanel::GetSelWidget() const
{
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    return selected.empty() ? nullptr : RowWidget(selected.front());
}

void CObjectListPanel::OnUpdate(Event_Type event)
{
    // The rows go before the event is looked at, so an event not listed below, or a missing or
    // non-flat canvas, leaves the list empty.
    m_pList->DeleteChildren(m_pList->GetRootItem());
    switch (event)
    {
    case EVENT_LOADING_WINDOW_ACTIVE:
    case EVENT_MAIN_WINDOW_ACTIVE:
    case EVENT_POPUP_WINDOW_ACTIVE:
    case EVENT_SCENE_EDITING:
    case EVENT_MAP_EDITING:
    case EVENT_ONLINE_MAP_EDITING:
    case EVENT_POPUP_SELECTED:
    case EVENT_SCENE_FLAT_VIEW:
    case EVENT_SCENE_IMMERSIVE_VIEW:
    case EVENT_WINDOW_PROPERTIES:
    case EVENT_SELECTION_CHANGED:
    case EVENT_WIDGET_CHANGED:
    case EVENT_WIDGET_CREATED:
        break;
    default:
        return;
    }
    QuillmereView* view = ProjectListSupport::ActiveView();
    CGraphDrawModel* layer = view ? view->GetModel() : nullptr;
    if (!layer || !view->GetCanvas() || !view->GetCanvas()->IsFlat())
        return;
    // Selecting a row can raise a selection event. Without this flag OnSelChanged would change the
    // selection array being read here and send a notification in the middle of the rebuild.
    m_bRebuilding = true;
    for (CWidget* widget : layer->m_arrWidgets)
    {
        if (IsFrame(widget))
            continue;
        const wxTreeItemId row = m_pList->AppendItem(
            m_pList->GetRootItem(), widget->GetWidgetName(),
            GetImageIndex(static_cast<WidgetType>(widget->GetType())), -1,
            new CWidgetItemData(widget));
        m_pList->SetItemText(row, 1, widget->GetWidgetTypeName());
        // The layer's selection is the source here: each selected widget gets its row selected,
        // without dropping the rows selected before it.
        const auto& selection = layer->m_arrSelected;
        if (std::find(selection.begin(), selection.end(), widget) != selection.end())
            m_pList->SelectItem(row, wxTreeItemId(), false);
    }
    m_bRebuilding = false;
}

// Selection

void CObjectListPanel::OnSelChanging(wxTreeEvent& event)
{
    ProjectListSupport::VetoEmptySelection(event);
}

void CObjectListPanel::OnSelChanged(wxTreeEvent& event)
{
    CWidget* widget = RowWidget(event.GetItem());
    QuillmereView* view = ProjectListSupport::ActiveView();
    CGraphDrawModel* layer = view ? view->GetModel() : nullptr;
    // Besides events from a rebuild, this drops items without a widget and the case of no active
    // layer.
    if (m_bRebuilding || !widget || !layer)
        return;
    CWidgetArray& selection = layer->m_arrSelected;
    wxLogMessage("current sel count is %d", static_cast<int>(selection.size()));
    // A single selected widget is replaced, while a larger selection grows: [A] with B chosen
    // becomes [B], and [A, B] with C chosen becomes [A, B, C].
    if (selection.size() == 1)
        selection.clear();
    // A widget already in the selection changes nothing, so there is no repaint and no
    // notification.
    if (std::find(selection.begin(), selection.end(), widget) != selection.end())
        return;
    selection.push_back(widget);
    // The frame may have been selected elsewhere, and it must not stay selected beside a widget
    // chosen from the list.
    const auto frame = std::find_if(selection.begin(), selection.end(), IsFrame);
    if (frame != selection.end())
        selection.erase(frame);
    if (view->GetCanvas())
    {
        view->GetCanvas()->MakeSelectWidgetVisibleInMain();
        view->GetCanvas()->Refresh();
    }
    Singleton<QMSubject>::Get()->Notify(this, EVENT_SELECTION_CHANGED);
}

// Menu and keys

void CObjectListPanel::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint point = event.GetPosition();
    // A menu opened from the keyboard has no mouse position and appears in the middle of the
    // panel. Otherwise the event gives screen coordinates, while PopupMenu expects client ones.
    if (point == wxDefaultPosition)
        point = wxPoint(GetClientSize().x / 2, GetClientSize().y / 2);
    else
        point = ScreenToClient(point);
    ShowContextMenu(point);
}

void CObjectListPanel::ShowContextMenu(const wxPoint& point)
{
    CGraphDrawModel* layer = ActiveLayer();
    if (!layer)
        return;
    wxMenu menu;
    // Of these commands only Rename has an entry in the panel's event table; the standard ids
    // travel on to the parent windows.
    menu.Append(wxID_CUT, _("Cut\tCtrl+X"));
    menu.Append(wxID_COPY, _("Copy\tCtrl+C"));
    menu.Append(wxID_PASTE, _("Paste\tCtrl+V"));
    menu.Append(wxID_DELETE, _("Del\tCtrl+D"));
    menu.AppendSeparator();
    menu.Append(ID_RENAME, _("Rename"));
    menu.Enable(wxID_CUT, layer->HaveSelectWidget(wxID_CUT));
    // Delete is enabled by the same test as Cut, since both remove the widgets.
    menu.Enable(wxID_DELETE, layer->HaveSelectWidget(wxID_CUT));
    menu.Enable(wxID_COPY, layer->HaveSelectWidget(wxID_COPY));
    menu.Enable(wxID_PASTE, !layer->m_arrClipboard.empty());
    CWidget* widget = GetSelWidget();
    menu.Enable(ID_RENAME, widget && !KeepsName(widget));
    // PopupMenu returns only after the menu is closed, so a local menu lives long enough.
    PopupMenu(&menu, point);
}

// Other keys, and the delete key when no view is active, are skipped so that the list can still
// handle them, for instance to move the selection.
void CObjectListPanel::OnDel(wxKeyEvent& event)
{
    QuillmereView* view = ProjectListSupport::ActiveView();
    if (view && ProjectListSupport::IsDeleteKey(event))
        view->Delete();
    else
        event.Skip();
}

// Renaming

void CObjectListPanel::OnRename(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    // Edits column 0, the name, of the first selected row, which is the row GetSelWidget looked
    // at.
    if (m_pList->GetSelections(selected) > 0 && GetSelWidget())
        m_pList->EditLabel(selected.front(), 0);
}

void CObjectListPanel::OnBeginLabelEdit(wxTreeEvent& event)
{
    CWidget* widget = GetSelWidget();
    // The menu disables Rename for these widgets, but an edit can also start in the list itself,
    // so it has to be stopped here too.
    if (widget && KeepsName(widget))
    {
        event.Veto();
        return;
    }
    ProjectListSupport::FilterLabelEdit(m_pList);
}

void CObjectListPanel::OnEndLabelEdit(wxTreeEvent& event)
{
    // A cancelled edit brings no new name, so it must not reach the checks below.
    if (event.IsEditCancelled())
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    const wxString label = event.GetLabel();
    if (label.empty())
    {
        wxMessageBox(_("Please input widget name. "), _("Lumidrax Quillmere"),
                     wxOK | wxICON_ERROR, this);
        // The veto makes the list drop the typed text and keep the old label, so row and widget
        // stay in step.
        event.Veto();
        return;
    }
    CWidget* widget = RowWidget(event.GetItem());
    // An unchanged name ends here, which keeps the document from being marked as modified.
    if (!widget || label == widget->GetWidgetName())
        return;
    if (!CWidget::IsValidName(label))
    {
        ProjectListSupport::ShowInvalidName(this);
        event.Veto();
        return;
    }
    // Asked only once the name is valid, so a refused name brings up one message, not two.
    if (doc->GlobalHaveSpecifyNameWidget(label, 0, widget))
    {
        ProjectListSupport::ShowNameTaken(this, label);
        event.Veto();
        return;
    }
    widget->SetWidgetName(label);
    doc->Modify(true);
    // Sent after the widget has its new name, because this event is one of those on which OnUpdate
    // reads the names again.
    Singleton<QMSubject>::Get()->Notify(this, EVENT_WIDGET_CHANGED);
}
