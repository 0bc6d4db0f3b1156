#pragma once

#include <wx/control.h>
#include <wx/treebase.h>

#include <memory>
#include <vector>

class wxHeaderCtrlSimple;
class wxImageList;
class wxTextCtrl;
class wxTimer;

namespace qm
{
struct TreeListNode;
class TreeListMainWindow;

// Styles beyond the toolkit's wxTR_ ones.
enum
{
    wxTR_COLUMN_LINES = 0x1000, // vertical lines between the columns
    wxTR_CHECKBOX = 0x4000,     // every row has a check box in its first column
    wxTR_NO_HEADER = 0x8000     // no column header
};

// A tree whose rows have several columns, with the tree operations of wxTreeCtrl and
// its wxTreeEvent notifications (selection, activation, label editing, dragging). Named
// like the toolkit's different class of the same name, hence the namespace.
//
// With wxTR_EDIT_LABELS the user edits a cell of an editable column as in the toolkit's
// own lists: a click on such a cell of the selected row, or F2 (the first editable
// column), opens the editor; so do a double click and Return where no handler takes the
// activation. Return or a click elsewhere keeps the text, Escape drops it.
class wxTreeListCtrl : public wxControl
{
public:
    wxTreeListCtrl() = default;
    wxTreeListCtrl(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTR_DEFAULT_STYLE, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxT("wxTreeListCtrl"));
    ~wxTreeListCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style, const wxValidator& validator, const wxString& name);

    // Columns
    void AddColumn(const wxString& text, int width = 100, int align = wxALIGN_LEFT,
                   int image = -1, bool shown = true, bool edit = false);
    size_t GetColumnCount() const { return m_columns.size(); }
    void SetColumnEditable(int column, bool edit = true);
    bool IsColumnEditable(int column) const;
    void SetColumnAlignment(int column, int align);
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    wxString GetColumnText(int column) const;

    // Images: item images, and the four expander pictures (collapsed, collapsed selected,
    // expanded, expanded selected).
    void SetImageList(wxImageList* images);
    void AssignImageList(wxImageList* images);
    void SetButtonsImageList(wxImageList* images);
    void AssignButtonsImageList(wxImageList* images);
    wxImageList* GetImageList() const { return m_pImages; }

    // Items; the tree owns the item data.
    wxTreeItemId AddRoot(const wxString& text, int image = -1, int selImage = -1,
                         wxTreeItemData* data = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                            int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId PrependItem(const wxTreeItemId& parent, const wxString& text, int image = -1,
                             int selImage = -1, wxTreeItemData* data = nullptr);
    // After previous; an invalid previous inserts first.
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                            const wxString& text, int image = -1, int selImage = -1,
                            wxTreeItemData* data = nullptr);
    void Delete(const wxTreeItemId& item);
    void DeleteChildren(const wxTreeItemId& item);
    void DeleteRoot();

    wxTreeItemId GetRootItem() const;
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetLastChild(const wxTreeItemId& item) const;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
    // Depth first over every row, the hidden root excluded.
    wxTreeItemId GetNext(const wxTreeItemId& item) const;
    wxTreeItemId GetPrev(const wxTreeItemId& item) const;
    size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
    size_t GetCount() const;
    bool HasChildren(const wxTreeItemId& item) const;

    wxString GetItemText(const wxTreeItemId& item, int column = 0) const;
    void SetItemText(const wxTreeItemId& item, const wxString& text);
    void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
    int GetItemImage(const wxTreeItemId& item, int column = 0) const;
    void SetItemImage(const wxTreeItemId& item, int image);
    void SetItemImage(const wxTreeItemId& item, int column, int image);
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* data);
    // Gives the data to the caller; the row keeps none.
    wxTreeItemData* ReleaseItemData(const wxTreeItemId& item);
    bool IsItemChecked(const wxTreeItemId& item) const;
    void SetItemChecked(const wxTreeItemId& item, bool checked = true);

    void Expand(const wxTreeItemId& item);
    void Collapse(const wxTreeItemId& item);
    void Toggle(const wxTreeItemId& item);
    void ExpandAll(const wxTreeItemId& item);
    bool IsExpanded(const wxTreeItemId& item) const;
    // Orders the item's children by their first column's text.
    void SortChildren(const wxTreeItemId& item);

    // Selection. SelectItem sends the selection-changing (vetoable) and -changed events.
    // With last, the range between the two rows is selected. Without unselectOthers
    // (multiple selection only) the row's selection is toggled, as a control-click does.
    void SelectItem(const wxTreeItemId& item, const wxTreeItemId& last = wxTreeItemId(),
                    bool unselectOthers = true);
    void UnselectAll();
    void Unselect();
    bool IsSelected(const wxTreeItemId& item) const;
    // The current row: the one selected last.
    wxTreeItemId GetSelection() const;
    // Selected rows, top to bottom.
    size_t GetSelections(wxArrayTreeItemIds& items) const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    // Where a dragged block lands relative to target: -1 above every selected row,
    // 0 between the first and the last selected row, 1 at or below the last.
    int JudgePos(const wxArrayTreeItemIds& selected, const wxTreeItemId& target) const;

    // In-place editing of a cell; begin and end label edit events are sent.
    void EditLabel(const wxTreeItemId& item, int column = 0);
    wxTextCtrl* GetEditControl() const { return m_pEdit; }
    void EndEdit(bool cancelled);
    // The leftmost editable column, -1 when none is.
    int GetFirstEditableColumn() const;

    void EnsureVisible(const wxTreeItemId& item);
    // The row at a point of the main window, invalid when none; with column, also the
    // column there (-1 right of the last one).
    wxTreeItemId HitTest(const wxPoint& point) const;
    wxTreeItemId HitTest(const wxPoint& point, int& column) const;
    // In the main window's coordinates.
    wxRect GetRowRect(const wxTreeItemId& item) const;
    wxRect GetCellRect(const wxTreeItemId& item, int column) const;
    int GetRowHeight() const;
    wxWindow* GetMainWindow() const;
    wxHeaderCtrlSimple* GetHeaderWindow() const { return m_pHeader; }

