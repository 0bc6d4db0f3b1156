/*
 * Builds the three-page preferences dialog, fills it from the shared Config object and writes the
 * values back when OK is pressed. The controls are made first with placeholder values; InitDialog
 * then replaces these with the stored preferences, and the event handlers keep dependent controls
 * enabled, shown or limited to match. OnOK first lets RefuseBadNumber judge the typed numbers and
 * touches Config only if it finds nothing wrong, so a refused number or a Cancel leaves the
 * preferences as they were. Typed numbers share one table, PreferenceNumbers, which both the check
 * and the write walk through.
 */
#include "prefs/CPreferenceDlg.h"

#include "model/SceneTransitions.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "prefs/PreferenceRanges.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include "prefs/xpm/pref_bold.xpm"
#include "prefs/xpm/pref_font.xpm"
#include "prefs/xpm/pref_italic.xpm"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <initializer_list>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

// wxWidgets can create the class by name through its default constructor, which is why the dialog
// also has to support being made first and given its window later by Create.
wxIMPLEMENT_DYNAMIC_CLASS(CPreferenceDlg, wxDialog);

namespace
{
const wxColour kPickerColour(213, 223, 233);
const wxSize kPickerSize(25, 25);

// A typed number of the dialog: its field, which knows its name and range, and the
// preference it goes to, whole or with decimals.
struct PreferenceNumber
{
    // Borrowed: the dialog owns the window.
    wxWindow* m_pField;
    // Exactly one of this and m_pDecimal is set, and it points straight into the Config object, so
    // an entry must not outlive that object.
    int* m_pWhole;
    double* m_pDecimal;
};

// The field's number when the whole text is one inside the range.
bool ReadPreferenceNumber(const PreferenceNumber& number, double& value)
{
    // The validator attached to the control does the parsing. A control with no validator, or one
    // of another class, counts as unreadable and gives false.
    const auto* rule = dynamic_cast<const wxNumberFieldValidator*>(number.m_pField->GetValidator());
    return rule && rule->Read(value);
}

// Every typed number, in the order of the pages.
std::vector<PreferenceNumber> PreferenceNumbers(const CPreferenceDlg& dialog, Config& config)
{
    // The order decides which bad field is reported first, since RefuseBadNumber stops at the
    // first one. Each field listed here needs a validator, because that method calls it without a
    // null check. The three hint entries point into config.m_Tooltip, which OnOK replaces as a
    // whole before it writes through them.
    return {
        {dialog.m_pUndoText, &config.UndoLevel, nullptr},
        {dialog.m_pSVBarWidth, &config.SceneViewer.Bar_Width, nullptr},
        {dialog.m_pSVBarHeight, &config.SceneViewer.Bar_Height, nullptr},
        {dialog.m_pHintSize, &config.m_Tooltip.m_nPointSize, nullptr},
        {dialog.m_pHintDelay, nullptr, &config.m_Tooltip.Time1},
        {dialog.m_pHintDisplayTime, nullptr, &config.m_Tooltip.Time2},
        {dialog.m_pPan, &config.Pan, nullptr},
        {dialog.m_pTilt, &config.Tilt, nullptr},
        {dialog.m_pInitFov, &config.Fov, nullptr},
        {dialog.m_pMinFov, &config.MinFov, nullptr},
        {dialog.m_pMaxFov, &config.MaxFov, nullptr},
        {dialog.m_pDuration, &config.TransDura, nullptr},
        {dialog.m_pSpeed, &config.Speed, nullptr},
    };
}

// Stored indices come from a file; one out of range leaves the choice as it is.
void SelectIndex(wxChoice* choice, int index)
{
    // With the three bar styles, 0 to 2 are accepted, while -1 or 3 leaves the selection made when
    // the control was built.
    if (index >= 0 && index < static_cast<int>(choice->GetCount()))
        choice->SetSelection(index);
}

wxColourPicker* NewPicker(wxWindow* parent)
{
    return new wxColourPicker(parent, wxID_ANY, false, kPickerColour, wxDefaultValidator,
                              kPickerSize);
}

// The width is in pixels; a height of -1 leaves the height to the control's default.
wxFilePicker* NewFlashPicker(wxWindow* parent, int width)
{
    return new wxFilePicker(parent, wxID_ANY, wxEmptyString, _("Open"),
                            "Flash Files(*.swf)|*.swf", wxDefaultPosition, wxSize(width, -1),
                            wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST);
}

// A spin control that keeps what was typed for OK to judge.
wxSpinCtrl* NewSpin(wxWindow* parent, const wxString& label, PreferenceRanges::Range range,
                    int value, int width)
{
    auto* spin = new wxNumberSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxSize(width, -1), wxSP_ARROW_KEYS, range.m_nMin,
                                      range.m_nMax, value, true);
    // The label goes to the validator so that each number has a name of its own, as several spin
    // controls sit side by side under short captions.
    spin->SetValidator(SettingDlgSupport::RefusingNumber(label));
    FieldWidth::ShowRange(spin, range.m_nMin, range.m_nMax);
    return spin;
}

