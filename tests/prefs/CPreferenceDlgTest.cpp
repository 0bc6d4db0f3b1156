/*
 * Drives the preferences dialog against a fresh Config and checks what its fields show and what
 * closing it leaves in the preferences. The fixture's Run builds the dialog, lets a ModalAnswerer
 * take over ShowModal and hands the dialog to the test's callback, whose return value becomes the
 * modal result. There the callback edits controls through Choose, Spin and direct setters, then
 * ends with PressOK or a cancel id. The checks afterwards read the Config singleton, either member
 * by member or as one XML text from Stored. The last two tests show a real window, and the final
 * one types and clicks with simulated input.
 */
#include "Http/UiDriving.h"
#include "prefs/CPreferenceDlg.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "support/ToolkitComplaints.h"
#include "model/NumberText.h"
#include "model/Singleton.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <functional>
#include <string>

namespace
{
// Gives each test its own Config singleton inside its own temporary directory, so preferences
// changed by one test do not reach the next.
class PreferenceDlgTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        // The directory must be set up before the Config is built, because a Config works out its
        // file path and creates its default folders as it is constructed. Free drops an instance
        // left from earlier, so that Get hands out a new one.
        TempDirTest::SetUp();
        Singleton<Config>::Free();
        m_pConfig = Singleton<Config>::Get();
    }
    void TearDown() override
    {
        // The Config goes first, while the directory its paths point into still exists.
        Singleton<Config>::Free();
        TempDirTest::TearDown();
    }

    // The whole preferences as the file would hold them.
    static std::string Stored()
    {
        wxXmlDocument doc;
        // The document takes ownership of the root node, so nothing here deletes it. Write then
        // hangs the preference sections below that root.
        doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "Preferences"));
        Singleton<Config>::Get()->Write(doc.GetRoot());
        wxStringOutputStream out;
        doc.Save(out);
        // Two calls give equal text as long as no stored preference changed, which lets a test
        // compare the whole set with one string comparison.
        return out.GetString().utf8_string();
    }

    // Shows the dialog; `drive` sees it as the user would, with the stored values in place.
    int Run(const std::function<int(CPreferenceDlg*)>& drive)
    {
        CPreferenceDlg dialog(nullptr, wxID_ANY, "Preferences");
        ModalAnswerer answers;
        // This callback runs inside ShowModal below, so it may capture the locals by reference.
        // `answers` has to exist before that call.
        answers.Answer([&](wxDialog* d) {
            auto* dlg = dynamic_cast<CPreferenceDlg*>(d);
            EXPECT_NE(dlg, nullptr);
            // Without a dialog the callback cancels instead of handing a null pointer to `drive`.
            if (!dlg)
                return static_cast<int>(wxID_CANCEL);
            // Initialising fills the controls from Config, so it has to come before `drive` reads
            // or edits them.
            dlg->InitDialog();
            return drive(dlg);
        });
        return dialog.ShowModal();
    }

    // Sends the OK button a click event and lets the dialog's handlers run before returning. The
    // result is a fixed wxID_OK and not the dialog's own verdict, so a test learns what OK did
    // from the Config afterwards.
    static int PressOK(CPreferenceDlg* dlg)
    {
        wxWindow* ok = dlg->FindWindow(wxID_OK);
        EXPECT_NE(ok, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(click);
        return wxID_OK;
    }

    // Selects an entry as a user would. SetSelection alone sends no event, so the dialog's handler
    // for the choice would not run; the event is therefore built by hand, after the selection is
    // in place, and carries the same index.
    static void Choose(wxChoice* choice, int index)
    {
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    // Sets a spin field and reports the change. SetValue sends no spin event, so without the
    // second half the dialog would not adjust the fields that depend on this one.
    static void Spin(wxSpinCtrl* spin, int value)
    {
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(event);
    }

    // Borrowed from the singleton and not owned here. It dangles after Singleton<Config>::Free, so
    // a test that frees the Config must fetch the pointer again.
    Config* m_pConfig = nullptr;
};
} // namespace

