/*
 * Drives the dialogs that link a button or hotspot to another scene or map, and checks what they
 * offer, refuse and hand back. The fixture gives the first scene a block picture and a known
 * opening view, and the tests build their dialogs from its list of scene names. Stored values go
 * in through SetBehavior, controls are changed while ShowAndDrive runs the dialog, and results
 * come out through GetBehavior after OK. What is selected in the scene's layer when a dialog is
 * built decides which effects it lists.
 */
#include "DialogDriving.h"
#include "PopupFixture.h"

#include "PanoGLView/PanoFixture.h"
#include "actions/CActSimpleSwitchDlg.h"
#include "actions/CActSwitchToMapDlg.h"
#include "actions/CActSwitchToSceneDlg.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// The sample tour whose scene "Pier" has 30-degree blocks (12 x 6) for a picture, opens
// at pan 20, tilt 20 with a narrow view, and is the scene being edited with its hotspot
// selected.
class SwitchToSceneDlgTest : public PopupFixture
{
protected:
    // Everything below reaches through m_pDoc, so the base fixture has to be set up first.
    void SetUp() override
    {
        PopupFixture::SetUp();
        const auto& scenes = m_pDoc->m_pSceneSetModel->GetScenes();
        ASSERT_FALSE(scenes.empty());
        m_pPier = scenes.front();
        ASSERT_EQ(m_pPier->GetName(), "Pier");
        m_pPier->m_strImage = PathOf("pier.png");
        // Both 1440 / 12 and 720 / 6 give square blocks of 120 pixels, and 360 / 12 gives the 30
        // degrees a block covers.
        ASSERT_TRUE(BlockPicture(1440, 720, 12, 6).SaveFile(m_pPier->m_strImage,
                                                            wxBITMAP_TYPE_PNG));
        // The tests expect these numbers back: pan 20 and field of view 30 as defaults of a fresh
        // link, 20 and 90 as the ends of two slider ranges.
        m_pPier->m_dPanInit = 20;
        m_pPier->m_dTiltInit = 20;
        m_pPier->m_dFovInit = 30;
        m_pPier->m_dFovMin = 20;
        m_pPier->m_dFovMax = 90;
        m_pDoc->m_pSceneSetModel->SetSelectScene(m_pPier, false);
        for (CScene* scene : scenes)
            m_names.Add(scene->GetName());
    }

    // Edits the scene's layer with its rectangular hotspot selected.
    CWidget* SelectHotspot()
    {
        auto* view = dynamic_cast<QuillmereView*>(m_pManager->GetCurrentView());
        EXPECT_NE(view, nullptr);
        CGraphDrawModel* layer = m_pPier->m_pGraphDrawModel.get();
        view->SetModel(layer);
        // The first widget of type 12 is taken. With none, the test is marked as failed and null
        // is returned, but the caller goes on running.
        for (CWidget* widget : layer->m_arrWidgets)
        {
            if (widget->GetType() == 12)
            {
                // Assigning the whole list drops any earlier selection, so exactly one widget is
                // selected, which is the condition for the walk effects.
                layer->m_arrSelected = {widget};
                return widget;
            }
        }
        ADD_FAILURE() << "no rectangular hotspot on the scene";
        return nullptr;
    }

    // Borrowed from the document's scene list; the fixture does not delete it.
    CScene* m_pPier = nullptr;
    // Names in the order of the scene list: the first is "Pier", and Last() gives a scene further
    // down when the tour has several.
    wxArrayString m_names;
};

// The cast is unchecked, so pass only a dialog that was built as a CActSwitchToSceneDlg.
CActSwitchToSceneDlg& Scene(wxDialog& d)
{
    return static_cast<CActSwitchToSceneDlg&>(d);
}

// Walks the children depth first, so a label inside a nested panel is found too. The label of the
// window passed in is not collected.
wxArrayString LabelsOf(const wxWindow& window)
{
    wxArrayString labels;
    for (const wxWindow* child : window.GetChildren())
    {
        if (dynamic_cast<const wxStaticText*>(child))
            labels.Add(child->GetLabel());
        for (const wxString& inner : LabelsOf(*child))
            labels.Add(inner);
    }
    return labels;
}
} // namespace

