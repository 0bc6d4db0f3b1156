/*
 * Checks that renaming a scene, map or popup window through GlobalReName reaches the list widgets,
 * actions, map index and radar link that name it, and leaves other names alone. SetUp reads a
 * fixture project and adds widgets and actions whose references vary in letter case. The tests
 * then rename an object and look at the result twice: in the live model, through the widget
 * pointers kept by the fixture, and in the XML text that the document writes. An empty new name is
 * tested as well, since it has to clear the references.
 */
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CThumbData.h"
#include "model/QuillmereDoc.h"
#include "support/TempDirTest.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CComboBoxCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include <wx/regex.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

namespace
{
// The caller owns the document, and nodes taken from its root live no longer than it does. EXPECT
// is used because gtest's ASSERT macros need a function returning void; the XML is printed when
// loading fails.
std::unique_ptr<wxXmlDocument> Element(const wxString& xml)
{
    wxStringInputStream in(xml);
    auto doc = std::make_unique<wxXmlDocument>();
    EXPECT_TRUE(doc->Load(in)) << xml;
    return doc;
}

// An action of kind `T` read from its project element.
template <class T>
std::unique_ptr<CBehavior> Action(const wxString& xml)
{
    auto action = std::make_unique<T>();
    // The temporary document lives until the end of this statement, so the node is valid only
    // while Read runs.
    action->Read(Element(xml)->GetRoot());
    return action;
}

// The target is pasted into the XML unescaped, so it must hold no markup characters such as & or
// <. The transition time of 2 is looked for in the written file later, to show that a rename
// leaves the action's other fields alone.
std::unique_ptr<CBehavior> SceneLink(const wxString& target)
{
    return Action<CSwitchToSceneBehavior>(
        "<SwitchToSceneAction><Index>0</Index><DestSceneName>" + target +
        "</DestSceneName><DestTransitionTime>2</DestTransitionTime></SwitchToSceneAction>");
}

std::unique_ptr<CBehavior> MapLink(const wxString& target)
{
    return Action<CSwitchToMapBehavior>("<SwitchToMapAction><Index>25</Index><DestMapName>" +
                                        target + "</DestMapName></SwitchToMapAction>");
}

// The element name is a parameter because the three popup actions share the same children and
// differ only in their root element. T and the element have to belong together.
template <class T>
std::unique_ptr<CBehavior> PopupAction(const wxString& element, const wxString& target)
{
    return Action<T>("<" + element + "><Index>20</Index><Name>" + target +
                     "</Name><Mode>1</Mode></" + element + ">");
}

CThumbDataList SceneItems(std::initializer_list<const char*> names)
{
    CThumbDataList items;
    for (const char* name : names)
    {
        auto item = std::make_shared<CThumbData>();
        item->m_strName = name;
        // The path holds the name only as a part, as in Scene/Pier.jpg, so Occurrences, which
        // matches whole texts, would not count it.
        item->m_strFullPath = wxString("Scene/") + name + ".jpg";
        item->m_bChecked = true;
        items.push_back(item);
    }
    return items;
}

// Appends the widget to the end of the layer and returns the same pointer, so it can still be
// filled in afterwards. Append order matters to the test that finds a widget with back().
template <class T>
T* Place(CGraphDrawModel& layer)
{
    T* widget = new T;
    layer.m_arrWidgets.push_back(widget);
    return widget;
}

// The fixture project (scenes Pier and Lighthouse, map Floor1, popup window InfoWindow)
// with list widgets and actions that name them, in the main window, a scene, the map and
// the popup window.
class ProjectRename : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // A failed ASSERT in SetUp also keeps the test body from running, so the tests can rely on
        // the models that are reached from here on.
        ASSERT_TRUE(m_doc.ReadQMFile(wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm"));

        CGraphDrawModel& main = *m_doc.m_pMainWindowModel->m_pGraphDrawModel;
        m_pStrip = Place<CThumbnailCtrl>(main);
        m_pStrip->m_arrSceneNames.Add("Lighthouse");
        // Written in capitals to show that a rename of Pier finds references whatever their case.
        // The order also differs from the data set below, so Pier is entry 1 here and item 0
        // there.
        m_pStrip->m_arrSceneNames.Add("PIER");
        m_pStrip->SetDataSet(SceneItems({"Pier", "Lighthouse"}));
        m_pStrip->AddBehavior(SceneLink("pier"));
        // Starts with Pier but names a different scene; it catches a rename that matches prefixes
        // instead of whole names.
        m_pStrip->AddBehavior(SceneLink("Pier10"));
        m_pCombo = Place<CComboBoxCtrl>(main);
        m_pCombo->m_dataSet = SceneItems({"Lighthouse", "Pier"});
        m_pArea = Place<CTextAreaCtrl>(main);
        // One text for each case: a scene, a map in lower case, and a second scene that must
        // survive the first one's rename.
        m_pArea->m_arrData.resize(3);
        m_pArea->m_arrData[0].m_strImgName = "Pier";
        m_pArea->m_arrData[1].m_strImgName = "floor1";
        m_pArea->m_arrData[2].m_strImgName = "Lighthouse";
        m_pMainButton = Place<CButtonCtrl>(main);
        // The tests fetch actions by position, so the order of these calls counts: on this button
        // 0 opens the popup window and 1 switches the map.
        m_pMainButton->AddBehavior(
            PopupAction<COpenPopupWindowBehavior>("OpenPopupWindowAction", "infowindow"));
        m_pMainButton->AddBehavior(MapLink("FLOOR1"));

        CGraphDrawModel& popup = *Popup()->m_pGraphDrawModel;
        m_pList = Place<CListBoxCtrl>(popup);
        m_pList->m_dataSet = SceneItems({"pier"});
        m_pPopupButton = Place<CButtonCtrl>(popup);
        // Positions used by the tests: 0 shows or hides the window, 1 closes it, 2 switches to the
        // scene.
        m_pPopupButton->AddBehavior(PopupAction<CShowHidePopupWindowBehavior>(
            "ShowHidePopupWindowAction", "InfoWindow"));
        m_pPopupButton->AddBehavior(
            PopupAction<CClosePopupWindowBehavior>("ClosePopupWindowAction", "InfoWindow"));
        m_pPopupButton->AddBehavior(SceneLink("Pier"));

        Place<CButtonCtrl>(*Scene(1)->m_pGraphDrawModel)->AddBehavior(SceneLink("Pier"));
        Scene(1)->m_strMapIndex = "Floor1";

        // The fixture's radar is unbound; this one stands for the scene.
        const auto radar = Element("<Radar><Index>1</Index><Name>Radar1</Name>"
                                   "<LinkScene>pier</LinkScene></Radar>");
        auto* bound = new CRadarCtrl;
        ASSERT_TRUE(bound->Read(radar->GetRoot()));
        Map()->m_pGraphDrawModel->m_arrWidgets.push_back(bound);
    }

    // The tests treat scene 0 as Pier and scene 1 as Lighthouse, so they depend on the order of
    // scenes in the fixture file.
    CScene* Scene(size_t i) { return m_doc.m_pSceneSetModel->GetScenes()[i]; }
    CMap* Map() { return m_doc.m_pMapSetModel->GetMaps()[0]; }
    CPopupWindowModel* Popup() { return m_doc.m_pPopupWindowSetModel->m_arrPopupWindows[0]; }
    CRadarCtrl* Radar(size_t i)
    {
        return static_cast<CRadarCtrl*>(Map()->m_pGraphDrawModel->m_arrWidgets[i]);
    }

    // The project as written, and how often `name` stands as an element's whole text
    // (any case).
    wxString Written()
    {
        // Each call writes to the same path, so the file on disk reflects the latest call.
        const wxString path = PathOf("Renamed.qm");
        EXPECT_TRUE(m_doc.WriteQMFile(path));
        return wxString::FromUTF8(ReadFile(path));
    }
    static int Occurrences(const wxString& text, const wxString& name)
    {
        // The angle brackets tie the match to a whole element text: >Pier< matches >pier< but not
        // >Pier10<. The name goes into the pattern unescaped, so it must hold no regex characters.
        wxRegEx whole(">" + name + "<", wxRE_ICASE);
        int count = 0;
        for (wxString rest = text; whole.Matches(rest);)
        {
            size_t start = 0, length = 0;
            whole.GetMatch(&start, &length);
            // Continues behind the match, so the loop ends. In <a>Pier</a><b>pier</b> the first
            // match starts at 2 with length 6, the rest begins at /a>, and the second match brings
            // the count to 2.
            rest = rest.Mid(start + length);
            ++count;
        }
        return count;
    }

    QuillmereDoc m_doc;
    // These point at widgets placed in the layers of m_doc and are usable only as long as the
    // document keeps them.
    CThumbnailCtrl* m_pStrip = nullptr;
    CComboBoxCtrl* m_pCombo = nullptr;
    CTextAreaCtrl* m_pArea = nullptr;
    CButtonCtrl* m_pMainButton = nullptr;
    CListBoxCtrl* m_pList = nullptr;
    CButtonCtrl* m_pPopupButton = nullptr;
};

// The cast is unchecked: T must be the type of the action that SetUp added at position i.
template <class T>
wxString SceneTarget(const CWidget* widget, size_t i)
{
    return static_cast<const T&>(*widget->GetBehaviors()[i]).DestSceneName;
}
} // namespace

