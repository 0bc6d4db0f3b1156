/*
 * Edits the online map viewer widget and, while the online map itself is being edited, its centre.
 * OnUpdate finds the viewer, enables the controls that fit the editing mode, loads the widget into
 * members and lets the validators fill the controls. Validate goes the other way: it reads the
 * controls, fills a clone of the viewer and, if the clone differs, submits a command to the
 * history of the window that holds the viewer. A typed centre first moves the map through
 * OperateComplete and is then stored by Validate.
 */
#include "pages/CGoogleMapViewerProPage.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CModifyWidgetProCmd.h"
#include "editor/CommandSupport.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/xpm/googlemap32.xpm"
#include "prefs/Config.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <memory>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CGoogleMapViewerProPage, wxPanel);

namespace
{
// These are the numbers the widget stores for its map type. The page's choice uses its own index,
// 0 for the map and 1 for the satellite view, and LoadProperties and FillScratch convert between
// the two.
const int kMapTypeSatellite = 3;
const int kMapTypeMap = 1;

// Gives the fallback when the text does not begin with a number, so callers need no error path.
int LeadingOr(const wxString& text, int fallback)
{
    long value;
    return ParseLeadingCLong(text, value) ? static_cast<int>(value) : fallback;
}

// Text without a leading number counts as 0.0, which is itself a valid longitude or latitude; a
// caller that must tell the two apart has to check the text first, as OperateComplete does for
// empty fields.
double LeadingDouble(const wxString& text)
{
    double value;
    return ParseLeadingCDouble(text, value) ? value : 0.0;
}

// The history of the window whose layer holds `widget`: its undo must be able to reach
// the widget, which another window's history could outlive.
wxCommandProcessor* HistoryOf(const QuillmereDoc& doc, const CWidget* widget)
{
    // Collects the main window, the scenes, the maps, the online map and the popup windows, since
    // the viewer may sit in the layer of one of them. A new kind of window with its own layer and
    // history has to be added here, or Validate fails for a viewer placed in it.
    std::vector<qmModel*> models = {doc.m_pMainWindowModel.get()};
    for (CScene* scene : doc.m_pSceneSetModel->GetScenes())
        models.push_back(scene);
    for (CMap* map : doc.m_pMapSetModel->GetMaps())
        models.push_back(map);
    models.push_back(doc.m_pGoogleMapModel.get());
    for (CPopupWindowModel* window : doc.m_pPopupWindowSetModel->m_arrPopupWindows)
        models.push_back(window);
    for (qmModel* model : models)
    {
        const auto& widgets = model->m_pGraphDrawModel->m_arrWidgets;
        // The search compares addresses, so it needs the live widget itself; a clone would not be
        // found.
        if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end())
            return model->m_pCommandProcessor.get();
    }
    // Validate takes null as a failure and changes nothing.
    return nullptr;
}
} // namespace

CGoogleMapViewerProPage::CGoogleMapViewerProPage() : CWidgetProPage(WIDGET_ONLINE_MAP_VIEWER) {}

CGoogleMapViewerProPage::CGoogleMapViewerProPage(wxWindow* parent, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size,
                                                 long style)
    : CWidgetProPage(WIDGET_ONLINE_MAP_VIEWER)
{
    Create(parent, id, pos, size, style);
}

