// The scene page in the main frame: what it writes into one or several selected scenes,
// the rename, the sound, the kind choice and the view settings of both kinds.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CSceneImageProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "support/TestCatalogue.h"
#include "widgets/CComboBoxCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/ffile.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using Page = CSceneImageProPage;

// Sets up two scenes of known kind and size, selects "Pier" and keeps the scene page at hand. The
// helpers send the events a user's action would send, since setting a control's value in code is
// silent. Page writes are judged by two things: the project's modified flag and the total of undo
// entries, which must stay at the number taken in SetUp.
class SceneImageProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // The base's ASSERT returns from the base only; without this check the code below would go
        // on with a document that may be missing.
        if (HasFatalFailure())
            return;
        for (CScene* scene : m_pDoc->m_pSceneSetModel->GetScenes())
        {
            if (scene->GetName() == "Pier")
                m_pPier = scene;
            if (scene->GetName() == "Lighthouse")
                m_pLighthouse = scene;
        }
        ASSERT_TRUE(m_pPier && m_pLighthouse);
        // The kinds differ on purpose, so a write into both scenes that also carried the kind over
        // would be noticed. The sizes are equal, so tests that need a difference make their own.
        m_pPier->m_nSceneType = SCENE_SPHERICAL;
        m_pLighthouse->m_nSceneType = SCENE_CUBIC;
        for (CScene* scene : {m_pPier, m_pLighthouse})
        {
            scene->m_nWidth = 800;
            scene->m_nHeight = 400;
        }
        CWidget* viewer = Named("SceneViewer");
        ASSERT_NE(viewer, nullptr);
        // The still image ranges are worked out from the viewer's size, so it is fixed here: 400
        // by 300 is what the expected numbers of the range test rest on.
        viewer->SetNormalWidgetRect(wxRect(0, 0, 400, 300));
        SelectScenes({m_pPier});
        m_pPage = dynamic_cast<Page*>(m_pPanel->GetPropertyPage()->GetPage(PROP_SCENE));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // The baseline is taken last, so that nothing done during the setup counts as a write of
        // the page.
        m_pDoc->Modify(false);
        m_nUndo = UndoEntries();
    }

    // The first scene replaces the old selection and the others are added to it. The page is told
    // once at the end, so it loads the full selection; the first scene is the one whose name it
    // shows.
    void SelectScenes(const std::vector<CScene*>& scenes)
    {
        bool add = false;
        for (CScene* scene : scenes)
        {
            m_pDoc->m_pSceneSetModel->SetSelectScene(scene, add);
            add = true;
        }
        Notify(EVENT_SCENE_SELECTED);
    }
    static void Notify(Event_Type event) { Singleton<QMSubject>::Get()->Notify(nullptr, event); }
    // SetSelection sends no event, so the choice event is built by hand with the item in it.
    static void Choose(wxChoice* choice, int item)
    {
        choice->SetSelection(item);
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(item);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }
    static void SpinTo(wxSpinCtrl* spin, int value)
    {
        spin->SetValue(value);
        wxSpinEvent spun(wxEVT_SPINCTRL, spin->GetId());
        spun.SetEventObject(spin);
        spun.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(spun);
    }
    wxSpinCtrl* Spin(Page::CentreSpin spin) const { return m_pPage->GetCentreSpin(spin); }
    wxTextCtrl* View(Page::ViewField field) const { return m_pPage->GetViewField(field); }
    // The slider stores its range shifted by an offset; adding it gives the limits in the units of
    // the field.
    std::pair<int, int> SliderRange(Page::ViewField field) const
    {
        const wxSliderButton* slider = m_pPage->GetViewSlider(field);
        return {slider->getMinRange() + slider->getOffset(),
                slider->getMaxRange() + slider->getOffset()};
    }
    // Every undo entry of the project's windows and scenes.
    size_t UndoEntries() const
    {
        // The scenes have command processors of their own, so the document's count alone would
        // miss an entry made in a scene.
        size_t entries = Commands();
        for (const CScene* scene : m_pDoc->m_pSceneSetModel->GetScenes())
            entries += scene->m_pCommandProcessor->GetCommands().GetCount();
        return entries;
    }
    // A write marks the project modified and leaves the undo history alone.
    void ExpectWritten()
    {
        EXPECT_TRUE(m_pDoc->IsModified());
        EXPECT_EQ(UndoEntries(), m_nUndo);
        // Clearing the flag lets the next call prove a write of its own.
        m_pDoc->Modify(false);
    }
    // Pan, tilt and field of view, each as start, minimum and maximum, cut to whole numbers. For a
    // still image the same nine values hold the centre's x, its y and the zoom.
    std::vector<int> ViewValues(const CScene& scene) const
    {
        return {int(scene.m_dPanInit),  int(scene.m_dPanMin),  int(scene.m_dPanMax),
                int(scene.m_dTiltInit), int(scene.m_dTiltMin), int(scene.m_dTiltMax),
                int(scene.m_dFovInit),  int(scene.m_dFovMin),  int(scene.m_dFovMax)};
    }

    CScene* m_pPier = nullptr;
    CScene* m_pLighthouse = nullptr;
    Page* m_pPage = nullptr;
    size_t m_nUndo = 0;
};
} // namespace

