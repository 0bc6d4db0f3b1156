/*
 * Runs the content dialog modally with a plain struct in place of a page's widget. OpenContent
 * copies the struct into the dialog, a callback works the shown dialog and returns its answer, and
 * an OK result copies the state back. Checks inside the callback see the live dialog, while checks
 * after it see what a page would keep. The case code picks the dialog's variant: 9 previews a
 * picture at once, 6 after a wait, and 24 has a North Pan field and turning canvases. Scenes are
 * added through the fixture before the dialog opens, because the list is filled from them.
 */
#include "pages/CThumbnailContentDlg.h"

#include "PanoGLView/PanoFixture.h"
#include "actions/DialogDriving.h"
#include "model/CScene.h"
#include "pages/ContentDialogDriving.h"
#include "pages/ContentDialogFixture.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <functional>

namespace
{
// What a list widget's page keeps of its content.
struct ListWidget
{
    // The entries are pointers, so a copied list still refers to the same records. The Cancel test
    // depends on this to notice an edit made to the widget's own record.
    CThumbDataList m_items;
    // Names are kept apart from the checked flags of the items, and may include one that no scene
    // has any more.
    wxArrayString m_names;
    bool m_bShowAll = true;
};

// Sets just the three values the tests vary; everything else in the record keeps the default it
// was constructed with.
CThumbDataPtr Item(const wxString& name, bool checked, int pan = 0)
{
    auto item = std::make_shared<CThumbData>();
    item->m_strName = name;
    item->m_bChecked = checked;
    item->m_nPan = pan;
    return item;
}

// Dereferences every entry, so the list must hold no null pointer. The test that puts one in calls
// this after OK, when the dialog is expected to have dropped it.
std::vector<wxString> ItemNames(const CThumbDataList& items)
{
    std::vector<wxString> names;
    for (const CThumbDataPtr& item : items)
        names.push_back(item->m_strName);
    return names;
}

// Opens the dialog as the pages do and takes its results back after OK. `drive` works
// the shown dialog and gives its answer.
int OpenContent(int code, ListWidget& widget,
                const std::function<int(CThumbnailContentDlg&)>& drive)
{
    // The answer has to be queued before ShowModal, which does not return until the dialog has
    // ended.
    ModalAnswerer answers;
    DriveShown<CThumbnailContentDlg>(answers, drive);
    CThumbnailContentDlg dialog(nullptr, code, wxID_ANY, "Content", wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    // Items, names and flag all go in before ShowModal, so the dialog opens with the widget's
    // state rather than its own defaults.
    dialog.SetDataSet(widget.m_items);
    dialog.m_arrSceneNames = widget.m_names;
    dialog.m_bShowAll = widget.m_bShowAll;
    const int result = dialog.ShowModal();
    // After any other result the struct stays as it was, which is how a cancelled dialog leaves a
    // widget alone.
    if (result == wxID_OK)
    {
        widget.m_items = dialog.m_dataSet;
        widget.m_names = dialog.m_arrSceneNames;
        widget.m_bShowAll = dialog.m_bShowAll;
    }
    return result;
}

// Compared as a whole with the message box text, so a change of wording or range in the dialog has
// to be made here too.
const char* const kPanRefusal = "North Pan: please enter a whole number from -180 to 180.";

// Finds the button by its standard id, so the dialog must have a child window with wxID_OK.
bool OkEnabled(wxDialog& dialog)
{
    return dialog.FindWindow(wxID_OK)->IsEnabled();
}

// Adds nothing to its base; it gives these tests a suite name of their own.
class ThumbnailContentTest : public ContentDialogTest
{
};

TEST_F(ThumbnailContentTest, AProjectWithoutScenesListsNothingAndKeepsOkEnabled)
{
    // One list of codes covers picture and canvas variants alike. The code is streamed into each
    // check, since a failure would not otherwise tell which pass it came from.
    for (int code : {6, 9, 10, 24})
    {
        ListWidget widget;
        const int result = OpenContent(code, widget, [code](CThumbnailContentDlg& dialog) {
            EXPECT_EQ(dialog.GetList()->GetItemCount(), 0) << code;
            EXPECT_FALSE(dialog.GetSelectAll()->GetValue()) << code;
            // An empty list is the exception to the rule that OK needs a checked row: with no
            // scene there is nothing to check, and the user must still be able to close with OK.
            EXPECT_TRUE(OkEnabled(dialog)) << code;
            EXPECT_EQ(dialog.GetCanvasCount(), 0u) << code;
            return ClickButton(dialog, wxID_OK);
        });
        EXPECT_EQ(result, wxID_OK) << code;
        EXPECT_TRUE(widget.m_items.empty()) << code;
    }
}

TEST_F(ThumbnailContentTest, ScenesWithoutAnItemGetNewCheckedItemsAtTheEnd)
{
    AddScene("Hall");
    AddScene("Garden");
    AddScene("Roof");
    // Case code 24 gives new items the compass's view type.
    for (int code : {6, 24})
    {
        ListWidget widget;
        // "ROOF" must match the scene "Roof" in spite of its case, or a fourth item would appear.
        // The null entry must be skipped and dropped.
        widget.m_items = {Item("ROOF", false), nullptr};
        ASSERT_EQ(OpenContent(code, widget,
                              [](CThumbnailContentDlg& dialog) {
                                  // Rows follow the order of the scenes, not of the items: Hall
                                  // and Garden are new and checked, and row 2 is Roof with the
                                  // unchecked state of item 0.
                                  EXPECT_EQ(CheckedRows(dialog.GetList()),
                                            (std::vector<bool>{true, true, false}));
                                  EXPECT_FALSE(dialog.GetSelectAll()->GetValue());
                                  return ClickButton(dialog, wxID_OK);
                              }),
                  wxID_OK);
        // The existing item keeps its spelling and its place at the front, and the new ones follow
        // in scene order.
        ASSERT_EQ(ItemNames(widget.m_items), (std::vector<wxString>{"ROOF", "Hall", "Garden"}));
        // Starts at 1 because item 0 is the widget's own, whose values are not the defaults for
        // new items.
        for (size_t i = 1; i < 3; ++i)
        {
            EXPECT_TRUE(widget.m_items[i]->m_bChecked);
            EXPECT_EQ(widget.m_items[i]->m_nViewType, code == 24 ? 1 : 0);
            EXPECT_EQ(widget.m_items[i]->m_nFov, 120);
        }
        EXPECT_TRUE(widget.m_names.empty()) << "filling the list checks no name";
    }
}

TEST_F(ThumbnailContentTest, CheckBoxesActOnTheClickedRowAndKeepEachNameOnce)
{
    AddScene("Hall");
    AddScene("Garden");
    AddScene("Roof");
    ListWidget widget;
    widget.m_items = {Item("Hall", false), Item("Garden", true), Item("Roof", false)};
    widget.m_names.Add("HALL"); // a name the list already holds in another case
    widget.m_names.Add("Garden");
    // The names go from HALL, Garden to HALL, Garden, Roof when Roof is checked. Checking Hall
    // adds nothing, as HALL already stands for it, and unchecking Hall removes HALL, which leaves
    // Garden, Roof.
    ASSERT_EQ(OpenContent(6, widget,
                          [](CThumbnailContentDlg& dialog) {
                              wxCheckedListCtrl* list = dialog.GetList();
                              SelectRow(list, 1);
                              ClickCheckBox(list, 2); // Roof, not the selected Garden
                              ClickCheckBox(list, 0); // Hall, already named
                              EXPECT_EQ(CheckedRows(list), (std::vector<bool>{true, true, true}));
                              // Garden was checked from the start, so the two clicks complete the
                              // set and the select-all box follows without being clicked.
                              EXPECT_TRUE(dialog.GetSelectAll()->GetValue());
                              ClickCheckBox(list, 0);
                              EXPECT_FALSE(dialog.GetSelectAll()->GetValue());
                              return ClickButton(dialog, wxID_OK);
                          }),
              wxID_OK);
    EXPECT_EQ(Names(widget.m_names), (std::vector<wxString>{"Garden", "Roof"}));
    // The flags must agree with the names: Hall was checked and unchecked again, so it ends as it
    // began.
    EXPECT_FALSE(widget.m_items[0]->m_bChecked);
    EXPECT_TRUE(widget.m_items[1]->m_bChecked);
    EXPECT_TRUE(widget.m_items[2]->m_bChecked);
}

TEST_F(ThumbnailContentTest, UncheckingTheLastRowDisablesOkAndSelectAllEnablesIt)
{
    AddScene("Hall");
    AddScene("Garden");
    ListWidget widget;
    widget.m_items = {Item("Hall", true), Item("Garden", false)};
    widget.m_names.Add("Hall");
    widget.m_names.Add("Gone"); // a deleted scene's name
    // The names start as Hall, Gone. Unchecking Hall leaves Gone, selecting all appends Hall and
    // Garden, clearing all empties the array, and selecting all again gives Hall, Garden.
    ASSERT_EQ(OpenContent(9, widget,
                          [](CThumbnailContentDlg& dialog) {
                              ClickCheckBox(dialog.GetList(), 0);
                              // The leftover name "Gone" is still in the array here, so OK must
                              // depend on the checked rows and not on whether any name is left.
                              EXPECT_FALSE(OkEnabled(dialog));
                              Toggle(dialog.GetSelectAll());
                              EXPECT_TRUE(OkEnabled(dialog));
                              EXPECT_EQ(CheckedRows(dialog.GetList()),
                                        (std::vector<bool>{true, true}));
                              EXPECT_EQ(Names(dialog.m_arrSceneNames),
                                        (std::vector<wxString>{"Gone", "Hall", "Garden"}));
                              Toggle(dialog.GetSelectAll());
                              // Clearing all removes the deleted scene's name as well, which
                              // unchecking a single row did not.
                              EXPECT_TRUE(dialog.m_arrSceneNames.empty());
                              Toggle(dialog.GetSelectAll());
                              return ClickButton(dialog, wxID_OK);
                          }),
              wxID_OK);
    EXPECT_TRUE(widget.m_items[0]->m_bChecked && widget.m_items[1]->m_bChecked);
    EXPECT_EQ(Names(widget.m_names), (std::vector<wxString>{"Hall", "Garden"}));
}

TEST_F(ThumbnailContentTest, RadioButtonsShowAndSetTheShowAllFlag)
{
    AddScene("Hall");
    for (bool showAll : {true, false})
    {
        ListWidget widget;
        widget.m_bShowAll = showAll;
        // Each pass opens with one button set and clicks the other, so both directions are
        // covered: true must come back as false, and false as true.
        ASSERT_EQ(OpenContent(6, widget,
                              [showAll](CThumbnailContentDlg& dialog) {
                                  EXPECT_EQ(dialog.GetShowAllButton()->GetValue(), showAll);
                                  EXPECT_EQ(dialog.GetByMapButton()->GetValue(), !showAll);
                                  Click(showAll ? dialog.GetByMapButton()
                                                : dialog.GetShowAllButton());
                                  return ClickButton(dialog, wxID_OK);
                              }),
                  wxID_OK);
        EXPECT_EQ(widget.m_bShowAll, !showAll);
    }
}

TEST_F(ThumbnailContentTest, CancelLeavesTheWidgetsItemsNamesAndFlag)
{
    AddScene("Hall");
    AddScene("Garden");
    ListWidget widget;
    widget.m_items = {Item("Hall", true, 45)};
    widget.m_names.Add("Hall");
    widget.m_bShowAll = false;
    // The pointer and the copied value catch different mistakes: the pointer shows a record that
    // was replaced, the copy one that was edited in place.
    const CThumbDataPtr kept = widget.m_items[0];
    const CThumbData before = *kept;
    // Changes the checked state, the names and the flag before cancelling, so each of the three
    // would show if the dialog worked directly on the widget's data.
    EXPECT_EQ(OpenContent(9, widget,
                          [](CThumbnailContentDlg& dialog) {
                              SelectRow(dialog.GetList(), 0);
                              ClickCheckBox(dialog.GetList(), 0);
                              Toggle(dialog.GetSelectAll());
                              Click(dialog.GetShowAllButton());
                              return ClickButton(dialog, wxID_CANCEL);
                          }),
              wxID_CANCEL);
    // Garden has no item in the widget, so the one the dialog made for it must be gone too.
    ASSERT_EQ(widget.m_items.size(), 1u);
    EXPECT_EQ(widget.m_items[0], kept);
    EXPECT_EQ(*kept, before);
    EXPECT_FALSE(kept->m_bmpPicture.IsOk()) << "the preview cached a picture in the widget";
    EXPECT_EQ(Names(widget.m_names), (std::vector<wxString>{"Hall"}));
    EXPECT_FALSE(widget.m_bShowAll);
}

TEST_F(ThumbnailContentTest, PreviewShowsTheSelectedScenesPictureAtOnceOrAfterTheWait)
{
    // The widths 11, 22 and 33 identify the pictures, so reading a bitmap's width tells which
    // scene is on show.
    AddScene("Hall", wxImage(), 11);
    AddScene("Garden", wxImage(), 22);
    AddScene("Roof", wxImage(), 33);
    for (int code : {9, 6})
    {
        ListWidget widget;
        ASSERT_EQ(OpenContent(code, widget,
                              [code](CThumbnailContentDlg& dialog) {
                                  wxStaticPicture* picture = dialog.GetPicture();
                                  // The first row's picture is there from the start, before any
                                  // selection, for the waiting variant as well.
                                  EXPECT_EQ(picture->GetBitmap().GetWidth(), 11) << code;
                                  SelectRow(dialog.GetList(), 1);
                                  // No events are processed between the two selections, so with
                                  // code 6 the wait begun for Garden cannot run out before Roof
                                  // replaces it.
                                  SelectRow(dialog.GetList(), 2);
                                  EXPECT_EQ(dialog.GetCurrentRow(), 2);
                                  if (code == 6)
                                  {
                                      EXPECT_EQ(picture->GetBitmap().GetWidth(), 11)
                                          << "shown before the wait";
                                      // Ends as soon as the picture changes and gives up after two
                                      // seconds, so a preview that never comes fails the check
                                      // below instead of hanging the test.
                                      const wxLongLong end = wxGetLocalTimeMillis() + 2000;
                                      while (picture->GetBitmap().GetWidth() == 11 &&
                                             wxGetLocalTimeMillis() < end)
                                      {
                                          // The delayed preview needs its events handled; sleeping
                                          // alone would never let it appear.
                                          wxYield();
                                          wxMilliSleep(10);
                                      }
                                  }
                                  EXPECT_EQ(picture->GetBitmap().GetWidth(), 33) << code;
                                  return ClickButton(dialog, wxID_OK);
                              }),
                  wxID_OK);
        ASSERT_EQ(widget.m_items.size(), 3u);
        // The preview stores the picture it loaded in the dialog's record, and OK hands that
        // record to the widget.
        EXPECT_EQ(widget.m_items[2]->m_bmpPicture.GetWidth(), 33);
        // The wait lets a quick second selection skip the first row's picture.
        EXPECT_EQ(widget.m_items[1]->m_bmpPicture.IsOk(), code == 9);
    }
}

// Compass mode on the software renderer: the picture's blocks tell where a preview looks.
// 7 x 5 blocks make pans -100, 0 and 90 and tilt 0 fall inside columns 1, 3 and 5 of row 2.
TEST_F(ThumbnailContentTest, CompassPreviewTurnsToEachScenesNorthPanAsTyped)
{
    // A block is 200 by 140 pixels, or about 51.4 degrees of pan by 36 of tilt. Pan -100 lies 80
    // degrees from the left edge, and 80 / 51.4 is 1.6, so column 1; pan 90 gives 270 / 51.4, or
    // 5.3, so column 5.
    const wxImage picture = BlockPicture(1400, 700, 7, 5);
    AddScene("Hall", picture);
    AddScene("Garden", picture);
    ListWidget widget;
    widget.m_items = {Item("Hall", true, -100), Item("Garden", true, 45)};
    widget.m_bShowAll = false;
    ASSERT_EQ(OpenContent(24, widget,
                          [](CThumbnailContentDlg& dialog) {
                              EXPECT_EQ(dialog.GetSourceBox(), nullptr);
                              EXPECT_EQ(dialog.GetShowAllButton(), nullptr);
                              panoInteractiveCanvas* hall = dialog.GetCanvas("Hall");
                              EXPECT_TRUE(hall);
                              // An ASSERT cannot be used in a lambda that returns a value, so a
                              // missing canvas ends the dialog with Cancel. The cast keeps the
                              // return types equal, as the lambda's type is deduced.
                              if (!hall)
                                  return static_cast<int>(wxID_CANCEL);
                              // The canvas must be on screen before its drawn pixels are read, so
                              // the dialog is shown here and hidden again before the last click.
                              dialog.Show();
                              WaitUntilShown(hall);
                              EXPECT_EQ(dialog.GetNorthPan()->GetValue(), "-100");
                              EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*hall), BlockColour(1, 2)));
                              UserTypes(dialog.GetNorthPan(), "90");
                              // No Enter and no change of focus comes in between: the view has to
                              // turn on the text change itself.
                              EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*hall), BlockColour(5, 2)));

                              SelectRow(dialog.GetList(), 1);
                              panoInteractiveCanvas* garden = dialog.GetCanvas("Garden");
                              EXPECT_TRUE(garden);
                              if (!garden)
                                  return static_cast<int>(wxID_CANCEL);
                              EXPECT_FALSE(hall->IsShown());
                              EXPECT_EQ(dialog.GetNorthPan()->GetValue(), "45");
                              WaitUntilShown(garden);
                              // Remembers what Garden shows at pan 45, so the next check needs no
                              // block number, just that the view has not moved.
                              const wxColour north = CanvasProbe::DrawnAt(*garden);
                              // A text that is no number turns nothing, and OK refuses it.
                              UserTypes(dialog.GetNorthPan(), "east");
                              EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*garden), north));
                              // A second answerer takes the message box that the refused OK raises
                              // while the content dialog is still open.
                              ModalAnswerer refusal;
                              refusal.Answer(wxID_OK);
                              EXPECT_EQ(ClickButton(dialog, wxID_OK), 0) << "still open";
                              for (const ModalAnswerer::Shown& shown : refusal.GetShown())
                                  EXPECT_EQ(shown.m_strMessage, kPanRefusal);
                              // The loop above would also pass with no message at all; a used-up
                              // answer is what proves that the box appeared.
                              EXPECT_EQ(refusal.GetPending(), 0u) << "the refusal was told";
                              UserTypes(dialog.GetNorthPan(), "0");
                              EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*garden), BlockColour(3, 2)));
                              dialog.Hide();
                              return ClickButton(dialog, wxID_OK);
                          }),
              wxID_OK);
    ASSERT_EQ(widget.m_items.size(), 2u);
    EXPECT_EQ(widget.m_items[0]->m_nPan, 90);
    EXPECT_EQ(widget.m_items[1]->m_nPan, 0);
    // This variant has no buttons for the flag, so the value that went in must come out unchanged.
    EXPECT_FALSE(widget.m_bShowAll);
}

