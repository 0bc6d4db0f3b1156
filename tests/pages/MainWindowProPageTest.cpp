// The main window page in the main frame: loading, sizes with and without the ratio lock,
// the size modes and the scene viewer, what the page does not show kept through an edit,
// and the background image adopted into the project.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CMainWindowProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CSceneViewerCtrl.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxToggleBitmap.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <cmath>

namespace
{
// Each test starts with the main window's page in view, an unmodified document and a remembered
// command count. The window's size is not set here, so the tests rely on the fixture's project
// being 1024 x 640 and scaled to the browser window. SetWindowSize changes the model without a
// command, as loading does, while typed fields, the lock and the size buttons go through the page
// and are measured by NewCommands().
class MainWindowProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and the
        // document used below might then be missing.
        if (HasFatalFailure())
            return;
        m_pWindow = m_pDoc->m_pMainWindowModel.get();
        m_pPage = dynamic_cast<CMainWindowProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_MAIN_WINDOW));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // The document's current history has to be the main window's, or the command counts would
        // follow another window.
        ASSERT_EQ(m_pDoc->GetCommandProcessor(), m_pWindow->m_pCommandProcessor.get());
        m_pDoc->Modify(false);
        m_nCommands = Commands();
    }

    // Counted from the end of SetUp. An undone command still counts until a new one replaces it.
    size_t NewCommands() const { return Commands() - m_nCommands; }
    wxSize WindowSize() const { return wxSize(m_pWindow->m_nWidth, m_pWindow->m_nHeight); }
    // The window's size as the project holds it, shown again by the page.
    void SetWindowSize(const wxSize& size)
    {
        // Written past the history: the page shows the new size after the event, but there is
        // nothing to undo.
        m_pWindow->m_nWidth = size.x;
        m_pWindow->m_nHeight = size.y;
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
    }
    // SetValue is all it takes to work the lock: the tests send no event of their own, yet the
    // page takes the ratio and applies its fields. The toggle's value is the reverse of the lock,
    // so true means unlocked.
    void Lock(bool on)
    {
        // The toggle shows the closed padlock when it is off.
        m_pPage->GetLockToggle()->SetValue(!on);
        ASSERT_EQ(m_pPage->IsLocked(), on);
    }
    CSceneViewerCtrl& Viewer() const
    {
        // The scene viewer has to be the first widget of the main window. The cast's result is
        // used unchecked, so another widget in that place would crash the test.
        return *dynamic_cast<CSceneViewerCtrl*>(m_pWindow->m_pGraphDrawModel->m_arrWidgets.front());
    }

    CMainWindowModel* m_pWindow = nullptr;
    CMainWindowProPage* m_pPage = nullptr;
    size_t m_nCommands = 0;
};
} // namespace

TEST_F(MainWindowProPageTest, ShowsTheMainWindow)
{
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "MainWindow");
    EXPECT_FALSE(m_pPage->GetNameField()->IsEditable());
    EXPECT_EQ(m_pPage->GetWidthField()->GetValue(), "1024");
    EXPECT_EQ(m_pPage->GetHeightField()->GetValue(), "640");
    EXPECT_EQ(m_pPage->GetTitleField()->GetValue(), m_pWindow->m_strTitle);
    EXPECT_TRUE(m_pPage->GetFitButton()->GetValue());
    EXPECT_FALSE(m_pPage->GetFixButton()->GetValue());
    // The project starts in the fit mode, where the size cannot be typed and the background image
    // row is hidden.
    EXPECT_FALSE(m_pPage->GetWidthField()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetBgImageLabel()->IsShown());
    EXPECT_FALSE(m_pPage->GetFilePicker()->IsShown());
    EXPECT_FALSE(m_pPage->IsLocked());
    EXPECT_EQ(NewCommands(), 0u) << "loading applies nothing";

    // Hidden, the page ignores the project.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_LOADING_WINDOW_ACTIVE);
    // Activating the loading window hides this page, and from then on it must not follow the
    // model: the width field keeps 1024 although the window becomes 500 x 400.
    ASSERT_FALSE(m_pPage->IsShown());
    SetWindowSize(wxSize(500, 400));
    EXPECT_EQ(m_pPage->GetWidthField()->GetValue(), "1024");
}

