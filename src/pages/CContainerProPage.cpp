/*
 * Edits a list box or a combo box on one property page; the panel id decides which. Working values
 * are kept partly in members tied to controls through validators and partly in the controls
 * themselves. LoadProperties fills both from a widget, FillScratch writes them into a scratch
 * widget, and Differs compares that with the live one. Changes of colour, font face, style and
 * contents end in Validate. Show needs the controls to exist and the panel id to be set, since it
 * picks the widget type and the parts that apply to it.
 */
#include "pages/CContainerProPage.h"

#include "app/AppCore.h"
#include "pages/CThumbnailContentDlg.h"
#include "pages/xpm/combobox32.xpm"
#include "pages/xpm/listbox32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/xpm/NextTour.xpm"
#include "prefs/xpm/pref_bold.xpm"
#include "prefs/xpm/pref_font.xpm"
#include "prefs/xpm/pref_italic.xpm"
#include "widgets/CComboBoxCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "wxWidgetsEx/wxAutoComboBox.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// The class information names wxPanel as the base, so wxWidgets' own IsKindOf does not report
// CWidgetProPage for this page.
wxIMPLEMENT_DYNAMIC_CLASS(CContainerProPage, wxPanel);

namespace
{
// The combo box is drawn one row high.
const int kComboHeight = 20;
// Up to this many checked entries the row count is not the user's to choose; above it, this is the
// smallest choice.
const int kMinRows = 4;
const int kFieldWidth = 48;
} // namespace

// Creates no window, so Create has to follow before the page is used. The list box type is only a
// start value: Show replaces it on a combo box page.
CContainerProPage::CContainerProPage() : CWidgetProPage(WIDGET_LIST_BOX) {}

CContainerProPage::CContainerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : CWidgetProPage(WIDGET_LIST_BOX)
{
    Create(parent, id, pos, size, style);
}

// Asked anew on each use instead of being stored, so the answer follows the panel id even if that
// is set after construction.
bool CContainerProPage::IsComboBoxPage() const
{
    return m_nPanelID == 9;
}

