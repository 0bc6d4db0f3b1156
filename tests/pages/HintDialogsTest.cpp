/*
 * Runs the three hint dialogs modally and checks which edits reach the Tooltip record they were
 * opened on. A test first queues its answers with DriveHint, ChooseFile or Answer, and then calls
 * OpenHint, which shows the dialog. The queued callback works the controls and presses a button,
 * and OpenHint copies the dialog's own Tooltip back when the result is wxID_OK. File choosers and
 * message boxes raised during the callback take the answers queued after it, so the queue order
 * must match the order in which windows appear.
 */
#include "actions/DialogDriving.h"
#include "app/AppCore.h"
#include "model/QuillmereDoc.h"
#include "pages/CTooltipFlashSetDlg.h"
#include "pages/CTooltipImageSetDlg.h"
#include "pages/CTooltipSetDlg.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <clocale>
#include <string>

namespace
{
// "你好世界" in the two encodings a hint text file may have.
const std::string kChineseGB2312 = "\xC4\xE3\xBA\xC3\xCA\xC0\xBD\xE7";
const std::string kChineseUTF8 = "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C";

// Gives each caller a fresh, equal record, so a test can compare with a new TextHint() to prove
// that nothing changed. No image is set, and that makes the dialogs open in text mode.
Tooltip TextHint()
{
    Tooltip hint;
    hint.m_strFaceName = "DejaVu Sans";
    hint.m_nPointSize = 14;
    hint.m_clrText = wxColour(10, 20, 30);
    hint.m_clrBorder = wxColour(40, 50, 60);
    hint.m_clrBackground = wxColour(70, 80, 90);
    hint.m_bItalic = true;
    hint.m_nAlign = 2;
    // 0.25, like the 0.75 and 1.5 typed in the tests, is exact in binary floating point, so the
    // times can be compared with EXPECT_EQ without a tolerance.
    hint.Time1 = 0.25;
    hint.Time2 = 2;
    hint.m_strHint = "Look here";
    return hint;
}

// Opens a hint dialog as the pages do: over the opener's record, taken back after OK.
template <class Dialog>
int OpenHint(Tooltip& record)
{
    // The dialog edits its own m_Tooltip, not the caller's record: a typed time is already in
    // m_Tooltip before any button is pressed, while the record still holds the old one.
    Dialog dialog(nullptr, record);
    dialog.CentreOnScreen();
    const int result = dialog.ShowModal();
    if (result == wxID_OK)
        record = dialog.m_Tooltip;
    return result;
}

// Queues the dialog's own answer: `drive` works the dialog's controls and gives the
// result, which comes from pressing a button of the dialog.
template <class Dialog>
void DriveHint(ModalAnswerer& answers, std::function<int(Dialog&)> drive)
{
    // The callback runs after DriveHint has returned, when the dialog is shown, so drive is
    // captured by value. Whatever drive itself captures by reference must live until the matching
    // OpenHint call ends.
    answers.Answer([drive](wxDialog* shown) {
        // If another kind of dialog turns up, for instance because answers were queued in the
        // wrong order, the test records a failure and answers Cancel instead of using a null
        // pointer.
        auto* dialog = dynamic_cast<Dialog*>(shown);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        // InitDialog sends the event whose default handling moves data into the controls, so it
        // has to come before drive reads or changes them.
        shown->InitDialog();
        return drive(*dialog);
    });
}

class HintDialogTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Fills m_arrFontNames, against which the test of a face that is not installed counts the
        // entries of the face list.
        m_core.InitFonts();
    }

    AppCore m_core;
};

// wxView::OnDraw is pure virtual, so a view needs this empty override before it can be created at
// all.
class TestView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
};