// Follows edited, untouched and undisplayed values through OK. Tooltip fields that the dialog does
// not carry over are reset, since OK stores a new Tooltip record.
TEST_F(PreferenceDlgTest, OkStoresTheEditedValues)
{
    m_pConfig->StartPage = 2; // "NewPro" in older files
    m_pConfig->TransEffect = "Blinds";
    m_pConfig->m_Tooltip.m_strHint = "stored hint";
    m_pConfig->m_Tooltip.m_nAlign = 2;
    m_pConfig->m_Tooltip.Time1 = 0.25;
    m_pConfig->m_Tooltip.Time2 = 2.0;
    // Copied before the dialog runs, to be compared once a movie from another folder has been
    // picked.
    const wxString flashFolder = m_pConfig->m_strUserPath[USER_PATH_FLASH];
    const wxString image = WriteFile("pictures/wait.png", "x");
    const wxString flash = WriteFile("movies/bar.swf", "x");

    EXPECT_EQ(Run([&](CPreferenceDlg* d) {
                  // Start page 2 matches neither of these two options, so both are off.
                  EXPECT_FALSE(d->m_pShowStartPage->GetValue());
                  EXPECT_FALSE(d->m_pOpenLastProject->GetValue());
                  // "Blinds" is entry 2 of the list. Having a transition chosen is also what
                  // enables the duration field.
                  EXPECT_EQ(d->m_pTransition->GetSelection(), 2);
                  EXPECT_TRUE(d->m_pDuration->IsEnabled());
                  // Times are shown with two decimals: 0.25 stays "0.25" and 2.0 becomes "2.00".
                  EXPECT_EQ(d->m_pHintDelay->GetValue(), "0.25");
                  EXPECT_EQ(d->m_pHintDisplayTime->GetValue(), "2.00");
                  // The blanks are deliberate: " 12 " has to be read as 12. ChangeValue sends no
                  // text event, so the value counts when OK reads the field.
                  d->m_pUndoText->ChangeValue(" 12 ");
                  d->m_pHintDelay->ChangeValue("1.5");
                  d->m_pHintBold->SetValue(true);
                  d->m_pHintBgColor->SetColour(wxColour(1, 2, 3));
                  d->m_pLWImagePicker->SetPath(image);
                  d->m_pSVSwfPicker->SetPath(flash);
                  d->m_pSVBarWidth->ChangeValue("120");
                  Choose(d->m_pTransition, 5);
                  return PressOK(d);
              }),
              wxID_OK);

    EXPECT_EQ(m_pConfig->UndoLevel, 12);
    // With both start options off, OK writes 1 and does not keep the 2 that was stored before.
    EXPECT_EQ(m_pConfig->StartPage, 1);
    EXPECT_DOUBLE_EQ(m_pConfig->m_Tooltip.Time1, 1.5);
    // This field was not edited, so its value made the round trip from 2.0 to "2.00" and back.
    EXPECT_DOUBLE_EQ(m_pConfig->m_Tooltip.Time2, 2.0);
    EXPECT_TRUE(m_pConfig->m_Tooltip.m_bBold);
    EXPECT_EQ(m_pConfig->m_Tooltip.m_clrBackground, wxColour(1, 2, 3));
    EXPECT_TRUE(m_pConfig->m_Tooltip.m_strHint.empty()) << "a fresh hint record";
    EXPECT_EQ(m_pConfig->m_Tooltip.m_nAlign, 0);
    EXPECT_EQ(m_pConfig->LoadingWindow.PreLoadingImg, image);
    // Picking the loading image also moves the remembered background image folder to the folder of
    // that image.
    EXPECT_EQ(m_pConfig->m_strUserPath[USER_PATH_BG_IMAGE], PathOf("pictures"));
    EXPECT_EQ(m_pConfig->SceneViewer.SWFFile, flash);
    EXPECT_EQ(m_pConfig->m_strUserPath[USER_PATH_FLASH], flashFolder)
        << "the scene viewer's file leaves the remembered folder";
    EXPECT_EQ(m_pConfig->SceneViewer.Bar_Width, 120);
    // Entry 5 of the transition list, stored by its name and not by its index.
    EXPECT_EQ(m_pConfig->TransEffect, "Slide");
}