// The effect list is compared without and with a selected hotspot: 13 entries grow to 15 by "Walk
// Through" at position 3 and "Walk" at the end. The same dialog is then switched between effects
// to see the extra views come and go.
TEST_F(SwitchToSceneDlgTest, WalkEffectsOnlyForOneSelectedHotspotAndTheyShowTheWalkViews)
{
    {
        // This dialog lives in its own block, so it is gone before the selection changes.
        CActSwitchToSceneDlg dialog(nullptr, m_names);
        EXPECT_EQ(dialog.GetEffectChoice()->GetCount(), 13u) << "a button's action";
        EXPECT_EQ(dialog.GetEffectChoice()->FindString("Walk"), wxNOT_FOUND);
    }
    SelectHotspot();
    // Built after SelectHotspot on purpose: the selection has to stand when the dialog fills its
    // list.
    CActSwitchToSceneDlg dialog(nullptr, m_names);
    wxChoice* effects = dialog.GetEffectChoice();
    ASSERT_EQ(effects->GetCount(), 15u);
    EXPECT_EQ(effects->GetString(3), "Walk Through");
    EXPECT_EQ(effects->GetString(14), "Walk");
    EXPECT_FALSE(dialog.GetPreview(1)->IsShown());

    // Measured while the walk views are hidden; choosing "None" later has to bring back exactly
    // this width.
    const int narrow = dialog.GetSize().x;
    Choose(effects, "Walk");
    EXPECT_TRUE(dialog.GetPreview(1)->IsShown());
    // The first index is the preview and the second the value, both from zero: pan, tilt, field of
    // view. So 2, 2 is the field of view of the third preview.
    EXPECT_TRUE(dialog.GetField(2, 2)->IsShown());
    EXPECT_TRUE(dialog.GetNote()->GetLabel().StartsWith("The third window"));
    EXPECT_GT(dialog.GetSize().x, narrow) << "the dialog grows to the walk views";
    Choose(effects, "Walk Through");
    EXPECT_TRUE(dialog.GetNote()->GetLabel().StartsWith("Note: Set the initial"));
    Choose(effects, "None");
    EXPECT_FALSE(dialog.GetPreview(2)->IsShown());
    EXPECT_FALSE(dialog.GetDurationCtrl()->IsEnabled());
    EXPECT_EQ(dialog.GetSize().x, narrow);
    Choose(effects, "Blinds");
    EXPECT_TRUE(dialog.GetDurationCtrl()->IsEnabled());

    // Previews 2 and 3 span the scene's FOV limits; preview 1 keeps 10..120.
    auto range = [&dialog](int preview) {
        // The slider holds its range apart from an offset, and only the sum of both is the field
        // of view to compare.
        const wxSliderButton* slider = dialog.GetSlider(preview, 2);
        return std::make_pair(slider->getMinRange() + slider->getOffset(),
                              slider->getMaxRange() + slider->getOffset());
    };
    // The index counts from zero, so 1 and 2 are the previews numbered 2 and 3.
    EXPECT_EQ(range(1), std::make_pair(20, 90));
    EXPECT_EQ(range(2), std::make_pair(20, 90));
    EXPECT_EQ(range(0), std::make_pair(10, 120));
}

// OK is pressed once for each bad text in the same open dialog. A refusal has to leave the dialog
// running and the text untouched, otherwise the next round would not start from the same state.
TEST_F(SwitchToSceneDlgTest, DurationsThatAreNoWholeSecondsFrom1To100AreRefusedAsTyped)
{
    CSwitchToSceneBehavior link;
    CActSwitchToSceneDlg dialog(nullptr, m_names);
    const int answer = ShowAndDrive(dialog, [](wxDialog& d) {
        wxTextCtrl* duration = Scene(d).GetDurationCtrl();
        EXPECT_EQ(duration->GetValue(), "2");
        // One text for each way to fail: a fraction, trailing letters, a negative number, the
        // values just below and above the range, and nothing at all.
        for (const char* bad : {"3.5", "2x", "-5", "0", "101", ""})
        {
            // A new answerer for each text, so GetShown holds the messages of this round alone.
            ModalAnswerer refusal;
            refusal.Answer(wxID_OK);
            Type(duration, bad);
            EXPECT_FALSE(PressOK(d)) << bad;
            EXPECT_EQ(duration->GetValue(), bad) << "nothing replaces what was typed";
            // This check is needed beside the loop below, which would pass without a single
            // comparison if no message had been shown.
            EXPECT_EQ(refusal.GetPending(), 0u) << bad << ": the refusal was told";
            for (const ModalAnswerer::Shown& shown : refusal.GetShown())
                EXPECT_EQ(shown.m_strMessage,
                          "Transition Duration: please enter a whole number from 1 to 100.")
                    << bad;
        }
        // Spaces around the number are accepted, and 100 is the upper end of the range, so this
        // has to come out as 100.
        Type(duration, " 100 ");
        return PressOK(d);
    });
    EXPECT_EQ(answer, wxID_OK);
    dialog.GetBehavior(link);
    EXPECT_EQ(link.DestTransitionTime, 100);
    // Nothing but the duration was touched, so the rest are the defaults: the first scene, the
    // first effect offered and the scene's opening view of pan 20 and field of view 30.
    EXPECT_EQ(link.DestSceneName, "Pier");
    EXPECT_EQ(link.DestTransitionEffect, "Fade In & Fade Out");
    EXPECT_EQ(link.SrcPan1, 20);
    EXPECT_EQ(link.SrcFov2, 30);
}

