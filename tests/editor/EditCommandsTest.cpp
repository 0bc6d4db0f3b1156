// The editing commands run on a project's main window: every command through do, undo
// and redo against the window's XML, the clipboard's ownership, z-order, alignment and
// spacing on a table of rectangles, and the context menu.
#include "editor/ActionTypeText.h"
#include "editor/CAlignBottomCmd.h"
#include "editor/CAlignLeftCmd.h"
#include "editor/CAlignRightCmd.h"
#include "editor/CAlignTopCmd.h"
#include "editor/CBaseView.h"
#include "editor/CCenterHorizontalCmd.h"
#include "editor/CCenterVerticalCmd.h"
#include "editor/CCreateWidgetCmd.h"
#include "editor/CCutWidgetCmd.h"
#include "editor/CDeleteWidgetCmd.h"
#include "editor/CModifyMainWinProCmd.h"
#include "editor/CModifyWidgetProCmd.h"
#include "editor/CMoveWidgetCmd.h"
#include "editor/CPasteWidgetCmd.h"
#include "editor/CResizeIrregCmd.h"
#include "editor/CSpacedHorizontalCmd.h"
#include "editor/CSpacedVerticalCmd.h"
#include "editor/EditCommandIds.h"
#include "editor/MainWindowView.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CSceneViewerCtrl.h"
#include "widgets/CTextCtrl.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace
{
// An open project whose main window holds a button, a text and a second button, edited
// through a main window view on a canvas.
class EditCommandsTest : public testing::Test
{
protected:
    // The document, canvas and view are wired by hand, with no document template. The view gets
    // its document and canvas before OnCreate runs, and is then made the manager's current view.
    // Tests count on the starting state: list order Alpha, Beta, Gamma, with nothing selected and
    // an empty command history.
    void SetUp() override
    {
        m_pDoc = new QuillmereDoc;
        m_manager.AddDocument(m_pDoc);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "edit", wxDefaultPosition, wxSize(900, 700));
        m_pCanvas = new CBaseView(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(900, 700));
        m_pView = new MainWindowView;
        m_pView->SetDocument(m_pDoc);
        m_pView->BindCanvas(m_pCanvas);
        m_pView->OnCreate(m_pDoc, 0);
        m_manager.ActivateView(m_pView);
        Add(new CButtonCtrl, "Alpha", wxRect(10, 20, 60, 30));
        Add(new CTextCtrl, "Beta", wxRect(200, 40, 80, 20));
        Add(new CButtonCtrl, "Gamma", wxRect(100, 200, 40, 40));
    }
    // The document closes first, so the view goes while its canvas still exists, and the frame
    // goes after it. A test that has closed the document itself sets m_pDoc to null to skip that
    // half.
    void TearDown() override
    {
        if (m_pDoc)
        {
            // Closing a modified document normally asks whether to save, and a dialog would stall
            // the run, so the flag is cleared first.
            m_pDoc->Modify(false);
            m_manager.CloseDocuments(true);
        }
        m_pFrame->Destroy();
        // Destroy on a top-level window only schedules its deletion. Yielding lets the pending
        // events run before the next test builds its own frame.
        wxYield();
    }

    // The widget goes straight into the list without a command, so the history stays empty and
    // tests can check exact command counts. The new widget ends up last, which is the top of the
    // z-order.
    void Add(CWidget* widget, const wxString& name, const wxRect& rect)
    {
        widget->SetWidgetName(name);
        widget->SetWidgetRect(rect);
        Layer().m_arrWidgets.push_back(widget);
    }
    CGraphDrawModel& Layer() { return *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel; }
    wxCommandProcessor& History() { return *m_pDoc->GetCommandProcessor(); }
    CWidget* Widget(int i) { return Layer().m_arrWidgets[i]; }
    // Indices refer to the list as it stands at the call, so they mean other widgets after a cut,
    // an undo or a z-order change. The order of the indices becomes the selection order, which the
    // z-order commands and the context menu depend on.
    void Select(std::initializer_list<int> indices)
    {
        Layer().m_arrSelected.clear();
        for (int i : indices)
            Layer().m_arrSelected.push_back(Widget(i));
    }
    // Sends the id through the view's event handling, as a menu choice would, so the handler's own
    // checks on the selection are tested along with the command.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_pView->ProcessEvent(event);
    }
    std::vector<wxString> Names()
    {
        std::vector<wxString> names;
        for (CWidget* widget : Layer().m_arrWidgets)
            names.push_back(widget->GetWidgetName());
        return names;
    }
    // The window as the project file stores it: its properties and its widgets.
    std::string Xml()
    {
        wxXmlDocument doc;
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
        doc.SetRoot(root);
        m_pDoc->m_pMainWindowModel->Write(root);
        wxStringOutputStream out;
        doc.Save(out);
        return out.GetString().ToStdString();
    }

    wxDocManager m_manager;
    QuillmereDoc* m_pDoc = nullptr;
    wxFrame* m_pFrame = nullptr;
    CBaseView* m_pCanvas = nullptr;
    QuillmereView* m_pView = nullptr;
};

} // namespace

