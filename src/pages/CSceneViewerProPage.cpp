/*
 * Builds the property page for the scene viewer widget and carries its settings between the live
 * widget, the page's members and the controls. LoadProperties copies the live viewer into the
 * members, and the validators attached in CreateControls tie those members to the controls. Each
 * edit handler ends in Validate(). FillScratch writes the members into a scratch viewer, and
 * Differs tells whether that one departs from the live one. ApplyStyleStates decides which loading
 * controls can be used; it runs after a load and whenever another style is picked.
 */
#include "pages/CSceneViewerProPage.h"

#include "model/CWidget.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "pages/xpm/Viewer32.xpm"
#include "prefs/Config.h"
#include "widgets/CSceneViewerCtrl.h"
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
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

// The macro creates objects through the default constructor, so that constructor has to stay even
// though the page is normally built with a parent.
wxIMPLEMENT_DYNAMIC_CLASS(CSceneViewerProPage, wxPanel);

namespace
{
// These two equal the positions of "Custom" and "Standard" in the style list made in
// CreateControls; "None" is position 0 and needs no name here.
const int kStyleCustom = 2;
const int kStyleStandard = 1;

// A whole number, or -1 for anything else.
int WholeOrMinusOne(const wxString& text)
{
    // Stays unset until the parse succeeds, so it may be read only on the true branch.
    long value;
    return ParseCLong(text, value) ? static_cast<int>(value) : -1;
}
} // namespace

CSceneViewerProPage::CSceneViewerProPage() : CWidgetProPage(WIDGET_SCENE_VIEWER) {}

CSceneViewerProPage::CSceneViewerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : CWidgetProPage(WIDGET_SCENE_VIEWER)
{
    Create(parent, id, pos, size, style);
}

