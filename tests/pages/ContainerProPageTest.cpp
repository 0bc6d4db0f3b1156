// The combo box and list box instances of one page class in the main frame: what differs
// between them, the visible row count, the content dialog and values stored as typed.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CContainerProPage.h"
#include "pages/CThumbnailContentDlg.h"
#include "pages/ContentDialogDriving.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "widgets/CComboBoxCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "wxWidgetsEx/wxAutoComboBox.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{
// Items for the sample's two scenes first, so the content dialog adds none of its own.
CThumbDataList Items(int count, int checked)
{
    CThumbDataList items;
    for (int i = 0; i < count; ++i)
    {
        auto item = std::make_shared<CThumbData>();
        item->m_strName = i == 0 ? wxString("Pier")
                          : i == 1 ? wxString("Lighthouse")
                                   : wxString::Format("Gone%d", i);
        // The checked items come first: Items(3, 2) gives Pier and Lighthouse checked and Gone2
        // unchecked.
        item->m_bChecked = i < checked;
        items.push_back(item);
    }
    return items;
}

// Puts one combo box and one list box into the document before each test, so a test can move the
// selection between the two kinds.
class ContainerProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the lines below would go on with a frame that may not be ready.
        if (HasFatalFailure())
            return;
        m_pCombo = static_cast<CComboBoxCtrl*>(Place(new CComboBoxCtrl));
        m_pCombo->SetWidgetName("Combo");
        m_pCombo->SetWidgetRect(wxRect(10, 20, 120, 20));
        m_pList = static_cast<CListBoxCtrl*>(Place(new CListBoxCtrl));
        m_pList->SetWidgetName("List");
        m_pList->SetWidgetRect(wxRect(10, 60, 120, 90));
        // Placing the widgets counts as a change, so the flag is cleared for the tests that ask
        // whether the document was modified.
        m_pDoc->Modify(false);
    }

    CContainerProPage* Page(int id) const
    {
        // Gives null when the page under this id is of another class, so tests can check for the
        // right kind of page.
        return dynamic_cast<CContainerProPage*>(m_pPanel->GetPropertyPage()->GetPage(id));
    }
    CContainerProPage* ShowCombo(const CThumbDataList& items, int visibleRows)
    {
        // The values are set before the selection, because selecting the widget is what loads them
        // into the page.
        m_pCombo->m_dataSet = items;
        m_pCombo->m_nVisibleRow = visibleRows;
        Select({m_pCombo});
        return Page(PROP_COMBO_BOX);
    }
    static void PickAnchor(CContainerProPage* page, int cell)
    {
        // Setting the cell does not tell the page, so the event a click would cause is sent by
        // hand. ProcessEvent handles it before returning, and callers can check the widget at
        // once.
        page->GetAnchorPicker()->m_nSelected = cell;
        wxCommandEvent picked(wxEVT_TICTACTOE_CHANGED, page->GetAnchorPicker()->GetId());
        page->GetAnchorPicker()->GetEventHandler()->ProcessEvent(picked);
    }
    // Answers the content dialog with its OK or Cancel button, changing nothing in it.
    static void Content(CContainerProPage* page, int answer)
    {
        ModalAnswerer answers;
        DriveShown<CThumbnailContentDlg>(answers, [answer](CThumbnailContentDlg& dialog) {
            return ClickButton(dialog, answer);
        });
        EXPECT_TRUE(::Press(page->GetListValuesButton()));
        // Nothing pending means the button really opened the content dialog and the answer was
        // used.
        EXPECT_EQ(answers.GetPending(), 0u);
    }

    CComboBoxCtrl* m_pCombo = nullptr;
    CListBoxCtrl* m_pList = nullptr;
};
} // namespace

