/*
 * Runs the font dialog modally and checks which edits reach the record it was opened with. Each
 * test goes through OpenFont, which queues a callback, shows the dialog and copies the record back
 * if the result is OK. The callback first sees the controls as loaded from the record, then works
 * them and ends by clicking a button, whose id becomes the dialog's result. Checks inside the
 * callback therefore concern the open dialog, and checks after OpenFont concern what the caller
 * gets.
 */
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxAutoComboBox.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// A record with known values in the fields the dialog edits. The hint and Time1 have no control in
// these tests, so comparing whole records shows that they come through unchanged.
Tooltip Font()
{
    Tooltip font;
    font.m_strFaceName = "DejaVu Sans";
    font.m_nPointSize = 18;
    font.m_bBold = true;
    font.m_clrText = wxColour(200, 10, 10);
    font.m_nAlign = 1;
    font.m_strHint = "passes through";
    font.Time1 = 7;
    return font;
}

// Finds a button by its place in the row's sizer. The cast isn't checked, so items 0 to 2 must
// remain custom buttons: putting a label or spacer before them would break the tests.
wxCustomButton* AlignButton(wxFontSetDialog& dialog, size_t index)
{
    return static_cast<wxCustomButton*>(dialog.m_pAlignRow->GetItem(index)->GetWindow());
}

// Opens the font dialog as the pages do, with `drive` working its controls.
int OpenFont(Tooltip& record, std::function<int(wxFontSetDialog&)> drive)
{
    ModalAnswerer answers;
    answers.Answer([drive](wxDialog* shown) {
        // The cast to a reference throws if another dialog is shown, so `drive` can't run on the
        // wrong one.
        auto& dialog = dynamic_cast<wxFontSetDialog&>(*shown);
        // Loads the controls from the record; without it `drive` would meet controls that don't
        // show the record yet.
        shown->InitDialog();
        return drive(dialog);
    });
    wxFontSetDialog dialog(nullptr, 10004, "Font", wxDefaultPosition, wxSize(400, 300),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                               wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    dialog.CentreOnScreen();
    // Must come before ShowModal, because the controls are filled from this copy while the answer
    // runs.
    dialog.m_Tooltip = record;
    const int result = dialog.ShowModal();
    // The dialog edits its own copy, so after any other result the caller's record is left as it
    // was.
    if (result == wxID_OK)
        record = dialog.m_Tooltip;
    return result;
}
} // namespace

TEST(FontSetDialog, OkReturnsWhatTheControlsShow)
{
    Tooltip record = Font();
    ASSERT_EQ(OpenFont(record,
                       [](wxFontSetDialog& dialog) {
                           // These checks come before the edits and show that opening loaded the
                           // record into the controls.
                           EXPECT_EQ(dialog.m_pFaceCombo->GetValue(), "DejaVu Sans");
                           EXPECT_EQ(dialog.m_pSizeText->GetValue(), "18");
                           EXPECT_TRUE(dialog.m_pBoldBtn->GetValue());
                           EXPECT_FALSE(dialog.m_pItalicBtn->GetValue());
                           EXPECT_EQ(dialog.m_pColour->GetColour(), wxColour(200, 10, 10));
                           // The face list holds the installed fonts, so this needs DejaVu Serif
                           // on the machine that runs the test.
                           EXPECT_NE(dialog.m_pFaceCombo->FindString("DejaVu Serif"),
                                     wxNOT_FOUND);

                           // A name that no installed font has; it must be kept as typed and not
                           // be replaced by one from the list.
                           dialog.m_pFaceCombo->SetValue("Handwritten Nowhere");
                           dialog.m_pSizeText->SetValue("12");
                           // A press flips the button: bold goes from on to off, and italic from
                           // off to on.
                           MouseDown(dialog.m_pBoldBtn);
                           MouseDown(dialog.m_pItalicBtn);
                           dialog.m_pColour->SetColour(wxColour(0, 0, 255));
                           return ClickButton(dialog, wxID_OK);
                       }),
              wxID_OK);
    // Starts from the same record and changes just the edited fields, so the alignment, the hint
    // and Time1 must come back equal too.
    Tooltip expected = Font();
    expected.m_strFaceName = "Handwritten Nowhere";
    expected.m_nPointSize = 12;
    expected.m_bBold = false;
    expected.m_bItalic = true;
    expected.m_clrText = wxColour(0, 0, 255);
    EXPECT_EQ(record, expected);
}

TEST(FontSetDialog, CancelAndCloseBoxLeaveTheRecord)
{
    // The close box must act as Cancel does, with the same result and the same untouched record.
    for (bool closeBox : {false, true})
    {
        Tooltip record = Font();
        EXPECT_EQ(OpenFont(record,
                           [closeBox](wxFontSetDialog& dialog) {
                               dialog.m_pSizeText->SetValue("40");
                               // An alignment press changes the dialog's record at once, before
                               // any button closes it, so this is the edit most likely to leak
                               // into the caller's record.
                               MouseDown(AlignButton(dialog, 2));
                               MouseDown(dialog.m_pItalicBtn);
                               return closeBox ? CloseBox(dialog)
                                               : ClickButton(dialog, wxID_CANCEL);
                           }),
                  wxID_CANCEL);
        EXPECT_EQ(record, Font());
    }
}

