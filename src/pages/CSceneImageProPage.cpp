/*
 * Builds the scene page's controls and moves data between them and the selected scenes. OnUpdate
 * loads the first selected scene into the controls, partly through validators bound to members and
 * partly by hand; the edit handlers end in Validate, which writes the page into the selected
 * scenes and announces the change. That announcement is an event OnUpdate also accepts, so
 * m_bWritable is off while controls are being filled and Validate then refuses to write. The view
 * part has two forms that share the scene's nine pan, tilt and fov numbers: LoadView and WriteView
 * must treat them in the same order.
 */
#include "pages/CSceneImageProPage.h"

#include "actions/xpm/btn_opt.xpm"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/SceneTransitions.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CWidgetProPage.h"
#include "pages/xpm/Cubic32.xpm"
#include "pages/xpm/Cylindrical32.xpm"
#include "pages/xpm/Spherical32.xpm"
#include "pages/xpm/stillimage32.xpm"
#include "prefs/Config.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include <algorithm>
#include <charconv>
#include <string>

// Lets wxWidgets create the page from its class name, which needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CSceneImageProPage, wxPanel);

namespace
{
// These two texts are stored in the scene's m_strViewOption, so they stay untranslated, unlike the
// labels in the size mode choice. LoadView takes a text other than this one for Best Fit.
const char* const kActualSize = "ActualSize";
const char* const kBestFit = "BestFit";
// In percent, the upper end of the zoom range set when Still Image is chosen.
const int kMaxZoom = 400;

// The number a text begins with; `none` when it begins with none or it is out of range.
int LeadingInt(const wxString& text, int none)
{
    // from_chars skips no leading space and accepts no plus sign. "12abc" gives 12 and "2.5" gives
    // 2, while an empty text, a lone "-" or a number too large for int gives `none`.
    const std::string s = text.utf8_string();
    int value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    return result.ec == std::errc() ? value : none;
}

// A range whose bounds crossed (an image smaller than the viewer) holds its lower bound.
void SetSpinRange(wxSpinCtrl* spin, int low, int high)
{
    // A viewer 800 wide at 100 percent needs a centre of at least 400. With an image 600 wide the
    // upper bound would be 200, so the range becomes 400 to 400.
    spin->SetRange(low, std::max(low, high));
}

// One row of the panorama grid, from which CreateViewControls makes three fields and three slider
// buttons.
struct ViewRow
{
    // Marked for translation in the table and translated only when the label is made.
    const char* label;
    int init;      // the initial field's text
    int low, high; // the limit fields' texts and the initial slider's range
};
} // namespace

