/*
 * Edits which scene a link leads to, with its transition, duration and three previewed views.
 * Preview 0 shows the destination; the other two show the scene selected in the document, with the
 * edited widget drawn into it, and are visible only for the walk effects. SetBehavior stores the
 * action's values in members, InitDialog moves them into controls and canvases, and GetBehavior
 * collects the result. Sliders report back through OperateComplete, which turns the matching
 * canvas. The scene choice must list scenes in the order of the document's scene set, since its
 * index is used to look them up.
 */
#include "actions/CActSwitchToSceneDlg.h"

#include "PanoGLView/panoInteractiveCanvas.h"
#include "actions/ActionChoices.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/EditedSelection.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/CWidgetArray.h"
#include "model/QuillmereDoc.h"
#include "prefs/SettingDlgSupport.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "actions/xpm/btn_opt.xpm"
#include "actions/xpm/switchtoscene.xpm"

wxIMPLEMENT_DYNAMIC_CLASS(CActSwitchToSceneDlg, wxDialog);

namespace
{
// The English text is also the catalog key, so editing it loses the translation until the catalogs
// follow. wxGetTranslation is applied where the note is shown.
const char* const cns_strWarningWalkThrough =
    wxTRANSLATE("Note: Set the initial and end loaction of cuurent scene in the third and "
                "second windows respectively, and the initial location of destination scene in "
                "the first window.");
const char* const cns_strWarningWalk =
    wxTRANSLATE("The third window shows the starting position of the current scene.The second "
                "window shows the end position of the current scene where the hotspot is on.Set "
                "the starting position of the target scene in the first window");
const int kNoteWidth = 400;
const int kRectHotspot = 12;

wxString wxIntToStr(int value)
{
    return wxString::Format("%d", value);
}

// Returns null for an index outside the list, which covers wxNOT_FOUND from an empty choice: with
// three scenes, both -1 and 3 give null.
CScene* SceneAt(const QuillmereDoc& doc, int index)
{
    const auto& scenes = doc.m_pSceneSetModel->GetScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index] : nullptr;
}

// Success is judged from the picture alone, so callers pass in a fresh wxImage; one that already
// held a picture could pass for a successful load.
bool LoadPicture(QuillmereDoc& doc, const CScene& scene, wxImage& picture)
{
    wxBusyCursor busy;
    doc.GetImage(scene.m_strImage, picture, false);
    return picture.IsOk();
}
} // namespace

CActSwitchToSceneDlg::CActSwitchToSceneDlg(wxWindow* parent, const wxArrayString& sceneNames,
                                           wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    // Defaults and scene names have to be in place before the controls are made, because
    // CreateControls ends by calling InitCtrl, which reads both.
    Init();
    m_arrSceneNames = sceneNames;
    Create(parent, id, caption, pos, size, style);
}

void CActSwitchToSceneDlg::Init()
{
    m_strSceneName.clear();
    m_strTransition = _("Fade In & Fade Out");
    m_strDuration = "2";
    m_bFromBehavior = false;
}

// Builds the pan, tilt and FOV rows of one preview and records their controls in m_previews. The
// ranges set here are only a start: ShowScene replaces them with the scene's own limits, except
// for the FOV of preview 0.
wxSizer* CActSwitchToSceneDlg::CreatePreviewGrid(int preview)
{
    struct Range
    {
        const char* label;
        int max, min;
    };
    static const Range ranges[] = {{wxTRANSLATE("Pan:"), 180, -180},
                                   {wxTRANSLATE("Tilt:"), 90, -90},
                                   {wxTRANSLATE("FOV:"), 120, 10}};
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    Preview& target = m_previews[preview];
    for (int field = 0; field < 3; ++field)
    {
        const wxString label = wxGetTranslation(ranges[field].label);
        grid->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);
        auto* text = new wxTextCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxSize(60, -1), 0,
                                    SettingDlgSupport::RefusingNumber(label));
        grid->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* slider = new wxSliderButton(this, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                          wxDefaultPosition, wxSize(15, 20));
        slider->setUseTextChange(true);
        slider->setBuddy(text);
        slider->setMaxRange(ranges[field].max);
        slider->setMinRange(ranges[field].min);
        slider->m_pCallback = this;
        // Packs preview and field into one number that OperateComplete takes apart again: preview
        // 2 with field 1 (tilt) gives 7, and 7 / 3 = 2, 7 % 3 = 1.
        slider->m_nCallbackId = preview * 3 + field;
        grid->Add(slider, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        target.fields[field] = text;
        target.sliders[field] = slider;
    }
    target.grid = grid;
    return grid;
}

void CActSwitchToSceneDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;

    auto* head = new wxBoxSizer(wxHORIZONTAL);
    top->Add(head, 0, wxALL, 5);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    head->Add(grid, 0, wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Scene:")), 0, cell, 5);
    m_pScene = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(136, -1));
    m_pScene->Bind(wxEVT_CHOICE, &CActSwitchToSceneDlg::OnSceneChanged, this);
    grid->Add(m_pScene, 0, cell, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Transition Effect:")), 0, cell, 5);
    m_pEffect = new wxChoice(this, wxID_ANY);
    // The effects on offer depend on the edited selection, whereas TranEffectChanged and
    // GetBehavior look labels up in the list made for hotspots.
    AppendLabels(m_pEffect, SceneTransitionLabels(IsHotspot()));
    m_pEffect->SetStringSelection(_("Fade In & Fade Out"));
    m_pEffect->Bind(wxEVT_CHOICE, &CActSwitchToSceneDlg::OnTransEffectChanged, this);
    grid->Add(m_pEffect, 0, cell, 5);
    const wxString durationLabel = _("Transition Duration:");
    grid->Add(new wxStaticText(this, wxID_STATIC, durationLabel), 0, cell, 5);
    auto* duration = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(duration, 0, wxEXPAND | cell, 5);
    m_pDuration = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 0, DurationNumber(durationLabel, &m_strDuration));
    duration->Add(m_pDuration, 0, cell, 5);
    duration->Add(new wxStaticText(this, wxID_STATIC, "s"), 0, cell, 5);

    m_pNoteBox = new wxBoxSizer(wxVERTICAL);
    head->Add(m_pNoteBox, 0, 0, 0);
    m_pNoteBox->Add(new wxStaticText(this, wxID_STATIC, wxEmptyString), 0, wxALL, 5);
    m_pNote = new wxStaticText(this, wxID_STATIC, wxGetTranslation(cns_strWarningWalk));
    m_pNote->Wrap(kNoteWidth);
    m_pNoteBox->Add(m_pNote, 0, wxALL, 10);

    auto* block = new wxBoxSizer(wxVERTICAL);
    top->Add(block, 0, 0, 0);
    auto* canvases = new wxBoxSizer(wxHORIZONTAL);
    block->Add(canvases, 0, 0, 0);
    canvases->Add(30, 5, 0, cell, 5);
    for (Preview& preview : m_previews)
        preview.canvas = new panoInteractiveCanvas(this, wxID_ANY, wxDefaultPosition,
                                                   wxSize(160, 120), false, false, false, false);
    canvases->Add(m_previews[0].canvas, 0, cell, 5);
    // Holds both current-scene canvases and the pictures between them, so one Show call on this
    // sizer hides or shows them together.
    m_pWalkBox = new wxBoxSizer(wxHORIZONTAL);
    canvases->Add(m_pWalkBox, 0, cell, 0);
    for (int preview = 1; preview < kPreviews; ++preview)
    {
        m_pWalkBox->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(switchtoscene_xpm),
                                           wxDefaultPosition, wxSize(34, 34), wxSUNKEN_BORDER),
                        0, cell, 5);
        m_pWalkBox->Add(m_previews[preview].canvas, 0, cell, 5);
    }

    auto* values = new wxBoxSizer(wxHORIZONTAL);
    block->Add(values, 0, 0, 0);
    values->Add(40, 5, 0, wxALL, 5);
    values->Add(CreatePreviewGrid(0), 0, wxALL, 5);
    // The gaps are windows, so they can be hidden along with the walk columns; left visible, they
    // would keep the dialog wide.
    m_pGaps[0] = new wxStaticText(this, wxID_STATIC, wxEmptyString, wxDefaultPosition,
                                  wxSize(120, -1));
    values->Add(m_pGaps[0], 0, wxALL, 5);
    values->Add(CreatePreviewGrid(1), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pGaps[1] = new wxStaticText(this, wxID_STATIC, wxEmptyString, wxDefaultPosition,
                                  wxSize(120, -1));
    values->Add(m_pGaps[1], 0, wxALL, 5);
    values->Add(CreatePreviewGrid(2), 0, wxALL, 5);

    // OK ends the dialog only once the validators take what the fields hold.
    AddOkCancel(top);
    SettingDlgSupport::EndOnButtons(this);

    // Fills the dialog with defaults, as SetBehavior has not stored anything yet. InitDialog
    // repeats these steps with the final values.
    ResizeDialog();
    InitCtrl();
    InitScenePano();
}

