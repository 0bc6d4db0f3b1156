/*
 * Checks the scenes part of the configuration together with the picture files written for it. The
 * tests add scenes with generated pictures to the fixture's project, Build runs BuildSceneSet on
 * its own, and the returned XML tree is searched with Scene and Images while SizeOf opens the
 * files it names. Scenes, folders that block a file and queued answers must all be in place before
 * Build is called. The last test needs no project and looks only at the node BuildFont returns.
 */
#include "Html5WriterFixture.h"

#include "model/NumberText.h"
#include "model/Tooltip.h"
#include "prefs/FileUtilities.h"
#include "publish/CSphere2Cube.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
class Html5SceneSetTest : public Html5WriterFixture
{
protected:
    // A scene of the project whose picture, a gradient of `size`, lies at `image`.
    CScene& AddScene(const wxString& name, const wxString& image, SceneType type, wxSize size)
    {
        // A width of 0 writes no file, which gives a scene whose picture is missing.
        if (size.x > 0)
        {
            // The pixels are left uninitialised because the loops below set all three bytes of
            // each one.
            wxImage picture(size, false);
            unsigned char* p = picture.GetData();
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x, p += 3)
                {
                    // Red grows from left to right and green from top to bottom, so different
                    // parts of the picture differ. In a picture 600 wide the last column gets 599
                    // * 255 / 600 = 254.
                    p[0] = static_cast<unsigned char>(x * 255 / size.x);
                    p[1] = static_cast<unsigned char>(y * 255 / size.y);
                    p[2] = 60;
                }
            const wxString path = PathOf("Tour/" + image);
            wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
            // EXPECT rather than ASSERT, since a fatal assertion returns without a value and can't
            // stand in a function that returns a reference.
            EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_JPEG));
        }
        auto* scene = new CScene;
        scene->SetSceneName(name);
        scene->m_strImage = image;
        scene->m_nSceneType = type;
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        // Refers to the very object handed to the model, so a test can still set its fields before
        // Build reads them.
        return *scene;
    }

    std::unique_ptr<wxXmlNode> Build()
    {
        // BuildSceneSet is called without StartPublish here, so the folders it writes into have to
        // be made first.
        for (const char* folder : {"images", "scene"})
            wxFileName::Mkdir(Tour() + folder, 0777, wxPATH_MKDIR_FULL);
        CQMFile2Html5ConfigFile writer;
        writer.m_pDoc = m_pDoc;
        // The caller owns the returned tree. Nodes found in it by Scene or Elements are valid only
        // as long as this pointer lives.
        return std::unique_ptr<wxXmlNode>(writer.BuildSceneSet(nullptr, Tour(), "Demo"));
    }

    wxSize SizeOf(const wxString& relative) const
    {
        // Keeps the library's load errors out of the log; a file that is missing or no JPEG shows
        // up as the size 0 x 0 instead.
        wxLogNull quiet;
        wxImage image;
        return image.LoadFile(Tour() + relative, wxBITMAP_TYPE_JPEG) ? image.GetSize() : wxSize();
    }

    static wxXmlNode* Scene(const wxXmlNode* scenes, const wxString& id)
    {
        for (wxXmlNode* scene : Elements(scenes, "scene"))
        {
            if (scene->GetAttribute("id") == id)
                return scene;
        }
        // A null result is also a finding: it shows that a scene was left out of the
        // configuration.
        return nullptr;
    }

    // "type uri" of the images under "moblie" or "pc".
    static wxArrayString Images(const wxXmlNode* scene, const char* device)
    {
        wxArrayString found;
        for (wxXmlNode* images : Elements(scene, "images"))
            for (wxXmlNode* folder : Elements(images, device))
                for (wxXmlNode* image : Elements(folder, "image"))
                    found.Add(image->GetAttribute("type") + " " + image->GetAttribute("uri"));
        return found;
    }
};
} // namespace

