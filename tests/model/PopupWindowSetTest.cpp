/*
 * Checks a set of popup windows against XML it reads and writes back, and against adding,
 * selecting, renaming and deleting windows. The fixture parses one sample text, lets the set build
 * its windows, then hands each window's widget list to a fake host that stands for the project.
 * The host derives its viewer flags from those lists, so a test that deletes a window must first
 * take its list out of the host. Tests without the fixture build their own set, and one of them
 * runs with no host at all.
 */
#include "model/CGraphDrawModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/WindowTestSupport.h"
#include "widgets/CPopupWindowCtrl.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace
{
using NameList = std::vector<wxString>;

// The first window fills in its fields; the second leaves most out and gives a width that is not a
// number. The Stray element between them must not count as a window. The lower-case alpha (70) is
// the window's opacity, apart from the Alpha (255) inside BgColor.
const char* const TWO_WINDOWS =
    "<PopupWindowSet><PopupWindow><WindowIndex>4</WindowIndex><Name>Help</Name><X>10</X>"
    "<Y>20</Y><Width>300</Width><Height>200</Height><BgColor><Red>0</Red><Green>0</Green>"
    "<Blue>0</Blue><Alpha>255</Alpha></BgColor><BgImage>resources/help.png</BgImage>"
    "<alpha>70</alpha><IsInitialHide>false</IsInitialHide><Anchor>2</Anchor>"
    "<Component><CommonWidget><Compass><Name>Close</Name></Compass><Effect><Name>Body</Name>"
    "</Effect></CommonWidget></Component></PopupWindow>"
    "<Stray/>"
    "<PopupWindow><Name>Map</Name><Width>wide</Width><Component><CommonWidget><MapViewer>"
    "<Name>MapViewer</Name></MapViewer><SceneViewer/></CommonWidget></Component>"
    "</PopupWindow></PopupWindowSet>";

// A set read from TWO_WINDOWS, with its windows' lists known to the project.
class PopupSet : public testing::Test
{
protected:
    void SetUp() override
    {
        m_doc = ParseXml(TWO_WINDOWS);
        ASSERT_TRUE(m_doc);
        // The lists join the project as they are read, like the document's models.
        m_set.Read(m_doc->GetRoot());
        // The host gets plain pointers while each window keeps its list, so an entry is good only
        // as long as its window lives.
        for (CPopupWindowModel* window : m_set.m_arrPopupWindows)
            m_host.m_lists.push_back(window->m_pGraphDrawModel.get());
        // The second window's MapViewer and SceneViewer turn both flags on here, which the
        // deletion test starts from.
        m_host.UpdateViewerFlags();
    }
    CPopupWindowModel* Window(size_t i) { return m_set.m_arrPopupWindows[i]; }

    // Declared before the set, so the host is built first and destroyed last.
    FakeWidgetHost m_host;
    CPopupWindowSetModel m_set;
    std::unique_ptr<wxXmlDocument> m_doc;
};

NameList WidgetNames(const CPopupWindowModel& window)
{
    NameList names;
    for (const CWidget* widget : window.m_pGraphDrawModel->m_arrWidgets)
        names.push_back(widget->GetWidgetName());
    return names;
}
} // namespace

