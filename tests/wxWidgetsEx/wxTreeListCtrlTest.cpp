/*
 * Exercises a tree list with several columns by three routes: direct calls, synthetic events sent
 * to its main window, and real pointer and keyboard input through UiDriving. The fixture's Build
 * makes the list and records the tree events that climb to the frame, and a test then compares
 * selection, texts and event counts after each gesture. Handlers that a test binds on the tree run
 * before the frame's recorder, so one that does not skip its event also hides it from the counts.
 * Real input goes to whatever has the focus, which makes the order of those steps matter.
 */
#include "Http/UiDriving.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/frame.h>
#include <wx/headerctrl.h>
#include <wx/imaglist.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/wupdlock.h>

namespace
{
// Carries the row's number so that a test can tell which data came back. The tree takes ownership
// of it, so nothing here deletes it.
struct RowData : wxTreeItemData
{
    explicit RowData(int value) : m_nValue(value) {}
    int m_nValue;
};
} // namespace

class TreeListCtrlTest : public ControlTest
{
protected:
    // Four rows A..D under a hidden root, as the scene list has them.
    void Build(long extraStyle = 0)
    {
        // The id 6405 is checked again in the recorder, which proves that events carry the tree's
        // id and not that of an inner window.
        m_pTree = new qm::wxTreeListCtrl(Frame(), 6405, wxDefaultPosition, wxSize(400, 300),
                                         wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS |
                                             wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | extraStyle);
        m_pTree->AddColumn(wxT("Scene Name"), 100);
        m_pTree->AddColumn(wxT("Image Type"), 100);
        m_pTree->AddColumn(wxT("Image Name"), 100);
        // Column 0 can be edited from here on; a test that wants another must turn it on itself.
        m_pTree->SetColumnEditable(0);
        m_root = m_pTree->AddRoot(wxT("Root"));
        for (int i = 0; i < 4; ++i)
        {
            m_rows[i] = m_pTree->AppendItem(m_root, wxString(wxUniChar('A' + i)), -1, -1,
                                            new RowData(i));
            m_pTree->SetItemText(m_rows[i], 1, wxT("Spherical"));
        }
        // One recorder serves the whole list of event types. It skips each event so that recording
        // does not count as handling it, which matters for activation: an activation nobody takes
        // starts an edit.
        for (wxEventType type : {wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED,
                                 wxEVT_TREE_ITEM_ACTIVATED, wxEVT_TREE_BEGIN_DRAG,
                                 wxEVT_TREE_END_DRAG, wxEVT_TREE_BEGIN_LABEL_EDIT,
                                 wxEVT_TREE_END_LABEL_EDIT})
            Frame()->Bind(wxEventTypeTag<wxTreeEvent>(type), [this](wxTreeEvent& e) {
                EXPECT_EQ(6405, e.GetId());
                m_events.push_back(e.GetEventType());
                m_lastItem = e.GetItem();
                e.Skip();
            });
    }
    // In the main window's coordinates, at x 60 inside the first column, which is 100 wide. The
    // row's rectangle is asked for at each call, so scrolling or resizing is taken into account.
    wxPoint RowPoint(int row) const
    {
        const wxRect rect = m_pTree->GetRowRect(m_rows[row]);
        return wxPoint(60, rect.y + rect.height / 2);
    }
    // Gives the texts in the order GetSelections has them, which is list order and not the order
    // of selecting.
    std::vector<wxString> Selected() const
    {
        wxArrayTreeItemIds items;
        m_pTree->GetSelections(items);
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : items)
            texts.push_back(m_pTree->GetItemText(item));
        return texts;
    }
    int Count(wxEventType type) const { return int(std::count(m_events.begin(), m_events.end(), type)); }
    // The middle of the cell, which may lie outside the window when a column is very wide.
    wxPoint CellPoint(int row, int column) const
    {
        const wxRect cell = m_pTree->GetCellRect(m_rows[row], column);
        return wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2);
    }
    // The column of the open editor, -1 when none opens within the time a click waits.
    int EditedColumn() const
    {
        // The editor may open late, after the time for a double click, so a single look would miss
        // it. An expected -1 costs the full wait.
        UiDriving::SettleUntil([this] { return m_pTree->GetEditControl() != nullptr; },
                               std::chrono::milliseconds(1000));
        wxTextCtrl* edit = m_pTree->GetEditControl();
        if (!edit)
            return -1;
        int column = -1;
        // The column is found from where the editor stands, not from what the tree says it edits.
        // Two pixels inward keep the point off the cell's edge.
        m_pTree->HitTest(edit->GetPosition() + wxPoint(2, 2), column);
        return column;
    }
    // Types a real key, which goes to the focused window, unlike Key, which is given its target.
    static void Press(int key)
    {
        wxUIActionSimulator input;
        input.Char(key);
        UiDriving::Settle();
    }

    qm::wxTreeListCtrl* m_pTree = nullptr;
    wxTreeItemId m_root;
    wxTreeItemId m_rows[4];
    std::vector<wxEventType> m_events;
    wxTreeItemId m_lastItem;
};