void CSceneViewerProPage::CreateControls()
{
    // Has to come first: it returns the sizer that the other columns are added to, and the name
    // field and anchor picker are used right after it.
    auto* top = CreateCommonBlock(wxBitmap(Viewer32_xpm));
    // The viewer keeps its one name, and its anchor follows its place.
    GetNameField()->SetEditable(false);
    // Gives the read-only name the colour of the page, so that it doesn't look like a field to
    // type in.
    GetNameField()->SetBackgroundColour(GetBackgroundColour());
    GetAnchorPicker()->Hide();
    Bind(wxEVT_INIT_DIALOG, &CSceneViewerProPage::OnInitDialog, this);
    AddVerticalLine(top);

    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    // Makes the picker for one kind and joins three things under the same index: the control in
    // m_arrColour, the value in m_arrColours that its validator points to, and the shared change
    // handler. A new kind therefore needs only an enumerator and one call here.
    auto colourPicker = [this](ColourKind kind) {
        m_arrColour[kind] = new wxColourPicker(this, wxID_ANY, false, *wxBLACK,
                                               wxColourValidator(&m_arrColours[kind]));
        m_arrColour[kind]->Bind(wxEVT_COMMAND_COLOUR_CHANGED,
                                &CSceneViewerProPage::OnColourChanged, this);
        return m_arrColour[kind];
    };
    // The validator is handed the pointer itself, so pass the address of a page member and not of
    // a local string, which would be gone once CreateControls returns.
    auto filePicker = [this](wxString* path, const wxString& wildcard) {
        return new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"), wildcard,
                                wxDefaultPosition, wxSize(200, -1),
                                wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                wxFileDirValidator(path), "filepicker");
    };

    auto* second = new wxBoxSizer(wxVERTICAL);
    top->Add(second, 0, wxALL, 3);
    auto* grid = new wxFlexGridSizer(2, 2, 2, 2);
    second->Add(grid, 0, wxALL, 1);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Background Color:")), 0, center, 2);
    grid->Add(colourPicker(COLOUR_BG), 0, center, 2);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Frame Image:")), 0, center, 2);
    m_pFramePicker = filePicker(&m_strFrame, "Image Files(*.gif,*.png)|*.gif;*.png");
    grid->Add(m_pFramePicker, 0, center, 2);
    // Takes the same string as the picker's validator, so both work on one value; the movie picker
    // is paired in the same way below.
    BindFilePicker(m_pFramePicker, &m_strFrame, USER_PATH_BG_IMAGE, PICK_PICTURE);
    m_pVisitedBox = new wxCheckBox(this, wxID_ANY, _("Distinguish Visited/Unvisited Hotspot"),
                                   wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(&m_bDiffVisit));
    second->Add(m_pVisitedBox, 0, wxALL, 3);
    m_pVisitedBox->Bind(wxEVT_CHECKBOX, &CSceneViewerProPage::OnApplyCommand, this);
    AddVerticalLine(top);

    // A grid keeps its rows at their own height where a box would squeeze them, and a
    // squeezed check box gets less room than its own mark.
    auto* third = new wxFlexGridSizer(1, 0, 0);
    top->Add(third, 0, wxALL, 3);
    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    third->Add(styleRow, 0, wxALL, 1);
    styleRow->Add(new wxStaticText(this, wxID_ANY, _("ProgressBar Style:")), 0, center, 2);
    // The validator stores the position, not the text, so translations are harmless but the order
    // is fixed: 0 None, 1 Standard, 2 Custom, as ApplyStyleStates expects.
    const wxString styles[] = {_("None"), _("Standard"), _("Custom")};
    m_pStyleChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, styles, 0,
                                  wxGenericValidator(&m_nStyle));
    styleRow->Add(m_pStyleChoice, 0, center, 2);
    m_pStyleChoice->Bind(wxEVT_CHOICE, &CSceneViewerProPage::OnStyleChoice, this);

    // The box stands alone, so that no row squeezes it.
    m_pPercentBox = new wxCheckBox(this, wxID_ANY, _("Display Percentage Loaded"),
                                   wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(&m_bShowPercent));
    third->Add(m_pPercentBox, 0, wxALL, 3);
    m_pPercentBox->Bind(wxEVT_CHECKBOX, &CSceneViewerProPage::OnPercentBox, this);
    auto* percentRow = new wxBoxSizer(wxHORIZONTAL);
    third->Add(percentRow, 0, wxALL, 1);
    percentRow->Add(colourPicker(COLOUR_TEXT), 0, center, 2);
    percentRow->Add(new wxStaticText(this, wxID_ANY, _("Type:")), 0, center, 2);
    // Here too the position is the value: 0 for Percentage, 1 for Kilobytes, passed unchanged to
    // the viewer's m_nPercentType.
    const wxString types[] = {_("Percentage"), _("Kilobytes")};
    m_pTypeChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, types, 0,
                                 wxGenericValidator(&m_nProgressType));
    percentRow->Add(m_pTypeChoice, 0, center, 2);
    m_pTypeChoice->Bind(wxEVT_CHOICE, &CSceneViewerProPage::OnApplyCommand, this);

    auto* movieRow = new wxBoxSizer(wxHORIZONTAL);
    third->Add(movieRow, 0, wxALL, 1);
    m_pMovieLabel = new wxStaticText(this, wxID_ANY, _("File:"));
    movieRow->Add(m_pMovieLabel, 0, center, 2);
    m_pMoviePicker = filePicker(&m_strMovie, "Flash Files(*.swf)|*.swf");
    movieRow->Add(m_pMoviePicker, 0, center, 2);
    BindFilePicker(m_pMoviePicker, &m_strMovie, USER_PATH_FLASH, PICK_ANY_FILE);
    // m_nStyle starts at 0, and the movie row belongs to style 2 alone, so it stays hidden until
    // ApplyStyleStates shows it.
    m_pMovieLabel->Hide();
    m_pMoviePicker->Hide();

    auto* barGrid = new wxFlexGridSizer(2, 4, 2, 2);
    third->Add(barGrid, 0, wxALL, 1);
    auto barField = [this](BarField field) {
        m_arrBar[field] = new wxTextCtrl(
            this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(48, -1), 0,
            wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &m_strBar[field]));
        FieldWidth::ShowWhole(m_arrBar[field], {FieldWidth::kWidestWhole});
        // Applied when the field loses focus and not at each key, so a number still being typed,
        // such as the 1 of 120, is not taken as the new size.
        m_arrBar[field]->Bind(wxEVT_KILL_FOCUS, &CSceneViewerProPage::OnKillFocusBar, this);
        return m_arrBar[field];
    };
    barGrid->Add(new wxStaticText(this, wxID_ANY, _("Bg Color:")), 0, center, 2);
    barGrid->Add(colourPicker(COLOUR_TRACK), 0, center, 2);
    barGrid->Add(new wxStaticText(this, wxID_ANY, "W:"), 0, center, 2);
    barGrid->Add(barField(BAR_W), 0, center, 2);
    barGrid->Add(new wxStaticText(this, wxID_ANY, _("Bar Color:")), 0, center, 2);
    barGrid->Add(colourPicker(COLOUR_BAR), 0, center, 2);
    barGrid->Add(new wxStaticText(this, wxID_ANY, "H:"), 0, center, 2);
    barGrid->Add(barField(BAR_H), 0, center, 2);
}

