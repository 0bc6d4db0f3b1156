/*
 * Builds the video widget's page and switches it between a project file and an online address.
 * Validators tie the controls to members, which LoadProperties fills from the live widget and
 * FillScratch writes into a second one for Differs to compare. The widget has a single source
 * string and an online flag, whereas the page keeps a string for each source, so both directions
 * choose the string by the flag. Handlers adjust dependent controls first and then call Validate,
 * except that the perspective box passes its event on.
 */
#include "pages/CMediaVideoProPage.h"

#include "pages/xpm/Video32.xpm"
#include "prefs/Config.h"
#include "widgets/CMediaVideoCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMediaVideoProPage, wxPanel);

namespace
{
// Index of Standard in the style list, where None is 0. The track and slide colours can be edited
// only at this value, so it has to follow the order of the styles array.
const int kVideoStyleStandard = 1;
} // namespace

CMediaVideoProPage::CMediaVideoProPage() : CWidgetProPage(WIDGET_VIDEO) {}

CMediaVideoProPage::CMediaVideoProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
    : CWidgetProPage(WIDGET_VIDEO)
{
    Create(parent, id, pos, size, style);
}

void CMediaVideoProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Video32_xpm));
    AddVerticalLine(top);

    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    // The start colour goes with allowNull: the background may be empty and starts as
    // wxNullColour, while track and slide must have a colour and start white.
    auto colourPicker = [this](ColourKind kind, bool allowNull, const wxColour& start) {
        m_arrColour[kind] = new wxColourPicker(this, wxID_ANY, allowNull, start,
                                               wxColourValidator(&m_arrColours[kind]));
        m_arrColour[kind]->Bind(wxEVT_COMMAND_COLOUR_CHANGED,
                                &CMediaVideoProPage::OnColourChanged, this);
        return m_arrColour[kind];
    };
    // Only creates the picker. The caller must still pass it to BindFilePicker, with the same
    // string as given here.
    auto filePicker = [this](wxString* path, const wxString& wildcard) {
        return new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"), wildcard,
                                wxDefaultPosition, wxSize(200, -1),
                                wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                wxFileDirValidator(path), "filepicker");
    };
    auto checkBox = [this](const wxString& label, bool* value) {
        auto* box = new wxCheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(value));
        box->Bind(wxEVT_CHECKBOX, &CMediaVideoProPage::OnCheckBox, this);
        return box;
    };

    // With three arguments the first is the number of columns, so rows are added as the controls
    // need them.
    auto* grid = new wxFlexGridSizer(2, 2, 2);
    top->Add(grid, 0, wxALL, 3);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Background Color:")), 0, center, 2);
    grid->Add(colourPicker(COLOUR_BG, true, wxNullColour), 0, center, 2);
    // wxRB_GROUP starts a group that the next radio button joins, so choosing one clears the
    // other. Each button needs a bool of its own, because the validator transfers a button's state
    // and not an index within the group.
    m_pVideoRadio = new wxRadioButton(this, wxID_ANY, _("Video File:"), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP,
                                      wxGenericValidator(&m_bVideoChoice));
    grid->Add(m_pVideoRadio, 0, center, 2);
    m_pVideoRadio->Bind(wxEVT_RADIOBUTTON, &CMediaVideoProPage::OnVideoRadioButton, this);
    m_pVideoPicker = filePicker(&m_strVideoFile, "Flv Files(*.flv)|*.flv");
    grid->Add(m_pVideoPicker, 0, center, 2);
    BindFilePicker(m_pVideoPicker, &m_strVideoFile, USER_PATH_VIDEO, PICK_ANY_FILE);
    m_pOnlineRadio = new wxRadioButton(this, wxID_ANY, _("Youtube:"), wxDefaultPosition,
                                       wxDefaultSize, 0, wxGenericValidator(&m_bOnlineChoice));
    grid->Add(m_pOnlineRadio, 0, center, 2);
    m_pOnlineRadio->Bind(wxEVT_RADIOBUTTON, &CMediaVideoProPage::OnOnlineRadioButton, this);
    m_pOnlineField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(200, -1), wxBORDER_SUNKEN,
                                    wxGenericValidator(&m_strOnline));
    grid->Add(m_pOnlineField, 0, center, 2);
    // An empty cell in the label column, which puts the play boxes under the input fields.
    grid->Add(5, 5);
    auto* playRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(playRow, 0, center, 0);
    m_pAutoPlayBox = checkBox(_("Auto Play"), &m_bAutoPlay);
    playRow->Add(m_pAutoPlayBox, 0, center, 2);
    m_pLoopBox = checkBox(_("Loop"), &m_bLoop);
    playRow->Add(m_pLoopBox, 0, center, 2);
    AddVerticalLine(top);

    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 0, wxALL, 3);
    auto* imageRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(imageRow, 0, wxALL, 1);
    imageRow->Add(new wxStaticText(this, wxID_ANY, _("Init / Finish Image:")), 0, center, 2);
    m_pImagePicker = filePicker(
        &m_strInitImage, "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png");
    imageRow->Add(m_pImagePicker, 0, center, 2);
    BindFilePicker(m_pImagePicker, &m_strInitImage, USER_PATH_IMAGE, PICK_PICTURE);
    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(styleRow, 0, wxALL, 1);
    styleRow->Add(new wxStaticText(this, wxID_ANY, _("Style:")), 0, center, 2);
    const wxString styles[] = {_("None"), _("Standard")};
    m_pStyleChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, styles, 0,
                                  wxGenericValidator(&m_nStyle));
    m_pStyleChoice->SetSelection(0);
    styleRow->Add(m_pStyleChoice, 0, center, 2);
    m_pStyleChoice->Bind(wxEVT_CHOICE, &CMediaVideoProPage::OnChoice, this);
    auto* barRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(barRow, 0, wxALL, 1);
    barRow->Add(new wxStaticText(this, wxID_ANY, _("Track Color:")), 0, center, 2);
    barRow->Add(colourPicker(COLOUR_TRACK, false, *wxWHITE), 0, center, 2);
    barRow->Add(new wxStaticText(this, wxID_ANY, _("Slide Color:")), 0, center, 2);
    barRow->Add(colourPicker(COLOUR_SLIDE, false, *wxWHITE), 0, center, 2);
    AddPerspectiveBox(right);
    // Bound after the base's own handler, so it runs first and passes the click on.
    GetPerspectiveBox()->Bind(wxEVT_CHECKBOX, &CMediaVideoProPage::OnCheckBox, this);

    AddActionGroup(top);
}