// A current project whose folder is `dir`.
class CurrentProject
{
public:
    // wxDocManager finds its current document through the active view. The document is therefore
    // added first, then tied to a view, and that view is activated last.
    explicit CurrentProject(const wxString& dir) : m_doc(new QuillmereDoc)
    {
        m_doc->m_strProjectDir = dir;
        m_manager.AddDocument(m_doc);
        auto* view = new TestView;
        view->SetDocument(m_doc);
        m_manager.ActivateView(view);
    }
    // Forced closing deletes the document and its view even if the document refuses to close. This
    // is why neither is deleted by hand.
    ~CurrentProject() { m_manager.CloseDocuments(true); }

private:
    wxDocManager m_manager;
    // Owned by m_manager once AddDocument has taken it; kept here just for the constructor's use.
    QuillmereDoc* m_doc;
};
} // namespace

// Checks both directions in one run: the controls first show the record's values, then each edit
// made through a control must come back in the record after OK.
TEST_F(HintDialogTest, TextHintOkReturnsWhatTheControlsShow)
{
    Tooltip record = TextHint();
    ModalAnswerer answers;
    DriveHint<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Hint Settings");
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled()) << "no image";
        EXPECT_EQ(dialog.m_pTooltipText->GetValue(), "Look here");
        EXPECT_EQ(dialog.m_pFaceChoice->GetStringSelection(), "DejaVu Sans");
        EXPECT_EQ(dialog.m_pSizeSpin->GetValue(), 14);
        EXPECT_GE(dialog.m_pSizeSpin->GetSize().x, dialog.m_pSizeSpin->GetBestSize().x)
            << "the entry and both buttons fit";
        EXPECT_EQ(dialog.m_pTextColour->GetColour(), wxColour(10, 20, 30));
        EXPECT_EQ(dialog.m_pBorderColour->GetColour(), wxColour(40, 50, 60));
        EXPECT_EQ(dialog.m_pBackgroundColour->GetColour(), wxColour(70, 80, 90));
        EXPECT_FALSE(dialog.m_pBoldBtn->GetValue());
        EXPECT_TRUE(dialog.m_pItalicBtn->GetValue());

        // The second argument makes FindString match case, so the entry found is spelled exactly
        // as the name expected in the record below.
        Choose(dialog.m_pFaceChoice, dialog.m_pFaceChoice->FindString("DejaVu Serif", true));
        dialog.m_pTextColour->SetColour(wxColour(1, 2, 3));
        // A null colour stands for "no colour" and must survive the trip through the picker; the
        // record is expected to hold wxNullColour, not black or the old border colour.
        dialog.m_pBorderColour->SetColour(wxNullColour);
        // Bold starts off and italic starts on, so one press on each proves that the buttons
        // toggle in both directions.
        MouseDown(dialog.m_pBoldBtn);
        MouseDown(dialog.m_pItalicBtn);
        UserTypes(dialog.m_pTooltipText, "Over the bridge");
        UserTypes(dialog.m_pIntervalText, "1.5");
        UserTypes(dialog.m_pDisplayText, "3");
        // A size typed without the arrows counts at OK.
        dialog.m_pSizeSpin->SetValue("12");
        return ClickButton(dialog, wxID_OK);
    });
    ASSERT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);

    // Starting from TextHint() and comparing whole records also covers the fields no control was
    // used on, such as the alignment and the background colour, which must come back unchanged.
    Tooltip expected = TextHint();
    expected.m_strFaceName = "DejaVu Serif";
    expected.m_clrText = wxColour(1, 2, 3);
    expected.m_clrBorder = wxNullColour;
    expected.m_bBold = true;
    expected.m_bItalic = false;
    expected.m_strHint = "Over the bridge";
    expected.Time1 = 1.5;
    expected.Time2 = 3;
    expected.m_nPointSize = 12;
    EXPECT_EQ(record, expected);
}

