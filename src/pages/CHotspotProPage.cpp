/*
 * Edits one hotspot through a scratch copy, or a few shared properties of several hotspots
 * directly. LoadProperties fills members and controls from the live hotspot and adapts the page to
 * the edit status; on the online map the X and Y fields carry longitude and latitude. Control
 * events lead to Validate, which looks at the selection size. With at most one widget the base
 * class does the apply, using FillScratch, Differs and GeometryChanged from here; with more,
 * ApplyToSeveral writes to the selected hotspots at once. Members tied to validators are current
 * only after a transfer from the window.
 */
#include "pages/CHotspotProPage.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/EditedSelection.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CWidgetArray.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/xpm/Fontset.xpm"
#include "pages/xpm/Hotspot32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "widgets/CHotspotCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CHotspotProPage, wxPanel);

namespace
{
// Stored when the hotspot has no caption; shown as below.
const int kAlignNone = 4;
// Also the last index of the alignment choice: Left 0, Right 1, Top 2, Bottom 3.
const int kAlignBottom = 3;

// Gives -1 when there is no current document. Callers only test the result for equality with an
// EDIT_ value.
int CurrentEditStatus()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    return doc ? doc->m_nEditStatus : -1;
}

// A selection can mix widget types, so the type test both filters it and makes the cast valid. The
// pointers are borrowed from the selection, and without a selection the list is empty.
std::vector<CHotspotCtrl*> SelectedHotspots()
{
    std::vector<CHotspotCtrl*> hotspots;
    if (const CWidgetArray* selection = EditedSelection())
        for (CWidget* widget : *selection)
            if (widget->GetType() == WIDGET_HOTSPOT)
                hotspots.push_back(static_cast<CHotspotCtrl*>(widget));
    return hotspots;
}
} // namespace

// m_hints edits m_tipHint in place and applies through Validate, so a hint change also depends on
// how many widgets are selected.
CHotspotProPage::CHotspotProPage()
    : CWidgetProPage(WIDGET_HOTSPOT), m_hints(this, m_tipHint, [this] { return Validate(); })
{
    m_bOwnMessageBox = true;
}

// The delegated constructor sets up the members before Create runs, and virtual calls made during
// Create reach this class's overrides.
CHotspotProPage::CHotspotProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : CHotspotProPage()
{
    Create(parent, id, pos, size, style);
}

void CHotspotProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Hotspot32_xpm));
    AddVerticalLine(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    // The look: a colour or three state pictures, and the linked scene.
    ColourOrPictures controls{m_pColourRadio, m_pColourPicker, m_pImageRadio, m_arrPickers,
                              m_arrImages};
    // The radio and picker members handed over in controls have to be set once this returns,
    // because the Bind calls at the end of the method use them.
    wxFlexGridSizer* look =
        AddColourOrPictures(top, controls, wxGenericValidator(&m_bColourMode), true,
                            wxColour(213, 223, 233), wxDefaultValidator);
    look->Add(new wxStaticText(this, wxID_STATIC, _("Correlative:")), 0, center, 2);
    m_strLinkedScene = _("None");
    // The field is read-only but still has a validator, which is how a scene name put into
    // m_strLinkedScene by LoadProperties gets shown.
    m_pLinkedField = new wxTextCtrl(this, wxID_ANY, m_strLinkedScene, wxDefaultPosition,
                                    wxDefaultSize, 0, wxGenericValidator(&m_strLinkedScene));
    m_pLinkedField->SetEditable(false);
    m_pLinkedField->SetBackgroundColour(GetBackgroundColour());
    look->Add(m_pLinkedField, 1, wxEXPAND | center, 2);
    AddVerticalLine(top);

    // The caption and the flags.
    auto* captionBlock = new wxBoxSizer(wxVERTICAL);
    top->Add(captionBlock, 0, wxALL, 3);
    // Three columns filled by six cells: label, caption and font button, then label, alignment and
    // wrap box.
    auto* caption = new wxFlexGridSizer(3, 2, 2);
    captionBlock->Add(caption, 0);
    caption->Add(new wxStaticText(this, wxID_STATIC, _("Text:")), 0, center, 2);
    m_pCaptionField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxSize(100, -1));
    caption->Add(m_pCaptionField, 0, center, 2);
    m_pFontButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), Fontset_xpm,
                                                   Fontset_xpm, Fontset_xpm);
    caption->Add(m_pFontButton, 0, center, 2);
    caption->Add(new wxStaticText(this, wxID_STATIC, _("Text Align:")), 0, center, 2);
    // The order matters, because the selected index itself is stored as the hotspot's alignment.
    const wxString aligns[] = {"Left", "Right", "Top", "Bottom"};
    m_pAlignChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, aligns, 0,
                                  wxGenericValidator(&m_nAlign));
    m_pAlignChoice->SetSelection(0);
    caption->Add(m_pAlignChoice, 0, center, 2);
    m_pWrapBox = new wxCheckBox(this, wxID_ANY, _("Word Wrap"), wxDefaultPosition,
                                wxDefaultSize, 0, wxGenericValidator(&m_bWrap));
    caption->Add(m_pWrapBox, 0, center, 2);
    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    captionBlock->Add(opacityRow, 0);
    AddOpacityRow(opacityRow);
    // Only a released slider applies the typed opacity at once.
    DetachOpacityFocus();
    // Unlike the other boxes this one has no validator, so m_bHide is copied by hand wherever it
    // is loaded or applied.
    m_pHideBox = new wxCheckBox(this, wxID_ANY, _("Hide Hotspot Initially"));
    captionBlock->Add(m_pHideBox, 0, wxALL, 2);
    m_pZoomBox = new wxCheckBox(this, wxID_ANY, _("Zoom in Scale with FOV"), wxDefaultPosition,
                                wxDefaultSize, 0, wxGenericValidator(&m_bZoom));
    captionBlock->Add(m_pZoomBox, 0, wxALL, 2);
    m_pStreetBox = new wxCheckBox(this, wxID_ANY, _("Using Google street view"),
                                  wxDefaultPosition, wxDefaultSize, 0,
                                  wxGenericValidator(&m_bStreetView));
    captionBlock->Add(m_pStreetBox, 0, wxALL, 2);
    AddVerticalLine(top);

    // With false, only the text hint's settings button starts enabled, matching the radio that is
    // selected first.
    m_hints.Create(top, false);
    AddActionGroup(top);

    m_pColourRadio->Bind(wxEVT_RADIOBUTTON, &CHotspotProPage::OnColorRadioButton, this);
    m_pImageRadio->Bind(wxEVT_RADIOBUTTON, &CHotspotProPage::OnImageRadioButton, this);
    m_pColourPicker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CHotspotProPage::OnApplyEvent, this);
    for (wxFilePicker* picker : m_arrPickers)
        picker->Bind(wxEVT_FILEPICKER_CHANGED, &CHotspotProPage::OnStateFileChanged, this);
    m_pCaptionField->Bind(wxEVT_KILL_FOCUS, &CHotspotProPage::OnKillFocusConext, this);
    m_pFontButton->Bind(wxEVT_CUSBUT, &CHotspotProPage::OnCusBtnText, this);
    m_pAlignChoice->Bind(wxEVT_CHOICE, &CHotspotProPage::OnApplyEvent, this);
    for (wxCheckBox* box : {m_pWrapBox, m_pHideBox, m_pZoomBox, m_pStreetBox})
        box->Bind(wxEVT_CHECKBOX, &CHotspotProPage::OnApplyEvent, this);
    // The page starts in colour mode: colour picker enabled, picture pickers disabled, until a
    // hotspot is loaded.
    EnableForRadio(false);
}

bool CHotspotProPage::OnOnlineMap() const
{
    return CurrentEditStatus() == EDIT_ONLINE_MAP;
}