TEST_F(Html5SceneSetTest, EachKindGetsItsPicturesAndView)
{
    CScene& sphere = *m_pDoc->m_pSceneSetModel->GetScenes()[0];
    // Values chosen to show the conversion: speed -5 is written as 5, pan 12.6 is rounded to 13
    // and tilt -45.4 to -45.
    sphere.m_nRotateSpeed = -5;
    sphere.m_dPanInit = 12.6;
    sphere.m_dTiltMin = -45.4;
    sphere.m_dFovMax = 120;
    AddScene("Big", "Scene/big.jpg", SCENE_SPHERICAL, wxSize(4000, 2000));
    AddScene("Cyl", "Scene/cyl.jpg", SCENE_CYLINDRICAL, wxSize(3000, 600));
    AddScene("Cube", "Scene/cube.jpg", SCENE_CUBIC, wxSize(2700, 450));
    AddScene("Tall", "Scene/tall.jpg", SCENE_CUBIC, wxSize(1200, 7200));
    CScene& still = AddScene("Still", "Scene/still.jpg", SCENE_STILL_IMAGE, wxSize(40, 30));
    // Set so that the check on the still image means something: its pan must come out as 0 all the
    // same.
    still.m_dPanInit = 30;
    AddScene("Gone", "Scene/none.jpg", SCENE_SPHERICAL, wxSize());
    const wxArrayString projectBefore = Listing(PathOf("Tour/"));

    auto scenes = Build();
    ASSERT_EQ(scenes->GetName(), "scenes");
    // Seven nodes: the five added scenes that have a picture and two from the fixture's project.
    // Gone is dropped, not written empty.
    EXPECT_EQ(Names(Elements(scenes.get())), "scene,scene,scene,scene,scene,scene,scene");
    EXPECT_EQ(Scene(scenes.get(), "Gone"), nullptr);
    EXPECT_EQ(Listing(PathOf("Tour/")), projectBefore);

    wxXmlNode* pier = Elements(scenes.get())[0];
    EXPECT_EQ(Attributes(pier).ToStdString(), "id=Pier|mode=standard|speed=5");
    ASSERT_EQ(Names(Elements(pier)), "preview,viewparam,images,hotspots,hotspots");
    wxXmlNode* view = Elements(pier, "viewparam")[0];
    EXPECT_EQ(Attributes(view), "type=custom");
    // The three children of viewparam are read by position: the initial view, the lower limits and
    // the upper limits.
    EXPECT_EQ(Attributes(Elements(view)[0]).BeforeFirst('|'), "pan=13");
    EXPECT_EQ(Attributes(Elements(view)[1]).ToStdString(),
              "pan=-180|tilt=-45|fov=" + FormatCDouble(sphere.m_dFovMin, 0).ToStdString());
    EXPECT_EQ(Attributes(Elements(view)[2]).AfterLast('|'), "fov=120");

    const struct
    {
        const char* id;
        const char* imagesType;
        // Expected sizes of the preview, of the pictures listed under pc and of those listed under
        // moblie.
        wxSize preview, tablet, phone;
        const char* firstPc;
    } kinds[] = {
        {"Big", "Cube", {768, 128}, {1000, 1000}, {500, 500}, "right scene/big/Ipad/big_0.jpg"},
        {"Cyl",
         "cylinder",
         {768, 128},
         {2952, 590},
         {2952, 590},
         "cylinder scene/cyl/Ipad/cyl.jpg"},
        {"Cube", "Cube", {768, 128}, {450, 450}, {450, 450}, "right scene/cube/Ipad/cube_0.jpg"},
        {"Tall", "Cube", {128, 768}, {1000, 1000}, {500, 500}, "right scene/tall/Ipad/tall_0.jpg"},
    };
    for (const auto& k : kinds)
    {
        wxXmlNode* scene = Scene(scenes.get(), k.id);
        ASSERT_NE(scene, nullptr) << k.id;
        EXPECT_EQ(Names(Elements(scene)), "preview,viewparam,images,hotspots,hotspots") << k.id;
        const wxString preview = Elements(scene, "preview")[0]->GetAttribute("uri");
        EXPECT_EQ(preview, "scene/pre_" + wxString(k.id).Lower() + ".jpg");
        EXPECT_EQ(SizeOf(preview), k.preview) << k.id;
        EXPECT_EQ(Elements(scene, "images")[0]->GetAttribute("type"), k.imagesType);
        const wxArrayString pc = Images(scene, "pc");
        const wxArrayString mobile = Images(scene, "moblie");
        ASSERT_FALSE(pc.empty()) << k.id;
        EXPECT_EQ(pc[0], k.firstPc);
        // The loop uses one index for both lists, so unequal lengths have to end the test here.
        ASSERT_EQ(mobile.size(), pc.size());
        for (size_t i = 0; i < pc.size(); ++i)
        {
            EXPECT_EQ(SizeOf(pc[i].AfterFirst(' ')), k.tablet) << pc[i];
            EXPECT_EQ(SizeOf(mobile[i].AfterFirst(' ')), k.phone) << mobile[i];
            wxString phone = pc[i];
            // Both devices use the same file names and differ only in the folder.
            phone.Replace("/Ipad/", "/Iphone/");
            EXPECT_EQ(mobile[i], phone);
        }
        // Counts the faces: each name, such as big_0.jpg, has one underscore and nothing else in
        // the joined text has any.
        if (wxString(k.imagesType) == "Cube")
            EXPECT_EQ(wxJoin(pc, ',').Freq('_'), 6);
    }
    EXPECT_EQ(Images(Scene(scenes.get(), "Big"), "pc").Last(), "bottom scene/big/Ipad/big_5.jpg");

    wxXmlNode* stillNode = Scene(scenes.get(), "Still");
    ASSERT_NE(stillNode, nullptr);
    for (wxXmlNode* limit : Elements(Elements(stillNode, "viewparam")[0]))
        EXPECT_EQ(Attributes(limit), "pan=0|tilt=0|fov=0");
    EXPECT_EQ(Attributes(Elements(stillNode, "images")[0]), "type=common|mode=BestFit");
    // A still image is neither cut nor scaled, so both devices name the same file at its full 40 x
    // 30.
    EXPECT_EQ(wxJoin(Images(stillNode, "pc"), ','), "common scene/still.jpg");
    EXPECT_EQ(wxJoin(Images(stillNode, "moblie"), ','), "common scene/still.jpg");
    EXPECT_EQ(SizeOf("scene/still.jpg"), wxSize(40, 30));
}