// Declared ahead because CommandCase names the fixture in its function signatures, while the
// fixture's RunThrough takes a CommandCase.
class EditCommandsRoundTrip;

// One row of the round trip. Both steps are functions and not ready values because the command has
// to be built after its selection is in place, and on the fixture of the running test.
struct CommandCase
{
    const char* m_szName;
    std::function<void(EditCommandsRoundTrip&)> m_select;
    std::function<wxCommand*(EditCommandsRoundTrip&)> m_make;
};

// The using declarations and Doc() make protected members public: the lambdas in the case table
// are not members of the fixture and could not reach them otherwise.
class EditCommandsRoundTrip : public EditCommandsTest
{
public:
    using EditCommandsTest::Layer;
    using EditCommandsTest::Select;
    using EditCommandsTest::Widget;
    QuillmereDoc* Doc() { return m_pDoc; }

    // Ends on an undo, so each case hands the next one the window it started with. An ASSERT that
    // fails here leaves only this function; the loop in the caller goes on with the next case.
    void RunThrough(const CommandCase& c)
    {
        SCOPED_TRACE(c.m_szName);
        c.m_select(*this);
        const std::string before = Xml();
        // Submit takes ownership of the command and runs it. Passing true stores it in the
        // history, which the Undo below needs.
        ASSERT_TRUE(History().Submit(c.m_make(*this), true));
        const std::string after = Xml();
        // A command that changed nothing would pass all the undo and redo checks, so every case
        // must pick a selection that it really alters.
        EXPECT_NE(before, after);
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(Xml(), before);
        ASSERT_TRUE(History().Redo());
        EXPECT_EQ(Xml(), after);
        // The second undo runs after a redo, which catches a command whose saved state was used up
        // or overwritten by its first undo.
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(Xml(), before);
    }
};

