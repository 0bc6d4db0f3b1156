// The scene viewer page in the main frame: the loading display's controls follow its
// style, picked files are adopted into the project, and every change is one undoable
// command.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "actions/DialogDriving.h"
#include "model/CMainWindowModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CMainWindowProDlg.h"
#include "pages/CMainWindowProPage.h"
#include "pages/CSceneViewerProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CSceneViewerCtrl.h"
#include "widgets/MediaFixture.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace
{
// Project-relative folder in which these tests expect adopted files. The trailing slash matters
// because the tests append a bare file name, giving "Window/MainWindow/frame.png" both as the
// stored path and, through InProject, as the file on disk.
const wxString kMainDir = "Window/MainWindow/";

// Places one viewer in the main window, selects it and keeps the property page that the panel
// shows for it. Tests then either write the viewer's fields and select it again, which reloads the
// page, or work the page's controls and count the commands that result.
class SceneViewerProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // tested here before m_pDoc is used.
        if (HasFatalFailure())
            return;
        // With this flag set the page locks its geometry fields, so the tests that type sizes need
        // it cleared before the page loads.
        m_pDoc->m_pMainWindowModel->m_bPegOrRate = false;
        m_pViewer = static_cast<CSceneViewerCtrl*>(Place(new CSceneViewerCtrl));
        m_pViewer->SetWidgetRect(wxRect(40, 50, 300, 200));
        m_pViewer->m_nStyle = 1;
        m_pViewer->m_bShowPercent = false;
        // Selecting comes after the viewer's fields are set, because the page loads its controls
        // from the viewer at that moment.
        Select({m_pViewer});
        // The cast gives null if the panel holds another kind of page, and the assertion below
        // stops the test before m_pPage is dereferenced.
        m_pPage = dynamic_cast<CSceneViewerProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_SCENE_VIEWER));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // Cleared last, so that IsModified reports what the test itself does and not the placing
        // above.
        m_pDoc->Modify(false);
    }

    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }
    // With `refused`, the picture's message is answered too.
    void Pick(wxFilePicker* picker, const wxString& path, ModalAnswerer& answers,
              bool refused = false)
    {
        // Answers are queued before the button is pressed, since the press does not return until
        // its dialogs are closed. They are used in order: the file dialog first, then the refusal
        // message.
        ChooseFile(answers, path);
        if (refused)
            answers.Answer(wxID_OK);
        EXPECT_TRUE(::Press(picker->GetButton()));
        // A leftover answer means that an expected dialog never appeared.
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // For a file that should be accepted: no answer is queued for a message.
    void Pick(wxFilePicker* picker, const wxString& path)
    {
        ModalAnswerer answers;
        Pick(picker, path, answers);
    }
    // Writes a plain 30 x 12 PNG and returns its full path. The size differs from the viewer's 300
    // x 200, so a viewer that took over the picture's size would be noticed.
    wxString WritePicture(const wxString& name)
    {
        wxImage image(30, 12);
        image.SetRGB(wxRect(0, 0, 30, 12), 200, 40, 40);
        const wxString path = PathOf(name);
        // Creates the missing parent folders too; saving into "outside/pictures" would fail
        // without them.
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    wxString InProject(const wxString& relative) const { return m_pDoc->ResolvePath(relative); }

    // SetUp points this at the viewer it places; the test about the main window settings points it
    // at the project's first viewer instead.
    CSceneViewerCtrl* m_pViewer = nullptr;
    CSceneViewerProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(SceneViewerProPageTest, LoadingControlsFollowTheStyleAndThePercentageBox)
{
    using Page = CSceneViewerProPage;
    // One row holds the viewer's two settings and the control states expected from them. Style 1
    // with the percentage on is the one row where the text controls are enabled, and style 2 swaps
    // the percentage controls for the movie picker.
    struct Case
    {
        int style;
        bool percent;
        bool movieShown, percentShown, percentEnabled, textEnabled, barEnabled;
    };
    const Case cases[] = {
        {0, true, false, true, false, false, false},
        {1, false, false, true, true, false, true},
        {1, true, false, true, true, true, true},
        {2, true, true, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " percent " << c.percent);
        m_pViewer->m_nStyle = c.style;
        m_pViewer->m_bShowPercent = c.percent;
        // The fields were written straight into the viewer, so selecting it again is what makes
        // the page read them.
        Select({m_pViewer});
        EXPECT_EQ(m_pPage->GetMoviePicker()->IsShown(), c.movieShown);
        EXPECT_EQ(m_pPage->GetPercentBox()->IsShown(), c.percentShown);
        EXPECT_EQ(m_pPage->GetColourPicker(Page::COLOUR_TEXT)->IsShown(), c.percentShown);
        // The enabled state is compared just where the controls are visible, so those two columns
        // of the style 2 row are not checked.
        if (c.percentShown)
        {
            EXPECT_EQ(m_pPage->GetPercentBox()->IsEnabled(), c.percentEnabled);
            EXPECT_EQ(m_pPage->GetColourPicker(Page::COLOUR_TEXT)->IsEnabled(), c.textEnabled);
            EXPECT_EQ(m_pPage->GetTypeChoice()->IsEnabled(), c.textEnabled);
        }
        for (auto field : {Page::BAR_W, Page::BAR_H})
            EXPECT_EQ(m_pPage->GetBarField(field)->IsEnabled(), c.barEnabled);
        EXPECT_EQ(m_pPage->GetColourPicker(Page::COLOUR_TRACK)->IsEnabled(), c.barEnabled);
        EXPECT_EQ(m_pPage->GetColourPicker(Page::COLOUR_BAR)->IsEnabled(), c.barEnabled);
        EXPECT_FALSE(m_pPage->GetAnchorPicker()->IsShown());
    }
    // Filling the controls from the viewer must not be taken for the user's edits, or selecting a
    // widget would already fill the undo history.
    EXPECT_EQ(Commands(), 0u) << "loading applies nothing";
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SceneViewerProPageTest, StyleAndPercentageApplyAsCommandsThatUndo)
{
    m_pViewer->m_nStyle = 1;
    m_pViewer->m_bShowPercent = false;
    Select({m_pViewer});
    Tick(m_pPage->GetPercentBox(), true);
    EXPECT_TRUE(m_pViewer->m_bShowPercent);
    EXPECT_TRUE(m_pPage->GetTypeChoice()->IsEnabled());
    EXPECT_TRUE(m_pPage->GetColourPicker(CSceneViewerProPage::COLOUR_TEXT)->IsEnabled());
    Choose(m_pPage->GetStyleChoice(), 2);
    EXPECT_EQ(m_pViewer->m_nStyle, 2);
    EXPECT_TRUE(m_pPage->GetMoviePicker()->IsShown());
    // One command for the tick and one for the style, so a single Undo takes back the style.
    EXPECT_EQ(Commands(), 2u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pViewer->m_nStyle, 1);
    EXPECT_FALSE(m_pPage->GetMoviePicker()->IsShown()) << "the page follows the undo";
    EXPECT_EQ(m_pPage->GetStyleChoice()->GetSelection(), 1);
}

TEST_F(SceneViewerProPageTest, NumberFieldsApplyWholeNumbersWithTheSmallestSize)
{
    using Page = CSceneViewerProPage;
    // Leaving a field is a point at which the page may apply, so an unchanged value has to be
    // recognised there.
    Leave(Field(CWidgetProPage::FIELD_X));
    Leave(m_pPage->GetBarField(Page::BAR_W));
    EXPECT_EQ(Commands(), 0u) << "nothing changed";

    // A field without a number goes back to the viewer's value, and applies nothing.
    Field(CWidgetProPage::FIELD_W)->ChangeValue("");
    // ChangeValue sends no event, so the width is still empty when the height is applied. The
    // width falls back to 300 and the height 3 is raised to 10, which gives 300 x 10 in a single
    // command.
    Type(Field(CWidgetProPage::FIELD_H), "3");
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(40, 50, 300, 10));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "300");
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    Type(m_pPage->GetBarField(Page::BAR_W), "");
    EXPECT_EQ(m_pPage->GetBarField(Page::BAR_W)->GetValue(), "80");
    EXPECT_EQ(m_pViewer->m_nBarWidth, 80);
    // The smallest size of 10 holds for the viewer's height, not for the bar: a bar width of 5 is
    // kept as typed.
    Type(m_pPage->GetBarField(Page::BAR_W), "5");
    EXPECT_EQ(m_pViewer->m_nBarWidth, 5);
    EXPECT_EQ(Commands(), 2u);

    // The first Undo takes back the bar width, the second the height.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(40, 50, 300, 200));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "300");
}