// The pans, tilts and fields of view all differ from each other, so a value that lands in the
// wrong preview or field shows up in the final comparison.
TEST_F(SwitchToSceneDlgTest, AStoredLinkComesBackWithAllItsValues)
{
    CSwitchToSceneBehavior stored;
    stored.DestSceneName = m_names.Last();
    stored.DestTransitionEffect = "Spin";
    stored.DestTransitionTime = 5;
    stored.SrcPan1 = -30;
    stored.SrcTilt1 = 10;
    stored.SrcFov1 = 60;
    stored.SrcPan2 = 40;
    stored.SrcTilt2 = -5;
    stored.SrcFov2 = 50;
    stored.SrcPan3 = 100;
    stored.SrcTilt3 = 15;
    stored.SrcFov3 = 70;
    stored.ImgViewOption1 = "ActualSize";
    CSwitchToSceneBehavior result;
    CActSwitchToSceneDlg dialog(nullptr, m_names);
    dialog.SetBehavior(&stored);
    ShowAndDrive(dialog, [this](wxDialog& d) {
        auto& scene = Scene(d);
        EXPECT_EQ(scene.GetSceneChoice()->GetStringSelection(), m_names.Last());
        EXPECT_EQ(scene.GetEffectChoice()->GetStringSelection(), "Spin");
        EXPECT_EQ(scene.GetField(0, 0)->GetValue(), "-30");
        EXPECT_EQ(scene.GetField(2, 2)->GetValue(), "70");
        return PressOK(d);
    });
    dialog.GetBehavior(result);
    // Index is carried over by hand, which leaves the other members for the comparison to judge.
    result.Index = stored.Index;
    EXPECT_EQ(result, stored);
}

// A link stored without a transition has no duration the field takes: it opens showing the
// field's own 2, which OK takes, in both link dialogs.
TEST_F(SwitchToSceneDlgTest, AStoredDurationTheFieldWouldRefuseOpensAsTwo)
{
    // Both sides of the range 1 to 100 are covered: 0 and -1 below it, 101 above it.
    for (const int stored : {0, -1, 101})
    {
        CSwitchToSceneBehavior sceneLink;
        sceneLink.DestSceneName = m_names.Last();
        sceneLink.DestTransitionTime = stored;
        CActSwitchToSceneDlg scene(nullptr, m_names);
        scene.SetBehavior(&sceneLink);
        CSwitchToMapBehavior mapLink;
        mapLink.DestTransitionTime = stored;
        CActSwitchToMapDlg map(nullptr, wxID_ANY, "Link to Map");
        // The map dialog gets its names through a member, filled before SetBehavior. The temporary
        // vector lives until the end of the statement, long enough for its one string to be
        // copied.
        map.m_arrMapNames = wxArrayString(1, std::vector<wxString>{"North"}.data());
        map.SetBehavior(&mapLink);
        for (wxDialog* dialog : {static_cast<wxDialog*>(&scene), static_cast<wxDialog*>(&map)})
        {
            const int answer = ShowAndDrive(*dialog, [&](wxDialog& d) {
                // One function drives both dialogs; the address of the dialog tells which duration
                // field to read.
                const wxTextCtrl* duration = &d == &scene ? scene.GetDurationCtrl()
                                                          : map.GetDurationCtrl();
                EXPECT_EQ(duration->GetValue(), "2") << "stored " << stored;
                return PressOK(d);
            });
            EXPECT_EQ(answer, wxID_OK) << "stored " << stored;
        }
        // The links still hold the stored value here, so reading 2 afterwards proves that OK wrote
        // the duration shown.
        scene.GetBehavior(sceneLink);
        map.GetBehavior(mapLink);
        EXPECT_EQ(sceneLink.DestTransitionTime, 2);
        EXPECT_EQ(mapLink.DestTransitionTime, 2);
    }
}

TEST_F(SwitchToSceneDlgTest, EverySwitchDialogNamesItsDurationField)
{
    CActSwitchToSceneDlg scene(nullptr, m_names);
    CActSwitchToMapDlg map(nullptr, wxID_ANY, "Link to Map");
    CActSimpleSwitchDlg simple(nullptr, wxID_ANY, "Switch");
    // The element type is spelled out because the three pointers have different types and the loop
    // could not deduce a common one.
    for (const wxDialog* dialog : std::initializer_list<const wxDialog*>{&scene, &map, &simple})
    {
        const wxArrayString labels = LabelsOf(*dialog);
        // On failure the class name and all labels found are printed, as the loop alone would not
        // tell which dialog failed.
        EXPECT_NE(labels.Index("Transition Duration:"), wxNOT_FOUND)
            << dialog->GetClassInfo()->GetClassName() << ": " << wxJoin(labels, '|');
    }
}
