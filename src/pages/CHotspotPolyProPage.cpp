/*
 * Moves a polygon hotspot's values between the widget and the controls of its page. LoadProperties
 * copies the live widget into members and controls; FillScratch writes them into a scratch widget,
 * which Differs compares with the live one. Numbers and opacities pass through validators, while
 * the caption and colours are read straight from their controls. Edits of the colours, fields,
 * font and hint all end in Validate, which needs the controls made by CreateControls. The hint
 * group shares m_tipHint with the page.
 */
#include "pages/CHotspotPolyProPage.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/QuillmereDoc.h"
#include "pages/xpm/CusHotspot32.xpm"
#include "pages/xpm/Fontset.xpm"
#include "pages/xpm/MouseDownImage.xpm"
#include "pages/xpm/MouseNormalImage.xpm"
#include "pages/xpm/MouseOverImage.xpm"
#include "panels/ProjectListSupport.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Creation by class name goes through the default constructor, so that one has to stay usable
// without a parent window.
wxIMPLEMENT_DYNAMIC_CLASS(CHotspotPolyProPage, wxPanel);

namespace
{
// Slider ids for the caption place. The opacity sliders use their state index, 0 to 2, as id, so
// these go on from 3 to keep all five distinct.
enum SliderId
{
    SLIDER_TEXT_X = 3,
    SLIDER_TEXT_Y = 4
};
} // namespace

// m_hints is bound to m_tipHint, which is declared before it and so is already constructed. The
// callback reaches Validate through this page, so accepted hint changes take the same route as
// other edits.
CHotspotPolyProPage::CHotspotPolyProPage()
    : CWidgetProPage(WIDGET_POLYGON_HOTSPOT),
      m_hints(this, m_tipHint, [this] { return Validate(); })
{
    m_bOwnMessageBox = true;
}

// The default constructor does the member setup first; virtual calls made while Create runs in
// this body then reach this class's overrides.
CHotspotPolyProPage::CHotspotPolyProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : CHotspotPolyProPage()
{
    Create(parent, id, pos, size, style);
}

void CHotspotPolyProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(CusHotspot32_xpm));
    // The outline gives the size.
    MakeSizeReadOnly();
    AddVerticalLine(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    // Colours and opacities per mouse state.
    auto* looks = new wxBoxSizer(wxVERTICAL);
    top->Add(looks, 0, wxALL, 3);
    // Seven columns: one label, then an icon and a picker for each of the three states, 1 + 3 * 2.
    // The fill colours take the first row and the border colours the second.
    auto* colours = new wxFlexGridSizer(2, 7, 2, 2);
    looks->Add(colours, 0, wxALL, 2);
    const char* const* const icons[STATE_COUNT] = {MouseNormalImage_xpm, MouseOverImage_xpm,
                                                   MouseDownImage_xpm};
    // Both arrays decay to pointers, so one loop body builds both rows and the comparison with
    // m_arrFill picks the label.
    for (wxColourPicker** row : {m_arrFill, m_arrBorder})
    {
        colours->Add(new wxStaticText(this, wxID_STATIC,
                                      row == m_arrFill ? _("Color:") : _("Bolder Color:")),
                     0, center, 2);
        for (int state = 0; state < STATE_COUNT; ++state)
        {
            colours->Add(new wxStaticBitmap(this, wxID_STATIC, wxBitmap(icons[state])), 0,
                         center, 1);
            row[state] = new wxColourPicker(this, wxID_ANY, false, *wxWHITE, wxDefaultValidator,
                                            wxSize(23, 23));
            colours->Add(row[state], 0, center, 1);
            row[state]->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CHotspotPolyProPage::OnApplyEvent,
                             this);
        }
    }
    auto* opacities = new wxBoxSizer(wxHORIZONTAL);
    looks->Add(opacities, 0, wxALL, 2);
    opacities->Add(new wxStaticText(this, wxID_STATIC, _("Opacity:")), 0, center, 2);
    for (int state = 0; state < STATE_COUNT; ++state)
    {
        // The validator is tied to the string for this state, so a typed opacity reaches
        // m_arrOpacity only when data is transferred from the window, not while typing.
        m_arrOpacityFields[state] = new wxTextCtrl(
            this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1), 0,
            wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &m_arrOpacity[state]));
        opacities->Add(m_arrOpacityFields[state], 0, center, 1);
        AddSliderButton(opacities, m_arrOpacityFields[state], 0, 100, state);
        m_arrOpacityFields[state]->Bind(wxEVT_KILL_FOCUS, &CHotspotPolyProPage::OnKillFocusApply,
                                        this);
    }
    auto* linked = new wxBoxSizer(wxHORIZONTAL);
    looks->Add(linked, 0, wxALL, 2);
    linked->Add(new wxStaticText(this, wxID_STATIC, _("Correlative:")), 0, center, 2);
    auto* linkedField = new wxTextCtrl(this, wxID_ANY, "None", wxDefaultPosition,
                                       wxSize(140, -1));
    linkedField->SetEditable(false);
    linked->Add(linkedField, 0, center, 2);
    AddVerticalLine(top);

    // The caption.
    auto* caption = new wxBoxSizer(wxVERTICAL);
    top->Add(caption, 0, wxALL, 3);
    auto* place = new wxBoxSizer(wxHORIZONTAL);
    caption->Add(place, 0, wxALL, 2);
    place->Add(new wxStaticText(this, wxID_STATIC, _("Text Location:")), 0, center, 2);
    m_pTextX = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1),
                              0, wxNumberFieldValidator(&m_nTextX));
    place->Add(m_pTextX, 0, center, 1);
    // The 0 to 100 range is only a start; LoadProperties replaces it with the size of the widget
    // at hand.
    m_pTextXSlider = AddSliderButton(place, m_pTextX, 0, 100, SLIDER_TEXT_X);
    m_pTextY = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1),
                              0, wxNumberFieldValidator(&m_nTextY));
    place->Add(m_pTextY, 0, center, 1);
    m_pTextYSlider = AddSliderButton(place, m_pTextY, 0, 100, SLIDER_TEXT_Y);
    for (wxTextCtrl* field : {m_pTextX, m_pTextY})
        field->Bind(wxEVT_KILL_FOCUS, &CHotspotPolyProPage::OnKillFocusApply, this);
    auto* text = new wxBoxSizer(wxHORIZONTAL);
    caption->Add(text, 0, wxALL, 2);
    text->Add(new wxStaticText(this, wxID_STATIC, _("Text:")), 0, center, 2);
    // No validator is attached, so LoadProperties and FillScratch move the caption text
    // themselves.
    m_pCaptionField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxSize(150, 100), wxTE_MULTILINE);
    m_pCaptionField->SetBackgroundColour(GetBackgroundColour());
    text->Add(m_pCaptionField, 0, center, 2);
    m_pFontButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), Fontset_xpm,
                                                   Fontset_xpm, Fontset_xpm);
    text->Add(m_pFontButton, 0, center, 2);
    m_pCaptionField->Bind(wxEVT_KILL_FOCUS, &CHotspotPolyProPage::OnKillFocusApply, this);
    m_pFontButton->Bind(wxEVT_CUSBUT, &CHotspotPolyProPage::OnCusBtnText, this);
    AddVerticalLine(top);

    m_hints.Create(top, true);
    AddActionGroup(top);
}

