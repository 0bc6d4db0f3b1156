/*
 * Tests the window models of a project: their undo history, their XML form, their copies and the
 * size they share. The models take preferences from the Config singleton while they are
 * constructed, so a test changes a preference first, builds the model next and restores the old
 * value at the end. Written and ReadText run Write and Read of a model, and the results are
 * compared as lists of element names or as whole trees. Cloning and assigning matter because
 * property changes are applied and undone through them, so the tests pin both what they carry and
 * what they leave out.
 */
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/WidgetTestSupport.h"
#include "model/WindowTestSupport.h"
#include "model/Singleton.h"
#include "model/qmModel.h"
#include "prefs/Config.h"
#include "widgets/CButtonCtrl.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/xml/xml.h>

namespace
{
using NameList = std::vector<wxString>;

// Sets the preference "UndoLevel" while it lives.
class UndoLevelSetting
{
public:
    // The old level is saved in the initializer, before the body overwrites it.
    explicit UndoLevelSetting(int level) : m_nSaved(Singleton<Config>::Get()->UndoLevel)
    {
        Singleton<Config>::Get()->UndoLevel = level;
    }
    ~UndoLevelSetting() { Singleton<Config>::Get()->UndoLevel = m_nSaved; }

private:
    int m_nSaved;
};

// A command whose effect is a number: Do adds one and Undo takes one off, so the counter tells how
// many commands are in force. It holds a reference, so the counter must live as long as the
// command can still be done or undone.
class CountCmd : public wxCommand
{
public:
    explicit CountCmd(int& count) : wxCommand(true, "Count"), m_count(count) {}
    // The comma expression counts and then returns true. A Do that returned false would keep the
    // command out of the history.
    bool Do() override { return ++m_count, true; }
    bool Undo() override { return --m_count, true; }

private:
    int& m_count;
};

// How many of `submitted` commands can be undone in `processor`.
int Undoable(wxCommandProcessor& processor, int submitted)
{
    // The commands left in the processor refer to this local, so do not undo or redo with that
    // processor after the call.
    int count = 0;
    for (int i = 0; i < submitted; ++i)
        processor.Submit(new CountCmd(count));
    int undone = 0;
    // Stops when the history is used up or an Undo fails.
    while (processor.CanUndo() && processor.Undo())
        ++undone;
    // Commands that fell out of the history stay in force: with 25 submitted and a depth of 20, 20
    // are undone and the count stops at 5.
    EXPECT_EQ(count, submitted - undone);
    return undone;
}

// The element `model` writes, held by a parent the test owns.
template <class Model>
const wxXmlNode* Written(Model& model, wxXmlNode& parent)
{
    // The parent must come in empty, because its first child is taken to be the element just
    // written. The returned pointer is good only while the parent lives.
    EXPECT_TRUE(model.Write(&parent));
    return parent.GetChildren();
}

// The fatal checks need a function returning void, and they end only this helper: the calling test
// goes on after a failure. The parsed document is freed on return.
template <class Model>
void ReadText(Model& model, const wxString& xml)
{
    auto doc = ParseXml(xml);
    ASSERT_TRUE(doc) << xml;
    ASSERT_TRUE(model.Read(doc->GetRoot()));
}

wxString Content(const wxXmlNode* element, const wxString& child)
{
    // The element itself must not be null. A missing child gives "<missing>", which keeps it apart
    // from a child that is there but empty.
    const wxXmlNode* node = FindChild(element, child);
    return node ? node->GetNodeContent() : "<missing>";
}
} // namespace

TEST(WindowModelUndo, DepthComesFromTheLevelAndIsAtLeastOne)
{
    // Levels below one are raised to one, so the last command can be undone whatever the
    // preference says.
    const struct
    {
        int level;
        int depth;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}};
    for (const auto& c : cases)
    {
        UndoLevelSetting setting(c.level);
        CMainWindowModel model;
        CLoadingWindowModel loading;
        EXPECT_EQ(model.m_pCommandProcessor->GetMaxCommands(), c.depth) << c.level;
        // Three commands are submitted, so a depth of 5 gives back all three and a depth of 1 only
        // the last.
        EXPECT_EQ(Undoable(*model.m_pCommandProcessor, 3), std::min(c.depth, 3)) << c.level;
        EXPECT_EQ(Undoable(*loading.m_pCommandProcessor, 3), std::min(c.depth, 3)) << c.level;
    }
    CMainWindowModel main; // with the preference's default
    EXPECT_EQ(main.m_pCommandProcessor->GetMaxCommands(), 20);
    // The five oldest of the 25 commands have dropped out.
    EXPECT_EQ(Undoable(*main.m_pCommandProcessor, 25), 20);
    EXPECT_EQ(wxSize(main.m_nWidth, main.m_nHeight), wxSize(800, 600));
}