// Makes a text field whose validator carries the label, the kind of number and the range, so the
// later check and read need nothing but the field itself. The width is only the starting size; the
// sample text, such as "0000", is handed to FieldWidth to settle the size needed.
wxTextCtrl* NewNumberField(wxWindow* parent, const wxString& label, const wxString& value,
                           int width, wxNumberFieldValidator::Kind kind,
                           PreferenceRanges::Range range, const wxString& sample)
{
    auto* field = new wxTextCtrl(
        parent, wxID_ANY, value, wxDefaultPosition, wxSize(width, -1), 0,
        SettingDlgSupport::RefusingNumber(label, kind).Range(range.m_nMin, range.m_nMax));
    FieldWidth::ShowWhole(field, {sample});
    return field;
}

// Shows a stored face even when it is not installed, so the choice is never blank and
// keeps the value it was given.
void SelectFace(wxChoice* choice, const wxString& face)
{
    // An empty name leaves the current selection, which is "Arial" on a freshly built page.
    if (face.empty())
        return;
    // The search is case-sensitive, so a name that differs from an installed one only in case is
    // added as an entry of its own.
    if (choice->FindString(face, true) == wxNOT_FOUND)
        choice->Append(face);
    choice->SetStringSelection(face);
}

// Style 2 (custom) shows the Flash file in place of the percentage; the rest is usable only
// with style 1 (standard).
void ApplyBarStyle(int style, wxWindow* fileLabel, wxWindow* flashPicker, wxWindow* showPercent,
                   wxWindow* percentColour, std::initializer_list<wxWindow*> standardOnly)
{
    // Style 0 (none) matches neither test: the percentage controls stay visible but greyed and the
    // file picker is hidden. Style 1 enables everything but the hidden file picker. Style 2 shows
    // the picker, hides the percentage controls and greys the rest. Disabling also matters to OK,
    // because RefuseBadNumber passes over disabled fields.
    const bool custom = style == 2;
    const bool standard = style == 1;
    fileLabel->Show(custom);
    flashPicker->Show(custom);
    for (wxWindow* window : {showPercent, percentColour})
    {
        window->Show(!custom);
        window->Enable(standard);
    }
    for (wxWindow* window : standardOnly)
        window->Enable(standard);
}

wxSizerFlags Cell()
{
    return wxSizerFlags().Border(wxALL, 5).CenterVertical();
}

// The page takes the colour of the notebook's parent, here the dialog, so the book must already
// have a parent.
wxPanel* NewPage(wxWindow* book)
{
    auto* page = new wxPanel(book, wxID_ANY);
    page->SetBackgroundColour(book->GetParent()->GetBackgroundColour());
    return page;
}

// Gives an empty string for a bare file name with no folder in front.
wxString FolderOf(const wxString& path)
{
    return wxFileName(path).GetPath();
}
} // namespace

// Formats with two decimals and a point in any user locale: 2 becomes "2.00" and 0.256 becomes
// "0.26". A stored value with more decimals is therefore rounded once the dialog is shown and
// confirmed with OK.
wxString wxDoubleToStr(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << value;
    return wxString::FromUTF8(out.str());
}

wxString wxIntToStr(int value)
{
    return wxString::Format("%d", value);
}

// Leaves the object without a window; Create must follow before any control is used.
CPreferenceDlg::CPreferenceDlg()
{
    Init();
}

CPreferenceDlg::CPreferenceDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