TEST_F(EditCommandsRoundTrip, EveryCommandDoesUndoesAndRedoes)
{
    using T = EditCommandsRoundTrip;
    auto all = [](T& t) { t.Select({0, 1, 2}); };
    // Skips the widget in the middle, so a command that touched Beta by mistake and failed to
    // restore it would show in the XML.
    auto two = [](T& t) { t.Select({0, 2}); };
    // Restored widgets come back on top: the last ones keep the order unchanged.
    auto last = [](T& t) { t.Select({1, 2}); };
    const CommandCase cases[] = {
        {"create", [](T&) {},
         [](T& t) -> wxCommand* {
             // The prototype and the point are gone when the lambda returns, before Submit runs
             // the command, so the command must take what it needs from them in its constructor.
             CButtonCtrl prototype;
             wxPoint at(300, 300);
             return new CCreateWidgetCmd(&t.Layer(), &prototype, at);
         }},
        {"delete", last, [](T& t) -> wxCommand* { return new CDeleteWidgetCmd(&t.Layer()); }},
        {"move", two,
         [](T& t) -> wxCommand* { return new CMoveWidgetCmd(t.Layer().m_arrSelected, {7, -3}); }},
        {"resize", two,
         [](T& t) -> wxCommand* {
             return new CResizeIrregCmd(t.Layer().m_arrSelected, {10, 5}, 7);
         }},
        {"cut", last, [](T& t) -> wxCommand* { return new CCutWidgetCmd(&t.Layer()); }},
        {"align left", all, [](T& t) -> wxCommand* { return new CAlignLeftCmd(&t.Layer()); }},
        {"align right", all, [](T& t) -> wxCommand* { return new CAlignRightCmd(&t.Layer()); }},
        {"align top", all, [](T& t) -> wxCommand* { return new CAlignTopCmd(&t.Layer()); }},
        {"align bottom", all, [](T& t) -> wxCommand* { return new CAlignBottomCmd(&t.Layer()); }},
        {"centre horizontally", all,
         [](T& t) -> wxCommand* { return new CCenterHorizontalCmd(&t.Layer()); }},
        {"centre vertically", all,
         [](T& t) -> wxCommand* { return new CCenterVerticalCmd(&t.Layer()); }},
        {"space horizontally", all,
         [](T& t) -> wxCommand* { return new CSpacedHorizontalCmd(&t.Layer()); }},
        {"space vertically", all,
         [](T& t) -> wxCommand* { return new CSpacedVerticalCmd(&t.Layer()); }},
        {"widget properties", [](T&) {},
         [](T& t) -> wxCommand* {
             // The changes are made on a clone, so the real widget keeps its old values until the
             // command runs. The clone is freed on return, before Do, and the command cannot lean
             // on it later.
             std::unique_ptr<CWidget> scratch = t.Widget(0)->Clone();
             scratch->m_strText = "Changed";
             scratch->SetWidgetRect(wxRect(5, 5, 90, 33));
             return new CModifyWidgetProCmd(t.Widget(0), scratch.get());
         }},
        {"main window properties", [](T&) {},
         [](T& t) -> wxCommand* {
             // Same pattern as for a widget: edit a clone, hand both to the command, and let the
             // clone go before the command runs.
             std::unique_ptr<CMainWindowModel> scratch = t.Doc()->m_pMainWindowModel->Clone();
             scratch->m_nWidth = 1024;
             scratch->m_strTitle = "Other";
             return new CModifyMainWinProCmd(t.Doc()->m_pMainWindowModel.get(), scratch.get());
         }},
    };
    for (const CommandCase& c : cases)
        RunThrough(c);
}

// Kept apart from the table because paste needs a filled clipboard, which Copy provides first. As
// the XML after redo must equal the XML after the first run, redo has to give the pasted widgets
// the same names and not fresh ones.
TEST_F(EditCommandsRoundTrip, PasteDoesUndoesAndRedoes)
{
    Select({0, 1});
    m_pView->Copy();
    RunThrough({"paste", [](EditCommandsRoundTrip&) {},
                [](EditCommandsRoundTrip& t) -> wxCommand* {
                    return new CPasteWidgetCmd(&t.Layer(), wxPoint(0, 0));
                }});
}

// A new project is 800 by 600. The main window's command must pass its size on to the other two
// window models and take it back on undo; the width is checked on one of them and the height on
// the other.
TEST_F(EditCommandsTest, MainWindowSizeCarriesToLoadingAndPopupWindows)
{
    std::unique_ptr<CMainWindowModel> scratch = m_pDoc->m_pMainWindowModel->Clone();
    scratch->m_nWidth = 1024;
    scratch->m_nHeight = 700;
    History().Submit(new CModifyMainWinProCmd(m_pDoc->m_pMainWindowModel.get(), scratch.get()));
    EXPECT_EQ(m_pDoc->m_pLoadingWindowModel->m_nWidth, 1024);
    EXPECT_EQ(m_pDoc->m_pPopupWindowSetModel->m_nHeight, 700);
    History().Undo();
    EXPECT_EQ(m_pDoc->m_pLoadingWindowModel->m_nWidth, 800);
    EXPECT_EQ(m_pDoc->m_pPopupWindowSetModel->m_nHeight, 600);
}