TEST_F(SceneViewerProPageTest, GeometryIsLockedWhileTheViewerFillsThePinnedMainWindow)
{
    // Set before selecting, so that the page loads with the main window already pinned.
    m_pDoc->m_pMainWindowModel->m_bPegOrRate = true;
    Select({m_pViewer});
    for (auto field : {CWidgetProPage::FIELD_W, CWidgetProPage::FIELD_X, CWidgetProPage::FIELD_H,
                       CWidgetProPage::FIELD_Y})
        EXPECT_FALSE(Field(field)->IsEnabled());
    EXPECT_FALSE(m_pPage->GetAnchorPicker()->IsShown());
}

// A new project's settings free the viewer from the pinned main window while its page is
// shown: the page shows the viewer's own size then, to be typed, not the window's greyed.
TEST_F(SceneViewerProPageTest, PageFollowsTheViewerThatTheMainWindowSettingsFree)
{
    // The project's first viewer, the one the settings place.
    int index = 0;
    CWidget* first = nullptr;
    ASSERT_TRUE(m_pDoc->GlobalHaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER, index, &first));
    // The search was for this widget type, which is what makes the static cast valid.
    m_pViewer = static_cast<CSceneViewerCtrl*>(first);
    m_pDoc->m_pMainWindowModel->m_bPegOrRate = true;
    // The flag and the full-screen rectangle are in place before the selection, so the page opens
    // in its locked state.
    m_pViewer->SetRectFullScreen();
    Select({m_pViewer});
    const CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), wxString::Format("%d", window.m_nWidth));
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_W)->IsEnabled());

    ModalAnswerer answers;
    answers.Answer([](wxDialog* shown) {
        auto* settings = dynamic_cast<CMainWindowProDlg*>(shown);
        EXPECT_NE(settings, nullptr);
        // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in a lambda that
        // returns a value, hence the explicit way out.
        if (!settings)
            return static_cast<int>(wxID_CANCEL);
        UserChooses(settings->GetPage()->GetFixButton());
        return ClickButton(*settings, wxID_OK);
    });
    CMainWindowProDlg settings(nullptr, wxID_ANY, "Mainwindow Properties Settings",
                               wxDefaultPosition, wxSize(400, 300),
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL, 1);
    EXPECT_EQ(settings.ShowModal(), wxID_OK);
    // The viewer is checked before the fields: if this holds and the next lines fail, the page was
    // not refreshed. Nothing selects the viewer again after the dialog closes.
    ASSERT_EQ(m_pViewer->GetWidgetRect().GetSize(), wxSize(400, 300));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "400");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_H)->GetValue(), "300");
    for (auto field : {CWidgetProPage::FIELD_W, CWidgetProPage::FIELD_X, CWidgetProPage::FIELD_H,
                       CWidgetProPage::FIELD_Y})
        EXPECT_TRUE(Field(field)->IsEnabled());
}