// Fills the members that the validators point to. It sets no control values itself, only the
// enabled and visible states that depend on the data.
void CSceneViewerProPage::LoadProperties(const CWidget& live)
{
    const auto& viewer = static_cast<const CSceneViewerCtrl&>(live);
    m_arrColours[COLOUR_BG] = viewer.m_clrBackground;
    m_strFrame = viewer.GetFrameImage();
    m_bDiffVisit = viewer.m_bDiffVisit;
    m_nStyle = viewer.m_nStyle;
    m_bShowPercent = viewer.m_bShowPercent;
    m_arrColours[COLOUR_TEXT] = viewer.m_clrLoadingText;
    m_arrColours[COLOUR_TRACK] = viewer.m_clrTrack;
    m_arrColours[COLOUR_BAR] = viewer.m_clrBar;
    m_nProgressType = viewer.m_nPercentType;
    // The bar sizes are held as text because their field validator works on strings;
    // WholeOrMinusOne turns them back into numbers in FillScratch.
    m_strBar[BAR_W] = FormatCInt(viewer.m_nBarWidth);
    m_strBar[BAR_H] = FormatCInt(viewer.m_nBarHeight);
    m_strMovie = viewer.GetSWF();

    // While it fills the pinned main window its place and size are not the user's.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // With no document the fields are disabled. With one, they are enabled while a popup window is
    // edited, whatever IsPegOrRate() says, and otherwise only if it returns false.
    const bool free = doc && (doc->m_nEditStatus == EDIT_POPUP_WINDOW || !doc->IsPegOrRate());
    for (int field = 0; field < FIELD_COUNT; ++field)
        GetGeometryField(static_cast<GeometryField>(field))->Enable(free);
    // Showing or hiding a control doesn't move its neighbours, hence the Layout(); freezing around
    // both keeps the steps in between from being drawn. Every Freeze() needs its Thaw().
    Freeze();
    // Takes the members just loaded, because the controls may still show the values of the
    // previous load.
    ApplyStyleStates(m_nStyle, m_bShowPercent);
    Layout();
    Thaw();
}

// Works from its arguments alone, so a caller can pass values that have not reached the members
// yet. For example, style 1 with `shown` false enables the check box and the bar fields but leaves
// the text colour and type disabled; style 0 disables all of these; style 2 shows the movie row
// and disables the bar fields.
void CSceneViewerProPage::ApplyStyleStates(int style, bool shown)
{
    const bool custom = style == kStyleCustom;
    const bool standard = style == kStyleStandard;
    m_pMovieLabel->Show(custom);
    m_pMoviePicker->Show(custom);
    m_pPercentBox->Show(!custom);
    m_arrColour[COLOUR_TEXT]->Show(!custom);
    // Under Custom the check box and the text colour are hidden, so their enabled state can wait;
    // going back to None or Standard runs this branch again.
    if (!custom)
    {
        m_pPercentBox->Enable(standard);
        m_arrColour[COLOUR_TEXT]->Enable(standard && shown);
        m_pTypeChoice->Enable(standard && shown);
    }
    for (BarField field : {BAR_W, BAR_H})
        m_arrBar[field]->Enable(standard);
    m_arrColour[COLOUR_TRACK]->Enable(standard);
    m_arrColour[COLOUR_BAR]->Enable(standard);
}

