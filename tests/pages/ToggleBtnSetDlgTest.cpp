/*
 * Drives the toggle button settings dialog and checks what comes back from it. OpenToggle copies a
 * SecondLook into the dialog, lets a test's callback work the controls while ShowModal runs, and
 * copies the fields back after OK, so a test can compare whole looks. Pick stands for a user's
 * choice in a picker: it sets the path and sends the change event, on which the dialog moves the
 * remembered folder and looks for numbered sibling pictures. That folder lives in the Config
 * singleton, which the tests reach through Remembered().
 */
#include "actions/DialogDriving.h"
#include "model/Singleton.h"
#include "pages/CToggleBtnSetDlg.h"
#include "pages/CTooltipSetDlg.h"
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/filepicker.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

namespace
{
// What the button page keeps of a second appearance.
struct SecondLook
{
    wxString normal, over, down;
    Tooltip hint;
    Tooltip font;
    wxString caption;
    wxColour colour;
    // Starts in colour mode, so tests that pick pictures into a default look turn this off first.
    bool isColour = true;

    // Compares every field, so a single EXPECT_EQ also catches a value that changed when it should
    // have stayed. A field added to the struct has to be added here too, or its changes go
    // unnoticed.
    bool operator==(const SecondLook& o) const
    {
        return normal == o.normal && over == o.over && down == o.down && hint == o.hint &&
               font == o.font && caption == o.caption && colour == o.colour &&
               isColour == o.isColour;
    }
};

// Gives a new copy on each call: a test can hand one to the dialog and alter a second one into the
// expected result. The look is in picture mode and has no down picture.
SecondLook Look()
{
    SecondLook look;
    look.normal = "Window/MainWindow/on1.png";
    look.over = "Window/MainWindow/on2.png";
    look.hint.m_strHint = "Switch off";
    look.font.m_strFaceName = "DejaVu Serif";
    look.caption = "Off";
    look.colour = wxColour(10, 120, 30);
    look.isColour = false;
    return look;
}

// Opens the dialog as the button page does and takes the look back after OK.
int OpenToggle(SecondLook& look, std::function<int(CToggleBtnSetDlg&)> drive,
               ModalAnswerer& answers, const wxString& title = "Toggle Button Settings")
{
    // The answer must be queued before ShowModal, because that call does not come back here until
    // the dialog has been answered.
    answers.Answer([drive](wxDialog* shown) {
        // The cast to a reference throws std::bad_cast if a different dialog turns up, so drive is
        // not run on the wrong type.
        auto& dialog = dynamic_cast<CToggleBtnSetDlg&>(*shown);
        // The members are already filled at this point; the init event lets the dialog bring its
        // controls into line with them before drive reads any.
        shown->InitDialog();
        return drive(dialog);
    });
    CToggleBtnSetDlg dialog(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.SetSize(360, 360);
    dialog.CentreOnScreen();
    dialog.m_strNormal = look.normal;
    dialog.m_strOver = look.over;
    dialog.m_strDown = look.down;
    dialog.SetTooltip(look.hint);
    // The caption goes straight into its text control and is read from there again after OK,
    // unlike the paths, which pass through members.
    dialog.m_pText->SetValue(look.caption);
    dialog.m_TextFont = look.font;
    dialog.SetColor(look.colour);
    dialog.SetIsColor(look.isColour);
    const int result = dialog.ShowModal();
    // Any result but OK leaves the caller's look as it was passed in.
    if (result == wxID_OK)
    {
        look.normal = dialog.m_strNormal;
        look.over = dialog.m_strOver;
        look.down = dialog.m_strDown;
        look.hint = dialog.m_Tooltip;
        look.font = dialog.m_TextFont;
        look.caption = dialog.m_pText->GetValue();
        // Read from the picker and not tied to the mode, so a colour set in picture mode is
        // returned as well.
        look.colour = dialog.m_pColourPicker->GetColour();
        look.isColour = dialog.m_bIsColor;
    }
    return result;
}

// The user chooses a file in a picker.
void Pick(wxFilePicker* picker, const wxString& path)
{
    // The path goes in before the event, so a handler that asks the picker instead of the event
    // also finds the new file.
    picker->SetPath(path);
    wxFileDirPickerEvent event(wxEVT_FILEPICKER_CHANGED, picker, picker->GetId(), path);
    picker->GetEventHandler()->ProcessEvent(event);
}

class ToggleBtnSetDlgTest : public TempDirTest
{
protected:
    // Returns a reference, so a test can both set the start folder and see where a pick has moved
    // it.
    wxString& Remembered() { return Singleton<Config>::Get()->m_strUserPath[USER_PATH_BUTTON]; }
};
} // namespace

TEST_F(ToggleBtnSetDlgTest, ShowsTheLookAndOkReturnsWhatTheControlsShow)
{
    const wxString picture = WriteFile("pics/down.png", "png");
    // Differs from the folder of the picture, so the later change from "start" to "pics" can only
    // come from the pick.
    Remembered() = PathOf("start");
    SecondLook look = Look();
    ModalAnswerer answers;
    ASSERT_EQ(OpenToggle(
                  look,
                  [&](CToggleBtnSetDlg& dialog) {
                      // Here look still holds the input, since OpenToggle writes to it only after
                      // ShowModal has returned.
                      EXPECT_EQ(dialog.m_pNormalPicker->GetPath(), look.normal);
                      EXPECT_EQ(dialog.m_pOverPicker->GetPath(), look.over);
                      EXPECT_EQ(dialog.m_pNormalPicker->m_strInitialDir, PathOf("start"));
                      EXPECT_EQ(dialog.m_pHintText->GetValue(), "Switch off");
                      EXPECT_TRUE(dialog.m_pImageRadio->GetValue());
                      // In picture mode the colour picker is disabled and the picture pickers are
                      // enabled.
                      EXPECT_FALSE(dialog.m_pColourPicker->IsEnabled());
                      EXPECT_TRUE(dialog.m_pDownPicker->IsEnabled());

                      Pick(dialog.m_pDownPicker, picture);
                      // One pick in the down picker changes the remembered folder and also the
                      // folder in which the normal picker will start.
                      EXPECT_EQ(Remembered(), PathOf("pics"));
                      EXPECT_EQ(dialog.m_pNormalPicker->m_strInitialDir, PathOf("pics"));
                      dialog.m_pText->SetValue("Dark");
                      // The picker is disabled for the user in this mode, yet its colour must
                      // still come back after OK.
                      dialog.m_pColourPicker->SetColour(wxColour(1, 1, 1));
                      return ClickButton(dialog, wxID_OK);
                  },
                  answers),
              wxID_OK);
    SecondLook expected = Look();
    expected.down = picture;
    expected.caption = "Dark";
    expected.colour = wxColour(1, 1, 1);
    EXPECT_EQ(look, expected);
}

TEST_F(ToggleBtnSetDlgTest, CancelAndCloseBoxLeaveTheLook)
{
    // The Cancel button and the close box must both end the dialog with wxID_CANCEL.
    for (bool closeBox : {false, true})
    {
        SecondLook look = Look();
        ModalAnswerer answers;
        EXPECT_EQ(OpenToggle(
                      look,
                      [closeBox](CToggleBtnSetDlg& dialog) {
                          // Mode, caption and hint are all changed first, so the dialog has edits
                          // to drop when it is cancelled.
                          Click(dialog.m_pColorRadio);
                          dialog.m_pText->SetValue("changed");
                          ControlTest::Key(dialog.m_pHintText, wxEVT_KEY_DOWN, WXK_BACK);
                          return closeBox ? CloseBox(dialog) : ClickButton(dialog, wxID_CANCEL);
                      },
                      answers),
                  wxID_CANCEL);
        EXPECT_EQ(look, Look());
    }
}

TEST_F(ToggleBtnSetDlgTest, NumberedSiblingsFillTheEmptyFields)
{
    // Here plain2 exists, so the empty result for plain1 does not come from a missing neighbour
    // but from the name having no extension.
    for (const char* name : {"btn1.png", "btn2.png", "btn3.png", "btn9.png", "btn10.png",
                             "btn11.png", "btn12.png", "btn13.png", "btn14.png", "btn.png",
                             "plain1", "plain2", "x2.png", "x3.png", "x4.png"})
        WriteFile(wxString("set/") + name, "png");
    // The number is counted up as a number, not as a digit: btn9.png leads to btn10.png and
    // btn11.png. A name without a number, such as btn.png, has no series. In the last case the
    // chosen x2.png stays, and down becomes x3.png from that series instead of btn3.png from the
    // normal picture's.
    const struct
    {
        const char* normal;
        const char* over; // picked before, or empty
        const char* expectOver;
        const char* expectDown;
    } cases[] = {
        {"btn1.png", "", "btn2.png", "btn3.png"},
        {"btn9.png", "", "btn10.png", "btn11.png"},
        {"btn12.png", "", "btn13.png", "btn14.png"},
        {"btn.png", "", "", ""},
        {"plain1", "", "", ""},
        {"btn1.png", "x2.png", "x2.png", "x3.png"},
    };
    for (const auto& c : cases)
    {
        // The wxString in the middle is needed, because two plain character pointers cannot be
        // joined with +.
        SCOPED_TRACE(c.normal + wxString(" ") + c.over);
        SecondLook look;
        look.isColour = false;
        // An empty name must stay an empty path; joined with "set/" it would name the folder and
        // never match an empty field.
        const auto inSet = [this](const char* name) {
            return *name ? PathOf(wxString("set/") + name) : wxString();
        };
        ModalAnswerer answers;
        ASSERT_EQ(OpenToggle(
                      look,
                      [&](CToggleBtnSetDlg& dialog) {
                          // The over picture has to be picked first, so that its field is already
                          // filled when the normal picture's siblings are looked up.
                          if (*c.over)
                              Pick(dialog.m_pOverPicker, inSet(c.over));
                          Pick(dialog.m_pNormalPicker, inSet(c.normal));
                          return ClickButton(dialog, wxID_OK);
                      },
                      answers),
                  wxID_OK);
        EXPECT_EQ(look.normal, inSet(c.normal));
        EXPECT_EQ(look.over, inSet(c.expectOver));
        EXPECT_EQ(look.down, inSet(c.expectDown));
        EXPECT_EQ(Remembered(), PathOf("set"));
    }
    // The dot is kept even without an extension, so the candidate for plain1 is "plain2." and does
    // not match the existing file plain2.
    EXPECT_EQ(CToggleBtnSetDlg::SeriesCandidate("/a/plain1", 1), "/a/plain2.");
}

TEST_F(ToggleBtnSetDlgTest, ChosenDownPictureIsNotReplacedBySiblings)
{
    WriteFile("set/btn1.png", "png");
    // As the second sibling of btn1.png this file would be the down picture, so down can only stay
    // mine.png if a filled field is left alone.
    WriteFile("set/btn3.png", "png");
    const wxString mine = WriteFile("other/mine.png", "png");
    SecondLook look;
    look.isColour = false;
    ModalAnswerer answers;
    ASSERT_EQ(OpenToggle(
                  look,
                  [&](CToggleBtnSetDlg& dialog) {
                      Pick(dialog.m_pDownPicker, mine);
                      Pick(dialog.m_pNormalPicker, PathOf("set/btn1.png"));
                      return ClickButton(dialog, wxID_OK);
                  },
                  answers),
              wxID_OK);
    EXPECT_EQ(look.down, mine);
    EXPECT_EQ(look.over, "") << "btn2.png does not exist";
}

TEST_F(ToggleBtnSetDlgTest, BackspaceClearsTheHint)
{
    // The letter is the counter-check that other keys clear nothing. The casts give the list a
    // single element type, without which the loop would not compile.
    for (int key : {int(WXK_BACK), int(WXK_DELETE), int('a')})
    {
        SCOPED_TRACE(key);
        SecondLook look = Look();
        // The hint now has both a text and an image; the field shows the image path in that case.
        look.hint.m_strImage = "tip.png";
        look.hint.m_clrBorder = wxColour(5, 5, 5);
        ModalAnswerer answers;
        ASSERT_EQ(OpenToggle(
                      look,
                      [key](CToggleBtnSetDlg& dialog) {
                          EXPECT_EQ(dialog.m_pHintText->GetValue(), "tip.png");
                          ControlTest::Key(dialog.m_pHintText, wxEVT_KEY_DOWN, key);
                          const bool clears = key != 'a';
                          EXPECT_EQ(dialog.m_pHintText->IsEmpty(), clears);
                          // In an empty field nothing more happens.
                          ControlTest::Key(dialog.m_pHintText, wxEVT_KEY_DOWN, key);
                          return ClickButton(dialog, wxID_OK);
                      },
                      answers),
                  wxID_OK);
        // Clearing the field empties the image and the text behind it, not just the one that was
        // shown, while the border colour stays.
        SecondLook expected = Look();
        expected.hint.m_clrBorder = wxColour(5, 5, 5);
        expected.hint.m_strImage = "tip.png";
        if (key != 'a')
        {
            expected.hint.m_strHint.clear();
            expected.hint.m_strImage.clear();
        }
        EXPECT_EQ(look, expected) << "colours, font and times stay";
    }
}

TEST_F(ToggleBtnSetDlgTest, ColourModeKeepsThePaths)
{
    SecondLook look = Look();
    look.isColour = true;
    look.down = "Window/MainWindow/on3.png";
    ModalAnswerer answers;
    ASSERT_EQ(OpenToggle(
                  look,
                  [](CToggleBtnSetDlg& dialog) {
                      EXPECT_TRUE(dialog.m_pColorRadio->GetValue());
                      EXPECT_TRUE(dialog.m_pColourPicker->IsEnabled());
                      for (wxFilePicker* picker :
                           {dialog.m_pNormalPicker, dialog.m_pOverPicker, dialog.m_pDownPicker})
                          EXPECT_FALSE(picker->IsEnabled());
                      Click(dialog.m_pImageRadio);
                      // The click changes the member at once, without waiting for OK.
                      EXPECT_FALSE(dialog.m_bIsColor);
                      EXPECT_TRUE(dialog.m_pDownPicker->IsEnabled());
                      Click(dialog.m_pColorRadio);
                      EXPECT_FALSE(dialog.m_pDownPicker->IsEnabled());
                      // Cancelling keeps the look in colour mode with its three paths, which the
                      // second opening below starts from.
                      return ClickButton(dialog, wxID_CANCEL);
                  },
                  answers),
              wxID_CANCEL);

    // The disabled pickers keep their paths.
    ASSERT_EQ(OpenToggle(
                  look, [](CToggleBtnSetDlg& dialog) { return ClickButton(dialog, wxID_OK); },
                  answers),
              wxID_OK);
    SecondLook expected = Look();
    expected.isColour = true;
    expected.down = "Window/MainWindow/on3.png";
    EXPECT_EQ(look, expected);
}

TEST_F(ToggleBtnSetDlgTest, OkWaitsWhileAPickerNamesAMissingFile)
{
    SecondLook look = Look();
    // An absolute path to a file that is never written; this is what holds OK back.
    look.down = PathOf("missing.png");
    ModalAnswerer answers;
    ASSERT_EQ(OpenToggle(
                  look,
                  [this](CToggleBtnSetDlg& dialog) {
                      // A result of 0 means that the click did not end the dialog, so the callback
                      // can go on, correct the path and click again.
                      EXPECT_EQ(ClickButton(dialog, wxID_OK), 0) << "the dialog stays open";
                      dialog.m_pDownPicker->SetPath(WriteFile("there.png", "png"));
                      return ClickButton(dialog, wxID_OK);
                  },
                  answers),
              wxID_OK);
    EXPECT_EQ(look.down, PathOf("there.png"));
    EXPECT_EQ(look.normal, Look().normal) << "a relative path passes";
    // The one dialog on the list is the settings dialog itself; a message box would make it two.
    EXPECT_EQ(answers.GetShown().size(), 1u) << "no message";
}

TEST_F(ToggleBtnSetDlgTest, GroupBoxTitleFollowsTheDialogTitle)
{
    // Only the exact title "Toggle Button Settings" gives the first box title. The third case
    // differs from it just in upper and lower case and still gets the DayToNight one.
    const struct
    {
        const char* title;
        const char* box;
    } cases[] = {{"Toggle Button Settings", "Toggle Button Setup"},
                 {"DayToNight Button Settings", "DayToNight Button Setup"},
                 {"toggle button settings", "DayToNight Button Setup"}};
    for (const auto& c : cases)
    {
        // The dialog is not shown, so the box title must already be right when the constructor
        // returns.
        CToggleBtnSetDlg dialog(nullptr, wxID_ANY, c.title, wxDefaultPosition, wxDefaultSize,
                                wxCAPTION);
        wxStaticBox* box = nullptr;
        // Keeps the first static box among the direct children and passes over later ones.
        for (wxWindow* child : dialog.GetChildren())
            if (!box)
                box = dynamic_cast<wxStaticBox*>(child);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->GetLabel(), c.box) << c.title;
    }
}

