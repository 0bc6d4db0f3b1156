#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/ProjectFolderFixture.h"
#include "model/QuillmereDoc.h"
#include "support/ModalAnswerer.h"

#include <wx/filename.h>
#include <wx/image.h>

TEST_F(ProjectFolderTest, ResourcesAreCopiedAndLoadedAgainstTheProjectFolder)
{
    const wxString big = Picture("Big.PNG", 400);
    ASSERT_TRUE(m_pDoc->CopyFileToDir(m_pDoc->m_strMainWindowDir, big));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/Big.PNG")));
    EXPECT_FALSE(wxFileExists(PathOf("elsewhere/Window/MainWindow/Big.PNG")));

    const wxBitmap fitted = m_pDoc->GetImage("Window/MainWindow/Big.PNG", 100);
    ASSERT_TRUE(fitted.IsOk());
    EXPECT_EQ(fitted.GetSize(), wxSize(200, 100));
    Picture("Small.png", 50);
    m_pDoc->CopyFileToDir(m_pDoc->m_strMainWindowDir, PathOf("Small.png"));
    EXPECT_EQ(m_pDoc->GetImage("Window/MainWindow/Small.png", 100).GetHeight(), 50);
    EXPECT_FALSE(m_pDoc->GetImage("", 100).IsOk());

    // A list copy skips what is missing and copies the rest.
    wxArrayString files;
    files.Add(big);
    files.Add(PathOf("missing.png"));
    files.Add(PathOf("Small.png"));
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
    EXPECT_TRUE(QuillmereDoc::ImageIsOk(PathOf("movie.swf")));
    EXPECT_TRUE(QuillmereDoc::ImageIsOk(PathOf("noext")));

    ModalAnswerer answerer;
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
    WriteFile("Project/Window/MainWindow/MacMenu.swf", "m");
    WriteFile("Project/Window/MainWindow/.hidden", "h");
    WriteFile("Project/Window/LoadingWindow/wait.png", "w");
    WriteFile("Project/Scene/old.jpg", "o");
    m_pDoc->m_pMainWindowModel->m_strBgImage = "Window/MainWindow/used.png";
    m_pDoc->m_pLoadingWindowModel->m_strWaitingImage = "Window/LoadingWindow/wait.png";

    EXPECT_TRUE(m_pDoc->Optimize());
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/used.png")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/MacMenu.swf")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/.hidden")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/LoadingWindow/wait.png")));
    EXPECT_FALSE(wxFileExists(PathOf("Project/Window/MainWindow/unused.png")));
    EXPECT_FALSE(wxFileExists(PathOf("Project/Scene/old.jpg")));
    EXPECT_TRUE(wxDirExists(PathOf("Project/Scene")));
}

TEST_F(ProjectFolderTest, ReplaceFileNeedsItsSource)
{
    WriteFile("Project/Map/plan.png", "old");
    WriteFile("new.png", "new");
    EXPECT_TRUE(m_pDoc->ReplaceFile("Map/plan.png", PathOf("new.png")));
    EXPECT_EQ(ReadFile(PathOf("Project/Map/plan.png")), "new");
    EXPECT_FALSE(m_pDoc->ReplaceFile("Map/plan.png", PathOf("none.png")));
}