// The order matters: the extra style is set before the window exists, CreateControls installs the
// sizer that SetSizeHints then uses to fit the dialog, and centring comes last because it needs
// the final size. No preference is read here; that is left to InitDialog.
bool CPreferenceDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// The pages are children of the notebook, and the notebook and buttons are children of the dialog,
// so wxWidgets destroys them all with it and nothing here needs deleting.
void CPreferenceDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* book = new wxNotebook(this, wxID_ANY);
    book->AddPage(CreateCommonPage(book), _("Common"));
    book->AddPage(CreateComponentPage(book), _("Component"));
    book->AddPage(CreateScenePage(book), _("Scene"));
    top->Add(book, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    // OnOK does not skip the event, so the standard OK handling of wxDialog does not run after it,
    // and OnOK has to close the dialog itself. Cancel has no handler here and uses the standard
    // one.
    ok->Bind(wxEVT_BUTTON, &CPreferenceDlg::OnOK, this);
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // Must come after the last AddButton, as it places the buttons in the order the platform
    // expects.
    buttons->Realize();
    top->Add(buttons, wxSizerFlags().Center().Border(wxALL, 5));
}

wxPanel* CPreferenceDlg::CreateCommonPage(wxWindow* book)
{
    wxPanel* page = NewPage(book);
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1);

    grid->Add(new wxStaticText(page, wxID_ANY, _("Undo Levels:")), Cell());
    // The "20" is a placeholder that InitDialog overwrites, as are the starting values of the
    // controls on the other pages.
    m_pUndoText = new wxTextCtrl(page, wxID_ANY, "20", wxDefaultPosition, wxDefaultSize, 0,
                                 SettingDlgSupport::RefusingNumber(_("Undo Levels:"))
                                     .Range(PreferenceRanges::UNDO_LEVELS.m_nMin,
                                            PreferenceRanges::UNDO_LEVELS.m_nMax));
    grid->Add(m_pUndoText, Cell());

    grid->Add(new wxStaticText(page, wxID_ANY, _("Startup:")), Cell());
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens the group; the two radio buttons created after it without the flag join it,
    // including the hidden one.
    m_pShowStartPage = new wxRadioButton(page, wxID_ANY, _("Show Start Page"), wxDefaultPosition,
                                         wxDefaultSize, wxRB_GROUP);
    m_pShowStartPage->SetValue(true);
    m_pOpenLastProject = new wxRadioButton(page, wxID_ANY, _("Open Last Project"));
    // A group always has one button on; this hidden one is on for a stored value that
    // neither visible button stands for.
    m_pNoStartChoice = new wxRadioButton(page, wxID_ANY, wxEmptyString);
    // It is not added to a sizer either, so it takes no room in the row.
    m_pNoStartChoice->Hide();
    radios->Add(m_pShowStartPage, Cell());
    radios->Add(m_pOpenLastProject, Cell());
    grid->Add(radios);

    page->SetSizer(grid);
    return page;
}

