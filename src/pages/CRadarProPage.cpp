/*
 * Edits a radar widget of a map or of the online map: its marker, scan area, opacity, hint and
 * bound scene. LoadProperties copies the live radar into the page's members, and the handlers
 * change members or controls and then call Validate. FillScratch, Differs and MakeCommand are the
 * page's part of an apply: they write the values into a copy, compare it with the live radar and
 * wrap both in a command. The viewing angles and the two areas have no controls here; they wait in
 * members and are edited in the dialog that OnCusBtnSynSet opens.
 */
#include "pages/CRadarProPage.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "editor/CRadarSyncCmd.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CSetRadarContentDlg.h"
#include "pages/xpm/Radar32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/xpm/NextTour.xpm"
#include "widgets/CRadarCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/docview.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CRadarProPage, wxPanel);

namespace
{
const wxColour kPickerStart(213, 223, 233);

// Also false when no project is open, so callers then take the path of an ordinary map.
bool EditingOnlineMap()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    return doc && doc->m_nEditStatus == EDIT_ONLINE_MAP;
}

// An area of the radar's size centred on the radar, whatever place it stored.
wxRect CentredOn(const wxRect& radar, const wxRect& area)
{
    // Halves are cut to whole numbers. A radar at 10, 20 sized 40 by 40 has its centre at 30, 40,
    // so an area of 101 by 60 is placed at -20, 10.
    const int cx = radar.x + radar.width / 2;
    const int cy = radar.y + radar.height / 2;
    return wxRect(cx - area.width / 2, cy - area.height / 2, area.width, area.height);
}
} // namespace

// The hint block gets a callback to Validate, so that its edits are applied in the same way as the
// page's own.
CRadarProPage::CRadarProPage()
    : CWidgetProPage(WIDGET_RADAR), m_hints(this, m_tipHint, [this] { return Validate(); })
{
    m_bOwnMessageBox = true;
}

CRadarProPage::CRadarProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
    : CRadarProPage()
{
    Create(parent, id, pos, size, style);
}

void CRadarProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Radar32_xpm), false);
    AddVerticalLine(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    // The marker: a colour or three state pictures.
    ColourOrPictures controls{m_pColourRadio, m_pColourPicker, m_pImageRadio, m_arrPickers,
                              m_arrImages};
    // The page's control pointers are filled in through `controls`, so this has to come before the
    // bindings at the end and before EnableForRadio.
    AddColourOrPictures(top, controls, wxDefaultValidator, false, kPickerStart,
                        wxColourValidator(&m_clrRadar));
    AddVerticalLine(top);

    // The scan area, the opacity and the bound scene.
    auto* sectorColumn = new wxBoxSizer(wxVERTICAL);
    top->Add(sectorColumn, 0, wxALL, 3);
    auto* scanRow = new wxBoxSizer(wxHORIZONTAL);
    sectorColumn->Add(scanRow, 0);
    scanRow->Add(new wxStaticText(this, wxID_STATIC, _("Scan Area Color:")), 0, center, 2);
    m_pScanAreaPicker = new wxColourPicker(this, wxID_ANY, false, kPickerStart,
                                           wxColourValidator(&m_clrScanArea), wxSize(25, 25));
    scanRow->Add(m_pScanAreaPicker, 0, center, 2);
    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    sectorColumn->Add(opacityRow, 0);
    AddOpacityRow(opacityRow);
    // Only a released slider applies the typed opacity at once.
    DetachOpacityFocus();
    auto* syncRow = new wxBoxSizer(wxHORIZONTAL);
    sectorColumn->Add(syncRow, 0, wxEXPAND);
    syncRow->Add(new wxStaticText(this, wxID_STATIC, _("Sync Settings:")), 0, center, 2);
    // Display only: the binding itself is kept in m_strLinkScene, and the word shown for an
    // unbound radar is not a scene name.
    m_pSyncField = new wxTextCtrl(this, wxID_ANY, _("None"));
    m_pSyncField->SetEditable(false);
    m_pSyncField->SetBackgroundColour(GetBackgroundColour());
    syncRow->Add(m_pSyncField, 1, center, 2);
    m_pSyncButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), NextTour_xpm,
                                                   NextTour_xpm, NextTour_xpm);
    syncRow->Add(m_pSyncButton, 0, center, 2);
    AddVerticalLine(top);

    m_hints.Create(top, false);

    m_pColourRadio->Bind(wxEVT_RADIOBUTTON, &CRadarProPage::OnColorRadioButton, this);
    m_pImageRadio->Bind(wxEVT_RADIOBUTTON, &CRadarProPage::OnImageRadioButton, this);
    // One handler is enough for both colours, because each picker has a validator on its own
    // member and the event need not be asked which one changed.
    for (wxColourPicker* picker : {m_pColourPicker, m_pScanAreaPicker})
        picker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CRadarProPage::OnColourChanged, this);
    for (wxFilePicker* picker : m_arrPickers)
        picker->Bind(wxEVT_FILEPICKER_CHANGED, &CRadarProPage::OnStateFileChanged, this);
    m_pSyncButton->Bind(wxEVT_CUSBUT, &CRadarProPage::OnCusBtnSynSet, this);
    // Starts in colour mode, so that the two radio buttons and their pickers agree before a radar
    // is loaded.
    EnableForRadio(false);
}