// Typed key by key, a compass pan that is no whole number from -180 to 180 is never its
// row's, not even the number it begins with: leaving the row and OK are refused.
TEST_F(ThumbnailContentTest, CompassRefusesToLeaveARowOrEndWithAPanItCannotTake)
{
    AddScene("Hall");
    AddScene("Garden");
    ListWidget widget;
    widget.m_items = {Item("Hall", true, 30), Item("Garden", true, 45)};
    ASSERT_EQ(OpenContent(24, widget,
                          [](CThumbnailContentDlg& dialog) {
                              wxTextCtrl* pan = dialog.GetNorthPan();
                              wxCheckedListCtrl* list = dialog.GetList();
                              // Clears the field and then sets ever longer beginnings of the text,
                              // as typing would. "-5x" passes through "-" and "-5", and "-5" alone
                              // would be a valid pan. An empty text stops after the clearing.
                              const auto typeKeys = [pan](const wxString& text) {
                                  UserTypes(pan, wxString());
                                  for (size_t length = 1; length <= text.length(); ++length)
                                      UserTypes(pan, text.Left(length));
                              };
                              // "181" and "-181" lie one step outside the range and pass through
                              // valid numbers such as 18 on the way, while "" and "east" never
                              // form a number.
                              for (const char* bad : {"-5x", "3.5", "181", "-181", "", "east"})
                              {
                                  ModalAnswerer refusals;
                                  // Two answers are needed for each text, one for the refused row
                                  // change and one for the refused OK.
                                  refusals.Answer(wxID_OK);
                                  refusals.Answer(wxID_OK);
                                  typeKeys(bad);
                                  SelectRow(list, 1);
                                  EXPECT_EQ(dialog.GetCurrentRow(), 0) << bad;
                                  // The list's own highlight must go back to row 0 as well, or it
                                  // would point at Garden while the field still edits Hall.
                                  EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL,
                                                              wxLIST_STATE_SELECTED),
                                            0)
                                      << bad;
                                  EXPECT_EQ(pan->GetValue(), bad) << "kept to be mended";
                                  EXPECT_EQ(ClickButton(dialog, wxID_OK), 0) << bad;
                                  EXPECT_EQ(refusals.GetPending(), 0u) << bad;
                                  for (const ModalAnswerer::Shown& shown : refusals.GetShown())
                                      EXPECT_EQ(shown.m_strMessage, kPanRefusal) << bad;
                                  // Hall keeps 30 through every pass, so neither the bad text nor
                                  // a valid beginning such as "-5" has reached the record.
                                  EXPECT_EQ(dialog.m_dataSet[0]->m_nPan, 30) << bad;
                              }
                              // The two ends of the range are valid: -180 is taken when the row is
                              // left, and 180 when OK is clicked.
                              typeKeys("-180");
                              SelectRow(list, 1);
                              EXPECT_EQ(dialog.GetCurrentRow(), 1);
                              EXPECT_EQ(pan->GetValue(), "45");
                              typeKeys("180");
                              return ClickButton(dialog, wxID_OK);
                          }),
              wxID_OK);
    EXPECT_EQ(widget.m_items[0]->m_nPan, -180);
    EXPECT_EQ(widget.m_items[1]->m_nPan, 180);
}

