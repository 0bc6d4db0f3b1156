// The loading window page in the main frame: loading and the controls of each bar style,
// the bar's fields applied through one command on the loading window's history, a new
// style reaching the bar only through that command, and picked files adopted into the
// project.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CLoadingWindowProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
using Field = CLoadingWindowProPage::BarField;

// Each test starts from the same state: the loading window's page in view, a bar of style none at
// (50, 60) sized 100 x 20, an unmodified document and a remembered command count. Tests then
// change the project in one of two ways. SetWindow writes the model directly and notifies, which
// stands for loading, while Choose and the typed fields go through the page, which has to answer
// with commands on the history. Results are read twice, from the model through WindowBar and from
// the drawn widget through Bar, because an applied edit has to reach both.
class LoadingWindowProPageTest : public WidgetPageFixture
{
protected:
    // The order matters: the page has to be in view before SetWindow notifies, since a hidden page
    // ignores the project, and the modified flag and command count are taken last so that nothing
    // from the setup is counted.
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        m_pWindow = m_pDoc->m_pLoadingWindowModel.get();
        m_pPage = dynamic_cast<CLoadingWindowProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_LOADING_WINDOW));
        ASSERT_NE(m_pPage, nullptr);
        // Tab 0 holds the loading window; selecting it brings this page into view.
        m_pFrame->m_pAuiNotebook->SetSelection(0);
        ASSERT_TRUE(m_pPage->IsShown());
        // History() asks the document for its current command processor. Unless that is the
        // loading window's own, every count below would be taken on another window's history.
        ASSERT_EQ(m_pDoc->GetCommandProcessor(), m_pWindow->m_pCommandProcessor.get());
        SetWindow(BAR_STYLE_NONE, wxRect(50, 60, 100, 20));
        m_pDoc->Modify(false);
        m_nCommands = Commands();
    }

    wxCommandProcessor& History() const { return *m_pDoc->GetCommandProcessor(); }
    size_t Commands() const { return History().GetCommands().GetCount(); }
    // The count is relative to the end of SetUp. Undo does not lower it, because
    // wxCommandProcessor keeps an undone command for redo until the next new command replaces it.
    size_t NewCommands() const { return Commands() - m_nCommands; }

    // The window and its bar as a project read from a file has them.
    void SetWindow(BarStyle style, const wxRect& bar)
    {
        // The fields are written past the command history, so a call adds nothing to undo and
        // leaves NewCommands() unchanged.
        m_pWindow->m_nBarStyle = style;
        m_pWindow->m_nBarX = bar.x;
        m_pWindow->m_nBarY = bar.y;
        m_pWindow->m_nBarWidth = bar.width;
        m_pWindow->m_nBarHeight = bar.height;
        // Page and bar widget take the new values from this event; without it they would still
        // show the old ones.
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
        ASSERT_EQ(Bar().GetWidgetRect(), bar);
    }
    CProgressBarCtrl& Bar() const
    {
        // The bar has to be the first widget of the loading window's draw model. The static_cast
        // does not check the type, so a different widget order would break each test that uses
        // Bar().
        return *static_cast<CProgressBarCtrl*>(
            m_pWindow->m_pGraphDrawModel->m_arrWidgets.front());
    }
    // This is the rectangle as the model stores it, to be compared with the widget's own from
    // Bar().GetWidgetRect().
    wxRect WindowBar() const
    {
        return wxRect(m_pWindow->m_nBarX, m_pWindow->m_nBarY, m_pWindow->m_nBarWidth,
                      m_pWindow->m_nBarHeight);
    }
    wxString FieldText(Field field) const { return m_pPage->GetBarField(field)->GetValue(); }
    void Choose(int style)
    {
        // wxChoice sends no event when its selection is set from code, so the event a user's
        // choice would raise is built by hand. ProcessEvent runs the handlers before it returns,
        // and callers can check the result at once. The style doubles as the index, so the entries
        // have to stand in the order of BarStyle.
        m_pPage->GetStyleChoice()->SetSelection(style);
        wxCommandEvent chosen(wxEVT_CHOICE, m_pPage->GetStyleChoice()->GetId());
        chosen.SetEventObject(m_pPage->GetStyleChoice());
        chosen.SetInt(style);
        m_pPage->GetStyleChoice()->GetEventHandler()->ProcessEvent(chosen);
    }

    CLoadingWindowModel* m_pWindow = nullptr;
    CLoadingWindowProPage* m_pPage = nullptr;
    // Command count at the end of SetUp, the zero point for NewCommands().
    size_t m_nCommands = 0;
};
} // namespace

