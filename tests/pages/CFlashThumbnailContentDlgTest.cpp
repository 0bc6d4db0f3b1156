/*
 * Runs the Flash thumbnail content dialog modally over a project of three scenes and checks what
 * becomes of a list of scene names. Each test fills a name array and passes it to OpenContent with
 * a lambda that works the controls and returns the closing button's result. Expectations inside
 * the lambda see the live dialog; those after OpenContent see only what was copied back.
 */
#include "pages/CFlashThumbnailContentDlg.h"

#include "pages/ContentDialogDriving.h"
#include "pages/ContentDialogFixture.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <functional>

namespace
{
// Opens the dialog as the Flash thumbnail page does: over a copy of the widget's names,
// copied back after OK.
int OpenContent(wxArrayString& names,
                const std::function<int(CFlashThumbnailContentDlg&)>& drive)
{
    // The drive is registered before the dialog exists, because ShowModal blocks until something
    // closes the dialog.
    ModalAnswerer answers;
    DriveShown<CFlashThumbnailContentDlg>(answers, drive);
    CFlashThumbnailContentDlg dialog(nullptr, wxID_ANY, "Content", wxDefaultPosition,
                                     wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.m_arrSceneNames = names;
    const int result = dialog.ShowModal();
    if (result == wxID_OK)
        names = dialog.m_arrSceneNames;
    return result;
}

class FlashThumbnailContentTest : public ContentDialogTest
{
protected:
    void SetUp() override
    {
        ContentDialogTest::SetUp();
        // The tests address rows by this order: 0 is Hall, 1 is Garden, 2 is Roof.
        AddScene("Hall");
        AddScene("Garden");
        AddScene("Roof");
    }
};

TEST_F(FlashThumbnailContentTest, NamesCheckRowsWhateverTheirCaseAndSelectAllAddsOnlyMissingOnes)
{
    wxArrayString names;
    names.Add("hALL");
    names.Add("Gone"); // a deleted scene's name
    ASSERT_EQ(OpenContent(names,
                          [](CFlashThumbnailContentDlg& dialog) {
                              EXPECT_EQ(CheckedRows(dialog.GetList()),
                                        (std::vector<bool>{true, false, false}));
                              EXPECT_FALSE(dialog.GetSelectAll()->GetValue());
                              Toggle(dialog.GetSelectAll());
                              EXPECT_EQ(CheckedRows(dialog.GetList()),
                                        (std::vector<bool>{true, true, true}));
                              return ClickButton(dialog, wxID_OK);
                          }),
              wxID_OK);
    // The stored spelling "hALL" stays and "Hall" is not added beside it. "Gone" survives although
    // no row shows it, and the two unchecked scenes are appended in row order.
    EXPECT_EQ(Names(names), (std::vector<wxString>{"hALL", "Gone", "Garden", "Roof"}));
}

TEST_F(FlashThumbnailContentTest, CheckBoxesActOnTheClickedRowAndKeepEachNameOnce)
{
    wxArrayString names;
    names.Add("Hall");
    names.Add("Garden");
    names.Add("ROOF");
    ASSERT_EQ(OpenContent(names,
                          [](CFlashThumbnailContentDlg& dialog) {
                              wxCheckedListCtrl* list = dialog.GetList();
                              EXPECT_TRUE(dialog.GetSelectAll()->GetValue());
                              SelectRow(list, 0);
                              ClickCheckBox(list, 2); // Roof, not the selected Hall
                              EXPECT_FALSE(dialog.GetSelectAll()->GetValue());
                              EXPECT_EQ(Names(dialog.m_arrSceneNames),
                                        (std::vector<wxString>{"Hall", "Garden"}));
                              ClickCheckBox(list, 2);
                              EXPECT_TRUE(dialog.GetSelectAll()->GetValue());
                              // Unchecking and rechecking Garden leaves all three rows checked, so
                              // the toggle that follows is an unchecking one.
                              ClickCheckBox(list, 1);
                              ClickCheckBox(list, 1);
                              Toggle(dialog.GetSelectAll()); // unchecking empties the list
                              EXPECT_TRUE(dialog.m_arrSceneNames.empty());
                              ClickCheckBox(list, 1);
                              return ClickButton(dialog, wxID_OK);
                          }),
              wxID_OK);
    // Garden was removed and added again twice, so a leftover or doubled entry would show up here.
    EXPECT_EQ(Names(names), (std::vector<wxString>{"Garden"}));
}

TEST_F(FlashThumbnailContentTest, CancelLeavesTheWidgetsNames)
{
    wxArrayString names;
    names.Add("Garden");
    EXPECT_EQ(OpenContent(names,
                          [](CFlashThumbnailContentDlg& dialog) {
                              // Starting from Garden alone, this checks all rows and the next
                              // click unchecks Hall, so the dialog's names differ from the
                              // caller's when Cancel drops them.
                              Toggle(dialog.GetSelectAll());
                              ClickCheckBox(dialog.GetList(), 0);
                              return ClickButton(dialog, wxID_CANCEL);
                          }),
              wxID_CANCEL);
    EXPECT_EQ(Names(names), (std::vector<wxString>{"Garden"}));
}
} // namespace