// Choose and Spin fire the dialog's live handlers, so this also checks that those handlers leave
// the Config alone until OK.
TEST_F(PreferenceDlgTest, CancelChangesNothing)
{
    m_pConfig->m_Tooltip.m_strHint = "kept";
    // Taken after the hint is set, so the snapshot includes it.
    const std::string before = Stored();
    // The image lies in a folder of its own, so a remembered folder updated too early would show
    // up in the comparison.
    const wxString image = WriteFile("elsewhere/wait.png", "x");

    EXPECT_EQ(Run([&](CPreferenceDlg* d) {
                  d->m_pUndoText->ChangeValue("3");
                  d->m_pOpenLastProject->SetValue(true);
                  d->m_pLWImagePicker->SetPath(image);
                  d->m_pLWBgColor->SetColour(*wxRED);
                  Choose(d->m_pSVStyle, 2);
                  Spin(d->m_pSpeed, 77);
                  return static_cast<int>(wxID_CANCEL);
              }),
              wxID_CANCEL);

    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(m_pConfig->m_Tooltip.m_strHint, "kept");
}

// The style index decides what each bar section offers. Style 0 shows the text options but
// disables them, style 1 enables the colours, and style 2 swaps the text options for a file picker
// and disables sizes and colours.
TEST_F(PreferenceDlgTest, BarStyleShowsAndEnablesItsControls)
{
    // The two sections start with different styles, which shows that each follows its own setting
    // and that the rule is applied on opening, before any choice event.
    m_pConfig->LoadingWindow.Style = 2;
    m_pConfig->SceneViewer.Style = 1;
    Run([&](CPreferenceDlg* d) {
        EXPECT_TRUE(d->m_pLWSwfPicker->IsShown());
        EXPECT_FALSE(d->m_pLWShowPreloaded->IsShown());
        EXPECT_FALSE(d->m_pLWTrackColor->IsEnabled());
        EXPECT_TRUE(d->m_pSVTrackColor->IsEnabled());
        EXPECT_TRUE(d->m_pSVBarColor->IsEnabled());
        EXPECT_FALSE(d->m_pSVSwfPicker->IsShown());

        Choose(d->m_pSVStyle, 2);
        EXPECT_TRUE(d->m_pSVFileLabel->IsShown());
        EXPECT_TRUE(d->m_pSVSwfPicker->IsShown());
        EXPECT_FALSE(d->m_pSVShowPreloaded->IsShown());
        EXPECT_FALSE(d->m_pSVTextColor->IsShown());
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it from controls of different classes.
        for (wxWindow* w : {(wxWindow*)d->m_pSVBarWidth, (wxWindow*)d->m_pSVBarHeight,
                            (wxWindow*)d->m_pSVTrackColor, (wxWindow*)d->m_pSVBarColor})
            EXPECT_FALSE(w->IsEnabled());

        // Going from 2 back to 0 must undo the hiding as well as the disabling: the option is
        // visible again but stays greyed.
        Choose(d->m_pSVStyle, 0);
        EXPECT_FALSE(d->m_pSVSwfPicker->IsShown());
        EXPECT_TRUE(d->m_pSVShowPreloaded->IsShown());
        EXPECT_FALSE(d->m_pSVShowPreloaded->IsEnabled());
        EXPECT_FALSE(d->m_pSVTextColor->IsEnabled());
        EXPECT_FALSE(d->m_pSVBarWidth->IsEnabled());

        // The first transition entry leaves nothing to time, so the duration is switched off.
        Choose(d->m_pTransition, 0);
        EXPECT_FALSE(d->m_pDuration->IsEnabled());
        EXPECT_TRUE(d->m_pLWBgColor->IsEnabled()) << "not part of the style rule";
        return static_cast<int>(wxID_CANCEL);
    });
}

