/*
 * Runs a tree with several columns: a header above a scrolled canvas that forwards its input to
 * the control. Nodes own their children, and an item id is simply a node's address. Changes to the
 * structure go through Changed, which drops the cached list of visible rows and resizes the
 * canvas, at once or on thaw. Painting, hit testing and keys read that list, where index times row
 * height is a row's position. The owner is told through tree events and can veto several of them.
 * ForgetNode must clear the kept pointers before nodes are destroyed.
 */
#include "wxWidgetsEx/wxTreeListCtrl.h"
#include "wxWidgetsEx/PaintCache.h"

#include <wx/app.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/headerctrl.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>

namespace qm
{
// A parent owns its children through unique pointers, so removing a node destroys its whole
// subtree with the item data in it. Moving the pointers within the vector, as sorting and
// inserting do, leaves the nodes' addresses and therefore the item ids valid.
struct TreeListNode
{
    TreeListNode* m_pParent = nullptr;
    std::vector<std::unique_ptr<TreeListNode>> m_children;
    std::vector<wxString> m_texts;
    std::vector<int> m_images;
    std::unique_ptr<wxTreeItemData> m_pData;
    bool m_bExpanded = false;
    bool m_bSelected = false;
    bool m_bChecked = false;

    // Linear search among the siblings. The node must have a parent, which the root has not.
    size_t IndexInParent() const
    {
        const auto& siblings = m_pParent->m_children;
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == this)
                return i;
        return siblings.size();
    }
};

// The scrolled area that shows the rows; everything it receives goes to the control.
class TreeListMainWindow : public wxScrolledCanvas
{
public:
    TreeListMainWindow(wxTreeListCtrl* owner, wxWindowID id)
        : wxScrolledCanvas(owner, id, wxDefaultPosition, wxDefaultSize,
                           wxWANTS_CHARS | wxBORDER_NONE | wxVSCROLL | wxHSCROLL),
          m_pOwner(owner)
    {
        // Goes with painting the whole area in the paint handler, where OnPaintMain clears the
        // background itself.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            m_paintCache.Paint(*this, [this](wxDC& dc) {
                DoPrepareDC(dc);
                m_pOwner->OnPaintMain(dc);
            });
        });
        Bind(wxEVT_LEFT_DOWN, &wxTreeListCtrl::OnMainMouse, m_pOwner);
        Bind(wxEVT_LEFT_UP, &wxTreeListCtrl::OnMainMouse, m_pOwner);
        Bind(wxEVT_LEFT_DCLICK, &wxTreeListCtrl::OnMainMouse, m_pOwner);
        Bind(wxEVT_RIGHT_DOWN, &wxTreeListCtrl::OnMainMouse, m_pOwner);
        Bind(wxEVT_MOTION, &wxTreeListCtrl::OnMainMouse, m_pOwner);
        Bind(wxEVT_KEY_DOWN, &wxTreeListCtrl::OnMainKey, m_pOwner);
        Bind(wxEVT_CHAR, &wxTreeListCtrl::OnMainKey, m_pOwner);
        // wxWidgets expects a window that captures the mouse to handle losing it. The drag simply
        // stops here, without wxEVT_TREE_END_DRAG.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
            m_pOwner->m_bDragging = false;
        });
    }

    // Invalidates the paint cache before asking for the repaint, so code that changes what a row
    // shows need only call Refresh.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        m_paintCache.Invalidate();
        wxScrolledCanvas::Refresh(eraseBackground, rect);
    }

    // The header follows the columns across.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override
    {
        wxScrolledCanvas::ScrollWindow(dx, dy, rect);
        if (dx != 0)
            m_pOwner->m_pHeader->ScrollWindow(dx, 0);
    }

private:
    wxTreeListCtrl* m_pOwner;
    PaintCache m_paintCache;
};

wxIMPLEMENT_DYNAMIC_CLASS(wxTreeListCtrl, wxControl);

namespace
{
const int kIndent = 16;
const int kPictureSize = 16;
const int kHorizontalScrollStep = 10;
// The toolkit's own trees wait this long before a click on the selected row edits it.
const int kEditDelayMs = 500;

// The address of the node is the id, and Node() turns it back. A null node gives an invalid id.
wxTreeItemId IdOf(const TreeListNode* node)
{
    return wxTreeItemId(const_cast<TreeListNode*>(node));
}

// Depth-first successor of node within the tree under root.
TreeListNode* NextNode(TreeListNode* node)
{
    if (!node->m_children.empty())
        return node->m_children.front().get();
    // Without children, climbs until an ancestor has a later sibling. Running out of parents means
    // that node was the last one in the tree.
    while (node->m_pParent)
    {
        const size_t index = node->IndexInParent();
        if (index + 1 < node->m_pParent->m_children.size())
            return node->m_pParent->m_children[index + 1].get();
        node = node->m_pParent;
    }
    return nullptr;
}

// Visits every node under root, root first, in list order, while visit returns true.
// Unlike stepping with NextNode, which looks each node up among its siblings, this takes
// time in proportion to the tree.
template <class Visit> void WalkTree(TreeListNode* root, Visit visit)
{
    // The stack holds plain pointers, so visit must not remove nodes. A null root visits nothing.
    std::vector<TreeListNode*> stack;
    if (root)
        stack.push_back(root);
    while (!stack.empty())
    {
        TreeListNode* node = stack.back();
        stack.pop_back();
        if (!visit(node))
            return;
        // Pushed last to first, so that the first child is popped next and its whole subtree comes
        // before the second child.
        for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
            stack.push_back(it->get());
    }
}
} // namespace

wxTreeListCtrl::wxTreeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator,
                               const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

// Defined here, where TreeListNode is complete, because destroying the control destroys the tree
// it owns.
wxTreeListCtrl::~wxTreeListCtrl() = default;

bool wxTreeListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style, const wxValidator& validator,
                            const wxString& name)
{
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_SUNKEN, validator, name))
        return false;
    m_pHeader = new wxHeaderCtrlSimple(this, wxID_ANY);
    m_pHeader->Show(!HasFlag(wxTR_NO_HEADER));
    // The header keeps its own widths while the user drags a divider.
    auto onResize = [this](wxHeaderCtrlEvent& event) {
        // The cast turns a negative column into a huge number, so one comparison rejects both ends
        // of the range.
        if (size_t(event.GetColumn()) < m_columns.size())
            m_columns[event.GetColumn()].m_nWidth = event.GetWidth();
        // A new width adds or removes no row, so the cached row list stays and only the canvas
        // size and picture are renewed.
        ApplyRows();
        event.Skip();
    };
    m_pHeader->Bind(wxEVT_HEADER_RESIZING, onResize);
    m_pHeader->Bind(wxEVT_HEADER_END_RESIZE, onResize);
    // The main window shares the control's id, so its context-menu events carry it.
    m_pMain = new TreeListMainWindow(this, GetId());
    // One vertical scroll unit is one row. EnsureVisible relies on this when it compares row
    // indexes with the view's start.
    m_pMain->SetScrollRate(kHorizontalScrollStep, GetRowHeight());
    m_pEditTimer = std::make_unique<wxTimer>(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnEditTimer(); }, m_pEditTimer->GetId());
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutChildren();
        event.Skip();
    });
    SetInitialSize(size);
    LayoutChildren();
    return true;
}