TEST_F(TreeListCtrlTest, RowsHoldTextsImagesAndData)
{
    Build();
    EXPECT_EQ(3u, m_pTree->GetColumnCount());
    // Four rows and the hidden root, which counts as an item though it is no row.
    EXPECT_EQ(5u, m_pTree->GetCount());
    EXPECT_EQ(wxT("Spherical"), m_pTree->GetItemText(m_rows[2], 1));
    EXPECT_EQ(wxString(), m_pTree->GetItemText(m_rows[2], 2));
    EXPECT_EQ(2, static_cast<RowData*>(m_pTree->GetItemData(m_rows[2]))->m_nValue);
    m_pTree->SetItemImage(m_rows[1], 3);
    EXPECT_EQ(3, m_pTree->GetItemImage(m_rows[1]));

    // The cookie keeps the place between GetFirstChild and GetNextChild, so both need the same
    // one.
    wxTreeItemIdValue cookie;
    EXPECT_EQ(m_rows[0], m_pTree->GetFirstChild(m_root, cookie));
    EXPECT_EQ(m_rows[1], m_pTree->GetNextChild(m_root, cookie));
    EXPECT_EQ(m_rows[3], m_pTree->GetLastChild(m_root));
    EXPECT_EQ(m_rows[2], m_pTree->GetNext(m_rows[1]));
    EXPECT_FALSE(m_pTree->GetPrev(m_rows[0]).IsOk()) << "the hidden root is no row";
    EXPECT_EQ(m_rows[0], m_pTree->HitTest(RowPoint(0))) << "first row at the top";

    // The second argument is the item to insert after, so the new row stands between B and C until
    // it is deleted.
    const wxTreeItemId inserted = m_pTree->InsertItem(m_root, m_rows[1], wxT("B2"));
    EXPECT_EQ(inserted, m_pTree->GetNextSibling(m_rows[1]));
    m_pTree->Delete(inserted);
    EXPECT_EQ(m_rows[2], m_pTree->GetNextSibling(m_rows[1]));
}