void CRadarProPage::LoadProperties(const CWidget& live)
{
    // The cast relies on the page being given radars only, the widget type named in the
    // constructor.
    const auto& radar = static_cast<const CRadarCtrl&>(live);
    const bool online = EditingOnlineMap();
    m_tipHint = radar.m_tooltip;
    // Has to be set before the two areas are centred further down, and is the rectangle
    // GeometryEdited compares typed numbers with.
    m_rectApplied = radar.GetWidgetRect();

    // Holds back repainting while fields are switched and the page is resized; each Freeze needs
    // its Thaw.
    Freeze();
    // On the online map the size cannot be typed.
    for (GeometryField field : {FIELD_W, FIELD_H})
        GetGeometryField(field)->Enable(!online);
    SetPlaceFields(online);
    if (online)
    {
        // Here the first two fields show m_dLng and m_dLat instead of the x and y of the
        // rectangle.
        m_strGeometry[FIELD_X] = FormatCDouble(radar.m_dLng);
        m_strGeometry[FIELD_Y] = FormatCDouble(radar.m_dLat);
        if (CGoogleMapCtrl* map = OnlineMapCtrl())
            map->UpdateWidget(GetLiveWidget());
    }
    GetSizer()->SetSizeHints(this);
    Thaw();

    m_arrImages[IMAGE_NORMAL] = radar.GetMouseNormalImage();
    m_arrImages[IMAGE_OVER] = radar.m_strOverImage;
    m_arrImages[IMAGE_DOWN] = radar.m_strDownImage;
    // The radar keeps its scan area colour in m_clrBorder, and FillScratch writes it back to the
    // same place.
    m_clrScanArea = radar.m_clrBorder;
    m_strLinkScene = radar.m_strLinkScene;
    m_dLinkPan = radar.m_dLinkPan;
    m_dLinkTilt = radar.m_dLinkTilt;
    m_dLinkFov = radar.m_dLinkFov;
    m_dRadarAngle = radar.m_dRadarAngle;
    // The page holds the centred rectangles, not the stored ones, so the next apply writes them to
    // the radar.
    m_rectHotArea = CentredOn(m_rectApplied, radar.m_rectHotArea);
    m_rectScanArea = CentredOn(m_rectApplied, radar.m_rectScanArea);
    m_clrRadar = radar.m_clrRadar;
    m_nOpacity = radar.m_nAlpha;
    // The radar's flag means colour while the argument means pictures, hence the negation.
    EnableForRadio(!radar.m_bColorMode);

    // A binding to a scene that is gone is dropped with the next apply, hint and all.
    if (!m_strLinkScene.empty() && !SceneNamed(m_strLinkScene))
    {
        m_strLinkScene.clear();
        m_tipHint.m_strHint.clear();
    }
    m_pSyncField->ChangeValue(m_strLinkScene.empty() ? _("None") : m_strLinkScene);
    for (wxFilePicker* picker : m_arrPickers)
        picker->m_strInitialDir = Singleton<Config>::Get()->m_strUserPath[USER_PATH_RADAR];
}

