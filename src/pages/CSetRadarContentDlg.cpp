/*
 * Lets the user match the view of a panorama scene with the direction of a radar on a map, and
 * mark the radar's scan and hot areas. InitDialog loads the starting values into a panorama canvas
 * and a map editor, and OnOK takes the result back into the members. In between, the canvas
 * reports its view to OnPanTiltFovUpdated and the editor its angle to OnAngleChanged. Both convert
 * through one reference pair, m_linkScenePan and m_radarAngle: the pan and the radar angle that
 * belong together. Drag mode lets the user set that pair, and Preview holds it fixed while either
 * side moves the other.
 */
#include "pages/CSetRadarContentDlg.h"

#include "PanoGLView/panoInteractiveCanvas.h"
#include "PanoGLView/zqkUpdataTextEvent.h"
#include "editor/CommandSupport.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "prefs/SettingDlgSupport.h"
#include "widgets/CRadarScanAreaEditCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "pages/xpm/Radar_Drag.xpm"
#include "pages/xpm/Radar_HotspotArea.xpm"
#include "pages/xpm/Radar_Preview.xpm"
#include "pages/xpm/Radar_Rectangle.xpm"
#include "pages/xpm/down.xpm"
#include "pages/xpm/left.xpm"
#include "pages/xpm/reset.xpm"
#include "pages/xpm/right.xpm"
#include "pages/xpm/stop.xpm"
#include "pages/xpm/up.xpm"
#include "pages/xpm/zoomin.xpm"
#include "pages/xpm/zoomout.xpm"

namespace
{
// The size both views are created with; the preview is told it again for each scene.
const wxSize kViewSize(311, 276);

// One picture serves the normal, disabled and focused states, so the button looks the same in all
// three.
wxCustomButton* PictureButton(wxWindow* parent, const char* const* xpm, long style)
{
    const wxBitmap picture(xpm);
    auto* button = new wxCustomButton(parent, wxID_ANY, picture, wxDefaultPosition,
                                      wxDefaultSize, style);
    button->SetBitmapDisabled(picture);
    button->SetBitmapFocus(picture);
    return button;
}

using ViewReportFunction = void (wxEvtHandler::*)(zqkUpdataTextEvent&);
using AngleFunction = void (wxEvtHandler::*)(wxAngleChangedEvent&);

// A readout of whole degrees, "pan,tilt,fov".
wxString ViewText(double pan, double tilt, double fov)
{
    return FormatCDouble(pan, 0) + "," + FormatCDouble(tilt, 0) + "," + FormatCDouble(fov, 0);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CSetRadarContentDlg, wxDialog);

// View reports are caught here from any id, while the angle event is connected on the editor
// itself in CreateControls.
wxBEGIN_EVENT_TABLE(CSetRadarContentDlg, wxDialog)
    wx__DECLARE_EVT1(zqkEVT_UPDATATEXT_EVENT, wxID_ANY,
                     wxEVENT_HANDLER_CAST(ViewReportFunction,
                                          CSetRadarContentDlg::OnPanTiltFovUpdated))
wxEND_EVENT_TABLE()

CSetRadarContentDlg::CSetRadarContentDlg()
{
    // Leaves the dialog without controls; Create() has to follow before it can be shown.
    Init();
}

CSetRadarContentDlg::CSetRadarContentDlg(wxWindow* parent, wxWindowID id,
                                         const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // Must come before Create(): it sets the control pointers to null, which afterwards would wipe
    // out the ones CreateControls stored.
    Init();
    Create(parent, id, caption, pos, size, style);
}

CSetRadarContentDlg::~CSetRadarContentDlg() = default;

bool CSetRadarContentDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style,
                                          [this] { CreateControls(); });
}

// Sets the values that hold when the caller supplies none: no linked scene, radar angle 0, empty
// areas and a view of pan 0, tilt 0, fov 100, the same as the readout's first text.
void CSetRadarContentDlg::Init()
{
    m_sceneChoice = nullptr;
    m_panoCanvas = nullptr;
    m_viewText = nullptr;
    m_scanAreaEdit = nullptr;
    m_mapImage = wxNullBitmap;
    // A default colour is not IsOk(), which InitDialog takes as "not given".
    m_scanAreaColour = wxColour();
    m_linkScene.clear();
    m_linkScenePan = 0;
    m_linkSceneTilt = 0;
    m_linkSceneFov = 100;
    m_radarAngle = 0;
    m_markerImage.clear();
    m_radarHotArea = wxRect(0, 0, 0, 0);
    m_radarScanArea = wxRect(0, 0, 0, 0);
    for (wxCustomButton*& button : m_pModeButtons)
        button = nullptr;
    for (wxCustomButton*& button : m_pMotionButtons)
        button = nullptr;
}

