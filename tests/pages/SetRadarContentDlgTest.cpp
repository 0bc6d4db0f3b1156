// The radar content dialog: the pan/direction pair, the scene list, the four modes and
// their coupling, the motion buttons and what OK, Cancel and Escape hand back.
#include "pages/CSetRadarContentDlg.h"

#include "PanoGLView/PanoFixture.h"
#include "PanoGLView/zqkUpdataTextEvent.h"
#include "actions/DialogDriving.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "pages/ContentDialogFixture.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "widgets/CRadarScanAreaEditCtrl.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cmath>
#include <functional>

namespace
{
// What the radar page hands the dialog and takes back after OK.
struct RadarValues
{
    wxColour m_colour{10, 200, 30};
    wxString m_linkScene;
    // The defaults match the readout "(0, 0, 100)" that the tests expect while no scene's view has
    // been shown.
    double m_pan = 0, m_tilt = 0, m_fov = 100, m_angle = 0;
    // This area and the hot area below share the centre (200, 150), which is also the middle of
    // the 400 x 300 map picture: 150 + 100 / 2 and 190 + 20 / 2 both give 200.
    wxRect m_scanArea{150, 100, 100, 100};
    wxRect m_hotArea{190, 140, 20, 20};
    // Goes into the dialog but is not read back after OK.
    wxString m_marker;
};

using Drive = std::function<int(CSetRadarContentDlg&)>;

// Opens the dialog as the page does; the members are read back only after OK. The
// dialog is on screen, filled by showing it, while `drive` works it.
int OpenRadar(RadarValues& values, const Drive& drive, wxBitmap onlineMap = wxBitmap())
{
    // The answer is queued before ShowModal, which would otherwise wait for a user.
    ModalAnswerer answers;
    answers.Answer([drive](wxDialog* shown) {
        auto* dialog = dynamic_cast<CSetRadarContentDlg*>(shown);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        // Showing the dialog fills its controls from the members set below, so those members have
        // to be assigned before ShowModal.
        dialog->Show();
        // The mouse helpers work with the editor's position and scrolling, so the editor has to be
        // on screen first.
        WaitUntilShown(dialog->m_scanAreaEdit);
        const int result = drive(*dialog);
        dialog->Hide();
        return result;
    });
    CSetRadarContentDlg dialog(nullptr, wxID_ANY, "Content", wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP |
                                   wxTAB_TRAVERSAL);
    // The default argument is an invalid bitmap, which stands for a radar on an ordinary map.
    if (onlineMap.IsOk())
        dialog.SetMapImage(onlineMap);
    dialog.m_scanAreaColour = values.m_colour;
    dialog.m_linkScene = values.m_linkScene;
    dialog.m_linkScenePan = values.m_pan;
    dialog.m_linkSceneTilt = values.m_tilt;
    dialog.m_linkSceneFov = values.m_fov;
    dialog.m_radarAngle = values.m_angle;
    dialog.m_markerImage = values.m_marker;
    dialog.m_radarHotArea = values.m_hotArea;
    dialog.m_radarScanArea = values.m_scanArea;
    const int result = dialog.ShowModal();
    // With any other result `values` stays as the caller filled it, which is what the Cancel test
    // compares against.
    if (result == wxID_OK)
    {
        values.m_colour = dialog.m_scanAreaColour;
        values.m_linkScene = dialog.m_linkScene;
        values.m_pan = dialog.m_linkScenePan;
        values.m_tilt = dialog.m_linkSceneTilt;
        values.m_fov = dialog.m_linkSceneFov;
        values.m_angle = dialog.m_radarAngle;
        values.m_hotArea = dialog.m_radarHotArea;
        values.m_scanArea = dialog.m_radarScanArea;
    }
    return result;
}

// Keeps the order of the list, so that the tests can check where the radar's own scene is placed.
std::vector<wxString> Entries(const wxChoice* choice)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        entries.push_back(choice->GetString(i));
    return entries;
}

// The view report the preview posts to the dialog, delivered by the event loop.
void Report(CSetRadarContentDlg& dialog, double pan, double tilt, double fov)
{
    // The event carries the canvas's id and object, as if the canvas had sent it. The canvas
    // itself is not moved, so its own pan can differ from the reported one.
    zqkUpdataTextEvent event(zqkEVT_UPDATATEXT_EVENT, dialog.m_panoCanvas->GetId());
    event.SetEventObject(dialog.m_panoCanvas);
    event.pan = pan;
    event.tilt = tilt;
    event.fov = fov;
    // Posting queues a copy, so the local event may go out of scope. Processing the pending events
    // right away means that the dialog has reacted before this returns.
    wxPostEvent(dialog.GetEventHandler(), event);
    wxTheApp->ProcessPendingEvents();
}