TEST_F(SceneImageProPageTest, CommonValuesAreWrittenIntoEverySelectedScene)
{
    for (const bool two : {false, true})
    {
        SCOPED_TRACE(two ? "two scenes" : "one scene");
        // Set again in each round, so that the round with one scene can show that the unselected
        // one is left alone.
        m_pLighthouse->m_strTransition = "Spin";
        SelectScenes(two ? std::vector<CScene*>{m_pPier, m_pLighthouse}
                         : std::vector<CScene*>{m_pPier});
        EXPECT_EQ(m_pPage->GetNameField()->IsEnabled(), !two);
        EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Pier");
        std::vector<CScene*> written = {m_pPier};
        if (two)
            written.push_back(m_pLighthouse);

        // ChangeValue is silent, so the 7 just stands in the field until the transition choice
        // below writes the page's common values together.
        m_pPage->GetDurationField()->ChangeValue("7");
        Choose(m_pPage->GetTransitionChoice(), 2);
        ExpectWritten();
        for (const CScene* scene : written)
        {
            EXPECT_EQ(scene->m_strTransition, "Blinds");
            EXPECT_EQ(scene->m_nTransitionTimer, 7);
        }
        EXPECT_EQ(m_pLighthouse->m_strTransition, two ? "Blinds" : "Spin");
        EXPECT_EQ(m_pPier->GetName(), "Pier");
        EXPECT_EQ(m_pLighthouse->GetName(), "Lighthouse");
        EXPECT_EQ(m_pPier->m_nSceneType, SCENE_SPHERICAL);
        EXPECT_EQ(m_pLighthouse->m_nSceneType, SCENE_CUBIC) << "the kinds stay";

        // Item 0 stands for no transition. It disables the duration field, but the number in it is
        // still part of the write.
        Choose(m_pPage->GetTransitionChoice(), 0);
        EXPECT_FALSE(m_pPage->GetDurationField()->IsEnabled());
        for (const CScene* scene : written)
        {
            EXPECT_EQ(scene->m_strTransition, "None");
            EXPECT_EQ(scene->m_nTransitionTimer, 7) << "the duration shown is still written";
        }
        // A real transition is chosen again so that the duration field is enabled for the typing
        // below.
        Choose(m_pPage->GetTransitionChoice(), 1);

        // The order of the cases matters. The first four fall back to the 7 held before; "-4" is a
        // valid number and becomes the held one, so the last text, too large for an int, falls
        // back to -4 and not to 7.
        struct Case
        {
            const char* typed;
            int stored;
        };
        // A text that is no whole number goes back to the duration the field held.
        for (const Case& c : {Case{"", 7}, Case{"12-", 7}, Case{"-", 7}, Case{"3.5", 7},
                              Case{"-4", -4}, Case{"99999999999", -4}})
        {
            Type(m_pPage->GetDurationField(), c.typed);
            for (const CScene* scene : written)
                EXPECT_EQ(scene->m_nTransitionTimer, c.stored) << '"' << c.typed << '"';
            // The field must show the value that was kept, not the refused text.
            EXPECT_EQ(m_pPage->GetDurationField()->GetValue(), wxString::Format("%d", c.stored))
                << "reloaded";
        }
        ExpectWritten();

        Choose(m_pPage->GetMapChoice(), 2);
        for (const CScene* scene : written)
            EXPECT_EQ(scene->m_strMapIndex, "Floor1");
        m_pPage->GetSpeedField()->ChangeValue("-35");
        // Reports a finished slider move. The speed goes with 0 here, while the view fields are
        // passed as their index plus one further down.
        m_pPage->OperateComplete(0, 0);
        for (const CScene* scene : written)
            EXPECT_EQ(scene->m_nRotateSpeed, -35);
        ExpectWritten();
    }
}