// Lays out the loading window, scene viewer and hint groups. The first two repeat the same sets of
// controls, which the local helpers create and hand back, by return value or by reference, for the
// members of each group.
wxPanel* CPreferenceDlg::CreateComponentPage(wxWindow* book)
{
    wxPanel* page = NewPage(book);
    m_pComponentPanel = page;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto addStyle = [this, page](wxSizer* row, void (CPreferenceDlg::*handler)(wxCommandEvent&)) {
        row->Add(new wxStaticText(page, wxID_ANY, _("ProgressBar Style:")), Cell());
        // The position is what gets stored as the style, and ApplyBarStyle tests for 1 and 2, so
        // the order of these entries must not change.
        const wxString styles[] = {_("None"), _("Standard"), _("Custom")};
        auto* choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, styles);
        choice->SetSelection(1);
        choice->Bind(wxEVT_CHOICE, handler, this);
        row->Add(choice, Cell());
        return choice;
    };
    // Puts both alternatives into one row: the percentage box with its colour, and the file label
    // with its picker. The second pair starts hidden to agree with the preselected Standard style;
    // ApplyBarStyle swaps the pairs later.
    auto addPreloaded = [page](wxSizer* row, int pickerWidth, wxCheckBox*& check,
                               wxColourPicker*& colour, wxStaticText*& label,
                               wxFilePicker*& picker) {
        check = new wxCheckBox(page, wxID_ANY, _("Display Percentage Loaded"));
        check->SetValue(true);
        row->Add(check, Cell());
        colour = NewPicker(page);
        row->Add(colour, Cell());
        label = new wxStaticText(page, wxID_ANY, _("File:"));
        picker = NewFlashPicker(page, pickerWidth);
        label->Hide();
        picker->Hide();
        row->Add(label, Cell());
        row->Add(picker, Cell());
    };
    auto addBarColours = [page](wxSizer* row, wxColourPicker*& track, wxColourPicker*& bar) {
        row->Add(new wxStaticText(page, wxID_ANY, _("Bg Color:")), Cell());
        track = NewPicker(page);
        row->Add(track, Cell());
        row->Add(new wxStaticText(page, wxID_ANY, _("Bar Color:")), Cell());
        bar = NewPicker(page);
        row->Add(bar, Cell());
    };

    // Loading window
    auto* lw = new wxStaticBoxSizer(wxVERTICAL, page, _("Loading Window"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(page, wxID_ANY, _("Bg Color:")), Cell());
    m_pLWBgColor = NewPicker(page);
    row->Add(m_pLWBgColor, Cell());
    m_pLWStyle = addStyle(row, &CPreferenceDlg::OnLWBarStyleChoice);
    lw->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(page, wxID_ANY, _("Preloading Image File:")), Cell());
    addPreloaded(row, 150, m_pLWShowPreloaded, m_pLWTextColor, m_pLWFileLabel, m_pLWSwfPicker);
    lw->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    // Unlike the Flash pickers, this one does not ask for an existing file.
    m_pLWImagePicker = new wxFilePicker(
        page, wxID_ANY, wxEmptyString, _("Open"),
        "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png", wxDefaultPosition,
        wxSize(100, -1), wxFLP_USE_TEXTCTRL | wxFLP_OPEN);
    row->Add(m_pLWImagePicker, Cell());
    addBarColours(row, m_pLWTrackColor, m_pLWBarColor);
    lw->Add(row);
    column->Add(lw, wxSizerFlags().Expand().Border(wxALL, 5));

    // Scene viewer
    auto* sv = new wxStaticBoxSizer(wxVERTICAL, page, _("Scene Viewer"));
    row = new wxBoxSizer(wxHORIZONTAL);
    m_pSVStyle = addStyle(row, &CPreferenceDlg::OnSVBarStyleChoice);
    sv->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    addPreloaded(row, 200, m_pSVShowPreloaded, m_pSVTextColor, m_pSVFileLabel, m_pSVSwfPicker);
    sv->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    addBarColours(row, m_pSVTrackColor, m_pSVBarColor);
    // The captions "W:" and "H:" say little on their own, so the validators get fuller names such
    // as "Scene Viewer, W".
    const wxString viewer = _("Scene Viewer");
    row->Add(new wxStaticText(page, wxID_ANY, "W:"), Cell());
    m_pSVBarWidth = NewNumberField(page, viewer + ", W", "80", 30, wxNumberFieldValidator::WHOLE,
                                   PreferenceRanges::BAR_WIDTH, "0000");
    row->Add(m_pSVBarWidth, Cell());
    row->Add(new wxStaticText(page, wxID_ANY, "H:"), Cell());
    m_pSVBarHeight = NewNumberField(page, viewer + ", H", "8", 30, wxNumberFieldValidator::WHOLE,
                                    PreferenceRanges::BAR_HEIGHT, "0000");
    row->Add(m_pSVBarHeight, Cell());
    sv->Add(row);
    column->Add(sv, wxSizerFlags().Expand().Border(wxALL, 5));

    // Hint
    auto* hint = new wxStaticBoxSizer(wxVERTICAL, page, _("Hint"));
    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(page, wxID_ANY, wxBitmap(pref_font_xpm)), Cell());
    m_pHintFace = new wxChoice(page, wxID_ANY);
    m_pHintFace->Append(wxFontEnumerator::GetFacenames());
    SelectFace(m_pHintFace, "Arial");
    row->Add(m_pHintFace, Cell());
    m_pHintSize =
        NewSpin(page, _("Hint") + ", " + _("Size"), PreferenceRanges::HINT_FONT_SIZE, 10, 70);
    row->Add(m_pHintSize, Cell());
    m_pHintTextColor = NewPicker(page);
    row->Add(m_pHintTextColor, Cell());
    m_pHintBold = new wxCustomButton(page, wxID_BOLD, wxBitmap(pref_bold_xpm), wxDefaultPosition,
                                     wxSize(16, 16), wxCUSBUT_TOGGLE);
    m_pHintItalic = new wxCustomButton(page, wxID_ITALIC, wxBitmap(pref_italic_xpm),
                                       wxDefaultPosition, wxSize(16, 16), wxCUSBUT_TOGGLE);
    row->Add(m_pHintBold, Cell());
    row->Add(m_pHintItalic, Cell());
    hint->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(page, wxID_ANY, _("Border Color:")), Cell());
    m_pHintBorderColor = NewPicker(page);
    row->Add(m_pHintBorderColor, Cell());
    row->Add(new wxStaticText(page, wxID_ANY, _("Background Color:")), Cell());
    m_pHintBgColor = NewPicker(page);
    row->Add(m_pHintBgColor, Cell());
    hint->Add(row);

    const wxString delay = _("Time Interval between Hint/Component:");
    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(page, wxID_ANY, delay), Cell());
    m_pHintDelay = NewNumberField(page, delay, "0.25", 45, wxNumberFieldValidator::DECIMAL,
                                  PreferenceRanges::HINT_SECONDS, "00.00");
    row->Add(m_pHintDelay, Cell());
    row->Add(new wxStaticText(page, wxID_ANY, "s"), Cell());
    hint->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(page, wxID_ANY, _("Display Time:")), Cell());
    m_pHintDisplayTime =
        NewNumberField(page, _("Display Time:"), "2", 45, wxNumberFieldValidator::DECIMAL,
                       PreferenceRanges::HINT_SECONDS, "00.00");
    row->Add(m_pHintDisplayTime, Cell());
    row->Add(new wxStaticText(page, wxID_ANY, "s"), Cell());
    hint->Add(row);
    column->Add(hint, wxSizerFlags().Expand().Border(wxALL, 5));

    page->SetSizer(column);
    return page;
}

