// The full-screen rule shared by the three viewers, as a table over the project's state.
#include "widgets/ViewerFixture.h"

#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CSceneViewerCtrl.h"

#include <gtest/gtest.h>

namespace
{
// One row sets the project state and the zoom, then gives the expected outcome. The two outcomes
// differ only in the second row: without scale the scene viewer still covers the main window,
// while the map viewers keep their own rectangle.
struct PlacementCase
{
    int status;
    bool pegOrRate;
    bool scale;
    float zoom;
    bool sceneFull; // the scene viewer covers the main window
    bool mapFull;   // the map viewers do
};

// A viewer at (20, 30) with a 200 x 100 rectangle in project pixels.
template <class Viewer>
void PlaceFree(Viewer& viewer, float zoom)
{
    // At zoom 2 the project rectangle (20, 30, 200, 100) should come out as (40, 60, 400, 200) on
    // the canvas.
    viewer.SetZoomFactor(zoom);
    viewer.SetNormalWidgetRect(wxRect(20, 30, 200, 100));
}
} // namespace

class ViewerPlacementTest : public ViewerTest
{
};

TEST_F(ViewerPlacementTest, FullScreenRuleForEveryViewer)
{
    const PlacementCase cases[] = {
        {EDIT_MAIN_WINDOW, true, true, 1.0f, true, true},
        {EDIT_MAIN_WINDOW, true, false, 1.0f, true, false},
        {EDIT_MAIN_WINDOW, true, true, 2.0f, true, true},
        {EDIT_MAIN_WINDOW, false, true, 1.0f, false, false},
        {EDIT_MAIN_WINDOW, false, true, 2.0f, false, false},
        {EDIT_SCENE, true, true, 1.0f, false, false},
        {EDIT_POPUP_WINDOW, true, true, 2.0f, false, false},
    };
    for (const PlacementCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " peg " << c.pegOrRate
                                        << " scale " << c.scale << " zoom " << c.zoom);
        // The viewers are built and placed in scene editing, which is not a full-screen state, so
        // the row's own status takes effect only at SetRectFullScreen().
        m_project->m_nEditStatus = EDIT_SCENE;
        // The zooms in the table are whole numbers, so the cast loses nothing; zoom 2 makes the
        // full rectangle 1600 x 1200.
        const int z = static_cast<int>(c.zoom);
        const wxRect full(0, 0, 800 * z, 600 * z);

        CSceneViewerCtrl scene;
        PlaceFree(scene, c.zoom);
        // The stored size differs from the placed 200 x 100, so the check below can tell which of
        // the two was used. At zoom 2 the position doubles but this size does not.
        scene.m_nNormalWidth = 400;
        scene.m_nNormalHeight = 300;
        CMapViewerCtrl map;
        PlaceFree(map, c.zoom);
        map.m_bScale = c.scale;
        CGoogleMapViewerCtrl online;
        PlaceFree(online, c.zoom);
        online.m_bScale = c.scale;

        m_project->m_nEditStatus = c.status;
        m_project->m_bPegOrRate = c.pegOrRate;
        scene.SetRectFullScreen();
        map.SetRectFullScreen();
        online.SetRectFullScreen();

        // Out of full screen the scene viewer takes its stored size in canvas pixels.
        EXPECT_EQ(scene.GetWidgetRect(), c.sceneFull ? full : wxRect(20 * z, 30 * z, 400, 300));
        EXPECT_EQ(scene.IsLocked(), c.sceneFull);
        EXPECT_EQ(scene.m_bWidthPercent, c.sceneFull);
        EXPECT_EQ(scene.m_bHeightPercent, c.sceneFull);
        const wxRect own(20 * z, 30 * z, 200 * z, 100 * z);
        // The casts give the braced list one element type; two unrelated pointer types would not
        // compile.
        for (CWidget* viewer : {static_cast<CWidget*>(&map), static_cast<CWidget*>(&online)})
        {
            EXPECT_EQ(viewer->GetWidgetRect(), c.mapFull ? full : own) << viewer->GetType();
            EXPECT_EQ(viewer->IsLocked(), c.mapFull) << viewer->GetType();
        }
    }
}

TEST_F(ViewerPlacementTest, WithoutAProjectNothingMoves)
{
    m_project.reset();
    CSceneViewerCtrl scene;
    scene.SetWidgetRect(wxRect(5, 6, 70, 80));
    scene.SetRectFullScreen();
    EXPECT_EQ(scene.GetWidgetRect(), wxRect(5, 6, 70, 80));
    EXPECT_FALSE(scene.IsLocked());
}

TEST_F(ViewerPlacementTest, ACopyMadeInFullScreenCoversTheMainWindowAndIsLocked)
{
    m_project->m_bPegOrRate = true;
    // A size other than the 800 x 600 expected in the table test shows that the rectangle follows
    // the project.
    m_project->m_sizeMain = wxSize(1024, 768);
    CMapViewerCtrl map;
    map.m_bScale = true;
    // No SetRectFullScreen() call follows: copying alone must place and lock the viewer.
    CMapViewerCtrl mapCopy(map);
    EXPECT_EQ(mapCopy.GetWidgetRect(), wxRect(0, 0, 1024, 768));
    EXPECT_TRUE(mapCopy.IsLocked());
    CGoogleMapViewerCtrl online;
    EXPECT_EQ(online.GetWidgetRect(), wxRect(0, 0, 320, 320));
    EXPECT_FALSE(online.IsLocked());
}
