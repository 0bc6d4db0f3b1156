/*
 * Creates projects on disk, with and without a skin, and checks what reaches the window models and
 * the project folder. A skin is chosen by putting its path into the shared Config before
 * ProjectFramework::New runs; New is handed only the path of the project. The fixture empties that
 * setting afterwards, so the order of the tests does not matter. The export test goes full circle:
 * a project made from one skin writes a second skin, and a further project is made from that.
 */
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CWidget.h"
#include "model/ModelTestSupport.h"
#include "model/ProjectTestSupport.h"
#include "prefs/Config.h"
#include "publish/CPublishSettingModel.h"
#include "support/TempDirTest.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include <string>

namespace
{
class SkinTemplateTest : public TempDirTest
{
protected:
    // Config is a singleton and outlives the test. A path left in it would become the skin of the
    // next new project, and NewProjectWithoutSkinGetsASceneViewerAtTheOrigin counts on finding
    // none.
    void TearDown() override
    {
        Singleton<Config>::Get()->m_strSkinTemplate.clear();
        TempDirTest::TearDown();
    }
};

// The skin library lies beside the program.
wxString SkinPath()
{
    return Config::GetAppDir() + "Skin/Basic/Harbour.sk";
}
} // namespace

TEST_F(SkinTemplateTest, NewProjectTakesTheChosenSkin)
{
    ASSERT_TRUE(wxFileExists(SkinPath()));
    Singleton<Config>::Get()->m_strSkinTemplate = SkinPath();
    ProjectFramework framework;
    // Has to exist before New, which sends the events compared below.
    EventRecorder events;
    QuillmereDoc* doc = framework.New(PathOf("Harbour Tour.qm"));
    ASSERT_NE(doc, nullptr);

    // The whole list is compared, so an extra event or another order fails as well.
    EXPECT_EQ(events.m_events, (std::vector<Event_Type>{EVENT_NEW_PROJECT, EVENT_MAIN_WINDOW_ACTIVE}));
    EXPECT_TRUE(doc->IsModified());
    // The publish name is the project file's name without folder and extension. The project folder
    // carries the same name.
    EXPECT_EQ(doc->m_pPublishSettingModel->FileName, "Harbour Tour");
    for (const char* folder : {"Window/MainWindow", "Window/LoadingWindow", "Window/PopupWindow",
                               "Scene/Hotspot", "Map/Hotspot", "Map/Radar", "Video", "Sound"})
        EXPECT_TRUE(wxDirExists(PathOf("Harbour Tour/") + folder)) << folder;

    // The skin's paths now point into the project's copy of the skin folder.
    EXPECT_EQ(doc->m_pMainWindowModel->m_strBgImage, "Skin/Harbour/harbour_bg.png");
    EXPECT_EQ(doc->m_pLoadingWindowModel->m_strWaitingImage, "Skin/Harbour/harbour_wait.png");
    EXPECT_TRUE(doc->GetImage(doc->m_pMainWindowModel->m_strBgImage, 0).IsOk());
    EXPECT_TRUE(wxFileExists(PathOf("Harbour Tour/Skin/Harbour/_PREVIEW.SKP")));
    EXPECT_EQ(doc->m_pMainWindowModel->m_clrBg, wxColour(30, 60, 110));

    // Its widgets, with its scene viewer: no second one is made.
    const auto& widgets = doc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
    // A default scene viewer added to the skin's three widgets would make four. The check is fatal
    // because the next lines index the list.
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(widgets[0]->GetType(), WIDGET_SCENE_VIEWER);
    EXPECT_EQ(widgets[0]->GetNormalWidgetRect(), wxRect(20, 20, 760, 500));
    EXPECT_TRUE(doc->m_bHasSceneViewer);
    EXPECT_FALSE(doc->m_bHasMapViewer);
    EXPECT_EQ(doc->m_pLoadingWindowModel->m_nWidth, doc->m_pMainWindowModel->m_nWidth);

    // Saving writes the project file beside the folder.
    ASSERT_TRUE(doc->Save());
    // The saved path is relative to the project folder, just as the model holds it.
    EXPECT_NE(ReadFile(PathOf("Harbour Tour.qm")).find("<BgImage>Skin/Harbour/harbour_bg.png"),
              std::string::npos);
}