wxWindow* wxTreeListCtrl::GetMainWindow() const
{
    return m_pMain;
}

void wxTreeListCtrl::LayoutChildren()
{
    const wxSize client = GetClientSize();
    int top = 0;
    if (m_pHeader->IsShown())
    {
        top = m_pHeader->GetBestSize().y;
        m_pHeader->SetSize(0, 0, client.x, top);
    }
    // The canvas gets what the header leaves; a control lower than its header gives it height 0
    // rather than a negative one.
    m_pMain->SetSize(0, top, client.x, std::max(0, client.y - top));
}

int wxTreeListCtrl::GetRowHeight() const
{
    // Room for the text or the picture, whichever needs more: a character height of 12 gives
    // max(16, 18) = 18, one of 20 gives 24.
    return std::max(GetCharHeight() + 4, kPictureSize + 2);
}

// Left edge in unscrolled canvas pixels. The number of columns itself is a valid argument and
// gives the total width.
int wxTreeListCtrl::ColumnLeft(int column) const
{
    int left = 0;
    for (int i = 0; i < column; ++i)
        left += m_columns[i].m_nWidth;
    return left;
}

int wxTreeListCtrl::TotalColumnWidth() const
{
    return ColumnLeft(int(m_columns.size()));
}

// Columns

void wxTreeListCtrl::AddColumn(const wxString& text, int width, int align, int, bool shown,
                               bool edit)
{
    m_columns.push_back({text, width, align, edit});
    wxHeaderColumnSimple column(text, width, static_cast<wxAlignment>(align));
    column.SetHidden(!shown);
    m_pHeader->AppendColumn(column);
    Changed();
}

void wxTreeListCtrl::SetColumnEditable(int column, bool edit)
{
    if (column >= 0 && size_t(column) < m_columns.size())
        m_columns[column].m_bEditable = edit;
}

// Takes the column's data from m_columns, so callers check the index and store the new value there
// first.
void wxTreeListCtrl::UpdateHeaderColumn(int column)
{
    const Column& info = m_columns[column];
    m_pHeader->DeleteColumn(column);
    m_pHeader->InsertColumn(
        wxHeaderColumnSimple(info.m_strText, info.m_nWidth, static_cast<wxAlignment>(info.m_nAlign)),
        column);
}

bool wxTreeListCtrl::IsColumnEditable(int column) const
{
    return column >= 0 && size_t(column) < m_columns.size() && m_columns[column].m_bEditable;
}

int wxTreeListCtrl::GetFirstEditableColumn() const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].m_bEditable)
            return int(i);
    return -1;
}

void wxTreeListCtrl::SetColumnAlignment(int column, int align)
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return;
    m_columns[column].m_nAlign = align;
    UpdateHeaderColumn(column);
    Changed();
}

void wxTreeListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return;
    m_columns[column].m_nWidth = width;
    UpdateHeaderColumn(column);
    ApplyRows();
}

int wxTreeListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && size_t(column) < m_columns.size() ? m_columns[column].m_nWidth : 0;
}

wxString wxTreeListCtrl::GetColumnText(int column) const
{
    return column >= 0 && size_t(column) < m_columns.size() ? m_columns[column].m_strText
                                                             : wxString();
}

// Images

void wxTreeListCtrl::SetImageList(wxImageList* images)
{
    // Frees a list taken over earlier by AssignImageList. The new one still belongs to the caller
    // and must live as long as it is used here.
    m_pOwnedImages.reset();
    m_pImages = images;
    m_pMain->Refresh();
}

void wxTreeListCtrl::AssignImageList(wxImageList* images)
{
    // Takes ownership of images; the list owned before is deleted.
    m_pOwnedImages.reset(images);
    m_pImages = images;
    m_pMain->Refresh();
}

void wxTreeListCtrl::SetButtonsImageList(wxImageList* images)
{
    m_pOwnedButtons.reset();
    m_pButtons = images;
    m_pMain->Refresh();
}

void wxTreeListCtrl::AssignButtonsImageList(wxImageList* images)
{
    m_pOwnedButtons.reset(images);
    m_pButtons = images;
    m_pMain->Refresh();
}

// Items

TreeListNode* wxTreeListCtrl::Node(const wxTreeItemId& item) const
{
    return static_cast<TreeListNode*>(item.GetID());
}

void wxTreeListCtrl::Changed()
{
    // Dropped even while frozen, so a lookup between two changes rebuilds the list instead of
    // finding removed nodes in it.
    m_bVisibleValid = false;
    // A frozen list, such as one being filled row by row, sizes its rows once, when thawed.
    if (IsFrozen())
        m_bRowsPending = true;
    else
        ApplyRows();
}

void wxTreeListCtrl::ApplyRows()
{
    m_bRowsPending = false;
    if (!m_pMain)
        return;
    // VisibleRows rebuilds the list here if it was dropped. Setting the virtual size is what gives
    // the canvas its scroll range.
    m_pMain->SetVirtualSize(TotalColumnWidth(), int(VisibleRows().size()) * GetRowHeight());
    m_pMain->Refresh();
}

void wxTreeListCtrl::DoThaw()
{
    wxControl::DoThaw();
    if (m_bRowsPending)
        ApplyRows();
}

wxTreeItemId wxTreeListCtrl::AddRoot(const wxString& text, int image, int, wxTreeItemData* data)
{
    wxCHECK_MSG(!m_pRoot, wxTreeItemId(), wxT("the tree can have only one root"));
    m_pRoot = std::make_unique<TreeListNode>();
    m_pRoot->m_texts.push_back(text);
    m_pRoot->m_images.push_back(image);
    m_pRoot->m_pData.reset(data);
    if (data)
        data->SetId(IdOf(m_pRoot.get()));
    // A hidden root is always open: its children are the top rows.
    m_pRoot->m_bExpanded = HasFlag(wxTR_HIDE_ROOT);
    Changed();
    return IdOf(m_pRoot.get());
}