protected:
    void DoThaw() override;

private:
    friend class TreeListMainWindow;
    struct Column
    {
        wxString m_strText;
        int m_nWidth;
        int m_nAlign;
        bool m_bEditable;
    };
    struct CellLayout
    {
        wxRect m_rectButton; // empty without an expander
        wxRect m_rectCheck;  // empty without a check box
        int m_nImageX;
        int m_nTextX;
    };

    TreeListNode* Node(const wxTreeItemId& item) const;
    wxTreeItemId DoInsert(TreeListNode* parent, size_t index, const wxString& text, int image,
                          wxTreeItemData* data);
    const std::vector<TreeListNode*>& VisibleRows() const;
    void Changed();
    // Sizes the scrolled area to the rows and repaints it.
    void ApplyRows();
    // Where a column starts, from the left of the first one.
    int ColumnLeft(int column) const;
    int Level(const TreeListNode* node) const;
    CellLayout Layout(const TreeListNode* node) const;
    bool SendEvent(wxEventType type, const wxTreeItemId& item,
                   const wxTreeItemId& oldItem = wxTreeItemId(), const wxPoint& point = wxPoint(),
                   const wxString& label = wxEmptyString, bool cancelled = false,
                   int column = 0);
    void ApplySelection(TreeListNode* item, TreeListNode* last, bool unselectOthers);
    // Sends the activation; where no handler takes it, an editable list edits the row's
    // cell in column, or in its first editable column.
    void Activate(TreeListNode* node, const wxPoint& point, int column);
    int TotalColumnWidth() const;
    // Scrolls the column's whole width into view as far as the window allows.
    void EnsureColumnVisible(int column);
    void OnEditTimer();
    void ForgetNode(TreeListNode* node);
    void LayoutChildren();
    void UpdateHeaderColumn(int column);

    void OnPaintMain(wxDC& dc);
    void OnMainMouse(wxMouseEvent& event);
    void OnMainKey(wxKeyEvent& event);

    std::vector<Column> m_columns;
    std::unique_ptr<TreeListNode> m_pRoot;
    TreeListNode* m_pCurrent = nullptr;
    TreeListNode* m_pAnchor = nullptr;     // start of a shift-click range
    TreeListNode* m_pPressed = nullptr;    // row under a left press
    TreeListNode* m_pEditNode = nullptr;
    int m_nEditColumn = 0;
    wxTextCtrl* m_pEdit = nullptr;
    // A click on the selected row edits once the time for a double click has passed.
    std::unique_ptr<wxTimer> m_pEditTimer;
    TreeListNode* m_pEditPending = nullptr;
    int m_nEditPendingColumn = -1;
    bool m_bPressOnSelected = false; // the left press came on the one selected row
    int m_nPressColumn = -1;
    wxPoint m_ptPress;
    bool m_bDragging = false;
    bool m_bPendingSelect = false; // a press on a selected row selects it alone on release
    mutable std::vector<TreeListNode*> m_visible;
    mutable bool m_bVisibleValid = false;
    bool m_bRowsPending = false; // rows changed while frozen
    wxImageList* m_pImages = nullptr;
    wxImageList* m_pButtons = nullptr;
    std::unique_ptr<wxImageList> m_pOwnedImages;
    std::unique_ptr<wxImageList> m_pOwnedButtons;
    wxHeaderCtrlSimple* m_pHeader = nullptr;
    TreeListMainWindow* m_pMain = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxTreeListCtrl);
};
} // namespace qm
