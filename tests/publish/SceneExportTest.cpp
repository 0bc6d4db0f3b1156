/*
 * Checks how scenes are published: the rounding to whole tiles, the tile and preview files, the
 * XML element that describes a scene, and the names its pictures get. Most tests save a generated
 * picture below "Tour", add a scene that names it, export it without a full publish run, and
 * compare the returned element with the files below "out/panos". The streaming JPEG tiler is held
 * against the slower path that loads the whole picture, by decoded pixels. The last two tests run
 * the complete writer instead, for refused folder names and for a tour with a missing picture.
 */
#include "PublishFixture.h"

#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "publish/CSceneTiler.h"
#include "publish/PublishHelpers.h"
#include "support/TestCatalogue.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/dir.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cmath>
#include <vector>

namespace
{
// A deterministic picture with smooth gradients and fine detail, so that resampling and
// JPEG coding have something to get wrong.
wxImage PhotoLike(int width, int height)
{
    // The memory is left uncleared, since the loops write all three bytes of each pixel.
    wxImage image(width, height, false);
    unsigned char* data = image.GetData();
    unsigned seed = 12345;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Starting from a fixed seed, this gives the same picture on every run. Bits 16 to 20
            // become a noise of 0 to 31. Near the right edge the red value passes 255 and wraps,
            // for example 255 + 31 = 286 to 30, which makes hard edges. The max calls keep the
            // divisions defined for a side of one pixel.
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>((seed >> 16) & 31);
            *data++ = static_cast<unsigned char>((x * 255 / std::max(1, width - 1) + noise) & 255);
            *data++ = static_cast<unsigned char>((y * 255 / std::max(1, height - 1)) ^ (x & 16 ? 40 : 0));
            *data++ = static_cast<unsigned char>(128 + 100 * std::sin((x + 2 * y) / 9.0));
        }
    }
    return image;
}

// Lists the direct children in document order and keeps duplicates, so a comparison also checks
// the order of the keys.
wxArrayString KeyNames(const wxXmlNode* node)
{
    wxArrayString names;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        names.Add(child->GetName());
    return names;
}

// Gives the first match. An absent key reads "<missing>", which keeps it apart from a key that is
// present but empty.
wxString KeyText(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == name)
            return child->GetNodeContent();
    }
    return "<missing>";
}

// A file that cannot be read gives an invalid image without a log message, and the caller's
// comparison then fails.
wxImage Load(const wxString& path)
{
    wxLogNull quiet;
    return wxImage(path, wxBITMAP_TYPE_ANY);
}

// The sizes are compared before the bytes because std::equal reads as much of b as a holds. Only
// the three colour bytes of each pixel count, not an alpha channel.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
} // namespace

TEST(SceneTiling, RoundSceneSideGivesWholeTilesAndNeverNothing)
{
    // A side goes to the nearest multiple of 512, a half goes down, and the least is 512. So 768,
    // one and a half tiles, gives 512 and 769 gives 1024; 2816 is 5.5 tiles and gives 2560, while
    // 2817 gives 3072.
    const struct
    {
        int side;
        int expected;
    } cases[] = {{0, 512},     {1, 512},     {100, 512},   {256, 512},   {257, 512},
                 {768, 512},   {769, 1024},  {2560, 2560}, {2816, 2560}, {2817, 3072},
                 {8000, 8192}, {8192, 8192}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundSceneSide(c.side), c.expected) << c.side;
}

// A scene of the fixture's project exported on its own into the test's "out" folder.
class SceneExport : public PublishFixture
{
protected:
    void SetUp() override
    {
        PublishFixture::SetUp();
        m_pSettings = m_pDoc->m_pPublishSettingModel.get();
        m_pSettings->SceneFolderName = "panos";
        m_pSettings->IsSceneBlocks = true;
        m_pSettings->SceneQuality = 80;
        m_strOut = PathOf("out/");
        // The tests call Export directly, so the target folders are made here. "panos" must match
        // SceneFolderName above.
        ASSERT_TRUE(wxFileName::Mkdir(m_strOut + "panos", 0777, wxPATH_MKDIR_FULL));
        wxFileName::Mkdir(m_strOut + "sounds", 0777, wxPATH_MKDIR_FULL);
    }