TEST_F(HintDialogTest, CancelAndCloseBoxLeaveTheRecord)
{
    // Takes the common base class so that the same edits serve the three dialogs. The check on
    // Time1 shows that the edit did reach the dialog's copy, so an unchanged record afterwards
    // means the copy was dropped and not that the typing had no effect.
    const auto edit = [](CTooltipDlgBase& dialog) {
        UserTypes(dialog.m_pTooltipText, "changed");
        UserTypes(dialog.m_pIntervalText, "9");
        EXPECT_EQ(dialog.m_Tooltip.Time1, 9);
    };
    for (bool closeBox : {false, true})
    {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Tooltip record = TextHint();
        ModalAnswerer answers;
        // Three answers are queued before the first dialog opens. They are used up in that order
        // by the three OpenHint calls below, and each callback casts to its own dialog type, so
        // the two orders must stay the same.
        DriveHint<CTooltipSetDlg>(answers, [&](CTooltipSetDlg& dialog) {
            edit(dialog);
            MouseDown(dialog.m_pBoldBtn);
            Choose(dialog.m_pFaceChoice, 0);
            return closeBox ? CloseBox(dialog) : ClickButton(dialog, wxID_CANCEL);
        });
        DriveHint<CTooltipImageSetDlg>(answers, [&](CTooltipImageSetDlg& dialog) {
            edit(dialog);
            return closeBox ? CloseBox(dialog) : ClickButton(dialog, wxID_CANCEL);
        });
        DriveHint<CTooltipFlashSetDlg>(answers, [&](CTooltipFlashSetDlg& dialog) {
            edit(dialog);
            return closeBox ? CloseBox(dialog) : ClickButton(dialog, wxID_CANCEL);
        });
        // The close box must give the same result as the Cancel button, so callers of OpenHint
        // need not tell them apart.
        EXPECT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_CANCEL);
        EXPECT_EQ(OpenHint<CTooltipImageSetDlg>(record), wxID_CANCEL);
        EXPECT_EQ(OpenHint<CTooltipFlashSetDlg>(record), wxID_CANCEL);
        EXPECT_EQ(record, TextHint());
    }
}

TEST_F(HintDialogTest, FaceThatIsNotInstalledIsTheLastSelectedEntry)
{
    Tooltip record = TextHint();
    record.m_strFaceName = "No Such Face";
    ModalAnswerer answers;
    DriveHint<CTooltipSetDlg>(answers, [this](CTooltipSetDlg& dialog) {
        wxChoice* faces = dialog.m_pFaceChoice;
        // The unknown face is added after the installed ones. With 20 installed faces the list has
        // 21 entries and the selection is index 20. OK then hands the name back unchanged instead
        // of replacing it with an installed face.
        EXPECT_EQ(faces->GetCount(), m_core.m_arrFontNames.size() + 1);
        EXPECT_EQ(faces->GetSelection(), static_cast<int>(faces->GetCount()) - 1);
        EXPECT_EQ(faces->GetStringSelection(), "No Such Face");
        return ClickButton(dialog, wxID_OK);
    });
    ASSERT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);
    EXPECT_EQ(record.m_strFaceName, "No Such Face");
}

// The record holds both a text and an image, and the image wins: the dialog opens as a picture
// with an empty text box. Delete then clears both fields, so the old "Look here" does not come
// back after OK.
TEST_F(HintDialogTest, TextHintWithImageOpensAsPictureAndDeleteEmptiesBoth)
{
    Tooltip record = TextHint();
    // No such file is written in this test, so the Flash picture has to follow from the extension
    // alone, and the upper case checks that case is ignored.
    record.m_strImage = "Window/MainWindow/movie.SWF";
    ModalAnswerer answers;
    DriveHint<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
        EXPECT_FALSE(dialog.IsTextMode());
        EXPECT_TRUE(dialog.m_pPicture->IsShown());
        EXPECT_EQ(dialog.m_pPicture->GetBitmap().GetSize(), wxSize(68, 89)) << "Flash picture";
        EXPECT_TRUE(dialog.m_pTooltipText->IsEmpty());
        EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());

        EXPECT_TRUE(Press(dialog.m_pDelBtn));
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_FALSE(dialog.m_pPicture->IsShown());
        EXPECT_FALSE(dialog.m_pPicture->GetBitmap().IsOk());
        EXPECT_TRUE(dialog.m_pTooltipText->IsEmpty());
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled());
        return ClickButton(dialog, wxID_OK);
    });
    ASSERT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);
    EXPECT_EQ(record.m_strImage, "");
    EXPECT_EQ(record.m_strHint, "") << "the text went too";
}