TEST_F(EditCommandsTest, CopyPasteTwiceLandsBesideTheOriginalsWithNewNames)
{
    Select({0});
    m_pView->Copy();
    // Copying is not an edit: it neither marks the project nor adds a history entry.
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(History().GetCommands().GetCount(), 0u);
    // The point (0, 0) means that no place was given, so the copy lands 5 pixels right of and
    // below the original: (10, 20) becomes (15, 25). The second paste lands on the same spot, as
    // the offset is not added up.
    m_pView->Paste(wxPoint(0, 0));
    m_pView->Paste(wxPoint(0, 0));
    ASSERT_EQ(Layer().m_arrWidgets.size(), 5u);
    EXPECT_EQ(Widget(3)->GetWidgetRect(), wxRect(15, 25, 60, 30));
    EXPECT_EQ(Widget(4)->GetWidgetRect(), wxRect(15, 25, 60, 30));
    const std::vector<wxString> all = Names();
    // A set drops duplicates, so five entries for five widgets means that both pasted copies got
    // names of their own.
    const std::set<wxString> names(all.begin(), all.end());
    EXPECT_EQ(names.size(), 5u);
    EXPECT_TRUE(m_pDoc->IsModified());

    // Undoing a paste after a copy selects the copied widget again.
    History().Undo();
    EXPECT_EQ(Layer().m_arrSelected, CWidgetArray{Widget(0)});
}

TEST_F(EditCommandsTest, PasteAtAPointStacksTheCopies)
{
    // With a point given, each copy has its top left corner put exactly there; the distances
    // between the originals are not kept.
    Select({0, 1, 2});
    m_pView->Copy();
    m_pView->Paste(wxPoint(400, 300));
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(Widget(i)->GetWidgetRect().GetTopLeft(), wxPoint(400, 300));
}

TEST_F(EditCommandsTest, CutPastesOnce)
{
    Select({1});
    m_pView->Cut();
    EXPECT_EQ(Names(), (std::vector<wxString>{"Alpha", "Gamma"}));
    // The first paste uses up what the cut left on the clipboard and the second finds it empty:
    // two remaining widgets plus one pasted make three.
    m_pView->Paste(wxPoint(0, 0));
    m_pView->Paste(wxPoint(0, 0));
    EXPECT_EQ(Layer().m_arrWidgets.size(), 3u);
    EXPECT_TRUE(Layer().m_arrClipboard.empty());
}

TEST_F(EditCommandsTest, ClipboardOutlivesTheWidgetsItWasCopiedFrom)
{
    // The copied widget is deleted and its deletion dropped from the history: the
    // clipboard still pastes a whole widget.
    Select({0});
    m_pView->Copy();
    m_pView->Delete();
    // Clearing the history destroys the delete command, and with it the way back to the original
    // widget.
    History().ClearCommands();
    m_pView->Paste(wxPoint(50, 60));
    ASSERT_EQ(Layer().m_arrWidgets.size(), 3u);
    EXPECT_EQ(Layer().m_arrWidgets.back()->GetWidgetRect(), wxRect(50, 60, 60, 30));
}

TEST_F(EditCommandsTest, CutPasteUndoUndoRedoDeleteCloseFreesEachWidgetOnce)
{
    Select({0, 2});
    m_pView->Cut();
    m_pView->Paste(wxPoint(0, 0));
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    // The first undo removes the pasted widgets and the second brings back the cut ones. They
    // return at the end of the list, so the order is not the original Alpha, Beta, Gamma.
    EXPECT_EQ(Names(), (std::vector<wxString>{"Beta", "Alpha", "Gamma"}));
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(Names(), (std::vector<wxString>{"Beta"}));
    // Only Beta is left at this point, so index 0 is Beta. The new command makes the history drop
    // the paste that could still have been redone.
    Select({0});
    m_pView->Delete();
    EXPECT_TRUE(Layer().m_arrWidgets.empty());
    // The redo tail (the paste) goes with the deletion; closing frees the rest.
    m_pDoc->Modify(false);
    EXPECT_TRUE(m_manager.CloseDocuments(true));
    // The document is gone, so TearDown must not touch it.
    m_pDoc = nullptr;
}