    // The stored size of 321 by 123 matches no picture used here, so a test can tell whether an
    // export used it, changed it or measured the picture.
    CScene& AddScene(const wxString& name, const wxString& image, SceneType type)
    {
        auto* scene = new CScene;
        scene->SetSceneName(name);
        scene->m_strImage = image;
        scene->m_nSceneType = type;
        scene->m_nWidth = 321;
        scene->m_nHeight = 123;
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        return *scene;
    }

    // The extension picks the format, and the quality option matters to JPEG alone. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void SavePhoto(const wxString& relative, int width, int height)
    {
        const wxString path = PathOf("Tour/" + relative);
        wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
        wxImage photo = PhotoLike(width, height);
        photo.SetOption(wxIMAGE_OPTION_QUALITY, 90);
        ASSERT_TRUE(photo.SaveFile(path));
    }

    // The scene's element, or null when the export appended none.
    std::unique_ptr<wxXmlNode> Export(CScene& scene, bool html5 = false)
    {
        wxXmlNode set(wxXML_ELEMENT_NODE, "SceneSet");
        scene.m_bExport = html5;
        scene.Export(&set, nullptr, m_strOut, "Demo", "Scene", wxSize(0, 0), SCENE_SPHERICAL);
        // The new element belongs to the local set, which deletes its children when it goes.
        // RemoveChild detaches the element without deleting it, so the returned pointer becomes
        // its sole owner.
        std::unique_ptr<wxXmlNode> element(set.GetChildren());
        if (element)
            set.RemoveChild(element.get());
        return element;
    }

    // Borrowed from m_pDoc, so a change made through it affects the exports that follow in the
    // same test.
    CPublishSettingModel* m_pSettings = nullptr;
    wxString m_strOut;
};

TEST_F(SceneExport, TiledPicturesTakeWholeTilesAndLeaveTheStoredSizeAlone)
{
    // A spherical picture is sized by its height and made twice as wide: 40 by 2816 gives 2560,
    // then 5120. A cylindrical one rounds each side by itself, 3000 to 3072 and 700 to 512. A
    // still image keeps its size. A cube strip rounds its face, 1000 to 1024, and takes six of
    // them, 6144. Previews are 1000 wide, or six squares of 256 for a cube.
    const struct
    {
        const char* image;
        SceneType type;
        int width, height;
        int publishedWidth, publishedHeight;
        int previewWidth, previewHeight;
    } cases[] = {
        {"Scene/big.jpg", SCENE_SPHERICAL, 5000, 2500, 5120, 2560, 1000, 500},
        {"Scene/low.jpg", SCENE_SPHERICAL, 40, 2816, 5120, 2560, 1000, 500},
        {"Scene/high.jpg", SCENE_SPHERICAL, 40, 2817, 6144, 3072, 1000, 500},
        {"Scene/wide.png", SCENE_CYLINDRICAL, 3000, 700, 3072, 512, 1000, 233},
        {"Scene/tiny.jpg", SCENE_SPHERICAL, 100, 50, 1024, 512, 1000, 500},
        {"Scene/still.png", SCENE_STILL_IMAGE, 700, 600, 700, 600, 1000, 857},
        {"Scene/cube.jpg", SCENE_CUBIC, 6000, 1000, 6144, 1024, 1536, 256},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.image);
        SavePhoto(c.image, c.width, c.height);
        CScene& scene = AddScene("s", c.image, c.type);
        const auto element = Export(scene);
        ASSERT_TRUE(element);
        // The third number is the side of a tile.
        EXPECT_EQ(KeyText(element.get(), "detailInfo"),
                  wxString::Format("%d,%d,512", c.publishedWidth, c.publishedHeight));
        EXPECT_EQ(KeyText(element.get(), "sceneBlock"), "0");
        EXPECT_EQ(KeyText(element.get(), "path"), "panos/" + wxFileName(c.image).GetFullName());
        EXPECT_EQ(scene.m_nWidth, 321);
        EXPECT_EQ(scene.m_nHeight, 123);

        const wxString folder = m_strOut + "panos/" + wxFileName(c.image).GetName() + "/";
        EXPECT_EQ(Load(folder + "preview.jpg").GetSize(), wxSize(c.previewWidth, c.previewHeight));
        // The pattern leaves out preview.jpg, which lies in the same folder.
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, "0_*.jpg");
        // Divides rounding up, so a partial tile counts: 700 by 600 gives 2 columns and 2 rows,
        // four files.
        const int cols = (c.publishedWidth + 511) / 512;
        const int rows = (c.publishedHeight + 511) / 512;
        EXPECT_EQ(files.size(), static_cast<size_t>(cols * rows));
        const bool cube = c.type == SCENE_CUBIC;
        // Tiles along one side of a face, 1024 / 512 = 2 for the cube here. Column 5 of the strip
        // is then face 2, column 1. The zero for other types is never divided by, as only the cube
        // branch uses it.
        const int perFace = cube ? c.publishedHeight / 512 : 0;
        for (int row = 0; row < rows; ++row)
        {
            for (int col = 0; col < cols; ++col)
            {
                const wxString name =
                    cube ? wxString::Format("0_%d_%d_%d.jpg", col / perFace, row, col % perFace)
                         : wxString::Format("0_0_%d_%d.jpg", row, col);
                // Tiles at the right and bottom edges hold just what is left: for 700 by 600 the
                // last column is 188 wide and the last row 88 high.
                const wxSize expected(std::min(512, c.publishedWidth - col * 512),
                                      std::min(512, c.publishedHeight - row * 512));
                EXPECT_EQ(Load(folder + name).GetSize(), expected) << name;
            }
        }
        // Taken out again so that each case starts from the same set of scenes.
        m_pDoc->m_pSceneSetModel->DelScene(&scene);
    }
}