wxTreeItemId wxTreeListCtrl::DoInsert(TreeListNode* parent, size_t index, const wxString& text,
                                      int image, wxTreeItemData* data)
{
    wxCHECK_MSG(parent, wxTreeItemId(), wxT("invalid parent item"));
    auto node = std::make_unique<TreeListNode>();
    node->m_pParent = parent;
    node->m_texts.push_back(text);
    node->m_images.push_back(image);
    node->m_pData.reset(data);
    // Taken before the move below empties node; this address becomes the item's id.
    TreeListNode* raw = node.get();
    if (data)
        data->SetId(IdOf(raw));
    // The index is clamped, so a value past the last child appends.
    parent->m_children.insert(parent->m_children.begin() + std::min(index, parent->m_children.size()),
                              std::move(node));
    Changed();
    return IdOf(raw);
}

wxTreeItemId wxTreeListCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text,
                                        int image, int, wxTreeItemData* data)
{
    TreeListNode* node = Node(parent);
    return DoInsert(node, node ? node->m_children.size() : 0, text, image, data);
}

wxTreeItemId wxTreeListCtrl::PrependItem(const wxTreeItemId& parent, const wxString& text,
                                         int image, int, wxTreeItemData* data)
{
    return DoInsert(Node(parent), 0, text, image, data);
}

wxTreeItemId wxTreeListCtrl::InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous,
                                        const wxString& text, int image, int,
                                        wxTreeItemData* data)
{
    TreeListNode* prev = Node(previous);
    wxCHECK_MSG(!prev || prev->m_pParent == Node(parent), wxTreeItemId(),
                wxT("previous item is not a child of parent"));
    // An invalid previous puts the new item in front of the first child, otherwise it goes right
    // behind previous.
    return DoInsert(Node(parent), prev ? prev->IndexInParent() + 1 : 0, text, image, data);
}

void wxTreeListCtrl::ForgetNode(TreeListNode* node)
{
    // Pointers into the subtree about to go must not outlive it.
    for (TreeListNode** p : {&m_pCurrent, &m_pAnchor, &m_pPressed, &m_pEditNode, &m_pEditPending})
    {
        // Climbs from the kept pointer towards the root. Meeting node on the way, or at the start,
        // means that the pointer lies in the subtree that is going.
        for (TreeListNode* walk = *p; walk; walk = walk->m_pParent)
        {
            if (walk == node)
            {
                if (p == &m_pEditNode && m_pEdit)
                {
                    m_pEdit->Destroy();
                    m_pEdit = nullptr;
                }
                *p = nullptr;
                break;
            }
        }
    }
}

void wxTreeListCtrl::Delete(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // Has to come before the erase, because it climbs through the parent links of nodes that the
    // erase destroys.
    ForgetNode(node);
    if (node == m_pRoot.get())
        m_pRoot.reset();
    else
        node->m_pParent->m_children.erase(node->m_pParent->m_children.begin() +
                                          node->IndexInParent());
    Changed();
}

void wxTreeListCtrl::DeleteChildren(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // The item itself stays, so a kept pointer to it is left alone and only those into its
    // children's subtrees are cleared.
    for (auto& child : node->m_children)
        ForgetNode(child.get());
    node->m_children.clear();
    Changed();
}

void wxTreeListCtrl::DeleteRoot()
{
    if (m_pRoot)
        Delete(IdOf(m_pRoot.get()));
}

wxTreeItemId wxTreeListCtrl::GetRootItem() const
{
    return IdOf(m_pRoot.get());
}

