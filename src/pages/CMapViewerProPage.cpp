/*
 * Builds the map viewer's property page and moves values between its controls, its members and a
 * CMapViewerCtrl. LoadProperties copies a live viewer into the members, FillScratch writes the
 * members into a second viewer, and Differs compares the two. Colours, size mode and three of the
 * check boxes reach their members through validators. The opacity text and the scale box are tied
 * to no member, so their handlers set m_nOpacity and m_bScale by hand before calling Validate.
 */
#include "pages/CMapViewerProPage.h"

#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "pages/xpm/map32.xpm"
#include "widgets/CMapViewerCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMapViewerProPage, wxPanel);

namespace
{
const int kMinMapSize = 10;
const int kMaxMapSize = 10000;

// Turns a failed parse into 0, so GeometryEdited treats a field without a leading number as a size
// below kMinMapSize and replaces it.
int LeadingOrZero(const wxString& text)
{
    long value;
    return ParseLeadingCLong(text, value) ? static_cast<int>(value) : 0;
}
} // namespace

CMapViewerProPage::CMapViewerProPage() : CWidgetProPage(WIDGET_MAP_VIEWER) {}

CMapViewerProPage::CMapViewerProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : CWidgetProPage(WIDGET_MAP_VIEWER)
{
    Create(parent, id, pos, size, style);
}

void CMapViewerProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(map32_xpm));
    // The viewer keeps its one name.
    GetNameField()->SetEditable(false);
    GetNameField()->SetBackgroundColour(GetBackgroundColour());
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL),
             0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    // The validator keeps the address of m_arrColours[kind], so one enum value ties a picker to
    // its colour. The array must live as long as the picker, which is why it is a member.
    auto colourPicker = [this](ColourKind kind, bool allowNull) {
        m_arrColour[kind] = new wxColourPicker(this, wxID_ANY, allowNull, wxNullColour,
                                               wxColourValidator(&m_arrColours[kind]));
        m_arrColour[kind]->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CMapViewerProPage::OnApplyCommand,
                                this);
        return m_arrColour[kind];
    };
    // As with the colours, the validator points at the flag itself. The click does not change the
    // flag; it changes when the validators transfer their data.
    auto checkBox = [this](BoxKind kind, const wxString& label) {
        m_arrBox[kind] = new wxCheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                        0, wxGenericValidator(&m_arrFlags[kind]));
        m_arrBox[kind]->Bind(wxEVT_CHECKBOX, &CMapViewerProPage::OnApplyCommand, this);
        return m_arrBox[kind];
    };

    // Five rows of a label and a control. The sizer fills cells from left to right, so each label
    // has to be added directly before its control.
    auto* grid = new wxFlexGridSizer(5, 2, 2, 2);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxALL, 3);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Background Color:")), 0, center, 2);
    grid->Add(colourPicker(COLOUR_BG, true), 0, center, 2);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Border Color:")), 0, center, 2);
    grid->Add(colourPicker(COLOUR_BORDER, true), 0, center, 2);

    grid->Add(new wxStaticText(this, wxID_ANY, _("Opacity:")), 0, center, 2);
    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(opacityRow, 0, center, 0);
    // Not bound to the opacity: what is typed applies nothing until the slider is used.
    m_pOpacityText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(48, -1), 0, wxNumberFieldValidator());
    opacityRow->Add(m_pOpacityText, 0, center, 2);
    m_pOpacityButton = AddSliderButton(opacityRow, m_pOpacityText, 0, 100, 0);

    grid->Add(new wxStaticText(this, wxID_ANY, _("Size Mode:")), 0, center, 2);
    // The order is part of the stored value: the validator transfers the selected index, so Best
    // Fit is 0 and Actual Size is 1 in m_nSizeMode and in the viewer.
    const wxString modes[] = {_("Best Fit"), _("Actual Size")};
    m_pSizeMode = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, modes, 0,
                               wxGenericValidator(&m_nSizeMode));
    grid->Add(m_pSizeMode, 0, center, 2);
    m_pSizeMode->Bind(wxEVT_CHOICE, &CMapViewerProPage::OnApplyCommand, this);

    grid->Add(new wxStaticText(this, wxID_ANY, _("Scrollbar Color:")), 0, center, 2);
    auto* scrollRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(scrollRow, 0, center, 0);
    scrollRow->Add(colourPicker(COLOUR_SCROLL_BAR, false), 0, center, 2);
    scrollRow->Add(checkBox(BOX_NEVER_SCROLL_BAR, _("Never Show Scrollbar")), 0, center, 2);

    auto* third = new wxBoxSizer(wxVERTICAL);
    top->Add(third, 0, wxALL, 3);
    third->Add(checkBox(BOX_HIDE, _("Hide Mapviewer Initially")), 0, wxALL, 3);
    third->Add(checkBox(BOX_VISITED, _("Distinguish Visited/Unvisited Hotspot/Radar")), 0,
               wxALL, 3);
    // No validator is attached here: a click reaches m_bScale through OnScaleBrowser, which has to
    // adjust the geometry fields in the same step.
    m_pScaleBox = new wxCheckBox(this, wxID_ANY, _("Scale to Browser Window"));
    third->Add(m_pScaleBox, 0, wxALL, 3);
    m_pScaleBox->Bind(wxEVT_CHECKBOX, &CMapViewerProPage::OnScaleBrowser, this);
}

