// The notebook of project lists turns to the list of what the editor starts editing.
#include "model/CPopupWindowModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CMapListPage.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CResourceListPanel.h"
#include "panels/CSceneListPage.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>

// All three lists share one notebook, and the editor's events alone decide which page shows. The
// test sends those events straight through the subject, with no document behind them.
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
    // HasFlag is true if either bit is set, so one check rules out both movable tabs and closing
    // buttons.
    EXPECT_FALSE(book->HasFlag(wxAUI_NB_TAB_MOVE | wxAUI_NB_CLOSE_ON_ACTIVE_TAB));

    QMSubject& subject = *Singleton<QMSubject>::Get();
    // The rows share one notebook, so each starts from the page the row before it left: 0 at
    // first, then 1, 1, 0, 0, 2, 1.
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

TEST(ResourceListPanel, NoTabCloses)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists");
    auto* panel = new CResourceListPanel(frame);
    wxAuiNotebook* book = panel->GetNotebook();
    frame->Show();
    wxAuiTabCtrl* tabs = nullptr;
    for (wxWindow* child : book->GetChildren())
        if (auto* found = dynamic_cast<wxAuiTabCtrl*>(child))
            tabs = found;
    ASSERT_TRUE(tabs);
    // A middle click on the popup-window tab, as the tab bar reports it.
    wxAuiNotebookEvent click(wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, tabs->GetId());
    click.SetSelection(2);
    click.SetEventObject(tabs);
    tabs->GetEventHandler()->ProcessEvent(click);
    // Lets pending events run before the pages are counted, so a page closed with a delay would be
    // missed here as well.
    wxYield();
    ASSERT_EQ(3u, book->GetPageCount());
    EXPECT_EQ(panel->GetPopupWindowListPage(), book->GetPage(2));
    // The actions' popup dialog still reaches the page.
    CPopupWindowModel window;
    // The model lives on the stack until the test ends, after the frame and its page are deleted,
    // so the page's row never outlasts it.
    window.m_strName = "Made";
    panel->GetPopupWindowListPage()->AddPopupWindow(&window);
    const qm::wxTreeListCtrl* list = panel->GetPopupWindowListPage()->GetList();
    // Nothing here selects a row: adding the window has to do it.
    ASSERT_TRUE(list->GetSelection().IsOk());
    EXPECT_EQ(list->GetItemText(list->GetSelection()), "Made");
    delete frame;
}
