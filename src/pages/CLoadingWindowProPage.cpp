/*
 * Edits the loading window's background, waiting image, anchor and progress bar. Load copies the
 * model into page members and lets the validators fill the controls; Validate goes the other way,
 * builds a scratch model from the members and submits a command if it differs from the live one.
 * The event handlers end in Validate, apart from early exits when there is nothing to apply.
 * OnUpdate calls Load when the window or a widget changes. The anchor control has no validator, so
 * Load and Validate read and write its selection directly.
 */
#include "pages/CLoadingWindowProPage.h"

#include "editor/CModifyLoadWinProCmd.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CWidgetProPage.h"
#include "pages/WindowPageSupport.h"
#include "pages/xpm/LoadingWindow32.xpm"
#include "prefs/Config.h"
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
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CLoadingWindowProPage, wxPanel);

namespace
{
// Lower limit for the bar's width and height, enforced when Validate fills the scratch model.
const int kMinBarSize = 5;
// Wide enough for four digits in the toolkit's text fields, which pad their text.
const int kFieldWidth = 48;
const wxString kImageWildcard = "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png";

// Gives a borrowed pointer, null without a document or a loading window; the document keeps
// ownership.
CLoadingWindowModel* LoadingWindow(const QuillmereDoc* doc)
{
    return doc ? doc->m_pLoadingWindowModel.get() : nullptr;
}

// The window's progress bar: the first of its selection, as the window makes it.
CProgressBarCtrl* ProgressBar(const CLoadingWindowModel& window)
{
    // The type test is what makes the cast below valid. An empty selection, or another widget in
    // front, gives null, and OnChoice then leaves the bar's numbers alone.
    const auto& selected = window.m_pGraphDrawModel->m_arrSelected;
    if (selected.empty() || selected.front()->GetType() != WIDGET_PROGRESS_BAR)
        return nullptr;
    return static_cast<CProgressBarCtrl*>(selected.front());
}

// The validator gets the address of value, so callers pass page members, which live as long as the
// picker.
wxColourPicker* AddColourPicker(wxWindow* page, wxSizer* sizer, const wxColour& initial,
                                wxColour* value)
{
    auto* picker = new wxColourPicker(page, wxID_ANY, false, initial, wxColourValidator(value));
    sizer->Add(picker, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    return picker;
}

wxFilePicker* AddFilePicker(wxWindow* page, wxSizer* sizer, const wxString& wildcard,
                            wxString* path)
{
    auto* picker = new wxFilePicker(page, wxID_ANY, wxEmptyString, _("Open"), wildcard,
                                    wxDefaultPosition, wxSize(200, -1),
                                    wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                    wxFileDirValidator(path));
    sizer->Add(picker, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    return picker;
}
} // namespace

CLoadingWindowProPage::CLoadingWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : CLoadingWindowProPage()
{
    // The delegated constructor has already finished, so the members hold their initial values
    // before any control is tied to them.
    Create(parent, id, pos, size, style);
}

bool CLoadingWindowProPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    // The order matters: the panel must exist before it can be the parent of controls, and the
    // page can be fitted only once its sizer is filled.
    WindowPageSupport::CreatePanel(this, parent, id, pos, size, style);
    CreateControls();
    WindowPageSupport::FitPage(this);
    return true;
}

void CLoadingWindowProPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto addLabel = [this](wxSizer* sizer, const wxString& text) {
        return WindowPageSupport::AddLabel(this, sizer, text);
    };

