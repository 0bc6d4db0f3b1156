/*
 * Covers a single scene: its defaults, the elements it writes, how it reads good and bad values,
 * its type texts, its name rules and the width calculation. Scenes are read from literals through
 * ReadScene or from a stored XML file, and written below a temporary root element so that the
 * result can be compared node by node. The last tests save pictures to disk and check which bytes
 * of the file are changed and that the change can be undone.
 */
#include "model/CGraphDrawModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/ModelTestSupport.h"
#include "model/MyCryptoop.h"
#include "support/TempDirTest.h"
#include "widgets/CHotspotCtrl.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <vector>

namespace
{
// Records a failure that names the element when it is not there, which a bare null pointer would
// not tell.
const wxXmlNode* Child(const wxXmlNode* node, const wxString& name)
{
    const wxXmlNode* child = FindChild(node, name);
    EXPECT_TRUE(child) << name;
    return child;
}

std::unique_ptr<CScene> ReadScene(const wxString& xml)
{
    auto doc = ParseXml(xml);
    auto scene = std::make_unique<CScene>();
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed parse the caller gets a scene with its defaults.
    EXPECT_TRUE(doc);
    if (doc)
        scene->Read(doc->GetRoot());
    return scene;
}
} // namespace

TEST(CScene, NewSceneTakesTheStockPreferences)
{
    CScene scene;
    // Each starting view lies within its limits: pan 0 in -180 to 180, tilt 0 in -90 to 90, field
    // of view 100 in 10 to 120.
    EXPECT_EQ(10, scene.m_nRotateSpeed);
    EXPECT_EQ("None", scene.m_strTransition);
    EXPECT_EQ(0, scene.m_dPanInit);
    EXPECT_EQ(-180, scene.m_dPanMin);
    EXPECT_EQ(180, scene.m_dPanMax);
    EXPECT_EQ(0, scene.m_dTiltInit);
    EXPECT_EQ(-90, scene.m_dTiltMin);
    EXPECT_EQ(90, scene.m_dTiltMax);
    EXPECT_EQ(100, scene.m_dFovInit);
    EXPECT_EQ(10, scene.m_dFovMin);
    EXPECT_EQ(120, scene.m_dFovMax);
    EXPECT_EQ(90, scene.m_dHorzlineAboveVertFov);
    EXPECT_EQ("BestFit", scene.m_strViewOption);
    EXPECT_EQ("Auto", scene.m_strMapIndex);
    EXPECT_EQ(360, scene.m_nPartialAngle);
    EXPECT_EQ(2, scene.m_nTransitionTimer);
    EXPECT_FALSE(scene.m_bLoop);
    EXPECT_TRUE(scene.m_bPlayBack);
    EXPECT_FALSE(scene.m_bRadarLinked);
    EXPECT_EQ(SCENE_SPHERICAL, scene.m_nSceneType);
}

TEST(CScene, NewSceneWritesItsElementsInOrder)
{
    CScene scene;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    scene.Write(root);
    // The root owns the written element, so freeing it at the end frees both.
    std::unique_ptr<wxXmlNode> owner(root);
    const wxXmlNode* element = root->GetChildren();
    ASSERT_TRUE(element);
    EXPECT_EQ("Scene", element->GetName());
    // The comparison covers order as well as names. These are the names used in stored files, so
    // "PartialAngel" has to keep its spelling. A scene without widgets adds no element for them.
    const std::vector<wxString> expected = {
        "Index",    "Name",      "Image",     "RotateSpeed",  "SceneKind",
        "Sound",    "IsLoop",    "SceneTransition", "PanInit", "PanMin",
        "PanMax",   "TiltInit",  "TiltMin",   "TiltMax",      "FovInit",
        "FovMin",   "FovMax",    "HorzlineAboveVertFov", "ViewOption", "MapIndex",
        "PanFovType", "PartialAngel", "TransitionTimer", "IsPlayBack", "HasRadarLinked"};
    EXPECT_EQ(expected, ChildNames(element));
    // Floating-point values are written with six decimals.
    EXPECT_EQ("-180.000000", Child(element, "PanMin")->GetNodeContent());
    EXPECT_EQ("100.000000", Child(element, "FovInit")->GetNodeContent());
    EXPECT_EQ("Spherical", Child(element, "SceneKind")->GetNodeContent());
}

