/*
 * Builds the property page of a text widget and carries its values between the live widget, the
 * page and a scratch widget. Colours, opacity and wrapping reach their members through validators,
 * while the text and the underline style stay in their controls and are read there by FillScratch.
 * The font sits in m_tipFont, is edited in a separate dialog and is shown on the text field
 * itself. The control handlers call Validate to have the change applied. WillApply also records
 * the scratch widget as the model for the next text placed.
 */
#include "pages/CTextProPage.h"

#include "model/Singleton.h"
#include "pages/wxFontSetDialog.h"
#include "pages/xpm/Fontset.xpm"
#include "pages/xpm/Text32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/wxConfigRemember.h"
#include "widgets/CTextCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/FontFaceMap.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTextProPage, wxPanel);

namespace
{
// The order here is the order of the entries in the drop-down list. The table holds addresses, not
// copies, so it does not depend on whether the key strings in the other source file are
// initialised before it.
const wxString* const kUnderlineKeys[] = {&CTextCtrl::UNDERLINE_ALWAYS,
                                          &CTextCtrl::UNDERLINE_HOVER,
                                          &CTextCtrl::UNDERLINE_NEVER};

// A stored style is shown in the interface language; a text of another language as is.
wxString UnderlineLabel(const wxString& stored)
{
    for (const wxString* key : kUnderlineKeys)
        if (stored == *key)
            return wxGetTranslation(*key);
    return stored;
}
} // namespace

CTextProPage::CTextProPage() : CWidgetProPage(WIDGET_TEXT) {}

CTextProPage::CTextProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : CWidgetProPage(WIDGET_TEXT)
{
    Create(parent, id, pos, size, style);
}

void CTextProPage::CreateControls()
{
    // The common block comes first because it creates the geometry fields that get new validators
    // next.
    auto* top = CreateCommonBlock(wxBitmap(Text32_xpm));
    // Left and top may be typed as decimals: their leading integer counts.
    for (GeometryField field : {FIELD_X, FIELD_Y})
        GetGeometryField(field)->SetValidator(
            wxNumberFieldValidator(wxNumberFieldValidator::DECIMAL, &m_strGeometry[field]));
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* grid = new wxFlexGridSizer(4, 3, 2, 2);
    top->Add(grid, 0, wxALL, 3);
    const wxString labels[] = {_("Link Color:"), _("Visited Color:"), _("Active Link Color:")};
    // Labels, colour members and pickers share the row index: 0 is the link, 1 the visited and 2
    // the active colour. GetColourPicker uses the same numbers, so a change of order must be made
    // in all of them.
    wxColour* colours[] = {&m_clrLink, &m_clrVisited, &m_clrActive};
    for (int row = 0; row < 3; ++row)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, labels[row]), 0, center, 2);
        // The grid has three columns; the empty text fills the middle one so that the picker lands
        // in the third.
        grid->Add(new wxStaticText(this, wxID_ANY, wxEmptyString), 0, center, 2);
        m_arrColourPickers[row] = new wxColourPicker(this, wxID_ANY, true, wxNullColour,
                                                     wxColourValidator(colours[row]),
                                                     wxSize(23, 23));
        grid->Add(m_arrColourPickers[row], 0, center, 2);
        m_arrColourPickers[row]->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CTextProPage::OnApply,
                                      this);
    }
    // The three colours fill the first three of the grid's four rows, so the opacity starts the
    // fourth.
    AddOpacityRow(grid);
    // The opacity is stored as typed, and typing it applies nothing by itself.
    GetOpacityField()->SetValidator(
        wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &m_strOpacity));
    DetachOpacityFocus();

    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* textGrid = new wxFlexGridSizer(2, 3, 2, 2);
    top->Add(textGrid, 0, wxALL, 3);
    textGrid->Add(new wxStaticText(this, wxID_ANY, _("Underline Style:")), 0, center, 2);
    wxArrayString styles;
    for (const wxString* key : kUnderlineKeys)
        styles.Add(wxGetTranslation(*key));
    // The box has no validator because it shows labels while the widget stores keys:
    // LoadProperties and FillScratch convert between them. It is not read-only, so it can also
    // hold text that is none of the three labels.
    m_pUnderlineBox = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, styles, wxCB_DROPDOWN, wxDefaultValidator,
                                     "comboBox");
    textGrid->Add(m_pUnderlineBox, 0, center, 2);
    m_pWrapBox = new wxCheckBox(this, wxID_ANY, _("Word Wrap"), wxDefaultPosition, wxDefaultSize,
                                0, wxGenericValidator(&m_bWrap));
    m_pWrapBox->SetValue(true);
    textGrid->Add(m_pWrapBox, 0, center, 2);

    textGrid->Add(new wxStaticText(this, wxID_ANY, _("Text:")), 0, center, 2);
    // No validator here either: the text is written by LoadProperties and read by FillScratch
    // directly.
    m_pTextField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxSize(200, 80), wxTE_MULTILINE, wxDefaultValidator, "text");
    textGrid->Add(m_pTextField, 0, center, 2);
    m_pFontButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), Fontset_xpm,
                                                   Fontset_xpm, Fontset_xpm);
    textGrid->Add(m_pFontButton, 0, center, 2);

    AddActionGroup(top);

    m_pUnderlineBox->Bind(wxEVT_COMBOBOX, &CTextProPage::OnApply, this);
    m_pWrapBox->Bind(wxEVT_CHECKBOX, &CTextProPage::OnApply, this);
    // The text is applied as a whole when the field loses focus, not at each key typed.
    m_pTextField->Bind(wxEVT_KILL_FOCUS, &CTextProPage::OnKillFocusConext, this);
    m_pFontButton->Bind(wxEVT_CUSBUT, &CTextProPage::OnCusBtnText, this);
}