wxTreeItemId wxTreeListCtrl::GetItemParent(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node ? IdOf(node->m_pParent) : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl::GetFirstChild(const wxTreeItemId& item,
                                           wxTreeItemIdValue& cookie) const
{
    // The cookie is the index of the next child to hand out. With three children the calls return
    // indexes 0, 1 and 2; the next one sees 3 and returns an invalid id. Adding or removing
    // children between calls shifts what the index refers to.
    cookie = reinterpret_cast<wxTreeItemIdValue>(0);
    return GetNextChild(item, cookie);
}

wxTreeItemId wxTreeListCtrl::GetNextChild(const wxTreeItemId& item,
                                          wxTreeItemIdValue& cookie) const
{
    TreeListNode* node = Node(item);
    const size_t index = reinterpret_cast<size_t>(cookie);
    if (!node || index >= node->m_children.size())
        return wxTreeItemId();
    cookie = reinterpret_cast<wxTreeItemIdValue>(index + 1);
    return IdOf(node->m_children[index].get());
}

wxTreeItemId wxTreeListCtrl::GetLastChild(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node && !node->m_children.empty() ? IdOf(node->m_children.back().get())
                                              : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl::GetNextSibling(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    if (!node || !node->m_pParent)
        return wxTreeItemId();
    const size_t index = node->IndexInParent();
    const auto& siblings = node->m_pParent->m_children;
    return index + 1 < siblings.size() ? IdOf(siblings[index + 1].get()) : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl::GetPrevSibling(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    if (!node || !node->m_pParent)
        return wxTreeItemId();
    const size_t index = node->IndexInParent();
    return index > 0 ? IdOf(node->m_pParent->m_children[index - 1].get()) : wxTreeItemId();
}

wxTreeItemId wxTreeListCtrl::GetNext(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node ? IdOf(NextNode(node)) : wxTreeItemId();
}

// Steps back in depth-first order: a first child is preceded by its parent, any other node by the
// last, deepest descendant of the sibling before it. Expansion is not consulted, so the result may
// be a node without a visible row.
wxTreeItemId wxTreeListCtrl::GetPrev(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    if (!node || !node->m_pParent)
        return wxTreeItemId();
    const size_t index = node->IndexInParent();
    if (index == 0)
    {
        // A hidden root has no row, so its first child counts as the start of the list.
        const bool bHiddenRoot = node->m_pParent == m_pRoot.get() && HasFlag(wxTR_HIDE_ROOT);
        return bHiddenRoot ? wxTreeItemId() : IdOf(node->m_pParent);
    }
    TreeListNode* prev = node->m_pParent->m_children[index - 1].get();
    while (!prev->m_children.empty())
        prev = prev->m_children.back().get();
    return IdOf(prev);
}

size_t wxTreeListCtrl::GetChildrenCount(const wxTreeItemId& item, bool recursively) const
{
    TreeListNode* node = Node(item);
    if (!node)
        return 0;
    size_t count = node->m_children.size();
    if (recursively)
        for (const auto& child : node->m_children)
            count += GetChildrenCount(IdOf(child.get()), true);
    return count;
}

size_t wxTreeListCtrl::GetCount() const
{
    if (!m_pRoot)
        return 0;
    // The root itself is counted as well, hidden or not.
    return GetChildrenCount(IdOf(m_pRoot.get())) + 1;
}

bool wxTreeListCtrl::HasChildren(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node && !node->m_children.empty();
}

wxString wxTreeListCtrl::GetItemText(const wxTreeItemId& item, int column) const
{
    TreeListNode* node = Node(item);
    // A row may hold fewer texts than there are columns; those it lacks read as empty.
    if (!node || column < 0 || size_t(column) >= node->m_texts.size())
        return wxString();
    return node->m_texts[column];
}

void wxTreeListCtrl::SetItemText(const wxTreeItemId& item, const wxString& text)
{
    SetItemText(item, 0, text);
}

void wxTreeListCtrl::SetItemText(const wxTreeItemId& item, int column, const wxString& text)
{
    TreeListNode* node = Node(item);
    if (!node || column < 0)
        return;
    // Grows the row just far enough: setting column 3 on a row with one text adds empty ones at 1
    // and 2. The column is not compared with the number of columns.
    if (node->m_texts.size() <= size_t(column))
        node->m_texts.resize(column + 1);
    node->m_texts[column] = text;
    m_pMain->Refresh();
}

int wxTreeListCtrl::GetItemImage(const wxTreeItemId& item, int column) const
{
    TreeListNode* node = Node(item);
    if (!node || column < 0 || size_t(column) >= node->m_images.size())
        return -1;
    return node->m_images[column];
}

void wxTreeListCtrl::SetItemImage(const wxTreeItemId& item, int image)
{
    SetItemImage(item, 0, image);
}

void wxTreeListCtrl::SetItemImage(const wxTreeItemId& item, int column, int image)
{
    TreeListNode* node = Node(item);
    if (!node || column < 0)
        return;
    // Slots added on the way get -1, the value that stands for no picture.
    if (node->m_images.size() <= size_t(column))
        node->m_images.resize(column + 1, -1);
    node->m_images[column] = image;
    m_pMain->Refresh();
}

wxTreeItemData* wxTreeListCtrl::GetItemData(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node ? node->m_pData.get() : nullptr;
}

void wxTreeListCtrl::SetItemData(const wxTreeItemId& item, wxTreeItemData* data)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // Deletes the data held before. To keep that, take it out with ReleaseItemData first.
    node->m_pData.reset(data);
    if (data)
        data->SetId(item);
}

wxTreeItemData* wxTreeListCtrl::ReleaseItemData(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    // The caller owns the returned data from here on, and the item is left without any.
    return node ? node->m_pData.release() : nullptr;
}

bool wxTreeListCtrl::IsItemChecked(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node && node->m_bChecked;
}

void wxTreeListCtrl::SetItemChecked(const wxTreeItemId& item, bool checked)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // No event is sent, also when a click on the check box leads here.
    node->m_bChecked = checked;
    m_pMain->Refresh();
}

// Expanding

void wxTreeListCtrl::Expand(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    if (!node || node->m_bExpanded)
        return;
    node->m_bExpanded = true;
    Changed();
}

void wxTreeListCtrl::Collapse(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    // AddRoot opens a hidden root and this test keeps it open.
    if (!node || !node->m_bExpanded || (node == m_pRoot.get() && HasFlag(wxTR_HIDE_ROOT)))
        return;
    node->m_bExpanded = false;
    Changed();
}

void wxTreeListCtrl::Toggle(const wxTreeItemId& item)
{
    if (IsExpanded(item))
        Collapse(item);
    else
        Expand(item);
}

void wxTreeListCtrl::ExpandAll(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // Leaves are marked open too, so children added to them later show at once. Each recursive
    // call ends in Changed, so freezing the control around a large tree has the rows sized once
    // instead of once per node.
    node->m_bExpanded = true;
    for (auto& child : node->m_children)
        ExpandAll(IdOf(child.get()));
    Changed();
}

void wxTreeListCtrl::SortChildren(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // Sorts the direct children only, by the first text and with regard to case; equal texts keep
    // their order. Each node has m_texts[0], because AddRoot and DoInsert add it and SetItemText
    // only ever grows the vector.
    std::stable_sort(node->m_children.begin(), node->m_children.end(),
                     [](const std::unique_ptr<TreeListNode>& a,
                        const std::unique_ptr<TreeListNode>& b) {
                         return a->m_texts[0].Cmp(b->m_texts[0]) < 0;
                     });
    Changed();
}

bool wxTreeListCtrl::IsExpanded(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node && node->m_bExpanded;
}

// Lists the nodes that have a row, from top to bottom, and reuses the list until m_bVisibleValid
// is cleared. The reference returned is to that cache, so its contents change under a caller that
// holds it across a change to the tree.
const std::vector<TreeListNode*>& wxTreeListCtrl::VisibleRows() const
{
    if (m_bVisibleValid)
        return m_visible;
    m_visible.clear();
    if (m_pRoot)
    {
        // Children are pushed in reverse to come off the stack in list order. For an open root
        // with children A and B, where A is open over A1, the rows are root, A, A1, B. A closed
        // node's children are never pushed.
        std::vector<TreeListNode*> stack;
        if (HasFlag(wxTR_HIDE_ROOT))
            for (auto it = m_pRoot->m_children.rbegin(); it != m_pRoot->m_children.rend(); ++it)
                stack.push_back(it->get());
        else
            stack.push_back(m_pRoot.get());
        while (!stack.empty())
        {
            TreeListNode* node = stack.back();
            stack.pop_back();
            m_visible.push_back(node);
            if (node->m_bExpanded)
                for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
                    stack.push_back(it->get());
        }
    }
    m_bVisibleValid = true;
    return m_visible;
}

// Selection

bool wxTreeListCtrl::IsSelected(const wxTreeItemId& item) const
{
    TreeListNode* node = Node(item);
    return node && node->m_bSelected;
}

wxTreeItemId wxTreeListCtrl::GetSelection() const
{
    return IdOf(m_pCurrent);
}

size_t wxTreeListCtrl::GetSelections(wxArrayTreeItemIds& items) const
{
    items.clear();
    // The walk gives list order, on which CanMoveUp and CanMoveDown rely: the front is the topmost
    // selected item and the back the lowest. Selected items under collapsed parents are included.
    WalkTree(m_pRoot.get(), [&items](TreeListNode* node) {
        if (node->m_bSelected)
            items.push_back(IdOf(node));
        return true;
    });
    return items.size();
}

void wxTreeListCtrl::UnselectAll()
{
    // Covers collapsed subtrees too. Neither this nor Unselect sends selection events.
    WalkTree(m_pRoot.get(), [](TreeListNode* node) {
        node->m_bSelected = false;
        return true;
    });
    m_pCurrent = nullptr;
    m_pMain->Refresh();
}

void wxTreeListCtrl::Unselect()
{
    // Switches off the current item alone; others in a multiple selection stay selected.
    if (m_pCurrent)
        m_pCurrent->m_bSelected = false;
    m_pCurrent = nullptr;
    m_pMain->Refresh();
}

void wxTreeListCtrl::SelectItem(const wxTreeItemId& item, const wxTreeItemId& last,
                                bool unselectOthers)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    // A veto leaves both the selection and the current item as they were.
    if (!SendEvent(wxEVT_TREE_SEL_CHANGING, item, IdOf(m_pCurrent)))
        return;
    // Read after the first event, since its handler may have changed the current item.
    const wxTreeItemId old = IdOf(m_pCurrent);
    // Without wxTR_MULTIPLE the other items are always unselected, whatever the caller asked for.
    ApplySelection(node, Node(last), unselectOthers || !HasFlag(wxTR_MULTIPLE));
    SendEvent(wxEVT_TREE_SEL_CHANGED, item, old);
}

