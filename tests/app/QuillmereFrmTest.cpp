/*
 * Builds a real main frame and document manager for each test and checks menus, accelerators,
 * command routing, tool bar, property pages, notebook and upload messages. Routing tests gather
 * command ids from the menus and the tool bar and look them up in the static event tables, while
 * tests of enabled states send a wxUpdateUIEvent by hand and read the answer back from it. Size
 * tests measure live windows, so they show them and let pending events run before comparing. The
 * fixture owns the manager and the toolkit deletes the frame, which has to go first.
 */
#include "app/AppCore.h"
#include "app/QuillmereFrm.h"
#include "actions/CActOpenPopupWindowDlg.h"
#include "actions/CPropertyActionPanel.h"
#include "app/QuillmereIds.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CGoogleMapViewerProPage.h"
#include "pages/CLoadingWindowProPage.h"
#include "pages/CMainWindowProPage.h"
#include "pages/CMapImageProPage.h"
#include "pages/CPopupWindowProPage.h"
#include "pages/CSceneImageProPage.h"
#include "pages/CSceneViewerProPage.h"
#include "pages/CWidgetProPage.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "support/ToolkitComplaints.h"
#include "wxWidgetsEx/wxFoldPanelBar.h"
#include "wxWidgetsEx/wxSashSplitterWindow.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <functional>
#include <set>
#include <string>

namespace
{
// Whether a static event table (or one it inherits) binds this event and id.
bool TableHandles(const wxEventTable* table, wxEventType type, int id)
{
    // Each table links to that of its base class, and the chain ends with a null pointer.
    for (; table; table = table->baseTable)
    {
        // An entry without a function marks the end of the array.
        for (const wxEventTableEntry* entry = table->entries; entry->m_fn; ++entry)
        {
            if (entry->m_eventType != type)
                continue;
            // A last id of wxID_ANY means the entry binds a single id: (10, wxID_ANY) matches only
            // 10, while (10, 14) matches 10 to 14. An entry bound to wxID_ANY itself does not
            // count as handling an ordinary positive id, so a catch-all handler cannot satisfy the
            // routing test.
            const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
            if (entry->m_id == id || (entry->m_id <= id && id <= last))
                return true;
        }
    }
    return false;
}

// The static tables are protected; a derived scope may name them.
struct FrameTable : QuillmereFrm
{
    static const wxEventTable* Get() { return &QuillmereFrm::sm_eventTable; }
};
struct ManagerTable : QuillmereDocManager
{
    static const wxEventTable* Get() { return &QuillmereDocManager::sm_eventTable; }
};

// Appends the ids of the commands in menu order, going down into submenus. The item that opens a
// submenu is not a command, so its own id is left out.
void CollectIds(const wxMenu* menu, std::vector<int>& ids)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        if (item->IsSubMenu())
            CollectIds(item->GetSubMenu(), ids);
        else
            ids.push_back(item->GetId());
    }
}

// Gives every test its own manager and frame. The base class is set up first and torn down last,
// so the frame lives entirely within the base fixture's set-up.
class QuillmereFrmTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Freed here and again in TearDown, so that no test starts with the Config object of the
        // one before.
        Singleton<Config>::Free();
        m_pManager = new QuillmereDocManager;
        m_pFrame = new QuillmereFrm(m_pManager, "Quillmere", wxDefaultPosition, wxSize(960, 720),
                                    wxDEFAULT_FRAME_STYLE, "Main Frame");
    }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion; the idle pass after it carries the
        // deletion out. Both must come before the manager is deleted, because the frame was built
        // with a pointer to it.
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
        delete m_pManager;
        Singleton<Config>::Free();
        TempDirTest::TearDown();
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it outlives
    // the frame, whose menu bar uses its Edit menu.
    AppCore m_core;
    QuillmereDocManager* m_pManager = nullptr;
    // Deleted by the toolkit after Destroy, never with delete. A test that replaces the frame must
    // store the new one here for TearDown to find.
    QuillmereFrm* m_pFrame = nullptr;
};