void CContainerProPage::CreateControls()
{
    // Built with the list box picture for both kinds; Show swaps it once the kind is known.
    auto* top = CreateCommonBlock(wxBitmap(listbox32_xpm));
    m_pIcon = GetKindIcon();
    for (GeometryField field : {FIELD_W, FIELD_H})
        GetGeometryField(field)->SetBackgroundColour(GetBackgroundColour());
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    AddVerticalLine(top);
    auto* colours = new wxFlexGridSizer(3, 3, 2, 2);
    top->Add(colours, 0, wxALL, 3);
    const wxString labels[] = {_("Border Color:"), _("Bg Color:"), _("Scrollbar:")};
    // Same order as the labels above, since one row index picks the label, the variable and the
    // picker.
    wxColour* values[] = {&m_clrBorder, &m_clrBg, &m_clrScroll};
    for (int row = 0; row < 3; ++row)
    {
        colours->Add(new wxStaticText(this, wxID_ANY, labels[row]), 0, center, 2);
        m_arrColourPickers[row] = new wxColourPicker(this, wxID_ANY, row == 1, wxNullColour,
                                                     wxColourValidator(values[row]),
                                                     wxSize(20, 20));
        colours->Add(m_arrColourPickers[row], 0, center, 2);
        // The empty text fills the third column; without it the next label would land in this row.
        colours->Add(new wxStaticText(this, wxID_ANY, wxEmptyString), 0, center, 2);
    }

    AddVerticalLine(top);
    auto* fontColumn = new wxBoxSizer(wxVERTICAL);
    top->Add(fontColumn, 0, wxALL, 3);
    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    fontColumn->Add(fontRow, 0, wxALL, 1);
    fontRow->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(pref_font_xpm)), 0, center, 2);
    wxArrayString faces;
    // Without an application core the face list stays empty, but the box is still created.
    if (const AppCore* core = AppCore::Get())
        faces = core->m_arrFontNames;
    m_pFaceBox = new wxAutoComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(100, -1), faces, wxCB_DROPDOWN, wxDefaultValidator,
                                    "Auto Text Control");
    fontRow->Add(m_pFaceBox, 0, center, 2);
    m_pSizeField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxSize(kFieldWidth, -1), 0,
                                  wxNumberFieldValidator(wxNumberFieldValidator::WHOLE,
                                                         &m_strFontSize));
    fontRow->Add(m_pSizeField, 0, center, 2);
    AddSliderButton(fontRow, m_pSizeField, 8, 96, 1);
    auto* fontColour = new wxColourPicker(this, wxID_ANY, true, wxNullColour,
                                          wxColourValidator(&m_clrFont), wxSize(20, 20));
    fontRow->Add(fontColour, 0, center, 2);
    // Both style buttons apply on each toggle. Their state has no member behind it: LoadProperties
    // sets it and FillScratch reads it straight from the button.
    const auto addToggle = [&](const char* const* picture) {
        auto* button = new wxCustomButton(this, wxID_ANY, wxBitmap(picture), wxDefaultPosition,
                                          wxDefaultSize, wxCUSBUT_TOGGLE);
        fontRow->Add(button, 0, center, 2);
        button->Bind(wxEVT_CUSBUT, &CContainerProPage::OnApply, this);
        return button;
    };
    m_pBold = addToggle(pref_bold_xpm);
    m_pItalic = addToggle(pref_italic_xpm);

    auto* selectedRow = new wxBoxSizer(wxHORIZONTAL);
    fontColumn->Add(selectedRow, 0, wxALL, 1);
    selectedRow->Add(new wxStaticText(this, wxID_ANY, "Selected Item Bg Color:"), 0, center, 2);
    m_pSelected = new wxColourPicker(this, wxID_ANY, false, wxNullColour,
                                     wxColourValidator(&m_clrSelItemBg), wxSize(20, 20));
    selectedRow->Add(m_pSelected, 0, center, 2);

    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    fontColumn->Add(opacityRow, 0, wxALL, 1);
    AddOpacityRow(opacityRow);
    // Stored as typed, unlimited: the range belongs to the slider.
    GetOpacityField()->SetValidator(
        wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &m_strOpacity));

    AddVerticalLine(top);
    auto* contentColumn = new wxBoxSizer(wxVERTICAL);
    top->Add(contentColumn, 0, wxALL, 3);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    contentColumn->Add(listRow, 0, wxALL, 1);
    listRow->Add(new wxStaticText(this, wxID_ANY, _("List Values:")), 0, center, 2);
    m_pListValues = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), NextTour_xpm,
                                                   NextTour_xpm, NextTour_xpm);
    listRow->Add(m_pListValues, 0, center, 2);
    // Kept as a member because Show hides or shows the whole group.
    m_pRowGroup = new wxBoxSizer(wxHORIZONTAL);
    contentColumn->Add(m_pRowGroup, 0, wxALL, 1);
    m_pRowGroup->Add(new wxStaticText(this, wxID_ANY, _("Visible RowCount:")), 0, center, 2);
    // This validator is given no variable, so the row count exists only as the field's text and
    // has to be read and written there.
    m_pRowField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(kFieldWidth, -1), 0, wxNumberFieldValidator());
    m_pRowGroup->Add(m_pRowField, 0, center, 2);
    // The range is provisional; UpdateRowCount sets the real one from the checked entries.
    m_pRowSlider = AddSliderButton(m_pRowGroup, m_pRowField, 0, kMinRows, 1);
    m_pRowField->Disable();
    m_pRowSlider->Disable();

    for (wxColourPicker* picker : {m_arrColourPickers[0], m_arrColourPickers[1],
                                   m_arrColourPickers[2], fontColour, m_pSelected})
        picker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CContainerProPage::OnApply, this);
    m_pFaceBox->Bind(wxEVT_COMBOBOX, &CContainerProPage::OnApply, this);
    // Typed numbers are handled when the field loses focus, not at each keystroke, so a half-typed
    // value is not taken.
    for (wxTextCtrl* field : {m_pSizeField, m_pRowField})
        field->Bind(wxEVT_KILL_FOCUS, &CContainerProPage::OnKillFocusOpa, this);
    m_pListValues->Bind(wxEVT_CUSBUT, &CContainerProPage::OnCusBtnListValue, this);
}

bool CContainerProPage::Show(bool show)
{
    const bool combo = IsComboBoxPage();
    m_nWidgetType = combo ? WIDGET_COMBO_BOX : WIDGET_LIST_BOX;
    m_pRowGroup->ShowItems(combo);
    // A combo box has a fixed height, so only a list box lets the user edit it.
    GetGeometryField(FIELD_H)->Enable(!combo);
    m_pIcon->SetBitmap(wxBitmap(combo ? combobox32_xpm : listbox32_xpm));
    if (combo)
        UpdateRowCount();
    // Comes after the picture change, so the icon ends at this size whatever the new bitmap did to
    // it.
    m_pIcon->SetSize(34, 34);
    return wxPanel::Show(show);
}

void CContainerProPage::OnUpdate(Event_Type event)
{
    // Restores the fixed height before the base class handles the event. A hidden page, a list box
    // page or a missing live widget is left alone.
    if (IsShown() && IsComboBoxPage() &&
        (event == EVENT_SELECTION_CHANGED || event == EVENT_WIDGET_CHANGED ||
         event == EVENT_WIDGET_CREATED))
    {
        if (CWidget* live = GetLiveWidget(); live && live->GetWidgetRect().height != kComboHeight)
        {
            // Not an edit of the user's: no undo step and no modified mark.
            wxRect shown = live->GetWidgetRect();
            shown.height = kComboHeight;
            live->SetWidgetRect(shown);
        }
    }
    CWidgetProPage::OnUpdate(event);
}