// True only when exactly one widget is being edited and it is of this type; no selection or a
// multiple one counts as no hotspot.
bool CActSwitchToSceneDlg::IsHotspot()
{
    const CWidgetArray* selection = EditedSelection();
    return selection && selection->size() == 1 && selection->front()->GetType() == kRectHotspot;
}

// Selects the effect and shows or hides everything that only the walk effects need. The comparison
// uses the untranslated label, so it does not depend on the interface language.
void CActSwitchToSceneDlg::TranEffectChanged(const wxString& effect)
{
    SelectLabel(m_pEffect, effect);
    const wxString label = UntranslatedLabel(effect, SceneTransitionLabels(true));
    bool walk = false;
    if (label == "Walk Through")
    {
        m_pNote->SetLabel(wxGetTranslation(cns_strWarningWalkThrough));
        walk = true;
    }
    else if (label == "Walk")
    {
        m_pNote->SetLabel(wxGetTranslation(cns_strWarningWalk));
        walk = true;
    }
    // SetLabel discards the line breaks that an earlier Wrap put in, so the note is wrapped again.
    m_pNote->Wrap(kNoteWidth);

    wxSizer* top = GetSizer();
    // The last argument makes the search recursive; these sizers are nested, and a plain Show
    // looks only at direct children of the top sizer.
    top->Show(m_pNoteBox, walk, true);
    top->Show(m_pWalkBox, walk, true);
    for (int preview = 1; preview < kPreviews; ++preview)
        top->Show(m_previews[preview].grid, walk, true);
    for (wxWindow* gap : m_pGaps)
        gap->Show(walk);
    top->Layout();
    // Fits the dialog to its new minimum size, so it shrinks and grows with the walk part.
    top->SetSizeHints(this);
}

void CActSwitchToSceneDlg::ResizeDialog()
{
    m_pDuration->Enable(m_pEffect->GetSelection() != 0);
    TranEffectChanged(m_pEffect->GetStringSelection());
}

// Prepares a preview for a scene: panorama, slider limits and the still-image flag. It has to run
// before PlaceView, which relies on that flag. An unreadable picture skips only the panorama, and
// the limits are still applied.
void CActSwitchToSceneDlg::ShowScene(Preview& preview, const CScene& scene,
                                     const wxImage& picture, bool fovLimits)
{
    if (picture.IsOk())
        preview.canvas->createPanorama(&picture, scene.m_nSceneType, false, 1.0, wxPoint(0, 0));
    const double limits[3][2] = {{scene.m_dPanMin, scene.m_dPanMax},
                                 {scene.m_dTiltMin, scene.m_dTiltMax},
                                 {scene.m_dFovMin, scene.m_dFovMax}};
    // With fovLimits false the loop stops after pan and tilt, and the FOV slider keeps its range.
    // Limits lose their fraction towards zero, so -45.7 becomes -45.
    for (int field = 0; field < (fovLimits ? 3 : 2); ++field)
    {
        preview.sliders[field]->setMaxRange(static_cast<int>(limits[field][1]));
        preview.sliders[field]->setMinRange(static_cast<int>(limits[field][0]));
    }
    preview.stillImage = scene.m_nSceneType == SCENE_STILL_IMAGE;
}

void CActSwitchToSceneDlg::ShowView(Preview& preview, const int view[3])
{
    for (int field = 0; field < 3; ++field)
        preview.fields[field]->SetValue(wxIntToStr(view[field]));
}