TEST_F(ToggleBtnSetDlgTest, HintAndFontButtonsOpenTheirDialogs)
{
    SecondLook look = Look();
    ModalAnswerer answers;
    ASSERT_EQ(OpenToggle(
                  look,
                  [&answers](CToggleBtnSetDlg& dialog) {
                      // The hint dialog: its image path shows after OK.
                      answers.Answer([](wxDialog* shown) {
                          auto& hint = dynamic_cast<CTooltipSetDlg&>(*shown);
                          shown->InitDialog();
                          EXPECT_EQ(hint.m_Tooltip.m_strHint, "Switch off");
                          hint.m_Tooltip.m_strImage = "night.png";
                          hint.m_Tooltip.Time1 = 4;
                          return ClickButton(hint, wxID_OK);
                      });
                      EXPECT_TRUE(Press(dialog.m_pHintBtn));
                      EXPECT_EQ(dialog.m_pHintText->GetValue(), "night.png");
                      // Cancelled: nothing changes.
                      answers.Answer(wxID_CANCEL);
                      EXPECT_TRUE(Press(dialog.m_pHintBtn));
                      // The 4 comes from the first round, which ended with OK; the cancelled round
                      // must not undo it.
                      EXPECT_EQ(dialog.m_Tooltip.Time1, 4);

                      answers.Answer([](wxDialog* shown) {
                          auto& font = dynamic_cast<wxFontSetDialog&>(*shown);
                          EXPECT_EQ(font.GetId(), 10004);
                          EXPECT_EQ(font.m_Tooltip.m_strFaceName, "DejaVu Serif");
                          // The member says 30 and the text field 31; the expected look has 31, so
                          // on OK the font dialog takes the size from its field.
                          font.m_Tooltip.m_nPointSize = 30;
                          font.m_pSizeText->SetValue("31");
                          return ClickButton(font, wxID_OK);
                      });
                      EXPECT_TRUE(Press(dialog.m_pFontBtn));
                      return ClickButton(dialog, wxID_OK);
                  },
                  answers),
              wxID_OK);
    SecondLook expected = Look();
    expected.hint.m_strImage = "night.png";
    expected.hint.Time1 = 4;
    expected.font.m_nPointSize = 31;
    EXPECT_EQ(look, expected);
}