void CSetRadarContentDlg::CreateControls()
{
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* instruction = new wxBoxSizer(wxHORIZONTAL);
    top->Add(instruction, 0, wxEXPAND | wxALL, 5);
    instruction->Add(new wxStaticText(this, wxID_STATIC, _("Instruction:")), 0, wxALL, 5);
    auto* steps = new wxBoxSizer(wxVERTICAL);
    instruction->Add(steps, 0, wxALL, 5);
    steps->Add(new wxStaticText(this, wxID_STATIC, _("first,select scene.")), 0, wxALL, 5);
    auto* stepGrid = new wxFlexGridSizer(2, 0, 0);
    steps->Add(stepGrid, 0, wxALL, 5);
    struct Step
    {
        const char* press;
        const char* const* picture;
        const char* text;
    };
    // wxTRANSLATE only marks the text for the catalogue; the lookup is done by wxGetTranslation in
    // the loop below, so both are needed. A null picture makes a row of text alone, as in the last
    // one.
    const Step rows[] = {
        {wxTRANSLATE("then,press"), Radar_Drag_xpm,
         wxTRANSLATE(",drag the scene and radar to synchronize their orientations;")},
        {wxTRANSLATE("press"), Radar_Rectangle_xpm, wxTRANSLATE(",set radar scan area;")},
        {wxTRANSLATE("press"), Radar_HotspotArea_xpm,
         wxTRANSLATE(",set radar hotspot area and scene view argument;")},
        {wxTRANSLATE("press"), Radar_Preview_xpm,
         wxTRANSLATE(
             ",drag the scene or radar below to preview the synchronization result.")},
        {wxTRANSLATE("then,press"), nullptr, wxTRANSLATE("ok button,complete setting.")}};
    for (const Step& step : rows)
    {
        stepGrid->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(step.press)), 0,
                      wxALIGN_RIGHT | cell, 5);
        auto* right = new wxBoxSizer(wxHORIZONTAL);
        stepGrid->Add(right, 0, cell, 0);
        if (step.picture)
            right->Add(new wxStaticBitmap(this, wxID_STATIC, wxBitmap(step.picture),
                                          wxDefaultPosition, wxSize(16, 16)),
                       0, cell, 5);
        right->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(step.text)), 0, cell,
                   5);
    }

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    // Row 0 holds the scene choice and the mode buttons; row 1, with the two views, takes the
    // spare height.
    grid->AddGrowableRow(1);
    top->Add(grid, 1, wxEXPAND | wxALL, 5);

    auto* sceneRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(sceneRow, 0, wxEXPAND | wxALL, 5);
    sceneRow->Add(new wxStaticText(this, wxID_STATIC, _("Scene Name:")), 0, cell, 5);
    m_sceneChoice = new wxChoice(this, wxID_ANY);
    sceneRow->Add(m_sceneChoice, 1, cell, 5);
    // The last argument makes the dialog the receiver. Without it wxWidgets would call the
    // dialog's method on the control. The other Connect() calls pass it for the same reason.
    m_sceneChoice->Connect(wxEVT_CHOICE, wxCommandEventHandler(CSetRadarContentDlg::OnChoice),
                           nullptr, this);

    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(modeRow, 0, wxEXPAND | wxALL, 5);
    struct Mode
    {
        const char* const* picture;
        wxObjectEventFunction handler;
    };
    // The loop uses the position as the mode, so the order has to follow the dialog's MODE_
    // enumerators: a row out of place would give a button the wrong picture and handler.
    const Mode modes[MODE_COUNT] = {
        {Radar_Drag_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnDrag)},
        {Radar_Rectangle_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnRectangle)},
        {Radar_HotspotArea_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnHotspotArea)},
        {Radar_Preview_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnPreview)}};
    for (int mode = 0; mode < MODE_COUNT; ++mode)
    {
        wxCustomButton* button =
            PictureButton(this, modes[mode].picture, mode == MODE_DRAG ? wxCUSBUT_GROUP : 0);
        button->Connect(wxEVT_CUSBUT_RANGE, modes[mode].handler, nullptr, this);
        // The stretch pushes Preview to the far end, apart from the three modes that edit
        // something.
        if (mode == MODE_PREVIEW)
            modeRow->AddStretchSpacer();
        modeRow->Add(button, 0, cell, 5);
        m_pModeButtons[mode] = button;
    }
    m_pModeButtons[MODE_DRAG]->SetValue(true);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    grid->Add(previewColumn, 0, wxALIGN_CENTER | wxALL, 5);
    m_panoCanvas = new panoInteractiveCanvas(this, wxID_ANY, wxDefaultPosition, kViewSize, false,
                                             false, true, true);
    previewColumn->Add(m_panoCanvas, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* motionPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    previewColumn->Add(motionPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* motionRow = new wxBoxSizer(wxHORIZONTAL);
    motionPanel->SetSizer(motionRow);
    m_viewText = new wxStaticText(motionPanel, wxID_STATIC, "(0, 0, 100)");
    motionRow->Add(m_viewText, 0, cell, 5);
    motionRow->AddStretchSpacer();
    struct Motion
    {
        const char* const* picture;
        wxObjectEventFunction handler;
    };
    // A row's position is also its slot in m_pMotionButtons, so reorder the table only together
    // with the MOTION_ enumerators.
    const Motion motions[MOTION_COUNT] = {
        {left_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnLeft)},
        {right_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnRight)},
        {up_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnUp)},
        {down_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnDown)},
        {stop_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnStop)},
        {reset_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnReset)},
        {zoomin_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnZoomIn)},
        {zoomout_xpm, wxCommandEventHandler(CSetRadarContentDlg::OnCusBtnZoomOut)}};
    for (int motion = 0; motion < MOTION_COUNT; ++motion)
    {
        wxCustomButton* button =
            PictureButton(motionPanel, motions[motion].picture, wxCUSBUT_BUTTON);
        // These are push buttons, heard through wxEVT_CUSBUT, while the mode buttons are heard
        // through wxEVT_CUSBUT_RANGE. Style and event type belong together when a button is added
        // to either row.
        button->Connect(wxEVT_CUSBUT, motions[motion].handler, nullptr, this);
        motionRow->Add(button, 0, wxALIGN_CENTER_VERTICAL, 0);
        m_pMotionButtons[motion] = button;
    }

    m_scanAreaEdit =
        new CRadarScanAreaEditCtrl(this, wxID_ANY, wxDefaultPosition, kViewSize,
                                   wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER,
                                   "RadarScanAreaEditCtrl");
    grid->Add(m_scanAreaEdit, 1, wxEXPAND | wxALL, 5);
    m_scanAreaEdit->Connect(wxEVT_ANGLE_CHANGED,
                            wxEVENT_HANDLER_CAST(AngleFunction,
                                                 CSetRadarContentDlg::OnAngleChanged),
                            nullptr, this);

    top->Add(SettingDlgSupport::OkCancelRow(this), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // FindWindow() can find the button only after OkCancelRow() has made it, so the row must be
    // added first.
    FindWindow(wxID_OK)->Connect(wxEVT_BUTTON, wxCommandEventHandler(CSetRadarContentDlg::OnOK),
                                 nullptr, this);
    static_cast<wxButton*>(FindWindow(wxID_OK))->SetDefault();
    // Ends also when no modal loop runs the dialog, as Escape and the close box do.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) { SettingDlgSupport::EndWith(this, wxID_CANCEL); },
        wxID_CANCEL);
    SettingDlgSupport::EndOnCloseBox(this);
}