// A left-button drag on the editor from the sector's centre towards `degrees`.
void TurnRadar(CRadarScanAreaEditCtrl* editor, double degrees)
{
    // The sector's centre is the middle of the hot area, moved by the offset at which the picture
    // is drawn.
    const wxPoint centre(editor->m_rectHotArea.x + editor->m_ptOrigin.x +
                             editor->m_rectHotArea.width / 2,
                         editor->m_rectHotArea.y + editor->m_ptOrigin.y +
                             editor->m_rectHotArea.height / 2);
    // Screen y grows downwards, so the sine is negated to make angles run counter-clockwise. For
    // 30 degrees the target lies at (87, -50) from the centre. Rounding to whole pixels makes that
    // about 29.9 degrees, which is why the tests allow 0.5.
    const double r = 100, a = degrees * M_PI / 180;
    // Mouse events carry window coordinates, so the scroll offset has to be taken out of the
    // picture position.
    const wxPoint to = editor->CalcScrolledPosition(
        centre + wxPoint(std::lround(r * std::cos(a)), -std::lround(r * std::sin(a))));
    ControlTest::Mouse(editor, wxEVT_LEFT_DOWN, to, 0, true);
    ControlTest::Mouse(editor, wxEVT_LEFT_UP, to);
    wxTheApp->ProcessPendingEvents();
}

// Drags the bottom-right handle of `area` `step` pixels to the right: each side moves out
// by the step.
void DragHandle(CRadarScanAreaEditCtrl* editor, const wxRect& area, int step)
{
    // The bottom-right point of a wxRect still lies inside it, so one pixel is added to reach the
    // corner. A hot area at (190, 140) sized 20 x 20 gives (209, 159) and so the handle (210,
    // 160), before the origin is added.
    const wxPoint handle =
        editor->CalcScrolledPosition(area.GetBottomRight() + wxPoint(1, 1) + editor->m_ptOrigin);
    ControlTest::Mouse(editor, wxEVT_LEFT_DOWN, handle, 0, true);
    // The first move past 2 pixels only starts the resize.
    ControlTest::Mouse(editor, wxEVT_MOTION, handle + wxPoint(3, 0), 0, true);
    // The distance counts from the press, not from the previous move: a step of 5 makes 20 x 20
    // into 30 x 30.
    ControlTest::Mouse(editor, wxEVT_MOTION, handle + wxPoint(step, 0), 0, true);
    ControlTest::Mouse(editor, wxEVT_LEFT_UP, handle + wxPoint(step, 0));
}

// Reads "pan,tilt,fov" in whole numbers once a view has been shown, and "(0, 0, 100)" before that.
wxString Readout(const CSetRadarContentDlg& dialog)
{
    return dialog.m_viewText->GetLabel();
}

// The stored pan as a public one (-180..180).
double ShownPan(panoInteractiveCanvas& canvas)
{
    // The canvas counts pan from 0 to 360, so a stored 260 is returned as -100, while 180 stays
    // 180.
    const double pan = canvas.getPosition()->pan;
    return pan > 180 ? pan - 360 : pan;
}