TEST_F(LoadingWindowProPageTest, ShowsTheWindowAndTheControlsOfEachStyle)
{
    // The size shown here is the main window's, which the loading window shares; this page only
    // displays it.
    EXPECT_EQ(m_pPage->GetSizeField(0)->GetValue(),
              wxString::Format("%d", m_pDoc->m_pMainWindowModel->m_nWidth));
    EXPECT_EQ(m_pPage->GetSizeField(1)->GetValue(),
              wxString::Format("%d", m_pDoc->m_pMainWindowModel->m_nHeight));
    EXPECT_FALSE(m_pPage->GetSizeField(0)->IsEditable());
    EXPECT_EQ(FieldText(CLoadingWindowProPage::BAR_X), "50");
    EXPECT_EQ(FieldText(CLoadingWindowProPage::BAR_W), "100");
    EXPECT_EQ(m_pPage->GetStyleChoice()->GetSelection(), 0);

    struct Case
    {
        BarStyle style;
        bool fileRow;
        bool percentShown;
        bool barEnabled; // percent, text colour, bar size and bar colours
    };
    // Style none still shows the percent controls but greys them out, whereas the custom style
    // hides them and shows the file row instead.
    const Case cases[] = {
        {BAR_STYLE_NONE, false, true, false},
        {BAR_STYLE_STANDARD, false, true, true},
        {BAR_STYLE_CUSTOM, true, false, false},
    };
    for (const Case& c : cases)
    {
        // The style is set on the model and not through Choose, so the page only loads it; that is
        // why no command may exist after the loop.
        m_pWindow->m_nBarStyle = c.style;
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
        EXPECT_EQ(m_pPage->GetStyleChoice()->GetSelection(), c.style);
        EXPECT_EQ(m_pPage->GetFileLabel()->IsShown(), c.fileRow) << c.style;
        EXPECT_EQ(m_pPage->GetFlashPicker()->IsShown(), c.fileRow) << c.style;
        EXPECT_EQ(m_pPage->GetPercentBox()->IsShown(), c.percentShown) << c.style;
        EXPECT_EQ(m_pPage->GetTextColourPicker()->IsShown(), c.percentShown) << c.style;
        EXPECT_EQ(m_pPage->GetPercentBox()->IsEnabled(), c.barEnabled) << c.style;
        EXPECT_EQ(m_pPage->GetBarField(CLoadingWindowProPage::BAR_W)->IsEnabled(), c.barEnabled);
        EXPECT_EQ(m_pPage->GetBarField(CLoadingWindowProPage::BAR_H)->IsEnabled(), c.barEnabled);
        EXPECT_EQ(m_pPage->GetBarColourPicker()->IsEnabled(), c.barEnabled) << c.style;
        EXPECT_EQ(m_pPage->GetTrackColourPicker()->IsEnabled(), c.barEnabled) << c.style;
        // Position and anchor stay open in all three styles, unlike the bar's width and height.
        EXPECT_TRUE(m_pPage->GetBarField(CLoadingWindowProPage::BAR_X)->IsEnabled());
        EXPECT_TRUE(m_pPage->GetAnchorPicker()->IsEnabled());
    }
    EXPECT_EQ(NewCommands(), 0u) << "loading applies nothing";

    // Hidden, the page ignores the project.
    m_pFrame->m_pAuiNotebook->SetSelection(1);
    ASSERT_FALSE(m_pPage->IsShown());
    // The event below reaches a hidden page, so its X field has to keep 50 although the model now
    // says 70.
    m_pWindow->m_nBarX = 70;
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
    EXPECT_EQ(FieldText(CLoadingWindowProPage::BAR_X), "50");
}