TEST_F(EditCommandsTest, DeleteKeepsThePopupFrameAndRefusesASecondSceneViewer)
{
    m_pView->CreateWidget(wxPoint(0, 0), WIDGET_SCENE_VIEWER);
    ASSERT_EQ(Layer().m_arrWidgets.size(), 4u);
    EXPECT_TRUE(m_pDoc->m_bHasSceneViewer);
    // The flag on the document allows a single scene viewer. The refused call adds neither a
    // widget nor a history entry.
    m_pView->CreateWidget(wxPoint(5, 5), WIDGET_SCENE_VIEWER);
    EXPECT_EQ(Layer().m_arrWidgets.size(), 4u);
    EXPECT_EQ(History().GetCommands().GetCount(), 1u);

    // Copy of a lone scene viewer copies nothing; delete removes it.
    Select({3});
    m_pView->Copy();
    EXPECT_TRUE(Layer().m_arrClipboard.empty());
    m_pView->Delete();
    EXPECT_FALSE(m_pDoc->m_bHasSceneViewer);
    // A viewer made meanwhile in another window holds the place: the deletion cannot be
    // undone, however often it is tried.
    m_pDoc->m_bHasSceneViewer = true;
    // When a command's undo fails, the command processor stays on that command. The second try
    // therefore meets the same deletion, and does not go on to undo the creation before it.
    EXPECT_FALSE(History().Undo());
    EXPECT_FALSE(History().Undo());
    EXPECT_EQ(Layer().m_arrWidgets.size(), 3u);
    m_pDoc->m_bHasSceneViewer = false;
    // With the place free again the same deletion can be undone, so the failed tries must not have
    // damaged what the command keeps.
    EXPECT_TRUE(History().Undo());
    EXPECT_EQ(Layer().m_arrWidgets.size(), 4u);
}

TEST_F(EditCommandsTest, DeletingARadarFreesTheFirstSceneOfItsNameAndUndoBindsItAgain)
{
    // Two scenes share a name and all three start out linked, so the flags show exactly which
    // scene a command touched.
    for (const char* name : {"Dock", "Pier", "Pier"})
    {
        auto* scene = new CScene;
        scene->SetSceneName(name);
        scene->m_bRadarLinked = true;
        m_pDoc->m_pSceneSetModel->AddScene(scene);
    }
    // Reads the flags afresh at each call, in scene order.
    auto linked = [this] {
        std::vector<bool> flags;
        for (const CScene* scene : m_pDoc->m_pSceneSetModel->GetScenes())
            flags.push_back(scene->m_bRadarLinked);
        return flags;
    };
    // The link to the scene is set by reading the widget from XML, as when a project is loaded.
    wxStringInputStream in("<Radar><Index>0</Index><Name>Radar0</Name>"
                           "<LinkScene>Pier</LinkScene></Radar>");
    wxXmlDocument xml(in);
    auto* radar = new CRadarCtrl;
    ASSERT_TRUE(radar->Read(xml.GetRoot()));
    Layer().m_arrWidgets.push_back(radar);

    Select({3});
    m_pView->Delete();
    // Only index 1, the first Pier, is released; the second Pier keeps its flag although the name
    // matches too. Undo and redo must act on that same scene.
    EXPECT_EQ(linked(), (std::vector<bool>{true, false, true}));
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(linked(), (std::vector<bool>{true, true, true}));
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(linked(), (std::vector<bool>{true, false, true}));
}

TEST_F(EditCommandsTest, CreatedWidgetsAreWholeForEveryKind)
{
    // The scene viewer is left out because only one may exist; it has its own test above.
    const WidgetType kinds[] = {WIDGET_BUTTON, WIDGET_THUMBNAIL_BAR, WIDGET_COMBO_BOX,
                                WIDGET_LIST_BOX, WIDGET_FLASH_THUMBNAIL, WIDGET_STATIC_IMAGE,
                                WIDGET_TEXT_AREA, WIDGET_HOTSPOT, WIDGET_RADAR, WIDGET_VIDEO,
                                WIDGET_FLASH, WIDGET_SPEED_CONTROLLER, WIDGET_SOUND,
                                WIDGET_COMPASS, WIDGET_LENS_FLARE, WIDGET_TEXT, WIDGET_3D_MODEL,
                                WIDGET_MAP_VIEWER, WIDGET_ONLINE_MAP_VIEWER};
    for (WidgetType kind : kinds)
    {
        SCOPED_TRACE(kind);
        const size_t count = Layer().m_arrWidgets.size();
        m_pView->CreateWidget(wxPoint(30, 40), kind);
        ASSERT_EQ(Layer().m_arrWidgets.size(), count + 1);
        CWidget* made = Layer().m_arrWidgets.back();
        EXPECT_EQ(made->GetType(), kind);
        EXPECT_EQ(made->GetWidgetRect().GetTopLeft(), wxPoint(30, 40));
        EXPECT_EQ(Layer().m_arrSelected, CWidgetArray{made});
    }
    // These values name no kind of widget that can be created, so each call must leave the list as
    // it was. The total below proves it: 3 from SetUp plus one for each kind.
    for (int none : {0, 5, 16, 17, 18, 19})
        m_pView->CreateWidget(wxPoint(0, 0), static_cast<WidgetType>(none));
    EXPECT_EQ(Layer().m_arrWidgets.size(), 3u + std::size(kinds));

    // The project file keeps every one of them.
    const wxString xml = wxString(Xml());
    for (const char* element : {"Thumbnail", "ComboBox", "Compass", "ThreeDSModeling", "Radar"})
        EXPECT_TRUE(xml.Contains(wxString("<") + element + ">")) << element;

    // Undo of a creation then Redo brings back the very same widget, selected alone.
    CWidget* last = Layer().m_arrWidgets.back();
    // The pointers are compared, not the contents: redo has to put back the object that undo took
    // out and not build a new one, or other holders of the pointer would be left with a stale
    // widget.
    History().Undo();
    History().Redo();
    EXPECT_EQ(Layer().m_arrWidgets.back(), last);
    EXPECT_EQ(Layer().m_arrSelected, CWidgetArray{last});
}