// The caller's values must be in the members by now, as they are read here. The scene list comes
// before InitScene, which works on the selected entry; the map editor is filled last and only if
// there is a document and a view.
void CSetRadarContentDlg::InitDialog()
{
    wxDialog::InitDialog();
    InitSceneList();
    // False keeps the stored view of a scene that is already linked.
    InitScene(false);
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !CommandSupport::HasDocAndView())
        return;
    {
        // The block ends the busy cursor as soon as the pictures are loaded.
        wxBusyCursor busy;
        // A stored map is fetched from the document by its selected entry; an online map has to
        // have been handed over through SetMapImage. In any other edit status the editor gets no
        // bitmap from here.
        if (doc->m_nEditStatus == EDIT_MAP)
        {
            if (const CMap* map = doc->m_pMapSetModel->GetSelectMap())
                m_scanAreaEdit->SetBitmap(doc->GetImage(map->m_strImage, 0));
        }
        else if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
            m_scanAreaEdit->SetBitmap(m_mapImage);
        if (!m_markerImage.empty())
            m_scanAreaEdit->m_bmpMarker = doc->GetImage(m_markerImage, 0);
    }
    m_scanAreaEdit->SetRadarHotArea(m_radarHotArea);
    m_scanAreaEdit->m_rectScanArea = m_radarScanArea;
    // A radar always has a sector colour; an unset one keeps the editor's own.
    if (m_scanAreaColour.IsOk())
        m_scanAreaEdit->m_clrSector = m_scanAreaColour;
    // Current and reference angle start equal, so the radar opens in its stored direction with no
    // turn pending.
    m_scanAreaEdit->m_dAngle = m_radarAngle;
    m_scanAreaEdit->m_dRefAngle = m_radarAngle;
    m_scanAreaEdit->Refresh();
}