TEST_F(QuillmereFrmTest, MenusInOrderWithTheSharedEditMenu)
{
    wxMenuBar* bar = m_pFrame->GetMenuBar();
    ASSERT_EQ(bar, m_pFrame->m_pMenuBar);
    const char* titles[] = {"&File", "&Edit", "&View", "&Layout", "&QmHelp"};
    ASSERT_EQ(bar->GetMenuCount(), std::size(titles));
    for (size_t i = 0; i < std::size(titles); ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);
    // Compares pointers, not titles: the bar has to hold the very menu object that the application
    // core hands out.
    EXPECT_EQ(bar->GetMenu(1), m_core.GetMenuEidt());
    EXPECT_EQ(bar->GetLabel(ID_PREVIEW), "P&review\tCtrl+Enter");
    EXPECT_EQ(bar->GetLabel(ID_BRING_TO_FRONT), "Bring to Front\tCtrl+F");
}

TEST_F(QuillmereFrmTest, AcceleratorsDoNotClash)
{
    std::vector<int> ids;
    for (size_t i = 0; i < m_pFrame->GetMenuBar()->GetMenuCount(); ++i)
        CollectIds(m_pFrame->GetMenuBar()->GetMenu(i), ids);
    std::set<wxString> seen;
    for (int id : ids)
    {
        wxMenuItem* item = m_pFrame->GetMenuBar()->FindItem(id);
        // GetAccel returns a new object that the caller must delete, or null for an item without
        // an accelerator.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (!accel)
            continue;
        // The insertion reports false when the same text is already in the set, so the second of
        // two commands sharing a key fails and is named.
        EXPECT_TRUE(seen.insert(accel->ToString()).second) << accel->ToString();
    }
    // Guards against an empty walk: without any accelerators the loop would find no clash and
    // pass.
    EXPECT_GE(seen.size(), 15u);
}

// Each command of the menus and the tool bar reaches the frame, the document manager or
// (edit and layout commands) the editing views.
TEST_F(QuillmereFrmTest, EveryCommandIsRouted)
{
    std::vector<int> ids;
    for (size_t i = 0; i < m_pFrame->GetMenuBar()->GetMenuCount(); ++i)
        CollectIds(m_pFrame->GetMenuBar()->GetMenu(i), ids);
    for (size_t i = 0; i < m_pFrame->m_pToolBar->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = m_pFrame->m_pToolBar->GetToolByPos(i);
        // Separators take up positions in the tool bar but carry no command. An id found in both
        // the menus and the tool bar is simply checked twice.
        if (!tool->IsSeparator())
            ids.push_back(tool->GetId());
    }
    // A new menu or tool command has to be added to one of these sets, or lie in the language or
    // layout range, or the loop below reports it as reaching no handler.
    const std::set<int> frameIds = {wxID_EXIT,  wxID_ABOUT,     ID_PREVIEW,       ID_PUBLISH,
                                    ID_FACEBOOK, ID_OPTIMIZE,   ID_EXPORT_SKIN,   wxID_PREFERENCES,
                                    ID_HELP_TOPICS, ID_WEB_SITE, ID_BUG_REPORT};
    const std::set<int> managerIds = {wxID_NEW, wxID_OPEN, wxID_SAVE, wxID_SAVEAS, wxID_UNDO,
                                      wxID_REDO};
    const std::set<int> viewIds = {wxID_CUT, wxID_COPY, wxID_PASTE, wxID_DELETE, wxID_SELECTALL};
    for (int id : ids)
    {
        // The frame's and the manager's commands are looked up in their event tables. Edit and
        // layout commands are only matched against the known ids, since their views are not built
        // here.
        if (frameIds.count(id) || (id >= ID_LANGUAGE_FIRST && id <= ID_LANGUAGE_LAST))
            EXPECT_TRUE(TableHandles(FrameTable::Get(), wxEVT_MENU, id)) << id;
        else if (managerIds.count(id))
            EXPECT_TRUE(TableHandles(ManagerTable::Get(), wxEVT_MENU, id)) << id;
        else
            EXPECT_TRUE(viewIds.count(id) || (id >= ID_ALIGN_LEFT && id <= ID_SEND_TO_BACK))
                << "command " << id << " reaches no handler";
    }
    // The ends of the language range are probed directly, so the binding has to span the range
    // whichever languages the menu lists.
    EXPECT_TRUE(TableHandles(FrameTable::Get(), wxEVT_MENU, ID_LANGUAGE_FIRST));
    EXPECT_TRUE(TableHandles(FrameTable::Get(), wxEVT_MENU, ID_LANGUAGE_LAST));
    EXPECT_TRUE(TableHandles(FrameTable::Get(), wxEVT_UPDATE_UI, ID_PUBLISH));
}