// Fields and members of a preview from the stored view or the scene's initial one, then
// the preview itself: a still image shown best fit, anything else at the view.
void CActSwitchToSceneDlg::PlaceView(Preview& preview, const CScene& scene, bool fromBehavior)
{
    // A view stored by SetBehavior is kept; otherwise the scene's initial view overwrites it
    // without its fraction, so 12.8 becomes 12.
    if (!fromBehavior)
    {
        preview.view[0] = static_cast<int>(scene.m_dPanInit);
        preview.view[1] = static_cast<int>(scene.m_dTiltInit);
        preview.view[2] = static_cast<int>(scene.m_dFovInit);
        preview.viewOption = scene.m_strViewOption;
    }
    ShowView(preview, preview.view);
    if (preview.stillImage && preview.viewOption == "BestFit")
        preview.canvas->SetShowInBestFit(true);
    else
        preview.canvas->SetPosition(preview.view[0], preview.view[1], preview.view[2]);
    EnablePreview(preview);
}

// A still image has no view to turn, so its fields and sliders are locked. GetBehavior still saves
// the numbers they hold.
void CActSwitchToSceneDlg::EnablePreview(Preview& preview)
{
    for (int field = 0; field < 3; ++field)
    {
        preview.fields[field]->Enable(!preview.stillImage);
        preview.sliders[field]->Enable(!preview.stillImage);
    }
}

void CActSwitchToSceneDlg::InitCtrl()
{
    // This runs from CreateControls and again from InitDialog, so the names are added only once.
    if (m_pScene->IsEmpty())
        m_pScene->Append(m_arrSceneNames);
    if (!m_strSceneName.empty())
        m_pScene->SetStringSelection(m_strSceneName);
    else if (!m_pScene->IsEmpty())
        m_pScene->SetSelection(0);
    SelectLabel(m_pEffect, m_strTransition);

    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CScene* scene = doc ? SceneAt(*doc, m_pScene->GetSelection()) : nullptr;
    if (!scene)
        return;
    wxImage picture;
    // The result is not checked: even without a picture, the limits and the view fields are filled
    // in.
    LoadPicture(*doc, *scene, picture);
    ShowScene(m_previews[0], *scene, picture, false);
    PlaceView(m_previews[0], *scene, m_bFromBehavior);
}

// Shows a newly chosen destination at its own initial view, dropping any stored view of the
// previous one. If the picture cannot be loaded, it returns before changing anything and the
// preview keeps its old content.
void CActSwitchToSceneDlg::InitScene()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CScene* scene = doc ? SceneAt(*doc, m_pScene->GetSelection()) : nullptr;
    wxImage picture;
    if (!scene || !LoadPicture(*doc, *scene, picture))
        return;
    Preview& preview = m_previews[0];
    ShowScene(preview, *scene, picture, false);
    preview.viewOption = scene->m_strViewOption;
    preview.view[0] = static_cast<int>(scene->m_dPanInit);
    preview.view[1] = static_cast<int>(scene->m_dTiltInit);
    preview.view[2] = static_cast<int>(scene->m_dFovInit);
    ShowView(preview, preview.view);
    if (preview.stillImage && preview.viewOption != "ActualSize")
        preview.canvas->SetShowInBestFit(true);
    else
        preview.canvas->SetPosition(scene->m_dPanInit, scene->m_dTiltInit, scene->m_dFovInit);
    EnablePreview(preview);
    // Makes the event loop run its idle handlers even if no further event is waiting.
    wxWakeUpIdle();
}

// Loads the scene's picture and paints the first selected widget into it. The caller must have
// made sure there is a current document. On a failed load or an empty selection the picture is
// left as loaded.
void CActSwitchToSceneDlg::DrawWidgetToScene(CScene* scene, wxImage& picture)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!LoadPicture(*doc, *scene, picture))
        return;
    const CWidgetArray* selection = EditedSelection();
    if (!selection || selection->empty())
        return;
    wxBitmap bitmap(picture);
    {
        // The inner block destroys the DC, which releases the bitmap before it is converted back
        // to an image.
        wxMemoryDC dc(bitmap);
        selection->front()->Draw(dc);
    }
    picture = bitmap.ConvertToImage();
}

void CActSwitchToSceneDlg::InitScenePano()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CScene* scene = doc ? doc->m_pSceneSetModel->GetSelectScene() : nullptr;
    if (!scene)
        return;
    wxBusyCursor busy;
    wxImage picture;
    // Loaded and drawn once, then shared by both current-scene previews. If loading failed,
    // ShowScene notices the invalid picture.
    DrawWidgetToScene(scene, picture);
    for (int preview = 1; preview < kPreviews; ++preview)
    {
        ShowScene(m_previews[preview], *scene, picture, true);
        PlaceView(m_previews[preview], *scene, m_bFromBehavior);
    }
}