void wxTreeListCtrl::ApplySelection(TreeListNode* item, TreeListNode* last, bool unselectOthers)
{
    if (unselectOthers)
        WalkTree(m_pRoot.get(), [](TreeListNode* node) {
            node->m_bSelected = false;
            return true;
        });
    if (last && last != item)
    {
        // The range runs in list order whichever end comes first.
        bool bInside = false;
        // With A, B, C, D in list order, item D and last B: B turns bInside on, C is taken because
        // of it, and D turns it off but is still taken as an end.
        WalkTree(m_pRoot.get(), [&](TreeListNode* node) {
            const bool bEnd = node == item || node == last;
            if (bEnd)
                bInside = !bInside;
            if (bInside || bEnd)
                node->m_bSelected = true;
            return true;
        });
    }
    else if (unselectOthers)
        item->m_bSelected = true;
    else
        item->m_bSelected = !item->m_bSelected;
    // The item becomes current even if the toggle above has just switched it off, so current does
    // not imply selected. That is why OnEditTimer tests both.
    m_pCurrent = item;
    m_pMain->Refresh();
}

bool wxTreeListCtrl::CanDelete() const
{
    wxArrayTreeItemIds items;
    return GetSelections(items) > 0;
}

bool wxTreeListCtrl::CanMoveUp() const
{
    wxArrayTreeItemIds items;
    // Judged by the topmost selected item alone: it must have a sibling above it.
    return GetSelections(items) > 0 && GetPrevSibling(items.front()).IsOk();
}

bool wxTreeListCtrl::CanMoveDown() const
{
    wxArrayTreeItemIds items;
    return GetSelections(items) > 0 && GetNextSibling(items.back()).IsOk();
}

// Tells where target lies relative to the selection, in list order: -1 before the first selected
// item, 0 from the first up to the last, 1 from the last on. With B and D selected among A to E, A
// gives -1, B and C give 0, D and E give 1. A single selected item gives 1 for itself. The array
// must be in list order, as GetSelections fills it.
int wxTreeListCtrl::JudgePos(const wxArrayTreeItemIds& selected, const wxTreeItemId& target) const
{
    int pos = -1;
    if (selected.empty())
        return pos;
    WalkTree(m_pRoot.get(), [&](TreeListNode* node) {
        if (IdOf(node) == selected.front())
            pos = 0;
        if (IdOf(node) == selected.back())
            pos = 1;
        return IdOf(node) != target;
    });
    return pos;
}

// Events

bool wxTreeListCtrl::SendEvent(wxEventType type, const wxTreeItemId& item,
                               const wxTreeItemId& oldItem, const wxPoint& point,
                               const wxString& label, bool cancelled, int column)
{
    wxTreeEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetItem(item);
    event.SetOldItem(oldItem);
    event.SetPoint(point);
    event.SetLabel(label);
    event.SetEditCanceled(cancelled);
    event.SetInt(column);
    GetEventHandler()->ProcessEvent(event);
    // An event that nobody handles stays allowed, so only an explicit veto makes this false. The
    // column travels as the event's integer.
    return event.IsAllowed();
}

// Editing

void wxTreeListCtrl::EditLabel(const wxTreeItemId& item, int column)
{
    TreeListNode* node = Node(item);
    if (!node || !IsColumnEditable(column))
        return;
    // There is one editor at a time: an open one is cancelled, and a delayed edit still waiting is
    // dropped so that it cannot replace this one.
    EndEdit(true);
    m_pEditTimer->Stop();
    m_pEditPending = nullptr;
    // Scrolling comes first, because the rectangle taken below depends on the scroll position.
    EnsureVisible(item);
    EnsureColumnVisible(column);
    m_pEditNode = node;
    m_nEditColumn = column;
    const wxRect cell = GetCellRect(item, column);
    // At least 20 pixels wide, so that a very narrow column still gives a field to type in.
    m_pEdit = new wxTextCtrl(m_pMain, wxID_ANY, GetItemText(item, column), cell.GetPosition(),
                             wxSize(std::max(20, cell.width), cell.height),
                             wxTE_PROCESS_ENTER | wxBORDER_SIMPLE);
    m_pEdit->Hide();
    // The owner may veto, or prepare the editor (validator, caret).
    if (!SendEvent(wxEVT_TREE_BEGIN_LABEL_EDIT, item, wxTreeItemId(), wxPoint(),
                   GetItemText(item, column), false, column))
    {
        m_pEdit->Destroy();
        m_pEdit = nullptr;
        m_pEditNode = nullptr;
        return;
    }
    // Before the window's own keys: in a dialog, Escape would cancel the dialog.
    m_pEdit->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            EndEdit(false);
        else if (event.GetKeyCode() == WXK_ESCAPE)
            EndEdit(true);
        else
            event.Skip();
    });
    // At once, so that a button that took the focus finds the cell's new text.
    m_pEdit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        EndEdit(false);
    });
    m_pEdit->Show();
    m_pEdit->SetFocus();
}

void wxTreeListCtrl::EndEdit(bool cancelled)
{
    if (!m_pEdit)
        return;
    wxTextCtrl* edit = m_pEdit;
    TreeListNode* node = m_pEditNode;
    // Cleared before Hide and SetFocus. The focus loss these can cause calls EndEdit again, which
    // then finds no editor and returns, so the end event goes out once.
    m_pEdit = nullptr;
    m_pEditNode = nullptr;
    const wxString label = edit->GetValue();
    // Asked before hiding, which can move the focus. The rows take the focus back only if the
    // editor still had it, so a window the user has clicked meanwhile keeps it.
    const bool hadFocus = wxWindow::FindFocus() == edit;
    edit->Hide();
    // The editor may be the window whose event ends the edit: it goes once that is done.
    wxTheApp->ScheduleForDestruction(edit);
    if (hadFocus)
        m_pMain->SetFocus();
    if (!node)
        return;
    const bool bAllowed = SendEvent(wxEVT_TREE_END_LABEL_EDIT, IdOf(node), wxTreeItemId(),
                                    wxPoint(), label, cancelled, m_nEditColumn);
    // Until here the cell holds its old text, so a handler finds the new one only in the event's
    // label. A veto or a cancelled edit leaves the old text in place.
    if (!cancelled && bAllowed)
        SetItemText(IdOf(node), m_nEditColumn, label);
}