// Adds the picture, the map and the scenes that the dialog offers. Tests create their scenes in a
// deliberate order, because the list keeps it and some checks index the scene set by it.
class SetRadarContentTest : public ContentDialogTest
{
protected:
    void SetUp() override
    {
        ContentDialogTest::SetUp();
        // 7 x 5 blocks: pans -100, 0, 30 and 90 at tilt 0 fall in columns 1, 3, 4 and 5
        // of row 2.
        m_picture = BlockPicture(1400, 700, 7, 5);
    }
    // Map editing of "Ground", whose picture is 400 x 300.
    CMap* EditMap()
    {
        CMap* map = AddMap("Ground");
        map->m_strImage = "maps/ground.png";
        // The map stores a path relative to the project folder, so the file has to be written
        // below that folder for the dialog to find it.
        const wxFileName file(m_pDoc->GetProjectDir() + "/" + map->m_strImage);
        EXPECT_TRUE(wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        wxImage picture(400, 300);
        picture.SetRGB(wxRect(0, 0, 400, 300), 240, 240, 200);
        EXPECT_TRUE(picture.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG));
        m_pDoc->m_pMapSetModel->SetSelectMap(map, false);
        // The edit status decides where the dialog takes its picture from: the selected map here,
        // the bitmap handed in for EDIT_ONLINE_MAP.
        m_pDoc->m_nEditStatus = EDIT_MAP;
        return map;
    }
    CScene* Scene(const wxString& name, double pan = 0, double tilt = 0, double fov = 90,
                  SceneType type = SCENE_SPHERICAL)
    {
        CScene* scene = AddScene(name, m_picture, 0, type);
        // The initial view is what an unbound radar starts from, what choosing a scene shows and
        // what Reset returns to.
        scene->m_dPanInit = pan;
        scene->m_dTiltInit = tilt;
        scene->m_dFovInit = fov;
        return scene;
    }

    // Shared by the scenes. The column follows from (pan + 180) / 360 * 7: pan -100 gives 1.6 and
    // so column 1, pan 90 gives 5.25 and so column 5.
    wxImage m_picture;
};

TEST(SetRadarContentPair, PanToAngleTurnsTheOtherWayAndWrapsOnceInSinglePrecision)
{
    // P and H are the fixed pair of scene pan and radar angle. The angle is H - (pan - P), brought
    // back by one full turn when it leaves 0..360. In the first row 350 - (-170 - 170) = 690,
    // which becomes 330. An angle of exactly 360 is kept, and 0.1 comes back as its
    // single-precision value.
    struct Case
    {
        double P, H, pan, angle;
    };
    const Case cases[] = {{170, 350, -170, 330},
                          {-170, 0, 170, 20},
                          {10, 360, 10, 360},
                          {0, 0.1, 0, 0.10000000149011612},
                          {0, 0, 30, 330},
                          {0, 350, -30, 20}};
    // The dialog is never shown: the conversion needs no more than the two members set in the
    // loop.
    CSetRadarContentDlg dialog(nullptr, wxID_ANY, "Content", wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE);
    for (const Case& c : cases)
    {
        dialog.m_linkScenePan = c.P;
        dialog.m_radarAngle = c.H;
        EXPECT_EQ(dialog.PanToAngle(c.pan), c.angle) << c.P << " " << c.H << " " << c.pan;
    }
}

TEST(SetRadarContentPair, AngleToPanKeepsBothEndsOfTheHalfTurn)
{
    // The reverse direction: the pan is P - (angle - H), brought back by one full turn when it
    // leaves -180..180. In the first row 170 - (10 - 350) = 510, which becomes 150. Both 180 and
    // -180 are returned as they are.
    struct Case
    {
        double P, H, angle, pan;
    };
    const Case cases[] = {{170, 350, 10, 150}, {-170, 0, 350, -160}, {180, 0, 0, 180},
                          {-180, 0, 0, -180},  {0, 0, 360, 0},       {0, 0, 30, -30},
                          {170, 0, -30, -160}};
    CSetRadarContentDlg dialog(nullptr, wxID_ANY, "Content", wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE);
    for (const Case& c : cases)
    {
        dialog.m_linkScenePan = c.P;
        dialog.m_radarAngle = c.H;
        EXPECT_EQ(dialog.AngleToPan(c.angle), c.pan) << c.P << " " << c.H << " " << c.angle;
        // Back again, apart from the wrapping.
        const double back = dialog.PanToAngle(dialog.AngleToPan(c.angle));
        // Adding 720 keeps the remainder from going negative. In the last row the angle -30 gives
        // pan -160 and comes back as 330; the difference of 360 counts as equal.
        EXPECT_NEAR(std::fmod(back - c.angle + 720, 360), 0, 1e-4);
    }
}