TEST_F(Html5SceneSetTest, SameNamedPicturesAndBadStripsStayApart)
{
    AddScene("A", "Scene/a/view.jpg", SCENE_CUBIC, wxSize(600, 100));
    AddScene("B", "Scene/b/view.jpg", SCENE_CUBIC, wxSize(1200, 200));
    // 500 x 100 is not six squares in a row, so no faces can be cut from it.
    AddScene("Short", "Scene/short.jpg", SCENE_CUBIC, wxSize(500, 100));
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    auto scenes = Build();
    ASSERT_EQ(answers.GetShown().size(), 1u);
    // The bad scene is named on a line of its own at the end of a single message.
    EXPECT_TRUE(answers.GetShown()[0].m_strMessage.EndsWith("\nShort"))
        << answers.GetShown()[0].m_strMessage;

    EXPECT_EQ(Images(Scene(scenes.get(), "A"), "pc")[0], "right scene/view/Ipad/view_0.jpg");
    // The second view.jpg takes the name view_2 for its folder and its faces, so the last 2 in
    // view_2_0 belongs to the name and the 0 is the face.
    EXPECT_EQ(Images(Scene(scenes.get(), "B"), "pc")[0], "right scene/view_2/Ipad/view_2_0.jpg");
    // The sizes tell the two sources apart: 600 / 6 = 100 for A and 1200 / 6 = 200 for B.
    EXPECT_EQ(SizeOf("scene/view/Ipad/view_0.jpg"), wxSize(100, 100));
    EXPECT_EQ(SizeOf("scene/view_2/Ipad/view_2_0.jpg"), wxSize(200, 200));
    wxXmlNode* shortStrip = Scene(scenes.get(), "Short");
    ASSERT_NE(shortStrip, nullptr);
    // The scene stays in the tour without its images element, so links to it still find a node.
    EXPECT_EQ(Names(Elements(shortStrip)), "preview,viewparam,hotspots,hotspots");
}