    // Identity and the window's size, which is the main window's and only shown here.
    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 0, wxALL, 3);
    // The name is a fixed text without a validator, so a transfer in either direction leaves it
    // alone.
    WindowPageSupport::AddIdentity(this, left, wxBitmap(LoadingWindow32_xpm), wxDefaultValidator)
        ->SetValue(_("LoadingWindow"));
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(sizeRow, 0, wxALL, 2);
    auto* sizeGrid = new wxFlexGridSizer(2, 2, 2, 2);
    sizeRow->Add(sizeGrid, 0, wxALIGN_CENTER_VERTICAL);
    static const char* const sizeLabels[2] = {"W:", "H:"};
    for (int row = 0; row < 2; ++row)
    {
        addLabel(sizeGrid, sizeLabels[row]);
        // Index 0 is the width and 1 the height, matching the order in which Load fills m_strSize.
        // The field is read-only, so its validator serves to show the value.
        m_pSizeFields[row] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                            wxSize(50, -1), wxTE_READONLY | wxBORDER_SUNKEN,
                                            wxNumberFieldValidator(wxNumberFieldValidator::WHOLE,
                                                                   &m_strSize[row]));
        FieldWidth::ShowWhole(m_pSizeFields[row], {FieldWidth::kWidestPositive});
        m_pSizeFields[row]->SetBackgroundColour(GetBackgroundColour());
        sizeGrid->Add(m_pSizeFields[row], 0, wxALIGN_CENTER_VERTICAL);
    }
    // Has no validator: Load sets m_nSelected and repaints it, and Validate reads it back.
    m_pAnchor = new wxTicTacToeMIDletCtrl(this, true, wxID_ANY);
    sizeRow->Add(m_pAnchor, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    m_pAnchor->Bind(wxEVT_TICTACTOE_CHANGED, &CLoadingWindowProPage::OnChanged, this);
    WindowPageSupport::AddColumnLine(this, top);

    // The window's own background.
    auto* middle = new wxFlexGridSizer(2, 2, 2, 2);
    middle->AddGrowableCol(1);
    middle->AddGrowableRow(0);
    top->Add(middle, 0, wxALL, 3);
    addLabel(middle, _("Background Color:"));
    // Kept in a local because the picker is needed again just for the binding at the end; its
    // value travels through m_clrBg.
    auto* background = AddColourPicker(this, middle, *wxWHITE, &m_clrBg);
    addLabel(middle, _("Loading Image:"));
    m_pImagePicker = AddFilePicker(this, middle, kImageWildcard, &m_strWaitingImage);
    WindowPageSupport::AddColumnLine(this, top);

    // The progress bar.
    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 0, wxALL, 3);
    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(styleRow, 0, wxALL, 1);
    addLabel(styleRow, _("Loading Progress Bar:"));
    const wxString styles[] = {_("None"), _("Standard"), _("Custom")};
    // The validator stores the selected index in m_nBarStyle, so this order has to agree with the
    // values ToBarStyle and ApplyStyleStates work with.
    m_pStyleChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, styles, 0,
                                  wxGenericValidator(&m_nBarStyle));
    m_pStyleChoice->SetSelection(1);
    styleRow->Add(m_pStyleChoice, 0, center, 2);
    m_pStyleChoice->Bind(wxEVT_CHOICE, &CLoadingWindowProPage::OnChoice, this);

    auto* percentRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(percentRow, 0, wxALL, 1);
    m_pPercentBox = new wxCheckBox(this, wxID_ANY, _("Display Percentage Loaded"),
                                   wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(&m_bShowPercent));
    percentRow->Add(m_pPercentBox, 0, center, 2);
    m_pPercentBox->Bind(wxEVT_CHECKBOX, &CLoadingWindowProPage::OnChanged, this);
    m_pTextColour = AddColourPicker(this, percentRow, *wxBLACK, &m_clrText);

    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(fileRow, 0, wxALL, 1);
    m_pFileLabel = addLabel(fileRow, _("File:"));
    m_pFlashPicker = AddFilePicker(this, fileRow, "Flash Files(*.swf)|*.swf", &m_strFlash);
    // Matches the Standard style selected above; ApplyStyleStates shows the file row again for
    // Custom.
    m_pFileLabel->Hide();
    m_pFlashPicker->Hide();

    // The grid fills row by row, so the order of the calls below is the layout. The first six
    // items make the row with the background colour, W and X; the next six make the row with the
    // bar colour, H and Y.
    auto* barGrid = new wxFlexGridSizer(2, 6, 2, 2);
    right->Add(barGrid, 0, wxALL, 1);
    // One index ties the control, its text in m_strBar and its validator together. The number is
    // applied when the field loses the focus, not on each keystroke.
    auto addBarField = [this, barGrid](BarField field) {
        m_pBarFields[field] = new wxTextCtrl(
            this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(kFieldWidth, -1), 0,
            wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &m_strBar[field]));
        FieldWidth::ShowWhole(m_pBarFields[field], {FieldWidth::kWidestWhole});
        barGrid->Add(m_pBarFields[field], 0, wxALIGN_CENTER_VERTICAL);
        m_pBarFields[field]->Bind(wxEVT_KILL_FOCUS, &CLoadingWindowProPage::OnKillFocus, this);
    };
    addLabel(barGrid, _("Bg Color:"));
    m_pTrackColour = AddColourPicker(this, barGrid, *wxWHITE, &m_clrTrack);
    addLabel(barGrid, "W:");
    addBarField(BAR_W);
    addLabel(barGrid, "X:");
    addBarField(BAR_X);
    addLabel(barGrid, _("Bar Color:"));
    m_pBarColour = AddColourPicker(this, barGrid, *wxGREEN, &m_clrBar);
    addLabel(barGrid, "H:");
    addBarField(BAR_H);
    addLabel(barGrid, "Y:");
    addBarField(BAR_Y);

    for (wxColourPicker* picker : {background, m_pTextColour, m_pTrackColour, m_pBarColour})
        picker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CLoadingWindowProPage::OnChanged, this);
    // Both pickers share one handler, which tells them apart by the event's object.
    for (wxFilePicker* picker : {m_pImagePicker, m_pFlashPicker})
        picker->Bind(wxEVT_FILEPICKER_CHANGED, &CLoadingWindowProPage::OnFileChanged, this);
}