TEST_F(TreeListCtrlTest, SelectItemSendsVetoableEvents)
{
    Build();
    m_pTree->SelectItem(m_rows[1]);
    // The changing event comes first because it can still be vetoed; the changed event tells of
    // what is done.
    EXPECT_EQ((std::vector<wxEventType>{wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED}), m_events);
    EXPECT_EQ(m_rows[1], m_pTree->GetSelection());

    // With false as the last argument the other rows stay selected and the named row is toggled.
    m_pTree->SelectItem(m_rows[3], wxTreeItemId(), false);
    m_pTree->SelectItem(m_rows[0], wxTreeItemId(), false);
    EXPECT_EQ((std::vector<wxString>{wxT("A"), wxT("B"), wxT("D")}), Selected()) << "list order";
    EXPECT_EQ(m_rows[0], m_pTree->GetSelection()) << "the current row is the last selected";

    m_pTree->SelectItem(m_rows[3], wxTreeItemId(), false);
    EXPECT_EQ((std::vector<wxString>{wxT("A"), wxT("B")}), Selected()) << "toggled off";

    // Two items select the stretch between them, B to D, and drop what was selected outside it,
    // here A.
    m_pTree->SelectItem(m_rows[3], m_rows[1]);
    EXPECT_EQ((std::vector<wxString>{wxT("B"), wxT("C"), wxT("D")}), Selected()) << "range";

    // The veto must leave the old selection whole, not clear it before asking.
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGING, [](wxTreeEvent& e) { e.Veto(); });
    m_pTree->SelectItem(m_rows[0]);
    EXPECT_EQ((std::vector<wxString>{wxT("B"), wxT("C"), wxT("D")}), Selected()) << "vetoed";
}

// A list filled while frozen, as an opening fills it, sizes its rows when thawed; scrolling
// to a row needs no thaw.
TEST_F(TreeListCtrlTest, RowsAddedWhileFrozenScrollIntoView)
{
    Build();
    // GetMainWindow hands out a plain window, and the scroll position is reached through its
    // scroll helper base.
    auto* main = dynamic_cast<wxScrollHelperBase*>(m_pTree->GetMainWindow());
    ASSERT_TRUE(main);
    // Measured before the freeze, while the four rows already have their size.
    const int rowHeight = m_pTree->GetRowRect(m_rows[0]).height;
    wxTreeItemId last;
    {
        wxWindowUpdateLocker freeze(m_pTree);
        for (int i = 0; i < 200; ++i)
            last = m_pTree->AppendItem(m_root, wxString::Format("row %d", i));
        m_pTree->EnsureVisible(last);
        // Checked while still frozen: the view must have moved for the last of 200 new rows
        // without waiting for the thaw. The block's end then thaws the list.
        EXPECT_GT(main->GetViewStart().y, 150);
    }
    // The 4 rows from Build and the 200 new ones make 204, so the thawed list must have counted
    // each row once.
    EXPECT_EQ(m_pTree->GetMainWindow()->GetVirtualSize().y, 204 * rowHeight);
    const wxRect shown = m_pTree->GetRowRect(last);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.GetBottom(), m_pTree->GetMainWindow()->GetClientSize().y);
}

TEST_F(TreeListCtrlTest, MoveAndDropQueries)
{
    Build();
    // With nothing selected there is nothing to delete or move.
    EXPECT_FALSE(m_pTree->CanDelete());
    EXPECT_FALSE(m_pTree->CanMoveUp());
    m_pTree->SelectItem(m_rows[0]);
    EXPECT_TRUE(m_pTree->CanDelete());
    EXPECT_FALSE(m_pTree->CanMoveUp());
    EXPECT_TRUE(m_pTree->CanMoveDown());
    m_pTree->SelectItem(m_rows[3]);
    EXPECT_TRUE(m_pTree->CanMoveUp());
    EXPECT_FALSE(m_pTree->CanMoveDown());

    struct Case
    {
        std::vector<int> selected;
        int target;
        int expected;
    };
    // The result is -1 for a target above the selected rows, 0 from the first selected row on, and
    // 1 from the last one down. With rows 1 and 3 selected, target 2 lies between and gives 0.
    // With row 1 alone the target is first and last at once, and the last wins with 1.
    const Case cases[] = {{{1, 2}, 0, -1}, {{1, 2}, 1, 0}, {{1, 3}, 2, 0},
                          {{1, 2}, 2, 1},  {{1, 2}, 3, 1}, {{1}, 1, 1}};
    for (const Case& c : cases)
    {
        wxArrayTreeItemIds selected;
        for (int row : c.selected)
            selected.push_back(m_rows[row]);
        EXPECT_EQ(c.expected, m_pTree->JudgePos(selected, m_rows[c.target])) << "target " << c.target;
    }
}