TEST_F(SceneExport, CubeStripWhoseSquaresDoNotFitIsRefusedBeforeAnyFile)
{
    // Six squares side by side need a width of six times the height. Here 6 * 1100 = 6600, not
    // 6000, so the strip cannot be cut into faces.
    SavePhoto("Scene/bad.jpg", 6000, 1100);
    for (const bool html5 : {false, true})
    {
        SCOPED_TRACE(html5);
        CScene& scene = AddScene("Bad", "Scene/bad.jpg", SCENE_CUBIC);
        try
        {
            Export(scene, html5);
            ADD_FAILURE() << "the strip was published";
        }
        catch (const CustomException& e)
        {
            EXPECT_EQ(e.GetCode(), CustomException::ERROR_PUBLISH_FAILED);
            // The message has to name the picture, so that the user can find it among the scenes.
            EXPECT_NE(wxString::FromUTF8(e.GetMessage().c_str()).Find("Scene/bad.jpg"),
                      wxNOT_FOUND);
        }
        wxArrayString written;
        wxDir::GetAllFiles(m_strOut + "panos", &written);
        // The streamed part is evaluated only on failure, so an empty list is not indexed.
        EXPECT_TRUE(written.empty()) << written[0];
        EXPECT_FALSE(wxDirExists(m_strOut + "panos/bad"));
        m_pDoc->m_pSceneSetModel->DelScene(&scene);
    }
}