// Create runs in this constructor's body, so virtual calls it makes already reach this class's
// overrides.
CSceneImageProPage::CSceneImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// Lays out three columns: identity, general settings with the sound row, and the view. The texts
// and selections given here are placeholders until OnUpdate loads a scene.
void CSceneImageProPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    // Scene names may hold "-" and "+", unlike widget names.
    wxString refused = CWidgetProPage::RefusedNameChars();
    refused.Replace("-", "");
    refused.Replace("+", "");
    CreateIdentityColumn(top, wxNullBitmap, _("Scene Name:"), refused);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(4, -1),
                              wxLI_VERTICAL),
             0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* middle = new wxBoxSizer(wxVERTICAL);
    top->Add(middle, 0, wxALL, 3);
    auto* grid = new wxFlexGridSizer(4, 2, 2);
    middle->Add(grid, 0, wxALL, 1);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Scene Type:")), 0, center, 2);
    // The order must match the SceneType values: the validator puts the selected index into
    // m_nKind, and Validate casts that to a SceneType. The icon table in OnUpdate follows the same
    // order.
    const wxString kinds[] = {_("Spherical"), _("Cylindrical"), _("Cubic"), _("Still Image")};
    m_pKindChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, kinds, 0,
                                 wxGenericValidator(&m_nKind));
    m_pKindChoice->SetSelection(0);
    grid->Add(m_pKindChoice, 0, center, 2);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Speed:")), 0, center, 2);
    auto* speedRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(speedRow, 0, center, 0);
    // No member is bound to this field: OnUpdate sets its text and Validate reads it with
    // LeadingInt.
    m_pSpeedField = new wxTextCtrl(this, wxID_ANY, "8", wxDefaultPosition, wxSize(40, -1), 0,
                                   WholeNumber(nullptr));
    speedRow->Add(m_pSpeedField, 0, center, 2);
    m_pSpeedSlider = new wxSliderButton(this, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                        wxDefaultPosition, wxSize(15, 20));
    m_pSpeedSlider->setUseFocus(true);
    m_pSpeedSlider->setBuddy(m_pSpeedField);
    m_pSpeedSlider->setMaxRange(100);
    m_pSpeedSlider->setMinRange(-100);
    m_pSpeedSlider->m_pCallback = this;
    // Id 0 marks the speed in OperateComplete; the view sliders use 1 to 9.
    m_pSpeedSlider->m_nCallbackId = 0;
    speedRow->Add(m_pSpeedSlider, 0, center, 2);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Transition Effect:")), 0, center, 2);
    m_pTransitionChoice = new wxChoice(this, wxID_ANY);
    // Items keep the order of LABELS, because OnTransitionChoice uses the selected index to look
    // up the text to store. Item 0 is also the one for which EnableDuration turns the duration
    // off.
    for (const char* label : SceneTransitions::LABELS)
        m_pTransitionChoice->Append(wxGetTranslation(label));
    m_pTransitionChoice->SetSelection(1);
    grid->Add(m_pTransitionChoice, 0, center, 2);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Duration:")), 0, center, 2);
    auto* durationRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(durationRow, 0, center, 0);
    m_pDurationField = new wxTextCtrl(this, wxID_ANY, "2", wxDefaultPosition, wxSize(40, -1), 0,
                                      WholeNumber(&m_strDuration));
    FieldWidth::ShowWhole(m_pDurationField, {FieldWidth::kWidestWhole});
    durationRow->Add(m_pDurationField, 0, center, 2);
    durationRow->Add(new wxStaticText(this, wxID_STATIC, "s"), 0, center, 2);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Map:")), 0, center, 2);
    // OnUpdate replaces this list with "Auto", "Blank" and the names of the document's maps.
    const wxString maps[] = {"Auto", "Blank", "Map"};
    m_pMapChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, maps);
    m_pMapChoice->SetSelection(0);
    grid->Add(m_pMapChoice, 0, center, 2);
    grid->Add(5, 5);
    grid->Add(5, 5);

    auto* soundRow = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(soundRow, 0, wxEXPAND | wxALL, 1);
    soundRow->Add(new wxStaticText(this, wxID_STATIC, _("Sound:")), 0, center, 2);
    m_pSoundPicker = new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"),
                                      "Sound Files(*.mp3)|*.mp3", wxDefaultPosition,
                                      wxSize(200, -1),
                                      wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                      wxFileDirValidator(&m_strSound));
    soundRow->Add(m_pSoundPicker, 1, center, 2);
    m_pLoopBox = new wxCheckBox(this, wxID_ANY, _("Loop"), wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_bLoop));
    soundRow->Add(m_pLoopBox, 0, center, 2);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(4, -1),
                              wxLI_VERTICAL),
             0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    CreateViewControls(top);

    // The name and the duration are written when their field is left, not at each key. The speed
    // and view fields are not bound here, since their slider buttons report through
    // OperateComplete.
    GetNameField()->Bind(wxEVT_KILL_FOCUS, &CSceneImageProPage::OnKillFocusEditName, this);
    m_pKindChoice->Bind(wxEVT_CHOICE, &CSceneImageProPage::OnSceneTypeChoice, this);
    m_pTransitionChoice->Bind(wxEVT_CHOICE, &CSceneImageProPage::OnTransitionChoice, this);
    m_pMapChoice->Bind(wxEVT_CHOICE, &CSceneImageProPage::OnChoice, this);
    m_pDurationField->Bind(wxEVT_KILL_FOCUS, &CSceneImageProPage::OnKillFocus, this);
    m_pSoundPicker->Bind(wxEVT_FILEPICKER_CHANGED, &CSceneImageProPage::OnFileChanged, this);
    m_pLoopBox->Bind(wxEVT_CHECKBOX, &CSceneImageProPage::OnCheckBox, this);
}