TEST_F(TreeListCtrlTest, MouseSelectsActivatesAndDrags)
{
    Build();
    wxWindow* main = m_pTree->GetMainWindow();
    Click(main, RowPoint(1));
    EXPECT_EQ(std::vector<wxString>{wxT("B")}, Selected());
    // The Ctrl click adds D and also makes it the anchor, so the Shift click on C below selects C
    // to D and drops B.
    Click(main, RowPoint(3), wxMOD_CONTROL);
    EXPECT_EQ((std::vector<wxString>{wxT("B"), wxT("D")}), Selected());
    Click(main, RowPoint(2), wxMOD_SHIFT);
    EXPECT_EQ((std::vector<wxString>{wxT("C"), wxT("D")}), Selected()) << "range from the anchor";

    Mouse(main, wxEVT_LEFT_DCLICK, RowPoint(2));
    EXPECT_EQ(1, Count(wxEVT_TREE_ITEM_ACTIVATED));
    EXPECT_EQ(m_rows[2], m_lastItem);

    // Without an Allow() the drag does not start.
    Mouse(main, wxEVT_LEFT_DOWN, RowPoint(2), 0, true);
    // The move with the button held is what asks for a drag. The frame records the begin event,
    // but no handler allows it, so the release sends no end event.
    Mouse(main, wxEVT_MOTION, RowPoint(2) + wxPoint(0, 12), 0, true);
    Mouse(main, wxEVT_LEFT_UP, RowPoint(0));
    EXPECT_EQ(1, Count(wxEVT_TREE_BEGIN_DRAG));
    EXPECT_EQ(0, Count(wxEVT_TREE_END_DRAG));

    // This handler does not skip, so the second begin event does not reach the recorder; the end
    // event is what proves that the drag ran.
    m_pTree->Bind(wxEVT_TREE_BEGIN_DRAG, [](wxTreeEvent& e) { e.Allow(); });
    Mouse(main, wxEVT_LEFT_DOWN, RowPoint(2), 0, true);
    EXPECT_EQ((std::vector<wxString>{wxT("C"), wxT("D")}), Selected())
        << "pressing a selected row keeps the block for the drag";
    Mouse(main, wxEVT_MOTION, RowPoint(2) + wxPoint(0, 12), 0, true);
    Mouse(main, wxEVT_LEFT_UP, RowPoint(0));
    EXPECT_EQ(1, Count(wxEVT_TREE_END_DRAG));
    // The release over row 0 decides the item of the end event, not the row where the drag began.
    EXPECT_EQ(m_rows[0], m_lastItem) << "the drop target";

    Click(main, RowPoint(3));
    EXPECT_EQ(std::vector<wxString>{wxT("D")}, Selected()) << "a plain click selects alone";
}