TEST_F(HintDialogTest, TypedHintTextEnablesDelete)
{
    Tooltip record;
    ModalAnswerer answers;
    DriveHint<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
        // In this dialog Delete depends on there being something to delete, either an image or
        // text. An empty record starts with it disabled, and typing enables it.
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled());
        UserTypes(dialog.m_pTooltipText, "Tip");
        EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
        EXPECT_TRUE(Press(dialog.m_pDelBtn));
        EXPECT_TRUE(dialog.m_pTooltipText->IsEmpty());
        EXPECT_EQ(dialog.m_Tooltip.m_strHint, "");
        return ClickButton(dialog, wxID_OK);
    });
    EXPECT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);
    EXPECT_EQ(record, Tooltip());
}

// A time that is no number in its range is never taken: typing it changes nothing, and OK
// refuses it, naming the field and its range, until a good time is typed.
TEST_F(HintDialogTest, TimeThatIsNoNumberIsRefusedAndTheOldValueKept)
{
    Tooltip record = TextHint();
    ModalAnswerer answers;
    DriveHint<CTooltipSetDlg>(answers, [&answers](CTooltipSetDlg& dialog) {
        // Number of dialogs shown so far. Comparing with it after the loop proves that bad input
        // raises no message while the user is still typing.
        const size_t before = answers.GetShown().size();
        // The cases are an empty text, a lone point, two points, a number with a letter after it,
        // and 75, which is a proper number but above the limit of 60.
        for (const char* bad : {"", ".", "1.2.3", "-5x", "75"})
        {
            SCOPED_TRACE(bad);
            UserTypes(dialog.m_pIntervalText, bad);
            EXPECT_EQ(dialog.m_Tooltip.Time1, 0.25);
            EXPECT_EQ(dialog.m_pIntervalText->GetValue(), bad) << "the text stays as typed";
        }
        EXPECT_EQ(answers.GetShown().size(), before) << "typing tells nothing";
        // A result of 0 means the press did not end the dialog. The callback can therefore go on,
        // correct the field and press OK again within the same run.
        EXPECT_EQ(ClickButton(dialog, wxID_OK), 0) << "refused";
        UserTypes(dialog.m_pIntervalText, "1.5");
        // The interval is valid by now, so the second refusal can come only from the display time,
        // and its message must name that field.
        UserTypes(dialog.m_pDisplayText, "");
        EXPECT_EQ(ClickButton(dialog, wxID_OK), 0) << "refused";
        UserTypes(dialog.m_pDisplayText, "2");
        return ClickButton(dialog, wxID_OK);
    });
    // One answer for each of the two refusal messages. They are queued behind the dialog's own
    // callback because the messages appear while it runs.
    for (int i = 0; i < 2; ++i)
        answers.Answer(wxID_OK);
    ASSERT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);
    EXPECT_EQ(record.Time1, 1.5);
    EXPECT_EQ(record.Time2, 2);
    // Entry 0 is the hint dialog itself, and entries 1 and 2 are the messages for the interval and
    // the display time. A fourth entry would mean a message nobody asked for.
    ASSERT_EQ(answers.GetShown().size(), 3u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage,
              "Time Interval between Hint/Component: please enter a number from 0 to 60.");
    EXPECT_EQ(answers.GetShown()[2].m_strMessage,
              "Display Time: please enter a number from 0 to 60.");
    EXPECT_EQ(answers.GetShown()[2].m_strTitle, "Lumidrax Quillmere");
}