void CSceneImageProPage::CreateViewControls(wxBoxSizer* top)
{
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 3);

    auto* grid = new wxFlexGridSizer(6, 2, 2);
    column->Add(grid, 0, wxALL, 1);
    // Kept as a sizer so that LayoutGroups can show or hide the whole grid in one call.
    m_pViewGrid = grid;
    const ViewRow rows[] = {{wxTRANSLATE("Pan Initial:"), 0, -180, 180},
                            {wxTRANSLATE("Tilt Initial:"), 0, -90, 90},
                            {wxTRANSLATE("Fov Initial:"), 100, 10, 120}};
    for (int row = 0; row < 3; ++row)
    {
        const ViewRow& r = rows[row];
        // Field text and slider range of the initial, minimum and maximum columns; the
        // field of view's minimum and maximum sliders meet between 100 and 101.
        const bool fov = row == 2;
        const int texts[3] = {r.init, r.low, r.high};
        // The minimum and maximum sliders cover separate halves. Pan gives -180 to 0 and 0 to 180,
        // and the field of view gives 10 to 100 and 101 to 120, so the sliders cannot put a
        // minimum above its maximum.
        const int lows[3] = {r.low, r.low, fov ? 101 : 0};
        const int highs[3] = {r.high, fov ? 100 : 0, r.high};
        const wxString labels[3] = {wxGetTranslation(r.label), _("Min:"), _("Max:")};
        for (int col = 0; col < 3; ++col)
        {
            // Matches the order of ViewField: row 1, column 2 gives 5, which is TILT_MAX. Adding a
            // row or column here means changing that enum too.
            const int field = row * 3 + col;
            grid->Add(new wxStaticText(this, wxID_STATIC, labels[col]), 0, center, 2);
            auto* box = new wxBoxSizer(wxHORIZONTAL);
            grid->Add(box, 0, center, 0);
            m_arrViewFields[field] =
                new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", texts[col]),
                               wxDefaultPosition, wxSize(40, -1), 0, WholeNumber(nullptr));
            box->Add(m_arrViewFields[field], 0, center, 1);
            auto* slider = new wxSliderButton(this, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                              wxDefaultPosition, wxSize(15, 20));
            slider->setUseFocus(true);
            slider->setBuddy(m_arrViewFields[field]);
            slider->setMaxRange(highs[col]);
            slider->setMinRange(lows[col]);
            slider->m_pCallback = this;
            // Shifted by one because id 0 belongs to the speed slider, so TILT_MAX reports as 6.
            slider->m_nCallbackId = field + 1;
            box->Add(slider, 0, center, 1);
            m_arrViewSliders[field] = slider;
        }
    }
    m_pApplyButton = new wxButton(this, wxID_ANY, _("Apply"));
    column->Add(m_pApplyButton, 0, wxTOP | wxLEFT, 50);

    auto* still = new wxBoxSizer(wxVERTICAL);
    column->Add(still, 0, wxALL, 1);
    m_pStillGroup = still;
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    still->Add(modeRow, 0, wxALL, 1);
    modeRow->Add(new wxStaticText(this, wxID_STATIC, _("Size Mode:")), 0, center, 2);
    const wxString modes[] = {_("Actual Size"), _("Best Fit")};
    m_pSizeModeChoice =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 2, modes);
    m_pSizeModeChoice->SetSelection(0);
    modeRow->Add(m_pSizeModeChoice, 0, center, 2);
    still->Add(new wxStaticText(this, wxID_STATIC, _("Center Position")), 0, wxALL, 3);
    auto* centreRow = new wxBoxSizer(wxHORIZONTAL);
    still->Add(centreRow, 0, wxALL, 1);
    const wxString spinLabels[SPIN_COUNT] = {"X:", "Y:", _("Zoom level:")};
    for (int spin = 0; spin < SPIN_COUNT; ++spin)
    {
        centreRow->Add(new wxStaticText(this, wxID_STATIC, spinLabels[spin]), 0, center, 2);
        // The toolkit's own width: narrower, the entry and its two buttons do not fit.
        m_arrSpins[spin] = new wxNumberSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0);
        centreRow->Add(m_arrSpins[spin], 0, center, 2);
    }
    centreRow->Add(new wxStaticText(this, wxID_STATIC, "%"), 0, center, 2);
    // The page starts with the panorama controls visible; LayoutGroups switches between the two
    // groups later.
    still->ShowItems(false);

    m_pApplyButton->Bind(wxEVT_BUTTON, &CSceneImageProPage::OnApply, this);
    m_pSizeModeChoice->Bind(wxEVT_CHOICE, &CSceneImageProPage::OnViewOptionChanged, this);
    m_arrSpins[SPIN_X]->Bind(wxEVT_SPINCTRL, &CSceneImageProPage::OnCentreChanged, this);
    // X and Y share a handler because they only need writing. Zoom has its own, as it also changes
    // the ranges of the other two.
    m_arrSpins[SPIN_Y]->Bind(wxEVT_SPINCTRL, &CSceneImageProPage::OnCentreChanged, this);
    m_arrSpins[SPIN_ZOOM]->Bind(wxEVT_SPINCTRL, &CSceneImageProPage::OnZChanged, this);
}