// Writes all the page's values into the copy, not only the edited one. A property added to the
// page needs a line here and one in LoadProperties, or an apply would lose it or write a value
// left from another radar.
void CRadarProPage::FillScratch(CWidget& scratch, const CWidget&)
{
    auto& radar = static_cast<CRadarCtrl&>(scratch);
    // Being a clone, the copy already has the live radar's place on the online map.
    radar.SetWidgetRect(m_rectApplied);
    // The second argument is the path the copy still has from the live radar, so it has to be read
    // before the new one is set. The same goes for the two pictures below.
    radar.SetMouseNormalImage(StoredPath(m_arrImages[IMAGE_NORMAL], radar.GetMouseNormalImage()),
                              false, true);
    radar.m_strOverImage = StoredPath(m_arrImages[IMAGE_OVER], radar.m_strOverImage);
    radar.m_strDownImage = StoredPath(m_arrImages[IMAGE_DOWN], radar.m_strDownImage);
    radar.m_tooltip = m_tipHint;
    radar.m_clrBorder = m_clrScanArea;
    radar.m_strLinkScene = m_strLinkScene;
    radar.m_dLinkPan = m_dLinkPan;
    radar.m_dLinkTilt = m_dLinkTilt;
    radar.m_dLinkFov = m_dLinkFov;
    radar.m_dRadarAngle = m_dRadarAngle;
    radar.m_rectScanArea = m_rectScanArea;
    radar.m_rectHotArea = m_rectHotArea;
    radar.m_clrRadar = m_clrRadar;
    // A text that is no number stands for -1, as the radar stores it.
    m_nOpacity = ParseLeadingInt(GetOpacityField()->GetValue());
    radar.m_nAlpha = m_nOpacity;
    // The radio button is the page's only record of the mode, so handlers have to switch it before
    // they call Validate.
    radar.m_bColorMode = m_pColourRadio->GetValue();
    wxLogDebug("radar update widget");
    // The marker picture has to be made anew before the map gets the copy, since the colour may
    // have changed since the clone was taken.
    if (EditingOnlineMap())
    {
        // The map shows the page's values even when they equal the radar's.
        radar.MakeColorImage();
        wxLogDebug("radar start update widget for the online map");
        if (CGoogleMapCtrl* map = OnlineMapCtrl())
            map->UpdateWidget(&radar);
    }
}

// The casts select the comparison of CRadarCtrl. A new radar property has to take part in that
// comparison, or an edit to it alone would not count as a change.
bool CRadarProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CRadarCtrl&>(live) != static_cast<const CRadarCtrl&>(scratch);
}

// The caller becomes the owner of the returned command.
wxCommand* CRadarProPage::MakeCommand(CWidget* live, CWidget* scratch)
{
    return new CRadarSyncCmd(static_cast<CRadarCtrl*>(live), static_cast<CRadarCtrl*>(scratch));
}

// Takes the typed rectangle over and notes whether it was new. With 10, 20, 40, 40 applied and 50
// typed as the width, m_rectApplied becomes 10, 20, 50, 40 and the flag is set; a second call with
// the same numbers finds them equal and leaves it cleared.
void CRadarProPage::GeometryEdited()
{
    // Cleared first, so that each early return below reports no change.
    m_bGeometryTyped = false;
    // On the online map the fields only show the place.
    if (EditingOnlineMap())
        return;
    const wxRect typed(ParseLeadingInt(m_strGeometry[FIELD_X]),
                       ParseLeadingInt(m_strGeometry[FIELD_Y]),
                       ParseLeadingInt(m_strGeometry[FIELD_W]),
                       ParseLeadingInt(m_strGeometry[FIELD_H]));
    if (typed == m_rectApplied)
        return;
    m_rectApplied = typed;
    m_bGeometryTyped = true;
}

bool CRadarProPage::GeometryChanged() const
{
    // Tells the outcome of the latest GeometryEdited, so it is meaningful only after that call.
    return m_bGeometryTyped;
}

void CRadarProPage::EnableForRadio(bool images)
{
    // Setting a radio button from code sends no event, so loading a radar does not run the two
    // radio handlers and apply anything.
    m_pImageRadio->SetValue(images);
    m_pColourRadio->SetValue(!images);
    for (wxFilePicker* picker : m_arrPickers)
        picker->Enable(images);
    m_pColourPicker->Enable(!images);
}

// Null when there is no project, when it has no scene set or when no scene has the name; callers
// use it as a test that a binding still holds.
CScene* CRadarProPage::SceneNamed(const wxString& name)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    return doc && doc->m_pSceneSetModel ? doc->m_pSceneSetModel->SceneNamed(name) : nullptr;
}

void CRadarProPage::OnColorRadioButton(wxCommandEvent& event)
{
    // Only the button that was switched on applies, so one click does not apply twice if the other
    // button reports as well.
    if (!event.IsChecked())
        return;
    // Comes before Validate, because FillScratch reads the mode from the radio button.
    EnableForRadio(false);
    Validate();
}

void CRadarProPage::OnImageRadioButton(wxCommandEvent& event)
{
    if (!event.IsChecked())
        return;
    EnableForRadio(true);
    Validate();
}

void CRadarProPage::OnColourChanged(wxCommandEvent&)
{
    Validate();
}

void CRadarProPage::OnStateFileChanged(wxFileDirPickerEvent& event)
{
    // When the picture is not adopted the radar is left alone and nothing is applied.
    if (AdoptStatePicture(event, m_arrPickers, m_arrImages, IMAGE_COUNT, USER_PATH_RADAR, false))
        Validate();
}