TEST_F(MainWindowProPageTest, AnEditLeftForAnotherTabStaysOnTheMainWindowHistory)
{
    // ChangeValue raises no text event, so the new title waits in the field without having been
    // applied.
    m_pPage->GetTitleField()->ChangeValue("Harbour at night");
    // Switching to tab 0 makes the loading window's history the document's current one while the
    // title is still pending.
    m_pFrame->m_pAuiNotebook->SetSelection(0);
    ASSERT_NE(m_pDoc->GetCommandProcessor(), &History());
    const size_t loading = m_pDoc->GetCommandProcessor()->GetCommands().GetCount();
    // The edit is applied only now, with the other history current. The page therefore has to
    // store it on the main window's own history; taking the document's current one would put the
    // title among the loading window's undo steps.
    Leave(m_pPage->GetTitleField());
    EXPECT_EQ(m_pWindow->m_strTitle, "Harbour at night");
    EXPECT_EQ(NewCommands(), 1u);
    EXPECT_EQ(m_pDoc->GetCommandProcessor()->GetCommands().GetCount(), loading);
}

TEST_F(MainWindowProPageTest, SizeFieldsApplyWhenLeft)
{
    // `width` selects the field that is typed into, and `expected` is the whole window size
    // afterwards. The rejected texts leave `expected` empty, as their loop compares with 1024 x
    // 640 instead.
    struct Case
    {
        bool width;
        const char* text;
        wxSize expected;
    };
    // The minimum side is 10: 9 is raised to 10, and 10 itself is kept.
    const Case cases[] = {
        {true, "9", wxSize(10, 640)},
        {true, "10", wxSize(10, 640)},
        {false, "480", wxSize(1024, 480)},
    };
    // A text that is no whole number goes back to the window's size and applies nothing.
    for (const Case& c : {Case{true, "", {}}, Case{false, "", {}}, Case{true, "8OO", {}}})
    {
        m_pDoc->Modify(false);
        wxTextCtrl* field = c.width ? m_pPage->GetWidthField() : m_pPage->GetHeightField();
        // "8OO" is written with two letters O, so it is no number even though it begins with a
        // digit.
        Type(field, c.text);
        EXPECT_EQ(WindowSize(), wxSize(1024, 640)) << c.text;
        EXPECT_EQ(field->GetValue(), c.width ? "1024" : "640") << c.text;
        EXPECT_EQ(NewCommands(), 0u) << c.text;
        EXPECT_FALSE(m_pDoc->IsModified()) << c.text;
    }
    for (const Case& c : cases)
    {
        m_pDoc->Modify(false);
        wxTextCtrl* field = c.width ? m_pPage->GetWidthField() : m_pPage->GetHeightField();
        Type(field, c.text);
        EXPECT_EQ(WindowSize(), c.expected) << c.text;
        EXPECT_EQ(m_pDoc->m_pLoadingWindowModel->m_nWidth, c.expected.x) << "it shares the size";
        // Still 1 in each round, because the command undone in the round before is replaced by the
        // new one.
        EXPECT_EQ(NewCommands(), 1u) << c.text;
        EXPECT_TRUE(m_pDoc->IsModified()) << c.text;
        // The undo returns the window to 1024 x 640, from which the next case starts.
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(WindowSize(), wxSize(1024, 640)) << c.text;
        EXPECT_EQ(field->GetValue(), c.width ? "1024" : "640") << "the page follows the undo";
    }
}