std::vector<CScene*> CSceneImageProPage::Selection() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !doc->m_pSceneSetModel)
        return {};
    const CSceneArray& selected = doc->m_pSceneSetModel->GetSelection();
    // A copy of the pointers, so the list in use stays the same if the model's selection changes
    // meanwhile. The scenes are not owned by it.
    return std::vector<CScene*>(selected.begin(), selected.end());
}

// Needs at least one scene, since it reads the front one; callers return earlier on an empty
// selection. A single scene gives true for both results.
void CSceneImageProPage::Compare(const std::vector<CScene*>& scenes, bool& oneKind,
                                 bool& oneSize)
{
    oneKind = true;
    oneSize = true;
    const CScene& first = *scenes.front();
    for (const CScene* scene : scenes)
    {
        oneKind = oneKind && scene->m_nSceneType == first.m_nSceneType;
        oneSize = oneSize && scene->m_nWidth == first.m_nWidth &&
                  scene->m_nHeight == first.m_nHeight;
        // Once both answers are false, further scenes cannot change them.
        if (!oneKind && !oneSize)
            break;
    }
}

void CSceneImageProPage::LayoutGroups(int kind, bool oneKind)
{
    // A mixed selection makes both flags false, so neither group is shown. Freezing the page
    // around the switch keeps the steps in between from being painted.
    const bool still = oneKind && kind == SCENE_STILL_IMAGE;
    const bool panorama = oneKind && kind != SCENE_STILL_IMAGE;
    Freeze();
    m_pViewGrid->ShowItems(panorama);
    m_pApplyButton->Show(panorama);
    m_pStillGroup->ShowItems(still);
    FitPage();
    Thaw();
}

void CSceneImageProPage::FitPage()
{
    // A spin control widens with the digits of its range, and the page's least size
    // changes with its groups: the scrolling panel that holds the page makes room, or
    // the rows are squeezed below what their controls need.
    for (wxSpinCtrl* spin : m_arrSpins)
    {
        // The toolkit caches the best size, so without this call a range that grew from 100 to
        // 4000 could keep the narrower width. The spins come first because the sizer's least size
        // is worked out from theirs.
        spin->InvalidateBestSize();
        spin->SetMinSize(spin->GetBestSize());
    }
    GetSizer()->SetSizeHints(this);
    if (CBasePropertyPage* host = CBasePropertyPage::HostOf(this))
        host->FitPages();
    Layout();
}