// Resets the row count from the checked entries, dropping what the field held. With 7 checked the
// slider runs from 4 to 7 and the field shows 4, enabled; with 3 checked the field shows 3 and
// both are disabled.
void CContainerProPage::UpdateRowCount()
{
    const int checked = static_cast<int>(std::count_if(
        m_items.begin(), m_items.end(), [](const CThumbDataPtr& item) {
            return item && item->m_bChecked;
        }));
    m_pRowSlider->setMaxRange(checked);
    m_pRowSlider->setMinRange(kMinRows);
    const bool choose = checked > kMinRows;
    m_pRowField->ChangeValue(wxString::Format("%d", choose ? kMinRows : checked));
    m_pRowField->Enable(choose);
    m_pRowSlider->Enable(choose);
}

// The widget must be a CSceneListCtrl, as the cast is unchecked. Colours, font size and opacity go
// to the members behind the validators, while face, bold, italic and row count go straight to
// their controls.
void CContainerProPage::LoadProperties(const CWidget& live)
{
    const auto& list = static_cast<const CSceneListCtrl&>(live);
    m_bShowAll = list.m_bShowMode;
    m_items = list.m_dataSet;
    // Emptied first, or each load would add the names again. Only checked entries give a name, and
    // null ones are skipped.
    m_arrSceneNames.clear();
    for (const CThumbDataPtr& item : m_items)
        if (item && item->m_bChecked)
            m_arrSceneNames.Add(item->m_strName);
    m_pFaceBox->ChangeValue(list.m_fontItem.m_strFaceName);
    m_pItalic->SetValue(list.m_fontItem.m_bItalic);
    m_pBold->SetValue(list.m_fontItem.m_bBold);
    m_strFontSize = wxString::Format("%d", list.m_fontItem.m_nPointSize);
    m_clrFont = list.m_fontItem.m_clrText;
    m_strOpacity = wxString::Format("%d", list.m_nAlpha);
    m_clrBorder = list.m_clrBorder;
    m_clrSelItemBg = list.m_clrSelItemBg;
    m_clrBg = list.m_clrBg;
    m_clrScroll = list.m_clrScroll;
    if (IsComboBoxPage())
    {
        // Has to precede the next line: it overwrites the field with a default, which the widget's
        // own row count then replaces.
        UpdateRowCount();
        m_pRowField->ChangeValue(wxString::Format("%d", list.m_nVisibleRow));
    }
}

void CContainerProPage::FillScratch(CWidget& scratch, const CWidget&)
{
    auto& list = static_cast<CSceneListCtrl&>(scratch);
    list.m_bShowMode = m_bShowAll;
    // The combo box takes the entries by plain assignment, the list box through its own
    // SetDataSet.
    if (IsComboBoxPage())
        list.m_dataSet = m_items;
    else
        static_cast<CListBoxCtrl&>(scratch).SetDataSet(m_items);
    list.m_fontItem.m_strFaceName = m_pFaceBox->GetValue();
    list.m_fontItem.m_bItalic = m_pItalic->GetValue();
    list.m_fontItem.m_bBold = m_pBold->GetValue();
    // wxAtoi gives 0 for an empty field, here and for the opacity below.
    list.m_fontItem.m_nPointSize = wxAtoi(m_strFontSize);
    list.m_fontItem.m_clrText = m_clrFont;
    list.m_nAlpha = wxAtoi(m_strOpacity);
    list.m_clrBorder = m_clrBorder;
    list.m_clrSelItemBg = m_clrSelItemBg;
    list.m_clrBg = m_clrBg;
    list.m_clrScroll = m_clrScroll;
    // The lower limit is applied first, so the number of entries wins when there are fewer than
    // four. Typing 2 with 10 entries gives 4, 9 with 6 entries gives 6, and 4 with 3 entries gives
    // 3. Unchecked entries count here too.
    if (IsComboBoxPage())
        list.m_nVisibleRow = std::min(std::max(wxAtoi(m_pRowField->GetValue()), kMinRows),
                                      static_cast<int>(m_items.size()));
}

// Cast to the concrete class because the static type selects the comparison operator. The widgets
// must match the page's kind.
bool CContainerProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    if (IsComboBoxPage())
        return static_cast<const CComboBoxCtrl&>(live) != static_cast<const CComboBoxCtrl&>(scratch);
    return static_cast<const CListBoxCtrl&>(live) != static_cast<const CListBoxCtrl&>(scratch);
}

void CContainerProPage::OnApply(wxCommandEvent&)
{
    Validate();
}

// A dialog that is not accepted applies nothing. Otherwise the row count is worked out from the
// new checked entries before Validate runs, so a combo box's earlier choice of rows falls back to
// the default.
void CContainerProPage::OnCusBtnListValue(wxCommandEvent&)
{
    CThumbnailContentDlg dialog(this, m_nPanelID, wxID_ANY, _("Content"), wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    if (!dialog.Edit(m_items, m_arrSceneNames, m_bShowAll))
        return;
    if (IsComboBoxPage())
        UpdateRowCount();
    Validate();
}
