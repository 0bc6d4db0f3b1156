// The main window settings dialog as a new project without a skin template opens it:
// filled from the new main window, the preview of each size mode, OK writing the window
// without an undo step, and the close box leaving it alone.
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CNewProjectDlg.h"
#include "model/ModelTestSupport.h"
#include "model/ProjectTestSupport.h"
#include "pages/CMainWindowProDlg.h"
#include "pages/CMainWindowProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "widgets/CSceneViewerCtrl.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>

namespace
{
// The settings dialog is modal and opens while the document is still being created, so each test
// hands NewProject a function that runs inside the open dialog and then checks the returned
// document. Inside that function the project is reached through QuillmereDoc::GetCurrent(), as
// CreateDocument has not returned yet.
class MainWindowProDlgTest : public TempDirTest
{
protected:
    void TearDown() override
    {
        // The configuration is a singleton that outlives the test, and choosing the fixed size
        // sets this value to false. Put back to true, it lets the next new project open scaled to
        // the browser window, as the tests expect.
        Singleton<Config>::Get()->MainWinModelSize = true;
        TempDirTest::TearDown();
    }

    // Makes a new project without a skin template; `settings` drives the settings dialog.
    QuillmereDoc* NewProject(const std::function<int(CMainWindowProDlg&)>& settings)
    {
        // Answers are used in the order they are queued: the first serves the new project dialog,
        // the second the settings dialog. The object has to live until CreateDocument returns.
        ModalAnswerer answers;
        const wxString path = PathOf("Plain.qm");
        answers.Answer([path](wxDialog* d) {
            auto* dialog = dynamic_cast<CNewProjectDlg*>(d);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            dialog->m_strProjectPath = path;
            // With no template path the new project goes on to the settings dialog, which the
            // second answer waits for.
            dialog->m_strTemplatePath.clear();
            return static_cast<int>(wxID_OK);
        });
        answers.Answer([settings](wxDialog* d) {
            auto* dialog = dynamic_cast<CMainWindowProDlg*>(d);
            // EXPECT is used because ASSERT returns without a value and does not compile in a
            // lambda that returns an int. The next line therefore handles a wrong dialog by
            // cancelling it.
            EXPECT_NE(dialog, nullptr);
            return dialog ? settings(*dialog) : static_cast<int>(wxID_CANCEL);
        });
        // The result is null if no document was made or if it is of another class, so callers
        // check it first.
        return wxDynamicCast(m_framework.m_manager.CreateDocument(wxEmptyString, wxDOC_NEW),
                             QuillmereDoc);
    }

    // The preview shows the picture of this name from the resource folder.
    static bool Shows(const CMainWindowProPage& page, const wxString& name)
    {
        wxImage expected(Config::GetAppDir() + "resource/" + name);
        const wxBitmap& shown = page.GetPreview()->GetBitmap();
        // Validity and size come first, since the pixel reads below need two valid images of the
        // same size.
        if (!expected.IsOk() || !shown.IsOk() || shown.GetSize() != expected.GetSize())
            return false;
        const wxImage image = shown.ConvertToImage();
        // Three sample points are compared by red and blue instead of the whole picture. The
        // furthest is (240, 160), so the pictures have to measure at least 241 x 161.
        for (const wxPoint& p : {wxPoint(120, 30), wxPoint(10, 100), wxPoint(240, 160)})
        {
            if (image.GetRed(p.x, p.y) != expected.GetRed(p.x, p.y) ||
                image.GetBlue(p.x, p.y) != expected.GetBlue(p.x, p.y))
                return false;
        }
        return true;
    }
    // Gives null if the first widget of the main window is not a scene viewer.
    static CSceneViewerCtrl* Viewer(const QuillmereDoc& doc)
    {
        return dynamic_cast<CSceneViewerCtrl*>(
            doc.m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.front());
    }

    ProjectFramework m_framework;
};
} // namespace

