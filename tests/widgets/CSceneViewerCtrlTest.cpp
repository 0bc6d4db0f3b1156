// The scene viewer: its place while the main window fills the browser window, the frame
// picture and loading movie, its project element, its drawing and its player node.
#include "widgets/ViewerFixture.h"

#include "editor/CModifyWidgetProCmd.h"
#include "model/WindowTestSupport.h"
#include "prefs/Config.h"
#include "model/Singleton.h"
#include "widgets/CSceneViewerCtrl.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

class CSceneViewerCtrlTest : public ViewerTest
{
};

TEST_F(CSceneViewerCtrlTest, LeavingFullScreenReturnsToTheStoredSizeAtItsPlace)
{
    // While this flag is set, a new viewer fills the 800 x 600 window and is locked.
    m_project->m_bPegOrRate = true;
    CSceneViewerCtrl viewer;
    EXPECT_EQ(viewer.GetWidgetRect(), wxRect(0, 0, 800, 600));
    EXPECT_TRUE(viewer.IsLocked());

    // A copy remembers the full-screen size; the main window page stores 400 x 300.
    CSceneViewerCtrl copy(viewer);
    EXPECT_EQ(copy.m_nNormalWidth, 800);
    m_project->m_bPegOrRate = false;
    copy.m_nNormalWidth = 400;
    copy.m_nNormalHeight = 300;
    // Despite its name the call works both ways: with the flag off it puts back the stored normal
    // size, unlocks the viewer and clears the percentage flags.
    copy.SetRectFullScreen();
    EXPECT_EQ(copy.GetWidgetRect(), wxRect(0, 0, 400, 300));
    EXPECT_FALSE(copy.IsLocked());
    EXPECT_FALSE(copy.m_bWidthPercent || copy.m_bHeightPercent);
}

TEST_F(CSceneViewerCtrlTest, FramePictureAndMovieLoadOnlyForANewPath)
{
    // A copy saves the rectangle it was made at, as the property page's scratch copy does.
    CSceneViewerCtrl placed;
    placed.SetWidgetRect(wxRect(10, 20, 400, 300));
    CSceneViewerCtrl viewer(placed);
    viewer.SetFrameImage("frame.png", true, true); // missing: the saved rectangle stays
    EXPECT_EQ(viewer.GetNormalWidgetRect(), wxRect(10, 20, 400, 300));
    EXPECT_FALSE(viewer.GetFrameBitmap().IsOk());
    viewer.SetSWF("loader.swf", true);
    EXPECT_EQ(viewer.GetMovieSize(), wxSize(0, 0));

    // The files exist now, but the paths are the ones that failed above. A path is remembered even
    // when loading fails, so setting it again does not try again.
    WritePicture("frame.png", 120, 90);
    WriteMovie("loader.swf", 64, 48);
    viewer.SetFrameImage("frame.png", true, true);
    viewer.SetSWF("loader.swf", true);
    EXPECT_FALSE(viewer.GetFrameBitmap().IsOk());
    EXPECT_EQ(viewer.GetMovieSize(), wxSize(0, 0));

    WritePicture("frame2.png", 120, 90);
    WriteMovie("loader2.swf", 64, 48);
    viewer.SetFrameImage("frame2.png", true, true);
    viewer.SetSWF("loader2.swf", true);
    EXPECT_TRUE(viewer.GetFrameBitmap().IsOk());
    // The picture gives the viewer its size, 120 x 90, while the place from the saved rectangle
    // stays.
    EXPECT_EQ(viewer.GetNormalWidgetRect(), wxRect(10, 20, 120, 90));
    EXPECT_EQ(viewer.GetMovieSize(), wxSize(64, 48));
}