TEST_F(QuillmereFrmTest, ToolBarWithMaskedPicturesAndEditToolsOff)
{
    wxToolBar* tools = m_pFrame->m_pToolBar;
    EXPECT_EQ(tools->GetName(), "toolbar");
    // The count includes the separators, so adding or removing one changes it too.
    EXPECT_EQ(tools->GetToolsCount(), 27u);
    for (int id : {wxID_CUT, wxID_COPY, wxID_PASTE, wxID_DELETE})
        EXPECT_FALSE(tools->GetToolEnabled(id)) << id;
    EXPECT_TRUE(tools->GetToolEnabled(wxID_NEW));
    EXPECT_EQ(tools->GetToolShortHelp(ID_SPACED_VERTICAL), "Spaced Vertical");

    wxBitmap picture;
    QuillmereFrm::LoadBMP("main_cut0.png", picture, true);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(24, 24));
    // The transparency may come back as a mask or as an alpha channel, so either is accepted;
    // IsTransparent understands both.
    const wxImage image = picture.ConvertToImage();
    ASSERT_TRUE(image.HasMask() || image.HasAlpha());
    EXPECT_TRUE(image.IsTransparent(0, 0)) << "white corner is the mask";

    // A picture that cannot be found must leave the caller's bitmap as it was, here still 3 by 3.
    wxBitmap kept(3, 3);
    QuillmereFrm::LoadBMP("no_such_picture.png", kept, true);
    EXPECT_EQ(kept.GetSize(), wxSize(3, 3));
}

TEST_F(QuillmereFrmTest, PreviewAndPublishNeedAProject)
{
    for (int id : {ID_PREVIEW, ID_PUBLISH, ID_FACEBOOK})
    {
        // The event is built and sent by hand, so the answer is there as soon as
        // ProcessWindowEvent returns, without waiting for idle time.
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_pFrame);
        m_pFrame->ProcessWindowEvent(update);
        // GetSetEnabled tells whether any handler gave a verdict. The Facebook command must get
        // none, while the other two must be expressly disabled; checking GetEnabled alone would
        // not tell "left alone" from "decided".
        if (id == ID_FACEBOOK)
            EXPECT_FALSE(update.GetSetEnabled());
        else
            EXPECT_TRUE(update.GetSetEnabled() && !update.GetEnabled()) << id;
    }
}

// With no project open nothing can be aligned, spaced or reordered.
TEST_F(QuillmereFrmTest, LayoutToolsAreOffWithoutAView)
{
    // Walking from the first id to the last relies on the layout ids being consecutive and in this
    // order.
    for (int id = ID_ALIGN_LEFT; id <= ID_SEND_TO_BACK; ++id)
    {
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_pFrame);
        m_pFrame->ProcessWindowEvent(update);
        EXPECT_TRUE(update.GetSetEnabled() && !update.GetEnabled()) << id;
    }
    // The loop above checked only the handlers' answers; this applies them to the tools, so the
    // buttons themselves can be examined.
    m_pFrame->m_pToolBar->UpdateWindowUI();
    for (int id : {ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, ID_SPACED_VERTICAL, ID_SEND_TO_BACK})
        EXPECT_FALSE(m_pFrame->m_pToolBar->GetToolEnabled(id)) << id;
}

