/*
 * Checks how a document copies, loads, replaces and cleans up the files in its project folder. The
 * fixture keeps the working folder elsewhere, so a relative path resolved against the working
 * folder instead of the project would miss its file. Files are written straight into the project
 * tree or copied in through the document, then looked up by full path. The clean-up tests first
 * set or read the references that models hold, since those decide which files survive.
 */
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/ProjectFolderFixture.h"
#include "model/QuillmereDoc.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

TEST_F(ProjectFolderTest, ResourcesAreCopiedAndLoadedAgainstTheProjectFolder)
{
    // Picture makes the image twice as wide as high, so this one is 800 x 400. The capital
    // extension must survive the copy.
    const wxString big = Picture("Big.PNG", 400);
    ASSERT_TRUE(m_pDoc->CopyFileToDir(m_pDoc->m_strMainWindowDir, big));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/Big.PNG")));
    EXPECT_FALSE(wxFileExists(PathOf("elsewhere/Window/MainWindow/Big.PNG")));

    // The second argument limits the height: 400 is brought down to 100, and the width follows
    // from 800 to 200.
    const wxBitmap fitted = m_pDoc->GetImage("Window/MainWindow/Big.PNG", 100);
    ASSERT_TRUE(fitted.IsOk());
    EXPECT_EQ(fitted.GetSize(), wxSize(200, 100));
    Picture("Small.png", 50);
    m_pDoc->CopyFileToDir(m_pDoc->m_strMainWindowDir, PathOf("Small.png"));
    // At 50 high the picture is already under the limit of 100 and is not enlarged.
    EXPECT_EQ(m_pDoc->GetImage("Window/MainWindow/Small.png", 100).GetHeight(), 50);
    EXPECT_FALSE(m_pDoc->GetImage("", 100).IsOk());

    // A list copy skips what is missing and copies the rest.
    wxArrayString files;
    files.Add(big);
    files.Add(PathOf("missing.png"));
    files.Add(PathOf("Small.png"));
    // The missing file sits in the middle, so the last one arrives only if the copy goes on past
    // it. The result is true all the same.
    EXPECT_TRUE(m_pDoc->CopyFileToDir(m_pDoc->m_strMapDir, files));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Map/Big.PNG")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Map/Small.png")));
}

TEST_F(ProjectFolderTest, PicturesThatDoNotLoadAreRefused)
{
    WriteFile("fake.png", "not a picture");
    WriteFile("movie.swf", "FWS");
    WriteFile("noext", "x");
    EXPECT_FALSE(QuillmereDoc::ImageIsOk(PathOf("fake.png")));
    // Neither file holds a picture, but without a picture extension the content does not count
    // against them. The fake .png above is refused because its name promises an image.
    EXPECT_TRUE(QuillmereDoc::ImageIsOk(PathOf("movie.swf")));
    EXPECT_TRUE(QuillmereDoc::ImageIsOk(PathOf("noext")));

    ModalAnswerer answerer;
    // The answer is queued before the copy, because the refusal opens a message box that would
    // otherwise wait for a user.
    answerer.Answer(wxID_OK);
    EXPECT_FALSE(m_pDoc->CopyFileToDir(m_pDoc->m_strMainWindowDir, PathOf("fake.png")));
    ASSERT_EQ(answerer.GetShown().size(), 1u);
    EXPECT_EQ(answerer.GetShown()[0].m_strMessage,
              "Failed to open the image file " + PathOf("fake.png"));
    EXPECT_FALSE(wxFileExists(PathOf("Project/Window/MainWindow/fake.png")));
}

TEST_F(ProjectFolderTest, OptimizeRemovesOnlyWhatNothingReferences)
{
    WriteFile("Project/Window/MainWindow/used.png", "u");
    WriteFile("Project/Window/MainWindow/unused.png", "x");
    // No model names this file or the hidden one below, yet both must outlast the clean-up.
    WriteFile("Project/Window/MainWindow/MacMenu.swf", "m");
    WriteFile("Project/Window/MainWindow/.hidden", "h");
    WriteFile("Project/Window/LoadingWindow/wait.png", "w");
    WriteFile("Project/Scene/old.jpg", "o");
    // References are stored relative to the project folder, with forward slashes.
    m_pDoc->m_pMainWindowModel->m_strBgImage = "Window/MainWindow/used.png";
    m_pDoc->m_pLoadingWindowModel->m_strWaitingImage = "Window/LoadingWindow/wait.png";

    EXPECT_TRUE(m_pDoc->Optimize());
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/used.png")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/MacMenu.swf")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/.hidden")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/LoadingWindow/wait.png")));
    EXPECT_FALSE(wxFileExists(PathOf("Project/Window/MainWindow/unused.png")));
    EXPECT_FALSE(wxFileExists(PathOf("Project/Scene/old.jpg")));
    // Its one file is gone, but the emptied folder stays.
    EXPECT_TRUE(wxDirExists(PathOf("Project/Scene")));
}