TEST_F(ContainerProPageTest, EachInstanceShowsItsKind)
{
    Select({m_pCombo});
    CContainerProPage* combo = Page(PROP_COMBO_BOX);
    ASSERT_TRUE(combo && combo->IsShown());
    // A combo box has a fixed height and a visible row count; a list box is the reverse, with a
    // free height and no row field.
    EXPECT_FALSE(combo->GetGeometryField(CWidgetProPage::FIELD_H)->IsEnabled());
    EXPECT_TRUE(combo->GetRowField()->IsShown());
    EXPECT_EQ(combo->GetNameField()->GetValue(), "Combo");

    Select({m_pList});
    CContainerProPage* list = Page(PROP_LIST_BOX);
    ASSERT_TRUE(list && list->IsShown());
    EXPECT_FALSE(combo->IsShown());
    EXPECT_TRUE(list->GetGeometryField(CWidgetProPage::FIELD_H)->IsEnabled());
    EXPECT_FALSE(list->GetRowField()->IsShown());
    EXPECT_EQ(list->GetGeometryField(CWidgetProPage::FIELD_H)->GetValue(), "90");

    // Each instance applies to its own kind only.
    PickAnchor(list, 5);
    EXPECT_EQ(m_pList->m_nAnchor, 5);
    EXPECT_EQ(Commands(), 1u);
    // The combo page fetched earlier is used again: selecting another kind hides a page but does
    // not destroy it.
    Select({m_pCombo});
    PickAnchor(combo, 2);
    EXPECT_EQ(m_pCombo->m_nAnchor, 2);
    EXPECT_EQ(Commands(), 2u);
    // The list box keeps its 5, so the pick on the combo page did not reach the widget selected
    // before.
    EXPECT_EQ(m_pList->m_nAnchor, 5);
}