// The property panel lies inside its pane and each page scrolls down to its last row,
// whatever the page's height.
TEST_F(QuillmereFrmTest, EveryPropertyPageCanBeReadWhole)
{
    m_pFrame->Show();
    // Several rounds, because laying out one window can queue further size events for its
    // children.
    for (int i = 0; i < 3; ++i)
        wxYield();
    wxFoldPanelBar* bar = m_pFrame->m_pPropertyFoldBar;
    CPropertyActionPanel* panel = m_pFrame->m_pPropertyActionPanel;
    CBasePropertyPage* host = panel->GetPropertyPage();
    // Screen coordinates are used throughout, since the pane, the panel and the host do not share
    // one parent.
    const wxRect pane = bar->GetScreenRect();
    EXPECT_LE(panel->GetScreenRect().GetBottom(), pane.GetBottom()) << "the panel is cut off";
    for (int id = 0; id < PROP_PANEL_COUNT; ++id)
    {
        // Ids without a page are passed over, so a gap in the numbering is not an error.
        wxWindow* page = host->GetPage(id);
        if (!page)
            continue;
        // The page must be on show and its events handled before measuring, as the host's
        // scrolling area is compared with this page's height.
        host->ShowPropPanel(id);
        wxYield();
        EXPECT_LE(host->GetScreenRect().GetBottom(), pane.GetBottom()) << id;
        // A page may be taller than the host, but the scrolling area has to cover it: a page
        // needing 900 pixels with a virtual height of 700 would leave its last rows out of reach.
        EXPECT_GE(host->GetVirtualSize().y, page->GetBestSize().y) << id;
    }
}

// At start the frame builds the one property page on show; the others wait for their turn.
TEST_F(QuillmereFrmTest, OnlyTheShownPropertyPageIsBuiltAtStart)
{
    m_pFrame->Show();
    wxYield();
    CBasePropertyPage* host = m_pFrame->m_pPropertyActionPanel->GetPropertyPage();
    // The children are counted before this test first calls GetPage, so the counts show what
    // start-up built by itself. The host has a single child window, and the pages are children of
    // that one.
    ASSERT_EQ(host->GetChildren().size(), 1u);
    const wxWindowList& pages = host->GetChildren().front()->GetChildren();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.front(), host->GetPage(PROP_MAIN_WINDOW));
    EXPECT_TRUE(pages.front()->IsShown());
}