TEST_F(ProjectFolderTest, OptimizeKeepsEveryFileAWidgetOrTheProjectFileNames)
{
    ASSERT_TRUE(m_pDoc->ReadQMFile(wxString(QM_TEST_DATA_DIR) + "/projects/Resources.qm"));
    // Widgets (a scene viewer, a video, a hotspot on a scene and on the online map, a
    // radar), a scene and a map name files; the publish settings' sound and a movie's
    // sound are named only by the project file.
    const char* const kept[] = {"Window/MainWindow/mask.png", "Video/clip.flv",
                                "Video/poster.jpg",           "Scene/pano1.jpg",
                                "Scene/Hotspot/mine.png",     "Scene/Hotspot/hint.png",
                                "Map/floor1.png",             "Map/Radar/mark.png",
                                "Map/Hotspot/online.png",     "Sound/waves.mp3",
                                "Sound/intro.mp3"};
    // The content is a dummy letter: whether a file is kept depends on its path, not on what is in
    // it.
    for (const char* file : kept)
        WriteFile(wxString("Project/") + file, "k");
    // Both strays lie in folders that also hold kept files, so being in a used folder does not
    // save them.
    WriteFile("Project/Scene/Hotspot/stray.png", "x");
    WriteFile("Project/Video/old.flv", "x");

    wxArrayString listed;
    // Here Optimize on a widget list collects the paths its widgets name into the array. Checking
    // it alone shows that the hotspot itself reports both files, not some other holder.
    m_pDoc->m_pSceneSetModel->GetScenes()[0]->m_pGraphDrawModel->Optimize(listed);
    EXPECT_NE(listed.Index("Scene/Hotspot/mine.png"), wxNOT_FOUND) << "a hotspot lists its files";
    EXPECT_NE(listed.Index("Scene/Hotspot/hint.png"), wxNOT_FOUND);

    EXPECT_TRUE(m_pDoc->Optimize());
    for (const char* file : kept)
        EXPECT_TRUE(wxFileExists(PathOf(wxString("Project/") + file))) << file;
    EXPECT_FALSE(wxFileExists(PathOf("Project/Scene/Hotspot/stray.png")));
    EXPECT_FALSE(wxFileExists(PathOf("Project/Video/old.flv")));
}

TEST_F(ProjectFolderTest, ResourceFilesComeFromTheResourceFolder)
{
    // The folder is joined without a separator, so GetAppDir must end in one.
    const wxString source = Config::GetAppDir() + "resource/hotspot1.png";
    ASSERT_TRUE(wxFileExists(source));
    EXPECT_TRUE(m_pDoc->CopyResToProject("hotspot1.png"));
    // A bare file name is enough, and the copy lands in the main window's folder.
    EXPECT_EQ(ReadFile(PathOf("Project/Window/MainWindow/hotspot1.png")), ReadFile(source));
    // Silences wxWidgets logging until the end of the test, as the next copy is meant to fail.
    wxLogNull quiet;
    EXPECT_FALSE(m_pDoc->CopyResToProject("missing.png"));
}

TEST_F(ProjectFolderTest, ReplaceFileNeedsItsSource)
{
    WriteFile("Project/Map/plan.png", "old");
    WriteFile("new.png", "new");
    // The target is relative to the project, while the source is a full path. The old content is
    // overwritten under the same name, so references to it still hold.
    EXPECT_TRUE(m_pDoc->ReplaceFile("Map/plan.png", PathOf("new.png")));
    EXPECT_EQ(ReadFile(PathOf("Project/Map/plan.png")), "new");
    EXPECT_FALSE(m_pDoc->ReplaceFile("Map/plan.png", PathOf("none.png")));
}