// Offers the scenes that can still be linked. With scenes A (free), B (linked to another radar), C
// (a still image) and D (linked to this one), the list is A, D with D selected. If D no longer
// exists its name is still listed, but the selection falls to A.
void CSetRadarContentDlg::InitSceneList()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !CommandSupport::HasDocAndView())
        return;
    wxArrayString names;
    bool linkedExists = false;
    for (const CScene* scene : doc->m_pSceneSetModel->GetScenes())
    {
        if (!m_linkScene.empty() && scene->GetName() == m_linkScene)
            linkedExists = true;
        if (scene->m_nSceneType != SCENE_STILL_IMAGE && !scene->m_bRadarLinked)
            names.Add(scene->GetName());
    }
    // The linked scene carries the flag, so it is offered again at the end.
    if (!m_linkScene.empty())
        names.Add(m_linkScene);
    if (!names.empty())
        m_sceneChoice->Append(names);
    if (linkedExists)
        m_sceneChoice->SetStringSelection(m_linkScene);
    // Reached with nothing selected when there is no linked scene or it was not found; the first
    // entry then gives InitScene something to load.
    if (m_sceneChoice->GetSelection() == wxNOT_FOUND && !m_sceneChoice->IsEmpty())
        m_sceneChoice->SetSelection(0);
}

// Finds the scene by its displayed name; the first match wins. Returns null with no document or no
// match, so callers have to test the result. The scene remains the document's.
CScene* CSetRadarContentDlg::ChosenScene() const
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return nullptr;
    const wxString chosen = m_sceneChoice->GetStringSelection();
    for (CScene* scene : doc->m_pSceneSetModel->GetScenes())
        if (scene->GetName() == chosen)
            return scene;
    return nullptr;
}

// Loads the chosen scene into the canvas and settles the view it opens with. If the linked scene
// was stored with pan 30 and its own initial pan is 0, `useSceneView` false opens it at 30, and
// true, as after a new choice, at 0.
void CSetRadarContentDlg::InitScene(bool useSceneView)
{
    CScene* scene = ChosenScene();
    if (!scene)
        return;
    wxBusyCursor busy;
    wxImage picture;
    QuillmereDoc::GetCurrent()->GetImage(scene->m_strImage, picture, true);
    m_panoCanvas->createPanorama(&picture, scene->m_nSceneType, false, 1.0, wxPoint(0, 0));
    // The name test covers opening on another scene than the linked one: the stored view belongs
    // to the linked scene and would mean nothing here.
    if (useSceneView || scene->GetName() != m_linkScene)
    {
        m_linkScenePan = scene->m_dPanInit;
        m_linkSceneTilt = scene->m_dTiltInit;
        m_linkSceneFov = scene->m_dFovInit;
    }
    // A still image has no pan, tilt or fov to set, so it is fitted to the view instead.
    if (scene->m_nSceneType == SCENE_STILL_IMAGE)
        m_panoCanvas->SetShowInBestFit(true);
    else
    {
        m_panoCanvas->SetPosition(m_linkScenePan, m_linkSceneTilt, m_linkSceneFov);
        ShowView(m_linkScenePan, m_linkSceneTilt, m_linkSceneFov);
    }
    m_panoCanvas->SetFocus();
    // The canvas keeps its size when the scene changes, so no size event would come by itself;
    // this one makes it handle the size for the new picture. ProcessEvent() runs at once, so a
    // local event is enough.
    wxSizeEvent resized(kViewSize, m_panoCanvas->GetId());
    resized.SetEventObject(m_panoCanvas);
    m_panoCanvas->GetEventHandler()->ProcessEvent(resized);
}