TEST_F(PopupSet, ReadingSelectsTheFirstAndPutsEachFrameInFront)
{
    ASSERT_EQ(m_set.m_arrPopupWindows.GetCount(), 2u);
    EXPECT_EQ(m_set.GetSelectPopupWindow(), Window(0));
    EXPECT_EQ(m_set.m_arrSelected.GetCount(), 1u);

    CPopupWindowModel& help = *Window(0);
    EXPECT_EQ(help.GetName(), "Help");
    EXPECT_EQ(help.m_nWindowIndex, 4);
    EXPECT_FALSE(help.m_bInitialHide);
    // The frame carries the window's own name and stands at index 0, ahead of the Compass and
    // Effect from the XML.
    EXPECT_EQ(WidgetNames(help), (NameList{"Help", "Close", "Body"}));
    const auto& frame =
        dynamic_cast<const CPopupWindowCtrl&>(*help.m_pGraphDrawModel->m_arrWidgets[0]);
    EXPECT_EQ(frame.GetNormalWidgetRect(), wxRect(10, 20, 300, 200));
    EXPECT_EQ(frame.GetOpacity(), 70);
    EXPECT_EQ(frame.GetBGImage(), "resources/help.png");
    EXPECT_TRUE(help.m_pGraphDrawModel->m_arrSelected.empty());
    EXPECT_EQ(Window(1)->m_nWinWidth, 0); // "wide" is not a number

    // Written back, the set holds the same windows, frames left out.
    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    ASSERT_TRUE(m_set.Write(&parent));
    const wxXmlNode* written = parent.GetChildren();
    // The set element is added as the parent's first child. Stray is not carried over, so two
    // children remain.
    EXPECT_EQ(ChildNames(written), (NameList{"PopupWindow", "PopupWindow"}));
    const wxXmlNode* first = FindChild(written, "PopupWindow");
    EXPECT_EQ(ChildNames(first),
              (NameList{"WindowIndex", "Name", "X", "Y", "Width", "Height", "BgColor", "BgImage",
                        "alpha", "IsInitialHide", "Anchor", "Component"}));
    // Each widget writes its own element (its class adds what it keeps of its own).
    const wxXmlNode* common = FindChild(FindChild(first, "Component"), "CommonWidget");
    // Three widgets are in the list but two are written: the frame is rebuilt from the window's
    // own fields on reading.
    EXPECT_EQ(ChildNames(common), (NameList{"Compass", "Effect"}));
    EXPECT_EQ(FindChild(FindChild(common, "Effect"), "Name")->GetNodeContent(), "Body");
}

TEST(PopupSetEmpty, WritesAnEmptyElementAndReadsNothingSelected)
{
    CPopupWindowSetModel set;
    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    ASSERT_TRUE(set.Write(&parent));
    ASSERT_NE(parent.GetChildren(), nullptr);
    EXPECT_EQ(parent.GetChildren()->GetName(), "PopupWindowSet");
    EXPECT_EQ(parent.GetChildren()->GetChildren(), nullptr);
    // An element without children still reads successfully; it just leaves no selection.
    ASSERT_TRUE(set.Read(parent.GetChildren()));
    EXPECT_EQ(set.GetSelectPopupWindow(), nullptr);
}

TEST(PopupSetAdd, NewWindowsTakeFreeNumbersAndGetTheirFrameLast)
{
    FakeWidgetHost host;
    CPopupWindowSetModel set;
    // The counter is static and shared by the tests in one process, so names are checked relative
    // to its present value. With a start of 3, the windows become PopupWindow3 and PopupWindow4,
    // and the counter ends at 4.
    const int start = CPopupWindowModel::m_nCount;
    auto* first = new CPopupWindowModel();
    EXPECT_EQ(first->GetName(), wxString::Format("PopupWindow%d", start));
    CPopupWindowModel reading; // constructing never moves the counter
    EXPECT_EQ(CPopupWindowModel::m_nCount, start);
    // Even with a frame already in the list, adding the window appends another: 1 + 1 = 2, and the
    // last one bears the window's name.
    first->m_pGraphDrawModel->m_arrWidgets.push_back(new CPopupWindowCtrl());
    set.AddPopupWindow(first, false);
    EXPECT_EQ(first->m_pGraphDrawModel->m_arrWidgets.size(), 2u);
    EXPECT_EQ(first->m_pGraphDrawModel->m_arrWidgets.back()->GetWidgetName(), first->GetName());

    auto* second = new CPopupWindowModel();
    second->Initialize();
    EXPECT_EQ(second->GetName(), wxString::Format("PopupWindow%d", start + 1));
    EXPECT_EQ(CPopupWindowModel::m_nCount, start + 1);
    set.AddPopupWindow(second, false);
    EXPECT_EQ(set.m_arrPopupWindows.GetCount(), 2u);
    EXPECT_EQ(set.GetSelectPopupWindow(), nullptr); // adding selects nothing
}