TEST_F(ProjectRename, RenamedSceneIsFollowedEverywhereAndWritten)
{
    const wxString before = Written();
    // Guards the comparison of counts further down, which would prove little if the project hardly
    // mentioned the scene. Spellings such as pier and PIER are included.
    ASSERT_GT(Occurrences(before, "Pier"), 8) << "the fixture names the scene widely";

    Scene(0)->SetSceneName("Quay");
    m_doc.GlobalReName("Pier", "Quay", Scene(0));

    EXPECT_EQ(m_pStrip->m_arrSceneNames[1], "Quay");
    EXPECT_EQ(m_pStrip->GetDataSet()[0]->m_strName, "Quay");
    EXPECT_EQ(m_pCombo->m_dataSet[1]->m_strName, "Quay");
    EXPECT_EQ(m_pList->m_dataSet[0]->m_strName, "Quay");
    EXPECT_EQ(m_pArea->m_arrData[0].m_strImgName, "Quay");
    EXPECT_EQ(m_pArea->m_arrData[2].m_strImgName, "Lighthouse");
    EXPECT_EQ(SceneTarget<CSwitchToSceneBehavior>(m_pStrip, 0), "Quay");
    EXPECT_EQ(SceneTarget<CSwitchToSceneBehavior>(m_pStrip, 1), "Pier10") << "another scene";
    EXPECT_EQ(SceneTarget<CSwitchToSceneBehavior>(m_pPopupButton, 2), "Quay");
    EXPECT_NE(Written().Find("<LinkScene>Quay</LinkScene>"), wxNOT_FOUND);

    const wxString after = Written();
    EXPECT_EQ(Occurrences(after, "Pier"), 0) << after;
    EXPECT_EQ(Occurrences(after, "Pier10"), 1);
    // Equal counts mean that no reference was dropped or duplicated on the way to the file,
    // including those not checked one by one above.
    EXPECT_EQ(Occurrences(after, "Quay"), Occurrences(before, "Pier"));
    EXPECT_NE(after.Find("<DestTransitionTime>2</DestTransitionTime>"), wxNOT_FOUND)
        << "the rest of the action stays";

    // A second document reads the file left by the last Written call, which shows that the new
    // name survives loading too.
    QuillmereDoc reread;
    ASSERT_TRUE(reread.ReadQMFile(PathOf("Renamed.qm")));
    // SetUp appended its button last in this scene's layer, hence back().
    const CWidget* sceneButton = reread.m_pSceneSetModel->GetScenes()[1]->m_pGraphDrawModel->m_arrWidgets.back();
    EXPECT_EQ(SceneTarget<CSwitchToSceneBehavior>(sceneButton, 0), "Quay");
}