TEST_F(SetRadarContentTest, ABoundRadarOpensAtItsOwnSceneViewAngleAndAreas)
{
    EditMap();
    // Hall starts at 100, 0, 90, while the radar below stores 30, 10, 80, so the readout tells
    // which of the two views the dialog opened with.
    Scene("Hall", 100, 0, 90)->m_bRadarLinked = true;
    Scene("Garden");
    Scene("Flat", 0, 0, 100, SCENE_STILL_IMAGE);
    Scene("Roof")->m_bRadarLinked = true; // bound to another radar
    Scene("Cellar");
    RadarValues values;
    values.m_linkScene = "Hall";
    values.m_pan = 30;
    values.m_tilt = 10;
    values.m_fov = 80;
    values.m_angle = 45;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            // Scenes that are free come first in project order, and the radar's
                            // own scene is added at the end although it is marked as linked. The
                            // still image and the scene of another radar are left out.
                            EXPECT_EQ(Entries(dialog.m_sceneChoice),
                                      (std::vector<wxString>{"Garden", "Cellar", "Hall"}));
                            EXPECT_EQ(dialog.m_sceneChoice->GetStringSelection(), "Hall");
                            EXPECT_EQ(Readout(dialog), "30,10,80");
                            EXPECT_NEAR(ShownPan(*dialog.m_panoCanvas), 30, 1e-6);
                            CRadarScanAreaEditCtrl* editor = dialog.m_scanAreaEdit;
                            // Mode 0 is Drag, the mode in which the dialog opens.
                            EXPECT_EQ(editor->m_nMode, 0);
                            EXPECT_EQ(editor->m_dAngle, 45);
                            // The reference angle starts equal to the radar's angle.
                            EXPECT_EQ(editor->m_dRefAngle, 45);
                            EXPECT_EQ(editor->m_rectHotArea, wxRect(190, 140, 20, 20));
                            EXPECT_EQ(editor->m_rectScanArea, wxRect(150, 100, 100, 100));
                            EXPECT_EQ(editor->m_clrSector, wxColour(10, 200, 30));
                            EXPECT_EQ(editor->m_bitmap.GetSize(), wxSize(400, 300));
                            EXPECT_TRUE(dialog.GetModeButton(CSetRadarContentDlg::MODE_DRAG)
                                            ->GetValue());
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    // OK without any edit has to return the values exactly as they were handed in.
    EXPECT_EQ(values.m_linkScene, "Hall");
    EXPECT_EQ(values.m_pan, 30);
    EXPECT_EQ(values.m_tilt, 10);
    EXPECT_EQ(values.m_fov, 80);
    EXPECT_EQ(values.m_angle, 45);
    EXPECT_EQ(values.m_hotArea, wxRect(190, 140, 20, 20));
    EXPECT_EQ(values.m_scanArea, wxRect(150, 100, 100, 100));
    EXPECT_EQ(values.m_colour, wxColour(10, 200, 30));
}

TEST_F(SetRadarContentTest, AnUnboundRadarTakesTheFirstOfferedSceneAtItsInitialView)
{
    EditMap();
    Scene("Flat", 0, 0, 100, SCENE_STILL_IMAGE);
    // The view differs from the RadarValues defaults in pan, tilt and field of view, so the
    // readout shows that it came from the scene.
    Scene("Garden", -100, 5, 70);
    Scene("Hall", 90);
    // An empty scene name is what makes this radar unbound.
    RadarValues values;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            EXPECT_EQ(Entries(dialog.m_sceneChoice),
                                      (std::vector<wxString>{"Garden", "Hall"}));
                            EXPECT_EQ(dialog.m_sceneChoice->GetSelection(), 0);
                            EXPECT_EQ(Readout(dialog), "-100,5,70");
                            // The members already follow the preselected scene, so OK would return
                            // a complete view even if the user chose nothing.
                            EXPECT_EQ(dialog.m_linkScenePan, -100);
                            // Choosing another scene shows it at its own initial view.
                            Choose(dialog.m_sceneChoice, 1);
                            EXPECT_EQ(Readout(dialog), "90,0,90");
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_EQ(values.m_linkScene, "Hall");
    EXPECT_EQ(values.m_pan, 90);
    EXPECT_EQ(values.m_tilt, 0);
    EXPECT_EQ(values.m_fov, 90);
    // Index 2 is Hall, the third scene added above.
    EXPECT_FALSE(m_pDoc->m_pSceneSetModel->GetScenes()[2]->m_bRadarLinked)
        << "the radar page's command sets the flag, not the dialog";
}

TEST_F(SetRadarContentTest, WithNoSceneOfferedTheChoiceIsEmptyAndOkReturnsNoScene)
{
    EditMap();
    Scene("Flat", 0, 0, 100, SCENE_STILL_IMAGE);
    // Linked, but not to this radar, whose scene name is empty; it is therefore not offered, and
    // neither is the still image.
    Scene("Taken")->m_bRadarLinked = true;
    RadarValues values;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            EXPECT_TRUE(dialog.m_sceneChoice->IsEmpty());
                            EXPECT_EQ(Readout(dialog), "(0, 0, 100)");
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_EQ(values.m_linkScene, "");
}

