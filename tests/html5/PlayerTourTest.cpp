#include "../publish/PublishFixture.h"

#include <wx/utils.h>

// The player fixture, three scenes of distinct colours and a hotspot with pictures in two
// languages, published by the real publish run in HTML5 form and in Flash form. The browser
// tests open the tours in the folders that QM_PLAYER_TOUR and QM_PLAYER_FLASH_TOUR name.
class PlayerTour : public TempDirTest
{
protected:
    // Publishes the fixture in one form, checks the files its page starts from, and copies
    // the tour where the environment variable says.
    void Publish(bool html5, const char* folder, std::initializer_list<const char*> files,
                 const char* variable, bool hidePictures = false)
    {
        ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/player",
                                                 PathOf("Player")));
        ProjectFramework framework;
        QuillmereDoc* doc = framework.Open(PathOf("Player/Player.qm"));
        ASSERT_NE(doc, nullptr);
        doc->m_pPublishSettingModel->OutputDir = PathOf("out");
        doc->m_pPublishSettingModel->IsPublishFlashVR = true;
        doc->m_pPublishSettingModel->IsEncypImage = hidePictures;
        // The hotspot carries pictures in English and French.
        doc->m_pPublishSettingModel->SupMultiLng = true;

        ModalAnswerer answers;
        CPublishProgressDialog top("Publish", "Starting");
        CQMFile2ConfigFile writer;
        writer.m_pDoc = doc;
        writer.m_pProgress = &top;
        writer.m_bHtml5 = html5;
        writer.m_strFolderSuffix = folder;
        ASSERT_EQ(writer.StartPublish(), 0);
        // The fixture lacks no file: the run ends without a list of files it could not copy.
        EXPECT_TRUE(answers.GetShown().empty());

        const wxString tour = PathOf("out/Harbour/") + folder + "/";
        for (const char* file : files)
            EXPECT_TRUE(wxFileExists(tour + file)) << file;

        wxString target;
        if (wxGetEnv(variable, &target))
        {
            if (wxDirExists(target))
                ASSERT_TRUE(FileUtilities::RemDirRF(target));
            ASSERT_TRUE(FileUtilities::CopyDirectory(tour, target));
        }
    }
};

TEST_F(PlayerTour, FixturePublishesAWholeHtml5Tour)
{
    Publish(true, "_html5",
            {"Harbour.html", "config.js", "javascript/load.js", "scene/harbour/Pc/harbour_2.jpg",
             "scene/garden/Iphone/garden_0.jpg", "scene/cellar/Ipad/cellar_5.jpg",
             "multilanguage/france/ToGardenn.png"},
            "QM_PLAYER_TOUR");
}

// The Flash form's page starts the same player from the tour's own folder; its scene
// pictures are scrambled, which that page undoes.
TEST_F(PlayerTour, FixturePublishesAFlashTourWithThePlayer)
{
    Publish(false, "_flash",
            {"Quillmere_Harbour.html", "config_Harbour.bin", "swfobject.js",
             "images_Harbour.zip", "scene/harbour.png", "javascript/load.js",
             "javascript/qm-config.js", "javascript/fflate.js", "style/qm.css",
             "multilanguage/france.zip"},
            "QM_PLAYER_FLASH_TOUR", true);
}