TEST_F(MainWindowProPageTest, LockKeepsTheRatio)
{
    struct Case
    {
        wxSize ratioFrom; // the fields when the lock goes on
        bool width;       // the field typed next
        const char* text;
        wxSize expected;
    };
    // The ratio is width divided by height. For 400 x 200 it is 2, so a width of 300 gives a
    // height of 150 and a height of 50 gives a width of 100. The minimum of 10 outranks the ratio:
    // a width of 15 gives 7, raised to 10, and the width stays 15.
    const Case cases[] = {
        {wxSize(400, 200), true, "300", wxSize(300, 150)},
        {wxSize(400, 200), false, "50", wxSize(100, 50)},
        {wxSize(400, 10), true, "30", wxSize(40, 10)}, // 30 / 40 is 0: 40 x 1, then 10
        {wxSize(400, 200), true, "15", wxSize(15, 10)}, // 7 becomes 10
    };
    for (const Case& c : cases)
    {
        // Both fields are filled without being applied. Lock(true) then has to read the ratio from
        // the fields, not from the window, which is still 1024 x 640.
        m_pPage->GetWidthField()->ChangeValue(wxString::Format("%d", c.ratioFrom.x));
        m_pPage->GetHeightField()->ChangeValue(wxString::Format("%d", c.ratioFrom.y));
        Lock(true);
        EXPECT_DOUBLE_EQ(m_pPage->GetRatio(), double(c.ratioFrom.x) / c.ratioFrom.y);
        ASSERT_EQ(WindowSize(), c.ratioFrom) << "switching the lock on applies the fields";
        // Switching the lock on has already applied the fields, so the count is taken after it.
        // The typed side and the side worked out from it then have to arrive as one command.
        const size_t before = Commands();
        Type(c.width ? m_pPage->GetWidthField() : m_pPage->GetHeightField(), c.text);
        EXPECT_EQ(WindowSize(), c.expected) << c.text;
        EXPECT_EQ(Commands(), before + 1) << c.text;
        // Each case starts unlocked at 1024 x 640, so that the next Lock(true) is a real change
        // and takes a new ratio.
        Lock(false);
        SetWindowSize(wxSize(1024, 640));
    }
}

TEST_F(MainWindowProPageTest, LockWithAnEmptyFieldTakesTheStoredRatio)
{
    SetWindowSize(wxSize(800, 400));
    m_pPage->GetHeightField()->ChangeValue("");
    Lock(true);
    // An empty height taken as 0 would make the division infinite, and each later height would be
    // worked out from that.
    EXPECT_TRUE(std::isfinite(m_pPage->GetRatio()));
    // The ratio comes from the stored window instead: 800 / 400 = 2. The width of 300 typed below
    // therefore gives a height of 150.
    EXPECT_DOUBLE_EQ(m_pPage->GetRatio(), 2.0);
    EXPECT_EQ(WindowSize(), wxSize(800, 400)) << "an empty field goes back";
    EXPECT_EQ(m_pPage->GetHeightField()->GetValue(), "400");
    Type(m_pPage->GetWidthField(), "300");
    EXPECT_EQ(WindowSize(), wxSize(300, 150));

    // So does a field holding 0.
    Lock(false);
    SetWindowSize(wxSize(300, 600));
    // A width of 0 would give a ratio of 0. The stored 300 x 600 is used instead, which gives 0.5.
    m_pPage->GetWidthField()->ChangeValue("0");
    Lock(true);
    EXPECT_DOUBLE_EQ(m_pPage->GetRatio(), 0.5);
}