TEST_F(SetRadarContentTest, DragTurnsTheRadarAndTheViewFollowsThePreviewsReports)
{
    EditMap();
    Scene("Hall");
    RadarValues values;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            // In Drag mode the angle and the view are independent: the turn sets
                            // the angle to about 30, and the report below changes the view without
                            // turning the radar back.
                            TurnRadar(dialog.m_scanAreaEdit, 30);
                            EXPECT_NEAR(dialog.m_scanAreaEdit->m_dAngle, 30, 0.5);
                            // In this mode the reference angle moves along with the drag.
                            EXPECT_EQ(dialog.m_scanAreaEdit->m_dRefAngle,
                                      dialog.m_scanAreaEdit->m_dAngle);
                            Report(dialog, 45, -5, 75);
                            EXPECT_EQ(Readout(dialog), "45,-5,75");
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_NEAR(values.m_angle, 30, 0.5);
    EXPECT_EQ(values.m_pan, 45);
    EXPECT_EQ(values.m_tilt, -5);
    EXPECT_EQ(values.m_fov, 75);
}

TEST_F(SetRadarContentTest, PreviewCouplesSceneAndRadarAndDragPutsTheRadarBack)
{
    EditMap();
    Scene("Hall");
    RadarValues values;
    values.m_linkScene = "Hall";
    // The pair that Preview keeps fixed: scene pan 45 belongs to radar angle 30.
    values.m_pan = 45;
    values.m_angle = 30;
    ASSERT_EQ(
        OpenRadar(values,
                  [](CSetRadarContentDlg& dialog) {
                      CRadarScanAreaEditCtrl* editor = dialog.m_scanAreaEdit;
                      MouseDown(dialog.GetModeButton(CSetRadarContentDlg::MODE_PREVIEW));
                      EXPECT_EQ(editor->m_nMode, 3);
                      // The scene list is locked in Preview, since another scene would no longer
                      // fit the fixed pair.
                      EXPECT_FALSE(dialog.m_sceneChoice->IsEnabled());
                      // The scene's pan rises by 30: the radar turns clockwise by 30.
                      Report(dialog, 75, 0, 100);
                      // 30 - (75 - 45) = 0.
                      EXPECT_NEAR(editor->m_dAngle, 0, 1e-4);
                      EXPECT_EQ(dialog.m_linkScenePan, 45) << "the pair stays fixed";
                      // The radar turned 30 counter-clockwise from the pair: pan 15.
                      TurnRadar(editor, 60);
                      // Computed from the angle actually reached, because the drag ends on a whole
                      // pixel: about 60.1 degrees instead of 60, and so a pan of about 14.9. The
                      // readout rounds this to 15.
                      EXPECT_NEAR(ShownPan(*dialog.m_panoCanvas), 45 - (editor->m_dAngle - 30),
                                  1e-3);
                      EXPECT_EQ(Readout(dialog), "15,0,100");
                      EXPECT_EQ(dialog.m_linkScenePan, 45);
                      // Taken before the mode changes, to show below that leaving Preview does not
                      // turn the view.
                      const double turnedPan = ShownPan(*dialog.m_panoCanvas);

                      MouseDown(dialog.GetModeButton(CSetRadarContentDlg::MODE_DRAG));
                      EXPECT_EQ(editor->m_nMode, 0);
                      // Exact and without tolerance: the angle is put back from the pair, not
                      // computed again from the pan.
                      EXPECT_EQ(editor->m_dAngle, 30);
                      EXPECT_TRUE(dialog.m_sceneChoice->IsEnabled());
                      EXPECT_EQ(ShownPan(*dialog.m_panoCanvas), turnedPan)
                          << "the preview keeps its turned view";
                      return ClickButton(dialog, wxID_OK);
                  }),
        wxID_OK);
    // Neither the report of 75 nor the turn to 60 reaches the caller.
    EXPECT_EQ(values.m_pan, 45);
    EXPECT_EQ(values.m_angle, 30);
}