TEST_F(SceneImageProPageTest, KindChoiceWritesTheKindAndIsLockedInTheImmersiveView)
{
    SelectScenes({m_pPier, m_pLighthouse});
    // The kind's own value is used as the item number, so the choice has to list the kinds in the
    // order of their enum values.
    Choose(m_pPage->GetKindChoice(), SCENE_CYLINDRICAL);
    EXPECT_EQ(m_pPier->m_nSceneType, SCENE_CYLINDRICAL);
    EXPECT_EQ(m_pLighthouse->m_nSceneType, SCENE_CYLINDRICAL) << "chosen for both";
    ExpectWritten();

    Notify(EVENT_SCENE_IMMERSIVE_VIEW);
    EXPECT_FALSE(m_pPage->GetKindChoice()->IsEnabled());
    // Any write reloads the page, and a reload that set the controls afresh would unlock the kind
    // by mistake.
    Choose(m_pPage->GetTransitionChoice(), 3);
    EXPECT_FALSE(m_pPage->GetKindChoice()->IsEnabled()) << "through the reload";
    // A new selection ends the lock, unlike the reload above.
    Notify(EVENT_SCENE_SELECTED);
    EXPECT_TRUE(m_pPage->GetKindChoice()->IsEnabled());

    // Hidden, the page does not remember the immersive view.
    m_pPage->Hide();
    Singleton<QMSubject>::Get()->Notify(m_pPanel->GetPropertyPage(), EVENT_SCENE_IMMERSIVE_VIEW);
    m_pPage->Show();
    // This reload would show a remembered lock, since it does not clear one as a selection does.
    Notify(EVENT_SCENE_CHANGED);
    EXPECT_TRUE(m_pPage->GetKindChoice()->IsEnabled());
}

// Tries names that must be refused, then renames the scene with a combo box entry and a button
// action pointing at it, and last changes only the case of its name.
TEST_F(SceneImageProPageTest, RenameIsCheckedAcrossTheProjectAndMovesReferences)
{
    struct Case
    {
        const char* name;
        const char* message; // null: accepted
    };
    // Names are compared without regard to case and against more than scenes: "FLOOR1" collides
    // with the map "Floor1".
    const Case refused[] = {
        {"lighthouse", "Name \"lighthouse\" already exists. Please specify a different name."},
        {"FLOOR1", "Name \"FLOOR1\" already exists. Please specify a different name."},
        {"infowindow", "Name \"infowindow\" already exists. Please specify a different name."},
        {"topier", "Name \"topier\" already exists. Please specify a different name."},
        {"NEXT", "Name \"NEXT\" already exists. Please specify a different name."},
        {"", "You must type a name."},
        {"a/b", nullptr},
    };
    for (const Case& c : refused)
    {
        // The answer is queued before typing, because the message is modal and would otherwise
        // wait for a user.
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        Type(m_pPage->GetNameField(), c.name);
        EXPECT_EQ(answers.GetPending(), 0u) << c.name;
        ASSERT_EQ(answers.GetShown().size(), 1u) << c.name;
        // For "a/b" there is no text to compare, but a message is still expected and the scene
        // keeps its name.
        if (c.message)
        {
            EXPECT_EQ(answers.GetShown()[0].m_strMessage, c.message);
            EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
            EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Pier") << "back to the name";
        }
        EXPECT_EQ(m_pPier->GetName(), "Pier") << c.name;
    }
    // A refused name must not count as a change of the project.
    EXPECT_FALSE(m_pDoc->IsModified());

    auto* combo = static_cast<CComboBoxCtrl*>(Place(new CComboBoxCtrl));
    // The entry is shared with the combo box, so the new name can be read here after the rename.
    auto entry = std::make_shared<CThumbData>();
    entry->m_strName = "Pier";
    combo->m_dataSet.push_back(entry);
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = "Pier";
    // The button takes ownership of the action, so a plain pointer is kept for reading it later.
    auto* action = link.get();
    m_pButton->AddBehavior(std::move(link));

    // Events from the setup are dropped, so that the first one recorded belongs to the rename.
    m_recorder.m_events.clear();
    Type(m_pPage->GetNameField(), "Dock-2");
    EXPECT_EQ(m_pPier->GetName(), "Dock-2");
    EXPECT_EQ(entry->m_strName, "Dock-2");
    EXPECT_EQ(action->DestSceneName, "Dock-2");
    // Fatal, because the next two lines read the first two entries. Further events are allowed,
    // but these must come first and in this order.
    ASSERT_GE(m_recorder.m_events.size(), 2u);
    EXPECT_EQ(m_recorder.m_events[0], EVENT_SCENE_CHANGED);
    EXPECT_EQ(m_recorder.m_events[1], EVENT_SCENE_LIST_CHANGED);
    ExpectWritten();

    // The check has to leave out the scene itself, or a change of case would collide with its own
    // old name.
    Type(m_pPage->GetNameField(), "DOCK-2");
    EXPECT_EQ(m_pPier->GetName(), "DOCK-2") << "its own name in another case";
}