// Only the string of the source in use is loaded. For an online widget the address goes into
// m_strOnline and m_strVideoFile keeps what it held before.
void CMediaVideoProPage::LoadProperties(const CWidget& live)
{
    const auto& video = static_cast<const CMediaVideoCtrl&>(live);
    // One flag becomes two opposite ones, so exactly one radio button is set when the validators
    // transfer them.
    m_bOnlineChoice = video.m_bOnline;
    m_bVideoChoice = !video.m_bOnline;
    m_arrColours[COLOUR_BG] = video.m_clrBg;
    (video.m_bOnline ? m_strOnline : m_strVideoFile) = video.GetVideoFile();
    m_bAutoPlay = video.m_bAutoPlay;
    m_bLoop = video.m_bLoop;
    m_strInitImage = video.GetInitImage();
    m_nStyle = static_cast<int>(video.m_nStyle);
    m_arrColours[COLOUR_TRACK] = video.m_clrTrack;
    m_arrColours[COLOUR_SLIDE] = video.m_clrSlider;
    // Repeats what OnChoice does, because setting the selection from code sends no choice event.
    m_arrColour[COLOUR_TRACK]->Enable(m_nStyle == kVideoStyleStandard);
    m_arrColour[COLOUR_SLIDE]->Enable(m_nStyle == kVideoStyleStandard);
}

void CMediaVideoProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    // The copy keeps the live widget's saved rectangle, duration and corners.
    auto& video = static_cast<CMediaVideoCtrl&>(scratch);
    const auto& current = static_cast<const CMediaVideoCtrl&>(live);
    video.m_clrBg = m_arrColours[COLOUR_BG];
    video.m_bOnline = m_bOnlineChoice;
    // Three cases: an online address is stored as typed, a file goes through StoredPath, and an
    // empty file field stores an empty path. If the live widget is online, its string is an
    // address and no file to compare with, so StoredPath gets an empty string. Going from an
    // online address to clip.flv thus calls StoredPath with "clip.flv" and "".
    if (m_bOnlineChoice)
        video.SetVideoFile(m_strOnline, false, true);
    else if (!m_strVideoFile.empty())
        video.SetVideoFile(StoredPath(m_strVideoFile, current.m_bOnline ? wxString()
                                                                         : current.GetVideoFile()),
                           false, true);
    else
        video.SetVideoFile(wxString(), false, true);
    video.m_bAutoPlay = m_bAutoPlay;
    video.m_bLoop = m_bLoop;
    video.SetInitImage(
        m_strInitImage.empty() ? wxString() : StoredPath(m_strInitImage, current.GetInitImage()),
        false);
    video.m_nStyle = static_cast<unsigned>(m_nStyle);
    // Keep this order: the style is in place when LoadRes runs, and the colours come after it so
    // that nothing it sets can replace them.
    video.LoadRes();
    video.SetTrackColor(m_arrColours[COLOUR_TRACK]);
    video.SetSlideColor(m_arrColours[COLOUR_SLIDE]);
}

bool CMediaVideoProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CMediaVideoCtrl&>(live) !=
           static_cast<const CMediaVideoCtrl&>(scratch);
}

// Loop and auto play are hidden and not just disabled, so Layout has to run to close or reopen
// their space. Their flags are left alone, and FillScratch goes on writing them for an online
// source.
void CMediaVideoProPage::ShowSource(bool online)
{
    m_pVideoPicker->Enable(!online);
    m_pOnlineField->Enable(online);
    m_pLoopBox->Show(!online);
    m_pAutoPlayBox->Show(!online);
    GetPerspectiveBox()->Enable(!online);
    Layout();
}

void CMediaVideoProPage::OnVideoRadioButton(wxCommandEvent&)
{
    // The controls are switched before Validate, so the page already shows the new source when the
    // change is applied.
    ShowSource(false);
    Validate();
}

void CMediaVideoProPage::OnOnlineRadioButton(wxCommandEvent&)
{
    ShowSource(true);
    Validate();
}

void CMediaVideoProPage::OnCheckBox(wxCommandEvent& event)
{
    // A ticked box takes the style out of use until a box is cleared again.
    m_pStyleChoice->Enable(!event.IsChecked());
    // The perspective box has a second handler, which would not run if the event were not skipped.
    // Auto Play and Loop are bound here only, so their change is applied directly.
    if (event.GetEventObject() == GetPerspectiveBox())
        event.Skip();
    else
        Validate();
}

void CMediaVideoProPage::OnChoice(wxCommandEvent& event)
{
    // Asks the event for the index, because m_nStyle holds the old one until the validators
    // transfer the new selection.
    m_arrColour[COLOUR_TRACK]->Enable(event.GetSelection() == kVideoStyleStandard);
    m_arrColour[COLOUR_SLIDE]->Enable(event.GetSelection() == kVideoStyleStandard);
    Validate();
}

void CMediaVideoProPage::OnColourChanged(wxCommandEvent&)
{
    Validate();
}