// The three fields limit one another: the initial value moves the inner limits of the two bounds,
// and the bounds move the range of the initial value.
TEST_F(PreferenceDlgTest, FieldOfViewStaysBetweenMinAndMax)
{
    m_pConfig->MinFov = 30;
    m_pConfig->MaxFov = 90;
    m_pConfig->Fov = 60;
    Run([&](CPreferenceDlg* d) {
        EXPECT_EQ(d->m_pInitFov->GetMin(), 30);
        EXPECT_EQ(d->m_pInitFov->GetMax(), 90);
        EXPECT_EQ(d->m_pMinFov->GetMin(), 10) << "the bounds' own ranges stay";
        // With 80 as the initial value, the maximum may not go below 80 nor the minimum above it.
        // The next two steps, 85 and 40, respect that and narrow the initial field from 30..90 to
        // 40..85.
        Spin(d->m_pInitFov, 80);
        EXPECT_EQ(d->m_pMaxFov->GetMin(), 80);
        EXPECT_EQ(d->m_pMinFov->GetMax(), 80);
        Spin(d->m_pMaxFov, 85);
        EXPECT_EQ(d->m_pInitFov->GetMax(), 85);
        Spin(d->m_pMinFov, 40);
        EXPECT_EQ(d->m_pInitFov->GetMin(), 40);
        return PressOK(d);
    });
    EXPECT_EQ(m_pConfig->Fov, 80);
    EXPECT_EQ(m_pConfig->MinFov, 40);
    EXPECT_EQ(m_pConfig->MaxFov, 85);
}