TEST_F(SceneImageProPageTest, PickedSoundIsCopiedIntoTheSoundFolder)
{
    const wxString outside = PathOf("outside/waves.mp3");
    ASSERT_TRUE(WriteFile("outside/waves.mp3", "ID3 not really a sound").size());
    for (const bool two : {false, true})
    {
        SCOPED_TRACE(two ? "two scenes" : "one scene");
        // Both sounds are reset in each round, so the second cannot pass on what the first one
        // wrote.
        m_pPier->m_strSound.clear();
        m_pLighthouse->m_strSound = "Sound/gulls.mp3";
        SelectScenes(two ? std::vector<CScene*>{m_pPier, m_pLighthouse}
                         : std::vector<CScene*>{m_pPier});
        ModalAnswerer answers;
        ChooseFile(answers, outside);
        ASSERT_TRUE(::Press(m_pPage->GetSoundPicker()->GetButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
        // The stored path is relative to the project. In the second round the copy from the first
        // is already there, and the same name is still expected.
        EXPECT_EQ(m_pPier->m_strSound, "Sound/waves.mp3");
        EXPECT_EQ(m_pLighthouse->m_strSound, two ? "Sound/waves.mp3" : "Sound/gulls.mp3");
        EXPECT_TRUE(FileUtilities::FilesEqual(outside, m_pDoc->ResolvePath("Sound/waves.mp3")));
        EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SOUND],
                  wxPathOnly(outside));
        EXPECT_EQ(m_pPage->GetSoundPicker()->GetPath(), "Sound/waves.mp3");
        ExpectWritten();
    }

    // Both scenes are still selected from the last round, so one tick has to reach the two of
    // them.
    m_pPage->GetLoopBox()->SetValue(true);
    wxCommandEvent ticked(wxEVT_CHECKBOX, m_pPage->GetLoopBox()->GetId());
    ticked.SetEventObject(m_pPage->GetLoopBox());
    m_pPage->GetLoopBox()->GetEventHandler()->ProcessEvent(ticked);
    EXPECT_TRUE(m_pPier->m_bLoop);
    EXPECT_TRUE(m_pLighthouse->m_bLoop);
}