TEST_F(SkinTemplateTest, NewProjectWithoutSkinGetsASceneViewerAtTheOrigin)
{
    ProjectFramework framework;
    QuillmereDoc* doc = framework.New(PathOf("Plain.qm"));
    ASSERT_NE(doc, nullptr);
    const auto& widgets = doc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
    // Without a skin the default scene viewer is the only widget, and reading widgets[0] below
    // needs it to be there.
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_EQ(widgets[0]->GetType(), WIDGET_SCENE_VIEWER);
    EXPECT_EQ(widgets[0]->GetNormalWidgetRect().GetPosition(), wxPoint(0, 0));
    EXPECT_TRUE(wxFileExists(PathOf("Plain/Window/MainWindow/button1.png")));
}

TEST_F(SkinTemplateTest, ExportWritesRelativePathsAndTheFiles)
{
    ProjectFramework framework;
    Singleton<Config>::Get()->m_strSkinTemplate = SkinPath();
    QuillmereDoc* doc = framework.New(PathOf("Source.qm"));
    ASSERT_NE(doc, nullptr);
    wxImage picture(8, 8);
    // The picture must lie in the project folder, because the model names it by a path relative to
    // that folder.
    ASSERT_TRUE(picture.SaveFile(PathOf("Source/Window/MainWindow/own.png"), wxBITMAP_TYPE_PNG));
    doc->m_pMainWindowModel->m_strBgImage = "Window/MainWindow/own.png";

    wxBitmap preview(40, 30);
    // The name "Mine" serves twice: for the template Mine.sk and for the folder Mine.skin that
    // holds its pictures.
    ASSERT_TRUE(doc->ExportSkin("Mine", PathOf("library"), "", preview));
    const std::string text = ReadFile(PathOf("library/Mine.sk"));
    // The two pictures come from different project folders, Window/MainWindow and Skin/Harbour,
    // yet both are written as "./" and the bare file name, since the export puts them side by side
    // in Mine.skin.
    EXPECT_NE(text.find("<BgImage>./own.png</BgImage>"), std::string::npos);
    // A picture of the skin the project took over goes into the skin too.
    EXPECT_NE(text.find("<WaitingImage>./harbour_wait.png</WaitingImage>"), std::string::npos);
    EXPECT_NE(text.find("<Description/>"), std::string::npos);
    EXPECT_TRUE(wxFileExists(PathOf("library/Mine.skin/own.png")));
    EXPECT_TRUE(wxFileExists(PathOf("library/Mine.skin/harbour_wait.png")));
    wxImage written;
    // The preview holds JPEG data under another extension, so the format is named here.
    EXPECT_TRUE(written.LoadFile(PathOf("library/Mine.skin/_PREVIEW.SKP"), wxBITMAP_TYPE_JPEG));

    // A project made from the exported skin finds every picture it names.
    doc->Modify(false);
    Singleton<Config>::Get()->m_strSkinTemplate = PathOf("library/Mine.sk");
    QuillmereDoc* made = framework.New(PathOf("Made.qm"));
    ASSERT_NE(made, nullptr);
    // The folder below Skin is named after the template file: Mine.sk gives Skin/Mine, as
    // Harbour.sk gave Skin/Harbour.
    EXPECT_EQ(made->m_pLoadingWindowModel->m_strWaitingImage, "Skin/Mine/harbour_wait.png");
    for (const wxString& picture : {made->m_pMainWindowModel->m_strBgImage,
                                    made->m_pLoadingWindowModel->m_strWaitingImage})
        EXPECT_TRUE(made->GetImage(picture, 0).IsOk()) << picture;
}

TEST_F(SkinTemplateTest, BrokenTemplateLeavesTheProjectAlone)
{
    // With its folder of pictures, so that only the template itself stops the reading.
    wxMkdir(PathOf("Bad.skin"));
    // The first input ends with both elements still open, so it is not well-formed XML.
    for (const std::string& bytes :
         {std::string("<PanoramaMovie><MovieUI>"), NestedProjectFile("MovieUI", 200000)})
    {
        WriteFile("Bad.sk", bytes);
        Singleton<Config>::Get()->m_strSkinTemplate = PathOf("Bad.sk");
        ProjectFramework framework;
        QuillmereDoc* doc = framework.New(PathOf("P.qm"));
        // A template that cannot be read does not stop the project from being made. It only leaves
        // no trace: no picture path in the model and no Skin folder on disk.
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->m_pMainWindowModel->m_strBgImage.empty());
        EXPECT_FALSE(wxDirExists(PathOf("P/Skin")));
    }
}