// Runs in three steps: adapt the visible fields to the edit status, copy the hotspot's values,
// then apply what depends on them, such as enabled controls and the linked scene. Values set in
// members reach their fields through the validators at the next transfer to the window.
void CHotspotProPage::LoadProperties(const CWidget& live)
{
    const auto& hotspot = static_cast<const CHotspotCtrl&>(live);
    const int status = CurrentEditStatus();
    const bool online = status == EDIT_ONLINE_MAP;
    wxLogWarning("CHotspotProPage::OnUpdate ------------>>>>>>>>>> in \n");

    // Fields are shown, hidden and laid out again below; freezing keeps the half-changed page from
    // being painted. Each Freeze needs its Thaw, so no return may be added between them.
    Freeze();
    // Online the size cannot be typed, so both fields are disabled; any other edit status enables
    // them again.
    for (GeometryField field : {FIELD_W, FIELD_H})
        GetGeometryField(field)->Enable(!online);
    SetPlaceFields(online);
    if (online)
    {
        // Replaces the pixel position in the same two text slots. FillScratch reads them back as
        // doubles under the same condition, so the two places have to agree.
        m_strGeometry[FIELD_X] = FormatCDouble(hotspot.m_dLng);
        m_strGeometry[FIELD_Y] = FormatCDouble(hotspot.m_dLat);
        // A hotspot read from the project reaches the map with its first load.
        CWidget* target = GetLiveWidget();
        // The parameter is const, so the flag is set through the live widget pointer. Once it is
        // set, later loads skip this block and the hotspot is not sent again from here.
        if (!hotspot.m_bMapPageSent && target)
        {
            static_cast<CHotspotCtrl*>(target)->m_bMapPageSent = true;
            if (CGoogleMapCtrl* map = OnlineMapCtrl())
                map->UpdateWidget(target);
        }
    }
    m_pStreetBox->Show(online);
    // Showing or hiding the street view box changes the space needed, so the page's minimal size
    // is worked out again.
    GetSizer()->SetSizeHints(this);
    Thaw();

    m_arrImages[IMAGE_NORMAL] = hotspot.GetMouseNormalImage();
    m_arrImages[IMAGE_OVER] = hotspot.GetMouseOverImage();
    m_arrImages[IMAGE_DOWN] = hotspot.GetMouseDownImage();
    m_tipHint = hotspot.m_tooltip;
    m_bZoom = hotspot.m_bScaleable;
    m_bHide = hotspot.m_bHideInitially;
    m_pHideBox->SetValue(m_bHide);
    m_arrTypeList = hotspot.m_arrTypeList;
    m_strType = hotspot.m_strCurType;

    m_bColourMode = hotspot.m_bColorMode;
    const CWidgetArray* selection = EditedSelection();
    // Name and position belong to a single hotspot. With three selected, or no selection, these
    // fields are disabled, while the size fields keep the state set above because a shared size
    // can be applied.
    const bool one = selection && selection->size() == 1;
    GetNameField()->Enable(one);
    GetGeometryField(FIELD_X)->Enable(one);
    GetGeometryField(FIELD_Y)->Enable(one);
    EnableForRadio(!m_bColourMode);

    m_strLinkedScene = _("None");
    m_pColourPicker->ChangeColour(hotspot.m_clrHotspot);
    m_pColourRadio->SetValue(m_bColourMode);
    m_pImageRadio->SetValue(!m_bColourMode);
    m_nOpacity = hotspot.m_nAlpha;
    m_pCaptionField->ChangeValue(hotspot.m_strText);
    m_tipCaptionFont = hotspot.m_tooltipSel;
    // A stored 4 is shown as 3, Bottom. Other values outside 0 to 3 fall back to 0, Left: 7 and -1
    // both become 0. The choice control therefore gets an index it has.
    m_nAlign = hotspot.m_nTextAlign == kAlignNone ? kAlignBottom : hotspot.m_nTextAlign;
    if (m_nAlign < 0 || m_nAlign > kAlignBottom)
        m_nAlign = 0;
    m_bWrap = hotspot.m_bWrap;
    m_bStreetView = hotspot.m_bStreetView;

    // The first scene link with a target name wins. Its name also replaces the hint text in the
    // page's copy, which is why this follows the loading of m_tipHint; the next single apply
    // writes that text to the hotspot. Behaviours of another type give a null link and are passed
    // over.
    for (const auto& behavior : hotspot.GetBehaviors())
    {
        const auto* link = dynamic_cast<const CSwitchToSceneBehavior*>(behavior.get());
        if (behavior->ActionName == _("Link to scene") && link && !link->DestSceneName.empty())
        {
            m_strLinkedScene = link->DestSceneName;
            m_tipHint.m_strHint = link->DestSceneName;
            break;
        }
    }

    const bool scene = status == EDIT_SCENE;
    // Scene hotspots have their own picture folder; every other edit status uses the map one.
    // OnStateFileChanged makes the same choice and has to stay in step.
    const wxString& folder = Singleton<Config>::Get()->m_strUserPath[
        scene ? USER_PATH_SCENE_HOTSPOT : USER_PATH_MAP_HOTSPOT];
    for (wxFilePicker* picker : m_arrPickers)
        picker->m_strInitialDir = folder;
    // Hiding at the start and scaling with the field of view are offered only while a scene is
    // edited.
    m_pHideBox->Show(scene);
    m_pZoomBox->Show(scene);
}

void CHotspotProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& hotspot = static_cast<CHotspotCtrl&>(scratch);
    const bool online = OnOnlineMap();
    // The X field may hold 116.4, a longitude, so it must not end up as a pixel position. The top
    // left corner is therefore taken from the live widget, and the typed numbers go to m_dLng and
    // m_dLat.
    if (online)
    {
        // The place on the map is the longitude and latitude; the size cannot be typed.
        hotspot.SetWidgetRect(
            wxRect(live.GetNormalWidgetRect().GetTopLeft(), scratch.GetWidgetRect().GetSize()));
        hotspot.m_dLng = wxStrToDouble(m_strGeometry[FIELD_X]);
        hotspot.m_dLat = wxStrToDouble(m_strGeometry[FIELD_Y]);
    }
    // The page's path is combined with the one already in the scratch widget, so the getter has to
    // be read before the setter replaces it.
    hotspot.SetMouseNormalImage(StoredPath(m_arrImages[IMAGE_NORMAL],
                                           hotspot.GetMouseNormalImage()),
                                false, true);
    hotspot.SetMouseOverImage(StoredPath(m_arrImages[IMAGE_OVER], hotspot.GetMouseOverImage()),
                              false, true);
    hotspot.SetMouseDownImage(StoredPath(m_arrImages[IMAGE_DOWN], hotspot.GetMouseDownImage()),
                              false, true);
    hotspot.m_bScaleable = m_bZoom;
    m_bHide = m_pHideBox->GetValue();
    hotspot.m_bHideInitially = m_bHide;
    hotspot.m_arrTypeList = m_arrTypeList;
    hotspot.m_strCurType = m_strType;
    hotspot.m_clrHotspot = m_pColourPicker->GetColour();
    hotspot.m_bColorMode = m_bColourMode;
    hotspot.m_nAlpha = m_nOpacity;
    hotspot.m_strText = m_pCaptionField->GetValue();
    hotspot.m_tooltipSel = m_tipCaptionFont;
    hotspot.m_tooltip = m_tipHint;
    hotspot.m_nTextAlign = m_nAlign;
    hotspot.m_bWrap = m_bWrap;
    hotspot.m_bStreetView = m_bStreetView;
    // Comes after all assignments, since the colour image and the map both work from the finished
    // scratch widget. The image is made first so that the map receives it.
    if (online)
    {
        // The map shows the page's values even when they equal the hotspot's.
        hotspot.MakeColorImage();
        if (CGoogleMapCtrl* map = OnlineMapCtrl())
            map->UpdateWidget(&hotspot);
    }
}

bool CHotspotProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CHotspotCtrl&>(live) != static_cast<const CHotspotCtrl&>(scratch);
}

// On the online map geometry counts as changed at every apply, without asking the base class;
// elsewhere the base class decides.
bool CHotspotProPage::GeometryChanged() const
{
    return OnOnlineMap() || CWidgetProPage::GeometryChanged();
}