TEST_F(SetRadarContentTest, OkInPreviewReturnsThePairFixedOnEntering)
{
    EditMap();
    Scene("Hall");
    RadarValues values;
    values.m_linkScene = "Hall";
    values.m_pan = 10;
    values.m_angle = 90;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            Report(dialog, 20, 0, 100); // outside Preview: P becomes 20
                            MouseDown(dialog.GetModeButton(CSetRadarContentDlg::MODE_PREVIEW));
                            // The pair is now 20 and 90, so the radar stands at 90 - (50 - 20) =
                            // 60.
                            Report(dialog, 50, 0, 100);
                            EXPECT_NEAR(dialog.m_scanAreaEdit->m_dAngle, 60, 1e-4);
                            // A motion's steps, as the preview itself reports them.
                            panoInteractiveCanvas* canvas = dialog.m_panoCanvas;
                            EXPECT_TRUE(
                                Press(dialog.GetMotionButton(CSetRadarContentDlg::MOTION_RIGHT)));
                            // Runs ten timer steps by hand instead of waiting. Their reports are
                            // queued, so the pending events have to be processed before the angle
                            // is read.
                            CanvasProbe::Tick(*canvas, 10);
                            wxTheApp->ProcessPendingEvents();
                            const double pan = ShownPan(*canvas);
                            // The reports sent above did not move the canvas, so the motion starts
                            // from its opening pan of 10.
                            EXPECT_GT(pan, 12) << "the preview opened at pan 10";
                            // From the fixed pair: 90 - (pan - 20) = 110 - pan.
                            EXPECT_NEAR(dialog.m_scanAreaEdit->m_dAngle, 110 - pan, 0.5);
                            EXPECT_EQ(dialog.m_linkScenePan, 20);
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_EQ(values.m_pan, 20);
    EXPECT_EQ(values.m_angle, 90);
}

TEST_F(SetRadarContentTest, RectangleAndHotspotAreaResizeTheirAreaAndStopTheMotion)
{
    EditMap();
    Scene("Hall");
    RadarValues values;
    ASSERT_EQ(
        OpenRadar(values,
                  [](CSetRadarContentDlg& dialog) {
                      CRadarScanAreaEditCtrl* editor = dialog.m_scanAreaEdit;
                      panoInteractiveCanvas* canvas = dialog.m_panoCanvas;
                      using D = CSetRadarContentDlg;
                      // Drag and Preview let a motion run; Rectangle and Hotspot area stop it.
                      const D::ModeButton modes[] = {D::MODE_PREVIEW, D::MODE_RECTANGLE,
                                                     D::MODE_DRAG, D::MODE_HOTSPOT_AREA};
                      // The motion is started anew in each round, because a stopping mode ends the
                      // one before. The order alternates between modes that let it run and modes
                      // that stop it.
                      for (D::ModeButton mode : modes)
                      {
                          EXPECT_TRUE(Press(dialog.GetMotionButton(D::MOTION_LEFT)));
                          MouseDown(dialog.GetModeButton(mode));
                          // The button values double as the editor's mode numbers, so their order
                          // in the enum must match the editor.
                          EXPECT_EQ(editor->m_nMode, mode);
                          const bool stops =
                              mode == D::MODE_RECTANGLE || mode == D::MODE_HOTSPOT_AREA;
                          EXPECT_EQ(CanvasProbe::Timing(*canvas), !stops) << mode;
                          // The scene can be changed in Drag mode alone.
                          EXPECT_EQ(dialog.m_sceneChoice->IsEnabled(), mode == D::MODE_DRAG);
                      }
                      EXPECT_TRUE(Press(dialog.GetMotionButton(D::MOTION_STOP)));
                      EXPECT_FALSE(CanvasProbe::Timing(*canvas));

                      // The loop ended in Hotspot area, so this handle belongs to the hot area.
                      // Five pixels on each side make 20 into 30.
                      DragHandle(editor, editor->m_rectHotArea, 5);
                      EXPECT_EQ(editor->m_rectHotArea.GetSize(), wxSize(30, 30));
                      // The mode has to change before the scan area's handle can be dragged.
                      MouseDown(dialog.GetModeButton(D::MODE_RECTANGLE));
                      DragHandle(editor, editor->m_rectScanArea, 10);
                      EXPECT_EQ(editor->m_rectScanArea.GetSize(), wxSize(120, 120));
                      return ClickButton(dialog, wxID_OK);
                  }),
        wxID_OK);
    // Both stay centred on the radar.
    EXPECT_EQ(values.m_hotArea, wxRect(185, 135, 30, 30));
    // Ten pixels outwards on each side: 150 - 10 = 140 and 100 - 10 = 90, with the centre still at
    // (200, 150).
    EXPECT_EQ(values.m_scanArea, wxRect(140, 90, 120, 120));
}