// Lays out the panorama, still image and common groups. The spin controls are made before the grid
// that holds them, since a sizer places controls by the order they are added, not created.
wxPanel* CPreferenceDlg::CreateScenePage(wxWindow* book)
{
    wxPanel* page = NewPage(book);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, _("Display Values for Scene"));

    auto spin = [page](const wxString& name, PreferenceRanges::Range range, int value,
                       int width) { return NewSpin(page, name, range, value, width); };
    auto label = [page](const wxString& text) { return new wxStaticText(page, wxID_ANY, text); };

    box->Add(label(_("Panorama:")), wxSizerFlags().Border(wxALL, 5));
    auto* grid = new wxFlexGridSizer(7);
    // Named by their row and column.
    const wxString fov = _("FOV");
    m_pPan = spin(_("Pan") + " " + _("Initial:"), PreferenceRanges::PAN, 0, 60);
    m_pTilt = spin(_("Tilt") + " " + _("Initial:"), PreferenceRanges::TILT, 0, 60);
    m_pInitFov = spin(fov + " " + _("Initial:"), PreferenceRanges::FOV, 100, 60);
    m_pMinFov = spin(fov + " " + _("Min:"), PreferenceRanges::FOV, 10, 60);
    m_pMaxFov = spin(fov + " " + _("Max:"), PreferenceRanges::FOV, 120, 60);
    // The three field of view controls limit one another: a change in one moves the range ends of
    // its neighbours.
    m_pInitFov->Bind(wxEVT_SPINCTRL, &CPreferenceDlg::OnInitFovChanged, this);
    m_pMinFov->Bind(wxEVT_SPINCTRL, &CPreferenceDlg::OnMinFovChanged, this);
    m_pMaxFov->Bind(wxEVT_SPINCTRL, &CPreferenceDlg::OnMaxFovChanged, this);
    for (auto [name, control] : {std::pair<wxString, wxSpinCtrl*>(_("Pan"), m_pPan),
                                 std::pair<wxString, wxSpinCtrl*>(_("Tilt"), m_pTilt)})
    {
        grid->Add(label(name), Cell());
        grid->Add(label(_("Initial:")), Cell());
        grid->Add(control, Cell());
        // The grid has seven columns and these rows fill only three, so four empty cells keep the
        // next row starting in the first column. The FOV row uses all seven.
        for (int i = 0; i < 4; ++i)
            grid->AddSpacer(0);
    }
    grid->Add(label(_("FOV")), Cell());
    grid->Add(label(_("Initial:")), Cell());
    grid->Add(m_pInitFov, Cell());
    grid->Add(label(_("Min:")), Cell());
    grid->Add(m_pMinFov, Cell());
    grid->Add(label(_("Max:")), Cell());
    grid->Add(m_pMaxFov, Cell());
    box->Add(grid);

    box->Add(label(_("Still Image:")), wxSizerFlags().Border(wxALL, 5));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label(_("Size Mode:")), Cell());
    // The position is stored as the size mode, 0 for the first entry and 1 for the second, so the
    // order must stay.
    const wxString modes[] = {_("BestFit"), _("Actual Size")};
    m_pSizeMode = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, modes);
    m_pSizeMode->SetSelection(0);
    row->Add(m_pSizeMode, Cell());
    box->Add(row);

    box->Add(label(_("Common:")), wxSizerFlags().Border(wxALL, 5));
    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label(_("Transition Effect:")), Cell());
    m_pTransition = new wxChoice(page, wxID_ANY);
    // Transition labels are stored as they stand; the choice shows their translations.
    for (size_t i = 0; i < SceneTransitions::PREFERENCE_COUNT; ++i)
        m_pTransition->Append(wxGetTranslation(SceneTransitions::LABELS[i]));
    // Entry i of the choice stands for LABELS[i], which InitDialog and OnOK both rely on. Starting
    // at 0 also ensures that there is always a selection to use as an index.
    m_pTransition->SetSelection(0);
    m_pTransition->Bind(wxEVT_CHOICE, &CPreferenceDlg::OnChoice, this);
    row->Add(m_pTransition, Cell());
    row->Add(label(_("Duration:")), Cell());
    m_pDuration = NewNumberField(page, _("Duration:"), "2", 50, wxNumberFieldValidator::WHOLE,
                                 PreferenceRanges::TRANSITION_SECONDS, "000");
    row->Add(m_pDuration, Cell());
    row->Add(label("s"), Cell());
    box->Add(row);

    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label(_("Speed:")), Cell());
    m_pSpeed = spin(_("Speed:"), PreferenceRanges::SPEED, 10, 50);
    row->Add(m_pSpeed, Cell());
    box->Add(row);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(box, wxSizerFlags(1).Expand().Border(wxALL, 5));
    page->SetSizer(sizer);
    return page;
}