// Members tied to validators are only set here; their fields show them at the next transfer to the
// window. The cast relies on the page being registered for WIDGET_POLYGON_HOTSPOT.
void CHotspotPolyProPage::LoadProperties(const CWidget& live)
{
    const auto& polygon = static_cast<const CHotspotPolyCtrl&>(live);
    m_tipHint = polygon.m_tooltip;
    m_tipCaptionFont = polygon.m_tipCaptionFont;
    // ChangeValue sets the text without sending a text event, so loading does not look like
    // typing.
    m_pCaptionField->ChangeValue(polygon.m_strText);
    m_nTextX = polygon.m_ptText.x;
    m_nTextY = polygon.m_ptText.y;
    const wxColour fills[STATE_COUNT] = {polygon.m_clrNormal, polygon.m_clrOver,
                                         polygon.m_clrPress};
    const wxColour borders[STATE_COUNT] = {polygon.m_clrNormalBorder, polygon.m_clrOverBorder,
                                           polygon.m_clrPressBorder};
    for (int state = 0; state < STATE_COUNT; ++state)
    {
        m_arrFill[state]->ChangeColour(fills[state]);
        m_arrBorder[state]->ChangeColour(borders[state]);
    }
    m_arrOpacity[STATE_NORMAL] = polygon.m_strNormalAlpha;
    m_arrOpacity[STATE_OVER] = polygon.m_strOverAlpha;
    m_arrOpacity[STATE_PRESS] = polygon.m_strPressAlpha;
    // No control shows this text. It is carried through the page so that FillScratch can hand back
    // the same value.
    m_strSpare = polygon.m_strPageText;
    // The caption place is measured inside the polygon, so its sliders end at the remembered size:
    // with 250 by 80, X runs from 0 to 250 and Y from 0 to 80.
    m_pTextXSlider->setMaxRange(m_rectRemembered.width);
    m_pTextXSlider->setMinRange(0);
    m_pTextYSlider->setMaxRange(m_rectRemembered.height);
    m_pTextYSlider->setMinRange(0);
}

// Each value read in LoadProperties has its counterpart here. A property added to one and not the
// other would be shown but not applied, or be overwritten with a stale value.
void CHotspotPolyProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& polygon = static_cast<CHotspotPolyCtrl&>(scratch);
    // A typed place moves the bounds; the points, relative to them, stay as they are.
    polygon.SetWidgetRect(scratch.GetWidgetRect());
    // The outline comes from the live widget because the page has no fields for it.
    polygon.SetPointList(live.m_vecPoints, false);
    polygon.m_tooltip = m_tipHint;
    polygon.m_tipCaptionFont = m_tipCaptionFont;
    polygon.m_strText = m_pCaptionField->GetValue();
    polygon.m_ptText = wxPoint(m_nTextX, m_nTextY);
    polygon.m_clrNormal = m_arrFill[STATE_NORMAL]->GetColour();
    polygon.m_clrOver = m_arrFill[STATE_OVER]->GetColour();
    polygon.m_clrPress = m_arrFill[STATE_PRESS]->GetColour();
    polygon.m_clrNormalBorder = m_arrBorder[STATE_NORMAL]->GetColour();
    polygon.m_clrOverBorder = m_arrBorder[STATE_OVER]->GetColour();
    polygon.m_clrPressBorder = m_arrBorder[STATE_PRESS]->GetColour();
    // As typed: only the sliders keep to 0..100.
    polygon.m_strNormalAlpha = m_arrOpacity[STATE_NORMAL];
    polygon.m_strOverAlpha = m_arrOpacity[STATE_OVER];
    polygon.m_strPressAlpha = m_arrOpacity[STATE_PRESS];
    polygon.m_strPageText = m_strSpare;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // This stays last: the map is given the scratch widget itself, so every value above has to be
    // in it already, and the outline it gives back must not be overwritten afterwards.
    if (doc && doc->m_nEditStatus == EDIT_ONLINE_MAP)
    {
        // The map shows the page's look and gives back the outline as it stands there.
        if (CGoogleMapCtrl* map = OnlineMapCtrl())
            map->UpdateWidget(&polygon);
    }
}

// The casts select the comparison of the polygon type, which a comparison through CWidget
// references would not reach.
bool CHotspotPolyProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CHotspotPolyCtrl&>(live) !=
           static_cast<const CHotspotPolyCtrl&>(scratch);
}

void CHotspotPolyProPage::Unchanged(const CWidget&)
{
    // The fields keep what was typed: "0010" stays, though it applied nothing.
}

void CHotspotPolyProPage::OnApplyEvent(wxCommandEvent&)
{
    Validate();
}

// Skip lets the native control finish its own focus handling; without it the caret and focus state
// can go wrong.
void CHotspotPolyProPage::OnKillFocusApply(wxFocusEvent& event)
{
    event.Skip();
    Validate();
}

// A cancelled font dialog applies nothing, so other pending edits wait for their own event.
void CHotspotPolyProPage::OnCusBtnText(wxCommandEvent&)
{
    if (EditCaptionFont(m_tipCaptionFont))
        Validate();
}