TEST_F(SetRadarContentTest, CancelCloseBoxAndEscapeReturnNothingAndChangeNoFlag)
{
    EditMap();
    Scene("Hall")->m_bRadarLinked = true;
    CScene* garden = Scene("Garden");
    // Three ways of leaving without OK, each expected to give wxID_CANCEL. Each run starts from
    // fresh values but keeps the same project, so a change left by one of them would show in the
    // next.
    const std::function<int(CSetRadarContentDlg&)> ends[] = {
        [](CSetRadarContentDlg& dialog) { return ClickButton(dialog, wxID_CANCEL); },
        [](CSetRadarContentDlg& dialog) { return CloseBox(dialog); },
        [](CSetRadarContentDlg& dialog) {
            // Reset first, so that the code read below can come from nothing but the handling of
            // Escape.
            dialog.SetReturnCode(0);
            // The key is sent as a character hook event, through which wxDialog handles Escape.
            // ProcessEvent runs the handlers at once, so the return code is ready on the next
            // line.
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.GetEventHandler()->ProcessEvent(escape);
            return dialog.GetReturnCode();
        }};
    // Cleared after the scenes are built, so that a modified document can be blamed on the dialog.
    m_pDoc->Modify(false);
    for (const auto& end : ends)
    {
        RadarValues values;
        values.m_linkScene = "Hall";
        values.m_pan = 12;
        EXPECT_EQ(OpenRadar(values,
                            [&end](CSetRadarContentDlg& dialog) {
                                // Both the selection and the angle are changed before leaving, so
                                // that there is something to throw away.
                                dialog.m_sceneChoice->SetSelection(0); // Garden
                                TurnRadar(dialog.m_scanAreaEdit, 120);
                                return end(dialog);
                            }),
                  wxID_CANCEL);
        EXPECT_EQ(values.m_linkScene, "Hall");
        EXPECT_EQ(values.m_pan, 12);
        EXPECT_FALSE(garden->m_bRadarLinked);
        // Index 0 is Hall, the radar's own scene, which has to stay linked.
        EXPECT_TRUE(m_pDoc->m_pSceneSetModel->GetScenes()[0]->m_bRadarLinked);
        EXPECT_FALSE(m_pDoc->IsModified());
    }
}

TEST_F(SetRadarContentTest, MissingScenePictureAndMapPictureLeaveTheDialogUsable)
{
    CMap* map = EditMap();
    // EditMap has written maps/ground.png, so the map now points to a file that does not exist.
    // The scene and the marker below name absent files as well.
    map->m_strImage = "maps/gone.png";
    CScene* hall = Scene("Hall");
    hall->m_strImage = "scenes/gone.png";
    RadarValues values;
    values.m_marker = "gone-marker.png";
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            EXPECT_EQ(dialog.m_sceneChoice->GetStringSelection(), "Hall");
                            EXPECT_FALSE(dialog.m_scanAreaEdit->m_bitmap.IsOk());
                            EXPECT_FALSE(dialog.m_scanAreaEdit->m_bmpMarker.IsOk());
                            // Asks the editor to repaint at once where a repaint is due, while it
                            // has neither map nor marker.
                            dialog.m_scanAreaEdit->Update();
                            TurnRadar(dialog.m_scanAreaEdit, 90);
                            Press(dialog.GetMotionButton(CSetRadarContentDlg::MOTION_RESET));
                            MouseDown(dialog.GetModeButton(CSetRadarContentDlg::MODE_PREVIEW));
                            Report(dialog, 10, 0, 90);
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_EQ(values.m_linkScene, "Hall");
    // The angle comes from the turn in Drag mode. The report in Preview moves the displayed radar
    // but not the returned angle.
    EXPECT_NEAR(values.m_angle, 90, 0.5);
}