TEST_F(HintDialogTest, TimesShowTwoDecimalsWhateverTheLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"})
    {
        SCOPED_TRACE(locale);
        ASSERT_TRUE(setlocale(LC_NUMERIC, locale));
        Tooltip record;
        ModalAnswerer answers;
        DriveHint<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            // German number formatting would give "0,25". The dialog must show a point under both
            // locales, and it must also read "0.75" back as 0.75 instead of stopping at the point.
            EXPECT_EQ(dialog.m_pIntervalText->GetValue(), "0.25");
            EXPECT_EQ(dialog.m_pDisplayText->GetValue(), "2.00");
            UserTypes(dialog.m_pIntervalText, "0.75");
            return ClickButton(dialog, wxID_OK);
        });
        ASSERT_EQ(OpenHint<CTooltipImageSetDlg>(record), wxID_OK);
        EXPECT_EQ(record.Time1, 0.75);
        EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), locale) << "the dialog left the locale";
    }
    setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(HintDialogTest, TextFileInEitherEncodingBecomesTheHint)
{
    // Covers GB2312, UTF-8 with an upper-case extension, and UTF-8 followed by a zero byte. In the
    // last case the hint ends at the zero byte: the four characters are kept and "tail" is
    // dropped.
    const struct
    {
        const char* name;
        // A std::string carries its own length, so the zero byte and what follows it reach
        // WriteFile; a plain char pointer would lose them.
        std::string bytes;
    } files[] = {{"old.txt", kChineseGB2312},
                 {"new.TXT", kChineseUTF8},
                 {"cut.txt", kChineseUTF8 + std::string(1, '\0') + "tail"}};
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.name);
        Tooltip record = TextHint();
        // Makes the dialog open in picture mode, so that loading a text has to switch the mode and
        // clear the image name as well.
        record.m_strImage = "tip.png";
        const wxString path = WriteFile(file.name, file.bytes);
        ModalAnswerer answers;
        DriveHint<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
            EXPECT_FALSE(dialog.IsTextMode());
            EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
            EXPECT_TRUE(Press(dialog.m_pOpenBtn));
            EXPECT_TRUE(dialog.IsTextMode());
            EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
            EXPECT_EQ(dialog.m_pTooltipText->GetValue(), wxString::FromUTF8(kChineseUTF8));
            return ClickButton(dialog, wxID_OK);
        });
        // The file chooser opens when the callback presses Open, so its answer is queued after the
        // callback's.
        ChooseFile(answers, path);
        ASSERT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);
        EXPECT_EQ(record.m_strHint, wxString::FromUTF8(kChineseUTF8));
        EXPECT_EQ(record.m_strImage, "");
    }
}

TEST_F(HintDialogTest, UnreadableTextFileChangesNothing)
{
    Tooltip record = TextHint();
    const wxString path = WriteFile("gone.txt", "soon gone");
    ModalAnswerer answers;
    DriveHint<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
        EXPECT_TRUE(Press(dialog.m_pOpenBtn));
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_TRUE(dialog.m_pTooltipText->IsEmpty());
        return ClickButton(dialog, wxID_OK);
    });
    ChooseFile(answers, path, true);
    answers.Answer(wxID_OK);
    ASSERT_EQ(OpenHint<CTooltipSetDlg>(record), wxID_OK);
    // The failed load empties the text box, yet OK leaves the record's "Look here" in place: the
    // emptied box is not taken as an edit.
    EXPECT_EQ(record, TextHint());
    // The three windows are the hint dialog, the file chooser and the error message, in that
    // order.
    ASSERT_EQ(answers.GetShown().size(), 3u);
    EXPECT_EQ(answers.GetShown()[2].m_strMessage, "can not open the file");
    EXPECT_EQ(answers.GetShown()[2].m_strTitle, "");
}