TEST(WindowModelUndo, ReadingAWindowEmptiesItsHistory)
{
    CMainWindowModel main;
    CLoadingWindowModel loading;
    int count = 0;
    // Each history gets a command first; otherwise the checks at the end would hold even if Read
    // left the history alone.
    main.m_pCommandProcessor->Submit(new CountCmd(count));
    loading.m_pCommandProcessor->Submit(new CountCmd(count));
    ReadText(main, "<MainWindow/>");
    ReadText(loading, "<LoadingWindow/>");
    EXPECT_FALSE(main.m_pCommandProcessor->CanUndo());
    EXPECT_FALSE(loading.m_pCommandProcessor->CanUndo());
}

// Undo and Redo carry the name of the command in the Edit menu, and their shortcuts.
TEST(WindowModelUndo, EditMenuItemsCarryTheCommandAndTheShortcut)
{
    CMainWindowModel main;
    wxMenu menu;
    menu.Append(wxID_UNDO, "Undo");
    menu.Append(wxID_REDO, "Redo");
    wxCommandProcessor& history = *main.m_pCommandProcessor;
    // The menu is attached before the command is submitted, since Submit is what rewrites the
    // labels.
    history.SetEditMenu(&menu);
    history.Initialize();
    int count = 0;
    history.Submit(new CountCmd(count));
    EXPECT_EQ(menu.GetLabel(wxID_UNDO), "&Undo Count\tCtrl+Z");
    history.Undo();
    EXPECT_EQ(menu.GetLabel(wxID_REDO), "&Redo Count\tCtrl+Y");
    // The menu is destroyed before the model, being declared after it, so the processor must let
    // go of it here.
    history.SetEditMenu(nullptr);
}

TEST(MainWindowModel, FreshWindowWritesItsDefaultsInOrder)
{
    CMainWindowModel main;
    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    const wxXmlNode* node = Written(main, parent);
    ASSERT_EQ(node->GetName(), "MainWindow");
    // Compares the full list, so a new element or a changed order has to be entered here too.
    EXPECT_EQ(ChildNames(node),
              (NameList{"Name", "Title", "Width", "Height", "BgColor", "BgImage",
                        "IsWidthUsePercent", "IsHeightUsePercent", "WidthPercent",
                        "HeightPercent", "PegOrRate"}));
    EXPECT_EQ(Content(node, "Name"), "MainWindow");
    EXPECT_EQ(Content(node, "Width"), "800");
    EXPECT_EQ(Content(node, "Height"), "600");
    EXPECT_EQ(ChildNames(FindChild(node, "BgColor")), (NameList{"Red", "Green", "Blue", "Alpha"}));
    EXPECT_EQ(Content(FindChild(node, "BgColor"), "Alpha"), "255");
    EXPECT_EQ(Content(node, "PegOrRate"), "true");
    EXPECT_EQ(Content(node, "WidthPercent"), "100");
}

TEST(MainWindowModel, ReadingKeepsTheNameAndFallsBackOnBadValues)
{
    // "No" and "FALSE" turn the flag off; "maybe" is no known word and leaves it on.
    const struct
    {
        const char* peg;
        bool expected;
    } cases[] = {{"No", false}, {"FALSE", false}, {"yes", true}, {"maybe", true}};
    for (const auto& c : cases)
    {
        CMainWindowModel main;
        ReadText(main, wxString::Format("<MainWindow><Name>Other</Name><Width>wide</Width>"
                                        "<Height>480</Height><PegOrRate>%s</PegOrRate>"
                                        "</MainWindow>",
                                        c.peg));
        EXPECT_EQ(main.m_bPegOrRate, c.expected) << c.peg;
        // The Name element is passed over: the main window keeps its fixed name.
        EXPECT_EQ(main.m_strName, "MainWindow");
        // "wide" is not a number and gives 0, not the default of 800, while the Height after it is
        // still read.
        EXPECT_EQ(main.m_nWidth, 0);
        EXPECT_EQ(main.m_nHeight, 480);
    }
}