TEST_F(SetRadarContentTest, OnlineMapEditingShowsTheGivenPictureAndTheMarker)
{
    Scene("Hall");
    wxImage marker(12, 12);
    marker.SetRGB(wxRect(0, 0, 12, 12), 200, 0, 0);
    // The marker is saved below "Tour", while the dialog is given the bare name, which it has to
    // resolve against the project folder.
    ASSERT_TRUE(marker.SaveFile(PathOf("Tour/marker.png"), wxBITMAP_TYPE_PNG));
    // EditMap is not called here: in this status the picture comes from the bitmap passed to
    // OpenRadar.
    m_pDoc->m_nEditStatus = EDIT_ONLINE_MAP;
    RadarValues values;
    values.m_marker = "marker.png";
    ASSERT_EQ(OpenRadar(
                  values,
                  [](CSetRadarContentDlg& dialog) {
                      // 500 x 350 differs from the 400 x 300 map used elsewhere, so the size shows
                      // which picture was taken.
                      EXPECT_EQ(dialog.m_scanAreaEdit->m_bitmap.GetSize(), wxSize(500, 350));
                      EXPECT_EQ(dialog.m_scanAreaEdit->m_bmpMarker.GetSize(), wxSize(12, 12));
                      return ClickButton(dialog, wxID_OK);
                  },
                  wxBitmap(500, 350)),
              wxID_OK);
}

TEST_F(SetRadarContentTest, AStillImageLeavesTheReadoutTheViewAndTheRadarAlone)
{
    EditMap();
    Scene("Flat", 0, 0, 100, SCENE_STILL_IMAGE);
    RadarValues values;
    values.m_linkScene = "Flat"; // a radar bound before the scene became a still image
    values.m_pan = 5;
    values.m_angle = 40;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            // A still image is normally not offered. It is listed here because it
                            // is the radar's own scene.
                            EXPECT_EQ(Entries(dialog.m_sceneChoice),
                                      (std::vector<wxString>{"Flat"}));
                            EXPECT_EQ(dialog.m_panoCanvas->GetCurPanoType(), SCENE_STILL_IMAGE);
                            EXPECT_EQ(Readout(dialog), "(0, 0, 100)");
                            // Sent once outside Preview and once inside, because the two modes
                            // treat a report differently: one updates the stored view, the other
                            // turns the radar.
                            Report(dialog, 70, 0, 90);
                            MouseDown(dialog.GetModeButton(CSetRadarContentDlg::MODE_PREVIEW));
                            Report(dialog, 80, 0, 90);
                            // With the coupling in force the angle would be 40 - (80 - 5) = -35,
                            // shown as 325.
                            EXPECT_EQ(dialog.m_scanAreaEdit->m_dAngle, 40);
                            EXPECT_EQ(Readout(dialog), "(0, 0, 100)");
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_EQ(values.m_linkScene, "Flat");
    EXPECT_EQ(values.m_pan, 5);
    EXPECT_EQ(values.m_angle, 40);
}

// On the software renderer: the picture's blocks tell where the preview looks.
TEST_F(SetRadarContentTest, ResetTurnsThePreviewBackToTheScenesInitialView)
{
    EditMap();
    // The scene's initial pan of -100 and the radar's own 90 fall in different columns of the
    // picture, so the drawn colour tells them apart.
    Scene("Hall", -100);
    RadarValues values;
    values.m_linkScene = "Hall";
    values.m_pan = 90;
    ASSERT_EQ(OpenRadar(values,
                        [](CSetRadarContentDlg& dialog) {
                            panoInteractiveCanvas* canvas = dialog.m_panoCanvas;
                            // The canvas has to be on screen before its drawn picture can be read.
                            WaitUntilShown(canvas);
                            // Opened at the radar's pan of 90, which is column 5.
                            EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*canvas), BlockColour(5, 2)));
                            TurnRadar(dialog.m_scanAreaEdit, 200);
                            Press(dialog.GetMotionButton(CSetRadarContentDlg::MOTION_RESET));
                            // Reset looks to pan -100, which is column 1, and not back to the
                            // radar's own 90.
                            EXPECT_TRUE(Near(CanvasProbe::DrawnAt(*canvas), BlockColour(1, 2)));
                            EXPECT_EQ(Readout(dialog), "-100,0,90");
                            // The radar keeps the angle from the drag, since Reset concerns the
                            // view alone.
                            EXPECT_NEAR(dialog.m_scanAreaEdit->m_dAngle, 200, 0.5);
                            return ClickButton(dialog, wxID_OK);
                        }),
              wxID_OK);
    EXPECT_EQ(values.m_pan, 90) << "Reset leaves the view members to the next report";
}
} // namespace