TEST_F(CSceneViewerCtrlTest, BrokenFilesGiveTheFallbacksAndALogLine)
{
    WriteFile("project/text.png", "not a picture");
    // Five bytes: the signature, a version and the start of the length. The fixed part of a movie
    // header is eight bytes, so the reader must notice the early end.
    WriteFile("project/short.swf", "FWS\x0a\x10");
    WriteFile("project/text.swf", "plain words, no movie here");
    const struct
    {
        const char* frame;
        const char* movie;
    } cases[] = {{"missing.png", "missing.swf"}, {"text.png", "short.swf"}, {"text.png", "text.swf"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.frame + std::string(" ") + c.movie);
        LogCapture log;
        CSceneViewerCtrl placed;
        placed.SetWidgetRect(wxRect(5, 6, 400, 300));
        // A new viewer for each case, since a path that is already set is not loaded again and
        // text.png comes up twice.
        CSceneViewerCtrl viewer(placed);
        viewer.SetFrameImage(c.frame, true, true);
        viewer.SetSWF(c.movie, true);
        EXPECT_FALSE(viewer.GetFrameBitmap().IsOk());
        EXPECT_EQ(viewer.GetNormalWidgetRect(), wxRect(5, 6, 400, 300));
        EXPECT_EQ(viewer.GetMovieSize(), wxSize(0, 0));
        EXPECT_TRUE(log.Contains(c.frame));
        EXPECT_TRUE(log.Contains(c.movie));
        // The failures go to the log, and none of them is raised as an alert.
        EXPECT_EQ(log.Alerts(), std::vector<wxString>{});
    }
}

TEST_F(CSceneViewerCtrlTest, CreateCopiesThePreferencesMovieIntoTheProject)
{
    // The movie lies outside the project's window folder, so the path found in the created viewer
    // shows that it was copied there.
    const wxString movie = WriteFile("prefs/intro.swf", MovieOf(32, 16));
    Config* config = Singleton<Config>::Get();
    const wxString before = config->SceneViewer.SWFFile;
    config->SceneViewer.SWFFile = movie;
    CSceneViewerCtrl prototype;
    std::unique_ptr<CWidget> created = prototype.Create(wxPoint(30, 40));
    // The configuration is shared by the whole process. It is put back before the first check, so
    // a failing ASSERT cannot leave the test's path behind for later tests.
    config->SceneViewer.SWFFile = before;

    auto* viewer = dynamic_cast<CSceneViewerCtrl*>(created.get());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetSWF(), "Window/MainWindow/intro.swf");
    EXPECT_TRUE(wxFileExists(ProjectFile("Window/MainWindow/intro.swf")));
    EXPECT_EQ(viewer->GetMovieSize(), wxSize(32, 16));
    EXPECT_EQ(viewer->GetWidgetRect(), wxRect(30, 40, 400, 300));
    EXPECT_EQ(viewer->GetWidgetName(), "SceneViewer");
}

TEST_F(CSceneViewerCtrlTest, WrittenAndReadBackEqual)
{
    // Real files are needed because reading the element loads the picture and the movie again from
    // the project folder.
    WritePicture("Window/MainWindow/frame.png", 50, 40);
    WriteMovie("Window/MainWindow/loader.swf", 64, 48);
    CSceneViewerCtrl viewer;
    viewer.SetFrameImage("Window/MainWindow/frame.png", true, false);
    viewer.SetSWF("Window/MainWindow/loader.swf", true);
    // Set after the picture, because a picture may change the viewer's size and the rectangle
    // checked at the end must be this one.
    viewer.SetWidgetRect(wxRect(12, 34, 400, 300));
    viewer.m_clrBackground = wxColour(1, 2, 3, 4);
    viewer.m_bDiffVisit = true;
    viewer.m_nStyle = 2;
    viewer.m_bShowPercent = false;
    viewer.m_clrLoadingText = wxColour(5, 6, 7);
    viewer.m_clrTrack = wxColour(8, 9, 10);
    viewer.m_clrBar = wxColour(11, 12, 13);
    viewer.m_nBarWidth = 90;
    viewer.m_nBarHeight = 12;
    viewer.m_nAnchor = 4;
    viewer.m_bWidthPercent = true;
    viewer.m_nPercentType = 1;

    CSceneViewerCtrl read;
    RoundTrip(viewer, read);
    EXPECT_TRUE(read == viewer);
    // These check that the files were really loaded on reading, not just that their paths came
    // back.
    EXPECT_TRUE(read.GetFrameBitmap().IsOk());
    EXPECT_EQ(read.GetMovieSize(), wxSize(64, 48));
    // Reading also fills the saved rectangle, the one a later picture or failed load falls back
    // to.
    EXPECT_EQ(read.GetSavedRect(), wxRect(12, 34, 400, 300));
}