TEST_F(LoadingWindowProPageTest, BarFieldsApplyWhenLeft)
{
    // One field, the text typed into it and the whole bar afterwards. The rejected texts leave
    // `expected` empty because their loop never reads it.
    struct Case
    {
        Field field;
        const char* text;
        wxRect expected;
    };
    // Width and height have a minimum of 5: 4 is raised to 5, 5 stays, and -3 becomes 5 as well. X
    // has no such limit and keeps -7, so a bar may start left of the window.
    const Case cases[] = {
        {CLoadingWindowProPage::BAR_W, "4", wxRect(50, 60, 5, 20)},
        {CLoadingWindowProPage::BAR_W, "5", wxRect(50, 60, 5, 20)},
        {CLoadingWindowProPage::BAR_H, "-3", wxRect(50, 60, 100, 5)},
        {CLoadingWindowProPage::BAR_X, "-7", wxRect(-7, 60, 100, 20)},
        {CLoadingWindowProPage::BAR_Y, "12", wxRect(50, 12, 100, 20)},
    };
    // A text that is no whole number goes back to the bar's own and applies nothing.
    for (const Case& c : {Case{CLoadingWindowProPage::BAR_W, "", {}},
                          Case{CLoadingWindowProPage::BAR_X, "", {}},
                          Case{CLoadingWindowProPage::BAR_Y, "12-", {}}})
    {
        m_pDoc->Modify(false);
        const wxString before = FieldText(c.field);
        Type(m_pPage->GetBarField(c.field), c.text);
        EXPECT_EQ(WindowBar(), wxRect(50, 60, 100, 20)) << c.text;
        // For example, "12-" in the Y field is not read as 12; the field returns to 60.
        EXPECT_EQ(FieldText(c.field), before) << c.text;
        EXPECT_EQ(NewCommands(), 0u) << c.text;
        EXPECT_FALSE(m_pDoc->IsModified()) << c.text;
    }
    for (const Case& c : cases)
    {
        m_pDoc->Modify(false);
        const wxString before = FieldText(c.field);
        Type(m_pPage->GetBarField(c.field), c.text);
        EXPECT_EQ(WindowBar(), c.expected) << c.text;
        EXPECT_EQ(Bar().GetWidgetRect(), c.expected) << c.text;
        // The count is 1 in each round, not 1, 2, 3, because the command undone at the end of a
        // round is dropped when the next one is stored.
        EXPECT_EQ(NewCommands(), 1u) << c.text;
        EXPECT_TRUE(m_pDoc->IsModified()) << c.text;
        // The undo also puts the bar back to (50, 60, 100, 20), the start that the next case's
        // expected rectangle is based on.
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(WindowBar(), wxRect(50, 60, 100, 20)) << c.text;
        EXPECT_EQ(FieldText(c.field), before) << "the page follows the undo";
    }

    // The same number in another spelling changes nothing.
    m_pDoc->Modify(false);
    // A fresh count is needed here, since the last undone command of the loop is still in the list
    // and NewCommands() would already give 1.
    const size_t before = Commands();
    // "050" reads as 50, which is the X the bar already has, so there is nothing to apply.
    Type(m_pPage->GetBarField(CLoadingWindowProPage::BAR_X), "050");
    EXPECT_EQ(Commands(), before);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(LoadingWindowProPageTest, ChoosingStandardGivesTheStandardBarAsOneCommand)
{
    Choose(BAR_STYLE_STANDARD);
    EXPECT_EQ(m_pWindow->m_nBarStyle, BAR_STYLE_STANDARD);
    // The standard style brings its own size, 384 x 8, and keeps the bar's position at (50, 60).
    EXPECT_EQ(WindowBar(), wxRect(50, 60, 384, 8));
    EXPECT_EQ(Bar().GetBarStyle(), BAR_STYLE_STANDARD);
    EXPECT_EQ(Bar().GetWidgetRect(), wxRect(50, 60, 384, 8));
    EXPECT_EQ(FieldText(CLoadingWindowProPage::BAR_W), "384");
    EXPECT_EQ(FieldText(CLoadingWindowProPage::BAR_H), "8");
    // Style and size have to travel in one command, so that the single undo below brings back
    // both; with two commands the first undo would leave a mixed state.
    EXPECT_EQ(NewCommands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pWindow->m_nBarStyle, BAR_STYLE_NONE);
    EXPECT_EQ(WindowBar(), wxRect(50, 60, 100, 20));
    EXPECT_EQ(Bar().GetBarStyle(), BAR_STYLE_NONE);
    EXPECT_EQ(Bar().GetWidgetRect(), wxRect(50, 60, 100, 20));
    EXPECT_EQ(m_pPage->GetStyleChoice()->GetSelection(), BAR_STYLE_NONE);
    EXPECT_EQ(FieldText(CLoadingWindowProPage::BAR_W), "100");
}

TEST_F(LoadingWindowProPageTest, AStyleThatIsNotAppliedLeavesTheBarAlone)
{
    // A project that keeps its waiting picture by an absolute path that is gone: the
    // picker's check stops the apply.
    m_pWindow->m_strWaitingImage = PathOf("gone/wait.png");
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
    Choose(BAR_STYLE_STANDARD);
    // The widget is checked as well as the model: a page that restyled the bar before its checks
    // had passed would leave the drawing different from the project.
    EXPECT_EQ(Bar().GetBarStyle(), BAR_STYLE_NONE);
    EXPECT_EQ(Bar().GetWidgetRect(), wxRect(50, 60, 100, 20));
    EXPECT_EQ(m_pWindow->m_nBarStyle, BAR_STYLE_NONE);
    EXPECT_EQ(NewCommands(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(LoadingWindowProPageTest, CheckBoxColoursAndAnchorEachMakeOneCommand)
{
    // The percent box and the colours are enabled only for the standard style. SetWindow adds no
    // command, so the three edits below are the only ones counted.
    SetWindow(BAR_STYLE_STANDARD, wxRect(50, 60, 384, 8));
    // Setting a wxCheckBox from code raises no event, hence the one sent by hand. The value is the
    // opposite of the model's, so the edit is a real change.
    m_pPage->GetPercentBox()->SetValue(!m_pWindow->m_bShowPerLoaded);
    wxCommandEvent ticked(wxEVT_CHECKBOX, m_pPage->GetPercentBox()->GetId());
    m_pPage->GetPercentBox()->GetEventHandler()->ProcessEvent(ticked);
    const bool shown = m_pPage->GetPercentBox()->GetValue();
    EXPECT_EQ(m_pWindow->m_bShowPerLoaded, shown);
    EXPECT_EQ(Bar().m_bShowPercent, shown);

    // No event is sent by hand for the colour: SetColour alone has to bring it to the model and
    // the bar.
    m_pPage->GetBarColourPicker()->SetColour(wxColour(10, 20, 30));
    EXPECT_EQ(m_pWindow->m_clrBar, wxColour(10, 20, 30));
    EXPECT_EQ(Bar().m_clrBar, wxColour(10, 20, 30));

    // The anchor is written straight into the control's member, so the change event has to follow
    // before the page can notice it.
    m_pPage->GetAnchorPicker()->m_nSelected = TTT_CENTRE;
    wxCommandEvent picked(wxEVT_TICTACTOE_CHANGED, m_pPage->GetAnchorPicker()->GetId());
    m_pPage->GetAnchorPicker()->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(m_pWindow->m_nAnchor, TTT_CENTRE);
    EXPECT_EQ(NewCommands(), 3u);
    EXPECT_EQ(m_pWindow->GetName(), "LoadingWindow");

    // Three edits made three commands, so three undos lead back to the start: the percent flag is
    // again the opposite of `shown`.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pWindow->m_bShowPerLoaded, !shown);
    EXPECT_NE(m_pWindow->m_clrBar, wxColour(10, 20, 30));
    EXPECT_EQ(m_pPage->GetAnchorPicker()->m_nSelected, m_pWindow->m_nAnchor);
}

TEST_F(LoadingWindowProPageTest, PickedFilesAreCopiedIntoTheLoadingWindowFolder)
{
    const wxString movie = WriteFile("outside/movies/intro.swf", "FWS\x05");
    wxImage picture(12, 12);
    picture.SetRGB(wxRect(0, 0, 12, 12), 0, 0, 200);
    const wxString image = PathOf("outside/pictures/waiting.png");
    // SaveFile does not create folders, so the whole path is made first, missing parents included.
    wxFileName::Mkdir(wxPathOnly(image), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(picture.SaveFile(image, wxBITMAP_TYPE_PNG));

    // The flash picker is hidden in the other two styles, so the bar has to be custom before its
    // button can be pressed.
    SetWindow(BAR_STYLE_CUSTOM, wxRect(50, 60, 100, 20));
    ASSERT_TRUE(m_pPage->GetFlashPicker()->IsShown());
    {
        ModalAnswerer answers;
        ChooseFile(answers, movie);
        ASSERT_TRUE(::Press(m_pPage->GetFlashPicker()->GetButton()));
        // No answer left over means that the file dialog really opened and took the queued path.
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // The model holds a path relative to the project, and ResolvePath turns it into the place on
    // disk where the copy is compared with the picked file.
    EXPECT_EQ(m_pWindow->GetSWF(), "Window/LoadingWindow/intro.swf");
    EXPECT_TRUE(
        FileUtilities::FilesEqual(movie, m_pDoc->ResolvePath("Window/LoadingWindow/intro.swf")));
    // The remembered folder is the one the user picked from, not the project folder that received
    // the copy.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH], wxPathOnly(movie));
    EXPECT_EQ(m_pPage->GetFlashPicker()->GetPath(), "Window/LoadingWindow/intro.swf");

    {
        ModalAnswerer answers;
        ChooseFile(answers, image);
        ASSERT_TRUE(::Press(m_pPage->GetImagePicker()->GetButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    EXPECT_EQ(m_pWindow->m_strWaitingImage, "Window/LoadingWindow/waiting.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(image, m_pDoc->ResolvePath(m_pWindow->m_strWaitingImage)));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE], wxPathOnly(image));
    EXPECT_EQ(NewCommands(), 2u);

    // A file that is no picture is refused with a message and changes nothing.
    const wxString notPicture = WriteFile("outside/pictures/broken.png", "not a picture");
    {
        ModalAnswerer answers;
        ChooseFile(answers, notPicture);
        // The second answer is for the message box that follows the file dialog.
        answers.Answer(wxID_OK);
        ASSERT_TRUE(::Press(m_pPage->GetImagePicker()->GetButton()));
        // This has to be an ASSERT because the next line reads entry 1: entry 0 is the file
        // dialog, entry 1 the message.
        ASSERT_EQ(answers.GetShown().size(), 2u);
        EXPECT_EQ(answers.GetShown()[1].m_strMessage,
                  "Failed to open the image file " + notPicture);
    }
    // The refusal has to leave all three places as they were: the model's path, the picker's text
    // and the project folder on disk.
    EXPECT_EQ(m_pWindow->m_strWaitingImage, "Window/LoadingWindow/waiting.png");
    EXPECT_EQ(m_pPage->GetImagePicker()->GetPath(), "Window/LoadingWindow/waiting.png");
    EXPECT_FALSE(wxFileExists(m_pDoc->ResolvePath("Window/LoadingWindow/broken.png")));
    EXPECT_EQ(NewCommands(), 2u);
}