// Controls with a validator are bound to members of the page, which therefore have to be filled
// before the validators run. Colour and check boxes apply at once, while the text fields apply
// when they lose the focus.
void CGoogleMapViewerProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(googlemap32_xpm));
    // The project's one viewer keeps its one name, which holds a refused character.
    GetNameField()->SetValidator(wxGenericValidator(&m_strName));
    GetNameField()->SetEditable(false);
    GetNameField()->SetBackgroundColour(GetBackgroundColour());
    auto line = [this, top] {
        top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1),
                                  wxLI_VERTICAL),
                 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    };
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    line();

    auto* grid = new wxFlexGridSizer(2, 2, 2);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxALL, 3);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Border Color:")), 0, center, 2);
    m_pColourPicker = new wxColourPicker(this, wxID_ANY, true, wxColour(213, 223, 233),
                                         wxColourValidator(&m_clrBorder));
    grid->Add(m_pColourPicker, 0, center, 2);
    m_pColourPicker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CGoogleMapViewerProPage::OnApplyCommand,
                          this);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Waiting Image:")), 0, center, 2);
    m_pFilePicker = new wxFilePicker(
        this, wxID_ANY, wxEmptyString, _("Open"),
        "Image Files(*.gif,*.png,*.jpg,*.swf)|*.gif;*.png;*.jpg;*.swf", wxDefaultPosition,
        wxSize(200, -1), wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
        wxFileDirValidator(&m_strLoading), "filepicker");
    grid->Add(m_pFilePicker, 0, center, 2);
    BindFilePicker(m_pFilePicker, &m_strLoading, USER_PATH_IMAGE, PICK_PICTURE);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Google/Bing Maps API key:")), 0, center, 2);
    m_pKeyField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, 0, wxGenericValidator(&m_strKey));
    grid->Add(m_pKeyField, 0, wxEXPAND | wxALL, 2);
    m_pKeyField->Bind(wxEVT_KILL_FOCUS, &CGoogleMapViewerProPage::OnKeyKillFocus, this);
    line();

    auto* centre = new wxBoxSizer(wxVERTICAL);
    top->Add(centre, 0, wxALL, 3);
    centre->Add(new wxStaticText(this, wxID_ANY, _("Current Center Position:")), 0, wxALL, 2);
    auto* centreGrid = new wxFlexGridSizer(2, 2, 2, 2);
    centre->Add(centreGrid, 0, wxLEFT, 15);
    // Builds one labelled centre field bound to the given member. Its width is measured by
    // -180.000000, eleven characters and the longest text a longitude in degrees needs; a
    // latitude, down to -90.000000, fits as well.
    auto centreField = [&](const wxString& label, wxString* value) {
        centreGrid->Add(new wxStaticText(this, wxID_ANY, label), 0, center, 2);
        auto* field =
            new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                           wxNumberFieldValidator(wxNumberFieldValidator::DECIMAL, value));
        // The page writes the centre with six decimals.
        FieldWidth::ShowWhole(field, {FormatCDouble(-180.0)});
        centreGrid->Add(field, 0, center, 2);
        field->Bind(wxEVT_KILL_FOCUS, &CGoogleMapViewerProPage::OnCentreKillFocus, this);
        return field;
    };
    m_pLngField = centreField(_("Longitude:"), &m_strLng);
    m_pLatField = centreField(_("Latitude:"), &m_strLat);
    auto* zoomRow = new wxBoxSizer(wxHORIZONTAL);
    centre->Add(zoomRow, 0, wxALL, 1);
    zoomRow->Add(new wxStaticText(this, wxID_ANY, _("Start Zoom Level:")), 0, center, 2);
    m_pZoomField =
        new wxTextCtrl(this, wxID_ANY, "14", wxDefaultPosition, wxSize(40, -1), 0,
                       wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &m_strZoom));
    zoomRow->Add(m_pZoomField, 0, center, 2);
    m_pZoomSlider = AddSliderButton(zoomRow, m_pZoomField, 0, 19, 0);
    line();

    auto* last = new wxBoxSizer(wxVERTICAL);
    top->Add(last, 0, wxALL, 3);
    auto* typeRow = new wxBoxSizer(wxHORIZONTAL);
    last->Add(typeRow, 0, wxALL, 1);
    typeRow->Add(new wxStaticText(this, wxID_ANY, _("Display Initially:")), 0, center, 2);
    const wxString types[] = {_("Map"), _("Satellite")};
    // The order of the entries matters, as the validator stores the index in m_nMapType. The
    // choice is disabled, so it shows the loaded type and the user cannot change it.
    auto* typeChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, types,
                                    0, wxGenericValidator(&m_nMapType));
    typeChoice->SetSelection(0);
    typeChoice->Disable();
    typeRow->Add(typeChoice, 0, center, 2);
    // The box is never shown to the user, so the loaded setting goes back to the widget through
    // m_bShowToolBar as it came.
    auto* toolBarBox = new wxCheckBox(this, wxID_ANY,
                                      _("Display Navigation controls on Google Maps"),
                                      wxDefaultPosition, wxDefaultSize, 0,
                                      wxGenericValidator(&m_bShowToolBar));
    toolBarBox->Hide();
    last->Add(toolBarBox, 0, wxALL, 3);
    m_pVisitedBox = new wxCheckBox(this, wxID_ANY, _("Distinguish Visited/Unvisited Hotspot/Radar"),
                                   wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(&m_bDiffVisit));
    last->Add(m_pVisitedBox, 0, wxALL, 3);
    m_pVisitedBox->Bind(wxEVT_CHECKBOX, &CGoogleMapViewerProPage::OnApplyCommand, this);
    m_pScaleBox = new wxCheckBox(this, wxID_ANY, _("Scale to Browser Window"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxGenericValidator(&m_bScale));
    last->Add(m_pScaleBox, 0, wxALL, 3);
    m_pScaleBox->Bind(wxEVT_CHECKBOX, &CGoogleMapViewerProPage::OnScaleBrowser, this);
}