TEST_F(SceneExport, StreamedTilesAndPreviewDecodeToTheToolkitsPixels)
{
    // Covers enlarging and shrinking, a preview with and without blur, and cube strips lying (1200
    // by 200) and standing (300 by 1800).
    const struct
    {
        SceneType type;
        int width, height;
        bool blur;
    } cases[] = {{SCENE_SPHERICAL, 1300, 650, true},  {SCENE_SPHERICAL, 100, 50, false},
                 {SCENE_STILL_IMAGE, 700, 530, true}, {SCENE_CUBIC, 1200, 200, false},
                 {SCENE_CUBIC, 300, 1800, true},      {SCENE_CYLINDRICAL, 1999, 771, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%d %dx%d", c.type, c.width, c.height).ToStdString());
        const wxString source = PathOf("photo.jpg");
        wxImage photo = PhotoLike(c.width, c.height);
        photo.SetOption(wxIMAGE_OPTION_QUALITY, 90);
        ASSERT_TRUE(photo.SaveFile(source));
        const wxSize target = CSceneTiler::TargetSize(c.type, photo.GetSize());
        // TileJpeg is called only for a pair of sizes that can be streamed, so this has to hold
        // for each case.
        ASSERT_TRUE(CSceneTiler::CanStream(photo.GetSize(), target));

        const wxString streamed = PathOf("streamed/");
        const wxString toolkit = PathOf("toolkit/");
        wxFileName::Mkdir(streamed, 0777, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(toolkit, 0777, wxPATH_MKDIR_FULL);
        wxArrayString tiles;
        wxString error;
        ASSERT_TRUE(CSceneTiler::TileJpeg(source, c.type, target, 80, c.blur, streamed, tiles,
                                          error))
            << error;

        wxImage picture = Load(source);
        wxImage preview;
        // The preview is made before Rescale, which changes the picture in place; after it, the
        // preview would come from the enlarged or reduced pixels.
        ASSERT_TRUE(CScene::GetPreviewImg(
            picture, true, CSceneTiler::PreviewSize(c.type, picture.GetSize()), preview));
        ASSERT_TRUE(CSceneTiler::SavePreview(preview, c.blur, toolkit));
        picture.Rescale(target.x, target.y);
        int level = 0;
        // Uses the same quality of 80 as the streamed tiles. With another value the JPEG coding
        // alone would make the pixels differ.
        const wxArrayString expected =
            c.type == SCENE_CUBIC ? CScene::DivideCubeImage(picture, 80, toolkit, "photo", true)
                                  : CScene::DivideImage(picture, 80, level, toolkit, "photo", true);
        // Equal counts, together with the lookup of each expected name below, show that the
        // streamed path adds no extra tile.
        ASSERT_EQ(tiles.size(), expected.size());
        for (const wxString& file : expected)
        {
            const wxString name = wxFileName(file).GetFullName();
            EXPECT_TRUE(tiles.Index(streamed + name) != wxNOT_FOUND) << name;
            // Tiles must match exactly after decoding; only the preview gets a tolerance.
            EXPECT_TRUE(SamePixels(Load(streamed + name), Load(file))) << name;
        }
        // The preview is the toolkit's bilinear scaling, to within rounding.
        const wxImage ours = Load(streamed + "preview.jpg");
        const wxImage theirs = Load(toolkit + "preview.jpg");
        // Both buffers are read up to the same length below, so the sizes must agree first.
        ASSERT_EQ(ours.GetSize(), theirs.GetSize());
        const size_t bytes = static_cast<size_t>(ours.GetWidth()) * ours.GetHeight() * 3;
        double total = 0;
        int largest = 0;
        for (size_t i = 0; i < bytes; ++i)
        {
            const int difference = std::abs(ours.GetData()[i] - theirs.GetData()[i]);
            total += difference;
            largest = std::max(largest, difference);
        }
        // The mean difference may reach one level per colour byte. The largest single one is
        // reported but not limited.
        EXPECT_LE(total / bytes, 1.0) << "largest " << largest;
        // Both folders are removed so that tiles of this case cannot pass for those of the next.
        wxFileName::Rmdir(streamed, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Rmdir(toolkit, wxPATH_RMDIR_RECURSIVE);
    }
}

TEST_F(SceneExport, KeysFollowThePlayersOrderInBothModes)
{
    // Without tiling the picture is published as one file, not as a folder of tiles.
    m_pSettings->IsSceneBlocks = false;
    SavePhoto("Scene/room.jpg", 64, 32);
    CScene& scene = AddScene("Room", "Scene/room.jpg", SCENE_STILL_IMAGE);
    scene.m_strSound = "Sound/horn.mp3";
    scene.m_strTransition = "Fade In & Fade Out";
    scene.m_dFovInit = 50;
    wxRect viewer;
    m_pDoc->m_pMainWindowModel->GetSceneViewerCtrlRect(viewer);

    // The order of the names is part of the check, so a key added to the export has to be added
    // here in its place.
    const wxString flashKeys =
        "className name alpha zOrder SceneKind SceneEffectType effectTime pan tilt fov maxPan "
        "maxTilt maxFov minPan minTilt minFov speed isBestfit map sceneBlock path hfov aboveFov "
        "bgSound soundLoop detailInfo zipPath HotspotSet";
    // HTML5 has the same keys without these two. The leading blank is removed along with each
    // name, which keeps single blanks between the rest.
    wxString html5Keys = flashKeys;
    html5Keys.Replace(" sceneBlock", "");
    html5Keys.Replace(" detailInfo", "");
    for (const bool html5 : {false, true})
    {
        SCOPED_TRACE(html5);
        const auto element = Export(scene, html5);
        ASSERT_TRUE(element);
        EXPECT_EQ(wxJoin(KeyNames(element.get()), ' '), html5 ? html5Keys : flashKeys);
        // Only the Flash form carries the extension in the path.
        EXPECT_EQ(KeyText(element.get(), "path"), html5 ? "panos/room" : "panos/room.jpg");
        EXPECT_EQ(KeyText(element.get(), "SceneKind"), "StillImage");
        EXPECT_EQ(KeyText(element.get(), "SceneEffectType"), "FadeInFadeOut");
        // An initial value of 50 is expected to give twice the viewer's width: a viewer 700 wide
        // would give 1400.000000.
        EXPECT_EQ(KeyText(element.get(), "fov"), wxString::Format("%d.000000", viewer.width * 2));
        EXPECT_EQ(KeyText(element.get(), "bgSound"), "sounds/horn.mp3");
        EXPECT_TRUE(wxFileExists(m_strOut + "sounds/horn.mp3"));
        // The key has to be present and empty; an absent one would read "<missing>".
        EXPECT_EQ(KeyText(element.get(), "zipPath"), "");
    }
    EXPECT_EQ(Load(m_strOut + "panos/room.jpg").GetSize(), wxSize(64, 32));
    // Untiled, the first two numbers are the scene's stored size, although the picture itself is
    // 64 by 32.
    EXPECT_EQ(KeyText(Export(scene).get(), "detailInfo"), "321,123,64");

    // The stored label is the untranslated one, whatever the interface language.
    TestInterfaceLanguage french("fr", {{"Fade In & Fade Out", "Fondu"}});
    EXPECT_EQ(KeyText(Export(scene).get(), "SceneEffectType"), "FadeInFadeOut");
}

TEST_F(SceneExport, PicturesSharingAFileNameGetDistinctFilesThatPathNames)
{
    m_pSettings->IsSceneBlocks = false;
    SavePhoto("Scene/east/pano.jpg", 64, 32);
    SavePhoto("Scene/west/pano.jpg", 96, 48);
    // Differs from the other two names only by its capital letter. It still counts as taken and
    // gets a number, while its own spelling is kept: Pano_3.jpg.
    SavePhoto("Scene/north/Pano.jpg", 32, 16);
    CSceneSetModel& set = *m_pDoc->m_pSceneSetModel;
    // The sample's own scenes go first, so the export yields just the three added below. The list
    // is asked for again each time because deleting changes it.
    while (!set.GetScenes().empty())
        set.DelScene(set.GetScenes().front());
    AddScene("East", "Scene/east/pano.jpg", SCENE_SPHERICAL);
    AddScene("West", "Scene/west/pano.jpg", SCENE_SPHERICAL);
    AddScene("North", "Scene/north/Pano.jpg", SCENE_SPHERICAL);
    wxXmlNode parent(wxXML_ELEMENT_NODE, "SceneSet");
    set.m_bExport = false;
    set.Export(&parent, nullptr, m_strOut, "Demo", "Scene", wxSize(0, 0), SCENE_SPHERICAL);

    const wxString expected[] = {"panos/pano.jpg", "panos/pano_2.jpg", "panos/Pano_3.jpg"};
    // Each picture has its own size, which shows that a path leads to the right picture and not
    // merely to some file.
    const wxSize sizes[] = {wxSize(64, 32), wxSize(96, 48), wxSize(32, 16)};
    size_t k = 0;
    for (const wxXmlNode* scene = parent.GetChildren(); scene; scene = scene->GetNext(), ++k)
    {
        // Stops the test before a fourth scene could index past the two arrays.
        ASSERT_LT(k, 3u);
        EXPECT_EQ(KeyText(scene, "path"), expected[k]);
        EXPECT_EQ(Load(m_strOut + expected[k]).GetSize(), sizes[k]) << expected[k];
    }
    // With too few scenes the loop would end early without a failure, so the count is checked as
    // well.
    EXPECT_EQ(k, 3u);
}

TEST_F(PublishFixture, UnsafeSceneFolderNamesTouchNothing)
{
    // An empty name and "." mean the output folder itself, ".." its parent, and the rest contain a
    // separator of either kind.
    for (const wxString& name : {wxString(""), wxString("."), wxString(".."), wxString("a/b"),
                                 wxString("a\\b"), wxString("../up")})
    {
        m_pDoc->m_pPublishSettingModel->SceneFolderName = name;
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        // The run is refused before it creates anything, so not even the "out" folder exists
        // afterwards.
        EXPECT_EQ(Run(false), -1) << name;
        ASSERT_EQ(answers.GetShown().size(), 1u) << name;
        EXPECT_NE(answers.GetShown()[0].m_strMessage.Find("\"" + name + "\""), wxNOT_FOUND)
            << answers.GetShown()[0].m_strMessage;
        EXPECT_FALSE(wxDirExists(PathOf("out"))) << name;
    }
}

TEST_F(PublishFixture, TiledTourNamesAMissingPictureAndPacksHotspotFolders)
{
    CScene* lighthouse = m_pDoc->m_pSceneSetModel->GetScenes()[1];
    lighthouse->m_strImage = "Scene/gone.jpg";
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    // A missing picture is reported at the end and does not fail the run; the other scene is still
    // published.
    EXPECT_EQ(Run(false), 0);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_NE(answers.GetShown()[0].m_strMessage.Find("Scene/gone.jpg"), wxNOT_FOUND)
        << answers.GetShown()[0].m_strMessage;

    const wxString scenes = Release(false) + "scene/";
    // The saved picture is only 16 pixels wide, so a tile in a second column shows that it was
    // enlarged beyond one tile.
    EXPECT_TRUE(wxFileExists(scenes + "pano1/0_0_0_1.jpg"));
    EXPECT_TRUE(wxFileExists(scenes + "pano1/preview.jpg"));
    // The hotspot files are to be left only inside the archive, not in a folder beside it.
    EXPECT_FALSE(wxDirExists(scenes + "pano1_hs"));
    const wxString archive = scenes + "pano1_hs.zip";
    ASSERT_TRUE(wxFileExists(archive));
    wxFileInputStream file(archive);
    wxZipInputStream zip(file);
    int entries = 0;
    std::unique_ptr<wxZipEntry> entry;
    // The comma expression stores the next entry, freeing the one before, and then tests it; a
    // null entry ends the loop.
    while (entry.reset(zip.GetNextEntry()), entry)
    {
        EXPECT_TRUE(entry->GetName(wxPATH_UNIX).StartsWith("pano1_hs/")) << entry->GetName();
        char buffer[4096];
        // Reads the entry to its end so that its data is really unpacked. Eof afterwards tells a
        // complete entry from a read that stopped on an error.
        while (zip.Read(buffer, sizeof(buffer)).LastRead() > 0)
        {
        }
        EXPECT_TRUE(zip.Eof()) << entry->GetName();
        ++entries;
    }
    EXPECT_GT(entries, 0);
    wxArrayString output, errors;
    // A second reader tests the archive as well; this needs the unzip program on the machine.
    EXPECT_EQ(wxExecute("unzip -tq \"" + archive + "\"", output, errors, wxEXEC_SYNC), 0)
        << wxJoin(output, '\n') << wxJoin(errors, '\n');
}