// Number text must use a point even where the C locale uses a comma, as German does: 0.25 would
// otherwise come out as "0,25" and "1.5" could be read as 1.
TEST(PreferenceNumbers, PointDecimalsWhateverTheLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The test needs this locale on the machine. If it is absent, the call changes nothing, so
    // leaving here needs no restoring.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(wxDoubleToStr(0.25), "0.25");
    EXPECT_EQ(wxDoubleToStr(2.0), "2.00");
    EXPECT_DOUBLE_EQ(wxStrToDouble("1.5"), 1.5);
    // These helpers are lenient: text after the number is ignored and text without a number gives
    // 0. The dialog's OK is stricter and refuses such input.
    EXPECT_DOUBLE_EQ(wxStrToDouble("1.5s"), 1.5);
    EXPECT_DOUBLE_EQ(wxStrToDouble(""), 0.0);
    EXPECT_DOUBLE_EQ(wxStrToDouble("abc"), 0.0);
    EXPECT_EQ(wxIntToStr(-1), "-1");
    // The locale belongs to the whole process, so later tests would run with the German one.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Shown for real, the dialog raises no toolkit complaint; every number field shows its
// widest value whole, and the face choice is never blank, installed face or not.
TEST_F(PreferenceDlgTest, FieldsShowTheirValuesWhole)
{
    // A face that no machine is expected to have; the choice must still offer and select it.
    m_pConfig->m_Tooltip.m_strFaceName = "No Such Face";
    // Created before the dialog, so that complaints raised while it is built are collected too.
    ToolkitComplaints complaints;
    CPreferenceDlg dialog(nullptr, wxID_ANY, "Preferences");
    dialog.InitDialog();
    dialog.Show();
    // Lets idle-time work run before the sizes are measured.
    wxTheApp->ProcessIdle();
    const struct
    {
        wxControl* field;
        const char* widest;
    } fields[] = {{dialog.m_pSVBarWidth, "800"}, {dialog.m_pHintSize, "100"},
                  {dialog.m_pPan, "-180"}};
    for (const auto& f : fields)
    {
        // The width is measured in the field's own font, and GetSizeFromTextSize adds what the
        // control needs around the text, such as borders or spin buttons.
        const int text = f.field->GetTextExtent(f.widest).x;
        EXPECT_GE(f.field->GetSize().x, f.field->GetSizeFromTextSize(text).x) << f.widest;
    }
    EXPECT_EQ(dialog.m_pHintFace->GetStringSelection(), "No Such Face");
    // More than one entry means that the unknown face was added to the list and did not replace
    // it.
    EXPECT_GT(dialog.m_pHintFace->GetCount(), 1u);
    dialog.Hide();
    EXPECT_EQ(complaints.Lines(), "");
}

// Real keys and pointer: OK refuses a typed number that it cannot read or that lies out of
// its range, in a text field or a field with +/- buttons, says which field and which range,
// keeps the dialog open with that field in front and stores nothing; once every number is
// good, OK stores them.
TEST_F(PreferenceDlgTest, OkRefusesNumbersItCannotReadOrThatAreOutOfRange)
{
    m_pConfig->TransEffect = "Blinds"; // the duration field takes numbers
    // Taken once for the whole table, so each case has to begin with exactly these preferences.
    const std::string before = Stored();
    const char* const panRefused = "Pan Initial: please enter a whole number from -180 to 180.";
    // Each row holds a field, text that must be refused, the expected message, then text that must
    // be accepted. The texts probe the limits: for Undo Levels "0" is just below 1..1000 while
    // "1000" is still allowed, and "3.5" is refused where a whole number is required.
    const struct
    {
        wxControl* (*m_pField)(const CPreferenceDlg&);
        const char* m_pszTyped;
        const char* m_pszMessage;
        const char* m_pszGood;
        // Returns a double for integer members as well, so one comparison serves all rows.
        double (*m_pStored)(const Config&);
    } cases[] = {
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pUndoText; }, "-5x",
         "Undo Levels: please enter a whole number from 1 to 1000.", "35",
         [](const Config& c) { return double(c.UndoLevel); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pUndoText; }, "0",
         "Undo Levels: please enter a whole number from 1 to 1000.", "1000",
         [](const Config& c) { return double(c.UndoLevel); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pSVBarWidth; }, "-40",
         "Scene Viewer, W: please enter a whole number from 5 to 2000.", "120",
         [](const Config& c) { return double(c.SceneViewer.Bar_Width); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pSVBarHeight; }, "abc",
         "Scene Viewer, H: please enter a whole number from 5 to 200.", "12",
         [](const Config& c) { return double(c.SceneViewer.Bar_Height); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pHintDelay; }, "-5x",
         "Time Interval between Hint/Component: please enter a number from 0 to 60.", "1.5",
         [](const Config& c) { return c.m_Tooltip.Time1; }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pHintDelay; }, "1.2.3",
         "Time Interval between Hint/Component: please enter a number from 0 to 60.", "0",
         [](const Config& c) { return c.m_Tooltip.Time1; }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pHintDisplayTime; }, "75",
         "Display Time: please enter a number from 0 to 60.", "59.75",
         [](const Config& c) { return c.m_Tooltip.Time2; }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pDuration; }, "3.5",
         "Duration: please enter a whole number from 0 to 60.", "7",
         [](const Config& c) { return double(c.TransDura); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pHintSize; }, "99999",
         "Hint, Size: please enter a whole number from 1 to 100.", "36",
         [](const Config& c) { return double(c.m_Tooltip.m_nPointSize); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pPan; }, "-5x", panRefused, "-45",
         [](const Config& c) { return double(c.Pan); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pPan; }, "", panRefused, "170",
         [](const Config& c) { return double(c.Pan); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pPan; }, "99999", panRefused, "0",
         [](const Config& c) { return double(c.Pan); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pMinFov; }, "3.5",
         "FOV Min: please enter a whole number from 10 to 120.", "35",
         [](const Config& c) { return double(c.MinFov); }},
        {[](const CPreferenceDlg& d) -> wxControl* { return d.m_pSpeed; }, "abc",
         "Speed: please enter a whole number from 0 to 100.", "64",
         [](const Config& c) { return double(c.Speed); }},
    };
    // For a spin field this reads the raw text and not the number, so "99999" or an empty field is
    // seen as typed and not as a value fitted into the range.
    const auto text = [](wxControl* field) {
        auto* spin = dynamic_cast<wxSpinCtrl*>(field);
        return spin ? spin->GetTextValue() : dynamic_cast<wxTextCtrl*>(field)->GetValue();
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        // Noted while the dialog runs, because the check that needs it comes after the dialog has
        // closed.
        bool undoTyped = false;
        ModalAnswerer answers;
        answers.Answer([&](wxDialog* shown) {
            auto* dialog = dynamic_cast<CPreferenceDlg*>(shown);
            wxControl* field = c.m_pField(*dialog);
            wxTextCtrl* undo = dialog->m_pUndoText;
            undoTyped = field == undo;
            // A field's parent is its notebook page, and the page's parent is the notebook.
            auto* book = dynamic_cast<wxNotebook*>(field->GetParent()->GetParent());
            const auto type = [&](wxControl* into, const char* typed) {
                // A field on a hidden page cannot take the focus, so its page is brought forward
                // first. Settling in between lets the window system catch up before keys are sent.
                book->SetSelection(book->FindPage(into->GetParent()));
                UiDriving::Settle();
                into->SetFocus();
                UiDriving::Settle();
                // Select all and delete, so the typed text replaces the old value and is not added
                // to it.
                wxUIActionSimulator().Char('a', wxMOD_CONTROL);
                wxUIActionSimulator().Char(WXK_DELETE);
                UiDriving::TypeInto(into, typed);
                EXPECT_EQ(text(into), typed);
            };
            UiDriving::RunShown(dialog, [&] {
                // A good number elsewhere is not stored while one is refused.
                if (field != undo)
                    type(undo, "44");
                type(field, c.m_pszTyped);
                // The pointer leaves the field for the button, where it clicks.
                UiDriving::ClickOn(dialog->FindWindow(wxID_OK));
                EXPECT_TRUE(dialog->IsShown());
                // The two records are the preferences dialog itself and the refusal it opened.
                ASSERT_EQ(answers.GetShown().size(), 2u);
                EXPECT_EQ(answers.GetShown().back().m_strMessage, c.m_pszMessage);
                EXPECT_EQ(book->GetCurrentPage(), field->GetParent());
                EXPECT_EQ(wxWindow::FindFocus(), field);
                EXPECT_EQ(text(field), c.m_pszTyped) << "the field keeps what was typed";
                // The good 44 in the undo field must not have been stored either, so OK has to
                // check all fields before it writes any.
                EXPECT_EQ(Stored(), before);

                // Second round in the same open dialog: after the correction the same button must
                // go through.
                type(field, c.m_pszGood);
                UiDriving::ClickOn(dialog->FindWindow(wxID_OK));
            });
            // OK ends the dialog with its own handler, which the dialog's records miss.
            return static_cast<int>(wxID_OK);
        });
        // Queued second because the refusal opens while the first answer, which drives the dialog,
        // is still running.
        answers.Answer(wxID_OK); // the refusal
        CPreferenceDlg dialog(nullptr, wxID_ANY, "Preferences");
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        double good = 0.0;
        // The expected number is derived from the typed text itself: "59.75" must be stored as
        // 59.75.
        ASSERT_TRUE(ParseCDouble(c.m_pszGood, good));
        EXPECT_DOUBLE_EQ(c.m_pStored(*m_pConfig), good);
        // Rows that test the undo field skip the extra "44", so there is nothing to check for
        // them.
        if (!undoTyped)
            EXPECT_EQ(m_pConfig->UndoLevel, 44);
        // The next case starts from the same preferences.
        Singleton<Config>::Free();
        m_pConfig = Singleton<Config>::Get();
        // Repeated from the start of the test: it keeps the duration field enabled and makes the
        // new Config match `before`.
        m_pConfig->TransEffect = "Blinds";
    }
}