TEST_F(CSceneViewerCtrlTest, StyleAndLenientValuesOnReading)
{
    // The style names are matched with exact case. Whatever is neither "None" nor "Standard"
    // counts as custom, 2, including an empty text.
    const struct
    {
        const char* style;
        int expected;
    } cases[] = {{"None", 0}, {"Standard", 1}, {"Custom", 2}, {"none", 2}, {"STANDARD", 2}, {"", 2}};
    for (const auto& c : cases)
    {
        wxStringInputStream in(wxString("<SceneViewer><Style>") + c.style +
                               "</Style><Bar_Width>wide</Bar_Width><IsDiffVisit>maybe</IsDiffVisit>"
                               "<TrackColor>pink</TrackColor></SceneViewer>");
        wxXmlDocument doc(in);
        CSceneViewerCtrl viewer;
        viewer.Read(doc.GetRoot());
        EXPECT_EQ(viewer.m_nStyle, c.expected) << c.style;
        // Unreadable values do not stop the reading: a number becomes 0, a flag becomes true and a
        // colour becomes white.
        EXPECT_EQ(viewer.m_nBarWidth, 0);
        EXPECT_TRUE(viewer.m_bDiffVisit);
        EXPECT_EQ(viewer.m_clrTrack, *wxWHITE);
    }
}

TEST_F(CSceneViewerCtrlTest, AnEditAppliedAndUndoneRestoresTheViewer)
{
    CSceneViewerCtrl live;
    live.SetWidgetRect(wxRect(10, 10, 400, 300));
    // A snapshot taken before the command exists, because the command changes `live` itself and
    // the undo needs something independent to be compared with.
    const CSceneViewerCtrl before(live);
    CSceneViewerCtrl changed(live);
    changed.m_clrBackground = *wxRED;
    changed.m_nStyle = 0;
    CModifyWidgetProCmd command(&live, &changed);
    command.Do();
    EXPECT_TRUE(live == changed);
    command.Undo();
    EXPECT_TRUE(live == before);
}

TEST_F(CSceneViewerCtrlTest, StandardBarIsDrawnHalfFull)
{
    CSceneViewerCtrl viewer;
    viewer.SetWidgetRect(wxRect(10, 10, 200, 100));
    viewer.m_nStyle = 1;
    // Without the percentage no text can cover the row of pixels counted below.
    viewer.m_bShowPercent = false;
    viewer.m_nBarWidth = 100;
    viewer.m_nBarHeight = 20;
    viewer.m_clrTrack = *wxWHITE;
    viewer.m_clrBar = wxColour(0, 255, 0);
    const wxImage image = DrawnOn(viewer, wxSize(300, 200), *wxBLACK_BRUSH, false);

    // Green inside the left half of the bar, white track in its right half, the viewer's
    // background around it.
    int green = 0, track = 0;
    // The bar is centred in the viewer: it starts at x = 10 + (200 - 100) / 2 = 60 and covers y
    // from 50 to 69. Half of its width is 50 columns, of which 48 must be pure green.
    for (int x = 10; x < 210; ++x)
    {
        const int y = 60; // the middle of the bar's height
        if (image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 0)
            ++green;
        if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255)
            ++track;
    }
    EXPECT_EQ(green, 48);
    // A lower bound, because the default wording of the check is about the white half and edge
    // pixels may add to it.
    EXPECT_GE(track, 48);
    // This is the viewer's default background, the same 213 and 233 that the export test finds in
    // bgColor.
    EXPECT_EQ(image.GetRed(15, 15), 213);
    EXPECT_EQ(image.GetBlue(15, 15), 233);
    EXPECT_EQ(image.GetRed(250, 150), 0); // nothing drawn outside the viewer
}

class CSceneViewerExportTest : public ViewerTest
{
};

TEST_F(CSceneViewerExportTest, ChildrenInOrderWithTheBarPlacedInsideTheViewer)
{
    CSceneViewerCtrl viewer;
    // The name is set only to show that the export ignores it and writes the fixed "SceneViewer".
    viewer.SetWidgetName("Anything");
    viewer.SetWidgetRect(wxRect(0, 0, 60, 40));
    viewer.m_nBarWidth = 80;
    viewer.m_nBarHeight = 8;
    wxXmlNode* node = ExportWidget(viewer);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetName(), "QMSceneViewer");
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location", "bounds",
                                     "bgColor", "MaskImage", "DiffVisted", "scaleWidth",
                                     "scaleHeight", "lwBarLoadingTextColor", "lwBarBgColor",
                                     "lwBarColor", "swfFile", "lwBarBounds",
                                     "showLoadingPercent", "progressType", "lwPercentType"}));
    EXPECT_EQ(ChildText(node, "name"), "SceneViewer");
    // The bar is centred even when it is wider than the viewer: (60 - 80) / 2 = -10 and (40 - 8) /
    // 2 = 16. The negative offset is written as it is, without clamping.
    EXPECT_EQ(ChildText(node, "lwBarBounds"), "-10,16,80,8");
    EXPECT_EQ(ChildText(node, "bgColor"), "255,213,223,233");
    EXPECT_EQ(ChildText(node, "MaskImage"), "");
    // Without a frame picture the MaskImage element stays, but empty, and no archive is created.
    EXPECT_FALSE(wxFileExists(m_strOut + "images_tour.zip"));
}