// Overrides the wxWidgets method that runs when the dialog is about to be shown. The base version
// is not called, so the controls get their values only from the assignments here. Setting a choice
// from code raises no event, so whatever the handlers would adjust has to be brought up to date
// explicitly.
void CPreferenceDlg::InitDialog()
{
    const Config* config = Singleton<Config>::Get();

    // ChangeValue, unlike SetValue, sends no text event.
    m_pUndoText->ChangeValue(wxIntToStr(config->UndoLevel));
    if (config->StartPage == 0)
        m_pShowStartPage->SetValue(true);
    else if (config->StartPage == 1)
        m_pOpenLastProject->SetValue(true);
    else
        m_pNoStartChoice->SetValue(true);

    const LoadingWindowSetting& lw = config->LoadingWindow;
    m_pLWBgColor->SetColour(lw.BgColor);
    m_pLWImagePicker->SetPath(lw.PreLoadingImg);
    SelectIndex(m_pLWStyle, lw.Style);
    m_pLWShowPreloaded->SetValue(lw.IsShowPreloaded);
    m_pLWTextColor->SetColour(lw.ProgressLoadingTextColor);
    m_pLWSwfPicker->SetPath(lw.SWFFile);
    m_pLWTrackColor->SetColour(lw.ProgressBarBgColor);
    m_pLWBarColor->SetColour(lw.ProgressBarColor);

    const SceneViewerSetting& sv = config->SceneViewer;
    SelectIndex(m_pSVStyle, sv.Style);
    m_pSVShowPreloaded->SetValue(sv.IsShowPreloaded);
    m_pSVTextColor->SetColour(sv.ProgressLoadingTextColor);
    m_pSVSwfPicker->SetPath(sv.SWFFile);
    m_pSVTrackColor->SetColour(sv.ProgressBarBgColor);
    m_pSVBarColor->SetColour(sv.ProgressBarColor);
    m_pSVBarWidth->ChangeValue(wxIntToStr(sv.Bar_Width));
    m_pSVBarHeight->ChangeValue(wxIntToStr(sv.Bar_Height));
    // Needs both style choices set, as it reads their selections to show and enable the other
    // controls.
    UpdateBarStyles();

    const Tooltip hint = config->m_Tooltip;
    SelectFace(m_pHintFace, hint.m_strFaceName);
    m_pHintSize->SetValue(hint.m_nPointSize);
    m_pHintTextColor->SetColour(hint.m_clrText);
    m_pHintBold->SetValue(hint.m_bBold);
    m_pHintItalic->SetValue(hint.m_bItalic);
    m_pHintBorderColor->SetColour(hint.m_clrBorder);
    m_pHintBgColor->SetColour(hint.m_clrBackground);
    m_pHintDelay->ChangeValue(wxDoubleToStr(hint.Time1));
    m_pHintDisplayTime->ChangeValue(wxDoubleToStr(hint.Time2));

    m_pPan->SetValue(config->Pan);
    m_pTilt->SetValue(config->Tilt);
    m_pInitFov->SetValue(config->Fov);
    // Narrows the limits given at creation, so that the initial value can move only between the
    // stored minimum and maximum. OnMinFovChanged and OnMaxFovChanged shift these ends afterwards.
    m_pInitFov->SetRange(config->MinFov, config->MaxFov);
    m_pMinFov->SetValue(config->MinFov);
    m_pMaxFov->SetValue(config->MaxFov);
    SelectIndex(m_pSizeMode, config->SizeMode);
    // Older files may hold the label in the interface language they were written in.
    for (size_t i = 0; i < SceneTransitions::PREFERENCE_COUNT; ++i)
    {
        // A stored text that matches no label leaves the selection alone, which is entry 0 on a
        // new page, and OK then stores that entry's label.
        if (config->TransEffect == SceneTransitions::LABELS[i] ||
            config->TransEffect == wxGetTranslation(SceneTransitions::LABELS[i]))
            m_pTransition->SetSelection(static_cast<int>(i));
    }
    m_pDuration->ChangeValue(wxIntToStr(config->TransDura));
    m_pSpeed->SetValue(config->Speed);
    // Selecting the entry above did not call OnChoice, so its rule is applied here.
    m_pDuration->Enable(m_pTransition->GetSelection() != 0);

    // Both Flash pickers start from the same remembered folder.
    m_pLWSwfPicker->m_strInitialDir = config->m_strUserPath[USER_PATH_FLASH];
    m_pSVSwfPicker->m_strInitialDir = config->m_strUserPath[USER_PATH_FLASH];
    m_pLWImagePicker->m_strInitialDir = config->m_strUserPath[USER_PATH_BG_IMAGE];
}

