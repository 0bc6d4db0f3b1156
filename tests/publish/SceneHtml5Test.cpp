/*
 * Checks how CScene turns one source picture into JPEG files for the Pc, Ipad and Iphone folders,
 * with a small strip picture beside them. Picture() writes a gradient into the project and points
 * m_scene at it, the test picks the scene type, and Build() passes the scene through the shared
 * m_pixels buffer into m_strOut. The tests then read the written files back and compare sizes,
 * bytes or brightness. Picture and type belong to the scene's state, so they must be in place
 * before Build() runs.
 */
#include "model/CScene.h"
#include "publish/PictureBuffer.h"
#include "support/CraftedPictures.h"
#include "../model/ProjectFolderFixture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <string>
#include <vector>

namespace
{
// A scene whose picture lies in the project folder under Scene/.
class SceneHtml5Test : public ProjectFolderTest
{
protected:
    // m_strOut keeps its trailing slash because the tests append a scene's base name straight to
    // it.
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        m_strOut = PathOf("out/panos/");
        wxFileName::Mkdir(m_strOut, 0777, wxPATH_MKDIR_FULL);
    }

    // Both axes carry a gradient, so the content changes with position. The values fit a byte
    // because x stays below width: the last of 6000 columns gives 5999 * 255 / 6000 = 254. A
    // failed ASSERT leaves just this helper, not the calling test, and m_strImage then keeps its
    // former value.
    void Picture(const wxString& name, int width, int height)
    {
        // The false leaves the pixels uninitialised, which is fine because the loops write all
        // three bytes of each one. wxImage rows have no padding, so one running pointer is enough.
        wxImage image(width, height, false);
        unsigned char* p = image.GetData();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, p += 3)
            {
                p[0] = static_cast<unsigned char>(x * 255 / width);
                p[1] = static_cast<unsigned char>(y * 255 / height);
                p[2] = 90;
            }
        const wxString path = PathOf("Project/Scene/" + name);
        wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_JPEG));
        m_scene.m_strImage = "Scene/" + name;
    }

    bool Build(const wxString& base, wxString& error)
    {
        return m_scene.BuildSceneSethtml5(m_strOut, base, m_pixels, error);
    }

    // A file that is missing or is no JPEG gives the default wxSize, 0 x 0, and so shows up as a
    // failed size comparison.
    static wxSize SizeOf(const wxString& path)
    {
        wxLogNull quiet;
        wxImage image;
        if (!image.LoadFile(path, wxBITMAP_TYPE_JPEG))
            return wxSize();
        return image.GetSize();
    }

    wxString m_strOut;
    CScene m_scene;
    PictureBuffer m_pixels; // kept from scene to scene, as a publish keeps it
};
} // namespace

// One scene object and one pixel buffer serve all the rows, so data left from a large picture
// would spoil the smaller one built after it.
TEST_F(SceneHtml5Test, PicturesComeInTheDeviceSizes)
{
    struct Case
    {
        SceneType type;
        int width;
        int height;
        // Six 128-pixel squares in a row or a column: rows taller than wide expect 128 x 768, the
        // others 768 x 128.
        wxSize strip;
        int pc, ipad, iphone; // face sides; 0: the picture itself in each folder
        // Whether the file must equal the Pc file byte for byte. In the table this goes with equal
        // sizes: 1500 x 1000 has 637 in both Pc and Ipad, but 500 in Iphone.
        bool ipadCopied, iphoneCopied;
    };
    // Uncapped sphere faces measure the 2:1 width divided by pi: 1024 / pi = 325.9 gives 326, and
    // 1500 x 1000 counts as 2000 wide, so 2000 / pi = 636.6 gives 637. The largest sides expected
    // are 1272, 1000 and 500 for Pc, Ipad and Iphone. A cube strip starts from its own square, 300
    // for 1800 x 300, and is not enlarged.
    const Case cases[] = {
        {SCENE_SPHERICAL, 4096, 2048, {768, 128}, 1272, 1000, 500, false, false},
        {SCENE_SPHERICAL, 1024, 512, {768, 128}, 326, 326, 326, true, true},
        // Narrower than 2:1: the faces of the picture stretched to 2:1.
        {SCENE_SPHERICAL, 1500, 1000, {768, 128}, 637, 637, 500, true, false},
        {SCENE_SPHERICAL, 4096, 2049, {768, 128}, 1272, 1000, 500, false, false},
        {SCENE_CUBIC, 1000, 6000, {128, 768}, 1000, 1000, 500, true, false},
        {SCENE_CUBIC, 1800, 300, {768, 128}, 300, 300, 300, true, true},
        {SCENE_CYLINDRICAL, 6000, 1000, {768, 128}, 0, 0, 0, true, true},
        {SCENE_STILL_IMAGE, 300, 400, {128, 768}, 0, 0, 0, true, true},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // A new base name for each row keeps files of an earlier row from satisfying the checks of
        // a later one.
        const wxString base = wxString::Format("pano%d", index++);
        Picture(base + ".jpg", c.width, c.height);
        m_scene.m_nSceneType = c.type;
        wxString error;
        ASSERT_TRUE(Build(base, error)) << error;
        EXPECT_TRUE(error.empty());
        const wxString where = wxString::Format("%s %dx%d", base, c.width, c.height);
        const wxString folder = m_strOut + base + "/";
        EXPECT_EQ(SizeOf(folder + base + ".jpg"), c.strip) << where;

        std::vector<wxString> names;
        if (c.pc == 0)
            names.push_back(base + ".jpg");
        // The test on c.pc sits in the loop condition, so names ends up with either the single
        // picture or the faces 0 to 5.
        for (int face = 0; c.pc != 0 && face < 6; ++face)
            names.push_back(wxString::Format("%s_%d.jpg", base, face));
        for (const wxString& name : names)
        {
            const wxString pc = folder + "Pc/" + name;
            const wxSize picture(c.width, c.height);
            EXPECT_EQ(SizeOf(pc), c.pc ? wxSize(c.pc, c.pc) : picture) << where << " " << name;
            EXPECT_EQ(SizeOf(folder + "Ipad/" + name), c.ipad ? wxSize(c.ipad, c.ipad) : picture)
                << where << " " << name;
            EXPECT_EQ(SizeOf(folder + "Iphone/" + name),
                      c.iphone ? wxSize(c.iphone, c.iphone) : picture)
                << where << " " << name;
            const std::string pcBytes = ReadFile(pc);
            EXPECT_EQ(ReadFile(folder + "Ipad/" + name) == pcBytes, c.ipadCopied) << where;
            EXPECT_EQ(ReadFile(folder + "Iphone/" + name) == pcBytes, c.iphoneCopied) << where;
        }
        EXPECT_FALSE(wxFileExists(folder + "Pc/" + wxString::Format("%s_6.jpg", base)));
    }
}

