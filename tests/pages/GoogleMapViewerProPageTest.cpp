// The online map viewer page in the main frame: in skin editing it edits the selected
// viewer; in online-map editing only the centre, which moves the editor's map and is one
// undoable change on the main window's history.
#include "pages/WidgetPageFixture.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapPageFake.h"
#include "actions/CPropertyActionPanel.h"
#include "actions/DialogDriving.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGoogleMapModel.h"
#include "model/CMainWindowModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CGoogleMapViewerProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <clocale>
#include <memory>
#include <string>

namespace
{
// Starts each test with one viewer that has a known place, centre, level, type and key, selected
// in the main window. Tests of online-map editing also call EnterMap, which makes the map write
// its script calls to m_pScript instead of running them in a page.
class GoogleMapViewerProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A failed ASSERT in the base SetUp doesn't stop this method, so it has to leave by
        // itself.
        if (HasFatalFailure())
            return;
        m_pDoc->m_pMainWindowModel->m_bPegOrRate = false;
        m_pViewer = static_cast<CGoogleMapViewerCtrl*>(Place(new CGoogleMapViewerCtrl));
        m_pViewer->SetWidgetRect(wxRect(40, 50, 300, 200));
        m_pViewer->m_dLng = 116.397128;
        m_pViewer->m_dLat = 39.916527;
        m_pViewer->m_nLevel = 12;
        m_pViewer->m_nInitMapType = 2;
        m_pViewer->m_strKey = "key-1";
        // Selecting comes after the values are set, because the page fills its fields from the
        // viewer at that moment.
        Select({m_pViewer});
        m_pPage = dynamic_cast<CGoogleMapViewerProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_ONLINE_MAP_VIEWER));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
    }

    // Switches the canvas to online-map editing and gives null if it refuses. The fake loads no
    // page, so OnPageLoaded is called by hand. The calls recorded while starting up are dropped,
    // so a test counts its own alone.
    CGoogleMapCtrl* EnterMap()
    {
        CBaseView* canvas = m_pView->GetCanvas();
        if (canvas->EnterGoogleMapEditStatus() != 1)
            return nullptr;
        CGoogleMapCtrl* map = canvas->GetGoogleMapCtrl();
        map->SetScriptRunner(std::make_unique<MapPageFake>(m_pScript));
        map->OnPageLoaded();
        m_pScript->m_statements.clear();
        return map;
    }
    // The map's own history, apart from the main window's that Commands() counts. Editing the
    // centre must leave it empty.
    wxCommandProcessor& MapHistory() const
    {
        return *m_pDoc->m_pGoogleMapModel->m_pCommandProcessor;
    }
    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }

    CGoogleMapViewerCtrl* m_pViewer = nullptr;
    CGoogleMapViewerProPage* m_pPage = nullptr;
    // Shared with the fake, so that the test can read the calls after the map has taken the fake
    // over.
    std::shared_ptr<MapPageScript> m_pScript = std::make_shared<MapPageScript>();
};
} // namespace

TEST_F(GoogleMapViewerProPageTest, SkinEditingAppliesEveryControlAndKeepsTheLevel)
{
    EXPECT_EQ(m_pPage->GetZoomField()->GetValue(), "12");
    EXPECT_FALSE(m_pPage->GetZoomField()->IsEnabled());
    EXPECT_EQ(m_pPage->GetLngField()->GetValue(), "116.397128");

    // Leaving a field applies the page, but with equal values no command may be added.
    Leave(Field(CWidgetProPage::FIELD_X));
    Leave(m_pPage->GetKeyField());
    EXPECT_EQ(Commands(), 0u) << "nothing changed";

    // ChangeValue sends no event, so the empty X isn't applied by itself. Typing the width then
    // applies the whole page: X falls back to 40, and the width of 5 is raised to 10.
    Field(CWidgetProPage::FIELD_X)->ChangeValue("");
    Type(Field(CWidgetProPage::FIELD_W), "5");
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(40, 50, 10, 200)) << "no X: it stays";
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "40");
    EXPECT_EQ(m_pViewer->m_nLevel, 12);
    // The viewer began with type 2, so this apply turns it into 3 although the type wasn't
    // touched.
    EXPECT_EQ(m_pViewer->m_nInitMapType, 3) << "any type but the map is the satellite";
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    Type(m_pPage->GetKeyField(), "key-2");
    EXPECT_EQ(m_pViewer->m_strKey, "key-2");
    // Applying also stores the key, level and centre in the preferences, including those that
    // weren't edited.
    const Config& config = *Singleton<Config>::Get();
    EXPECT_EQ(config.GoogleMapApiKey, "key-2");
    EXPECT_EQ(config.Level, 12);
    EXPECT_DOUBLE_EQ(config.Lng, 116.397128);
    EXPECT_EQ(Commands(), 2u);

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pViewer->m_strKey, "key-1");
    EXPECT_EQ(m_pPage->GetKeyField()->GetValue(), "key-1");
}