TEST_F(ThumbnailContentTest, CompassMakesOnePreviewPerSceneShown)
{
    const wxImage picture = BlockPicture(64, 32, 2, 2);
    for (int i = 0; i < 30; ++i)
        AddScene(wxString::Format("Scene%d", i), picture);
    ListWidget widget;
    EXPECT_EQ(OpenContent(24, widget,
                          [](CThumbnailContentDlg& dialog) {
                              // Row 0 is already previewed on opening, so the selections 4, 9, 4
                              // visit three different scenes. Coming back to row 4 must reuse its
                              // canvas, and the other 27 scenes must get none.
                              SelectRow(dialog.GetList(), 4);
                              SelectRow(dialog.GetList(), 9);
                              SelectRow(dialog.GetList(), 4);
                              EXPECT_EQ(dialog.GetCanvasCount(), 3u);
                              for (const char* name : {"Scene0", "Scene4", "Scene9"})
                              {
                                  panoInteractiveCanvas* canvas = dialog.GetCanvas(name);
                                  EXPECT_TRUE(canvas && canvas->GetParent() == dialog.GetPicture())
                                      << name;
                                  if (canvas)
                                  {
                                      // Canvases of rows visited earlier stay alive but hidden;
                                      // the one for the current row is visible.
                                      EXPECT_EQ(canvas->IsShown(), wxString(name) == "Scene4");
                                  }
                              }
                              return ClickButton(dialog, wxID_CANCEL);
                          }),
              wxID_CANCEL);
    // The dialog made items for the 30 scenes, but Cancel keeps them from the widget.
    EXPECT_TRUE(widget.m_items.empty());
}
} // namespace