// Refreshes both groups from their current selections, whichever choice changed, so it may run
// only once the whole component page exists.
void CPreferenceDlg::UpdateBarStyles()
{
    // Holds back repainting while controls appear and disappear; each Freeze needs its matching
    // Thaw, so no return may come between them.
    m_pComponentPanel->Freeze();

    ApplyBarStyle(m_pLWStyle->GetSelection(), m_pLWFileLabel, m_pLWSwfPicker, m_pLWShowPreloaded,
                  m_pLWTextColor, {m_pLWTrackColor, m_pLWBarColor});
    ApplyBarStyle(m_pSVStyle->GetSelection(), m_pSVFileLabel, m_pSVSwfPicker, m_pSVShowPreloaded,
                  m_pSVTextColor, {m_pSVTrackColor, m_pSVBarColor, m_pSVBarWidth, m_pSVBarHeight});

    // Hidden controls take no room in a sizer, so the rows must be arranged again after a swap.
    m_pComponentPanel->Layout();
    m_pComponentPanel->Thaw();
}

void CPreferenceDlg::OnLWBarStyleChoice(wxCommandEvent&)
{
    UpdateBarStyles();
}

void CPreferenceDlg::OnSVBarStyleChoice(wxCommandEvent&)
{
    UpdateBarStyles();
}

// The initial value becomes the upper limit of the minimum and the lower limit of the maximum.
// With 10, 100 and 120, changing the initial value to 90 lets the minimum rise to 90 and the
// maximum fall to 90.
void CPreferenceDlg::OnInitFovChanged(wxSpinEvent& event)
{
    const int value = event.GetPosition();
    m_pMinFov->SetRange(m_pMinFov->GetMin(), value);
    m_pMaxFov->SetRange(value, m_pMaxFov->GetMax());
}

void CPreferenceDlg::OnMinFovChanged(wxSpinEvent& event)
{
    // Only the lower end moves: a minimum of 30 with a maximum of 120 gives the initial value the
    // range 30 to 120.
    m_pInitFov->SetRange(event.GetPosition(), m_pInitFov->GetMax());
}

void CPreferenceDlg::OnMaxFovChanged(wxSpinEvent& event)
{
    m_pInitFov->SetRange(m_pInitFov->GetMin(), event.GetPosition());
}

void CPreferenceDlg::OnChoice(wxCommandEvent& event)
{
    // The first transition takes no duration. While the field is disabled, its text cannot stop
    // OK.
    m_pDuration->Enable(event.GetSelection() != 0);
}