// Every number field shows its widest value whole, measured as the toolkit measures a
// field around a text: fields of 40 or 48 pixels showed -180 as "-18" and cut a longitude.
TEST_F(QuillmereFrmTest, EveryNumberFieldShowsItsWidestValue)
{
    // A whole number without a stated range, and a longitude as the pages write it.
    const wxString whole = "-32768";
    const wxString longitude = "-180.000000";
    // One row of the check: the page to show, a name for the failure message, a way to find the
    // field on that page, and the widest text it must hold.
    struct Field
    {
        int m_nPage;
        const char* m_pName;
        std::function<wxControl*(wxWindow*)> m_fnField;
        wxString m_strWidest;
    };
    // Makes a finder for one geometry field. The inner function copies the field, because it is
    // called long after the outer one has returned. On a page that is not a widget page the cast
    // gives null, and the row is skipped.
    auto widgetGeometry = [](CWidgetProPage::GeometryField field) {
        return [field](wxWindow* page) -> wxControl* {
            auto* widgets = dynamic_cast<CWidgetProPage*>(page);
            return widgets ? widgets->GetGeometryField(field) : nullptr;
        };
    };
    // These finders cast without a check, so the page id in a row must belong to the class its
    // finder names.
    std::vector<Field> fields = {
        {PROP_SCENE, "scene W",
         [](wxWindow* p) { return static_cast<CObjectProPage*>(p)->GetWidthField(); }, whole},
        {PROP_SCENE, "scene H",
         [](wxWindow* p) { return static_cast<CObjectProPage*>(p)->GetHeightField(); }, whole},
        {PROP_SCENE, "scene duration",
         [](wxWindow* p) { return static_cast<CSceneImageProPage*>(p)->GetDurationField(); },
         whole},
        {PROP_MAP, "map duration",
         [](wxWindow* p) { return static_cast<CMapImageProPage*>(p)->GetDurationField(); },
         whole},
        {PROP_SCENE_VIEWER, "bar W",
         [](wxWindow* p) {
             return static_cast<CSceneViewerProPage*>(p)->GetBarField(CSceneViewerProPage::BAR_W);
         },
         whole},
        {PROP_MAIN_WINDOW, "window width",
         [](wxWindow* p) { return static_cast<CMainWindowProPage*>(p)->GetWidthField(); },
         "32767"},
        {PROP_LOADING_WINDOW, "loading window width",
         [](wxWindow* p) { return static_cast<CLoadingWindowProPage*>(p)->GetSizeField(0); },
         "32767"},
        {PROP_LOADING_WINDOW, "loading bar X",
         [](wxWindow* p) {
             return static_cast<CLoadingWindowProPage*>(p)->GetBarField(
                 CLoadingWindowProPage::BAR_X);
         },
         whole},
        {PROP_POPUP_WINDOW, "popup window X",
         [](wxWindow* p) {
             return static_cast<CPopupWindowProPage*>(p)->GetGeometryField(
                 CPopupWindowProPage::FIELD_X);
         },
         whole},
        {PROP_ONLINE_MAP_VIEWER, "centre longitude",
         [](wxWindow* p) { return static_cast<CGoogleMapViewerProPage*>(p)->GetLngField(); },
         longitude},
        {PROP_ONLINE_MAP_VIEWER, "centre latitude",
         [](wxWindow* p) { return static_cast<CGoogleMapViewerProPage*>(p)->GetLatField(); },
         longitude},
    };
    // Every widget page's place and size.
    for (int page = 0; page < PROP_PANEL_COUNT; ++page)
    {
        // Adds four rows for every page id, widget page or not; the finder sorts out the others
        // when the rows are walked.
        for (auto field : {CWidgetProPage::FIELD_W, CWidgetProPage::FIELD_X,
                           CWidgetProPage::FIELD_H, CWidgetProPage::FIELD_Y})
            fields.push_back({page, "geometry", widgetGeometry(field), whole});
    }

    // The user sees the fields once the toolkit has drawn them.
    const auto Settle = [] {
        // Four rounds of at least 20 milliseconds leave time for drawing, and the idle pass in
        // each runs the work that the toolkit puts off until then. The last yield handles events
        // that pass may have queued.
        for (int frame = 0; frame < 4; ++frame)
        {
            wxMilliSleep(20);
            wxYield();
            wxTheApp->ProcessIdle();
        }
        wxYield();
    };
    m_pFrame->Show();
    Settle();
    CBasePropertyPage* host = m_pFrame->m_pPropertyActionPanel->GetPropertyPage();
    int widgetPages = 0;
    for (const Field& row : fields)
    {
        wxWindow* page = host->GetPage(row.m_nPage);
        if (!page)
            continue;
        wxControl* field = row.m_fnField(page);
        // A null field means the page has no such field, which is normal for the geometry rows of
        // other pages.
        if (!field)
            continue;
        // Comparing with a std::string compares the characters; two plain char pointers would be
        // compared by address.
        if (row.m_pName == std::string("geometry"))
            ++widgetPages;
        host->ShowPropPanel(row.m_nPage);
        Settle();
        // GetSizeFromText gives the whole control's size for a text, borders included, so it can
        // be compared directly with the field's own size.
        EXPECT_GE(field->GetSize().x, field->GetSizeFromText(row.m_strWidest).x)
            << row.m_nPage << " " << row.m_pName << " must show " << row.m_strWidest;
    }
    // The counter goes up once per field, not per page: four fields on at least twenty pages make
    // 80. Without this, finders that always returned null would pass unnoticed.
    EXPECT_GE(widgetPages, 4 * 20) << "the widget pages were walked";

    // A marker on the online map shows its longitude in the X field.
    struct Places : CWidgetProPage
    {
        // Naming the member through a derived class satisfies protected access, and the resulting
        // pointer can still be called on a plain CWidgetProPage.
        static void Set(CWidgetProPage* page, bool online)
        {
            (page->*(&Places::SetPlaceFields))(online);
        }
    };
    auto* hotspot = dynamic_cast<CWidgetProPage*>(host->GetPage(PROP_HOTSPOT));
    ASSERT_TRUE(hotspot);
    host->ShowPropPanel(PROP_HOTSPOT);
    Places::Set(hotspot, true);
    Settle();
    wxControl* x = hotspot->GetGeometryField(CWidgetProPage::FIELD_X);
    EXPECT_GE(x->GetSize().x, x->GetSizeFromText(longitude).x);
    // There is no settling after this call, so the field has to take its narrower width within the
    // call itself.
    Places::Set(hotspot, false);
    EXPECT_GE(x->GetSize().x, x->GetSizeFromText(whole).x);
    // The width must lie between the two texts: wide enough for "-32768" but too narrow for
    // "-180.000000". A field that simply stayed wide would fail here.
    EXPECT_LT(x->GetSize().x, x->GetSizeFromText(longitude).x) << "back to pixels";

    // The popup-window action's place.
    CActOpenPopupWindowDlg dialog(m_pFrame, true);
    // Shown without a modal loop, so the test goes on and can measure the fields.
    dialog.Show();
    Settle();
    for (wxControl* field : {dialog.GetXCtrl(), dialog.GetYCtrl()})
        EXPECT_GE(field->GetSize().x, field->GetSizeFromText(whole).x);
}

