// The object list beside the canvas: rows mirror the edited layer and its selection,
// clicks select on the canvas, and renames are checked.
#include "actions/PopupFixture.h"
#include "editor/CanvasFixture.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/WidgetTestSupport.h"
#include "panels/CObjectListPanel.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// Gives a test widget any type number, so rows for many kinds of widget can be checked without
// building the real ones.
class CTypedWidget : public CTestWidget
{
public:
    explicit CTypedWidget(int type) { m_nType = type; }
};

class ObjectListTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the frame, the canvas and the document used below come from
        // it.
        CanvasFixture::SetUp();
        m_pPanel = new CObjectListPanel(m_pFrame);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // Proportion 0 keeps the list at its own width while the canvas takes the rest of the
        // frame.
        row->Add(m_pPanel, 0, wxEXPAND);
        row->Add(m_pCanvas, 1, wxEXPAND);
        m_pFrame->SetSizer(row);
        m_pFrame->Show();
        m_pFrame->Layout();
        // The widgets go into the layer without a notification. Tests therefore begin with
        // SelectOnCanvas(), whose event makes the panel build its rows.
        for (const auto& [name, type] : {std::pair<const char*, int>{"Go", WIDGET_BUTTON},
                                         {"Frame", WIDGET_POPUP_WINDOW_FRAME},
                                         {"Movie", WIDGET_MOVIE_CONTROLLER},
                                         {"Viewer", WIDGET_SCENE_VIEWER},
                                         {"Words", WIDGET_TEXT}})
        {
            auto* widget = new CTypedWidget(type);
            widget->SetWidgetName(name);
            Layer().m_arrWidgets.push_back(widget);
        }
    }
    CGraphDrawModel& Layer() { return *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel; }
    // Null for an unknown name, which the tests also use as the check that a widget is gone.
    CWidget* Widget(const wxString& name)
    {
        for (CWidget* widget : Layer().m_arrWidgets)
            if (widget->GetWidgetName() == name)
                return widget;
        return nullptr;
    }
    qm::wxTreeListCtrl& List() { return *m_pPanel->GetList(); }
    // Collects the top-level rows from top to bottom. A notification can empty the list and fill
    // it again, so do not keep these ids across one.
    std::vector<wxTreeItemId> RowIds()
    {
        std::vector<wxTreeItemId> rows;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = List().GetFirstChild(List().GetRootItem(), cookie);
             item.IsOk(); item = List().GetNextChild(List().GetRootItem(), cookie))
            rows.push_back(item);
        return rows;
    }
    std::vector<wxString> Rows(bool selectedOnly = false)
    {
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : RowIds())
            if (!selectedOnly || List().IsSelected(item))
                texts.push_back(List().GetItemText(item));
        return texts;
    }
    // A missing row is reported as a failure with its name, but the invalid id is still returned
    // and the test goes on.
    wxTreeItemId Row(const wxString& name)
    {
        for (const wxTreeItemId& item : RowIds())
            if (List().GetItemText(item) == name)
                return item;
        ADD_FAILURE() << "no row " << name;
        return wxTreeItemId();
    }
    std::vector<wxString> CanvasSelection()
    {
        std::vector<wxString> names;
        for (CWidget* widget : Layer().m_arrSelected)
            names.push_back(widget->GetWidgetName());
        return names;
    }
    // Changes the selection in the model and sends the event that announces it. Each name must be
    // in the layer, since an unknown one would put a null pointer into the selection.
    void SelectOnCanvas(std::initializer_list<const char*> names)
    {
        Layer().m_arrSelected.clear();
        for (const char* name : names)
            Layer().m_arrSelected.push_back(Widget(name));
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    }
    void Rename(const wxString& row, const wxString& text)
    {
        // Opens the in-place editor on the first column, replaces its text and closes it with
        // false, which accepts the text instead of cancelling it. A failed assertion leaves only
        // this helper, not the test.
        List().EditLabel(Row(row), 0);
        ASSERT_TRUE(List().GetEditControl());
        List().GetEditControl()->ChangeValue(text);
        List().EndEdit(false);
    }

    CObjectListPanel* m_pPanel = nullptr;
};
} // namespace