TEST_F(TreeListCtrlTest, LabelEditingAcceptsVetoesAndCancels)
{
    Build();
    // Skips so that the event goes on to the frame after the check.
    m_pTree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [this](wxTreeEvent& e) {
        EXPECT_TRUE(m_pTree->GetEditControl()) << "the editor exists for the owner to prepare";
        e.Skip();
    });
    // Captured by reference, so each edit below can switch the veto before it starts.
    bool bVeto = false;
    m_pTree->Bind(wxEVT_TREE_END_LABEL_EDIT, [&](wxTreeEvent& e) {
        if (bVeto)
            e.Veto();
        e.Skip();
    });

    // Asking for a column that is not editable opens nothing and sends no end event, which the
    // count of three at the end relies on.
    m_pTree->EditLabel(m_rows[1], 1);
    EXPECT_FALSE(m_pTree->GetEditControl()) << "column 1 is not editable";

    m_pTree->EditLabel(m_rows[1]);
    ASSERT_TRUE(m_pTree->GetEditControl());
    EXPECT_EQ(wxT("B"), m_pTree->GetEditControl()->GetValue());
    m_pTree->GetEditControl()->ChangeValue(wxT("Hall"));
    // The key goes to the editor as a char hook, and the edit has ended by the time the call
    // returns.
    Key(m_pTree->GetEditControl(), wxEVT_CHAR_HOOK, WXK_RETURN);
    EXPECT_FALSE(m_pTree->GetEditControl());
    EXPECT_EQ(wxT("Hall"), m_pTree->GetItemText(m_rows[1]));

    bVeto = true;
    m_pTree->EditLabel(m_rows[1]);
    m_pTree->GetEditControl()->ChangeValue(wxT("Kitchen"));
    Key(m_pTree->GetEditControl(), wxEVT_CHAR_HOOK, WXK_RETURN);
    EXPECT_EQ(wxT("Hall"), m_pTree->GetItemText(m_rows[1])) << "vetoed";

    bVeto = false;
    m_pTree->EditLabel(m_rows[1]);
    m_pTree->GetEditControl()->ChangeValue(wxT("Porch"));
    Key(m_pTree->GetEditControl(), wxEVT_CHAR_HOOK, WXK_ESCAPE);
    EXPECT_EQ(wxT("Hall"), m_pTree->GetItemText(m_rows[1])) << "cancelled";
    // The accepted, the vetoed and the cancelled edit each send an end event, so a handler may be
    // called for a text that is dropped.
    EXPECT_EQ(3, Count(wxEVT_TREE_END_LABEL_EDIT));

    m_pTree->EditLabel(m_rows[2]);
    // An editor left open would point at a row that no longer exists. The stored id is stale from
    // here on.
    m_pTree->Delete(m_rows[2]);
    EXPECT_FALSE(m_pTree->GetEditControl()) << "deleting the edited row ends the edit";
}

TEST_F(TreeListCtrlTest, KeysReachOwnerThenMoveSelection)
{
    Build();
    int chars = 0;
    m_pTree->Bind(wxEVT_CHAR, [&](wxKeyEvent&) { ++chars; });
    // Sent to the inner main window but expected at a handler on the tree: owners bind to the tree
    // and need not know its inner windows.
    Key(m_pTree->GetMainWindow(), wxEVT_CHAR, WXK_DELETE);
    EXPECT_EQ(1, chars);

    m_pTree->SelectItem(m_rows[0]);
    Key(m_pTree->GetMainWindow(), wxEVT_KEY_DOWN, WXK_DOWN);
    EXPECT_EQ(std::vector<wxString>{wxT("B")}, Selected());
    Key(m_pTree->GetMainWindow(), wxEVT_KEY_DOWN, WXK_END);
    EXPECT_EQ(std::vector<wxString>{wxT("D")}, Selected());
    Key(m_pTree->GetMainWindow(), wxEVT_KEY_DOWN, WXK_RETURN);
    // Return activates the current row and opens no new selection.
    EXPECT_EQ(1, Count(wxEVT_TREE_ITEM_ACTIVATED));
}