TEST(FontSetDialog, AlignmentButtonsFollowTheRecord)
{
    // Alignments 0 to 2 press the button with that number. 5 has no button: the first one appears
    // pressed, yet OK returns 5 if none is clicked. 9 hides the row and is returned unchanged as
    // well. In the row starting with 2, button 2 is pressed at first, the user presses 1, and the
    // record holds 1 both at once and after OK.
    const struct
    {
        int align;
        bool rowShown;
        int pressed; // button pressed when shown
        int press;   // button the user presses, or -1
        int during;  // the record's alignment right after the press
        int result;
    } cases[] = {
        {9, false, 0, -1, 9, 9},
        {2, true, 2, 1, 1, 1},
        {5, true, 0, -1, 5, 5},
        {0, true, 0, 2, 2, 2},
        {1, true, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.align);
        Tooltip record = Font();
        record.m_nAlign = c.align;
        ASSERT_EQ(OpenFont(record,
                           [&c](wxFontSetDialog& dialog) {
                               for (size_t i = 0; i < 3; ++i)
                               {
                                   // The pressed state is checked for hidden buttons too: with 9,
                                   // button 0 is pressed though the row isn't shown.
                                   EXPECT_EQ(AlignButton(dialog, i)->IsShown(), c.rowShown);
                                   EXPECT_EQ(AlignButton(dialog, i)->GetValue(),
                                             static_cast<int>(i) == c.pressed);
                               }
                               if (c.press >= 0)
                               {
                                   MouseDown(AlignButton(dialog, c.press));
                                   EXPECT_EQ(dialog.m_Tooltip.m_nAlign, c.during) << "at once";
                                   // The buttons act as a group: pressing one must release the
                                   // other two.
                                   for (size_t i = 0; i < 3; ++i)
                                       EXPECT_EQ(AlignButton(dialog, i)->GetValue(),
                                                 static_cast<int>(i) == c.press);
                               }
                               return ClickButton(dialog, wxID_OK);
                           }),
                  wxID_OK);
        EXPECT_EQ(record.m_nAlign, c.result);
    }
}

// The whole text is the size; OK refuses one that is no whole number, names the field and
// stays open, and a good size typed after it is taken.
TEST(FontSetDialog, SizeIsReadFromTheField)
{
    // Leading blanks are accepted, and whole numbers below 1 are raised to 1, so "-3" gives 1.
    // Trailing letters, a fraction, an empty field and a number too long to be held are refused.
    const struct
    {
        const char* typed;
        int size; // 0: refused
    } cases[] = {
        {"  24", 24}, {"-3", 1}, {"0", 1}, {"150", 150}, {"abc", 0}, {"12pt", 0},
        {"3.5", 0},   {"", 0},   {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        Tooltip record = Font();
        ASSERT_EQ(OpenFont(record,
                           [&c](wxFontSetDialog& dialog) {
                               dialog.m_pSizeText->SetValue(c.typed);
                               if (c.size)
                                   return ClickButton(dialog, wxID_OK);
                               // A second answerer, for the message box that OK raises while the
                               // font dialog is still open. It is set up before the click, because
                               // the box waits for its answer inside that click.
                               ModalAnswerer refusal;
                               refusal.Answer(wxID_OK);
                               // ClickButton gives 0 here because the click didn't end the dialog.
                               EXPECT_EQ(ClickButton(dialog, wxID_OK), 0) << "still open";
                               EXPECT_EQ(dialog.m_pSizeText->GetValue(), c.typed);
                               for (const ModalAnswerer::Shown& shown : refusal.GetShown())
                                   EXPECT_EQ(shown.m_strMessage,
                                             "Size: please enter a whole number.");
                               // The loop above would also pass if no message had been shown; this
                               // check makes sure that one was.
                               EXPECT_EQ(refusal.GetPending(), 0u) << "the refusal was told";
                               // The refused text is still in the field, so a good size has to
                               // replace it before OK can close the dialog.
                               dialog.m_pSizeText->SetValue("24");
                               return ClickButton(dialog, wxID_OK);
                           }),
                  wxID_OK);
        // A refused case ends with the 24 typed afterwards, not with the 18 the record began with.
        EXPECT_EQ(record.m_nPointSize, c.size ? c.size : 24);
    }
}

TEST(FontSetDialog, SliderSetsTheSize)
{
    // The first pair is written with its type so that the list's element type can be deduced; the
    // second pair in braces then takes that type. Both pointer positions lie far beyond the
    // slider, so they give its ends: -1000 above gives 100, and 1000 below gives the bottom.
    for (const auto& [pointer, size] : {std::pair<int, int>(-1000, 100), {1000, 1}})
    {
        SCOPED_TRACE(size);
        Tooltip record = Font();
        ASSERT_EQ(OpenFont(record,
                           [pointer = pointer](wxFontSetDialog& dialog) {
                               wxSliderButton* slider = dialog.m_pSizeSlider;
                               // The slider doesn't exist until the button is pressed, so the
                               // press comes first and the pointer is fetched after it.
                               ControlTest::Mouse(slider, wxEVT_LEFT_DOWN, wxPoint(5, 5), 0, true);
                               EXPECT_TRUE(slider->GetSlider());
                               // Leaves with Cancel instead of using a null slider; the ASSERT
                               // around OpenFont then fails and ends the test.
                               if (!slider->GetSlider())
                                   return static_cast<int>(wxID_CANCEL);
                               // The move goes to the slider, not to the button, with the
                               // pointer's height choosing the value.
                               ControlTest::Mouse(slider->GetSlider(), wxEVT_MOTION,
                                                  wxPoint(5, pointer), 0, true);
                               // The release ends the drag before OK is clicked.
                               ControlTest::Mouse(slider->GetSlider(), wxEVT_LEFT_UP,
                                                  wxPoint(5, 0));
                               return ClickButton(dialog, wxID_OK);
                           }),
                  wxID_OK);
        EXPECT_EQ(record.m_nPointSize, size) << "the slider's bottom is 0, stored as 1";
    }
}