// Returns true at the first enabled field whose validator rejects its text, without looking at the
// later ones. Config is fetched only because the table holds addresses inside it; nothing is
// written here. The dialog is passed on as the parent for any message the validator shows.
bool CPreferenceDlg::RefuseBadNumber()
{
    for (const PreferenceNumber& number : PreferenceNumbers(*this, *Singleton<Config>::Get()))
    {
        // A field the user cannot change now is not held against him: it keeps its
        // stored value instead.
        if (number.m_pField->IsEnabled() && !number.m_pField->GetValidator()->Validate(this))
            return true;
    }
    return false;
}

void CPreferenceDlg::OnOK(wxCommandEvent&)
{
    // Has to stay ahead of every assignment: returning here keeps the dialog open with Config
    // unchanged.
    if (RefuseBadNumber())
        return;
    Config* config = Singleton<Config>::Get();

    config->StartPage = m_pShowStartPage->GetValue() ? 0 : 1;

    LoadingWindowSetting& lw = config->LoadingWindow;
    lw.BgColor = m_pLWBgColor->GetColour();
    lw.PreLoadingImg = m_pLWImagePicker->GetPath();
    // Clearing the path keeps the folder remembered from before.
    if (!lw.PreLoadingImg.empty())
        config->m_strUserPath[USER_PATH_BG_IMAGE] = FolderOf(lw.PreLoadingImg);
    // A stored style outside 0 to 2 was never selected by InitDialog, so OK replaces it with the
    // one shown, which is 1 on a new page.
    lw.Style = m_pLWStyle->GetSelection();
    lw.IsShowPreloaded = m_pLWShowPreloaded->GetValue();
    lw.ProgressLoadingTextColor = m_pLWTextColor->GetColour();
    lw.SWFFile = m_pLWSwfPicker->GetPath();
    if (!lw.SWFFile.empty())
        config->m_strUserPath[USER_PATH_FLASH] = FolderOf(lw.SWFFile);
    lw.ProgressBarBgColor = m_pLWTrackColor->GetColour();
    lw.ProgressBarColor = m_pLWBarColor->GetColour();

    SceneViewerSetting& sv = config->SceneViewer;
    sv.Style = m_pSVStyle->GetSelection();
    sv.IsShowPreloaded = m_pSVShowPreloaded->GetValue();
    sv.ProgressLoadingTextColor = m_pSVTextColor->GetColour();
    sv.SWFFile = m_pSVSwfPicker->GetPath();
    sv.ProgressBarBgColor = m_pSVTrackColor->GetColour();
    sv.ProgressBarColor = m_pSVBarColor->GetColour();

    // Built from scratch and assigned whole, so a member added to Tooltip must also be copied
    // here, or OK would reset it to its default.
    Tooltip hint;
    // A face that is not installed here stays as stored.
    if (m_pHintFace->GetSelection() != wxNOT_FOUND)
        hint.m_strFaceName = m_pHintFace->GetStringSelection();
    else
        hint.m_strFaceName = config->m_Tooltip.m_strFaceName;
    hint.m_clrText = m_pHintTextColor->GetColour();
    hint.m_bBold = m_pHintBold->GetValue();
    hint.m_bItalic = m_pHintItalic->GetValue();
    hint.m_clrBorder = m_pHintBorderColor->GetColour();
    hint.m_clrBackground = m_pHintBgColor->GetColour();
    // Its size and times are among the typed numbers below.
    hint.m_nPointSize = config->m_Tooltip.m_nPointSize;
    hint.Time1 = config->m_Tooltip.Time1;
    hint.Time2 = config->m_Tooltip.Time2;
    // Must come before the loop over the typed numbers, which writes the new size and times into
    // config->m_Tooltip; done afterwards, it would put the old ones back.
    config->m_Tooltip = hint;

    config->SizeMode = m_pSizeMode->GetSelection();
    // Stores the untranslated label, so the setting does not depend on the interface language; a
    // translated one found by InitDialog is converted this way.
    config->TransEffect = SceneTransitions::LABELS[m_pTransition->GetSelection()];
    for (const PreferenceNumber& number : PreferenceNumbers(*this, *config))
    {
        double value = 0.0;
        // Disabled fields were not checked before, so one may still hold unusable text; its
        // preference then keeps the stored value. A disabled field with a valid number is stored
        // like the others.
        if (!ReadPreferenceNumber(number, value))
            continue;
        if (number.m_pDecimal)
            *number.m_pDecimal = value;
        else
            *number.m_pWhole = static_cast<int>(value);
    }

    // Ends the modal loop with wxID_OK as its result. The new values are in the Config object in
    // memory; nothing in this method writes them to disk.
    EndDialog(wxID_OK);
}