// Supplies the picture for an online map and has to be called before InitDialog, which passes it
// to the editor. Giving the dialog its own bitmap back is a no-op.
void CSetRadarContentDlg::SetMapImage(wxBitmap& bitmap)
{
    if (&bitmap != &m_mapImage)
        m_mapImage = bitmap;
}

// Pan and radar angle run in opposite directions from the reference pair. With link pan 30 and
// radar angle 90, pan 50 gives 30 - 50 + 90 = 70, and pan 150 gives -30, which becomes 330. One
// correction is enough while pans lie within -180 to 180 and the radar angle within 0 to 360,
// since the sum then stays between -360 and 720.
double CSetRadarContentDlg::PanToAngle(double pan)
{
    // Kept in single precision, as the published radar keeps its angle.
    float angle = static_cast<float>(m_linkScenePan - pan + m_radarAngle);
    if (angle < 0)
        angle += 360.0f;
    if (angle > 360)
        angle -= 360.0f;
    return angle;
}

// The inverse of PanToAngle, brought into -180 to 180. With the same pair, link pan 30 and radar
// angle 90, angle 70 gives 90 - 70 + 30 = 50, and angle 330 gives -210, which becomes 150. A
// change to the sign or the reference in one of the two has to be made in both.
double CSetRadarContentDlg::AngleToPan(double angle)
{
    double pan = m_radarAngle - angle + m_linkScenePan;
    if (pan < -180)
        pan += 360;
    if (pan > 180)
        pan -= 360;
    return pan;
}

void CSetRadarContentDlg::ShowView(double pan, double tilt, double fov)
{
    m_viewText->SetLabel(ViewText(pan, tilt, fov));
    // The label's width changes with its digits, so the row is laid out again.
    m_viewText->GetParent()->Layout();
}

// The handlers below pass 1 to 4 for left, right, up and down, 5 and 6 for zooming in and out, and
// 7 for stop.
void CSetRadarContentDlg::Motion(int code)
{
    m_panoCanvas->AutoPlay(code);
}

// The user picked the scene, so its own initial view replaces the link view, even if this is the
// scene linked before.
void CSetRadarContentDlg::OnChoice(wxCommandEvent&)
{
    InitScene(true);
    // InitScene writes the readout only for panoramas; this call covers a still image too.
    ShowView(m_linkScenePan, m_linkSceneTilt, m_linkSceneFov);
}

// Puts the radar back to the reference direction, so a turn made in Preview is dropped. This is
// the one mode that leaves the scene choice enabled.
void CSetRadarContentDlg::OnCusBtnDrag(wxCommandEvent&)
{
    m_scanAreaEdit->m_nMode = CRadarScanAreaEditCtrl::MODE_DIRECTION;
    m_scanAreaEdit->m_dAngle = m_scanAreaEdit->m_dRefAngle;
    m_radarAngle = m_scanAreaEdit->m_dRefAngle;
    m_sceneChoice->Enable();
    m_scanAreaEdit->Refresh();
}

void CSetRadarContentDlg::OnCusBtnRectangle(wxCommandEvent&)
{
    m_scanAreaEdit->m_nMode = CRadarScanAreaEditCtrl::MODE_SCAN_AREA;
    m_sceneChoice->Disable();
    // Stops a running motion. Outside Preview every view report overwrites the link view, so a
    // scene left turning would shift it while the area is drawn.
    Motion(7);
    m_scanAreaEdit->Refresh();
}

void CSetRadarContentDlg::OnCusBtnHotspotArea(wxCommandEvent&)
{
    m_scanAreaEdit->m_nMode = CRadarScanAreaEditCtrl::MODE_HOT_AREA;
    m_sceneChoice->Disable();
    Motion(7);
    m_scanAreaEdit->Refresh();
}

void CSetRadarContentDlg::OnCusBtnPreview(wxCommandEvent&)
{
    // Entering Preview fixes the pair: the radar's direction now and the view last seen.
    m_scanAreaEdit->m_nMode = CRadarScanAreaEditCtrl::MODE_PREVIEW;
    // The order matters: the current angle becomes the reference, and m_radarAngle then copies it.
    // If the radar was turned from 90 to 120, all three are now 120, and the link pan maps to 120
    // in PanToAngle.
    m_scanAreaEdit->m_dRefAngle = m_scanAreaEdit->m_dAngle;
    m_radarAngle = m_scanAreaEdit->m_dRefAngle;
    m_sceneChoice->Disable();
    m_scanAreaEdit->Refresh();
}