void wxTreeListCtrl::OnEditTimer()
{
    TreeListNode* node = m_pEditPending;
    m_pEditPending = nullptr;
    // During the delay the selection may have moved on. ForgetNode clears the pending node if it
    // is deleted, so the pointer is either valid or null here.
    if (node && node == m_pCurrent && node->m_bSelected)
        EditLabel(IdOf(node), m_nEditPendingColumn);
}

void wxTreeListCtrl::Activate(TreeListNode* node, const wxPoint& point, int column)
{
    wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, GetId());
    event.SetEventObject(this);
    event.SetItem(IdOf(node));
    event.SetPoint(point);
    event.SetInt(column);
    // Sent by hand because the result of ProcessEvent is needed: a handler that deals with the
    // activation prevents the edit, and one that skips the event lets it go on.
    if (GetEventHandler()->ProcessEvent(event) || !HasFlag(wxTR_EDIT_LABELS))
        return;
    // Falls back to the first editable column when the one clicked is not editable. If there is
    // none, the index is -1 and EditLabel returns at once.
    EditLabel(IdOf(node), IsColumnEditable(column) ? column : GetFirstEditableColumn());
}

// Geometry

int wxTreeListCtrl::Level(const TreeListNode* node) const
{
    int level = 0;
    for (const TreeListNode* walk = node->m_pParent; walk; walk = walk->m_pParent)
        ++level;
    // Items directly under the root count one parent; when the root is hidden that one is taken
    // off, so they start without an indent.
    return HasFlag(wxTR_HIDE_ROOT) ? level - 1 : level;
}

wxTreeListCtrl::CellLayout wxTreeListCtrl::Layout(const TreeListNode* node) const
{
    CellLayout cell;
    const int height = GetRowHeight();
    // Rectangles are relative to the row's top, x to the unscrolled canvas. At level 1 with
    // expander, check box and picture, x runs 18 for the expander, 36 for the box, 54 for the
    // picture and 72 for the text.
    int x = 2 + Level(node) * kIndent;
    if (HasFlag(wxTR_HAS_BUTTONS))
    {
        if (!node->m_children.empty())
            cell.m_rectButton = wxRect(x, (height - kPictureSize) / 2, kPictureSize, kPictureSize);
        // The space is kept for a row without children as well, so that texts on the same level
        // line up.
        x += kPictureSize + 2;
    }
    if (HasFlag(wxTR_CHECKBOX))
    {
        cell.m_rectCheck = wxRect(x, (height - kPictureSize) / 2, kPictureSize, kPictureSize);
        x += kPictureSize + 2;
    }
    cell.m_nImageX = x;
    if (m_pImages && !node->m_images.empty() && node->m_images[0] >= 0)
        x += kPictureSize + 2;
    cell.m_nTextX = x;
    return cell;
}

// Gives the row in the canvas's window coordinates, so the result moves with scrolling. It is
// empty for an item without a row, such as one under a collapsed parent.
wxRect wxTreeListCtrl::GetRowRect(const wxTreeItemId& item) const
{
    const auto& rows = VisibleRows();
    const auto it = std::find(rows.begin(), rows.end(), Node(item));
    if (it == rows.end())
        return wxRect();
    const int y = int(it - rows.begin()) * GetRowHeight();
    // Reaches across the whole window when the columns are narrower than it.
    const int width = std::max(TotalColumnWidth(), m_pMain->GetClientSize().x);
    return wxRect(m_pMain->CalcScrolledPosition(wxPoint(0, y)), wxSize(width, GetRowHeight()));
}

wxRect wxTreeListCtrl::GetCellRect(const wxTreeItemId& item, int column) const
{
    const wxRect row = GetRowRect(item);
    if (row.IsEmpty() || column < 0 || size_t(column) >= m_columns.size())
        return wxRect();
    int left = ColumnLeft(column);
    const int right = left + m_columns[column].m_nWidth;
    // The first column's text starts after the row's expander, box and picture.
    if (column == 0)
        left = std::min(right, Layout(Node(item)).m_nTextX);
    // If the first column is narrower than what precedes its text, left was capped at right, and
    // the width is 0 rather than negative.
    return wxRect(row.x + left, row.y, right - left, row.height);
}

wxTreeItemId wxTreeListCtrl::HitTest(const wxPoint& point) const
{
    int column;
    return HitTest(point, column);
}

wxTreeItemId wxTreeListCtrl::HitTest(const wxPoint& point, int& column) const
{
    const wxPoint logical = m_pMain->CalcUnscrolledPosition(point);
    // Stays -1 for a point to the right of the last column; the row may still be found.
    column = -1;
    for (int i = 0, left = 0; i < int(m_columns.size()) && column < 0; ++i)
    {
        left += m_columns[i].m_nWidth;
        if (logical.x < left)
            column = i;
    }
    // Integer division rounds towards zero, so without this test a point just above the first row
    // would count as row 0. Such points occur while the mouse is captured.
    if (logical.y < 0)
        return wxTreeItemId();
    const size_t row = size_t(logical.y / GetRowHeight());
    const auto& rows = VisibleRows();
    return row < rows.size() ? IdOf(rows[row]) : wxTreeItemId();
}

void wxTreeListCtrl::EnsureColumnVisible(int column)
{
    int unit = 0;
    m_pMain->GetScrollPixelsPerUnit(&unit, nullptr);
    if (unit <= 0)
        return;
    // With 10-pixel units and a 200-pixel window at 0, a column from 150 to 260 scrolls to unit
    // min(15, 6) = 6, which brings 60 to 260 into sight. Rounding up keeps the right edge from
    // being cut. The column must be a valid index.
    const int left = ColumnLeft(column);
    const int right = left + m_columns[column].m_nWidth;
    const int shown = m_pMain->GetViewStart().x * unit;
    const int width = m_pMain->GetClientSize().x;
    // A column wider than the window shows its left part.
    if (left < shown)
        m_pMain->Scroll(left / unit, -1);
    else if (right > shown + width)
        m_pMain->Scroll(std::min(left / unit, (right - width + unit - 1) / unit), -1);
}

