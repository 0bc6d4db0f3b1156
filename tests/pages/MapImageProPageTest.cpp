// The map page in the main frame: the transition written into every selected map, the
// name of one map checked across the project, the size only shown.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CMapImageProPage.h"
#include "support/ModalAnswerer.h"
#include "widgets/CComboBoxCtrl.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

namespace
{
// Drives the map page the way a user would and then reads the result back from the map models.
// SetUp adds a second map beside the project's first one and selects the first, which brings up
// the page. SelectMaps changes the selection in the model and tells the observers, so that the
// page reloads; ChooseTransition sends the page a choice event; ExpectWritten checks the traces of
// a write and wipes them for the next step. The order matters: a model value set directly reaches
// the page's fields only with the next SelectMaps.
class MapImageProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this return the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        m_pFloor = m_pDoc->m_pMapSetModel->GetMaps().front();
        ASSERT_EQ(m_pFloor->GetName(), "Floor1");
        m_pCellar = new CMap;
        m_pCellar->SetMapName("Cellar");
        // Differs from the items the tests choose (0, 1 and 2), so a write that wrongly reaches
        // this map shows up.
        m_pCellar->m_nTransition = 3;
        m_pDoc->m_pMapSetModel->AddMap(m_pCellar);
        // Set before the selection, because the page takes the size it shows from the map when it
        // loads.
        m_pFloor->m_nWidth = 640;
        m_pFloor->m_nHeight = 480;
        SelectMaps({m_pFloor});
        m_pPage = dynamic_cast<CMapImageProPage*>(m_pPanel->GetPropertyPage()->GetPage(PROP_MAP));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // Clears what the setup itself marked, so that IsModified later speaks only for the test's
        // own edits.
        m_pDoc->Modify(false);
    }

    // The first map is selected with add false to begin a new selection, the others with true to
    // extend it. The event goes out once, after the last map, so the page never loads a half-made
    // selection. An empty list leaves the selection alone and only sends the event.
    void SelectMaps(const std::vector<CMap*>& maps)
    {
        bool add = false;
        for (CMap* map : maps)
        {
            m_pDoc->m_pMapSetModel->SetSelectMap(map, add);
            add = true;
        }
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAP_SELECTED);
    }
    void ChooseTransition(int item)
    {
        wxChoice* choice = m_pPage->GetTransitionChoice();
        // SetSelection sends no event in wxWidgets, so the choice event is built and processed by
        // hand.
        choice->SetSelection(item);
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(item);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }
    // A write marks the project modified, records no undo step and tells the others.
    void ExpectWritten()
    {
        EXPECT_TRUE(m_pDoc->IsModified());
        // Both histories are checked, the one behind Commands() and the map's own processor, since
        // a step in either would make the edit undoable.
        EXPECT_EQ(Commands(), 0u);
        EXPECT_EQ(m_pFloor->m_pCommandProcessor->GetCommands().GetCount(), 0u);
        EXPECT_TRUE(m_recorder.Saw(EVENT_MAP_CHANGED));
        // Resetting both traces lets a test call this repeatedly, each call answering for the
        // edits since the one before.
        m_pDoc->Modify(false);
        m_recorder.m_events.clear();
    }

    CMap* m_pFloor = nullptr;
    CMap* m_pCellar = nullptr;
    CMapImageProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(MapImageProPageTest, TransitionIsWrittenIntoEverySelectedMap)
{
    EXPECT_EQ(m_pPage->GetWidthField()->GetValue(), "640");
    EXPECT_EQ(m_pPage->GetHeightField()->GetValue(), "480");
    EXPECT_FALSE(m_pPage->GetWidthField()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetHeightField()->IsEnabled());

    for (const bool two : {false, true})
    {
        SCOPED_TRACE(two ? "two maps" : "one map");
        // The second pass must start from known values, whatever the first pass left in this map.
        m_pCellar->m_nTransition = 3;
        m_pCellar->m_nTransitionTimer = 2;
        SelectMaps(two ? std::vector<CMap*>{m_pFloor, m_pCellar} : std::vector<CMap*>{m_pFloor});
        // A name belongs to one map, so the field is locked for two; it still shows the first
        // selected map's name.
        EXPECT_EQ(m_pPage->GetNameField()->IsEnabled(), !two);
        EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Floor1");
        std::vector<CMap*> written = {m_pFloor};
        if (two)
            written.push_back(m_pCellar);

        // ChangeValue sends no event, so the 5 waits in the field until the transition choice
        // writes both values together.
        m_pPage->GetDurationField()->ChangeValue("5");
        ChooseTransition(2);
        for (const CMap* map : written)
        {
            EXPECT_EQ(map->m_nTransition, 2);
            EXPECT_EQ(map->m_nTransitionTimer, 5);
        }
        EXPECT_EQ(m_pCellar->m_nTransition, two ? 2 : 3);
        EXPECT_EQ(m_pFloor->GetName(), "Floor1");
        EXPECT_EQ(m_pCellar->GetName(), "Cellar");
        ExpectWritten();

        ChooseTransition(0);
        EXPECT_FALSE(m_pPage->GetDurationField()->IsEnabled());
        for (const CMap* map : written)
            EXPECT_EQ(map->m_nTransitionTimer, 5) << "the duration shown is still written";
        ChooseTransition(1);
        EXPECT_TRUE(m_pPage->GetDurationField()->IsEnabled());

        // The order counts: the first four texts fall back to the 5 written above, while "-3" is a
        // whole number and replaces it. Placed earlier, it would turn the fallback of the later
        // cases into -3.
        struct Case
        {
            const char* typed;
            int stored;
        };
        // A text that is no whole number goes back to the duration the field held.
        for (const Case& c : {Case{"", 5}, Case{"12-", 5}, Case{"-", 5}, Case{"1.5", 5},
                              Case{"-3", -3}})
        {
            m_pPage->GetDurationField()->ChangeValue(c.typed);
            Leave(m_pPage->GetDurationField());
            EXPECT_EQ(m_pPage->GetDurationField()->GetValue(), wxString::Format("%d", c.stored));
            for (const CMap* map : written)
                EXPECT_EQ(map->m_nTransitionTimer, c.stored) << '"' << c.typed << '"';
        }
        ExpectWritten();
        SelectMaps({m_pFloor});
        EXPECT_EQ(m_pPage->GetDurationField()->GetValue(), "-3") << "shown after the reload";
    }
}

