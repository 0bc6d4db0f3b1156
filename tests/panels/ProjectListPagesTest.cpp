// What the scene, map and popup-window lists do alike as the editing moves and projects come
// and go.
#include "panels/CMapListPage.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CSceneListPage.h"
#include "panels/ListPageFixture.h"
#include "wxWidgetsEx/wxStaticPicture.h"

template <class Page>
class ProjectListPages : public ListPageFixture<Page>
{
};

using ListPageTypes = ::testing::Types<CSceneListPage, CMapListPage, CPopupWindowListPage>;
// Each page type runs the test below as its own case, so a new list page joins by being added to
// ListPageTypes.
TYPED_TEST_SUITE(ProjectListPages, ListPageTypes);

TYPED_TEST(ProjectListPages, FollowTheEditingAndTheProject)
{
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    TypeParam& page = *this->m_pPage;
    const size_t rows = this->Rows().size();
    // With no rows at the start, the later comparisons of row counts would hold trivially.
    ASSERT_GT(rows, 0u);
    const struct
    {
        Event_Type event;
        bool enabled;
    } steps[] = {
        {EVENT_ONLINE_MAP_EDITING, false}, {EVENT_MAIN_WINDOW_ACTIVE, true},
        {EVENT_ONLINE_MAP_EDITING, false}, {EVENT_POPUP_WINDOW_ACTIVE, true},
        {EVENT_WIDGET_CHANGED, true},
    };
    for (const auto& step : steps)
    {
        // Each step starts from the state the one before left, so the second online map editing
        // must disable a page just enabled.
        Singleton<QMSubject>::Get()->Notify(nullptr, step.event);
        EXPECT_EQ(step.enabled, page.IsEnabled()) << "after event " << step.event;
        EXPECT_EQ(rows, this->Rows().size()) << "after event " << step.event;
    }

    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_NEW_PROJECT);
    EXPECT_TRUE(this->Rows().empty());
    EXPECT_FALSE(page.GetPreview()->GetBitmap().IsOk());
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_OPEN_PROJECT);
    EXPECT_EQ(rows, this->Rows().size());
}