TEST_F(TreeListCtrlTest, ButtonsExpandAndCheckBoxesToggle)
{
    auto* tree = new qm::wxTreeListCtrl(Frame(), wxID_ANY, wxDefaultPosition, wxSize(300, 200),
                                        wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | qm::wxTR_CHECKBOX |
                                            qm::wxTR_NO_HEADER);
    EXPECT_FALSE(tree->GetHeaderWindow()->IsShown());
    tree->AddColumn(wxT("Name"), 150);
    tree->AddColumn(wxT("Type"), 100);
    const wxTreeItemId root = tree->AddRoot(wxT("Root"));
    const wxTreeItemId group = tree->AppendItem(root, wxT("Button"));
    const wxTreeItemId child = tree->AppendItem(group, wxT("btn1"));
    EXPECT_FALSE(tree->IsExpanded(group));
    // A row that is not shown has an empty rectangle, so its height serves as the test for
    // visibility.
    EXPECT_FALSE(tree->GetRowRect(child).height) << "hidden inside a closed group";

    const wxRect groupRow = tree->GetRowRect(group);
    // The x is a margin of 2 plus half of the 16 pixels the expander takes.
    Click(tree->GetMainWindow(), wxPoint(2 + 8, groupRow.y + groupRow.height / 2));
    EXPECT_TRUE(tree->IsExpanded(group)) << "the expander opens the group";
    // Must be asked for after the group opens, since the rectangle was empty before.
    const wxRect childRow = tree->GetRowRect(child);
    ASSERT_GT(childRow.height, 0);

    // The child's box sits one indent right of the group's, after the expander space.
    Click(tree->GetMainWindow(), wxPoint(2 + 16 + 18 + 8, childRow.y + childRow.height / 2));
    EXPECT_TRUE(tree->IsItemChecked(child));
    EXPECT_FALSE(tree->IsSelected(child)) << "a box click does not select";
    tree->SetItemChecked(child, false);
    EXPECT_FALSE(tree->IsItemChecked(child));

    tree->Collapse(group);
    EXPECT_FALSE(tree->GetRowRect(child).height);
    // Works from the hidden root, which has no row or expander of its own.
    tree->ExpandAll(root);
    EXPECT_TRUE(tree->IsExpanded(group));
}

TEST_F(TreeListCtrlTest, HeaderShowsColumnsUnlessHidden)
{
    Build();
    EXPECT_TRUE(m_pTree->GetHeaderWindow()->IsShown());
    EXPECT_EQ(3u, m_pTree->GetHeaderWindow()->GetColumnCount());
    // Changing a width must alter the existing header column; adding a new one would make the
    // count four.
    m_pTree->SetColumnWidth(1, 160);
    EXPECT_EQ(160, m_pTree->GetColumnWidth(1));
    EXPECT_EQ(wxT("Image Type"), m_pTree->GetColumnText(1));
    EXPECT_EQ(3u, m_pTree->GetHeaderWindow()->GetColumnCount()) << "the column was replaced in place";
    EXPECT_GT(m_pTree->GetMainWindow()->GetPosition().y, 0) << "rows start below the header";
}