TEST(MainWindowModel, CloneComparesEqualAndCarriesNoWidgets)
{
    CMainWindowModel main;
    main.m_pGraphDrawModel->m_arrWidgets.push_back(new CButtonCtrl());
    main.m_strTitle = "Tour";
    main.m_nWidth = 1280;
    auto copy = main.Clone();
    // They are equal although one holds a button and the other nothing: the widgets are not part
    // of the comparison.
    EXPECT_TRUE(*copy == main);
    EXPECT_TRUE(copy->m_pGraphDrawModel->m_arrWidgets.empty());
    // A change of case alone makes the titles differ.
    copy->m_strTitle = "tour";
    EXPECT_TRUE(*copy != main);

    wxRect rect;
    // With only a button in the list there is no scene viewer. The result is false, but the
    // rectangle is still filled with a default.
    EXPECT_FALSE(main.GetSceneViewerCtrlRect(rect));
    EXPECT_EQ(rect, wxRect(0, 0, 400, 300));
}

TEST(WindowSizes, LoadingWindowAndPopupSetFollowTheMainWindow)
{
    CMainWindowModel main;
    CLoadingWindowModel loading;
    CPopupWindowSetModel popups;
    ReadText(main, "<MainWindow><Width>1024</Width><Height>768</Height></MainWindow>");
    // The other windows do not follow by themselves; ShareSize has to be called after each change
    // of the main window's size.
    main.ShareSize(loading, popups);
    EXPECT_EQ(wxSize(loading.m_nWidth, loading.m_nHeight), wxSize(1024, 768));
    EXPECT_EQ(wxSize(popups.m_nWidth, popups.m_nHeight), wxSize(1024, 768));

    // A property change applied by assignment, as the main-window command does, then undone.
    auto before = main.Clone();
    auto changed = main.Clone();
    changed->m_nWidth = 640;
    main = *changed;
    main.ShareSize(loading, popups);
    EXPECT_EQ(loading.m_nWidth, 640);
    // Undo is the same assignment with the older clone, and the width goes from 640 back to 1024.
    main = *before;
    main.ShareSize(loading, popups);
    EXPECT_EQ(loading.m_nWidth, 1024);
    EXPECT_EQ(popups.m_nWidth, 1024);
}

TEST(LoadingWindowModel, NewWindowHoldsItsProgressBarSelected)
{
    CLoadingWindowModel loading;
    EXPECT_EQ(loading.GetName(), "LoadingWindow");
    const auto& list = *loading.m_pGraphDrawModel;
    ASSERT_EQ(list.m_arrWidgets.size(), 1u);
    EXPECT_EQ(list.m_arrWidgets[0]->GetType(), WIDGET_PROGRESS_BAR);
    // These are lists of pointers, so equality means that the selected widget is the bar itself
    // and not a copy.
    EXPECT_EQ(list.m_arrSelected, list.m_arrWidgets);
    EXPECT_EQ(loading.m_nAnchor, 5);
    EXPECT_EQ(list.m_arrWidgets[0]->m_nAnchor, 0);

    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    const wxXmlNode* node = Written(loading, parent);
    // No Width or Height is written: the loading window gets its size from the main window through
    // ShareSize.
    EXPECT_EQ(ChildNames(node), (NameList{"Name", "BgColor", "WaitingImage", "ProgressBar"}));
    EXPECT_EQ(ChildNames(FindChild(node, "ProgressBar")),
              (NameList{"X", "Y", "Width", "Height", "LoadingTextColor", "TrackColor", "BarColor",
                        "IsShowPerLoaded", "Style", "SWFFile", "Anchor"}));
}

TEST(LoadingWindowModel, ReadsTheBarInPlaceRefreshesTheMirrorAndWritesItBack)
{
    FakeProject project; // the main window keeps its anchors
    const wxString text = "<LoadingWindow><Name>Wait</Name><BgColor><Red>1</Red><Green>2</Green>"
                          "<Blue>3</Blue><Alpha>255</Alpha></BgColor>"
                          "<WaitingImage>resources/wait.gif</WaitingImage><ProgressBar>"
                          "<X>100</X><Y>500</Y><Width>300</Width><Height>12</Height>"
                          "<LoadingTextColor><Red>0</Red><Green>0</Green><Blue>255</Blue>"
                          "<Alpha>255</Alpha></LoadingTextColor><TrackColor><Red>9</Red>"
                          "<Green>9</Green><Blue>9</Blue><Alpha>255</Alpha></TrackColor>"
                          "<BarColor><Red>255</Red><Green>0</Green><Blue>0</Blue><Alpha>255"
                          "</Alpha></BarColor><IsShowPerLoaded>false</IsShowPerLoaded>"
                          "<Style>None</Style><SWFFile></SWFFile><Anchor>3</Anchor>"
                          "</ProgressBar></LoadingWindow>";
    CLoadingWindowModel loading;
    // Kept to show that Read fills the existing bar. A replacement would leave other holders of
    // the pointer, such as the selection, with a stale one.
    CWidget* bar = loading.m_pGraphDrawModel->m_arrWidgets.at(0);
    ReadText(loading, text);
    EXPECT_EQ(loading.m_pGraphDrawModel->m_arrWidgets.at(0), bar);
    EXPECT_EQ(loading.m_strName, "Wait");
    // These fields belong to the window and mirror the bar, so they must be refreshed when the bar
    // is read.
    EXPECT_EQ(wxRect(loading.m_nBarX, loading.m_nBarY, loading.m_nBarWidth, loading.m_nBarHeight),
              wxRect(100, 500, 300, 12));
    EXPECT_EQ(loading.m_nBarStyle, BAR_STYLE_NONE);
    EXPECT_FALSE(loading.m_bShowPerLoaded);
    EXPECT_EQ(loading.m_clrBar, wxColour(255, 0, 0));
    EXPECT_EQ(loading.m_nAnchor, 3);

    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    // ReadText frees the document it parsed, so the text is parsed again for the comparison. An
    // empty result means that the trees are the same.
    auto doc = ParseXml(text);
    EXPECT_EQ(XmlDifference(doc->GetRoot(), Written(loading, parent)).ToStdString(), "");

    project.m_bPegOrRate = false; // anchors do not count while the tour has a fixed size
    // The text still says 3, but the anchor is now read as 0.
    ReadText(loading, text);
    EXPECT_EQ(loading.m_nAnchor, 0);
}