TEST(CScene, EveryKindReadsAndWritesBackUnchanged)
{
    wxXmlDocument file;
    ASSERT_TRUE(file.Load(wxString(QM_TEST_DATA_DIR) + "/scenes/every_kind.xml"));
    // In the order in which the scenes stand in the file, since k walks both together.
    const SceneType kinds[] = {SCENE_SPHERICAL, SCENE_CYLINDRICAL, SCENE_CUBIC,
                               SCENE_STILL_IMAGE};
    int k = 0;
    for (const wxXmlNode* stored = file.GetRoot()->GetChildren(); stored;
         stored = stored->GetNext(), ++k)
    {
        // Stops before kinds is read past its end if the file holds more scenes; the check after
        // the loop catches too few.
        ASSERT_LT(k, 4);
        CScene scene;
        scene.Read(stored);
        EXPECT_EQ(kinds[k], scene.m_nSceneType);
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
        std::unique_ptr<wxXmlNode> owner(root);
        scene.Write(root);
        EXPECT_EQ("", XmlDifference(stored, root->GetChildren())) << k;
    }
    EXPECT_EQ(4, k);
}

TEST(CScene, SceneWidgetsAreReadIntoItsOwnList)
{
    wxXmlDocument file;
    ASSERT_TRUE(file.Load(wxString(QM_TEST_DATA_DIR) + "/scenes/every_kind.xml"));
    CScene scene;
    // The first child of the root is the first stored scene.
    scene.Read(file.GetRoot()->GetChildren());
    ASSERT_EQ(2u, scene.m_pGraphDrawModel->m_arrWidgets.size());
    EXPECT_EQ("Door", scene.m_pGraphDrawModel->m_arrWidgets[0]->GetWidgetName());
    // A scene's hotspots are not online-map items.
    EXPECT_FALSE(
        dynamic_cast<CHotspotCtrl&>(*scene.m_pGraphDrawModel->m_arrWidgets[0]).m_bOnlineMap);
}

TEST(CScene, SceneTypeTextsAreExact)
{
    const struct
    {
        const char* text;
        SceneType type;
    } cases[] = {{"Spherical", SCENE_SPHERICAL},     {"Cylindrical", SCENE_CYLINDRICAL},
                 {"Cubic", SCENE_CUBIC},             {"Still Image", SCENE_STILL_IMAGE},
                 {"cubic", SCENE_SPHERICAL},         {"", SCENE_SPHERICAL},
                 {"Still image", SCENE_SPHERICAL}};
    for (const auto& c : cases)
    {
        CScene scene;
        // Starts from a type that is not the fallback, so a result of SCENE_SPHERICAL shows that
        // the text was acted on and the old value was not just kept.
        scene.m_nSceneType = SCENE_CUBIC;
        scene.SetSceneType(c.text);
        EXPECT_EQ(c.type, scene.m_nSceneType) << c.text;
    }
    CScene scene;
    scene.m_nSceneType = SCENE_MAP; // a type that no scene text names
    EXPECT_EQ("Spherical", scene.GetSceneTypeAsString());
}

TEST(CScene, UnreadableValuesFallBackAndMissingOnesKeepDefaults)
{
    // An element that is present replaces the default even if its value makes no sense: a bad
    // number gives 0, and "perhaps" or an empty flag gives true although both flags start as
    // false. "NO" gives false. PanMax and TransitionTimer are absent and keep 180 and 2.
    auto scene = ReadScene("<Scene><SceneKind>Still Image</SceneKind><IsLoop>perhaps</IsLoop>"
                           "<RotateSpeed>fast</RotateSpeed><PanMin>west</PanMin>"
                           "<HasRadarLinked/><PanFovType>NO</PanFovType>"
                           "<Name/></Scene>");
    EXPECT_EQ(SCENE_STILL_IMAGE, scene->m_nSceneType);
    EXPECT_TRUE(scene->m_bLoop);
    EXPECT_EQ(0, scene->m_nRotateSpeed);
    EXPECT_EQ(0, scene->m_dPanMin);
    EXPECT_TRUE(scene->m_bRadarLinked);
    EXPECT_FALSE(scene->m_bPanFovType);
    EXPECT_EQ("", scene->GetName());
    EXPECT_EQ(180, scene->m_dPanMax);
    EXPECT_EQ(2, scene->m_nTransitionTimer);
}