TEST_F(EditCommandsTest, ZOrderChangesMarkTheProject)
{
    Select({0, 1, 2});
    // Clears the flag so that the check below shows that the z-order change itself marked the
    // project.
    m_pDoc->Modify(false);
    // Widgets move one at a time in selection order, and the last one moved ends up lowest: Gamma
    // goes to the back, then Beta goes behind it, giving Beta, Gamma, Alpha.
    Layer().m_arrSelected = {Widget(2), Widget(1)};
    Command(ID_SEND_TO_BACK);
    EXPECT_EQ(Names(), (std::vector<wxString>{"Beta", "Gamma", "Alpha"}));
    EXPECT_TRUE(m_pDoc->IsModified());
    Layer().m_arrSelected = {Widget(0), Widget(1)};
    Command(ID_BRING_TO_FRONT);
    EXPECT_EQ(Names(), (std::vector<wxString>{"Alpha", "Beta", "Gamma"}));

    // Nothing goes below a popup window's frame.
    m_pDoc->m_nEditStatus = EDIT_POPUP_WINDOW;
    Layer().m_arrSelected = {Widget(2)};
    Command(ID_SEND_TO_BACK);
    EXPECT_EQ(Names(), (std::vector<wxString>{"Alpha", "Beta", "Gamma"}));
    m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
}

TEST_F(EditCommandsTest, MenuCommandsFollowTheSelection)
{
    Select({0});
    Command(ID_ALIGN_LEFT); // one widget: nothing to align
    Command(wxID_SELECTALL);
    EXPECT_EQ(Layer().m_arrSelected.size(), 3u);
    Command(ID_SPACED_HORIZONTAL);
    Command(ID_ALIGN_TOP);
    // Only the spacing and the top alignment are in the history; aligning a single widget added
    // nothing.
    EXPECT_EQ(History().GetCommands().GetCount(), 2u);
    // The tops were 20, 40 and 200, so all three take the smallest.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Widget(i)->GetWidgetRect().y, 20);

    wxUpdateUIEvent update(ID_SPACED_VERTICAL);
    // Spacing needs a widget between two outer ones, so with two selected the item is disabled.
    // Paste is disabled below because nothing has been copied.
    Select({0, 1});
    m_pView->ProcessEvent(update);
    EXPECT_FALSE(update.GetEnabled());
    wxUpdateUIEvent paste(wxID_PASTE);
    m_pView->ProcessEvent(paste);
    EXPECT_FALSE(paste.GetEnabled());
}