TEST_F(SceneHtml5Test, FacesAreTheSphereSeenFromItsCentre)
{
    // Left half dark, right half bright: face 2 (the middle column) is split down its
    // middle, face 0 (the edges) too the other way round; face 1 looks at the dark half,
    // face 3 at the bright one.
    wxImage image(512, 256);
    image.SetRGB(wxRect(0, 0, 256, 256), 20, 20, 20);
    image.SetRGB(wxRect(256, 0, 256, 256), 230, 230, 230);
    const wxString path = PathOf("Project/Scene/halves.png");
    wxFileName::Mkdir(PathOf("Project/Scene"), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    // m_nSceneType is not set here, so the test relies on a new CScene producing sphere faces.
    m_scene.m_strImage = "Scene/halves.png";
    wxString error;
    ASSERT_TRUE(Build("halves", error)) << error;

    // Samples the middle row of a Pc face at the fraction fx of its width. The limits 60 and 190
    // leave room around the painted 20 and 230 for JPEG loss and interpolation.
    auto brightness = [&](int face, double fx) {
        wxImage loaded(m_strOut + wxString::Format("halves/Pc/halves_%d.jpg", face));
        const int n = loaded.GetWidth();
        return loaded.GetRed(static_cast<int>(fx * n), n / 2);
    };
    EXPECT_LT(brightness(1, 0.5), 60);
    EXPECT_GT(brightness(3, 0.5), 190);
    EXPECT_LT(brightness(2, 0.25), 60);
    EXPECT_GT(brightness(2, 0.75), 190);
    // Face 0 is centred on the seam where column 511 meets column 0, so its left part shows the
    // bright end of the picture and its right part the dark start.
    EXPECT_GT(brightness(0, 0.25), 190);
    EXPECT_LT(brightness(0, 0.75), 60);
}

TEST_F(SceneHtml5Test, RefusesWhatItCannotPublish)
{
    // A cube strip whose six squares do not fit, a picture that does not load: a message
    // naming the picture, nothing written.
    wxLogNull quiet;
    // Six squares as high as this picture would need 6 * 1100 = 6600 columns, and it has 6000.
    Picture("wide.jpg", 6000, 1100);
    m_scene.m_nSceneType = SCENE_CUBIC;
    wxString error;
    EXPECT_FALSE(Build("wide", error));
    EXPECT_TRUE(error.Contains("Scene/wide.jpg")) << error;
    EXPECT_FALSE(wxDirExists(m_strOut + "wide"));

    Picture("square.jpg", 600, 600);
    error.clear();
    EXPECT_FALSE(Build("square", error));
    EXPECT_TRUE(error.Contains("Scene/square.jpg")) << error;

    WriteFile("Project/Scene/broken.jpg", "not a picture");
    m_scene.m_strImage = "Scene/broken.jpg";
    m_scene.m_nSceneType = SCENE_SPHERICAL;
    error.clear();
    EXPECT_FALSE(Build("broken", error));
    EXPECT_TRUE(error.Contains("Scene/broken.jpg")) << error;
    EXPECT_FALSE(wxDirExists(m_strOut + "broken"));

    // A picture whose header claims more than the program decodes, as a sphere and as a
    // cube strip.
    WriteFile("Project/Scene/huge.jpg", CraftedPictures::JpegClaiming(60000, 30000));
    m_scene.m_strImage = "Scene/huge.jpg";
    // The message must speak of the size, which tells this refusal apart from a plain failure to
    // load.
    for (SceneType type : {SCENE_SPHERICAL, SCENE_CUBIC})
    {
        m_scene.m_nSceneType = type;
        error.clear();
        EXPECT_FALSE(Build("huge", error));
        EXPECT_TRUE(error.Contains("Scene/huge.jpg")) << error;
        EXPECT_TRUE(error.Contains("larger than")) << error;
    }
    // The loop ends on SCENE_CUBIC, so the type is put back for the next build.
    m_scene.m_nSceneType = SCENE_SPHERICAL;

    // A face that cannot be written fails the scene.
    Picture("blocked.jpg", 1800, 300);
    // With a plain file named Pc in the way, no folder of that name can be made and no face can be
    // stored below it.
    WriteFile("out/panos/blocked/Pc", "a file where the folder belongs");
    error.clear();
    EXPECT_FALSE(Build("blocked", error));
    EXPECT_TRUE(error.Contains("Scene/blocked.jpg")) << error;
}