TEST(CScene, CalNewWidthGivesWholeTiles)
{
    const struct
    {
        int width;
        int expected;
    } cases[] = {{1, 512},     {100, 512},   {256, 512},   {257, 512},  {300, 512},
                 {512, 512},   {1024, 1024}, {1280, 1024}, {1281, 1536}, {0, 512}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CScene::CalNewWidth(c.width)) << c.width;
}

TEST(CScene, NamesThatCouldLeaveTheirFolderAreRefused)
{
    CScene scene;
    ASSERT_TRUE(scene.SetSceneName("Lobby"));
    // Either separator or two dots in a row cause a refusal, and the name set before must survive
    // it.
    for (const char* bad : {"a/b", "a\\b", "..", "../up", "x..y", "/abs"})
    {
        EXPECT_FALSE(scene.SetSceneName(bad)) << bad;
        EXPECT_EQ("Lobby", scene.GetName());
    }
    // A single dot and a space are allowed.
    EXPECT_TRUE(scene.SetSceneName("Hall. 2"));

    // What a stored file holds stays as stored, and writes back the same.
    auto stored = ReadScene("<Scene><Name>../attic/loft</Name></Scene>");
    EXPECT_EQ("../attic/loft", stored->GetName());
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    std::unique_ptr<wxXmlNode> owner(root);
    stored->Write(root);
    EXPECT_EQ("../attic/loft", FindChild(root->GetChildren(), "Name")->GetNodeContent());
}

// Gives the picture tests a temporary folder of their own.
class CSceneFiles : public TempDirTest
{
};

TEST_F(CSceneFiles, EncryptImgScramblesTheJpegHeadAlone)
{
    wxImage image(64, 32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 32; ++y)
            image.SetRGB(x, y, x * 4, y * 8, 128);
    // A file already stands at the target, so saving has to replace its content completely.
    WriteFile("scene/old.jpg", "an older picture");
    const wxString path = PathOf("scene/old.jpg");
    ASSERT_TRUE(CScene::EncryptImg(image, path));

    // The same image encoded in memory gives the plain bytes to compare with. This relies on both
    // encodings using the same JPEG settings.
    wxMemoryOutputStream plain;
    ASSERT_TRUE(image.SaveFile(plain, wxBITMAP_TYPE_JPEG));
    std::string expected(plain.GetSize(), '\0');
    plain.CopyTo(&expected[0], expected.size());

    std::string written = ReadFile(path);
    ASSERT_EQ(expected.size(), written.size());
    ASSERT_GT(written.size(), 100u);
    // Only the first 100 bytes may differ; the length and everything after them match the plain
    // JPEG.
    EXPECT_EQ(expected.substr(100), written.substr(100));
    EXPECT_NE(expected.substr(0, 100), written.substr(0, 100));

    // Undo the mixing, then the block permutation.
    std::vector<unsigned char> mixed(written.begin(), written.begin() + 100);
    // XOR with the same key bytes restores the input, and the key starts again after every BLOCK
    // bytes. This has to come before the permutation, because undoing goes in the reverse order of
    // writing.
    for (size_t j = 0; j < mixed.size(); ++j)
        mixed[j] ^= MyCryptoop::xorKey[j % MyCryptoop::BLOCK];
    std::vector<unsigned char> head(100);
    MyCryptoop().TableReplaceCryptoop2(mixed.data(), head.data(), 100);
    EXPECT_EQ(expected.substr(0, 100), std::string(head.begin(), head.end()));
}

TEST_F(CSceneFiles, EncryptImgReportsWhatItCannotDo)
{
    // Each call fails for one reason only: here the image is valid but the folder does not exist,
    // and it is not created. In the next call the folder is there but the image holds no data.
    EXPECT_FALSE(CScene::EncryptImg(wxImage(8, 8), PathOf("missing/folder/x.jpg")));
    EXPECT_FALSE(CScene::EncryptImg(wxImage(), PathOf("x.jpg")));
}