void CSceneImageProPage::OnUpdate(Event_Type event)
{
    if (!IsShown())
        return;
    if (event != EVENT_SCENE_EDITING && event != EVENT_SCENE_SELECTED &&
        event != EVENT_SCENE_CHANGED && event != EVENT_SCENE_FLAT_VIEW &&
        event != EVENT_SCENE_IMMERSIVE_VIEW)
        return;
    // Remembers which view is in use. A plain change says nothing about that and leaves the value
    // alone, and the immersive event is recorded further down, once a scene has been loaded.
    if (event != EVENT_SCENE_CHANGED && event != EVENT_SCENE_IMMERSIVE_VIEW)
        m_nViewEvent = event;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const std::vector<CScene*> scenes = Selection();
    if (scenes.empty())
        return;
    bool oneKind, oneSize;
    Compare(scenes, oneKind, oneSize);

    // From here to the end of the method Validate refuses to write, so an event raised by filling
    // a control cannot store a half-loaded page.
    m_bWritable = false;
    // One typed name cannot serve several scenes; Validate likewise writes the name only for a
    // single one.
    GetNameField()->Enable(scenes.size() == 1);
    const CScene& scene = *scenes.front();
    m_strName = scene.GetName();
    m_strWidth = wxString::Format("%d", scene.m_nWidth);
    m_strHeight = wxString::Format("%d", scene.m_nHeight);
    static const char* const* const icons[] = {Spherical32_xpm, Cylindrical32_xpm, Cubic32_xpm,
                                               stillimage32_xpm};
    const int kind = scene.m_nSceneType;
    // Guards the table lookup: a kind outside the four keeps the icon already shown.
    if (kind >= SCENE_SPHERICAL && kind <= SCENE_STILL_IMAGE)
        m_pIcon->SetBitmap(wxBitmap(icons[kind]));
    // After OnSceneTypeChoice the kinds are already equal, as it lays out the groups itself and
    // its Validate moves the choice into m_nKind. The groups are then not laid out a second time.
    if (kind != m_nKind)
    {
        m_nKind = kind;
        LayoutGroups(kind, oneKind);
    }
    // ChangeValue sends no text event, unlike SetValue.
    m_pSpeedField->ChangeValue(wxString::Format("%d", scene.m_nRotateSpeed));
    m_strTransition = scene.m_strTransition;
    m_strDuration = wxString::Format("%d", scene.m_nTransitionTimer);

    m_pMapChoice->Freeze();
    m_pMapChoice->Clear();
    m_pMapChoice->Append("Auto");
    m_pMapChoice->Append("Blank");
    for (const CMap* map : doc->m_pMapSetModel->GetMaps())
        m_pMapChoice->Append(map->GetName());
    int mapItem = 0;
    // An empty map text means item 0, "Auto". Other texts are compared without regard to case, and
    // the first match wins. If none matches, the choice has no selection, for which Validate
    // stores an empty text.
    if (!scene.m_strMapIndex.empty())
    {
        mapItem = wxNOT_FOUND;
        for (unsigned i = 0; i < m_pMapChoice->GetCount() && mapItem == wxNOT_FOUND; ++i)
        {
            if (m_pMapChoice->GetString(i).IsSameAs(scene.m_strMapIndex, false))
                mapItem = static_cast<int>(i);
        }
    }
    m_pMapChoice->SetSelection(mapItem);
    m_pMapChoice->Thaw();

    m_strSound = scene.m_strSound;
    m_pSoundPicker->m_strInitialDir =
        Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SOUND];
    m_bLoop = scene.m_bLoop;
    LoadView(scene, oneSize);
    // The validators copy members to controls here, so the members they are bound to must be set
    // before this call.
    TransferDataToWindow();
    // The choice holds translated labels and has no validator, so its item is found from the
    // stored text. For a text that is not found, m_strTransition still holds it, and Validate
    // writes it back.
    const int transition = SceneTransitions::Find(m_strTransition);
    if (transition >= 0)
        m_pTransitionChoice->SetSelection(transition);
    // Reads the selection, so it has to follow the lines that set it.
    EnableDuration();

    if (event == EVENT_SCENE_IMMERSIVE_VIEW)
    {
        // The immersive view shows the scene in its projection: the kind stays.
        m_nViewEvent = event;
        m_pKindChoice->Disable();
    }
    else
        m_pKindChoice->Enable(m_nViewEvent != EVENT_SCENE_IMMERSIVE_VIEW);
    m_bKindChosen = false;
    m_bWritable = true;
}

void CSceneImageProPage::LoadView(const CScene& scene, bool oneSize)
{
    if (scene.m_nSceneType == SCENE_STILL_IMAGE)
    {
        // A still image reuses the panorama's numbers: pan holds X, tilt holds Y and fov holds the
        // zoom. Columns are initial value, minimum and maximum.
        const double* values[SPIN_COUNT][3] = {
            {&scene.m_dPanInit, &scene.m_dPanMin, &scene.m_dPanMax},
            {&scene.m_dTiltInit, &scene.m_dTiltMin, &scene.m_dTiltMax},
            {&scene.m_dFovInit, &scene.m_dFovMin, &scene.m_dFovMax}};
        for (int spin = 0; spin < SPIN_COUNT; ++spin)
        {
            // The range goes in before the value, because a spin control does not hold a value
            // outside its current range.
            SetSpinRange(m_arrSpins[spin], static_cast<int>(*values[spin][1]),
                         static_cast<int>(*values[spin][2]));
            m_arrSpins[spin]->SetValue(static_cast<int>(*values[spin][0]));
        }
        FitPage();
    }
    else
    {
        // These two have no control on the page; they are only carried from the loaded scene to
        // the scenes WriteView fills.
        m_bPanFovType = scene.m_bPanFovType;
        m_bPlayBack = scene.m_bPlayBack;
        const double values[VIEW_FIELD_COUNT] = {
            scene.m_dPanInit,  scene.m_dPanMin,  scene.m_dPanMax,
            scene.m_dTiltInit, scene.m_dTiltMin, scene.m_dTiltMax,
            scene.m_dFovInit,  scene.m_dFovMin,  scene.m_dFovMax};
        // The fields show whole numbers and the cast drops the fraction, so 12.9 appears as 12 and
        // the next write stores 12.
        for (int field = 0; field < VIEW_FIELD_COUNT; ++field)
            m_arrViewFields[field]->ChangeValue(
                wxString::Format("%d", static_cast<int>(values[field])));
        // In ViewField the minimum and maximum follow their initial value, hence +1 and +2. With
        // pan limits of -60 and 60 the initial slider runs over just that span.
        for (int init : {PAN_INIT, TILT_INIT, FOV_INIT})
        {
            m_arrViewSliders[init]->setMaxRange(static_cast<int>(values[init + 2]));
            m_arrViewSliders[init]->setMinRange(static_cast<int>(values[init + 1]));
        }
    }
    const bool actual = scene.m_strViewOption == kActualSize;
    m_pSizeModeChoice->SetSelection(actual ? 0 : 1);
    // Centre and zoom depend on the image's size, so scenes of different sizes cannot share them.
    // WriteView leaves them out in the same case.
    for (wxSpinCtrl* spin : m_arrSpins)
        spin->Enable(actual && oneSize);
}