// While the online map is edited, the viewer is looked up by its type in the whole document
// instead of being taken from the selection. The result is null without a document or a viewer,
// and callers have to check for it.
CGoogleMapViewerCtrl* CGoogleMapViewerProPage::FindViewer() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return nullptr;
    if (doc->m_nEditStatus != EDIT_ONLINE_MAP)
        return static_cast<CGoogleMapViewerCtrl*>(GetLiveWidget());
    int index = 0;
    CWidget* found = nullptr;
    doc->GlobalHaveSpecifyTypeWidget(WIDGET_ONLINE_MAP_VIEWER, index, &found);
    return static_cast<CGoogleMapViewerCtrl*>(found);
}

// A hidden page and events other than the four listed are ignored. Without a viewer the function
// returns before it touches a control, so the old contents stay.
void CGoogleMapViewerProPage::OnUpdate(Event_Type event)
{
    if (!IsShown())
        return;
    if (event != EVENT_ONLINE_MAP_EDITING && event != EVENT_SELECTION_CHANGED &&
        event != EVENT_WIDGET_CHANGED && event != EVENT_WIDGET_CREATED)
        return;
    const CGoogleMapViewerCtrl* live = FindViewer();
    if (!live)
        return;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // On the online map only the centre is the user's.
    const bool skin = doc->m_nEditStatus != EDIT_ONLINE_MAP;
    for (int field = 0; field < FIELD_COUNT; ++field)
        GetGeometryField(static_cast<GeometryField>(field))->Enable(skin);
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             GetAnchorPicker(), m_pKeyField, m_pColourPicker, m_pFilePicker, m_pVisitedBox,
             m_pScaleBox})
        control->Enable(skin);
    // The zoom level is shown but cannot be edited here in either mode.
    m_pZoomField->Disable();
    m_pZoomSlider->Disable();

    m_strName = live->GetWidgetName();
    const wxRect& shown = live->GetWidgetRect();
    m_rectRemembered = shown;
    m_strGeometry[FIELD_X] = FormatCInt(shown.x);
    m_strGeometry[FIELD_Y] = FormatCInt(shown.y);
    m_strGeometry[FIELD_W] = FormatCInt(shown.width);
    m_strGeometry[FIELD_H] = FormatCInt(shown.height);
    LoadProperties(*live);
    GetAnchorPicker()->m_nSelected = live->GetAnch();
    GetAnchorPicker()->Refresh();
    // The visibility set here has a second use: FillScratch takes the anchor from the picker only
    // while it is shown.
    GetAnchorPicker()->Show(doc->m_nEditStatus == EDIT_MAIN_WINDOW && doc->IsPegOrRate());
    m_pScaleBox->Show(doc->m_nEditStatus != EDIT_POPUP_WINDOW);
    Layout();
    // This comes last because it makes the validators copy the members into the controls; a member
    // set after it would not be seen.
    InitDialog();
}

// Numbers become text, as the fields edit strings. A stored map type of 1 gives index 0 and any
// other value gives index 1, so both 3 and an unexpected 2 show as the satellite view.
void CGoogleMapViewerProPage::LoadProperties(const CWidget& live)
{
    const auto& viewer = static_cast<const CGoogleMapViewerCtrl&>(live);
    m_clrBorder = viewer.m_clrBorder;
    m_strLoading = viewer.m_strLoading;
    m_strKey = viewer.m_strKey;
    m_strLng = FormatCDouble(viewer.m_dLng);
    m_strLat = FormatCDouble(viewer.m_dLat);
    m_strZoom = FormatCInt(viewer.m_nLevel);
    m_bShowToolBar = viewer.m_bShowToolBar;
    m_bDiffVisit = viewer.m_bDiffVisit;
    m_nMapType = viewer.m_nInitMapType == kMapTypeMap ? 0 : 1;
    m_bScale = viewer.m_bScale;
}

// Converts the members back into the widget's own types and writes them into the clone, leaving
// the live widget alone.
void CGoogleMapViewerProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& viewer = static_cast<CGoogleMapViewerCtrl&>(scratch);
    viewer.SetWidgetRect(WholeNumberRect());
    // A hidden picker keeps the stored anchor.
    viewer.m_nAnchor = GetAnchorPicker()->IsShown() ? GetAnchorPicker()->m_nSelected
                                                    : live.m_nAnchor;
    viewer.m_clrBorder = m_clrBorder;
    viewer.m_bDiffVisit = m_bDiffVisit;
    viewer.m_strKey = m_strKey;
    viewer.m_dLng = LeadingDouble(m_strLng);
    viewer.m_dLat = LeadingDouble(m_strLat);
    long level;
    // Text that is not a whole number is stored as level -1, while "14" gives 14.
    viewer.m_nLevel = ParseCLong(m_strZoom, level) ? static_cast<int>(level) : -1;
    viewer.m_bShowToolBar = m_bShowToolBar;
    viewer.m_nInitMapType = m_nMapType != 0 ? kMapTypeSatellite : kMapTypeMap;
    viewer.m_bScale = m_bScale;
    const wxString& current = static_cast<const CGoogleMapViewerCtrl&>(live).m_strLoading;
    // An empty field clears the waiting image and does not go through StoredPath.
    viewer.m_strLoading = m_strLoading.empty() ? wxString() : StoredPath(m_strLoading, current);
}