TEST_F(SceneImageProPageTest, StillImageRangesFollowTheSceneViewer)
{
    Choose(m_pPage->GetKindChoice(), SCENE_STILL_IMAGE);
    EXPECT_EQ(m_pPier->m_nSceneType, SCENE_STILL_IMAGE);
    EXPECT_TRUE(Spin(Page::SPIN_ZOOM)->IsShown());
    EXPECT_FALSE(View(Page::PAN_INIT)->IsShown());
    struct Expected
    {
        Page::CentreSpin spin;
        int value, min, max;
    };
    auto expect = [this](std::initializer_list<Expected> rows) {
        for (const Expected& e : rows)
        {
            EXPECT_EQ(Spin(e.spin)->GetValue(), e.value) << e.spin;
            EXPECT_EQ(Spin(e.spin)->GetMin(), e.min) << e.spin;
            EXPECT_EQ(Spin(e.spin)->GetMax(), e.max) << e.spin;
        }
    };
    // At zoom 100 the viewer covers 400 by 300 image pixels, and the centre stays half of that
    // from each edge: x from 200 to 800 - 200 = 600, y from 150 to 400 - 150 = 250. The lowest
    // zoom of 50 is where the 800 wide image just fits the 400 wide viewer.
    expect({{Page::SPIN_ZOOM, 100, 50, 400},
            {Page::SPIN_X, 400, 200, 600},
            {Page::SPIN_Y, 200, 150, 250}});
    EXPECT_EQ(ViewValues(*m_pPier), (std::vector<int>{400, 200, 600, 200, 150, 250, 100, 50, 400}));
    ExpectWritten();

    SpinTo(Spin(Page::SPIN_ZOOM), 200);
    // At zoom 200 the viewer covers 200 by 150 image pixels, so the margins halve to 100 and 75: x
    // runs from 100 to 700 and y from 75 to 325. The centre itself does not move.
    expect({{Page::SPIN_X, 400, 100, 700}, {Page::SPIN_Y, 200, 75, 325}});
    EXPECT_EQ(ViewValues(*m_pPier), (std::vector<int>{400, 100, 700, 200, 75, 325, 200, 50, 400}));
    // 650 lies beyond the old limit of 600 but within the new 700, so it shows that the wider
    // range is in force.
    SpinTo(Spin(Page::SPIN_X), 650);
    EXPECT_EQ(m_pPier->m_dPanInit, 650);

    Choose(m_pPage->GetSizeModeChoice(), 1);
    EXPECT_EQ(m_pPier->m_strViewOption, "BestFit");
    // With the best fit the centre is not free to choose, so its spin control is locked until the
    // actual size is chosen again.
    EXPECT_FALSE(Spin(Page::SPIN_X)->IsEnabled());
    Choose(m_pPage->GetSizeModeChoice(), 0);
    EXPECT_EQ(m_pPier->m_strViewOption, "ActualSize");
    EXPECT_TRUE(Spin(Page::SPIN_X)->IsEnabled());

    Choose(m_pPage->GetKindChoice(), SCENE_SPHERICAL);
    EXPECT_TRUE(View(Page::PAN_INIT)->IsShown());
    EXPECT_FALSE(Spin(Page::SPIN_ZOOM)->IsShown());
    // Pixel positions such as 650 mean nothing as angles, so going back to a panorama replaces all
    // nine values by the preferred ones, in the order of ViewValues.
    const std::vector<int> preferences = {0, -180, 180, 0, -90, 90, 100, 10, 120};
    EXPECT_EQ(ViewValues(*m_pPier), preferences);
    for (int field = 0; field < Page::VIEW_FIELD_COUNT; ++field)
        EXPECT_EQ(View(Page::ViewField(field))->GetValue(),
                  wxString::Format("%d", preferences[field]));
    ExpectWritten();
}

// Narrower than its best size, a spin control has no room for its buttons and the toolkit
// reports a fault each time it lays the page out: the scrolling panel gives the page the
// room its still image group needs, with the digits of the ranges of a large image too.
TEST_F(SceneImageProPageTest, CentreSpinsHaveRoomForTheirWidestNumbers)
{
    for (const wxSize& image : {wxSize(800, 400), wxSize(16000, 12000)})
    {
        // Put back to a panorama in each round, so that choosing the still image is a real change
        // and lays the group out with the new size.
        m_pPier->m_nSceneType = SCENE_SPHERICAL;
        m_pPier->m_nWidth = image.x;
        m_pPier->m_nHeight = image.y;
        SelectScenes({m_pPier});
        Choose(m_pPage->GetKindChoice(), SCENE_STILL_IMAGE);
        for (Page::CentreSpin spin : {Page::SPIN_X, Page::SPIN_Y, Page::SPIN_ZOOM})
            EXPECT_GE(Spin(spin)->GetSize().x, Spin(spin)->GetBestSize().x)
                << spin << " " << image.x;
    }
}