TEST_F(QuillmereFrmTest, NotebookWaitsBehindTheGreyPlaceholder)
{
    wxAuiNotebook* book = m_pFrame->m_pAuiNotebook;
    EXPECT_FALSE(book->IsShown());
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0), "LoadingWindow");
    EXPECT_EQ(book->GetPageText(1), "MainWindow");
    EXPECT_EQ(book->GetPageText(2), "PopupWindow");
    // Pages count from 0, so the one selected at the start is "MainWindow".
    EXPECT_EQ(book->GetSelection(), 1);
    wxWindow* pane = m_pFrame->m_pEditorSplitter->GetWindow1();
    EXPECT_EQ(pane->GetName(), "panel");
    EXPECT_EQ(pane->GetBackgroundColour(), wxColour(128, 128, 128));

    // False puts the notebook into the splitter's first place and true brings the grey panel back.
    // Both the notebook's visibility and the splitter's window are checked, as a hidden notebook
    // left in place would show nothing.
    m_pFrame->ReplaceWindow(false);
    EXPECT_TRUE(book->IsShown());
    EXPECT_EQ(m_pFrame->m_pEditorSplitter->GetWindow1(), book);
    m_pFrame->ReplaceWindow(true);
    EXPECT_FALSE(book->IsShown());
    EXPECT_EQ(m_pFrame->m_pEditorSplitter->GetWindow1()->GetName(), "panel");
    EXPECT_EQ(m_pFrame->m_pToolSplitter->GetPanelSize(), 75) << "raised to the minimum";
}
} // namespace

namespace
{
// Built, shown and laid out, the frame raises no toolkit complaint, and it carries the
// program's icon.
TEST_F(QuillmereFrmTest, BuildsWithoutToolkitComplaintsAndWithItsIcon)
{
    // One frame at a time shares the application's Edit menu.
    m_pFrame->Destroy();
    // Carries out the queued deletion, so the old frame is really gone before the new one takes
    // over the Edit menu.
    wxTheApp->ProcessIdle();
    // Created after the old frame has gone and before the new one is built, so its span covers the
    // new frame's construction, showing and hiding.
    ToolkitComplaints complaints;
    // Stored in the fixture's member, so TearDown destroys this frame as it would the first.
    m_pFrame = new QuillmereFrm(m_pManager, "Quillmere", wxDefaultPosition, wxSize(960, 720),
                                wxDEFAULT_FRAME_STYLE, "Main Frame");
    m_pFrame->Show();
    wxTheApp->ProcessIdle();
    // Stops the test if the count is wrong, since the next line reads the first icon.
    ASSERT_EQ(m_pFrame->GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(m_pFrame->GetIcons().GetIconByIndex(0).IsOk());
    m_pFrame->Hide();
    EXPECT_EQ(complaints.Lines(), "");
}

// The frame hears upload results: a failure is a message, success and cancel are quiet.
TEST_F(QuillmereFrmTest, UploadResultShowsOnlyFailures)
{
    ModalAnswerer answerer;
    // One answer is prepared because only one of the three results below may open a dialog.
    answerer.Answer(wxID_OK);
    m_pFrame->OnUpLoadResult(4, 0);
    m_pFrame->OnUpLoadResult(0, 0);
    m_pFrame->OnUpLoadResult(9, 0);
    // The count shows that the other two calls stayed quiet, and it has to hold before the first
    // entry is read.
    ASSERT_EQ(answerer.GetShown().size(), 1u);
    EXPECT_EQ(answerer.GetShown()[0].m_strTitle, "Message");
    EXPECT_EQ(answerer.GetShown()[0].m_strMessage, "Incorrect password");
}
} // namespace
