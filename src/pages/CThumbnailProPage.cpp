/*
 * Builds the property page of the thumbnail bar and carries its settings between controls, page
 * members and widgets. Colours, numeric strings and picture paths sit in members tied to controls
 * by validators, while check boxes, style and opacity are set and read directly. LoadProperties
 * fills the page from the live bar, FillScratch writes the page's state into a scratch bar, and
 * Differs compares the two. Handlers store or correct their input first and then call Validate.
 * Pictures are first copied into the project's main window folder, so they need an open project.
 */
#include "pages/CThumbnailProPage.h"

#include "model/QuillmereDoc.h"
#include "pages/CThumbnailContentDlg.h"
#include "pages/wxFontSetDialog.h"
#include "pages/xpm/Fontset.xpm"
#include "pages/xpm/MouseDownImage.xpm"
#include "pages/xpm/MouseNormalImage.xpm"
#include "pages/xpm/MouseOverImage.xpm"
#include "pages/xpm/Thumbnail32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/xpm/NextTour.xpm"
#include "widgets/CThumbnailCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CThumbnailProPage, wxPanel);

namespace
{
const int ID_NAME_VISIBLE = 10008;
const int ID_STYLE = 10012;
const int ID_HORIZONTAL = 10013;
const int kFieldWidth = 48;

// Range of each numeric field and what replaces a number outside it.
struct Range
{
    // Both limits are themselves allowed: OnKillFocusRange replaces just what is below nMin or
    // above nMax.
    int nMin;
    int nMax;
    const char* pszReset;
};
// Indexed by NumberField, so the rows must keep the order of that enum. With the first row, 9 and
// 257 are replaced by 50, while 10 and 256 stay.
const Range kRanges[CThumbnailProPage::NUMBER_COUNT] = {
    {10, 256, "50"}, {10, 256, "80"}, {0, 100, "100"}, {0, 100, "10"}, {0, 100, "10"}};

// The validator is tied to the given string. Null leaves the field without a member, which is how
// the opacity field uses it.
wxNumberFieldValidator ThumbnailNumber(wxString* value)
{
    return wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, value);
}
} // namespace

// The dynamic class macro needs this constructor. It makes no window, so Create has to follow
// before the controls can be used.
CThumbnailProPage::CThumbnailProPage() : CWidgetProPage(WIDGET_THUMBNAIL_BAR) {}

// Create is called from this body, when the base part is complete, so virtual calls made during it
// reach this class's functions and not the base versions.
CThumbnailProPage::CThumbnailProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : CWidgetProPage(WIDGET_THUMBNAIL_BAR)
{
    Create(parent, id, pos, size, style);
}