TEST_F(ObjectListTest, RowsMirrorTheLayerWithoutFramesAndFollowTheCanvasSelection)
{
    SelectOnCanvas({"Go"});
    // Frame is the second widget in the layer but gets no row; the others keep the layer's order.
    EXPECT_EQ(Rows(), (std::vector<wxString>{"Go", "Movie", "Viewer", "Words"}));
    EXPECT_EQ(Rows(true), std::vector<wxString>{"Go"});
    EXPECT_EQ(List().GetItemImage(Row("Go")), 3);
    // An index of -1 means that the row has no icon.
    EXPECT_EQ(List().GetItemImage(Row("Movie")), -1);
    EXPECT_EQ(List().GetItemImage(Row("Words")), 11);
    // Asks for the icons by type number, which covers types that have no widget in this layer.
    const struct
    {
        int type, index;
    } icons[] = {{1, 0}, {18, 21}, {26, 20}, {23, 19}, {5, -1}, {16, -1}, {17, -1},
                 {19, -1}, {0, -1}, {27, -1}};
    for (const auto& icon : icons)
        EXPECT_EQ(CObjectListPanel::GetImageIndex(WidgetType(icon.type)), icon.index)
            << icon.type;

    // A notification that does not rebuild leaves the list empty.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_LIST_CHANGED);
    EXPECT_TRUE(Rows().empty());
    SelectOnCanvas({"Go", "Viewer"});
    EXPECT_EQ(Rows(true), (std::vector<wxString>{"Go", "Viewer"}));
    // Building the rows selects two of them, and this must not write back a shorter selection to
    // the canvas.
    EXPECT_EQ(CanvasSelection(), (std::vector<wxString>{"Go", "Viewer"}));
}

TEST_F(ObjectListTest, ClicksSelectOnTheCanvasAndNeverLeaveAFrameSelected)
{
    SelectOnCanvas({"Go"});
    // A plain click replaces the selection, so Go is dropped.
    List().SelectItem(Row("Words"));
    EXPECT_EQ(CanvasSelection(), std::vector<wxString>{"Words"});

    SelectOnCanvas({"Frame", "Go"});
    // The false keeps the other rows selected, like a click that adds to the selection. Frame has
    // no row to show that it is selected, so it has to drop out of the canvas selection here.
    List().SelectItem(Row("Movie"), wxTreeItemId(), false);
    EXPECT_EQ(CanvasSelection(), (std::vector<wxString>{"Go", "Movie"}));
}

TEST_F(ObjectListTest, RenameChecksTheNameAndMarksTheProject)
{
    SelectOnCanvas({"Go"});
    // An empty name, a path separator, a parent folder and a name that differs from Words only in
    // case; each must bring one message and leave the widget's name alone.
    for (const char* refused : {"", "a/b", "..", "WORDS"})
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        Rename("Go", refused);
        EXPECT_EQ(answers.GetShown().size(), 1u) << refused;
        EXPECT_TRUE(Widget("Go")) << refused;
    }
    EXPECT_FALSE(m_pDoc->IsModified());
    Rename("Go", "Start");
    EXPECT_TRUE(Widget("Start"));
    EXPECT_TRUE(m_pDoc->IsModified());

    // A viewer keeps its name: the editor does not open.
    SelectOnCanvas({"Viewer"});
    wxCommandEvent rename(wxEVT_MENU, CObjectListPanel::ID_RENAME);
    m_pPanel->GetEventHandler()->ProcessEvent(rename);
    // The earlier renames may have left a hidden edit control behind, so a control that exists but
    // is not shown is accepted.
    EXPECT_FALSE(List().GetEditControl() && List().GetEditControl()->IsShown());
}

TEST_F(ObjectListTest, DeleteKeyDeletesThroughTheViewWithUndo)
{
    SelectOnCanvas({"Words"});
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = WXK_DELETE;
    key.SetEventObject(&List());
    List().GetEventHandler()->ProcessEvent(key);
    EXPECT_FALSE(Widget("Words"));
    // Makes the panel build its rows again from the layer after the deletion.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    EXPECT_EQ(Rows(), (std::vector<wxString>{"Go", "Movie", "Viewer"}));
    // Clicks on the list after an undo reach only living widgets.
    m_pDoc->GetCommandProcessor()->Undo();
    ASSERT_TRUE(Widget("Words"));
    SelectOnCanvas({});
    // Each click replaces the selection, so after the loop only the last row's widget is selected.
    // That is Words, which the undo brought back.
    for (const wxTreeItemId& row : RowIds())
        List().SelectItem(row);
    EXPECT_EQ(CanvasSelection(), std::vector<wxString>{"Words"});
}