TEST_F(HintDialogTest, PictureHintLoadsFromTheProjectFolder)
{
    wxImage picture(40, 30);
    ASSERT_TRUE(wxFileName::Mkdir(PathOf("Tour/Window/MainWindow"), wxS_DIR_DEFAULT,
                                  wxPATH_MKDIR_FULL));
    ASSERT_TRUE(picture.SaveFile(PathOf("Tour/Window/MainWindow/tip.png"), wxBITMAP_TYPE_PNG));
    Tooltip record = TextHint();
    record.m_strImage = "Window/MainWindow/tip.png";
    for (bool project : {true, false})
    {
        SCOPED_TRACE(project ? "with a project" : "without a project");
        // Lives for one round of the loop, so the project is closed before the second round, which
        // needs to run without a current document.
        std::unique_ptr<CurrentProject> current;
        if (project)
            current = std::make_unique<CurrentProject>(PathOf("Tour"));
        ModalAnswerer answers;
        DriveHint<CTooltipImageSetDlg>(answers, [project](CTooltipImageSetDlg& dialog) {
            EXPECT_FALSE(dialog.IsTextMode());
            EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
            const wxBitmap& shown = dialog.m_pPicture->GetBitmap();
            // The image name is relative and resolves against the project folder. Without a
            // project the bitmap stays invalid, but the dialog is still in picture mode with
            // Delete enabled, since both follow the image name and not a successful load.
            EXPECT_EQ(shown.IsOk(), project);
            if (project)
            {
                EXPECT_EQ(shown.GetSize(), wxSize(40, 30));
            }
            return ClickButton(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(OpenHint<CTooltipImageSetDlg>(record), wxID_CANCEL);
    }
}

TEST_F(HintDialogTest, ImageHintOpenAndDelete)
{
    // Mixes both kinds of line end and closes with one; the joined text must contain neither
    // carriage returns nor line feeds.
    const wxString lines = WriteFile("three.txt", "first\nsecond\r\nthird\n");
    const wxString movie = WriteFile("intro.Swf", "FWS");
    wxImage image(20, 10);
    const wxString png = PathOf("pic.png");
    ASSERT_TRUE(image.SaveFile(png, wxBITMAP_TYPE_PNG));

    Tooltip record = TextHint();
    record.m_strImage = "old.png";
    ModalAnswerer answers;
    DriveHint<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
        EXPECT_TRUE(dialog.m_pTooltipText->IsEmpty());
        // A text file becomes one hint text, its lines joined.
        EXPECT_TRUE(Press(dialog.m_pOpenBtn));
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_EQ(dialog.m_pTooltipText->GetValue(), "firstsecondthird");
        // Unlike in CTooltipSetDlg, a loaded text does not enable Delete here; the button serves
        // the image alone.
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled());
        EXPECT_EQ(dialog.m_Tooltip.m_strHint, "firstsecondthird");
        EXPECT_EQ(dialog.m_Tooltip.m_strImage, "");
        // A movie shows the Flash picture and becomes the hint.
        EXPECT_TRUE(Press(dialog.m_pOpenBtn));
        EXPECT_FALSE(dialog.IsTextMode());
        EXPECT_EQ(dialog.m_pPicture->GetBitmap().GetSize(), wxSize(68, 89));
        EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
        // Choosing a movie drops the text loaded a step earlier, so the hint holds either a text
        // or an image after Open, not both.
        EXPECT_EQ(dialog.m_Tooltip.m_strHint, "");
        // A picture shows itself.
        EXPECT_TRUE(Press(dialog.m_pOpenBtn));
        EXPECT_EQ(dialog.m_pPicture->GetBitmap().GetSize(), wxSize(20, 10));
        // Delete keeps what the user typed as the hint.
        EXPECT_TRUE(Press(dialog.m_pDelBtn));
        EXPECT_TRUE(dialog.IsTextMode());
        UserTypes(dialog.m_pTooltipText, "typed");
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled()) << "typing does not enable Delete here";
        return ClickButton(dialog, wxID_OK);
    });
    // The three choosers are answered in the order of the three Open presses: text, movie,
    // picture.
    ChooseFile(answers, lines);
    ChooseFile(answers, movie);
    ChooseFile(answers, png);
    ASSERT_EQ(OpenHint<CTooltipImageSetDlg>(record), wxID_OK);
    EXPECT_EQ(record.m_strImage, "");
    EXPECT_EQ(record.m_strHint, "typed");
}