// Lays out columns from left to right, parted by vertical lines, and fills the control arrays that
// the other methods index. Colour picker slots are 0 border, 1 background, 2 scrollbar, 3 cell and
// 4 to 6 the normal, over and down states.
void CThumbnailProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Thumbnail32_xpm));
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    // The validator keeps a pointer to the colour, so pass a member of the page and not a local
    // variable. A change of colour goes straight to OnApply.
    const auto addColour = [&](wxSizer* row, wxColour* colour, bool allowNull) {
        auto* picker = new wxColourPicker(this, wxID_ANY, allowNull, wxNullColour,
                                          wxColourValidator(colour), wxSize(20, 20));
        row->Add(picker, 0, center, 2);
        picker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CThumbnailProPage::OnApply, this);
        return picker;
    };
    // Adds two grid cells, the field and its slider button; with a label before them they fill one
    // row of a three-column grid. The slider takes its limits from the same kRanges row as the
    // check on leaving the field, so both agree.
    const auto addNumber = [&](wxSizer* row, NumberField field, wxString* value, int id) {
        m_arrNumbers[field] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                             wxSize(kFieldWidth, -1), 0, ThumbnailNumber(value));
        row->Add(m_arrNumbers[field], 0, center, 2);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        row->Add(buttons, 0, center, 0);
        AddSliderButton(buttons, m_arrNumbers[field], kRanges[field].nMin, kRanges[field].nMax,
                        id);
    };

    AddVerticalLine(top);
    auto* colours = new wxFlexGridSizer(2, 2, 2);
    top->Add(colours, 0, wxALL, 3);
    colours->Add(new wxStaticText(this, wxID_ANY, _("Border Color:")), 0, center, 2);
    m_arrColourPickers[0] = addColour(colours, &m_clrBorder, true);
    colours->Add(new wxStaticText(this, wxID_ANY, _("Bg Color:")), 0, center, 2);
    m_arrColourPickers[1] = addColour(colours, &m_clrBg, true);
    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    colours->Add(opacityRow, 0, center, 0);
    // Fills the second column beside the opacity row, so that the scrollbar label starts a new
    // row.
    colours->AddSpacer(0);
    AddOpacityRow(opacityRow);
    // AddOpacityRow has to run first, since it makes this field. Storing it in the array gives it
    // the same range check as the other numbers.
    m_arrNumbers[NUMBER_OPACITY] = GetOpacityField();
    // The opacity goes straight from its field into the widget.
    GetOpacityField()->SetValidator(ThumbnailNumber(nullptr));
    DetachOpacityFocus();
    auto* scrollLabel = new wxStaticText(this, wxID_ANY, _("Scrollbar color:"));
    colours->Add(scrollLabel, 0, center, 2);
    m_arrColourPickers[2] = addColour(colours, &m_clrScroll, false);
    // Label and picker stay hidden, but m_clrScroll still travels from the live bar through
    // LoadProperties to FillScratch, so the bar's value is not lost.
    scrollLabel->Hide();
    m_arrColourPickers[2]->Hide();

    AddVerticalLine(top);
    auto* cell = new wxFlexGridSizer(3, 2, 2);
    top->Add(cell, 0, wxALL, 3);
    cell->Add(new wxStaticText(this, wxID_ANY, _("Cell:")), 0, center, 2);
    // Two spacers complete the three-column heading row; without them "W:" would move up beside
    // "Cell:".
    cell->AddSpacer(0);
    cell->AddSpacer(0);
    cell->Add(new wxStaticText(this, wxID_ANY, "W:"), 0, center, 2);
    addNumber(cell, NUMBER_CELL_WIDTH, &m_strCellWidth, 1);
    cell->Add(new wxStaticText(this, wxID_ANY, "H:"), 0, center, 2);
    addNumber(cell, NUMBER_CELL_HEIGHT, &m_strCellHeight, 2);
    cell->Add(new wxStaticText(this, wxID_ANY, "Bg Color:"), 0, center, 2);
    m_arrColourPickers[3] = addColour(cell, &m_clrCell, true);
    // A colour picker has no slider button, so the third column is filled by hand.
    cell->AddSpacer(0);
    cell->Add(new wxStaticText(this, wxID_ANY, _("List Values:")), 0, center, 2);
    m_pListValues = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), NextTour_xpm,
                                                   NextTour_xpm, NextTour_xpm);
    cell->Add(m_pListValues, 0, center, 2);

    AddVerticalLine(top);
    auto* look = new wxBoxSizer(wxVERTICAL);
    top->Add(look, 0, wxALL, 3);
    auto* states = new wxBoxSizer(wxHORIZONTAL);
    look->Add(states, 0, wxALL, 1);
    // The order normal, over, down is shared by the colours below and by the picture rows, where
    // the state is the slot number modulo 3.
    const char* const* const stateIcons[] = {MouseNormalImage_xpm, MouseOverImage_xpm,
                                             MouseDownImage_xpm};
    wxColour* stateColours[] = {&m_clrSelectBg, &m_clrOver, &m_clrDown};
    for (int state = 0; state < 3; ++state)
    {
        states->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(stateIcons[state])), 0, center,
                    2);
        m_arrColourPickers[4 + state] = addColour(states, stateColours[state], false);
    }
    auto* options = new wxFlexGridSizer(3, 2, 2);
    look->Add(options, 0, wxALL, 1);
    m_pNameVisible = new wxCheckBox(this, ID_NAME_VISIBLE, _("Name Visible"));
    options->Add(m_pNameVisible, 0, center, 2);
    m_pFontButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), Fontset_xpm,
                                                   Fontset_xpm, Fontset_xpm);
    m_pFontButton->SetMinSize(wxSize(20, 20));
    options->Add(m_pFontButton, 0, center, 2);
    options->AddSpacer(0);
    options->Add(new wxStaticText(this, wxID_ANY, "Cell distance:"), 0, center, 2);
    addNumber(options, NUMBER_CELL_DISTANCE, &m_strCellDistance, 3);
    options->Add(new wxStaticText(this, wxID_ANY, "Button distance"), 0, center, 2);
    addNumber(options, NUMBER_BUTTON_DISTANCE, &m_strButtonDistance, 4);
    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    look->Add(styleRow, 0, wxALL, 1);
    auto* styleLabel = new wxStaticText(this, wxID_ANY, _("Style:"));
    styleRow->Add(styleLabel, 0, center, 2);
    const wxString styles[] = {_("Translucent"), _("Classic")};
    m_pStyleBox = new wxComboBox(this, ID_STYLE, wxEmptyString, wxDefaultPosition,
                                 wxSize(80, -1), 2, styles, wxCB_DROPDOWN);
    styleRow->Add(m_pStyleBox, 0, center, 2);
    styleLabel->Hide();
    // The hidden box still serves as storage: LoadProperties puts the style into it and
    // FillScratch reads it back.
    m_pStyleBox->Hide();
    m_pHorizontal = new wxCheckBox(this, ID_HORIZONTAL, _("Horizontal"));
    styleRow->Add(m_pHorizontal, 0, center, 2);

    for (int button = 0; button < 2; ++button)
    {
        AddVerticalLine(top);
        auto* rows = new wxBoxSizer(wxVERTICAL);
        top->Add(rows, 0, wxALL, 3);
        for (int state = 0; state < 3; ++state)
        {
            // Slots 0 to 2 belong to the first button and 3 to 5 to the second; button 1 in state
            // 2 gives slot 5. The picture arrays in LoadProperties and FillScratch follow this
            // order.
            const int slot = button * 3 + state;
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            rows->Add(row, 0, wxALL, 1);
            row->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(stateIcons[state])), 0, center,
                     2);
            m_arrPickers[slot] = new wxFilePicker(
                this, wxID_ANY, wxEmptyString, _("Open"),
                "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png",
                wxDefaultPosition, wxSize(100, -1),
                wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                wxFileDirValidator(&m_arrImages[slot]));
            row->Add(m_arrPickers[slot], 0, center, 2);
            m_arrPickers[slot]->Bind(wxEVT_FILEPICKER_CHANGED, &CThumbnailProPage::OnImageChanged,
                                     this);
        }
    }

    // Runs after the number fields are made, because the loop dereferences each entry of the
    // array, opacity included.
    for (wxTextCtrl* field : m_arrNumbers)
        field->Bind(wxEVT_KILL_FOCUS, &CThumbnailProPage::OnKillFocusRange, this);
    m_pListValues->Bind(wxEVT_CUSBUT, &CThumbnailProPage::OnCusBtnListValue, this);
    m_pFontButton->Bind(wxEVT_CUSBUT, &CThumbnailProPage::OnCusBtnText, this);
    m_pNameVisible->Bind(wxEVT_CHECKBOX, &CThumbnailProPage::OnCheckBox, this);
    m_pHorizontal->Bind(wxEVT_CHECKBOX, &CThumbnailProPage::OnCheckBox, this);
    m_pStyleBox->Bind(wxEVT_COMBOBOX, &CThumbnailProPage::OnApply, this);
}