TEST_F(MapImageProPageTest, RenameIsCheckedAcrossTheProjectAndMovesReferences)
{
    struct Case
    {
        const char* name;
        const char* message; // null: the field's own refusal
    };
    // "cellar" collides with the map added as "Cellar", so names are compared without regard to
    // case, and the message quotes the name as typed.
    const Case refused[] = {
        {"cellar", "Name \"cellar\" already exists. Please specify a different name."},
        {"PIER", "Name \"PIER\" already exists. Please specify a different name."},
        {"InfoWindow", "Name \"InfoWindow\" already exists. Please specify a different name."},
        {"radar0", "Name \"radar0\" already exists. Please specify a different name."},
        {"", "You must type a name."},
        {"Floor-1", nullptr},
    };
    for (const Case& c : refused)
    {
        // A new answerer for each case keeps the count of shown messages at one; no answer left
        // pending proves that the message really opened.
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        m_pPage->GetNameField()->ChangeValue(c.name);
        Leave(m_pPage->GetNameField());
        EXPECT_EQ(answers.GetPending(), 0u) << c.name;
        ASSERT_EQ(answers.GetShown().size(), 1u) << c.name;
        if (c.message)
        {
            EXPECT_EQ(answers.GetShown()[0].m_strMessage, c.message);
            EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
            EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Floor1") << "back to the name";
        }
        EXPECT_EQ(m_pFloor->GetName(), "Floor1") << c.name;
    }
    EXPECT_FALSE(m_pDoc->IsModified());

    CScene* scene = m_pDoc->m_pSceneSetModel->GetScenes().front();
    // Spelled unlike the map's "Floor1", so the reference can follow the renames only if it is
    // matched without regard to case.
    scene->m_strMapIndex = "floor1";
    auto* combo = static_cast<CComboBoxCtrl*>(Place(new CComboBoxCtrl));
    // The test shares ownership of the entry with the combo box, so it can read the name after the
    // rename.
    auto entry = std::make_shared<CThumbData>();
    entry->m_strName = "Floor1";
    combo->m_dataSet.push_back(entry);

    m_recorder.m_events.clear();
    // The only map this name matches is the one being renamed, which must not count as a
    // duplicate.
    m_pPage->GetNameField()->ChangeValue("FLOOR1");
    Leave(m_pPage->GetNameField());
    EXPECT_EQ(m_pFloor->GetName(), "FLOOR1") << "its own name in another case";
    ExpectWritten();

    m_pPage->GetNameField()->ChangeValue("Ground");
    Leave(m_pPage->GetNameField());
    EXPECT_EQ(m_pFloor->GetName(), "Ground");
    EXPECT_EQ(scene->m_strMapIndex, "Ground");
    EXPECT_EQ(entry->m_strName, "Ground");
    ExpectWritten();
}
