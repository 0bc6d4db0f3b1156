#include "model/CGraphDrawModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>

namespace
{
// The fixture project: widgets in the main window, both scenes, the map, the online map
// and the popup window.
class ProjectQueries : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        ASSERT_TRUE(m_doc.ReadQMFile(wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm"));
    }
    CScene* Scene(size_t i) { return m_doc.m_pSceneSetModel->GetScenes()[i]; }
    CMap* Map() { return m_doc.m_pMapSetModel->GetMaps()[0]; }
    CPopupWindowModel* Popup() { return m_doc.m_pPopupWindowSetModel->m_arrPopupWindows[0]; }

    QuillmereDoc m_doc;
};
} // namespace

TEST_F(ProjectQueries, NamesAreTakenAcrossEveryWindowButTheLoadingWindow)
{
    const struct
    {
        const char* m_pszName;
        bool m_bTaken;
    } cases[] = {
        {"next", true},       // main window button, any case
        {"TOPIER", true},     // hotspot of the second scene
        {"Radar0", true},     // radar of the map
        {"mapspot", true},    // hotspot of the online map
        {"StillImage0", true}, // widget of the popup window
        {"lighthouse", true}, // a scene
        {"floor1", true},     // a map
        {"infowindow", true}, // a popup window
        {"LoadingWindowProgressBarCtrl", false},
        {"MainWindow", false},
        {"Nowhere", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_doc.GlobalHaveSpecifyName(c.m_pszName, nullptr), c.m_bTaken) << c.m_pszName;

    // A model's own name is free for it, not the names of its widgets.
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyName("LIGHTHOUSE", Scene(1)));
    EXPECT_TRUE(m_doc.GlobalHaveSpecifyName("ToPier", Scene(1)));
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyName("Floor1", Map()));
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyName("InfoWindow", Popup()));
    EXPECT_TRUE(m_doc.GlobalHaveSpecifyName("Lighthouse", Popup()));
}

TEST_F(ProjectQueries, WidgetNamesAndKinds)
{
    CWidget* spot = Scene(1)->m_pGraphDrawModel->m_arrWidgets[0];
    EXPECT_TRUE(m_doc.GlobalHaveSpecifyNameWidget("topier", 0, nullptr));
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyNameWidget("topier", 0, spot));
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyNameWidget("Lighthouse", 0, nullptr)) << "a scene is no widget";

    // The map viewer lives only in the popup window, behind the window's frame.
    int index = -5;
    CWidget* found = nullptr;
    ASSERT_TRUE(m_doc.GlobalHaveSpecifyTypeWidget(WIDGET_MAP_VIEWER, index, &found));
    EXPECT_EQ(found, Popup()->m_pGraphDrawModel->m_arrWidgets[1]);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(m_doc.GlobalHaveSpecifyTypeWidget(WIDGET_RADAR));
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyTypeWidget(WIDGET_PROGRESS_BAR)) << "loading window";
    EXPECT_FALSE(m_doc.GlobalHaveSpecifyTypeWidget(WIDGET_VIDEO, index, &found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(m_doc.HasGoogleMapViewer());
    EXPECT_TRUE(m_doc.m_bHasSceneViewer);
    EXPECT_TRUE(m_doc.m_bHasMapViewer);

    m_doc.m_pSceneSetModel->SetSelectScene(Scene(1), false);
    EXPECT_TRUE(m_doc.SceneHaveSpecifyTypeWidget(WIDGET_HOTSPOT));
    EXPECT_FALSE(m_doc.SceneHaveSpecifyTypeWidget(WIDGET_RADAR));
}

TEST_F(ProjectQueries, RenamingAMapFollowsTheScenesLinks)
{
    Scene(0)->m_strMapIndex = "FLOOR1";
    m_doc.GlobalReName("floor1", "Ground", Map());
    EXPECT_EQ(Scene(0)->m_strMapIndex, "Ground");
    EXPECT_EQ(Scene(1)->m_strMapIndex, "Ground");
    m_doc.GlobalReName("Ground", "", Map());
    EXPECT_EQ(Scene(1)->m_strMapIndex, "");
}