TEST_F(MainWindowProDlgTest, OkWritesTheMainWindowWithoutAnUndoStep)
{
    model_support::EventRecorder events;
    // Set inside the dialog function. If the dialog never opened, none of the checks in there
    // would run, and ASSERT_TRUE(ran) is what reports it.
    bool ran = false;
    size_t commands = 0;
    QuillmereDoc* doc = NewProject([&](CMainWindowProDlg& dialog) {
        ran = true;
        CMainWindowProPage& page = *dialog.GetPage();
        QuillmereDoc* current = QuillmereDoc::GetCurrent();
        EXPECT_NE(current, nullptr);
        if (!current)
            return static_cast<int>(wxID_CANCEL);
        // A new project scales to the browser window.
        EXPECT_TRUE(page.GetFitButton()->GetValue());
        // The size can be typed only in the fixed mode; here it follows the browser window.
        EXPECT_FALSE(page.GetWidthField()->IsEnabled());
        EXPECT_TRUE(Shows(page, "fullscreen.jpg"));

        UserChooses(page.GetFixButton());
        EXPECT_TRUE(Shows(page, "specified.jpg"));
        EXPECT_TRUE(page.GetWidthField()->IsEnabled());
        EXPECT_TRUE(current->m_pMainWindowModel->m_bPegOrRate) << "nothing written before OK";
        UserTypes(page.GetWidthField(), "5");
        UserTypes(page.GetHeightField(), "480");
        // The flag, the recorded events and the command count are all reset or taken right before
        // OK, so whatever shows up afterwards was caused by OK alone.
        current->Modify(false);
        events.m_events.clear();
        commands = current->m_pMainWindowModel->m_pCommandProcessor->GetCommands().GetCount();
        EXPECT_EQ(ClickButton(dialog, wxID_OK), wxID_OK);
        EXPECT_TRUE(current->IsModified());
        const auto& seen = events.m_events;
        const auto properties = std::find(seen.begin(), seen.end(), EVENT_WINDOW_PROPERTIES);
        // The settings event has to come directly after the first properties event. The end checks
        // stand first so that properties[1] is read only if there is such an element.
        EXPECT_TRUE(properties != seen.end() && properties + 1 != seen.end() &&
                    properties[1] == EVENT_MAIN_WINDOW_SETTINGS);
        return dialog.GetReturnCode();
    });
    ASSERT_TRUE(ran);
    ASSERT_NE(doc, nullptr);
    const CMainWindowModel& window = *doc->m_pMainWindowModel;
    // The typed 5 is below the minimum and is stored as 10, while 480 is kept as typed.
    EXPECT_EQ(window.m_nWidth, 10);
    EXPECT_EQ(window.m_nHeight, 480);
    EXPECT_FALSE(window.m_bPegOrRate);
    EXPECT_EQ(doc->m_pLoadingWindowModel->m_nWidth, 10) << "the loading window takes the size";
    // The same count as before OK: the window was written without a command, so the user cannot
    // undo back past the project's creation settings.
    EXPECT_EQ(window.m_pCommandProcessor->GetCommands().GetCount(), commands);
    ASSERT_NE(Viewer(*doc), nullptr);
    // In the fixed mode the viewer gets 400 x 300, whatever the window's size; here the window is
    // only 10 wide.
    EXPECT_EQ(Viewer(*doc)->GetWidgetRect().GetSize(), wxSize(400, 300));
    EXPECT_FALSE(Singleton<Config>::Get()->MainWinModelSize) << "the next project's default";
}

TEST_F(MainWindowProDlgTest, CloseBoxLeavesTheMainWindow)
{
    CMainWindowModel before;
    wxRect viewerBefore;
    QuillmereDoc* doc = NewProject([&](CMainWindowProDlg& dialog) {
        CMainWindowProPage& page = *dialog.GetPage();
        QuillmereDoc* current = QuillmereDoc::GetCurrent();
        EXPECT_NE(current, nullptr);
        if (!current)
            return static_cast<int>(wxID_CANCEL);
        // Model and viewer rectangle are saved before the first edit, as the comparison after the
        // dialog needs the untouched values.
        before = *current->m_pMainWindowModel;
        viewerBefore = Viewer(*current)->GetWidgetRect();
        UserChooses(page.GetFixButton());
        UserTypes(page.GetWidthField(), "5");
        UserTypes(page.GetTitleField(), "Left open");
        // The close box has to end the dialog with wxID_CANCEL, and that result is passed on as
        // the dialog's answer.
        const int result = CloseBox(dialog);
        EXPECT_EQ(result, wxID_CANCEL);
        return result;
    });
    // Cancelling the settings does not cancel the project: the document exists and keeps the
    // window it was created with.
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(*doc->m_pMainWindowModel == before);
    EXPECT_EQ(Viewer(*doc)->GetWidgetRect(), viewerBefore);
    EXPECT_FALSE(Singleton<Config>::Get()->MainWinModelSize)
        << "the mode chosen is still the next project's default";
}