// The live widget must be a CThumbnailCtrl, as the cast is unchecked. Values with a validator are
// only copied to members here and appear when data is next transferred to the window; the rest go
// into their controls at once.
void CThumbnailProPage::LoadProperties(const CWidget& live)
{
    const auto& bar = static_cast<const CThumbnailCtrl&>(live);
    m_arrSceneNames = bar.m_arrSceneNames;
    m_items = bar.GetDataSet();
    m_clrBorder = bar.m_clrBorder;
    m_clrBg = bar.m_clrBg;
    m_clrScroll = bar.m_clrScroll;
    m_strCellWidth = bar.m_strCellWidth;
    m_strCellHeight = bar.m_strCellHeight;
    m_clrCell = bar.m_clrCell;
    m_clrSelectBg = bar.m_clrSelectBg;
    m_clrOver = bar.m_clrOver;
    m_clrDown = bar.m_clrDown;
    m_pNameVisible->SetValue(bar.m_bNameVisible);
    m_bShowAll = bar.m_bShowAll;
    m_tipFont = bar.m_fontRecord;
    // ChangeValue, unlike SetValue, sends no text event, so loading does not look like typing by
    // the user.
    GetOpacityField()->ChangeValue(wxString::Format("%d", bar.m_nAlpha));
    m_pHorizontal->SetValue(bar.m_bHorizon);
    // An empty style is shown as "Translucent", and FillScratch later reads the text of the box.
    m_pStyleBox->ChangeValue(bar.m_strStyle.empty() ? wxString(_("Translucent")) : bar.m_strStyle);
    const wxString* images[SLOT_COUNT] = {&bar.m_strLeftNormalImg,  &bar.m_strLeftOverImg,
                                          &bar.m_strLeftSelectImg,  &bar.m_strRightNormalImg,
                                          &bar.m_strRightOverImg,   &bar.m_strRightSelectImg};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        m_arrImages[slot] = *images[slot];
    m_strCellDistance = bar.m_strCellDistance;
    m_strButtonDistance = bar.m_strButtonDistance;
}

