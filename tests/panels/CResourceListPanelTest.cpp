// The notebook of project lists turns to the list of what the editor starts editing.
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CMapListPage.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CResourceListPanel.h"
#include "panels/CSceneListPage.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>

TEST(ResourceListPanel, TurnsToTheListOfTheEditedObject)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists");
    auto* panel = new CResourceListPanel(frame);
    wxAuiNotebook* book = panel->GetNotebook();
    ASSERT_EQ(3u, book->GetPageCount());
    EXPECT_EQ(panel->GetSceneListPage(), book->GetPage(0));
    EXPECT_EQ(panel->GetMapListPage(), book->GetPage(1));
    EXPECT_EQ(panel->GetPopupWindowListPage(), book->GetPage(2));
    EXPECT_EQ(0, book->GetSelection());
    EXPECT_FALSE(book->HasFlag(wxAUI_NB_TAB_MOVE | wxAUI_NB_CLOSE_ON_ACTIVE_TAB));

    QMSubject& subject = *Singleton<QMSubject>::Get();
    const struct
    {
        Event_Type event;
        int page;
    } cases[] = {
        {EVENT_MAP_EDITING, 1},        {EVENT_SCENE_SELECTED, 1}, {EVENT_SCENE_EDITING, 0},
        {EVENT_MAIN_WINDOW_ACTIVE, 0}, {EVENT_POPUP_WINDOW_ACTIVE, 2}, {EVENT_MAP_EDITING, 1},
    };
    for (const auto& c : cases)
    {
        subject.Notify(nullptr, c.event);
        EXPECT_EQ(c.page, book->GetSelection()) << c.event;
    }
    delete frame; // its pages stop observing at once
}