void wxTreeListCtrl::EnsureVisible(const wxTreeItemId& item)
{
    TreeListNode* node = Node(item);
    if (!node)
        return;
    for (TreeListNode* walk = node->m_pParent; walk; walk = walk->m_pParent)
        walk->m_bExpanded = true;
    // Scrolling needs the rows' size now, frozen or not.
    m_bVisibleValid = false;
    ApplyRows();
    const auto& rows = VisibleRows();
    const auto it = std::find(rows.begin(), rows.end(), node);
    // A hidden root has no row to scroll to.
    if (it == rows.end())
        return;
    const int row = int(it - rows.begin());
    int firstX, firstY;
    m_pMain->GetViewStart(&firstX, &firstY);
    // Whole rows that fit, but at least one. With 10 shown from row 0, row 12 scrolls the view to
    // 12 - 10 + 1 = 3 and so becomes the last one in sight.
    const int shown = std::max(1, m_pMain->GetClientSize().y / GetRowHeight());
    if (row < firstY)
        m_pMain->Scroll(-1, row);
    else if (row >= firstY + shown)
        m_pMain->Scroll(-1, row - shown + 1);
}

// Drawing and input

void wxTreeListCtrl::OnPaintMain(wxDC& dc)
{
    // The device context already carries the scroll offset, so everything below is drawn at
    // unscrolled positions.
    dc.SetBackground(wxBrush(m_pMain->GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    const int height = GetRowHeight();
    const auto& rows = VisibleRows();
    const int rowWidth = std::max(TotalColumnWidth(), m_pMain->GetClientSize().x);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const wxColour lines = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    wxRendererNative& renderer = wxRendererNative::Get();
    // Only the rows in sight: a long list would otherwise lay out every label each paint.
    int top = 0;
    m_pMain->CalcUnscrolledPosition(0, 0, nullptr, &top);
    // For rows of 20 pixels, a top of 40 and a window 110 high, this gives first 2 and end 150 /
    // 20 + 1 = 8, so rows 2 to 7 are drawn, the last one cut off by the window's edge.
    const size_t first = size_t(std::max(0, top / height));
    const size_t end =
        std::min(rows.size(), size_t((top + m_pMain->GetClientSize().y) / height + 1));
    for (size_t i = first; i < end; ++i)
    {
        TreeListNode* node = rows[i];
        const int y = int(i) * height;
        if (node->m_bSelected)
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(highlight));
            dc.DrawRectangle(0, y, rowWidth, height);
        }
        dc.SetTextForeground(node->m_bSelected ? highlightText : GetForegroundColour());
        const CellLayout cell = Layout(node);
        if (!cell.m_rectButton.IsEmpty())
        {
            wxRect button = cell.m_rectButton;
            button.Offset(0, y);
            // Order of the pictures in the button list: closed, closed and selected, open, open
            // and selected. If the list is too short for the index, the native expander is drawn
            // instead.
            const int index = (node->m_bExpanded ? 2 : 0) + (node->m_bSelected ? 1 : 0);
            if (m_pButtons && index < m_pButtons->GetImageCount())
                m_pButtons->Draw(index, dc, button.x, button.y, wxIMAGELIST_DRAW_TRANSPARENT);
            else
                renderer.DrawTreeItemButton(m_pMain, dc, button,
                                            node->m_bExpanded ? int(wxCONTROL_EXPANDED) : 0);
        }
        if (!cell.m_rectCheck.IsEmpty())
        {
            wxRect check = cell.m_rectCheck;
            check.Offset(0, y);
            renderer.DrawCheckBox(m_pMain, dc, check, node->m_bChecked ? int(wxCONTROL_CHECKED) : 0);
        }
        int x = 0;
        for (size_t c = 0; c < m_columns.size(); ++c)
        {
            const Column& column = m_columns[c];
            int textX = x + 2;
            if (c == 0)
            {
                const int image = node->m_images.empty() ? -1 : node->m_images[0];
                if (m_pImages && image >= 0 && image < m_pImages->GetImageCount())
                    m_pImages->Draw(image, dc, cell.m_nImageX, y + (height - kPictureSize) / 2,
                                    wxIMAGELIST_DRAW_TRANSPARENT);
                textX = cell.m_nTextX;
            }
            const wxString text = c < node->m_texts.size() ? node->m_texts[c] : wxString();
            // The width is floored at 0 for a column too narrow to reach its own text position.
            const wxRect area(textX, y, std::max(0, x + column.m_nWidth - textX - 2), height);
            wxDCClipper clip(dc, area);
            dc.DrawLabel(text, area, column.m_nAlign | int(wxALIGN_CENTER_VERTICAL));
            x += column.m_nWidth;
            if (HasFlag(wxTR_COLUMN_LINES))
            {
                dc.SetPen(wxPen(lines));
                dc.DrawLine(x - 1, y, x - 1, y + height);
            }
        }
        if (HasFlag(wxTR_ROW_LINES))
        {
            dc.SetPen(wxPen(lines));
            dc.DrawLine(0, y + height - 1, rowWidth, y + height - 1);
        }
    }
}