// The write flag is tested first, so a call made during loading does not even copy controls into
// members. Returning false means that no scene was touched, as the checks all come before the
// loop.
bool CSceneImageProPage::Validate()
{
    if (!m_bWritable || !wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!doc || !manager || !manager->GetCurrentView())
        return false;
    const std::vector<CScene*> scenes = Selection();
    if (scenes.empty())
        return false;
    bool oneKind, oneSize;
    // Compared before the loop changes any kind. A kind chosen for a mixed selection thus reaches
    // all its scenes, while their view numbers stay as they were.
    Compare(scenes, oneKind, oneSize);

    // Text without a readable number counts as 0 for the speed and as -1 for the duration.
    const int speed = LeadingInt(m_pSpeedField->GetValue(), 0);
    const int duration = LeadingInt(m_strDuration, -1);
    const int mapItem = m_pMapChoice->GetSelection();
    const wxString map = mapItem == wxNOT_FOUND ? wxString() : m_pMapChoice->GetString(mapItem);
    // A picked sound was adopted into the sound folder under this name.
    const wxString sound =
        m_strSound.empty() ? wxString()
                           : doc->m_strSoundDir + wxFileName(m_strSound).GetFullName();
    const bool one = scenes.size() == 1;
    for (CScene* scene : scenes)
    {
        if (one)
            scene->SetSceneName(m_strName);
        // Several scenes keep their own kinds unless one was chosen here.
        if (one || m_bKindChosen)
            scene->m_nSceneType = static_cast<SceneType>(m_nKind);
        scene->m_nRotateSpeed = speed;
        scene->m_strTransition = m_strTransition;
        scene->m_nTransitionTimer = duration;
        scene->m_strMapIndex = map;
        scene->m_strSound = sound;
        scene->m_bLoop = m_bLoop;
        if (oneKind)
            WriteView(*scene, m_nKind, oneSize);
    }
    doc->Modify(true);
    // Sent once after the loop, so observers find all selected scenes already written.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_CHANGED);
    return true;
}

void CSceneImageProPage::WriteView(CScene& scene, int kind, bool oneSize) const
{
    if (kind == SCENE_STILL_IMAGE)
    {
        // With images of different sizes only the size mode is written, and each scene keeps its
        // own centre, zoom and limits.
        if (oneSize)
        {
            double* values[SPIN_COUNT][3] = {
                {&scene.m_dPanInit, &scene.m_dPanMin, &scene.m_dPanMax},
                {&scene.m_dTiltInit, &scene.m_dTiltMin, &scene.m_dTiltMax},
                {&scene.m_dFovInit, &scene.m_dFovMin, &scene.m_dFovMax}};
            for (int spin = 0; spin < SPIN_COUNT; ++spin)
            {
                *values[spin][0] = m_arrSpins[spin]->GetValue();
                *values[spin][1] = m_arrSpins[spin]->GetMin();
                *values[spin][2] = m_arrSpins[spin]->GetMax();
            }
        }
        scene.m_strViewOption = m_pSizeModeChoice->GetSelection() == 0 ? kActualSize : kBestFit;
        return;
    }
    scene.m_bPanFovType = m_bPanFovType;
    scene.m_bPlayBack = m_bPlayBack;
    double* values[VIEW_FIELD_COUNT] = {
        &scene.m_dPanInit,  &scene.m_dPanMin,  &scene.m_dPanMax,
        &scene.m_dTiltInit, &scene.m_dTiltMin, &scene.m_dTiltMax,
        &scene.m_dFovInit,  &scene.m_dFovMin,  &scene.m_dFovMax};
    // The order must match that of ViewField, as in LoadView. A field without a readable number
    // stores 0.
    for (int field = 0; field < VIEW_FIELD_COUNT; ++field)
        *values[field] = LeadingInt(m_arrViewFields[field]->GetValue(), 0);
}