TEST_F(ProjectRename, RenamedMapAndPopupWindowAreFollowed)
{
    Map()->SetMapName("Ground");
    m_doc.GlobalReName("Floor1", "Ground", Map());
    Popup()->m_strName = "Details";
    m_doc.GlobalReName("InfoWindow", "Details", Popup());

    const auto& mainActions = m_pMainButton->GetBehaviors();
    EXPECT_EQ(static_cast<COpenPopupWindowBehavior&>(*mainActions[0]).GetName(), "Details");
    EXPECT_EQ(static_cast<CSwitchToMapBehavior&>(*mainActions[1]).DestMapName, "Ground");
    const auto& popupActions = m_pPopupButton->GetBehaviors();
    EXPECT_EQ(static_cast<CShowHidePopupWindowBehavior&>(*popupActions[0]).GetName(), "Details");
    EXPECT_EQ(static_cast<CClosePopupWindowBehavior&>(*popupActions[1]).GetName(), "Details");
    EXPECT_EQ(Scene(1)->m_strMapIndex, "Ground");
    EXPECT_EQ(m_pArea->m_arrData[1].m_strImgName, "Ground");

    const wxString after = Written();
    EXPECT_EQ(Occurrences(after, "Floor1"), 0) << after;
    EXPECT_EQ(Occurrences(after, "InfoWindow"), 0) << after;
    EXPECT_EQ(Occurrences(after, "Details"), 4); // the window and its three actions
    EXPECT_NE(after.Find("<Mode>1</Mode>"), wxNOT_FOUND) << "the rest of the action stays";
}