TEST(LoadingWindowModel, CopiesCompareWithoutSizesAndKeepAnUntakenMovieSize)
{
    CLoadingWindowModel loading;
    loading.m_nWidth = 1024;
    auto clone = loading.Clone();
    EXPECT_TRUE(clone->m_pGraphDrawModel->m_arrWidgets.empty());
    // The clone starts at the default size and does not take the 1024, yet it equals its source.
    EXPECT_EQ(wxSize(clone->m_nWidth, clone->m_nHeight), wxSize(800, 600));
    EXPECT_TRUE(*clone == loading);

    clone->m_nSWFWidth = 321;
    EXPECT_TRUE(*clone == loading);

    // A movie whose size was not taken: only the file moves over.
    CLoadingWindowModel target;
    target.m_nSWFWidth = 50;
    target.m_nSWFHeight = 60;
    CLoadingWindowModel source;
    source.SetSWF("resources/bar.swf", true);
    // Only the width is set. Without a height the size counts as not taken, so the target keeps
    // its 50 by 60.
    source.m_nSWFWidth = 200;
    target = source;
    EXPECT_EQ(target.GetSWF(), "resources/bar.swf");
    EXPECT_EQ(wxSize(target.m_nSWFWidth, target.m_nSWFHeight), wxSize(50, 60));

    // With both numbers set the size moves over as a pair.
    source.m_nSWFHeight = 100;
    target = source;
    EXPECT_EQ(wxSize(target.m_nSWFWidth, target.m_nSWFHeight), wxSize(200, 100));
    EXPECT_TRUE(target == source);

    // A clone has no bar; reading and writing it must not fail.
    ReadText(*clone, "<LoadingWindow><ProgressBar><X>1</X></ProgressBar></LoadingWindow>");
    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    EXPECT_EQ(ChildNames(Written(*clone, parent)), (NameList{"Name", "BgColor", "WaitingImage"}));
}

TEST(LoadingWindowModel, NewWindowAndItsBarTakeThePreferences)
{
    // A reference into the singleton, so each assignment below is what the next model reads. The
    // copy after it holds the values to put back.
    LoadingWindowSetting& prefs = Singleton<Config>::Get()->LoadingWindow;
    const LoadingWindowSetting saved = prefs;
    // 0 and 2 are valid styles; 7 is out of range and must fall back to the standard bar.
    for (int style : {0, 2, 7})
    {
        prefs.Style = style;
        prefs.ProgressBarColor = *wxBLUE;
        prefs.IsShowPreloaded = false;
        CLoadingWindowModel loading;
        // The cast to a reference throws on a widget of another class, so the test fails instead
        // of going on with a null pointer.
        const auto& bar =
            dynamic_cast<const CProgressBarCtrl&>(*loading.m_pGraphDrawModel->m_arrWidgets.at(0));
        const BarStyle expected = style == 7 ? BAR_STYLE_STANDARD : static_cast<BarStyle>(style);
        EXPECT_EQ(loading.m_nBarStyle, expected) << style;
        EXPECT_EQ(bar.GetBarStyle(), expected) << style;
        EXPECT_EQ(bar.m_clrBar, *wxBLUE);
        EXPECT_FALSE(bar.m_bShowPercent);
        EXPECT_EQ(loading.m_clrBar, *wxBLUE);
    }
    prefs = saved;
}