// Takes its values from the page; the live bar serves only to supply the present picture paths for
// StoredPath. Members tied to validators must be up to date, so transfer the window's data before
// calling this.
void CThumbnailProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& bar = static_cast<CThumbnailCtrl&>(scratch);
    const auto& current = static_cast<const CThumbnailCtrl&>(live);
    bar.m_arrSceneNames = m_arrSceneNames;
    bar.SetDataSet(m_items);
    // Cell sizes are handed over twice: as numbers parsed from the fields here, and as the
    // members' strings below. The two agree only once the fields have been transferred.
    bar.m_nCellHeight = wxAtoi(m_arrNumbers[NUMBER_CELL_HEIGHT]->GetValue());
    bar.m_nCellWidth = wxAtoi(m_arrNumbers[NUMBER_CELL_WIDTH]->GetValue());
    bar.m_clrBorder = m_clrBorder;
    bar.m_clrBg = m_clrBg;
    bar.m_clrScroll = m_clrScroll;
    bar.m_strCellWidth = m_strCellWidth;
    bar.m_strCellHeight = m_strCellHeight;
    bar.m_clrCell = m_clrCell;
    bar.m_clrSelectBg = m_clrSelectBg;
    bar.m_clrOver = m_clrOver;
    bar.m_clrDown = m_clrDown;
    bar.m_bNameVisible = m_pNameVisible->GetValue();
    bar.m_bShowAll = m_bShowAll;
    bar.m_bHorizon = m_pHorizontal->GetValue();
    bar.m_strStyle = m_pStyleBox->GetValue();
    bar.m_fontRecord = m_tipFont;
    bar.m_nAlpha = wxAtoi(GetOpacityField()->GetValue());
    wxString* images[SLOT_COUNT] = {&bar.m_strLeftNormalImg,  &bar.m_strLeftOverImg,
                                    &bar.m_strLeftSelectImg,  &bar.m_strRightNormalImg,
                                    &bar.m_strRightOverImg,   &bar.m_strRightSelectImg};
    // Must list the pictures in the same order as the array above, or a path would be matched
    // against another slot's.
    const wxString* stored[SLOT_COUNT] = {
        &current.m_strLeftNormalImg,  &current.m_strLeftOverImg,  &current.m_strLeftSelectImg,
        &current.m_strRightNormalImg, &current.m_strRightOverImg, &current.m_strRightSelectImg};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        *images[slot] = StoredPath(m_arrImages[slot], *stored[slot]);
    bar.m_strCellDistance = m_strCellDistance;
    bar.m_strButtonDistance = m_strButtonDistance;
}

// Rests wholly on CThumbnailCtrl's comparison, so a new property counts as a change only if that
// operator looks at it.
bool CThumbnailProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CThumbnailCtrl&>(live) != static_cast<const CThumbnailCtrl&>(scratch);
}

void CThumbnailProPage::OnApply(wxCommandEvent&)
{
    Validate();
}

// Checks all number fields, not just the one being left. A number out of range gets the fixed
// reset text and not the nearest limit: with 10 to 256 and "50", 300 becomes 50.
void CThumbnailProPage::OnKillFocusRange(wxFocusEvent& event)
{
    // Lets the text control do its own handling of the lost focus as well.
    event.Skip();
    // A field without a number shows its last one again.
    TransferDataFromWindow();
    for (int field = 0; field < NUMBER_COUNT; ++field)
    {
        const Range& range = kRanges[field];
        // Text without a leading number reads as 0, which fails a minimum of 10 but passes a range
        // that starts at 0.
        const int value = wxAtoi(m_arrNumbers[field]->GetValue());
        if (value < range.nMin || value > range.nMax)
            m_arrNumbers[field]->ChangeValue(range.pszReset);
    }
    Validate();
}

void CThumbnailProPage::OnCheckBox(wxCommandEvent&)
{
    // The built-in pictures are set before Validate, so that the new paths are already in the
    // members and pickers when it runs.
    if (QuillmereDoc::GetCurrent())
        LoadResButton(m_pHorizontal->GetValue());
    Validate();
}