TEST_F(ObjectListTest, ClicksAfterADeleteACutOrAnUndoneCreationReachOnlyLivingWidgets)
{
    wxCommandProcessor& history = *m_pDoc->GetCommandProcessor();
    // The cases run one after another on the same layer, so each list of remaining rows builds on
    // the one before: Words goes first, then Go, and the created button is undone again.
    const struct
    {
        const char* what;
        std::function<void()> remove;
        std::vector<wxString> left;
    } cases[] = {
        {"delete", [&] { SelectOnCanvas({"Words"}); m_pView->Delete(); },
         {"Go", "Movie", "Viewer"}},
        {"cut", [&] { SelectOnCanvas({"Go"}); m_pView->Cut(); }, {"Movie", "Viewer"}},
        {"undone creation",
         [&] {
             m_pView->CreateWidget(wxPoint(30, 30), WIDGET_BUTTON);
             // Movie and Viewer are left from the earlier cases, and the new button makes three. A
             // failure here leaves only the lambda.
             ASSERT_EQ(Rows().size(), 3u);
             // The new row is selected while its widget still exists, so the undo has to take away
             // a widget that the list is referring to.
             List().SelectItem(RowIds().back());
             history.Undo();
         },
         {"Movie", "Viewer"}},
    };
    for (const auto& c : cases)
    {
        c.remove();
        // Forgetting the history frees what was removed.
        history.ClearCommands();
        // No notification is sent by the test here; the removal itself must have brought the rows
        // up to date.
        EXPECT_EQ(Rows(), c.left) << c.what;
        for (const wxTreeItemId& row : RowIds())
        {
            List().SelectItem(row);
            EXPECT_EQ(CanvasSelection(), std::vector<wxString>{List().GetItemText(row)})
                << c.what;
        }
    }
}

TEST_F(ObjectListTest, ImmersiveEditingListsNothing)
{
    CScene* scene = EditScene();
    auto* spot = new CTypedWidget(WIDGET_HOTSPOT);
    spot->SetWidgetName("Spot");
    // This is the scene's own layer, not the main window's that Layer() returns, so only Spot is
    // listed below.
    scene->m_pGraphDrawModel->m_arrWidgets.push_back(spot);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    ASSERT_EQ(Rows(), std::vector<wxString>{"Spot"});

    m_pCanvas->SwitchToImmersiveSceneEditMode();
    ASSERT_FALSE(m_pCanvas->IsFlat());
    // The switch to immersive editing must empty the list by itself, without another event.
    EXPECT_TRUE(Rows().empty());
    // An event that fills the list in flat editing must leave it empty here, although the scene
    // still holds Spot.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    EXPECT_TRUE(Rows().empty());
    m_pCanvas->SwitchToFlatSceneEditMode();
    // Going back to flat editing fills the list again without a notification from the test.
    EXPECT_EQ(Rows(), std::vector<wxString>{"Spot"});
}

using ObjectListMenuTest = PopupFixture;

TEST_F(ObjectListMenuTest, CutAndPasteFromTheMenuAreOneUndoEntryEach)
{
    CObjectListPanel& panel = *m_pFrame->m_pObjectListPanel;
    auto* view = wxDynamicCast(m_pManager->GetCurrentView(), QuillmereView);
    ASSERT_TRUE(view);
    CGraphDrawModel& layer = *view->GetModel();
    ASSERT_FALSE(layer.m_arrWidgets.empty());
    CWidget* cut = layer.m_arrWidgets.back();
    const wxString name = cut->GetWidgetName();
    layer.m_arrSelected.clear();
    layer.m_arrSelected.push_back(cut);
    // Tells the panel about the selection that was set directly in the layer, before the menu
    // commands rely on it.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    // Both counts are taken before the commands, so the checks do not depend on how many widgets
    // or undo entries the project starts with.
    const size_t widgets = layer.m_arrWidgets.size();
    wxCommandProcessor& history = *m_pDoc->GetCommandProcessor();
    const size_t entries = history.GetCommands().size();

    // The order matters, as the paste puts back what the cut has just taken.
    for (int command : {wxID_CUT, wxID_PASTE})
    {
        wxCommandEvent menu(wxEVT_MENU, command);
        menu.SetEventObject(&panel);
        panel.GetEventHandler()->ProcessEvent(menu);
    }
    // Exactly two more entries: a command that was handled twice on its way from the panel to the
    // frame would add more.
    EXPECT_EQ(history.GetCommands().size(), entries + 2);
    EXPECT_EQ(layer.m_arrWidgets.size(), widgets);
    EXPECT_TRUE(m_pDoc->IsModified());
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    const qm::wxTreeListCtrl& list = *panel.GetList();
    // Counts the top-level rows only, which must match the widgets in the layer one for one.
    EXPECT_EQ(list.GetChildrenCount(list.GetRootItem(), false), widgets);
}