TEST_F(PopupSet, SelectionFollowsTheSetOnly)
{
    // Reading had selected Help, so a window from outside the set does not just fail to be
    // selected: it also clears the selection.
    CPopupWindowModel stranger;
    m_set.SetSelectPopupWindow(&stranger, false);
    EXPECT_EQ(m_set.GetSelectPopupWindow(), nullptr);
    m_set.SetSelectPopupWindow(Window(1), false);
    // Passing true appends instead of replacing: Map, then Help, then Map again gives three
    // entries for two windows. The latest entry is the one reported as selected.
    m_set.SetSelectPopupWindow(Window(0), true);
    m_set.SetSelectPopupWindow(Window(1), true);
    EXPECT_EQ(m_set.m_arrSelected.GetCount(), 3u);
    EXPECT_EQ(m_set.GetSelectPopupWindow(), Window(1));
}

TEST_F(PopupSet, RenamingThroughAChangedCopyKeepsTheWindowInPlace)
{
    CPopupWindowModel* help = Window(0);
    auto before = help->Clone();
    auto changed = help->Clone();
    // The copy has no widgets while the original has three, yet they compare equal, so equality
    // does not cover the widget list.
    EXPECT_TRUE(*changed == *help);
    EXPECT_FALSE(changed->m_bmpSnapshot.IsOk());
    EXPECT_TRUE(changed->m_pGraphDrawModel->m_arrWidgets.empty());
    changed->m_strName = "Guide";
    EXPECT_TRUE(*changed != *help);

    *help = *changed; // what the property command's Do assigns
    EXPECT_EQ(m_set.GetSelectPopupWindow()->GetName(), "Guide");
    EXPECT_EQ(help->m_nWindowIndex, 4);
    wxXmlNode parent(wxXML_ELEMENT_NODE, "MovieUI");
    ASSERT_TRUE(m_set.Write(&parent));
    EXPECT_EQ(FindChild(FindChild(parent.GetChildren(), "PopupWindow"), "Name")->GetNodeContent(),
              "Guide");
    *help = *before; // and its Undo
    EXPECT_EQ(help->GetName(), "Help");
}

TEST_F(PopupSet, DeletingWindowsKeepsTheViewerFlagsTrue)
{
    EXPECT_TRUE(m_host.m_bHasMapViewer);
    EXPECT_TRUE(m_host.m_bHasSceneViewer);

    CPopupWindowModel* help = Window(0);
    CPopupWindowModel* map = Window(1);
    // Deleting refreshes the flags from the host's lists. If the Map window's list stayed here,
    // its two viewers would still be found.
    m_host.m_lists = {help->m_pGraphDrawModel.get()};
    m_set.DelPopupWindow(map); // not selected: the absent entry is ignored
    EXPECT_EQ(m_set.m_arrPopupWindows.GetCount(), 1u);
    EXPECT_FALSE(m_host.m_bHasMapViewer);
    EXPECT_FALSE(m_host.m_bHasSceneViewer);

    m_host.m_lists.clear();
    // This window has been selected since reading, so it must leave the selection as well as the
    // set.
    m_set.DelPopupWindow(help);
    EXPECT_EQ(m_set.m_arrPopupWindows.GetCount(), 0u);
    EXPECT_EQ(m_set.GetSelectPopupWindow(), nullptr);
}

TEST(PopupSetNoProject, DeletingWithoutAProjectChangesNothing)
{
    CPopupWindowSetModel set;
    auto* window = new CPopupWindowModel();
    set.AddPopupWindow(window, false);
    // No host exists in this test, and the window stays in the set.
    set.DelPopupWindow(window);
    EXPECT_EQ(set.m_arrPopupWindows.GetCount(), 1u);
}