wxSize CSceneImageProPage::ImageSize() const
{
    return wxSize(LeadingInt(GetWidthField()->GetValue(), -1),
                  LeadingInt(GetHeightField()->GetValue(), -1));
}

void CSceneImageProPage::SetCentreRanges(const wxRect& viewer, const wxSize& image, int zoom)
{
    // Half the viewer's width measured in image pixels; `zoom` must be above 0. A viewer 800 wide
    // at 200 percent shows 400 image pixels, so half is 200, and in an image 1000 wide X may run
    // from 200 to 800.
    const double half = viewer.width * 100.0 / (2 * zoom);
    const double halfHeight = viewer.height * 100.0 / (2 * zoom);
    SetSpinRange(m_arrSpins[SPIN_X], static_cast<int>(half),
                 static_cast<int>(image.x - half));
    SetSpinRange(m_arrSpins[SPIN_Y], static_cast<int>(halfHeight),
                 static_cast<int>(image.y - halfHeight));
    FitPage();
}

void CSceneImageProPage::EnableDuration()
{
    // Item 0 is the one effect that takes no duration.
    m_pDurationField->Enable(m_pTransitionChoice->GetSelection() != 0);
}

void CSceneImageProPage::OnKillFocusEditName(wxFocusEvent& event)
{
    // Lets the toolkit's own focus handling run as well, which text controls need.
    event.Skip();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const std::vector<CScene*> scenes = Selection();
    if (!doc || scenes.empty() || !AcceptTypedName(*doc, *scenes.front()))
        return;
    // References follow the name before the scene takes it.
    doc->GlobalReName(scenes.front()->GetName(), GetNameField()->GetValue(), nullptr);
    // Stores the accepted name in the scene. It must come after the renaming above, which still
    // reads the old name from the scene.
    Validate();
    Singleton<QMSubject>::Get()->Notify(this, EVENT_SCENE_LIST_CHANGED);
}

void CSceneImageProPage::OnSceneTypeChoice(wxCommandEvent&)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    const int kind = m_pKindChoice->GetSelection();
    // Passes true even for a mixed selection, since the choice is about to give all selected
    // scenes this kind.
    LayoutGroups(kind, true);
    // Both branches reset several controls; writing stays off until the new view is complete and
    // is then done once.
    m_bWritable = false;
    if (kind == SCENE_STILL_IMAGE)
    {
        const wxSize image = ImageSize();
        wxRect viewer;
        doc->m_pMainWindowModel->GetSceneViewerCtrlRect(viewer);
        // An image without a size leaves the ranges as they were.
        if (image.x > 0 && image.y > 0 && viewer.width > 0 && viewer.height > 0)
        {
            // The tighter direction decides the fit. For an 800 by 600 viewer, a 1600 by 900 image
            // is limited by width and fits at 50 percent; a 600 by 900 image is limited by height
            // and fits at 66, cut down from 66.7.
            const bool viewerWider = static_cast<double>(viewer.width) / viewer.height >
                                     static_cast<double>(image.x) / image.y;
            // The zoom at which the whole image just fits the viewer.
            const int fit = static_cast<int>(viewerWider ? viewer.height * 100.0 / image.y
                                                         : viewer.width * 100.0 / image.x);
            m_arrSpins[SPIN_ZOOM]->SetValue(100);
            // The clamp keeps the lower bound between 1 and 400. An image 100000 wide in a viewer
            // 800 wide would fit at 0.8 percent, which the cast makes 0, a zoom that
            // SetCentreRanges could not divide by.
            SetSpinRange(m_arrSpins[SPIN_ZOOM], std::clamp(fit, 1, kMaxZoom), kMaxZoom);
            SetCentreRanges(viewer, image, 100);
            // Starts at the middle of the image: 800 for a width of 1600, inside the 400 to 1200
            // that a viewer 800 wide allows.
            m_arrSpins[SPIN_X]->SetValue(image.x / 2);
            m_arrSpins[SPIN_Y]->SetValue(image.y / 2);
        }
    }
    else
    {
        // A panorama starts from the user's configured view. Pan and tilt get their full span,
        // while the limits of the field of view also come from the configuration.
        const Config* config = Singleton<Config>::Get();
        const int values[VIEW_FIELD_COUNT] = {config->Pan,  -180,           180,
                                              config->Tilt, -90,            90,
                                              config->Fov,  config->MinFov, config->MaxFov};
        for (int field = 0; field < VIEW_FIELD_COUNT; ++field)
            m_arrViewFields[field]->ChangeValue(wxString::Format("%d", values[field]));
        for (int init : {PAN_INIT, TILT_INIT, FOV_INIT})
        {
            m_arrViewSliders[init]->setMaxRange(values[init + 2]);
            m_arrViewSliders[init]->setMinRange(values[init + 1]);
        }
    }
    m_bWritable = true;
    // Set just around Validate, so that this write alone gives the kind to several scenes. Later
    // edits leave their kinds untouched.
    m_bKindChosen = true;
    Validate();
    m_bKindChosen = false;
}