// Delete in the image dialog clears the image name and nothing else. The text box stays empty, but
// the record's "Look here" is kept through OK, whereas CTooltipSetDlg would empty it too.
TEST_F(HintDialogTest, ImageHintDeleteKeepsTheHintText)
{
    Tooltip record = TextHint();
    record.m_strImage = "tip.gif";
    ModalAnswerer answers;
    DriveHint<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
        EXPECT_TRUE(Press(dialog.m_pDelBtn));
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_TRUE(dialog.m_pTooltipText->IsEmpty()) << "the record's text is not shown";
        // Press reports false because the first Delete left the button disabled.
        EXPECT_FALSE(Press(dialog.m_pDelBtn));
        return ClickButton(dialog, wxID_OK);
    });
    ASSERT_EQ(OpenHint<CTooltipImageSetDlg>(record), wxID_OK);
    Tooltip expected = TextHint();
    EXPECT_EQ(record, expected) << "the image went, the text stayed";
}

TEST_F(HintDialogTest, FlashHintOpenStoresAnyPathAndEmptiesTheText)
{
    const wxString movie = WriteFile("intro.swf", "FWS");
    const wxString other = WriteFile("notes.txt", "not a movie");
    Tooltip record = TextHint();
    ModalAnswerer answers;
    DriveHint<CTooltipFlashSetDlg>(answers, [&](CTooltipFlashSetDlg& dialog) {
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_EQ(dialog.m_pTooltipText->GetValue(), "Look here");
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled());
        EXPECT_TRUE(Press(dialog.m_pOpenBtn));
        EXPECT_FALSE(dialog.IsTextMode());
        EXPECT_EQ(dialog.m_pPicture->GetBitmap().GetSize(), wxSize(68, 89));
        EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
        EXPECT_EQ(dialog.m_Tooltip.m_strHint, "") << "Open empties the hint text";
        // The path is stored as chosen, in full, and not made relative to a project.
        EXPECT_EQ(dialog.m_Tooltip.m_strImage, movie);
        // Not a movie: stored all the same, the picture stays.
        EXPECT_TRUE(Press(dialog.m_pOpenBtn));
        EXPECT_EQ(dialog.m_pPicture->GetBitmap().GetSize(), wxSize(68, 89));
        return ClickButton(dialog, wxID_OK);
    });
    ChooseFile(answers, movie);
    ChooseFile(answers, other);
    ASSERT_EQ(OpenHint<CTooltipFlashSetDlg>(record), wxID_OK);
    // The second choice replaces the first although it is a text file: this dialog neither checks
    // the extension nor reads the content as a hint.
    EXPECT_EQ(record.m_strImage, other);
    EXPECT_EQ(record.m_strHint, "");
}

TEST_F(HintDialogTest, FlashHintDeleteLeavesTextMode)
{
    Tooltip record = TextHint();
    record.m_strImage = "Window/MainWindow/intro.swf";
    ModalAnswerer answers;
    DriveHint<CTooltipFlashSetDlg>(answers, [](CTooltipFlashSetDlg& dialog) {
        EXPECT_EQ(dialog.m_pPicture->GetBitmap().GetSize(), wxSize(68, 89));
        EXPECT_TRUE(dialog.m_pDelBtn->IsEnabled());
        EXPECT_TRUE(Press(dialog.m_pDelBtn));
        EXPECT_TRUE(dialog.IsTextMode());
        EXPECT_FALSE(dialog.m_pDelBtn->IsEnabled());
        return ClickButton(dialog, wxID_OK);
    });
    ASSERT_EQ(OpenHint<CTooltipFlashSetDlg>(record), wxID_OK);
    // Delete removes the image and leaves the text, so the record equals one that never had an
    // image. Open is the step that empties the text.
    EXPECT_EQ(record, TextHint());
}