TEST_F(SceneViewerProPageTest, PickedFilesAreAdoptedAndRemembered)
{
    const wxString frame = WritePicture("outside/pictures/frame.png");
    Pick(m_pPage->GetFramePicker(), frame);
    // The viewer stores the path relative to the project, not the place the file was picked from.
    EXPECT_EQ(m_pViewer->GetFrameImage(), kMainDir + "frame.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(frame, InProject(kMainDir + "frame.png")));
    // The folder remembered for the next pick is the source folder, not the project's.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE], wxPathOnly(frame));
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect().GetSize(), wxSize(300, 200))
        << "the picture's size is not taken over";
    EXPECT_EQ(Commands(), 1u);

    // The same file again applies nothing and shows the project's path.
    Pick(m_pPage->GetFramePicker(), frame);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(m_pPage->GetFramePicker()->GetPath(), kMainDir + "frame.png");

    // The movie picker is shown for style 2. This choice is a command of its own, so the movie
    // below brings the count to 3.
    Choose(m_pPage->GetStyleChoice(), 2);
    const wxString movie = PathOf("outside/movies/wait.swf");
    ASSERT_TRUE(media::WriteSwf(movie, 64, 48));
    Pick(m_pPage->GetMoviePicker(), movie);
    EXPECT_EQ(m_pViewer->GetSWF(), kMainDir + "wait.swf");
    EXPECT_EQ(m_pViewer->GetMovieSize(), wxSize(64, 48));
    EXPECT_TRUE(FileUtilities::FilesEqual(movie, InProject(kMainDir + "wait.swf")));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH], wxPathOnly(movie));
    EXPECT_EQ(Commands(), 3u);

    // Clearing the frame path removes the frame.
    m_pPage->GetFramePicker()->GetTextCtrl()->ChangeValue(wxEmptyString);
    // ChangeValue sends no text event, so the picker has to be told to take over the emptied
    // field.
    m_pPage->GetFramePicker()->UpdatePickerFromTextCtrl();
    EXPECT_EQ(m_pViewer->GetFrameImage(), "");
    EXPECT_EQ(Commands(), 4u);
}