void CMapViewerProPage::LoadProperties(const CWidget& live)
{
    const auto& viewer = static_cast<const CMapViewerCtrl&>(live);
    m_arrColours[COLOUR_BG] = viewer.m_clrBackground;
    m_arrColours[COLOUR_BORDER] = viewer.m_clrBorder;
    m_arrColours[COLOUR_SCROLL_BAR] = viewer.m_clrScrollBar;
    m_nSizeMode = viewer.m_nSizeMode;
    m_arrFlags[BOX_NEVER_SCROLL_BAR] = viewer.m_bNeverShowScrollBar;
    m_arrFlags[BOX_HIDE] = viewer.m_bInitialHide;
    m_arrFlags[BOX_VISITED] = viewer.m_bDiffVisit;
    m_nOpacity = viewer.m_nOpacity;
    m_bScale = viewer.m_bScale;
    // This text and the scale box have no member bound to them, so they are set here directly.
    // ChangeValue sends no text event, so loading does not look like typing.
    m_pOpacityText->ChangeValue(FormatCInt(m_nOpacity));
    m_pScaleBox->SetValue(m_bScale);
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    m_pScaleBox->Show(!doc || doc->m_nEditStatus != EDIT_POPUP_WINDOW);
}

void CMapViewerProPage::FillScratch(CWidget& scratch, const CWidget&)
{
    auto& viewer = static_cast<CMapViewerCtrl&>(scratch);
    // The anchor is read before the rectangle is set and put back afterwards, so the viewer keeps
    // it whatever SetWidgetRect does to it.
    const int anchor = viewer.m_nAnchor;
    // Only whole numbers count; the leave check has already bounded the sizes.
    viewer.SetWidgetRect(WholeNumberRect());
    viewer.m_nAnchor = anchor;
    viewer.m_clrBackground = m_arrColours[COLOUR_BG];
    viewer.m_clrBorder = m_arrColours[COLOUR_BORDER];
    viewer.m_nSizeMode = m_nSizeMode;
    // The colour is set after the scroll bar resources are loaded, so the page's choice has the
    // last word over anything the load sets.
    viewer.LoadScrollBarRes();
    viewer.SetScrollBarColour(m_arrColours[COLOUR_SCROLL_BAR]);
    viewer.m_bNeverShowScrollBar = m_arrFlags[BOX_NEVER_SCROLL_BAR];
    viewer.m_nOpacity = m_nOpacity;
    viewer.m_bInitialHide = m_arrFlags[BOX_HIDE];
    viewer.m_bDiffVisit = m_arrFlags[BOX_VISITED];
    viewer.m_bScale = m_bScale;
}

bool CMapViewerProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CMapViewerCtrl&>(live) !=
           static_cast<const CMapViewerCtrl&>(scratch);
}

// Replaces a size outside 10 to 10000 with a default. A width of 5 becomes 400 and a height of
// 20000 becomes 300, while 10 and 10000 themselves stay. String and control are both changed so
// that they agree, and the flag makes two bad fields give one message.
void CMapViewerProPage::GeometryEdited()
{
    bool replaced = false;
    const auto bound = [&](GeometryField field, const char* fallback) {
        const int size = LeadingOrZero(m_strGeometry[field]);
        if (size >= kMinMapSize && size <= kMaxMapSize)
            return;
        m_strGeometry[field] = fallback;
        GetGeometryField(field)->ChangeValue(fallback);
        replaced = true;
    };
    bound(FIELD_W, "400");
    bound(FIELD_H, "300");
    if (replaced)
        wxMessageBox(_("The range must be 0-10000"), _("Lumidrax Quillmere"),
                     wxOK | wxICON_WARNING);
}

void CMapViewerProPage::OperateComplete(int, int)
{
    // The arguments are ignored: the opacity is read back from the text field, and before
    // Validate, because no validator would carry it into m_nOpacity.
    m_nOpacity = LeadingOrZero(m_pOpacityText->GetValue());
    Validate();
}

void CMapViewerProPage::OnApplyCommand(wxCommandEvent&)
{
    Validate();
}

void CMapViewerProPage::OnScaleBrowser(wxCommandEvent& event)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !doc->IsPegOrRate())
        return;
    m_bScale = event.IsChecked();
    // Comes before Validate so that the adjusted fields are what gets applied. The rectangle is a
    // member because it has to last from one click on the box to the next.
    ScaleFieldsToMainWindow(m_bScale, m_rectBeforeScale);
    Validate();
}