// Custom swaps the percentage box and text colour for the file row, while None keeps them visible
// but disabled. The X and Y fields are not touched. The caller has to lay the page out afterwards,
// since showing and hiding changes the space the rows need.
void CLoadingWindowProPage::ApplyStyleStates(int style, bool fromChoice)
{
    const bool custom = style == BAR_STYLE_CUSTOM;
    const bool standard = style == BAR_STYLE_STANDARD;
    m_pFileLabel->Show(custom);
    m_pFlashPicker->Show(custom);
    m_pPercentBox->Show(!custom);
    m_pTextColour->Show(!custom);
    m_pPercentBox->Enable(standard);
    m_pTextColour->Enable(standard);
    m_pBarFields[BAR_W]->Enable(standard);
    m_pBarFields[BAR_H]->Enable(standard);
    // Picking Custom by hand leaves the two colour pickers as they were; loading a window that
    // already has Custom disables them.
    if (!(fromChoice && custom))
    {
        m_pTrackColour->Enable(standard);
        m_pBarColour->Enable(standard);
    }
}

// A hidden page ignores every event, so its members may be out of date until one of the three
// accepted events arrives while it is shown.
void CLoadingWindowProPage::OnUpdate(Event_Type event)
{
    if (!IsShown())
        return;
    if (event != EVENT_LOADING_WINDOW_ACTIVE && event != EVENT_WINDOW_PROPERTIES &&
        event != EVENT_WIDGET_CHANGED)
        return;
    if (const CLoadingWindowModel* window = LoadingWindow(QuillmereDoc::GetCurrent()))
        Load(*window);
}

