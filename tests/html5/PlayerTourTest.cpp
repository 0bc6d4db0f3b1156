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
    answers.Answer(wxID_OK);
    CPublishProgressDialog top("Publish", "Starting");
    CQMFile2ConfigFile writer;
    writer.m_pDoc = doc;
    writer.m_pProgress = &top;
    writer.m_bHtml5 = true;
    writer.m_strFolderSuffix = "_html5";
    ASSERT_EQ(writer.StartPublish(), 0);
    // The run lists the project files it could not copy: only the button's hint pictures,
    // which a button without a hint never has.
    ASSERT_EQ(answers.GetShown().size(), 1u);
    const wxArrayString lines = wxSplit(wxString(answers.GetShown()[0].m_strMessage).Trim(), '\n');
    ASSERT_EQ(lines.size(), 3u) << answers.GetShown()[0].m_strMessage;
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].EndsWith("Hint.png")) << lines[i];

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