// Writes the whole edited state into `scratch` and leaves `live` untouched, which is read only for
// the paths it holds now. A property added to the page has to be copied here as well as in
// LoadProperties, or an edit to it never reaches the viewer.
void CSceneViewerProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& viewer = static_cast<CSceneViewerCtrl&>(scratch);
    const auto& current = static_cast<const CSceneViewerCtrl&>(live);
    viewer.SetWidgetRect(WholeNumberRect());
    viewer.m_clrBackground = m_arrColours[COLOUR_BG];
    // An empty field means no picture and is passed on as an empty path; StoredPath() is asked
    // only about a real one.
    viewer.SetFrameImage(
        m_strFrame.empty() ? wxString() : StoredPath(m_strFrame, current.GetFrameImage()), false,
        true);
    viewer.m_bDiffVisit = m_bDiffVisit;
    viewer.m_nStyle = m_nStyle;
    viewer.m_bShowPercent = m_bShowPercent;
    viewer.m_clrLoadingText = m_arrColours[COLOUR_TEXT];
    viewer.m_clrTrack = m_arrColours[COLOUR_TRACK];
    viewer.m_clrBar = m_arrColours[COLOUR_BAR];
    viewer.m_nPercentType = m_nProgressType;
    // Text that is no whole number becomes -1, which keeps it distinct from a typed 0.
    viewer.m_nBarWidth = WholeOrMinusOne(m_strBar[BAR_W]);
    viewer.m_nBarHeight = WholeOrMinusOne(m_strBar[BAR_H]);
    if (m_strMovie.empty())
        viewer.SetSWF(wxString(), false);
    else
        viewer.SetSWF(StoredPath(m_strMovie, current.GetSWF()), true);
}

// The viewer's own operator decides what counts as a change, so a new property has to take part in
// it for an edit to be noticed. The casts are unchecked: both arguments must be scene viewers.
bool CSceneViewerProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CSceneViewerCtrl&>(live) !=
           static_cast<const CSceneViewerCtrl&>(scratch);
}

void CSceneViewerProPage::OnInitDialog(wxInitDialogEvent& event)
{
    GetAnchorPicker()->Hide();
    // Lets the default handling go on, which is where wxWidgets moves the data into the controls
    // through their validators.
    event.Skip();
}

void CSceneViewerProPage::OnColourChanged(wxCommandEvent&)
{
    Validate();
}

// Needs no look at the style: the box is enabled only under Standard, so a click can come only
// from there.
void CSceneViewerProPage::OnPercentBox(wxCommandEvent& event)
{
    m_arrColour[COLOUR_TEXT]->Enable(event.IsChecked());
    m_pTypeChoice->Enable(event.IsChecked());
    Validate();
}

void CSceneViewerProPage::OnStyleChoice(wxCommandEvent& event)
{
    Freeze();
    // Uses the event and the box itself, since m_nStyle and m_bShowPercent may still hold the
    // values from before this choice.
    ApplyStyleStates(event.GetSelection(), m_pPercentBox->GetValue());
    Layout();
    Thaw();
    Validate();
}

void CSceneViewerProPage::OnApplyCommand(wxCommandEvent&)
{
    Validate();
}

void CSceneViewerProPage::OnKillFocusBar(wxFocusEvent& event)
{
    // Focus events must be skipped, or the native text control misses the loss of focus and may
    // keep its caret.
    event.Skip();
    Validate();
}