// Real pointer and keys, as in the toolkit's own lists: a click on an editable cell of the
// selected row edits it once the time for a double click has passed; a double click or
// Return that no handler takes, and F2, edit too; Return or a click elsewhere keeps the
// text, Escape drops it.
TEST_F(TreeListCtrlTest, MouseAndKeysEditTheCellsOfEditableColumns)
{
    using UiDriving::ClickAt;
    using UiDriving::DoubleClickAt;
    Build();
    m_pTree->SetColumnEditable(2);
    wxWindow* main = m_pTree->GetMainWindow();
    // Real input needs the window laid out on screen, so pending events are worked off first.
    UiDriving::Settle();

    ClickAt(main, CellPoint(1, 2));
    EXPECT_EQ(EditedColumn(), -1) << "a click that selects the row does not edit";
    // Row B is selected by now, so the column alone is what stops the edit here. The wait inside
    // EditedColumn also keeps these clicks apart, so that two of them do not make a double click.
    ClickAt(main, CellPoint(1, 1));
    EXPECT_EQ(EditedColumn(), -1) << "the second column is not editable";
    ClickAt(main, CellPoint(1, 2));
    ASSERT_EQ(EditedColumn(), 2);
    UiDriving::TypeInto(m_pTree->GetEditControl(), "b.jpg");
    Press(WXK_RETURN);
    EXPECT_FALSE(m_pTree->GetEditControl());
    EXPECT_EQ(m_pTree->GetItemText(m_rows[1], 2), "b.jpg");
    // The next key is a real one and reaches the list just because the focus came back to it.
    EXPECT_EQ(wxWindow::FindFocus(), main) << "the list has the keys again";

    Press(WXK_F2);
    ASSERT_EQ(EditedColumn(), 0) << "F2 edits the first editable column";
    EXPECT_EQ(m_pTree->GetEditControl()->GetValue(), "B");
    UiDriving::TypeInto(m_pTree->GetEditControl(), "Hall");
    // One click does two things: it ends the open edit with its text kept, and it selects row D.
    // Though column 0 is editable, no new edit opens, since D was not selected before the click.
    ClickAt(main, CellPoint(3, 0));
    EXPECT_EQ(m_pTree->GetItemText(m_rows[1]), "Hall") << "a click elsewhere keeps the text";
    EXPECT_EQ(std::vector<wxString>{"D"}, Selected());
    EXPECT_EQ(EditedColumn(), -1);

    // Nothing here takes the activation: a double click edits the cell it hits, Return
    // the first editable one.
    DoubleClickAt(main, CellPoint(2, 2));
    // The activation is sent first, and the edit follows because no handler took it; the recorder
    // skips and so does not count as taking it.
    EXPECT_EQ(Count(wxEVT_TREE_ITEM_ACTIVATED), 1);
    ASSERT_EQ(EditedColumn(), 2);
    UiDriving::TypeInto(m_pTree->GetEditControl(), "Porch");
    Press(WXK_ESCAPE);
    EXPECT_FALSE(m_pTree->GetEditControl());
    EXPECT_EQ(m_pTree->GetItemText(m_rows[2], 2), "") << "Escape drops the text";
    Press(WXK_RETURN);
    ASSERT_EQ(EditedColumn(), 0);
    Press(WXK_ESCAPE);

    // A list that opens its rows on activation keeps doing so.
    m_pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [](wxTreeEvent&) {});
    DoubleClickAt(main, CellPoint(2, 0));
    EXPECT_EQ(EditedColumn(), -1);
    Press(WXK_RETURN);
    EXPECT_EQ(EditedColumn(), -1);

    // A column beyond the window scrolls into view, the header with it.
    m_pTree->SetColumnWidth(2, 600);
    ClickAt(main, wxPoint(350, CellPoint(2, 2).y));
    ASSERT_EQ(EditedColumn(), 2);
    const wxRect editor = m_pTree->GetEditControl()->GetRect();
    // The column is wider than the window, so its left edge is brought to the window's left edge
    // and the start of the text can be seen.
    EXPECT_EQ(editor.x, 0);
    EXPECT_GT(dynamic_cast<wxScrollHelperBase*>(main)->GetViewStart().x, 0);
    Press(WXK_ESCAPE);
}

TEST_F(TreeListCtrlTest, WithoutEditLabelsNoGestureEdits)
{
    // The style leaves out wxTR_EDIT_LABELS, which the fixture's list has, so this test makes its
    // own list.
    auto* tree = new qm::wxTreeListCtrl(Frame(), wxID_ANY, wxDefaultPosition, wxSize(400, 300),
                                        wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    tree->AddColumn(wxT("Name"), 150, wxALIGN_LEFT, -1, true, true);
    const wxTreeItemId row = tree->AppendItem(tree->AddRoot(wxT("Root")), wxT("Skins"));
    wxWindow* main = tree->GetMainWindow();
    const wxRect cell = tree->GetCellRect(row, 0);
    const wxPoint middle(cell.x + cell.width / 2, cell.y + cell.height / 2);
    UiDriving::Settle();
    UiDriving::ClickAt(main, middle);
    // The second click falls on a row the first has selected, which would edit in a list with
    // label editing.
    UiDriving::ClickAt(main, middle);
    UiDriving::DoubleClickAt(main, middle);
    for (int key : {WXK_F2, WXK_RETURN})
        Press(key);
    // One wait after the whole series is enough for an edit that starts late to show itself.
    EXPECT_FALSE(UiDriving::SettleUntil([tree] { return tree->GetEditControl() != nullptr; },
                                        std::chrono::milliseconds(1000)));
}