TEST(AlignmentCommands, TableOfRectangles)
{
    struct Case
    {
        const char* m_szName;
        std::vector<wxRect> m_before;
        std::function<wxCommand*(CGraphDrawModel*)> m_make;
        std::vector<int> m_after; // the changed coordinate of each widget, in list order
        bool m_bVertical;
    };
    // Spacing keeps the outer widgets and evens out the gaps, going by position and not by list
    // order. In "spaced" the span is 0 to 110 and the widths add up to 30, which leaves 80 for two
    // gaps of 40, so the middle widget goes to 10 + 40 = 50. With overlapping widgets the gap is
    // negative: (30 - 60) / 2 = -15, which leaves 0, 5, 10 as they were.
    const Case cases[] = {
        {"right", {{10, 0, 20, 5}, {40, 0, 50, 5}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CAlignRightCmd(l); }, {70, 40}, false},
        {"left", {{10, 0, 20, 5}, {-4, 0, 50, 5}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CAlignLeftCmd(l); }, {-4, -4}, false},
        {"centre", {{0, 0, 10, 5}, {30, 0, 20, 5}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CCenterHorizontalCmd(l); }, {20, 15},
         false},
        {"middle", {{0, 0, 5, 10}, {0, 30, 5, 20}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CCenterVerticalCmd(l); }, {20, 15},
         true},
        {"middle, negative", {{0, -20, 5, 10}, {0, 3, 5, 4}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CCenterVerticalCmd(l); }, {-11, -8},
         true},
        {"top", {{0, 8, 5, 10}, {0, 3, 5, 4}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CAlignTopCmd(l); }, {3, 3}, true},
        {"bottom", {{0, 8, 5, 10}, {0, 3, 5, 4}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CAlignBottomCmd(l); }, {8, 14}, true},
        {"spaced", {{100, 0, 10, 5}, {0, 0, 10, 5}, {20, 0, 10, 5}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CSpacedHorizontalCmd(l); },
         {100, 0, 50}, false},
        {"spaced, overlapping", {{0, 0, 20, 5}, {5, 0, 20, 5}, {10, 0, 20, 5}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CSpacedHorizontalCmd(l); },
         {0, 5, 10}, false},
        {"spaced vertically, uneven", {{0, 0, 5, 10}, {0, 13, 5, 4}, {0, 50, 5, 10}},
         [](CGraphDrawModel* l) -> wxCommand* { return new CSpacedVerticalCmd(l); },
         {0, 28, 50}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        CGraphDrawModel layer;
        for (const wxRect& rect : c.m_before)
        {
            auto* widget = new CButtonCtrl;
            widget->SetWidgetRect(rect);
            layer.m_arrWidgets.push_back(widget);
        }
        layer.m_arrSelected = layer.m_arrWidgets;
        // Declared after the layer, so it is destroyed before the layer it points to.
        std::unique_ptr<wxCommand> command(c.m_make(&layer));
        ASSERT_TRUE(command->Do());
        for (size_t i = 0; i < c.m_after.size(); ++i)
        {
            const wxRect& rect = layer.m_arrWidgets[i]->GetWidgetRect();
            EXPECT_EQ(c.m_bVertical ? rect.y : rect.x, c.m_after[i]) << i;
            EXPECT_EQ(rect.GetSize(), c.m_before[i].GetSize());
        }
        // Undo restores each coordinate while keeping what changed since.
        layer.m_arrWidgets[0]->SetWidgetRect(
            wxRect(layer.m_arrWidgets[0]->GetWidgetRect().GetTopLeft(), wxSize(33, 33)));
        ASSERT_TRUE(command->Undo());
        for (size_t i = 0; i < c.m_before.size(); ++i)
        {
            const wxRect& rect = layer.m_arrWidgets[i]->GetWidgetRect();
            EXPECT_EQ(c.m_bVertical ? rect.y : rect.x,
                      c.m_bVertical ? c.m_before[i].y : c.m_before[i].x);
        }
        EXPECT_EQ(layer.m_arrWidgets[0]->GetWidgetRect().GetSize(), wxSize(33, 33));
    }
}

// Valid action types run from 0 to 32, and a value on either side gives an empty text instead of
// failing. Types 24 and 25 sit on the border between two categories.
TEST(ActionTypeText, NamesAndCategories)
{
    EXPECT_EQ(ActionTypeToString(0), "Link to scene");
    EXPECT_EQ(ActionTypeToString(32), "Zoom out(Map)");
    EXPECT_TRUE(ActionTypeToString(33).empty());
    EXPECT_TRUE(ActionTypeToString(-1).empty());
    EXPECT_EQ(GetTypeFromMainType(MainTypeOfAction(11)), "Sound");
    EXPECT_EQ(GetTypeFromMainType(MainTypeOfAction(24)), "Window");
    EXPECT_EQ(GetTypeFromMainType(MainTypeOfAction(25)), "Map");
    EXPECT_TRUE(GetTypeFromMainType(static_cast<MainType>(5)).empty());
}

TEST(EditCommandLabels, EveryKeyCombinationHasOneCommand)
{
    std::set<std::pair<int, int>> keys;
    for (int id : EditCommandIds())
    {
        const wxString label = EditCommandLabel(id);
        ASSERT_FALSE(label.empty()) << id;
        // In a menu label the shortcut follows a tab; commands without one cannot clash.
        if (!label.Contains("\t"))
            continue;
        // Create returns null when it cannot parse the shortcut, so a misspelt key fails here. The
        // entry belongs to the caller.
        std::unique_ptr<wxAcceleratorEntry> entry(wxAcceleratorEntry::Create(label));
        ASSERT_TRUE(entry) << label;
        // The insertion fails if an earlier command already uses the same modifiers and key.
        EXPECT_TRUE(keys.insert({entry->GetFlags(), entry->GetKeyCode()}).second) << label;
    }
}

TEST_F(EditCommandsTest, ContextMenuFollowsTheFirstSelectedWidget)
{
    auto* hotspot = new CHotspotCtrl;
    Add(hotspot, "Spot", wxRect(500, 500, 20, 20));

    Select({0});
    // The caller owns the menu that is built, so it is held in a unique_ptr.
    std::unique_ptr<wxMenu> menu(m_pCanvas->BuildContextMenu());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->FindItem(wxID_CUT));
    EXPECT_TRUE(menu->FindItem(ID_BRING_TO_FRONT));
    wxMenu* owner = nullptr;
    // FindItem also reports which submenu holds the item, and that is how the grouping of the
    // actions is checked.
    ASSERT_TRUE(menu->FindItem(ID_ADD_ACTION_FIRST + 1, &owner));
    EXPECT_NE(owner->GetMenuItemCount(), 0u);
    wxMenu* left = owner;
    menu->FindItem(ID_ADD_ACTION_FIRST + 0, &owner);
    EXPECT_NE(owner, left); // "Link to scene" is under "Others" for a button

    Select({3});
    menu.reset(m_pCanvas->BuildContextMenu());
    // Both start as null, so an item that is not found fails the assertion below before either
    // pointer is used.
    wxMenu* linkOwner = nullptr;
    wxMenu* leftOwner = nullptr;
    menu->FindItem(ID_ADD_ACTION_FIRST + 0, &linkOwner);
    menu->FindItem(ID_ADD_ACTION_FIRST + 1, &leftOwner);
    ASSERT_TRUE(linkOwner && leftOwner);
    // For a hotspot the submenu with action 1 hangs directly under the menu that holds action 0,
    // unlike the button's layout above.
    EXPECT_EQ(leftOwner->GetParent(), linkOwner);

    Layer().m_arrSelected.clear();
    menu.reset(m_pCanvas->BuildContextMenu());
    EXPECT_FALSE(menu->FindItem(wxID_CUT));
    EXPECT_TRUE(menu->FindItem(wxID_SELECTALL));
    EXPECT_FALSE(menu->FindItem(ID_ADD_HOTSPOT));
}

TEST_F(EditCommandsTest, PasteFromTheContextMenuUsesItsPointOnce)
{
    Select({0});
    m_pView->Copy();
    m_pCanvas->SetDocContextPoint(wxPoint(321, 123));
    Command(wxID_PASTE);
    EXPECT_EQ(Layer().m_arrWidgets.back()->GetWidgetRect().GetTopLeft(), wxPoint(321, 123));
    // Pasting resets the stored point to (0, 0), the value for no place given. Otherwise a later
    // paste from the keyboard would land where the menu was once opened; the second paste here
    // gets the usual offset of 5.
    EXPECT_EQ(m_pCanvas->GetDocContextPoint(), wxPoint(0, 0));
    Command(wxID_PASTE);
    EXPECT_EQ(Layer().m_arrWidgets.back()->GetWidgetRect().GetTopLeft(), wxPoint(15, 25));
}