TEST_F(SceneImageProPageTest, ImagesTooWideOrWithoutSizeLeaveTheRangesAlone)
{
    struct Case
    {
        int width, height;
    };
    // For the first case the fitting zoom is 400 / 50000, or 0.8 percent, which would be 0 as a
    // whole number. The other two have a side of zero, so no fitting zoom can be worked out at
    // all.
    for (const Case& c : {Case{50000, 100}, Case{0, 0}, Case{800, 0}})
    {
        m_pPier->m_nSceneType = SCENE_SPHERICAL;
        m_pPier->m_nWidth = c.width;
        m_pPier->m_nHeight = c.height;
        SelectScenes({m_pPier});
        Choose(m_pPage->GetKindChoice(), SCENE_STILL_IMAGE);
        EXPECT_EQ(m_pPier->m_nSceneType, SCENE_STILL_IMAGE);
        EXPECT_GE(Spin(Page::SPIN_ZOOM)->GetMin(), 1) << c.width << "x" << c.height;
        // The lowest zoom is the hardest case for the centre: the viewer then covers the most of
        // the image, and the margins could push the minimum above the maximum.
        SpinTo(Spin(Page::SPIN_ZOOM), Spin(Page::SPIN_ZOOM)->GetMin());
        EXPECT_LE(Spin(Page::SPIN_X)->GetMin(), Spin(Page::SPIN_X)->GetMax());
    }
}

TEST_F(SceneImageProPageTest, PanoramaLimitsAreStoredAsTyped)
{
    m_pPier->m_dPanMin = -90;
    m_pPier->m_dPanMax = 90;
    m_pPier->m_bPanFovType = false;
    // The limits were set on the scene directly, so it is selected again for the page to load
    // them.
    SelectScenes({m_pPier});
    // The slider for the starting pan is bounded by the scene's own limits, not by the full
    // circle.
    EXPECT_EQ(SliderRange(Page::PAN_INIT), std::make_pair(-90, 90));

    // Disabled by hand, so that the edit below can be seen to enable it.
    m_pPage->GetApplyButton()->Disable();
    View(Page::PAN_MIN)->ChangeValue("-200");
    m_pPage->OperateComplete(Page::PAN_MIN + 1, 0);
    // The slider ends at -180, but the typed -200 is stored as it is and the slider's range stays.
    EXPECT_EQ(m_pPier->m_dPanMin, -200);
    EXPECT_FALSE(m_pPier->m_bPanFovType) << "carried over";
    EXPECT_EQ(SliderRange(Page::PAN_MIN), std::make_pair(-180, 0));
    EXPECT_TRUE(m_pPage->GetApplyButton()->IsEnabled());
    const wxString fov = View(Page::FOV_INIT)->GetValue();
    View(Page::FOV_INIT)->ChangeValue("-");
    m_pPage->OperateComplete(Page::FOV_INIT + 1, 0);
    // A lone minus sign is no number, so the field goes back to its old text and the scene keeps
    // the value it shows.
    EXPECT_EQ(View(Page::FOV_INIT)->GetValue(), fov) << "no number goes back";
    EXPECT_EQ(wxString::Format("%d", int(m_pPier->m_dFovInit)), fov);
    ExpectWritten();

    m_recorder.m_events.clear();
    wxCommandEvent pressed(wxEVT_BUTTON, m_pPage->GetApplyButton()->GetId());
    pressed.SetEventObject(m_pPage->GetApplyButton());
    m_pPage->GetApplyButton()->GetEventHandler()->ProcessEvent(pressed);
    EXPECT_FALSE(m_pPage->GetApplyButton()->IsEnabled());
    // The whole list is compared, so the button must send this one event and no other.
    EXPECT_EQ(m_recorder.m_events, std::vector<int>{EVENT_SCENE_CHANGED});
    EXPECT_FALSE(m_pDoc->IsModified()) << "the button writes nothing";
}

TEST_F(SceneImageProPageTest, ScenesOfTwoKindsOrSizesKeepTheirViews)
{
    // With a panorama and a still image selected together, neither group of view settings applies
    // to both.
    m_pLighthouse->m_nSceneType = SCENE_STILL_IMAGE;
    // The groups are laid out again when the first scene's kind differs from the last.
    SelectScenes({m_pLighthouse});
    SelectScenes({m_pPier, m_pLighthouse});
    EXPECT_FALSE(View(Page::PAN_INIT)->IsShown());
    EXPECT_FALSE(Spin(Page::SPIN_ZOOM)->IsShown());
    const std::vector<int> before = ViewValues(*m_pLighthouse);
    // Typed into a hidden field, this must not slip into either scene when the transition choice
    // writes the common values.
    View(Page::PAN_INIT)->ChangeValue("33");
    Choose(m_pPage->GetTransitionChoice(), 4);
    EXPECT_EQ(m_pLighthouse->m_strTransition, "Spin");
    EXPECT_EQ(ViewValues(*m_pLighthouse), before);
    EXPECT_NE(m_pPier->m_dPanInit, 33);

    // Two still images of different sizes: only the size mode is shared.
    m_pPier->m_nSceneType = SCENE_STILL_IMAGE;
    m_pPier->m_strViewOption = "ActualSize";
    // A width of 1000 against 800 is enough: the centre ranges depend on the image's size, so they
    // cannot be shared.
    m_pLighthouse->m_nWidth = 1000;
    SelectScenes({m_pPier, m_pLighthouse});
    EXPECT_FALSE(Spin(Page::SPIN_X)->IsEnabled());
    // The mode does not depend on the size, so it reaches both scenes while the nine view values
    // stay as they were.
    Choose(m_pPage->GetSizeModeChoice(), 1);
    EXPECT_EQ(m_pLighthouse->m_strViewOption, "BestFit");
    EXPECT_EQ(ViewValues(*m_pLighthouse), before);
}