void CSceneImageProPage::OnTransitionChoice(wxCommandEvent& event)
{
    const int item = m_pTransitionChoice->GetSelection();
    // Without a valid item the earlier text is kept, so LABELS is not read outside its bounds.
    if (item >= 0 && item < static_cast<int>(SceneTransitions::COUNT))
        m_strTransition = SceneTransitions::LABELS[item];
    OnChoice(event);
}

void CSceneImageProPage::OnChoice(wxCommandEvent&)
{
    // The map choice uses this handler too; for it the call merely repeats the current state.
    EnableDuration();
    Validate();
}

void CSceneImageProPage::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    Validate();
}

void CSceneImageProPage::OnCheckBox(wxCommandEvent&)
{
    Validate();
}

void CSceneImageProPage::OnFileChanged(wxFileDirPickerEvent& event)
{
    if (!QuillmereDoc::GetCurrent())
        return;
    const wxString path = event.GetPath();
    // An empty path skips the copying and goes on to Validate, which then clears the scenes'
    // sound.
    if (!path.empty())
    {
        wxString stored;
        if (!CWidgetProPage::AdoptFile(QuillmereDoc::GetCurrent()->m_strSoundDir, path, stored,
                                       false))
        {
            // Nothing was copied: the picker shows the scene's sound again.
            m_pSoundPicker->SetPath(m_strSound);
            return;
        }
        // Validate reads the picker back into m_strSound, so the picker must hold the adopted file
        // before that call.
        m_pSoundPicker->SetPath(stored);
    }
    // Remembers the folder the file was picked from, not the sound folder; OnUpdate offers it as
    // the starting folder next time.
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SOUND] = wxPathOnly(path);
    Validate();
}

void CSceneImageProPage::OnViewOptionChanged(wxCommandEvent&)
{
    const bool actual = m_pSizeModeChoice->GetSelection() == 0;
    // Best Fit turns the spins off but does not clear them, and WriteView still stores their
    // values when the images share one size.
    for (wxSpinCtrl* spin : m_arrSpins)
        spin->Enable(actual);
    Validate();
}

void CSceneImageProPage::OnCentreChanged(wxSpinEvent&)
{
    Validate();
}

void CSceneImageProPage::OnZChanged(wxSpinEvent&)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    wxRect viewer;
    doc->m_pMainWindowModel->GetSceneViewerCtrlRect(viewer);
    const wxSize image = ImageSize();
    const int zoom = m_arrSpins[SPIN_ZOOM]->GetValue();
    // SetCentreRanges divides by the zoom, and without an image size there is nothing to limit the
    // centre to. Going from 200 to 100 percent with a viewer 800 wide and an image 1000 wide
    // narrows X from 200 to 800 down to 400 to 600.
    if (zoom > 0 && image.x > 0 && image.y > 0)
        SetCentreRanges(viewer, image, zoom);
    Validate();
}

void CSceneImageProPage::OperateComplete(int id, int)
{
    // Valid ids are 0 for the speed and 1 to 9 for the view fields. The value passed in is not
    // used, because Validate reads the field's text.
    if (id < 0 || id > VIEW_FIELD_COUNT)
        return;
    // Only a view field makes Apply available again after OnApply has disabled it.
    if (id > 0)
        m_pApplyButton->Enable();
    Validate();
}

void CSceneImageProPage::OnApply(wxCommandEvent&)
{
    // Writes nothing itself: edits reach the scenes through Validate beforehand, and this only
    // announces them again. The button stays off until a view field reports its next edit.
    m_pApplyButton->Disable();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_CHANGED);
}