void CThumbnailProPage::OnCusBtnText(wxCommandEvent&)
{
    wxFontSetDialog dialog(this, 10004, _("Font"), wxDefaultPosition, wxSize(400, 300),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                               wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    dialog.CentreOnScreen();
    // The names have no alignment of their own: the dialog hides its row.
    dialog.m_Tooltip = m_tipFont;
    // Set on the dialog's copy, so Cancel leaves m_tipFont with the alignment it had.
    dialog.m_Tooltip.m_nAlign = FONT_ALIGN_NONE;
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_tipFont = dialog.m_Tooltip;
    Validate();
}

void CThumbnailProPage::OnCusBtnListValue(wxCommandEvent&)
{
    CThumbnailContentDlg dialog(this, CThumbnailContentDlg::CODE_THUMBNAIL_BAR, wxID_ANY,
                                _("Content"), wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    // The three members are passed by reference and are replaced only after OK, so Validate is
    // needed in that case alone.
    if (dialog.Edit(m_items, m_arrSceneNames, m_bShowAll))
        Validate();
}

// The name joins the button's side with the state counted from 1: slot 4 gives
// "thumbnailright2.gif" for a horizontal bar and "thumbnailbottom2.gif" for a vertical one.
wxString CThumbnailProPage::BuiltInImage(ImageSlot slot, bool horizontal)
{
    static const char* const first[] = {"thumbnailleft", "thumbnailtop"};
    static const char* const second[] = {"thumbnailright", "thumbnailbottom"};
    const int side = horizontal ? 0 : 1;
    return wxString::Format("%s%d.gif", slot < SECOND_NORMAL ? first[side] : second[side],
                            slot % 3 + 1);
}

// Replaces the paths of all six slots with the built-in pictures for the given direction, copying
// them into the project's folder. Does nothing without an open project.
void CThumbnailProPage::LoadResButton(bool horizontal)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        const wxString name = BuiltInImage(static_cast<ImageSlot>(slot), horizontal);
        const wxString source = Config::GetAppDir() + "resource/" + name;
        wxString stored;
        // A picture of the user's that bears the name is kept: the copy takes a free name.
        if (!wxFileExists(source) || !AdoptFile(doc->m_strMainWindowDir, source, stored))
            stored = doc->m_strMainWindowDir + name;
        // If the source is missing or the copy fails, the slot still gets the plain name in the
        // project's folder. The name is appended directly, so the folder string must end with a
        // separator.
        m_arrImages[slot] = stored;
    }
    // Rewrites the other validated controls from their members too, so text typed but not yet
    // transferred would be replaced.
    TransferDataToWindow();
}

// Copies the picture into the project's folder and shows the copy in the picker; m_arrImages
// follows with the next transfer from the window. The caller must make sure that a project is
// open. On failure the picker is left as it was.
bool CThumbnailProPage::AdoptImage(ImageSlot slot, const wxString& path)
{
    wxString stored;
    if (!AdoptFile(QuillmereDoc::GetCurrent()->m_strMainWindowDir, path, stored))
        return false;
    m_arrPickers[slot]->SetPath(stored);
    return true;
}

void CThumbnailProPage::OnImageChanged(wxFileDirPickerEvent& event)
{
    if (!QuillmereDoc::GetCurrent())
        return;
    int found = 0;
    // The slot is found by comparing the event's source with the pickers; an event from another
    // object is ignored.
    while (found < SLOT_COUNT && m_arrPickers[found] != event.GetEventObject())
        ++found;
    if (found == SLOT_COUNT)
        return;
    const auto slot = static_cast<ImageSlot>(found);
    const wxString path = event.GetPath();
    // An empty path means the picture was cleared: nothing is copied and the change goes straight
    // to Validate.
    if (!path.empty())
    {
        // Only the picker has changed so far, so m_arrImages still has the former path to fall
        // back on. Transferring data before this point would overwrite it.
        if (!AdoptImage(slot, path))
        {
            // Nothing was copied: the picker shows what the widget has.
            m_arrPickers[slot]->SetPath(m_arrImages[slot]);
            return;
        }
        // A normal or over picture brings the button's following states numbered on
        // from it, when they lie beside it.
        const int state = slot % 3;
        // Slot 3, a normal picture, tries slots 4 and 5; slot 4 tries only 5; a down picture such
        // as slot 2 tries none.
        for (int step = 1; state + step < 3; ++step)
        {
            // Searches from the path the user picked and not from the adopted copy, since the
            // numbered files lie beside the original. A sibling that is absent or cannot be copied
            // leaves its slot's picker unchanged.
            const wxString sibling = NumberedSibling(path, step);
            if (!sibling.empty())
                AdoptImage(static_cast<ImageSlot>(slot + step), sibling);
        }
    }
    Validate();
}