// Chooses between the two ways of applying. No selection or a single widget goes to the base
// class, which works with a scratch copy; two or more widgets take the direct way below.
bool CHotspotProPage::Validate()
{
    wxLogWarning("CHotspotProPage::Validate ------------>>>>>>>>>> in \n");
    const CWidgetArray* selection = EditedSelection();
    if (!selection || selection->size() <= 1)
        return CWidgetProPage::Validate();
    // Calling wxPanel::Validate by name runs the validators without entering the base page's
    // apply. The transfer then has to succeed, because ApplyToSeveral reads members such as
    // m_strGeometry and m_bZoom, not the fields.
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    if (!QuillmereDoc::GetCurrent() || !GetLiveWidget())
        return false;
    ApplyToSeveral();
    return true;
}

// Only size, zoom flag and hide flag are shared out; colours, pictures, caption and hint of each
// hotspot stay as they are. Validate has already made sure that a current document exists.
void CHotspotProPage::ApplyToSeveral()
{
    // The minimum is a floor: if m_nMinSize is 10, a typed 3 gives 10 and a typed 40 stays 40.
    const int width = std::max(m_nMinSize, ParseLeadingInt(m_strGeometry[FIELD_W]));
    const int height = std::max(m_nMinSize, ParseLeadingInt(m_strGeometry[FIELD_H]));
    m_bHide = m_pHideBox->GetValue();
    for (CHotspotCtrl* hotspot : SelectedHotspots())
    {
        // Each hotspot keeps its own top left corner, so resizing does not pile them up in one
        // place.
        hotspot->SetWidgetRect(wxRect(hotspot->GetWidgetRect().GetTopLeft(), wxSize(width, height)));
        hotspot->m_bScaleable = m_bZoom;
        hotspot->m_bHideInitially = m_bHide;
    }
    // No undo entry, but closing must still ask before this is lost.
    QuillmereDoc::GetCurrent()->Modify(true);
    // The widgets were changed directly, so the canvas has to be told to repaint. With no manager,
    // another kind of view or no canvas, the repaint is left out and the values still hold.
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (auto* view = manager ? dynamic_cast<QuillmereView*>(manager->GetCurrentView()) : nullptr)
        if (view->GetCanvas())
            view->GetCanvas()->Refresh();
}

// Exactly one side is enabled, pictures or colour. The null checks allow a call before the
// controls exist.
void CHotspotProPage::EnableForRadio(bool images)
{
    for (wxFilePicker* picker : m_arrPickers)
        if (picker)
            picker->Enable(images);
    if (m_pColourPicker)
        m_pColourPicker->Enable(!images);
}

// The mode, the other radio and the enabled controls are all settled before Validate, because the
// apply reads the mode.
void CHotspotProPage::OnColorRadioButton(wxCommandEvent& event)
{
    if (!event.IsChecked())
        return;
    m_bColourMode = true;
    m_pImageRadio->SetValue(false);
    EnableForRadio(false);
    Validate();
}

void CHotspotProPage::OnImageRadioButton(wxCommandEvent& event)
{
    if (!event.IsChecked())
        return;
    m_bColourMode = false;
    EnableForRadio(true);
    Validate();
}

void CHotspotProPage::OnApplyEvent(wxCommandEvent&)
{
    Validate();
}

// Skip passes the event on so the text control can finish losing focus; the caption is applied
// after that call.
void CHotspotProPage::OnKillFocusConext(wxFocusEvent& event)
{
    event.Skip();
    Validate();
}

// Applies only when the picture was adopted; otherwise the hotspot keeps its present picture.
void CHotspotProPage::OnStateFileChanged(wxFileDirPickerEvent& event)
{
    const int folder =
        CurrentEditStatus() == EDIT_SCENE ? USER_PATH_SCENE_HOTSPOT : USER_PATH_MAP_HOTSPOT;
    if (AdoptStatePicture(event, m_arrPickers, m_arrImages, IMAGE_COUNT, folder, false))
        Validate();
}

// The dialog edits the page's copy of the font, and a cancelled dialog applies nothing.
void CHotspotProPage::OnCusBtnText(wxCommandEvent&)
{
    if (EditCaptionFont(m_tipCaptionFont))
        Validate();
}