// Renames the other scene, so the references to Pier now have to stay, down to their original
// spelling.
TEST_F(ProjectRename, OtherReferencesStay)
{
    m_doc.GlobalReName("Lighthouse", "Beacon", Scene(1));
    EXPECT_EQ(m_pStrip->m_arrSceneNames[0], "Beacon");
    EXPECT_EQ(m_pStrip->m_arrSceneNames[1], "PIER");
    EXPECT_EQ(m_pCombo->m_dataSet[1]->m_strName, "Pier");
    const wxString after = Written();
    EXPECT_NE(after.Find("<LinkScene>pier</LinkScene>"), wxNOT_FOUND);
    // The first and last positions coincide only if the element occurs once, and the check above
    // has already found one.
    EXPECT_EQ(after.Find("<LinkScene>"), after.rfind("<LinkScene>"))
        << "the unbound radar gets no link";
}

TEST_F(ProjectRename, PopupActionsNameTheNewWindowAndDeletionEmptiesTargets)
{
    m_doc.GlobalReName("InfoWindow", "Details", Popup());
    // References, not copies: the checks after the second round of renames read the same action
    // objects, so they see the names being emptied.
    const auto& open = static_cast<COpenPopupWindowBehavior&>(*m_pMainButton->GetBehaviors()[0]);
    const auto& toggle =
        static_cast<CShowHidePopupWindowBehavior&>(*m_pPopupButton->GetBehaviors()[0]);
    const auto& close = static_cast<CClosePopupWindowBehavior&>(*m_pPopupButton->GetBehaviors()[1]);
    EXPECT_EQ(open.Description, "Open Popup Window Details");
    EXPECT_EQ(toggle.Description, "Show/Hide Popup Window Details");
    EXPECT_EQ(close.Description, "Close Popup Window Details");

    // The lower-case old name has to match the Details that the first rename stored, so case is
    // ignored for renamed references as well.
    m_doc.GlobalReName("details", "", Popup());
    m_doc.GlobalReName("PIER", "", Scene(0));
    m_doc.GlobalReName("floor1", "", Map());
    EXPECT_EQ(open.Name, "");
    // The description is rebuilt with the empty name, which leaves the blank after Window at its
    // end.
    EXPECT_EQ(open.Description, "Open Popup Window ");
    EXPECT_EQ(close.Name, "");
    EXPECT_EQ(SceneTarget<CSwitchToSceneBehavior>(m_pStrip, 0), "");
    EXPECT_EQ(SceneTarget<CSwitchToSceneBehavior>(m_pStrip, 1), "Pier10");
    EXPECT_EQ(static_cast<CSwitchToMapBehavior&>(*m_pMainButton->GetBehaviors()[1]).DestMapName,
              "");
    const wxString after = Written();
    EXPECT_NE(after.Find("<DestSceneName/>"), wxNOT_FOUND) << after;
    // This search respects case, so it covers the links created as Pier; the strip's lower-case
    // link was checked in the model above.
    EXPECT_EQ(after.Find("<DestSceneName>Pier</DestSceneName>"), wxNOT_FOUND) << after;
}