TEST_F(ContainerProPageTest, ComboBoxLoadedAtAnotherHeightIsTwentyHighWithoutUndoStep)
{
    m_pCombo->SetWidgetRect(wxRect(10, 20, 120, 30));
    Select({m_pCombo});
    EXPECT_EQ(Page(PROP_COMBO_BOX)->GetGeometryField(CWidgetProPage::FIELD_H)->GetValue(), "20");
    // The correction is written to the widget itself and not just shown in the field, yet it must
    // not count as a user's change.
    EXPECT_EQ(m_pCombo->GetWidgetRect(), wxRect(10, 20, 120, 20));
    EXPECT_EQ(Commands(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(ContainerProPageTest, VisibleRowsFollowTheCheckedItemsAndAreStoredWithinTheItemCount)
{
    CContainerProPage* page = ShowCombo(Items(10, 6), 5);
    EXPECT_EQ(page->GetRowField()->GetValue(), "5") << "the stored count";
    EXPECT_TRUE(page->GetRowField()->IsEnabled());
    // The slider starts at 4 and its range adds 2, so it ends at the six checked items, although
    // the field accepts numbers up to all ten.
    EXPECT_EQ(page->GetRowSlider()->getOffset(), 4);
    EXPECT_EQ(page->GetRowSlider()->getOffset() + page->GetRowSlider()->getMaxRange(), 6);

    // Numbers are held between 4 and the item count of 10: 2 becomes 4 and 50 becomes 10. The
    // cases build on each other, as "x" and "3.5" are ignored and leave the 7 stored just before.
    const struct
    {
        const char* typed;
        int stored;
    } cases[] = {{"2", 4}, {"50", 10}, {"7", 7}, {"x", 7}, {"3.5", 7}};
    for (const auto& c : cases)
    {
        Type(page->GetRowField(), c.typed);
        EXPECT_EQ(m_pCombo->m_nVisibleRow, c.stored) << c.typed;
    }

    // After the content dialog the count is that of the checked items, at most 4.
    const struct
    {
        int items, checked;
        const char* shown;
        bool enabled;
        int stored;
    } contents[] = {{3, 3, "3", false, 3}, {8, 8, "4", true, 4}};
    for (const auto& c : contents)
    {
        // Starts from 7 so that both expected results differ from it and must come from closing
        // the content dialog.
        page = ShowCombo(Items(c.items, c.checked), 7);
        Content(page, wxID_OK);
        EXPECT_EQ(page->GetRowField()->GetValue(), c.shown);
        EXPECT_EQ(page->GetRowField()->IsEnabled(), c.enabled);
        EXPECT_EQ(m_pCombo->m_nVisibleRow, c.stored);
    }
}

TEST_F(ContainerProPageTest, ContentOkIsOneCommandWithNewRecordsAndCancelNone)
{
    // The lists hold pointers, so comparing them compares records by identity. A copy with equal
    // values still differs from this one.
    const CThumbDataList before = Items(3, 2);
    CSceneListCtrl* widgets[] = {m_pCombo, m_pList};
    for (CSceneListCtrl* widget : widgets)
    {
        widget->m_dataSet = before;
        Select({widget});
        CContainerProPage* page = Page(widget == m_pCombo ? PROP_COMBO_BOX : PROP_LIST_BOX);
        // The history goes on from one widget to the next, so each pass counts from its own
        // starting point.
        const size_t commands = Commands();
        Content(page, wxID_CANCEL);
        EXPECT_EQ(Commands(), commands);
        EXPECT_EQ(widget->m_dataSet, before);

        Content(page, wxID_OK);
        EXPECT_EQ(Commands(), commands + 1) << "new records, though nothing was changed";
        EXPECT_NE(widget->m_dataSet, before);
        EXPECT_EQ(widget->m_dataSet.size(), 3u);
    }
    EXPECT_TRUE(m_pDoc->IsModified());
    // The list box was changed last, so its command is undone first and the combo box's second.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pList->m_dataSet, before);
    // The page has to follow the undo too, or its next apply would write the discarded records
    // back.
    EXPECT_EQ(Page(PROP_LIST_BOX)->GetItems(), before);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pCombo->m_dataSet, before);
}

TEST_F(ContainerProPageTest, OpacityAndFontSizeAreStoredAsTypedAndFaceWaitsForTheNextApply)
{
    Select({m_pList});
    CContainerProPage* page = Page(PROP_LIST_BOX);
    // The member pointer names the field to read back. Neither 150 nor -7 is limited to a range,
    // and both are stored as typed.
    const struct
    {
        wxTextCtrl* field;
        const char* typed;
        int CSceneListCtrl::*alpha;
        int expected;
    } cases[] = {{page->GetOpacityField(), "150", &CSceneListCtrl::m_nAlpha, 150},
                 {page->GetOpacityField(), "-7", &CSceneListCtrl::m_nAlpha, -7}};
    for (const auto& c : cases)
    {
        Type(c.field, c.typed);
        EXPECT_EQ(m_pList->*c.alpha, c.expected) << c.typed;
    }
    Type(page->GetSizeField(), "7");
    EXPECT_EQ(m_pList->m_fontItem.m_nPointSize, 7);

    const size_t commands = Commands();
    // ChangeValue sends no text event, and leaving the box applies nothing either, so the new face
    // waits in the control.
    page->GetFaceBox()->ChangeValue("DejaVu Serif");
    Leave(page->GetFaceBox());
    EXPECT_EQ(Commands(), commands);
    // Pressing Bold applies the whole page, so a single command carries both the bold flag and the
    // waiting face name.
    MouseDown(page->GetBoldButton());
    EXPECT_EQ(Commands(), commands + 1);
    EXPECT_TRUE(m_pList->m_fontItem.m_bBold);
    EXPECT_EQ(m_pList->m_fontItem.m_strFaceName, "DejaVu Serif");

    page->GetSelectedPicker()->SetColour(wxColour(1, 2, 3));
    EXPECT_EQ(m_pList->m_clrSelItemBg, wxColour(1, 2, 3));
    // The colour is a command of its own, the second since the count was taken.
    EXPECT_EQ(Commands(), commands + 2);
}
