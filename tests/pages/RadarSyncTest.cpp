// The radar page's sync button: whether a scene is left for the radar, what the content
// dialog is handed, and the confirmed binding applied as one undoable step that also
// moves the scenes' radar marks.
#include "pages/RadarPageFixture.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/QuillmereView.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "pages/CRadarProPage.h"
#include "pages/CSetRadarContentDlg.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "widgets/CRadarCtrl.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
class RadarSyncTest : public RadarPageFixture
{
protected:
    // Presses the sync button; `answers` must answer what it opens.
    void Sync(ModalAnswerer& answers)
    {
        EXPECT_TRUE(::Press(m_pRadarPage->GetSyncButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // Answers the content dialog with `drive`, which acts as the user and gives the result.
    static void Answer(ModalAnswerer& answers, std::function<int(CSetRadarContentDlg&)> drive)
    {
        answers.Answer([drive](wxDialog* shown) {
            auto* dialog = dynamic_cast<CSetRadarContentDlg*>(shown);
            EXPECT_NE(dialog, nullptr);
            return dialog ? drive(*dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    // Whether the sync button opens the dialog (true) or gives the message (false); the
    // dialog is cancelled.
    bool Opens()
    {
        ModalAnswerer answers;
        bool opened = false;
        answers.Answer([&opened](wxDialog* shown) {
            opened = dynamic_cast<CSetRadarContentDlg*>(shown) != nullptr;
            return static_cast<int>(opened ? wxID_CANCEL : wxID_OK);
        });
        Sync(answers);
        if (!opened)
        {
            EXPECT_EQ(answers.GetShown().size(), 1u);
            EXPECT_EQ(answers.GetShown().back().m_strMessage,
                      "Please add scene at List -> Scene. ");
        }
        return opened;
    }
    // The scenes' radar marks in scene order.
    std::vector<bool> Marks() const
    {
        std::vector<bool> marks;
        for (const CScene* scene : m_pDoc->m_pSceneSetModel->GetScenes())
            marks.push_back(scene->m_bRadarLinked);
        return marks;
    }
    // Leaves only the scenes of these names.
    void KeepScenes(const std::vector<wxString>& names)
    {
        const CSceneArray scenes = m_pDoc->m_pSceneSetModel->GetScenes();
        for (CScene* scene : scenes)
            if (std::find(names.begin(), names.end(), scene->GetName()) == names.end())
                m_pDoc->m_pSceneSetModel->DelScene(scene);
    }
};
} // namespace

TEST_F(RadarSyncTest, DialogOpensOnlyWhileAFreeSceneOrTheRadarsOwnIsLeft)
{
    // Only "Pier" is left, and "Radar0" on the first map is bound to it.
    KeepScenes({"Pier"});
    EditMap(1);
    Show("Radar2");
    EXPECT_FALSE(Opens()) << "its scene is gone and Pier is taken";
    EditMap(0);
    Show("Radar1");
    EXPECT_FALSE(Opens());
    Show("Radar0");
    EXPECT_TRUE(Opens()) << "bound to Pier itself";
    EditOnlineMap();
    Show("WebRadar");
    EXPECT_TRUE(Opens()) << "the maps' radars do not count on the online map";

    KeepScenes({});
    EditMap(0);
    Show("Radar1");
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(RadarSyncTest, DialogIsHandedThePagesValues)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar1");
    ModalAnswerer answers;
    Answer(answers, [](CSetRadarContentDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Content");
        EXPECT_EQ(dialog.m_scanAreaColour, wxColour(91, 129, 168));
        EXPECT_EQ(dialog.m_linkScene, "");
        EXPECT_EQ(dialog.m_linkScenePan, 15.5);
        EXPECT_EQ(dialog.m_linkSceneTilt, -5.0);
        EXPECT_EQ(dialog.m_linkSceneFov, 80.0);
        EXPECT_EQ(dialog.m_radarAngle, 45.0);
        // Radar1 spans 200, 60, 20, 20.
        EXPECT_EQ(dialog.m_radarScanArea, wxRect(150, 20, 120, 100));
        EXPECT_EQ(dialog.m_radarHotArea, wxRect(195, 58, 30, 24));
        // A colour marker hands its freshly drawn normal picture.
        EXPECT_EQ(dialog.m_markerImage, "DImage/Radar1_radar1.png");
        EXPECT_FALSE(dialog.m_mapImage.IsOk()) << "the dialog takes the map's own picture";
        return static_cast<int>(wxID_CANCEL);
    });
    Sync(answers);
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("DImage/Radar1_radar1.png")));
    EXPECT_EQ(radar->m_strLinkScene, "");
    EXPECT_EQ(Steps(), 0u) << "cancel changes nothing";
    EXPECT_FALSE(m_pDoc->IsModified());

    Show("Radar0");
    ModalAnswerer pictured;
    Answer(pictured, [](CSetRadarContentDlg& dialog) {
        EXPECT_EQ(dialog.m_linkScene, "Pier");
        EXPECT_EQ(dialog.m_markerImage, kMainDir + "radar1.png");
        return static_cast<int>(wxID_CANCEL);
    });
    Sync(pictured);

    // On the online map the dialog is given the map's picture.
    EditOnlineMap();
    Show("WebRadar");
    ModalAnswerer online;
    Answer(online, [](CSetRadarContentDlg& dialog) {
        EXPECT_TRUE(dialog.m_mapImage.IsOk());
        EXPECT_EQ(dialog.m_mapImage.GetSize(), CGoogleMapCtrl::GetSnapshot().GetSize());
        return static_cast<int>(wxID_CANCEL);
    });
    Sync(online);
}

TEST_F(RadarSyncTest, ConfirmedSceneIsBoundInOneStepThatUndoAndDeleteTakeBack)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar1");
    const std::vector<bool> before = Marks();
    EXPECT_EQ(before, (std::vector<bool>{true, false, false, false}));
    ModalAnswerer answers;
    Answer(answers, [](CSetRadarContentDlg& dialog) {
        // What the user set in the dialog.
        dialog.m_linkScene = "Lighthouse";
        dialog.m_linkScenePan = 33.0;
        dialog.m_linkSceneTilt = 4.0;
        dialog.m_linkSceneFov = 70.0;
        dialog.m_radarAngle = 120.0;
        dialog.m_radarScanArea = wxRect(140, 10, 140, 120);
        dialog.m_radarHotArea = wxRect(190, 50, 40, 40);
        return static_cast<int>(wxID_OK);
    });
    Sync(answers);
    const auto expectBound = [&] {
        EXPECT_EQ(radar->m_strLinkScene, "Lighthouse");
        EXPECT_EQ(radar->m_dLinkPan, 33.0);
        EXPECT_EQ(radar->m_dLinkTilt, 4.0);
        EXPECT_EQ(radar->m_dLinkFov, 70.0);
        EXPECT_EQ(radar->m_dRadarAngle, 120.0);
        EXPECT_EQ(radar->m_rectScanArea, wxRect(140, 10, 140, 120));
        EXPECT_EQ(radar->m_rectHotArea, wxRect(190, 50, 40, 40));
        EXPECT_EQ(radar->m_tooltip.m_strHint, "Lighthouse");
        EXPECT_EQ(m_pRadarPage->GetSyncField()->GetValue(), "Lighthouse");
        EXPECT_EQ(Marks(), (std::vector<bool>{true, true, false, false}));
    };
    expectBound();
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(radar->m_strLinkScene, "");
    EXPECT_EQ(radar->m_dLinkPan, 15.5);
    EXPECT_EQ(radar->m_dRadarAngle, 45.0);
    EXPECT_EQ(radar->m_rectHotArea.GetSize(), wxSize(30, 24));
    EXPECT_EQ(radar->m_rectScanArea.GetSize(), wxSize(120, 100));
    EXPECT_EQ(radar->m_tooltip.m_strHint, "Entrance");
    EXPECT_EQ(m_pRadarPage->GetSyncField()->GetValue(), "None");
    EXPECT_EQ(Marks(), before);
    ASSERT_TRUE(Undo().Redo());
    expectBound();

    // Deleting the radar frees its scene; undoing the deletion takes it again.
    m_pView->Delete();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false}));
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(RadarSyncTest, RebindingFreesThePreviousScene)
{
    EditMap(0);
    CRadarCtrl* radar = Show("Radar0");
    ModalAnswerer answers;
    Answer(answers, [](CSetRadarContentDlg& dialog) {
        dialog.m_linkScene = "Deck";
        return static_cast<int>(wxID_OK);
    });
    Sync(answers);
    EXPECT_EQ(radar->m_strLinkScene, "Deck");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(radar->m_strLinkScene, "Pier");
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false}));

    // A name that is no scene binds as confirmed but leaves the field and hint alone.
    Show("Radar0");
    ModalAnswerer unknown;
    Answer(unknown, [](CSetRadarContentDlg& dialog) {
        dialog.m_linkScene = "Nowhere";
        return static_cast<int>(wxID_OK);
    });
    Sync(unknown);
    EXPECT_EQ(radar->m_strLinkScene, "Nowhere");
    EXPECT_EQ(radar->m_tooltip.m_strHint, "Pier");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, false}));
}
