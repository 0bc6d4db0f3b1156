/*
 * Checks the order, selection, lookup, storage and notifications of a set of scenes. LetterScenes
 * gives scenes one-letter names, so a test can state an order as a short string: Fill builds the
 * set, S and Scenes turn letters back into pointers, and Order spells out the current sequence.
 * Scenes that live on the stack and were not added stand for foreign pointers, which the set must
 * tolerate.
 */
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// A set of scenes named by single letters, in the order given.
class LetterScenes
{
public:
    // Appends to what the set already holds. Letters should not repeat, because m_byName keeps
    // only the last scene for each letter.
    void Fill(const std::string& names)
    {
        for (char name : names)
        {
            auto* scene = new CScene;
            scene->SetSceneName(wxString(name));
            m_set.AddScene(scene);
            m_byName[name] = scene;
        }
    }
    // Throws for a letter that Fill was not given. The map is not updated by DelScene, so do not
    // ask for a scene after deleting it.
    CScene* S(char name) { return m_byName.at(name); }
    // Keeps the order and the repeats of the letters: "BB" gives the same pointer twice, as a
    // selection can.
    CSceneArray Scenes(const std::string& names)
    {
        CSceneArray scenes;
        for (char name : names)
            scenes.push_back(S(name));
        return scenes;
    }
    // Joins the names as they are, so a comparison with letters works only while no scene was
    // renamed. Scenes that came in through Read appear here too.
    std::string Order() const
    {
        std::string order;
        for (const CScene* scene : m_set.GetScenes())
            order += scene->GetName().ToStdString();
        return order;
    }
    // Adds the stored scenes to the set but not to m_byName, so S does not find them.
    void Read(const wxString& xml)
    {
        auto doc = ParseXml(xml);
        ASSERT_TRUE(doc);
        m_set.Read(doc->GetRoot());
    }

    CSceneSetModel m_set;
    // Holds the pointers that were given to m_set, for lookup only.
    std::map<char, CScene*> m_byName;
};

// Inherits the helpers so that tests can call them without an object name.
class SceneSet : public testing::Test, public LetterScenes
{
};
} // namespace

TEST_F(SceneSet, MoveToPlacesScenesBeforeOrAfterTheTarget)
{
    // A where of -1 puts the scenes before the target, 1 after it. For "EA" before C, taking both
    // out of ABCDE leaves BCD, and putting them in ahead of C in the order given makes BEACD.
    const struct
    {
        const char* moved;
        char target;
        int where;
        const char* expected;
    } cases[] = {
        {"BD", 'A', -1, "BDACE"}, // to the front
        {"BD", 'E', 1, "ACEBD"},  // to the end
        {"EA", 'C', -1, "BEACD"},
        {"DB", 'C', 1, "ACDBE"},  // the order given, not the set's
        {"B", 'C', -1, "ABCDE"},  // where it already stands
        {"C", 'B', 1, "ABCDE"},
        {"A", 'A', 1, "ABCDE"},   // target among the moved: nothing happens
        {"BB", 'D', 1, "ACDBE"},  // a scene selected twice moves once
    };
    for (const auto& c : cases)
    {
        // A new set for each row, since a move changes the order the next row would start from.
        LetterScenes fresh;
        fresh.Fill("ABCDE");
        CSceneArray moved = fresh.Scenes(c.moved);
        fresh.m_set.MoveTo(moved, fresh.S(c.target), c.where);
        EXPECT_EQ(c.expected, fresh.Order()) << c.moved << " " << c.target << " " << c.where;
    }
}

TEST_F(SceneSet, MoveToOutsideTheSetLosesNothing)
{
    Fill("ABC");
    CScene stranger;
    CSceneArray moved = Scenes("B");
    // With a target outside the set there is no place to insert, so the moved scene must stay
    // where it was.
    m_set.MoveTo(moved, &stranger, 1);
    EXPECT_EQ("ABC", Order());

    CSceneArray withStranger = Scenes("A");
    withStranger.push_back(&stranger);
    // The foreign scene is left out, while A still moves behind C.
    m_set.MoveTo(withStranger, S('C'), 1);
    EXPECT_EQ("BCA", Order());
    EXPECT_FALSE(m_set.GetScenes().Contains(&stranger));
}

TEST_F(SceneSet, MoveUpAndDownStopAtTheEnds)
{
    Fill("ABC");
    m_set.MoveUp(S('A'));
    m_set.MoveDown(S('C'));
    EXPECT_EQ("ABC", Order());
    // C moves one place up, ABC to ACB; then A moves one place down, ACB to CAB.
    m_set.MoveUp(S('C'));
    EXPECT_EQ("ACB", Order());
    m_set.MoveDown(S('A'));
    EXPECT_EQ("CAB", Order());
    CScene stranger;
    m_set.MoveUp(&stranger);
    m_set.MoveDown(&stranger);
    EXPECT_EQ("CAB", Order());
}

TEST_F(SceneSet, SelectionFollowsTheRules)
{
    Fill("ABC");
    CScene stranger;
    m_set.SetSelectScene(S('B'), false);
    // Adding a scene that is already selected gives a second entry, whereas a foreign scene is not
    // added.
    m_set.SetSelectScene(S('B'), true);
    m_set.SetSelectScene(&stranger, true);
    EXPECT_EQ(Scenes("BB"), m_set.GetSelection());
    EXPECT_EQ(S('B'), m_set.GetSelectScene());
    // Without adding, a foreign scene clears the selection.
    m_set.SetSelectScene(&stranger, false);
    EXPECT_EQ(nullptr, m_set.GetSelectScene());
}