// Replaces whatever the members and controls held, including input not yet applied.
void CLoadingWindowProPage::Load(const CLoadingWindowModel& window)
{
    m_strSize[0] = wxString::Format("%d", window.m_nWidth);
    m_strSize[1] = wxString::Format("%d", window.m_nHeight);
    m_clrBg = window.m_clrBg;
    m_strWaitingImage = window.m_strWaitingImage;
    m_nBarStyle = window.m_nBarStyle;

    // Frozen so that the rows swap in one repaint instead of flickering.
    Freeze();
    ApplyStyleStates(m_nBarStyle, false);
    Layout();
    Thaw();

    m_strBar[BAR_W] = wxString::Format("%d", window.m_nBarWidth);
    m_strBar[BAR_H] = wxString::Format("%d", window.m_nBarHeight);
    m_strBar[BAR_X] = wxString::Format("%d", window.m_nBarX);
    m_strBar[BAR_Y] = wxString::Format("%d", window.m_nBarY);
    m_bShowPercent = window.m_bShowPerLoaded;
    m_clrText = window.m_clrLoadingText;
    m_clrTrack = window.m_clrTrack;
    m_clrBar = window.m_clrBar;
    m_strFlash = window.GetSWF();
    m_pAnchor->m_nSelected = window.m_nAnchor;
    // The selection was set directly on the member, so the control has to be told to repaint.
    m_pAnchor->Refresh();
    const Config& config = *Singleton<Config>::Get();
    // The pickers open in the folders last used, which OnFileChanged records.
    m_pImagePicker->m_strInitialDir = config.m_strUserPath[USER_PATH_BG_IMAGE];
    m_pFlashPicker->m_strInitialDir = config.m_strUserPath[USER_PATH_FLASH];
    // Must come last: it makes the validators copy the members into the controls, so a member set
    // after it would not be shown.
    InitDialog();
}

// Both checks the input and applies it. False means that a validator refused, or that there is no
// loading window to write to; true is returned whether or not anything changed.
bool CLoadingWindowProPage::Validate()
{
    // The base version is named explicitly, as a plain call would come back to this override. The
    // members below are current only after the transfer.
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CLoadingWindowModel* live = LoadingWindow(doc);
    if (!live)
        return false;

    // The window's size belongs to the main window; the name goes back to its default.
    auto scratch = std::make_unique<CLoadingWindowModel>();
    scratch->m_nWidth = live->m_nWidth;
    scratch->m_nHeight = live->m_nHeight;
    scratch->m_clrBg = m_clrBg;
    scratch->m_strWaitingImage =
        m_strWaitingImage.empty()
            ? wxString()
            : CWidgetProPage::StoredPath(doc->m_strLoadingWindowDir, m_strWaitingImage,
                                         live->m_strWaitingImage);
    scratch->m_nBarX = CWidgetProPage::ParseLeadingInt(m_strBar[BAR_X]);
    scratch->m_nBarY = CWidgetProPage::ParseLeadingInt(m_strBar[BAR_Y]);
    // Width and height are raised to the minimum, while X and Y are taken as parsed. A parsed
    // width of 3 becomes 5; if the live width is already 5 and nothing else differs, no command is
    // submitted and Load puts 5 back in the field.
    scratch->m_nBarWidth = std::max(kMinBarSize, CWidgetProPage::ParseLeadingInt(m_strBar[BAR_W]));
    scratch->m_nBarHeight =
        std::max(kMinBarSize, CWidgetProPage::ParseLeadingInt(m_strBar[BAR_H]));
    scratch->m_nBarStyle = ToBarStyle(m_nBarStyle);
    scratch->m_bShowPerLoaded = m_bShowPercent;
    scratch->m_clrLoadingText = m_clrText;
    scratch->m_clrTrack = m_clrTrack;
    scratch->m_clrBar = m_clrBar;
    // Keeps just the file name and puts the window's folder in front, so a path ending in
    // "movies/intro.swf" becomes the folder plus "intro.swf". The two are joined as they stand, so
    // the folder must end with a separator.
    scratch->SetSWF(m_strFlash.empty() ? wxString()
                                       : doc->m_strLoadingWindowDir +
                                             wxFileName(m_strFlash).GetFullName(),
                    true);
    scratch->m_nAnchor = m_pAnchor->m_nSelected;

    if (*live != *scratch)
    {
        // On the window's own history, also when a field loses the focus to another
        // editor's tab. The command reloads this page and brings the bar in line.
        live->m_pCommandProcessor->Submit(new CModifyLoadWinProCmd(live, scratch.get()), true);
        doc->Modify(true);
    }
    else
    {
        // What the window did not take goes back to the window's own.
        Load(*live);
    }
    return true;
}