TEST_F(SceneViewerProPageTest, PictureThatDoesNotLoadIsRefusedAndNeverStored)
{
    // The extension is right and the content is not, so a check of the name alone would let the
    // file through.
    const wxString fake = WriteFile("outside/fake.png", "not a picture");
    // A marker value: it would be overwritten if the folder were remembered before the picture had
    // been loaded.
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE] = "/remembered";
    {
        ModalAnswerer answers;
        Pick(m_pPage->GetFramePicker(), fake, answers, true);
        // The file dialog is entry 0 and the message entry 1. The assertion protects the index
        // below.
        ASSERT_EQ(answers.GetShown().size(), 2u);
        EXPECT_EQ(answers.GetShown()[1].m_strMessage, "Failed to open the image file " + fake);
    }
    EXPECT_EQ(m_pPage->GetFramePicker()->GetPath(), "");
    EXPECT_FALSE(wxFileExists(InProject(kMainDir + "fake.png")));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE], "/remembered");
    EXPECT_EQ(Commands(), 0u);

    // A later change on the same page must not bring the refused path along, so the frame is
    // checked again after the colour is applied.
    m_pPage->GetColourPicker(CSceneViewerProPage::COLOUR_BG)->SetColour(wxColour(0, 128, 255));
    EXPECT_EQ(m_pViewer->m_clrBackground, wxColour(0, 128, 255));
    EXPECT_EQ(m_pViewer->GetFrameImage(), "");
    EXPECT_EQ(Commands(), 1u);
}

TEST_F(SceneViewerProPageTest, VisitedBoxAppliesAsOneCommandThatUndoes)
{
    m_pViewer->m_bDiffVisit = false;
    Select({m_pViewer});
    EXPECT_FALSE(m_pPage->GetVisitedBox()->GetValue());
    Tick(m_pPage->GetVisitedBox(), true);
    EXPECT_TRUE(m_pViewer->m_bDiffVisit);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(History().Undo());
    EXPECT_FALSE(m_pViewer->m_bDiffVisit);
    EXPECT_FALSE(m_pPage->GetVisitedBox()->GetValue()) << "the page follows the undo";
    // Redo has to refresh the page as well, not just the viewer.
    ASSERT_TRUE(History().Redo());
    EXPECT_TRUE(m_pViewer->m_bDiffVisit);
    EXPECT_TRUE(m_pPage->GetVisitedBox()->GetValue());
}