TEST_F(SceneSet, DelSceneLeavesNoSelectionEntryBehind)
{
    Fill("ABC");
    m_set.SetSelectScene(S('B'), false);
    m_set.SetSelectScene(S('A'), true);
    // The selection is now B, A, B, so deleting B has to remove two entries that are not next to
    // each other.
    m_set.SetSelectScene(S('B'), true);
    m_set.DelScene(S('B'));
    EXPECT_EQ("AC", Order());
    EXPECT_EQ(Scenes("A"), m_set.GetSelection());

    m_set.DelScene(S('A'));
    // C is still in the set, but it does not become selected in place of the deleted scene.
    EXPECT_EQ(nullptr, m_set.GetSelectScene());
    CScene stranger;
    m_set.DelScene(&stranger); // not the set's: left alone
    EXPECT_EQ("C", Order());
}

TEST_F(SceneSet, FindsImportedPicturesAndNames)
{
    Fill("AB");
    S('A')->m_strImage = "scene/lobby.jpg";
    S('B')->SetSceneName("Garden");
    // A file matches by its full name against the scene's picture, or by its name without the
    // ending against the scene's name. "lobby.png" fails because the picture is a jpg, and
    // "garden.png" because case counts.
    EXPECT_EQ(S('A'), m_set.SceneExists("/home/user/pictures/lobby.jpg"));
    EXPECT_EQ(S('B'), m_set.SceneExists("/tmp/Garden.png"));
    EXPECT_EQ(nullptr, m_set.SceneExists("/tmp/garden.png"));
    EXPECT_EQ(nullptr, m_set.SceneExists("/tmp/lobby.png"));

    EXPECT_TRUE(m_set.SceneNameExists("Garden"));
    EXPECT_FALSE(m_set.SceneNameExists("garden"));
    // The empty name is taken only once some scene really has it, as the renaming of A below
    // shows.
    EXPECT_FALSE(m_set.SceneNameExists(""));
    S('A')->SetSceneName("");
    EXPECT_TRUE(m_set.SceneNameExists(""));
}

TEST_F(SceneSet, ReadAppendsSelectsTheFirstAndTellsTheObservers)
{
    // Created before Fill, so the single expected event also shows that AddScene sends none.
    EventRecorder recorder;
    Fill("A");
    Read("<SceneSet><Scene><Name>B</Name></Scene><Other/><Scene><Name>C</Name></Scene>"
         "</SceneSet>");
    EXPECT_EQ("ABC", Order());
    // The first scene of the whole set is selected, not the first one that was read.
    EXPECT_EQ(Scenes("A"), m_set.GetSelection());
    EXPECT_EQ(std::vector<Event_Type>{EVENT_SCENE_LIST_CHANGED}, recorder.m_events);
}

TEST_F(SceneSet, EmptyStoredSetStillTellsTheObservers)
{
    EventRecorder recorder;
    // Observers are told once even though no scene was added.
    Read("<SceneSet/>");
    EXPECT_EQ(nullptr, m_set.GetSelectScene());
    EXPECT_EQ(std::vector<Event_Type>{EVENT_SCENE_LIST_CHANGED}, recorder.m_events);
    EXPECT_EQ("<SceneSet/>", WrittenText(m_set));
}

TEST_F(SceneSet, TwoScenesOfOneNameBothLoad)
{
    LogCapture log;
    // A repeated name does not reject the second scene; the log mentions the name.
    Read("<SceneSet><Scene><Name>Hall</Name><Index>0</Index></Scene>"
         "<Scene><Name>Hall</Name><Index>1</Index></Scene></SceneSet>");
    ASSERT_EQ(2u, m_set.GetScenes().size());
    EXPECT_EQ(1, m_set.GetScenes()[1]->m_nIndex);
    EXPECT_TRUE(log.Contains("Hall"));
}

TEST_F(SceneSet, WholeSetOfEveryKindRoundTrips)
{
    wxXmlDocument file;
    ASSERT_TRUE(file.Load(wxString(QM_TEST_DATA_DIR) + "/scenes/every_kind.xml"));
    m_set.Read(file.GetRoot());
    ASSERT_EQ(4u, m_set.GetScenes().size());
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    // Frees the written tree at the end; the document keeps ownership of its own nodes.
    std::unique_ptr<wxXmlNode> owner(root);
    m_set.Write(root);
    EXPECT_EQ("", XmlDifference(file.GetRoot(), root->GetChildren()));
}

TEST_F(SceneSet, MoveToTracesTheOrderBeforeAndAfter)
{
    Fill("ABC");
    // Started after Fill, so that the captured lines are those of MoveTo alone.
    LogCapture log;
    CSceneArray moved = Scenes("C");
    m_set.MoveTo(moved, S('A'), -1);
    const std::vector<wxString> expected = {"MoveTo start", "A", "B", "C",
                                            "MoveTo end",   "C", "A", "B"};
    // Debug-level lines, each after its time stamp and level.
    std::vector<wxString> texts;
    for (const wxString& line : log.m_lines)
    {
        const int at = line.Find("Debug: ");
        ASSERT_NE(wxNOT_FOUND, at) << line;
        // 7 is the length of "Debug: ", so only the message itself is kept.
        texts.push_back(line.Mid(at + 7));
    }
    EXPECT_EQ(expected, texts);
}