// Starts with the names of all scenes and strikes out those bound by radars of the kind being
// edited. With scenes A, B and C, one radar on A and this one on B, the result is B and C.
wxArrayString CRadarProPage::FreeScenes() const
{
    wxArrayString free;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return free;
    for (const CScene* scene : doc->m_pSceneSetModel->GetScenes())
        free.Add(scene->GetName());
    // A map radar and an online-map radar may share a scene.
    std::vector<const CGraphDrawModel*> layers;
    // Ordinary maps are searched together, so a scene bound on one map is taken on the others too.
    // In any other edit status no layer is searched and all scenes count as free.
    if (doc->m_nEditStatus == EDIT_MAP)
    {
        for (const CMap* map : doc->m_pMapSetModel->GetMaps())
            layers.push_back(map->m_pGraphDrawModel.get());
    }
    else if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
        layers.push_back(doc->m_pGoogleMapModel->m_pGraphDrawModel.get());
    for (const CGraphDrawModel* layer : layers)
    {
        for (const CWidget* widget : layer->m_arrWidgets)
        {
            // Once all scenes are taken the remaining widgets cannot change the result.
            if (free.empty())
                return free;
            if (widget->GetType() != WIDGET_RADAR)
                continue;
            const wxString& bound = static_cast<const CRadarCtrl*>(widget)->m_strLinkScene;
            // This radar's own scene stays on offer, as do those of radars bound with it.
            if (!m_strLinkScene.empty() && bound == m_strLinkScene)
                continue;
            // The match is case-sensitive. A radar bound to no scene, or to one that no longer
            // exists, finds no entry and strikes nothing out.
            const int taken = free.Index(bound, true);
            if (taken != wxNOT_FOUND)
                free.RemoveAt(taken);
        }
    }
    return free;
}

void CRadarProPage::OnCusBtnSynSet(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!doc || !manager || !manager->GetCurrentView())
        return;
    // Only an unbound radar is turned away here; a bound one can still open the dialog to change
    // its angles and areas when no other scene is free.
    if (m_strLinkScene.empty() && FreeScenes().empty())
    {
        wxGPMessageBox(_("Please add scene at List -> Scene. "), _("Lumidrax Quillmere"),
                       wxOK | wxICON_INFORMATION);
        return;
    }
    CSetRadarContentDlg dialog(this, wxID_ANY, _("Content"), wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP |
                                   wxTAB_TRAVERSAL);
    // The dialog gets a snapshot only on the online map.
    if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
    {
        wxBitmap snapshot = CGoogleMapCtrl::GetSnapshot();
        dialog.SetMapImage(snapshot);
    }
    // The dialog works on its own values, filled from the page's members and not from the live
    // radar, so edits not yet applied are included.
    dialog.m_scanAreaColour = m_clrScanArea;
    dialog.m_linkScene = m_strLinkScene;
    dialog.m_linkScenePan = m_dLinkPan;
    dialog.m_linkSceneTilt = m_dLinkTilt;
    dialog.m_linkSceneFov = m_dLinkFov;
    dialog.m_radarAngle = m_dRadarAngle;
    dialog.m_radarScanArea = m_rectScanArea;
    dialog.m_radarHotArea = m_rectHotArea;
    dialog.m_markerImage = m_arrImages[IMAGE_NORMAL];
    // Without a live radar, or in picture mode, the marker stays the page's normal picture.
    if (auto* radar = static_cast<CRadarCtrl*>(GetLiveWidget()); radar && radar->m_bColorMode)
    {
        // The dialog shows the marker as the radar draws it now.
        radar->MakeColorImage();
        dialog.m_markerImage = radar->m_strColorNormal;
    }
    // Leaving in any way but OK keeps the page's members as they were, and nothing is applied.
    if (dialog.ShowModal() != wxID_OK)
        return;

    m_clrScanArea = dialog.m_scanAreaColour;
    m_strLinkScene = dialog.m_linkScene;
    m_dLinkPan = dialog.m_linkScenePan;
    m_dLinkTilt = dialog.m_linkSceneTilt;
    m_dLinkFov = dialog.m_linkSceneFov;
    m_dRadarAngle = dialog.m_radarAngle;
    m_rectScanArea = dialog.m_radarScanArea;
    m_rectHotArea = dialog.m_radarHotArea;
    // The field and the hint change only if the chosen name belongs to an existing scene.
    if (SceneNamed(m_strLinkScene))
    {
        // The radar's hint names its scene.
        m_pSyncField->ChangeValue(m_strLinkScene);
        m_tipHint.m_strHint = m_strLinkScene;
    }
    // One step binds the scene, the sector, the areas and the hint.
    Validate();
}
