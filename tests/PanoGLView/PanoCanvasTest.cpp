// The OpenGL canvas: tiles and textures cut from pictures, and the pixels Mesa draws for
// known views of spheres, cylinders and cube strips.
#include "PanoGLView/PanoFixture.h"
#include "support/ModalAnswerer.h"

#include <wx/dialog.h>

#include <numeric>

namespace
{
class PanoCanvasTest : public PanoFixture
{
protected:
    size_t VisibleTiles(const panoInteractiveCanvas& canvas)
    {
        // The sum is the number of visible tiles as long as each flag is 0 or 1. Starting from
        // size_t(0) makes the addition run in size_t, not in the flags' narrow type.
        const std::vector<unsigned char>& visible = CanvasProbe::VisibleTiles(canvas);
        return std::accumulate(visible.begin(), visible.end(), size_t(0));
    }
};

// The block a public view looks at in a picture of 45-degree blocks spanning `tiltSpan`.
struct View
{
    double m_dPan, m_dTilt;
    // On the sphere the column is (pan + 180) / 45 and the row (90 - tilt) / 45, rounded down: pan
    // -67.5 and tilt -22.5 give 2.5 and 2.5, block (2, 2). The cylinder starts at tilt 45, so tilt
    // -22.5 gives 67.5 / 45, row 1. For a cube strip the column is the face's place in the strip.
    int m_nColumn, m_nRow;
};

TEST_F(PanoCanvasTest, SphereAndCylinderShowTheBlockTheViewFaces)
{
    panoInteractiveCanvas* canvas = MakeCanvas(wxSize(200, 150));
    const struct
    {
        SceneType m_nType;
        wxImage m_picture;
        std::vector<View> m_views;
    } cases[] = {
        // 8 x 4 blocks of 45 degrees over the whole sphere.
        {SCENE_SPHERICAL,
         BlockPicture(1024, 512, 8, 4),
         {{22.5, 22.5, 4, 1}, {-157.5, 67.5, 0, 0}, {157.5, -67.5, 7, 3}, {-67.5, -22.5, 2, 2},
          {112.5, 22.5, 6, 1}}},
        // A 4:1 cylinder spans tilt -45..45: 8 x 2 blocks.
        {SCENE_CYLINDRICAL,
         BlockPicture(1024, 256, 8, 2),
         {{22.5, 22.5, 4, 0}, {-112.5, -22.5, 1, 1}, {157.5, 22.5, 7, 0}}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(canvas->createPanorama(&c.m_picture, c.m_nType, false, 1.0, wxPoint()));
        for (const View& view : c.m_views)
        {
            // The sphere and cylinder views aim at block centres, 22.5 degrees from the nearest
            // edge, so a view this narrow stays inside one block and a neighbour's colour means a
            // wrong mapping.
            ASSERT_TRUE(canvas->SetPosition(view.m_dPan, view.m_dTilt, 10));
            const wxColour drawn = CanvasProbe::DrawnAt(*canvas);
            EXPECT_TRUE(Near(drawn, BlockColour(view.m_nColumn, view.m_nRow)))
                << c.m_nType << " at " << view.m_dPan << ", " << view.m_dTilt << " drew "
                << drawn.GetAsString(wxC2S_CSS_SYNTAX);
        }
    }
}

TEST_F(PanoCanvasTest, CubeStripShowsEachFaceOnceAroundTheViewer)
{
    panoInteractiveCanvas* canvas = MakeCanvas(wxSize(200, 150));
    // One block per face, so the colour alone tells which of the six squares was drawn.
    const wxImage strip = BlockPicture(6 * 64, 64, 6, 1);
    ASSERT_TRUE(canvas->createPanorama(&strip, SCENE_CUBIC, false, 1.0, wxPoint()));
    // Pan 0 faces the third square, 90 the fourth, 180 the first and -90 the second; the fifth
    // lies overhead and the sixth underfoot.
    const View views[] = {{0, 0, 2, 0},   {90, 0, 3, 0},  {180, 0, 0, 0},
                          {-90, 0, 1, 0}, {0, 89, 4, 0}, {0, -89, 5, 0}};
    for (const View& view : views)
    {
        canvas->SetPosition(view.m_dPan, view.m_dTilt, 30);
        const wxColour drawn = CanvasProbe::DrawnAt(*canvas);
        EXPECT_TRUE(Near(drawn, BlockColour(view.m_nColumn, 0)))
            << view.m_dPan << ", " << view.m_dTilt << " drew "
            << drawn.GetAsString(wxC2S_CSS_SYNTAX);
    }
}

TEST_F(PanoCanvasTest, PicturesAreCutIntoTilesThatFitTheTextures)
{
    // All cases share this canvas and their order matters: the texture size left by one picture
    // carries over to the next.
    panoInteractiveCanvas* canvas = MakeCanvas(wxSize(200, 150));
    const struct
    {
        wxSize m_picture;
        SceneType m_nType;
        // Tiles across and down the picture, or along the sides of one face for a cube. The
        // texture count is their product, times six for a cube: 17 x 9 = 153, but 3 x 3 x 6 = 54.
        wxSize m_tiles;
        size_t m_nTextures;
        int m_nTextureSize;
        bool m_bReady;
    } cases[] = {
        // 254 picture pixels per 256 texture, two texels for the neighbours.
        {{4096, 2048}, SCENE_SPHERICAL, {17, 9}, 153, 256, true},
        // Faces of 1000 take tiles of 256, three a side: rescaled to 768.
        {{6000, 1000}, SCENE_CUBIC, {3, 3}, 54, 256, true},
        {{1000, 6000}, SCENE_CUBIC, {3, 3}, 54, 256, true},
        // No strip of six squares: nothing to draw.
        {{1000, 1000}, SCENE_CUBIC, {3, 3}, 0, 256, false},
        {{6000, 1001}, SCENE_CUBIC, {3, 3}, 0, 256, false},
        // Faces under 32 pixels give no tiles at all.
        {{120, 20}, SCENE_CUBIC, {0, 0}, 0, 32, true},
        // A sphere after a cube keeps the cube's tile size: 300 / 30 by 150 / 30.
        {{300, 150}, SCENE_SPHERICAL, {10, 5}, 50, 32, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.m_picture.x << " x " << c.m_picture.y);
        const wxImage picture = BlockPicture(c.m_picture.x, c.m_picture.y, 6, 1);
        // Success here does not mean there is something to draw: strips of the wrong shape also
        // return true, and only Ready tells them apart.
        ASSERT_TRUE(canvas->createPanorama(&picture, c.m_nType, false, 1.0, wxPoint()));
        EXPECT_EQ(CanvasProbe::Ready(*canvas), c.m_bReady);
        EXPECT_EQ(CanvasProbe::Textures(*canvas).size(), c.m_nTextures);
        EXPECT_EQ(CanvasProbe::TextureSize(*canvas), c.m_nTextureSize);
        // A refused strip has no tile count worth comparing, so the one listed in its row goes
        // unchecked.
        if (c.m_bReady)
        {
            EXPECT_EQ(CanvasProbe::Tiles(*canvas), c.m_tiles);
        }
    }
    const wxImage sphere = BlockPicture(4096, 2048, 6, 1);
    // A new canvas is needed because the cases above left the first one with textures of 32.
    panoInteractiveCanvas* fresh = MakeCanvas(wxSize(200, 150));
    fresh->createPanorama(&sphere, SCENE_SPHERICAL, false, 1.0, wxPoint());
    // The picture is shared out evenly instead of filling each texture's 254 pixels: 4096 / 17 and
    // 2048 / 9, rounded down, are 240 and 227.
    EXPECT_EQ(CanvasProbe::TileSize(*fresh), wxSize(240, 227));
}

TEST_F(PanoCanvasTest, OnlyOldDriversAreRefusedAndTheUserIsTold)
{
    panoInteractiveCanvas* canvas = MakeCanvas(wxSize(100, 100));
    const struct
    {
        // "3.1" and "2.1" guard the order of comparison: their minor number is below 2, yet the
        // higher major number must win. "1.2" itself is still accepted.
        const char* m_szVersion;
        bool m_bAvailable;
    } cases[] = {
        {"4.5 (Compatibility Profile) Mesa 22.3.6", true},
        {"2.1 Mesa 22.3.6", true},
        {"2.1.0", true},
        {"3.1", true},
        {"1.2", true},
        {"1.1.0", false},
        {"1.0", false},
    };
    for (const auto& c : cases)
    {
        // Made anew for each version, so the list of shown dialogs starts empty and its size
        // belongs to this case alone.
        ModalAnswerer answerer;
        if (!c.m_bAvailable)
            answerer.Answer(wxID_OK);
        EXPECT_EQ(canvas->IsGLVersionAvailable(c.m_szVersion), c.m_bAvailable) << c.m_szVersion;
        // Has to be an ASSERT, since the message check below reads the first entry.
        ASSERT_EQ(answerer.GetShown().size(), c.m_bAvailable ? 0u : 1u) << c.m_szVersion;
        if (!c.m_bAvailable)
        {
            EXPECT_TRUE(answerer.GetShown()[0].m_strMessage.Contains("lower than 1.2"));
        }
    }
    // The machine's own driver, read from the canvas's context.
    CanvasProbe::DrawnAt(*canvas);
    EXPECT_TRUE(canvas->IsGLVersionAvailable());
}

TEST_F(PanoCanvasTest, PaintsDrawOnlyVisibleTilesFromTexturesBuiltOnce)
{
    panoInteractiveCanvas* canvas = MakeCanvas(wxSize(200, 150));
    const wxImage picture = BlockPicture(2048, 1024, 8, 4);
    canvas->createPanorama(&picture, SCENE_SPHERICAL, false, 1.0, wxPoint());
    const size_t tiles = CanvasProbe::Textures(*canvas).size();
    // 2048 / 254 and 1024 / 254 round up to 9 and 5, hence 45 tiles.
    ASSERT_EQ(tiles, 45u);

    canvas->SetPosition(0, 0, 10);
    CanvasProbe::DrawnAt(*canvas);
    const size_t narrow = VisibleTiles(*canvas);
    // A copy taken after the first paint, so the comparison after the second one would reveal
    // rebuilt textures.
    const std::vector<GLuint> names = CanvasProbe::Textures(*canvas);
    // Looking straight down shows the whole bottom band.
    canvas->SetPosition(0, -80, 120);
    CanvasProbe::DrawnAt(*canvas);
    const size_t wide = VisibleTiles(*canvas);
    EXPECT_GE(narrow, 1u);
    EXPECT_LT(narrow, wide);
    EXPECT_LE(wide, tiles);
    EXPECT_EQ(CanvasProbe::Textures(*canvas), names);
    for (GLuint name : names)
        EXPECT_TRUE(glIsTexture(name));
    // A name generated now is one no paint took.
    GLuint fresh = 0;
    // OpenGL hands out only names not in use, so getting one from the list would mean that a
    // tile's texture had been released.
    glGenTextures(1, &fresh);
    EXPECT_EQ(std::count(names.begin(), names.end(), fresh), 0);
    glDeleteTextures(1, &fresh);
}

TEST_F(PanoCanvasTest, APictureGivenBeforeTheDialogIsShownIsDrawnOnceShown)
{
    auto* dialog = new wxDialog(m_pFrame, wxID_ANY, "link", wxDefaultPosition, wxSize(300, 200));
    auto* canvas = new panoInteractiveCanvas(dialog, wxID_ANY, wxPoint(0, 0), wxSize(160, 120),
                                             false, false, false, false);
    // Guards the premise: if the canvas were already on screen, the test would no longer cover a
    // picture given early.
    EXPECT_FALSE(canvas->IsShownOnScreen());
    const wxImage picture = BlockPicture(1024, 512, 8, 4);
    ASSERT_TRUE(canvas->createPanorama(&picture, SCENE_SPHERICAL, false, 1.0, wxPoint()));
    ASSERT_TRUE(canvas->SetPosition(-67.5, -22.5, 10));
    // The position is kept before anything is drawn; -67.5 is exact in binary, so plain equality
    // holds.
    EXPECT_EQ(canvas->getPosition()->pan, -67.5);

    dialog->Show();
    WaitUntilShown(canvas);
    const wxColour drawn = CanvasProbe::DrawnAt(*canvas);
    // The same view and block as in the sphere cases, so both the early picture and the early
    // position must have survived until the dialog was shown.
    EXPECT_TRUE(Near(drawn, BlockColour(2, 2))) << drawn.GetAsString(wxC2S_CSS_SYNTAX);
    EXPECT_TRUE(CanvasProbe::Ready(*canvas));
    // Destroys the child canvas along with the dialog, so it must follow the last use of either.
    dialog->Destroy();
}
} // namespace