// Without a progress bar the controls adapt to the style, but nothing is applied and m_nBarStyle
// keeps its old value. With one, the page takes over the rectangle the bar would have in the new
// style and applies everything through Validate.
void CLoadingWindowProPage::OnChoice(wxCommandEvent& event)
{
    const int style = event.GetSelection();
    Freeze();
    ApplyStyleStates(style, true);
    const CLoadingWindowModel* live = LoadingWindow(QuillmereDoc::GetCurrent());
    const CProgressBarCtrl* bar = live ? ProgressBar(*live) : nullptr;
    if (!bar)
    {
        // This exit needs its own Thaw, or the page would stay frozen.
        Thaw();
        return;
    }
    // The size the bar takes in the new style, worked out on a copy: the bar itself
    // changes only through the command, so a change that is not applied leaves it be.
    CProgressBarCtrl preview(*bar);
    preview.SetBarStyle(ToBarStyle(style));
    // Refers to the copy's rectangle, so it is read while preview is still in scope.
    const wxRect& rect = preview.GetWidgetRect();
    m_strBar[BAR_W] = wxString::Format("%d", rect.width);
    m_strBar[BAR_H] = wxString::Format("%d", rect.height);
    m_strBar[BAR_X] = wxString::Format("%d", rect.x);
    m_strBar[BAR_Y] = wxString::Format("%d", rect.y);
    // Must be set before the transfer, which would otherwise put the choice back to the previous
    // style.
    m_nBarStyle = style;
    TransferDataToWindow();
    Layout();
    Thaw();
    Validate();
}

// Takes the chosen file over into the window's folder, then applies the page. An emptied path
// skips the copying and goes straight to Validate, which clears the entry in the model.
void CLoadingWindowProPage::OnFileChanged(wxFileDirPickerEvent& event)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CLoadingWindowModel* live = LoadingWindow(doc);
    if (!live)
        return;
    auto* picker = static_cast<wxFilePicker*>(event.GetEventObject());
    const wxString path = event.GetPath();
    if (!path.empty())
    {
        const bool movie = picker == m_pFlashPicker;
        wxString stored;
        if (!CWidgetProPage::AdoptFile(doc->m_strLoadingWindowDir, path, stored, !movie))
        {
            // Nothing was copied: the picker shows what the window has.
            picker->SetPath(movie ? live->GetSWF() : live->m_strWaitingImage);
            return;
        }
        // Validate reads the path from the picker, so the stored one must be in place before it
        // runs.
        picker->SetPath(stored);
        const bool flash = wxFileName(path).GetExt().Lower() == "swf";
        // Remembers the folder the user picked from, not the one the file was taken into. The
        // extension decides which setting is updated, in either case of letters: "Intro.SWF"
        // counts as Flash.
        Singleton<Config>::Get()->m_strUserPath[flash ? USER_PATH_FLASH : USER_PATH_BG_IMAGE] =
            wxPathOnly(path);
    }
    Validate();
}

void CLoadingWindowProPage::OnKillFocus(wxFocusEvent& event)
{
    // Lets the toolkit do its own focus handling too, which a text field needs when it loses the
    // focus.
    event.Skip();
    Validate();
}

// Shared by the anchor, the percentage box and the colour pickers. The event is not needed,
// because Validate reads all the controls again.
void CLoadingWindowProPage::OnChanged(wxCommandEvent&)
{
    Validate();
}