void CTextProPage::LoadProperties(const CWidget& live)
{
    // The cast is unchecked: the page is registered for WIDGET_TEXT and must be given a CTextCtrl.
    const auto& text = static_cast<const CTextCtrl&>(live);
    m_strOpacity = text.m_strOpacity;
    // ChangeValue fills the field without sending a text event, unlike SetValue.
    m_pTextField->ChangeValue(text.m_strText);
    m_tipFont = text.m_tipFont;
    m_clrLink = text.m_clrLink;
    m_clrVisited = text.m_clrVisited;
    m_clrActive = text.m_clrActive;
    m_pUnderlineBox->ChangeValue(UnderlineLabel(text.m_strUnderlineStyle));
    m_bWrap = text.m_bWrap;
    // Comes last, because the preview reads both m_tipFont and the underline box, which have to
    // hold this widget's values first.
    UpdatePreviewFont();
}

void CTextProPage::FillScratch(CWidget& scratch, const CWidget&)
{
    auto& text = static_cast<CTextCtrl&>(scratch);
    text.m_strOpacity = m_strOpacity;
    text.m_tipFont = m_tipFont;
    text.m_clrLink = m_clrLink;
    text.m_clrVisited = m_clrVisited;
    text.m_clrActive = m_clrActive;
    // The label goes back to its key, so the stored style stays the same when the interface
    // language changes.
    text.m_strUnderlineStyle = CTextCtrl::UnderlineToKey(m_pUnderlineBox->GetValue());
    text.m_strText = m_pTextField->GetValue();
    text.m_bWrap = m_bWrap;
}

bool CTextProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CTextCtrl&>(live) != static_cast<const CTextCtrl&>(scratch);
}

void CTextProPage::WillApply(const CWidget& scratch)
{
    // The next text placed starts from what was just applied; undo leaves this alone.
    Singleton<wxConfigRemember>::Get()->m_txtRemember = static_cast<const CTextCtrl&>(scratch);
}

void CTextProPage::UpdatePreviewFont()
{
    // The test is made on the key, so it holds in any interface language. The hover style gives no
    // underline here, since the field has a single fixed look.
    const bool underline =
        CTextCtrl::UnderlineToKey(m_pUnderlineBox->GetValue()) == CTextCtrl::UNDERLINE_ALWAYS;
    m_pTextField->SetFont(wxFont(FontFaceMap::DrawnPointSize(m_tipFont.m_nPointSize),
                                 wxFONTFAMILY_DEFAULT,
                                 m_tipFont.m_bItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                                 m_tipFont.m_bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                                 underline, m_tipFont.m_strFaceName));
}

void CTextProPage::OnApply(wxCommandEvent&)
{
    Validate();
}

void CTextProPage::OnKillFocusConext(wxFocusEvent&)
{
    Validate();
}

void CTextProPage::OnCusBtnText(wxCommandEvent&)
{
    wxFontSetDialog dialog(this, 10004, _("Font"), wxDefaultPosition, wxSize(400, 300),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                               wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    dialog.CentreOnScreen();
    // The dialog works on its own record, and m_tipFont takes it over after OK. After Cancel the
    // two calls at the end still run, with the font unchanged.
    dialog.m_Tooltip = m_tipFont;
    if (dialog.ShowModal() == wxID_OK)
        m_tipFont = dialog.m_Tooltip;
    Validate();
    UpdatePreviewFont();
}