TEST_F(SceneImageProPageTest, LabelsAreStoredUntranslated)
{
    // "Best Fit" and "BestFit" have the same translation, so turning "Ajuster" back must find the
    // stored spelling and not the one with the space.
    TestInterfaceLanguage french("fr", {{"Blinds", "Stores"},
                                        {"Best Fit", "Ajuster"},
                                        {"BestFit", "Ajuster"},
                                        {"Still Image", "Image fixe"}});
    m_pPier->m_nSceneType = SCENE_STILL_IMAGE;
    // Labels are translated when the page is built.
    auto* page = new Page(m_pPanel->GetPropertyPage());
    // The page of the fixture was built before the translation and has English labels; hidden, it
    // leaves the work to the new one.
    m_pPage->Hide();
    SelectScenes({m_pPier});
    wxChoice* transition = page->GetTransitionChoice();
    // A missing label would give -1 as the item, so the test stops here instead of choosing
    // nothing.
    ASSERT_NE(transition->FindString("Stores"), wxNOT_FOUND);
    Choose(transition, transition->FindString("Stores"));
    wxChoice* mode = page->GetSizeModeChoice();
    ASSERT_NE(mode->FindString("Ajuster"), wxNOT_FOUND);
    Choose(mode, mode->FindString("Ajuster"));
    page->Destroy();
    ASSERT_TRUE(m_pDoc->WriteQMFile(PathOf("Saved.qm")));
    wxXmlDocument saved;
    ASSERT_TRUE(saved.Load(PathOf("Saved.qm")));
    wxString transitions, options;
    // Goes through siblings in the loop and through children by calling itself, which is why it is
    // a std::function: a lambda held by auto could not name itself. A null node ends it.
    std::function<void(const wxXmlNode*)> walk = [&](const wxXmlNode* node) {
        for (; node; node = node->GetNext())
        {
            if (node->GetName() == "Scene")
                for (const wxXmlNode* child = node->GetChildren(); child;
                     child = child->GetNext())
                {
                    if (child->GetName() == "SceneTransition")
                        transitions += child->GetNodeContent() + ";";
                    if (child->GetName() == "ViewOption")
                        options += child->GetNodeContent() + ";";
                }
            walk(node->GetChildren());
        }
    };
    walk(saved.GetRoot());
    // The texts are joined in scene order, so only the start is compared: it belongs to "Pier",
    // the scene that was edited.
    EXPECT_TRUE(transitions.StartsWith("Blinds;")) << transitions;
    EXPECT_TRUE(options.StartsWith("BestFit;")) << options;

    // A translation of ours read back from a file becomes the stored label again.
    wxXmlNode node(wxXML_ELEMENT_NODE, "Scene");
    // A node made with a parent is attached to it and freed by it, so the plain new needs no
    // delete.
    auto* effect = new wxXmlNode(&node, wxXML_ELEMENT_NODE, "SceneTransition");
    new wxXmlNode(effect, wxXML_TEXT_NODE, "", "Stores");
    auto* option = new wxXmlNode(&node, wxXML_ELEMENT_NODE, "ViewOption");
    new wxXmlNode(option, wxXML_TEXT_NODE, "", "Ajuster");
    CScene read;
    // The French labels are still in force here, which is what lets the reading recognise them.
    read.Read(&node);
    EXPECT_EQ(read.m_strTransition, "Blinds");
    EXPECT_EQ(read.m_strViewOption, "BestFit");
}