void CSetRadarContentDlg::OnCusBtnLeft(wxCommandEvent&)
{
    Motion(1);
}

void CSetRadarContentDlg::OnCusBtnRight(wxCommandEvent&)
{
    Motion(2);
}

void CSetRadarContentDlg::OnCusBtnUp(wxCommandEvent&)
{
    Motion(3);
}

void CSetRadarContentDlg::OnCusBtnDown(wxCommandEvent&)
{
    Motion(4);
}

void CSetRadarContentDlg::OnCusBtnStop(wxCommandEvent&)
{
    Motion(7);
}

void CSetRadarContentDlg::OnCusBtnZoomIn(wxCommandEvent&)
{
    Motion(5);
}

void CSetRadarContentDlg::OnCusBtnZoomOut(wxCommandEvent&)
{
    Motion(6);
}

// Returns to the scene's own initial view, which can differ from the stored link view, and turns
// the radar back to its reference direction. A still image has no such view and is left alone.
void CSetRadarContentDlg::OnCusBtnReset(wxCommandEvent&)
{
    if (m_panoCanvas->GetCurPanoType() == SCENE_STILL_IMAGE)
        return;
    const CScene* scene = ChosenScene();
    if (!scene)
        return;
    m_panoCanvas->SetPosition(scene->m_dPanInit, scene->m_dTiltInit, scene->m_dFovInit);
    ShowView(scene->m_dPanInit, scene->m_dTiltInit, scene->m_dFovInit);
    m_scanAreaEdit->m_dAngle = m_scanAreaEdit->m_dRefAngle;
    m_scanAreaEdit->Refresh();
}

// In Preview the scene drives the radar; in the other modes the reported view is recorded as the
// one to link, so the last report before Preview or OK counts.
void CSetRadarContentDlg::OnPanTiltFovUpdated(zqkUpdataTextEvent& event)
{
    if (m_panoCanvas->GetCurPanoType() == SCENE_STILL_IMAGE)
        return;
    ShowView(event.pan, event.tilt, event.fov);
    if (m_scanAreaEdit->m_nMode == CRadarScanAreaEditCtrl::MODE_PREVIEW)
    {
        m_scanAreaEdit->m_dAngle = PanToAngle(event.pan);
        m_scanAreaEdit->Refresh();
        // Returning here keeps the reference pair fixed. With link pan 30 and radar angle 90, pan
        // 50 turns the radar to 70; if 50 were then stored as the link pan, the next report at 50
        // would turn it back to 90.
        return;
    }
    m_linkScenePan = event.pan;
    m_linkSceneTilt = event.tilt;
    m_linkSceneFov = event.fov;
}

// The opposite direction: turning the radar pans the scene. Only the pan follows; tilt and fov
// stay those of the link view, as the radar has no counterpart for them.
void CSetRadarContentDlg::OnAngleChanged(wxAngleChangedEvent& event)
{
    const double pan = AngleToPan(event.GetAngle());
    wxLogDebug("pan = %s, tile = %s,fov = %s", FormatCDouble(pan), FormatCDouble(m_linkSceneTilt),
               FormatCDouble(m_linkSceneFov));
    if (m_panoCanvas->GetCurPanoType() == SCENE_STILL_IMAGE)
        return;
    m_panoCanvas->SetPosition(pan, m_linkSceneTilt, m_linkSceneFov);
    ShowView(pan, m_linkSceneTilt, m_linkSceneFov);
}

// Hands the result to the caller through the members. The link view needs no copying, because the
// view reports have kept it up to date.
void CSetRadarContentDlg::OnOK(wxCommandEvent&)
{
    m_radarScanArea = m_scanAreaEdit->m_rectScanArea;
    m_radarHotArea = m_scanAreaEdit->m_rectHotArea;
    // Takes the reference angle and not the current one, so turning the radar in Preview does not
    // alter the result.
    m_radarAngle = m_scanAreaEdit->m_dRefAngle;
    if (!QuillmereDoc::GetCurrent())
        return;
    // The scene's radar flag is the caller's to set, in the command that binds the radar.
    if (const CScene* scene = ChosenScene())
        m_linkScene = scene->GetName();
    SettingDlgSupport::EndWith(this, wxID_OK);
}
