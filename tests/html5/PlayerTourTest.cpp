#include "../publish/PublishFixture.h"

#include <wx/utils.h>

// The player fixture, three scenes of distinct colours, published in HTML5 form by the
// real publish run. The browser tests open the tour in the folder QM_PLAYER_TOUR names.
class PlayerTour : public TempDirTest
{
};

TEST_F(PlayerTour, FixturePublishesAWholeHtml5Tour)
{
    ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/player", PathOf("Player")));
    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(PathOf("Player/Player.qm"));
    ASSERT_NE(doc, nullptr);
    doc->m_pPublishSettingModel->OutputDir = PathOf("out");

    ModalAnswerer answers;
    CPublishProgressDialog top("Publish", "Starting");
    CQMFile2ConfigFile writer;
    writer.m_pDoc = doc;
    writer.m_pProgress = &top;
    writer.m_bHtml5 = true;
    writer.m_strFolderSuffix = "_html5";
    ASSERT_EQ(writer.StartPublish(), 0);
    // The fixture lacks no file: the run ends without a list of files it could not copy.
    EXPECT_TRUE(answers.GetShown().empty());

    const wxString tour = PathOf("out/Harbour/_html5/");
    for (const char* file : {"Harbour.html", "config.js", "javascript/load.js",
                             "scene/harbour/Pc/harbour_2.jpg", "scene/garden/Iphone/garden_0.jpg",
                             "scene/cellar/Ipad/cellar_5.jpg"})
        EXPECT_TRUE(wxFileExists(tour + file)) << file;

    wxString target;
    if (wxGetEnv("QM_PLAYER_TOUR", &target))
    {
        if (wxDirExists(target))
            ASSERT_TRUE(FileUtilities::RemDirRF(target));
        ASSERT_TRUE(FileUtilities::CopyDirectory(tour, target));
    }
}
