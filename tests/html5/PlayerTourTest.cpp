#include "../publish/PublishFixture.h"

#include "model/Singleton.h"
#include "prefs/Config.h"

#include <wx/ffile.h>
#include <wx/utils.h>

// The player fixture, three scenes of distinct colours, published by the real publish run
// in HTML5 form and in Flash form, and a second fixture with an online map. The browser
// tests open the tours in the folders that QM_PLAYER_TOUR, QM_PLAYER_FLASH_TOUR and
// QM_PLAYER_MAP_TOUR name.
class PlayerTour : public TempDirTest
{
protected:
    // Publishes the fixture in one form, checks the files its page starts from, and copies
    // the tour where the environment variable says.
    void Publish(bool html5, const char* folder, std::initializer_list<const char*> files,
                 const char* variable, bool hidePictures = false,
                 const wxString& project = "Player", const wxString& tourName = "Harbour")
    {
        if (!wxDirExists(PathOf("Player")))
            ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/player",
                                                     PathOf("Player")));
        ProjectFramework framework;
        QuillmereDoc* doc = framework.Open(PathOf("Player/" + project + ".qm"));
        ASSERT_NE(doc, nullptr);
        doc->m_pPublishSettingModel->OutputDir = PathOf("out");
        doc->m_pPublishSettingModel->IsPublishFlashVR = true;
        doc->m_pPublishSettingModel->IsEncypImage = hidePictures;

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

        const wxString tour = PathOf("out/" + tourName + "/") + folder + "/";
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
             "scene/garden/Iphone/garden_0.jpg", "scene/cellar/Ipad/cellar_5.jpg"},
            "QM_PLAYER_TOUR");
}

// The Flash form's page starts the same player from the tour's own folder; its scene
// pictures are scrambled, which that page undoes.
TEST_F(PlayerTour, FixturePublishesAFlashTourWithThePlayer)
{
    Publish(false, "_flash",
            {"Quillmere_Harbour.html", "config_Harbour.bin", "swfobject.js",
             "images_Harbour.zip", "scene/harbour.png", "javascript/load.js",
             "javascript/qm-config.js", "javascript/fflate.js", "style/qm.css"},
            "QM_PLAYER_FLASH_TOUR", true);
}

TEST_F(PlayerTour, FixturePublishesAnOnlineMapTour)
{
    Publish(true, "_html5",
            {"Streets.html", "config.js", "maptiles.js", "javascript/qm-onlinemap.js",
             "javascript/qm-maptiles.js", "javascript/leaflet/leaflet.js",
             "javascript/leaflet/leaflet.css", "map/googlemap/ToCellar_Normal.png"},
            "QM_PLAYER_MAP_TOUR", false, "OnlineMap", "Streets");
}

// The tour takes its map tiles from the address the author's editor uses; only a web
// address is passed on, anything else leaves the player to its default service.
TEST_F(PlayerTour, TheTileAddressOfThePreferencesGoesBesideTheConfiguration)
{
    const wxString kept = Singleton<Config>::Get()->MapTileAddress;
    const struct
    {
        const char* m_pszPreference;
        const char* m_pszWritten;
    } cases[] = {
        {"https://tiles.example.org/{z}/{x}/{y}.png?key=a\"b",
         "var qmMapTiles = \"https://tiles.example.org/{z}/{x}/{y}.png?key=a\\u0022b\";\n"},
        {"HTTP://127.0.0.1:8/{z}/{x}/{y}.png", "var qmMapTiles = \"HTTP://127.0.0.1:8/{z}/{x}/{y}.png\";\n"},
        {"file:///etc/{z}/{x}/{y}.png", "var qmMapTiles = \"\";\n"},
        {"javascript:alert(1)", "var qmMapTiles = \"\";\n"},
    };
    for (const auto& c : cases)
    {
        Singleton<Config>::Get()->MapTileAddress = c.m_pszPreference;
        Publish(true, "_html5", {"maptiles.js"}, "QM_NO_SUCH_VARIABLE", false, "OnlineMap",
                "Streets");
        wxFFile file(PathOf("out/Streets/_html5/maptiles.js"));
        wxString written;
        EXPECT_TRUE(file.IsOpened() && file.ReadAll(&written));
        EXPECT_EQ(written, c.m_pszWritten) << c.m_pszPreference;
    }
    Singleton<Config>::Get()->MapTileAddress = kept;
}