TEST_F(GoogleMapViewerProPageTest, ScaleToBrowserWindowAndBack)
{
    CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
    window.m_nWidth = 1024;
    window.m_nHeight = 768;
    m_pViewer->m_bScale = true;
    // The flag and window size were set directly, so the viewer is selected again to make the page
    // load them.
    Select({m_pViewer});
    Tick(m_pPage->GetScaleBox(), false);
    // There is no earlier rectangle to return to yet, so the viewer gets 400 x 300 at the origin.
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(0, 0, 400, 300)) << "the first time";

    // Gives the rectangle a mark of its own, X 40, so that the return below can't be mistaken for
    // the first-time default of 0,0.
    Type(Field(CWidgetProPage::FIELD_X), "40");
    Tick(m_pPage->GetScaleBox(), true);
    EXPECT_TRUE(m_pViewer->m_bScale);
    // While scaled, the viewer fills the whole 1024 x 768 window.
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(0, 0, 1024, 768));
    Tick(m_pPage->GetScaleBox(), false);
    EXPECT_FALSE(m_pViewer->m_bScale);
    // Unticking brings back the rectangle from before the tick, 40,0 with 400 x 300.
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(40, 0, 400, 300));
    // One command for each untick, one for typing X and one for the tick.
    EXPECT_EQ(Commands(), 4u);

    // Scaling belongs to the main window, so in popup window editing the box is hidden. The page
    // reads the status on selecting, hence the new selection.
    m_pDoc->m_nEditStatus = EDIT_POPUP_WINDOW;
    Select({m_pViewer});
    EXPECT_FALSE(m_pPage->GetScaleBox()->IsShown());
    m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
}

TEST_F(GoogleMapViewerProPageTest, WaitingImageFromOutsideIsAdopted)
{
    wxImage picture(8, 8);
    const wxString outside = PathOf("outside/wait.png");
    // The folder has to exist first, because saving an image doesn't create it.
    wxFileName::Mkdir(wxPathOnly(outside), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(picture.SaveFile(outside, wxBITMAP_TYPE_PNG));
    {
        // Each pattern on its own, and the label shows them as they are.
        ModalAnswerer answers;
        // The first opening just looks at the file filter and cancels. The block ends this
        // answerer before the next one is set up.
        answers.Answer([](wxDialog* dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(dialog);
            EXPECT_NE(files, nullptr);
            if (files)
                EXPECT_EQ(files->GetWildcard(),
                          "Image Files(*.gif,*.png,*.jpg,*.swf)|*.gif;*.png;*.jpg;*.swf");
            return static_cast<int>(wxID_CANCEL);
        });
        EXPECT_TRUE(::Press(m_pPage->GetFilePicker()->GetButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // Cancelling the file dialog must leave no command, so the one counted at the end belongs to
    // the chosen image.
    EXPECT_EQ(Commands(), 0u);
    ModalAnswerer answers;
    ChooseFile(answers, outside);
    EXPECT_TRUE(::Press(m_pPage->GetFilePicker()->GetButton()));
    EXPECT_EQ(m_pViewer->m_strLoading, "Window/MainWindow/wait.png");
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/wait.png")));
    EXPECT_EQ(Commands(), 1u);
}

TEST_F(GoogleMapViewerProPageTest, OnlineMapEditingMovesTheCentreWithoutTouchingTheLocale)
{
    // German numbers use a decimal comma. With it, "2.5" could be read as 2, and a coordinate
    // written as "2,500000" would turn into two script arguments, so both rounds must give the
    // same text.
    for (const char* numbers : {"C", "de_DE.UTF-8"})
    {
        SCOPED_TRACE(numbers);
        // Copied into a string because a later setlocale call may overwrite the text the pointer
        // leads to.
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        // Gives null when the locale isn't installed, so the test needs de_DE.UTF-8 on the
        // machine.
        ASSERT_NE(std::setlocale(LC_NUMERIC, numbers), nullptr);
        const std::string chosen = std::setlocale(LC_NUMERIC, nullptr);
        // Each round starts from main window editing with a fresh selection and an empty history,
        // so its counts don't depend on the round before.
        m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
        Select({m_pViewer});
        History().ClearCommands();
        ASSERT_NE(EnterMap(), nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // The viewer's size, key and scaling are locked during map editing; the two centre fields
        // stay open.
        EXPECT_FALSE(Field(CWidgetProPage::FIELD_W)->IsEnabled());
        EXPECT_FALSE(m_pPage->GetKeyField()->IsEnabled());
        EXPECT_FALSE(m_pPage->GetScaleBox()->IsEnabled());
        EXPECT_TRUE(m_pPage->GetLngField()->IsEnabled());
        EXPECT_TRUE(m_pPage->GetLatField()->IsEnabled());

        // A field never typed into does nothing.
        Leave(m_pPage->GetLngField());
        EXPECT_TRUE(m_pScript->CallsOf("setCenterAndLayer").empty());

        // Typing and leaving are separate steps here, because it is on leaving the field that the
        // centre is applied.
        UserTypes(m_pPage->GetLngField(), "2.5");
        Leave(m_pPage->GetLngField());
        ASSERT_EQ(m_pScript->CallsOf("setCenterAndLayer").size(), 1u);
        // The new longitude goes out with the viewer's own latitude and level, written with six
        // decimals and a point in both locales.
        EXPECT_EQ(m_pScript->CallsOf("setCenterAndLayer")[0],
                  "setCenterAndLayer(2.500000,39.916527,12);");
        EXPECT_DOUBLE_EQ(m_pViewer->m_dLng, 2.5);
        EXPECT_EQ(m_pViewer->m_nLevel, 12);
        EXPECT_EQ(Commands(), 1u) << "on the main window's history";
        EXPECT_EQ(MapHistory().GetCommands().GetCount(), 0u);
        EXPECT_DOUBLE_EQ(Singleton<Config>::Get()->Lng, 2.5);
        // The field is rewritten in the page's own format, so the typed "2.5" now reads
        // "2.500000".
        EXPECT_EQ(m_pPage->GetLngField()->GetValue(), "2.500000");
        // The locale belongs to the whole process, so the page must not leave it switched after
        // reading or writing a number.
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), chosen);

        // Brings back the old longitude, which the next round expects in its starting state.
        ASSERT_TRUE(History().Undo());
        EXPECT_DOUBLE_EQ(m_pViewer->m_dLng, 116.397128);
        m_pView->GetCanvas()->QuitGoogleMapEditStatus();
        m_pScript->m_statements.clear();
        // Put back for the tests that run afterwards in the same process.
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
}