// The faces of a 4000 x 2000 sphere are cut from its 7638 x 1273 strip.
TEST_F(Html5SceneSetTest, SphereFacesComeFromTheStripOfItsCube)
{
    AddScene("Big", "Scene/big.jpg", SCENE_SPHERICAL, wxSize(4000, 2000));
    auto scenes = Build();
    ASSERT_EQ(Images(Scene(scenes.get(), "Big"), "pc").size(), 6u);

    // Read back from the saved file rather than drawn again: JPEG loses detail, and the faces can
    // only match byte for byte if both ways start from the same decoded pixels.
    wxImage sphere(PathOf("Tour/Scene/big.jpg"), wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(sphere.IsOk());
    CSphere2Cube converter;
    unsigned char* strip = nullptr;
    ASSERT_EQ(converter.Convert2Cube(sphere.GetData(), 4000, 2000, strip, nullptr, 0, 100, 0), 1);
    ASSERT_EQ(converter.GetCubeHeight(), 1273);
    // Six faces of 1273 make the width of 7638. The image takes over the buffer and frees it, so
    // strip must not be freed here as well.
    wxImage cube(7638, 1273, strip);
    const wxString again = PathOf("again/");
    ASSERT_TRUE(wxFileName::Mkdir(again, 0777, wxPATH_MKDIR_FULL));
    CQMFile2Html5ConfigFile writer;
    // Cuts the strip with the same method and base name into a folder of its own, which leaves the
    // writer's files untouched for the comparison.
    ASSERT_TRUE(writer.BlockImage(&cube, again, "big"));
    for (int face = 0; face < 6; ++face)
    {
        const wxString name = wxString::Format("big_%d.jpg", face);
        EXPECT_TRUE(FileUtilities::FilesEqual(Tour() + "scene/big/Ipad/" + name, again + name))
            << name;
    }
}

TEST_F(Html5SceneSetTest, FaceThatCannotBeSavedFailsItsSceneInEitherDirection)
{
    // One strip lies and the other stands, so a failed save is met in both directions of cutting;
    // Fine shows that the scenes after them are still processed.
    AddScene("Wide", "Scene/wide.jpg", SCENE_CUBIC, wxSize(600, 100));
    AddScene("Tall", "Scene/tall.jpg", SCENE_CUBIC, wxSize(100, 600));
    AddScene("Fine", "Scene/fine.jpg", SCENE_CUBIC, wxSize(600, 100));
    // A folder where a face is to be written: the face cannot be saved.
    for (const char* taken : {"scene/wide/Ipad/wide_2.jpg", "scene/tall/Ipad/tall_4.jpg"})
        ASSERT_TRUE(wxFileName::Mkdir(Tour() + taken, 0777, wxPATH_MKDIR_FULL));
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    auto scenes = Build();
    ASSERT_EQ(answers.GetShown().size(), 1u);
    // The colon directly before Wide shows that the list starts there and holds these two names
    // only, in scene order.
    EXPECT_TRUE(answers.GetShown()[0].m_strMessage.EndsWith(":\nWide\nTall"))
        << answers.GetShown()[0].m_strMessage;
    for (const char* id : {"Wide", "Tall"})
    {
        wxXmlNode* scene = Scene(scenes.get(), id);
        ASSERT_NE(scene, nullptr) << id;
        // One lost face costs the scene its whole images element, not just that face's entry.
        EXPECT_EQ(Names(Elements(scene)), "preview,viewparam,hotspots,hotspots") << id;
    }
    EXPECT_EQ(Images(Scene(scenes.get(), "Fine"), "pc").size(), 6u);
}

TEST(Html5FontTest, FontRecordBecomesAttributes)
{
    Tooltip font;
    font.m_strFaceName = "Arial";
    font.m_nPointSize = 14;
    font.m_bItalic = false;
    font.m_bBold = true;
    // Each channel is written as two upper-case hex digits: 1 becomes 01 and 0xab becomes AB.
    font.m_clrText = wxColour(1, 0xab, 0xff);
    font.m_nAlign = 9;
    std::unique_ptr<wxXmlNode> keyed(CQMFile2Html5ConfigFile::BuildFont(font, true));
    // The flag changes only the name of the colour attribute: color when true, fontcolor when
    // false.
    std::unique_ptr<wxXmlNode> plain(CQMFile2Html5ConfigFile::BuildFont(font, false));
    EXPECT_EQ(keyed->GetName(), "font");
    EXPECT_EQ(Attributes(keyed.get()).ToStdString(),
              "fontfamily=Arial|fontsize=14|isitalic=false|isbold=true|color=#01ABFF|isalign=9");
    EXPECT_EQ(Attributes(plain.get()).ToStdString(),
              "fontfamily=Arial|fontsize=14|isitalic=false|isbold=true|fontcolor=#01ABFF|"
              "isalign=9");
}