TEST_F(MainWindowProPageTest, SizeModesMoveTheSceneViewer)
{
    UserChooses(m_pPage->GetFixButton());
    EXPECT_FALSE(m_pWindow->m_bPegOrRate);
    EXPECT_EQ(NewCommands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    // The fixed mode sets the viewer to 400 x 300, while the fit mode further down spreads it over
    // the whole window from (0, 0).
    EXPECT_EQ(Viewer().GetWidgetRect().GetSize(), wxSize(400, 300));
    EXPECT_TRUE(m_pPage->GetWidthField()->IsEnabled());
    // The background image can be picked only in the fixed mode, so its label and picker appear
    // and vanish with the mode.
    EXPECT_TRUE(m_pPage->GetBgImageLabel()->IsShown());
    EXPECT_TRUE(m_pPage->GetFilePicker()->IsShown());

    UserChooses(m_pPage->GetFitButton());
    EXPECT_TRUE(m_pWindow->m_bPegOrRate);
    EXPECT_EQ(NewCommands(), 2u);
    EXPECT_EQ(Viewer().GetWidgetRect(), wxRect(0, 0, 1024, 640));
    EXPECT_FALSE(m_pPage->GetWidthField()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetFilePicker()->IsShown());

    // Only the second choice is undone, which leads back to the fixed mode and not to the fit mode
    // the project started with.
    ASSERT_TRUE(History().Undo());
    EXPECT_FALSE(m_pWindow->m_bPegOrRate);
    EXPECT_TRUE(m_pPage->GetFixButton()->GetValue()) << "the page follows the undo";
    EXPECT_TRUE(m_pPage->GetFilePicker()->IsShown());
}

TEST_F(MainWindowProPageTest, WhatThePageDoesNotShowIsKeptThroughAnEdit)
{
    // The main window as a project file gives it; the reader keeps the window's own name,
    // so another name is given here.
    wxStringInputStream text(
        "<MainWindow><Title>Hafen</Title><Width>1024</Width>"
        "<Height>640</Height><IsWidthUsePercent>false</IsWidthUsePercent>"
        "<IsHeightUsePercent>false</IsHeightUsePercent><WidthPercent>50</WidthPercent>"
        "<HeightPercent>50</HeightPercent><PegOrRate>true</PegOrRate></MainWindow>");
    wxXmlDocument xml(text);
    ASSERT_TRUE(xml.IsOk());
    // Read fills the model directly, so the history and the modified flag stay as SetUp left them.
    ASSERT_TRUE(m_pWindow->Read(xml.GetRoot()));
    m_pWindow->m_strName = "Haupt";
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Haupt");

    // Leaving a field makes the page compare itself with the window; with no difference there must
    // be neither a command nor a modified document.
    Leave(m_pPage->GetTitleField());
    EXPECT_EQ(NewCommands(), 0u) << "an unchanged page applies nothing";
    EXPECT_FALSE(m_pDoc->IsModified());

    Type(m_pPage->GetTitleField(), "Hafen bei Nacht");
    EXPECT_EQ(m_pWindow->m_strTitle, "Hafen bei Nacht");
    EXPECT_EQ(NewCommands(), 1u);
    // The title edit must carry over what the page has no field for or does not let the user edit:
    // the name, the percent flags and the percent values. A command built from the fields alone
    // would reset them.
    EXPECT_EQ(m_pWindow->m_strName, "Haupt");
    EXPECT_FALSE(m_pWindow->m_bWidthUsePercent);
    EXPECT_FALSE(m_pWindow->m_bHeightUsePercent);
    EXPECT_EQ(m_pWindow->m_nWidthPercent, 50);
    EXPECT_EQ(m_pWindow->m_nHeightPercent, 50);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pWindow->m_strTitle, "Hafen");
}

TEST_F(MainWindowProPageTest, PickedBackgroundIsCopiedIntoTheMainWindowFolder)
{
    // The file picker is hidden in the fit mode, so the fixed mode comes first. This choice is
    // itself a command, which is why the test ends with two and not one.
    UserChooses(m_pPage->GetFixButton());
    wxImage picture(16, 9);
    picture.SetRGB(wxRect(0, 0, 16, 9), 200, 100, 0);
    const wxString outside = PathOf("outside/backdrop.png");
    // The folder has to exist before SaveFile, which does not create it.
    wxFileName::Mkdir(wxPathOnly(outside), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(picture.SaveFile(outside, wxBITMAP_TYPE_PNG));

    ModalAnswerer answers;
    ChooseFile(answers, outside);
    ASSERT_TRUE(::Press(m_pPage->GetFilePicker()->GetButton()));
    // Nothing left in the queue shows that the picker's file dialog opened and received the path.
    EXPECT_EQ(answers.GetPending(), 0u);
    EXPECT_EQ(m_pWindow->m_strBgImage, "Window/MainWindow/backdrop.png");
    // The stored path is relative to the project, so it is resolved before the copy's content is
    // compared with the original.
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, m_pDoc->ResolvePath(m_pWindow->m_strBgImage)));
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/MainWindow/backdrop.png");
    // What is remembered for the next pick is the folder of the original file, not the project
    // folder with the copy.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE], wxPathOnly(outside));
    EXPECT_EQ(NewCommands(), 2u);
}