// Carries the values stored by SetBehavior into the controls, so SetBehavior has to come first.
// The transfer is called explicitly because this override does not go through the base InitDialog.
void CActSwitchToSceneDlg::InitDialog()
{
    TranEffectChanged(m_strTransition);
    TransferDataToWindow();
    m_pDuration->Enable(m_pEffect->GetSelection() != 0);
    InitCtrl();
    InitScenePano();
}

// wxAtoi yields 0 for empty or non-numeric text, so a cleared field counts as 0 in both the
// preview and the saved action.
int CActSwitchToSceneDlg::FieldValue(const Preview& preview, int field) const
{
    return wxAtoi(preview.fields[field]->GetValue());
}

void CActSwitchToSceneDlg::OperateComplete(int id, int value)
{
    if (id < 0 || id >= kPreviews * 3)
        return;
    const Preview& preview = m_previews[id / 3];
    // The other two angles come from their text fields, while the reported value replaces the text
    // of the moved one. For id 7 that is the tilt of preview 2.
    int view[3] = {FieldValue(preview, 0), FieldValue(preview, 1), FieldValue(preview, 2)};
    view[id % 3] = value;
    preview.canvas->SetPosition(view[0], view[1], view[2]);
}

void CActSwitchToSceneDlg::OnSceneChanged(wxCommandEvent&)
{
    InitScene();
    // Moves the keyboard focus off the choice, so further key presses go to the canvas instead of
    // picking another scene.
    m_previews[0].canvas->SetFocus();
}

void CActSwitchToSceneDlg::OnTransEffectChanged(wxCommandEvent&)
{
    ResizeDialog();
}

// Only stores values and touches no control; InitDialog displays them.
void CActSwitchToSceneDlg::SetBehavior(CBehavior* behavior)
{
    const auto* link = static_cast<const CSwitchToSceneBehavior*>(behavior);
    m_strSceneName = link->DestSceneName;
    m_strTransition = link->DestTransitionEffect;
    m_strDuration = DurationText(link->DestTransitionTime);
    // Suffix 1 belongs to preview 0, the destination scene, even though its numbers are named
    // "Src"; 2 and 3 are the views of the current scene.
    const wxString options[] = {link->ImgViewOption1, link->ImgViewOption2, link->ImgViewOption3};
    const int views[3][3] = {{link->SrcPan1, link->SrcTilt1, link->SrcFov1},
                             {link->SrcPan2, link->SrcTilt2, link->SrcFov2},
                             {link->SrcPan3, link->SrcTilt3, link->SrcFov3}};
    for (int preview = 0; preview < kPreviews; ++preview)
    {
        m_previews[preview].viewOption = options[preview];
        for (int field = 0; field < 3; ++field)
            m_previews[preview].view[field] = views[preview][field];
    }
    // From here on PlaceView keeps the stored views instead of the scene's initial ones.
    m_bFromBehavior = true;
}

// Views are read from the text fields rather than from preview.view, so typed changes are
// included. The duration comes from m_strDuration, which is current only after the validators have
// run.
void CActSwitchToSceneDlg::GetBehavior(CBehavior& behavior)
{
    auto& link = static_cast<CSwitchToSceneBehavior&>(behavior);
    link.DestSceneName = m_pScene->GetStringSelection();
    link.DestTransitionEffect = SelectedLabel(m_pEffect, SceneTransitionLabels(true));
    link.DestTransitionTime = DecimalOrMinusOne(m_strDuration);
    // Both pointer tables must keep the order used in SetBehavior, or views would move between
    // previews on each edit.
    wxString* options[] = {&link.ImgViewOption1, &link.ImgViewOption2, &link.ImgViewOption3};
    int* views[3][3] = {{&link.SrcPan1, &link.SrcTilt1, &link.SrcFov1},
                        {&link.SrcPan2, &link.SrcTilt2, &link.SrcFov2},
                        {&link.SrcPan3, &link.SrcTilt3, &link.SrcFov3}};
    for (int preview = 0; preview < kPreviews; ++preview)
    {
        *options[preview] = m_previews[preview].viewOption;
        for (int field = 0; field < 3; ++field)
            *views[preview][field] = FieldValue(m_previews[preview], field);
    }
}