bool CGoogleMapViewerProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    // A stored map type that only the page's reading changes is no change of the user's:
    // it is written with the next one.
    CGoogleMapViewerCtrl read(static_cast<const CGoogleMapViewerCtrl&>(live));
    // For example, a stored type of 2 loads as index 1 and is written to the scratch as 3. Reading
    // the copy of the live widget in the same way also gives 3, so the two compare equal.
    read.m_nInitMapType = read.m_nInitMapType == kMapTypeMap ? kMapTypeMap : kMapTypeSatellite;
    return read != static_cast<const CGoogleMapViewerCtrl&>(scratch);
}

// Returns false when a validator refuses its input or when there is no viewer or no history to
// record the change in. An unchanged page counts as success but adds no undo step and does not
// mark the document as modified.
bool CGoogleMapViewerProPage::Validate()
{
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CGoogleMapViewerCtrl* live = FindViewer();
    wxCommandProcessor* history = doc && live ? HistoryOf(*doc, live) : nullptr;
    if (!history)
        return false;
    // Filling a clone keeps the live widget as it is until the command runs, so the command can
    // still see the state before the change.
    std::unique_ptr<CWidget> scratch = live->Clone();
    FillScratch(*scratch, *live);
    if (!Differs(*live, *scratch))
        return true;
    const auto& viewer = static_cast<const CGoogleMapViewerCtrl&>(*scratch);
    // The key, the centre and the level are copied to the configuration after any change on the
    // page, even if another field caused it. They are taken from the scratch, so they match what
    // the command stores.
    Config& config = *Singleton<Config>::Get();
    config.GoogleMapApiKey = viewer.m_strKey;
    config.Lng = viewer.m_dLng;
    config.Lat = viewer.m_dLat;
    config.Level = viewer.m_nLevel;
    // The scratch stays owned by this function and is destroyed when it returns, so the command
    // must not use that pointer afterwards. The live widget is passed as the target, and its
    // window's history runs the command.
    history->Submit(new CModifyWidgetProCmd(live, scratch.get()), true);
    doc->Modify(true);
    return true;
}

// Moves the map in the online map editor to the centre and level in the fields; both arguments are
// ignored. Nothing moves without an editor or with an empty longitude or latitude, and a level
// without a number counts as 0.
void CGoogleMapViewerProPage::OperateComplete(int, int)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CGoogleMapCtrl* map =
        CommandSupport::OnlineMapEditor(doc->m_pGoogleMapModel->m_pGraphDrawModel.get());
    // A field without a number shows its last one again before the map is moved.
    TransferDataFromWindow();
    const wxString lng = m_pLngField->GetValue();
    const wxString lat = m_pLatField->GetValue();
    if (!map || lng.empty() || lat.empty())
        return;
    map->SetCenterAndLayer(LeadingDouble(lng), LeadingDouble(lat),
                           LeadingOr(m_pZoomField->GetValue(), 0));
}

// Leaving a field that was not typed into does nothing. Otherwise the map moves first and the
// centre is stored after that; DiscardEdits then clears the modified mark, so the next loss of
// focus without typing is ignored.
void CGoogleMapViewerProPage::OnCentreKillFocus(wxFocusEvent& event)
{
    event.Skip();
    auto* field = wxDynamicCast(event.GetEventObject(), wxTextCtrl);
    if (!field || !field->IsModified())
        return;
    OperateComplete(0, 0);
    Validate();
    field->DiscardEdits();
}

// Runs at each loss of focus, typed or not; Validate's comparison keeps an unchanged key from
// adding an undo step.
void CGoogleMapViewerProPage::OnKeyKillFocus(wxFocusEvent& event)
{
    event.Skip();
    Validate();
}

void CGoogleMapViewerProPage::OnApplyCommand(wxCommandEvent&)
{
    Validate();
}

// The geometry fields are adjusted before Validate, so the new rectangle and the changed check box
// go into one undo step. The rectangle passed along is a member, so it lasts from one click to the
// next.
void CGoogleMapViewerProPage::OnScaleBrowser(wxCommandEvent& event)
{
    ScaleFieldsToMainWindow(event.IsChecked(), m_rectBeforeScale);
    Validate();
}