TEST_F(CSceneViewerExportTest, ProgressTypeOnlyZeroForTheStandardBar)
{
    for (const int style : {0, 1, 2})
    {
        CSceneViewerCtrl viewer;
        viewer.m_nStyle = style;
        wxXmlNode* node = ExportWidget(viewer);
        // The exported number is not the style number: style 1 becomes 0, and both 0 and 2 become
        // 1.
        EXPECT_EQ(ChildText(node, "progressType"), style == 1 ? "0" : "1") << style;
        EXPECT_EQ(ChildText(node, "swfFile"), "");
    }
}

TEST_F(CSceneViewerExportTest, FramePackedAndMovieCopied)
{
    WritePicture("Window/MainWindow/frame.png", 30, 20);
    WriteMovie("Window/MainWindow/loader.swf", 64, 48);
    CSceneViewerCtrl viewer;
    viewer.SetFrameImage("Window/MainWindow/frame.png", true, false);
    viewer.SetSWF("Window/MainWindow/loader.swf", true);
    viewer.m_nStyle = 2;
    wxXmlNode* node = ExportWidget(viewer);

    // The folders of the project path are folded into the file name, so pictures from different
    // windows can share one folder in the archive.
    EXPECT_EQ(ChildText(node, "MaskImage"), "images/MainWindow_BgImg_frame.png");
    EXPECT_EQ(ChildText(node, "swfFile"), "resources/MainWindow_loader.swf");
    const wxString archive = m_strOut + "images_tour.zip";
    // The two files take different ways out: the picture goes into the archive, the movie is
    // copied as a loose file beside it.
    EXPECT_EQ(ZipEntries(archive), std::set<wxString>{"images/MainWindow_BgImg_frame.png"});
    EXPECT_EQ(ZipPicture(archive, "images/MainWindow_BgImg_frame.png").GetSize(), wxSize(30, 20));
    ExpectArchiveTests(archive);
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/frame.png"));
    // The movie must arrive byte for byte, header and all.
    EXPECT_EQ(ReadFile(m_strOut + "resources/MainWindow_loader.swf"), MovieOf(64, 48));
}

TEST_F(CSceneViewerExportTest, MissingFilesAreLoggedAndLeftOut)
{
    CSceneViewerCtrl viewer;
    // Neither file is ever written to disk; setting the paths still records them for the export.
    viewer.SetFrameImage("Window/MainWindow/gone.png", true, false);
    viewer.SetSWF("Window/MainWindow/gone.swf", true);
    viewer.m_nStyle = 2;
    // Starts after the paths are set, so the lines checked below come from the export and not from
    // the failed loading.
    LogCapture log;
    wxXmlNode* node = ExportWidget(viewer);
    // The two missing files are treated differently: the picture's name is still written, while
    // the movie's element is left empty.
    EXPECT_EQ(ChildText(node, "MaskImage"), "images/MainWindow_BgImg_gone.png");
    EXPECT_EQ(ChildText(node, "swfFile"), "");
    EXPECT_TRUE(log.Contains("Window/MainWindow/gone.swf extract fail."));
    EXPECT_TRUE(log.Contains("gone.png"));
    // Named at the end of the publish with the other files it could not copy.
    EXPECT_TRUE(m_project->m_arrMissed.Index("Window/MainWindow/gone.swf") != wxNOT_FOUND);
    EXPECT_TRUE(ZipEntries(m_strOut + "images_tour.zip").empty());
}

TEST_F(CSceneViewerExportTest, CancelAbandonsTheElement)
{
    // No picture or movie is set, so the cancel has to take effect even when there is no file to
    // pack.
    CSceneViewerCtrl viewer;
    ExpectCancelAbandons(viewer);
}