void wxTreeListCtrl::OnMainMouse(wxMouseEvent& event)
{
    const wxPoint pos = event.GetPosition();
    int column;
    const wxTreeItemId item = HitTest(pos, column);
    TreeListNode* node = Node(item);
    const wxEventType type = event.GetEventType();

    if (type == wxEVT_MOTION)
    {
        // Motion matters only between a press on a row and the start of a drag.
        if (!event.LeftIsDown() || !m_pPressed || m_bDragging)
            return;
        // Movements of up to 3 pixels, both axes added, still count as a click: 2 across and 1
        // down does, 2 and 2 starts a drag.
        if (std::abs(pos.x - m_ptPress.x) + std::abs(pos.y - m_ptPress.y) < 4)
            return;
        // Once the pointer has moved this far, the release must neither reduce the selection nor
        // start an edit.
        m_bPendingSelect = false;
        m_bPressOnSelected = false;
        wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, GetId());
        begin.SetEventObject(this);
        begin.SetItem(IdOf(m_pPressed));
        begin.SetPoint(m_ptPress);
        begin.Veto(); // a drag happens only when the owner allows it
        GetEventHandler()->ProcessEvent(begin);
        // Cleared whether or not the drag is allowed, so one press asks the owner at most once.
        m_pPressed = nullptr;
        if (!begin.IsAllowed())
            return;
        m_bDragging = true;
        // With the mouse captured, the release arrives here even when it happens outside the
        // window.
        if (!m_pMain->HasCapture())
            m_pMain->CaptureMouse();
        return;
    }
    if (type == wxEVT_LEFT_UP)
    {
        if (m_bDragging)
        {
            m_bDragging = false;
            if (m_pMain->HasCapture())
                m_pMain->ReleaseMouse();
            // The item is the row under the pointer, which is invalid when the drag ends beside
            // the rows.
            SendEvent(wxEVT_TREE_END_DRAG, item, wxTreeItemId(), pos);
        }
        else if (m_bPendingSelect && node && node == m_pPressed)
            SelectItem(item);
        // A press on the row that was already the only selected one, released in the same editable
        // cell, asks for an edit.
        if (m_bPressOnSelected && node && node == m_pPressed && column == m_nPressColumn &&
            HasFlag(wxTR_EDIT_LABELS) && IsColumnEditable(column))
        {
            m_pEditPending = node;
            m_nEditPendingColumn = column;
            // Waits at least as long as a double click may take, so that its second press can stop
            // the timer and activate the row instead. The fixed minimum also covers a system that
            // reports no double-click time.
            m_pEditTimer->StartOnce(
                std::max(kEditDelayMs, wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC)));
        }
        m_bPendingSelect = false;
        m_bPressOnSelected = false;
        m_pPressed = nullptr;
        return;
    }

    // Any other press is no click that edits.
    m_pEditTimer->Stop();
    m_pEditPending = nullptr;
    m_bPressOnSelected = false;
    // An open cell editor loses the focus through this, which ends the edit and keeps its text.
    m_pMain->SetFocus();
    if (!node)
        return;
    if (type == wxEVT_LEFT_DCLICK)
    {
        // No press is left for the release that follows, so it neither selects nor starts an edit.
        m_pPressed = nullptr;
        Activate(node, pos, column);
        return;
    }
    if (type == wxEVT_RIGHT_DOWN)
    {
        // A right click inside the selection keeps it whole, so that a menu can act on all the
        // selected rows.
        if (!node->m_bSelected)
            SelectItem(item);
        SendEvent(wxEVT_TREE_ITEM_RIGHT_CLICK, item, wxTreeItemId(), pos);
        event.Skip(); // the context menu follows
        return;
    }
    // Left press.
    const wxPoint logical = m_pMain->CalcUnscrolledPosition(pos);
    // Layout measures from the row's top, hence the remainder: with rows of 18 pixels, y 40 is 4
    // pixels into row 2.
    const wxPoint inRow(logical.x, logical.y % GetRowHeight());
    const CellLayout cell = Layout(node);
    // A click on the expander or the check box ends here, so it changes neither the selection nor
    // the anchor.
    if (cell.m_rectButton.Contains(inRow))
    {
        Toggle(item);
        return;
    }
    if (cell.m_rectCheck.Contains(inRow))
    {
        SetItemChecked(item, !node->m_bChecked);
        return;
    }
    m_pPressed = node;
    m_ptPress = pos;
    m_nPressColumn = column;
    wxArrayTreeItemIds selected;
    // Decided before the selection changes below, so the click that first selects a row never
    // counts as one that edits it. The walk through the tree for the count comes last and is
    // skipped when a cheaper test fails.
    m_bPressOnSelected = node == m_pCurrent && node->m_bSelected && !event.HasAnyModifiers() &&
                         GetSelections(selected) == 1;
    // A Shift click passes the anchor as the item and the clicked row as the other end. The anchor
    // is left as it is, so further Shift clicks span from the same row; holding Ctrl as well adds
    // the range to the selection.
    const bool bMulti = HasFlag(wxTR_MULTIPLE);
    if (bMulti && event.ShiftDown() && m_pAnchor)
        SelectItem(IdOf(m_pAnchor), item, !event.ControlDown());
    else if (bMulti && event.ControlDown())
    {
        // Switches this one row on or off and leaves the others alone.
        SelectItem(item, wxTreeItemId(), false);
        m_pAnchor = node;
    }
    else if (node->m_bSelected && bMulti)
    {
        // Keep a multiple selection for a drag; a plain click selects the row alone.
        m_bPendingSelect = true;
        m_pAnchor = node;
    }
    else
    {
        SelectItem(item);
        m_pAnchor = node;
    }
}

void wxTreeListCtrl::OnMainKey(wxKeyEvent& event)
{
    // The owner sees the key first, on the control itself.
    wxKeyEvent copy(event);
    // The copy appears to come from the control, so handlers bound there for its id receive it.
    // Its skip flag is cleared first, so that a set flag afterwards can only come from a handler.
    copy.SetEventObject(this);
    copy.SetId(GetId());
    copy.Skip(false);
    if (GetEventHandler()->ProcessEvent(copy) && !copy.GetSkipped())
        return;
    // Character events are only offered to the owner; the navigation below works on key presses.
    if (event.GetEventType() != wxEVT_KEY_DOWN)
    {
        event.Skip();
        return;
    }
    {
        wxTreeEvent keyEvent(wxEVT_TREE_KEY_DOWN, GetId());
        keyEvent.SetEventObject(this);
        keyEvent.SetKeyEvent(event);
        // Sent as a notice: the result is not looked at, so a handler cannot stop the navigation
        // this way.
        GetEventHandler()->ProcessEvent(keyEvent);
    }
    // Fetched after the events, whose handlers may have changed the tree.
    const auto& rows = VisibleRows();
    if (rows.empty())
        return;
    const auto it = std::find(rows.begin(), rows.end(), m_pCurrent);
    // There is no current row at first, after UnselectAll, or when it lies under a collapsed
    // parent. From -1 both Up and Down lead to row 0.
    const int current = it == rows.end() ? -1 : int(it - rows.begin());
    int target = current;
    switch (event.GetKeyCode())
    {
    case WXK_UP:
        target = std::max(0, current - 1);
        break;
    case WXK_DOWN:
        target = std::min(int(rows.size()) - 1, current + 1);
        break;
    case WXK_HOME:
        target = 0;
        break;
    case WXK_END:
        target = int(rows.size()) - 1;
        break;
    case WXK_LEFT:
        if (m_pCurrent)
            Collapse(IdOf(m_pCurrent));
        return;
    case WXK_RIGHT:
        if (m_pCurrent)
            Expand(IdOf(m_pCurrent));
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Column -1 is never editable, so an edit started from the keyboard uses the first
        // editable column.
        if (m_pCurrent)
            Activate(m_pCurrent, wxPoint(), -1);
        return;
    case WXK_F2:
        if (m_pCurrent && HasFlag(wxTR_EDIT_LABELS))
            EditLabel(IdOf(m_pCurrent), GetFirstEditableColumn());
        return;
    default:
        // Other keys go on to default handling, without which a character event might never
        // follow.
        event.Skip();
        return;
    }
    // At either end of the list the target equals the current row, so no selection events are
    // sent.
    if (target >= 0 && target != current)
    {
        SelectItem(IdOf(rows[target]));
        // Moves the anchor along, so a later Shift click spans from the row reached with the keys.
        m_pAnchor = rows[target];
        EnsureVisible(IdOf(rows[target]));
    }
}
} // namespace qm
