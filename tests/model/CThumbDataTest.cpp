/*
 * Checks how a thumbnail list is brought into line with a project's scenes, and how long its
 * shared records live. The fixture keeps a temporary project folder and a FakeProject that points
 * at it. The scene tests fill m_scenes, hand a list of item pointers to CWidget::LoadAllScene, and
 * look at which pointers, names and check marks come out. The plain tests cover the call without a
 * project and the fate of items when a widget is cloned and deleted.
 */
#include "actions/CStopBehavior.h"
#include "model/WidgetTestSupport.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>

namespace
{
class CThumbDataScenes : public TempDirTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because Dir() and WriteFile are needed below.
        TempDirTest::SetUp();
        m_project = std::make_unique<FakeProject>();
        m_project->m_strDir = Dir();
        // Just these three files exist, so a path such as scene/x.jpg stands for an item whose
        // file is missing.
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            WriteFile(wxString("scene/") + name, "jpeg");
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the project is released before the base class tears down.
        m_project.reset();
        TempDirTest::TearDown();
    }

    static CThumbDataPtr Item(const wxString& name, const wxString& path, bool checked)
    {
        auto item = std::make_shared<CThumbData>();
        item->m_strName = name;
        item->m_strFullPath = path;
        item->m_bChecked = checked;
        return item;
    }

    std::unique_ptr<FakeProject> m_project;
};

TEST_F(CThumbDataScenes, ItemsFollowTheSceneSet)
{
    m_project->m_scenes = {{"A", "scene/a.jpg", {}}, {"Bee", "scene/b.jpg", {}}, {"C", "scene/c.jpg", {}}};
    // "Gone" is the first item without its file; the second such item (the upper-case path
    // on this case-sensitive disk) survives this call.
    CThumbDataList items = {Item("A", "scene/a.jpg", true), Item("Gone", "scene/gone.jpg", true),
                            Item("B", "SCENE/B.JPG", false)};
    // Holding the pointers lets the checks below tell a reused record from a new one with equal
    // content.
    const CThumbDataPtr a = items[0], b = items[2];
    CWidget::LoadAllScene(items);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(a, items[0]);
    EXPECT_EQ(b, items[1]);
    EXPECT_EQ("Bee", items[1]->m_strName); // renamed scene, matched by path whatever the case
    EXPECT_FALSE(items[1]->m_bChecked);
    EXPECT_EQ("C", items[2]->m_strName);
    EXPECT_TRUE(items[2]->m_bChecked);

    m_project->m_scenes.clear();
    CWidget::LoadAllScene(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(1, a.use_count()); // only this test holds it now
}

TEST_F(CThumbDataScenes, OneMissingFileDroppedPerCallAndSharedPathsGetOwnItems)
{
    // Two scenes on one file need two records; with one pointer listed twice, checking one entry
    // would check both.
    m_project->m_scenes = {{"A", "scene/a.jpg", {}}, {"A2", "scene/a.jpg", {}}};
    CThumbDataList items = {Item("A", "scene/a.jpg", false), Item("X", "scene/x.jpg", true),
                            Item("Y", "scene/y.jpg", true)};
    CWidget::LoadAllScene(items);
    ASSERT_EQ(2u, items.size());
    EXPECT_NE(items[0], items[1]);
    EXPECT_FALSE(items[0]->m_bChecked);
    EXPECT_TRUE(items[1]->m_bChecked);

    EXPECT_EQ(1, FoundDataInScene(m_project->m_scenes, "a2"));
    EXPECT_EQ(-1, FoundDataInScene(m_project->m_scenes, "B"));
    // Lookups ignore case and give the first match: both scenes have this path, so the answer is
    // 0. A null entry is skipped.
    EXPECT_EQ(0, FoundDataInSceneByPath(m_project->m_scenes, "Scene/A.jpg"));
    EXPECT_EQ(-1, FoundDataSet(CThumbDataList{nullptr}, "x"));
}

TEST(CThumbData, NoProjectLeavesTheList)
{
    CThumbDataList items = {std::make_shared<CThumbData>()};
    CWidget::LoadAllScene(items);
    EXPECT_EQ(1u, items.size());
    EXPECT_EQ(120, items[0]->m_nFov);
}

TEST(CThumbData, ItemsSurviveAWidgetsCopyAndDeletion)
{
    auto widget = std::make_unique<CTestWidget>();
    auto item = std::make_shared<CThumbData>();
    item->m_strName = "Hall";
    item->m_bmpPicture = wxBitmap(wxImage(8, 8));
    widget->m_items.push_back(item);
    widget->AddBehavior(std::make_unique<CStopBehavior>());
    widget->AddChild(std::make_unique<CTestWidget>());

    std::unique_ptr<CWidget> copy = widget->Clone();
    auto* typed = static_cast<CTestWidget*>(copy.get());
    EXPECT_NE(widget->GetBehaviors()[0].get(), copy->GetBehaviors()[0].get());
    EXPECT_NE(widget->GetChildren()[0].get(), copy->GetChildren()[0].get());
    // Original handle and widget go away, so only the clone can keep "Hall" alive.
    item.reset();
    widget.reset();
    ASSERT_EQ(1u, typed->m_items.size());
    EXPECT_EQ("Hall", typed->m_items[0]->m_strName);
    EXPECT_TRUE(typed->m_items[0]->m_bmpPicture.IsOk());

    // An edited copy of the list owns new records that share the picture's pixels.
    CThumbDataList edited = CopyThumbDataList(typed->m_items);
    edited[0]->m_strName = "Lobby";
    EXPECT_EQ("Hall", typed->m_items[0]->m_strName);
    EXPECT_TRUE(edited[0]->m_bmpPicture.IsSameAs(typed->m_items[0]->m_bmpPicture));
    copy.reset();
    EXPECT_TRUE(edited[0]->m_bmpPicture.IsOk());
}
} // namespace
