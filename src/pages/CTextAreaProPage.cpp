/*
 * Builds the property page of a text area and carries its values between the live widget, the
 * page's members and a scratch widget. LoadProperties copies the live widget into the members, and
 * validators tie most members to their controls. The control handlers end in Validate; FillScratch
 * writes the members into the scratch widget and Differs compares that with the live one. Two
 * values bypass the validators: the font size is read straight from its spin control, and the
 * opacity is taken in OperateComplete. The content dialog supplies the data source and the items,
 * whose picture files are brought into the project before they are applied.
 */
#include "pages/CTextAreaProPage.h"

#include "app/AppCore.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "pages/CTAContentDlg.h"
#include "pages/xpm/AlignLeft.xpm"
#include "pages/xpm/TextArea32.xpm"
#include "pages/xpm/alignmiddle.xpm"
#include "pages/xpm/alignright.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/xpm/NextTour.xpm"
#include "prefs/xpm/pref_bold.xpm"
#include "prefs/xpm/pref_font.xpm"
#include "prefs/xpm/pref_italic.xpm"
#include "widgets/CTextAreaCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxCusBtnValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CTextAreaProPage, wxPanel);

namespace
{
// The player's font sizes skip 70.
const int kSkippedSize = 70;
// A width or height typed beyond this is taken as a slip.
const int kMaxTypedSize = 2000;
// What an oversized width or height is set back to, which is not the limit itself: 2500 becomes
// 100, while 2000 stays 2000.
const int kResetSize = 100;

// Turns a stored source into what the page shows. The built-in keys are translated and other text
// comes back unchanged. The result is for display; the key is what goes back to the widget, so a
// project does not depend on the interface language.
wxString SourceLabel(const wxString& stored)
{
    for (const wxString* key : {&CTextAreaCtrl::SOURCE_NONE, &CTextAreaCtrl::SOURCE_SCENE,
                                &CTextAreaCtrl::SOURCE_MAP, &CTextAreaCtrl::SOURCE_COMPONENT_HINT})
        if (stored == *key)
            return wxGetTranslation(*key);
    return stored;
}

// The name the content dialog tells buttons to send their hints to: a text area on a
// popup window answers to "Window.Area".
wxString QualifiedName(const wxString& name)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    auto* view = manager ? dynamic_cast<QuillmereView*>(manager->GetCurrentView()) : nullptr;
    // Without a document, its popup windows or a current view of the right type there is nothing
    // to qualify the name with, so it stays plain.
    if (!doc || !doc->m_pPopupWindowSetModel || !view)
        return name;
    // The window is found by pointer: its drawing model must be the very one the current view
    // shows. An area "Notes" on window "Info" gives "Info.Notes", and on any other canvas it stays
    // "Notes". The answer depends on which view is current at the time of the call.
    for (const CPopupWindowModel* window : doc->m_pPopupWindowSetModel->m_arrPopupWindows)
        if (window->m_pGraphDrawModel.get() == view->GetModel())
            return window->GetName() + "." + name;
    return name;
}
} // namespace

// This form does not call Create, so whoever makes the page this way has to do it before using the
// controls.
CTextAreaProPage::CTextAreaProPage() : CWidgetProPage(WIDGET_TEXT_AREA) {}

CTextAreaProPage::CTextAreaProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : CWidgetProPage(WIDGET_TEXT_AREA)
{
    Create(parent, id, pos, size, style);
}

void CTextAreaProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(TextArea32_xpm));
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* grid = new wxFlexGridSizer(2, 2, 2);
    top->Add(grid, 0, wxALL, 3);
    // Adds a label and its picker, which together fill one row of the two-column grid. The
    // validator keeps the address passed in, so that must be a member of the page and not a local.
    // A changed colour goes to OnApply at once.
    const auto addColour = [&](const wxString& label, wxColour* colour, bool allowNull,
                               const wxColour& initial) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, center, 2);
        auto* picker = new wxColourPicker(this, wxID_ANY, allowNull, initial,
                                          wxColourValidator(colour), wxSize(23, 23));
        grid->Add(picker, 0, center, 2);
        picker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CTextAreaProPage::OnApply, this);
        return picker;
    };
    m_pBackground = addColour(_("Background Color:"), &m_clrBackground, true,
                              wxColour(213, 223, 233));
    addColour(_("Border Color:"), &m_clrBorder, true, wxColour(0, 153, 255));
    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    AddOpacityRow(opacityRow);
    grid->Add(opacityRow, 0, center, 0);
    // The opacity row takes one cell; the empty one beside it makes the scrollbar label start a
    // new row.
    grid->AddSpacer(0);
    // The opacity reaches the widget only through the slider.
    GetOpacityField()->SetValidator(wxNumberFieldValidator());
    DetachOpacityFocus();
    addColour(_("Scrollbar Color:"), &m_clrScrollBar, false, *wxBLACK);

    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 3);

    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(fontRow, 0, wxALL, 1);
    fontRow->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(pref_font_xpm)), 0, center, 2);
    m_pFaceChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                 wxGenericValidator(&m_strFaceName));
    // The list has to be filled before a face can be selected by name. FillFaces adds Arial if the
    // program's list lacks it, so the selection below finds an entry.
    FillFaces("Arial");
    m_pFaceChoice->SetStringSelection("Arial");
    fontRow->Add(m_pFaceChoice, 0, center, 2);
    // The toolkit's own width: narrower, the entry and its two buttons do not fit.
    m_pSizeSpin = new wxNumberSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 10);
    fontRow->Add(m_pSizeSpin, 0, center, 2);
    auto* textColour = new wxColourPicker(this, wxID_ANY, false, *wxBLACK,
                                          wxColourValidator(&m_clrText), wxSize(23, 23));
    fontRow->Add(textColour, 0, center, 2);
    textColour->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CTextAreaProPage::OnApply, this);

    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(styleRow, 0, wxALL, 1);
    m_pWrapBox = new wxCheckBox(this, wxID_ANY, _("Word Wrap"), wxDefaultPosition, wxDefaultSize,
                                0, wxGenericValidator(&m_bWrap));
    m_pWrapBox->SetValue(true);
    styleRow->Add(m_pWrapBox, 0, center, 2);
    // Adds a button whose validator ties its state to the given flag, and sends its events to
    // OnApply. Bold and italic toggle on their own; the alignment buttons pass other styles.
    const auto addToggle = [&](const char* const* picture, bool* value, long style) {
        auto* button = new wxCustomButton(this, wxID_ANY, wxBitmap(picture), wxDefaultPosition,
                                          wxDefaultSize, style, wxString(),
                                          wxCusBtnValidator(value));
        styleRow->Add(button, 0, center, 2);
        button->Bind(wxEVT_CUSBUT, &CTextAreaProPage::OnApply, this);
        button->Bind(wxEVT_CUSBUT_RANGE, &CTextAreaProPage::OnApply, this);
        return button;
    };
    addToggle(pref_bold_xpm, &m_bBold, wxCUSBUT_TOGGLE);
    addToggle(pref_italic_xpm, &m_bItalic, wxCUSBUT_TOGGLE);
    // A button and its flag share one AlignButton index, so the flag FillScratch tests belongs to
    // the button of the same alignment.
    m_arrAlign[ALIGN_LEFT] = addToggle(AlignLeft_xpm, &m_arrAlignOn[ALIGN_LEFT], wxCUSBUT_GROUP);
    m_arrAlign[ALIGN_CENTRE] = addToggle(alignmiddle_xpm, &m_arrAlignOn[ALIGN_CENTRE], 0);
    m_arrAlign[ALIGN_RIGHT] = addToggle(alignright_xpm, &m_arrAlignOn[ALIGN_RIGHT], 0);
    m_arrAlign[ALIGN_LEFT]->SetValue(true);

    auto* contentRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(contentRow, 0, wxALL, 1);
    contentRow->Add(new wxStaticText(this, wxID_ANY, _("List Values:")), 0, center, 2);
    m_pListValues = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), NextTour_xpm,
                                                   NextTour_xpm, NextTour_xpm);
    contentRow->Add(m_pListValues, 0, center, 2);
    m_pSourceField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, wxGenericValidator(&m_strSourceShown));
    // The field just displays the source; it is changed through the content dialog.
    m_pSourceField->Disable();
    contentRow->Add(m_pSourceField, 0, center, 2);

    m_pFaceChoice->Bind(wxEVT_CHOICE, &CTextAreaProPage::OnApply, this);
    m_pSizeSpin->Bind(wxEVT_SPINCTRL, &CTextAreaProPage::OnSpinChanged, this);
    m_pWrapBox->Bind(wxEVT_CHECKBOX, &CTextAreaProPage::OnApply, this);
    m_pListValues->Bind(wxEVT_CUSBUT, &CTextAreaProPage::OnCusBtnListValue, this);
}

void CTextAreaProPage::FillFaces(const wxString& face)
{
    // Starts from a copy of the program's faces, so adding the widget's own face leaves the shared
    // list alone. The lookup ignores case: "arial" is not added beside "Arial".
    wxArrayString faces;
    if (const AppCore* core = AppCore::Get())
        faces = core->m_arrFontNames;
    // A face this machine lacks stays the widget's until another is picked.
    if (!face.empty() && faces.Index(face, false) == wxNOT_FOUND)
        faces.Add(face);
    // Set replaces the entries and drops the selection. CreateControls selects a face itself
    // afterwards; after a load the selection comes from m_strFaceName when data is next
    // transferred to the window.
    m_pFaceChoice->Set(faces);
}

void CTextAreaProPage::LoadProperties(const CWidget& live)
{
    // The cast is unchecked: the page is registered for WIDGET_TEXT_AREA and must be given a
    // CTextAreaCtrl.
    const auto& area = static_cast<const CTextAreaCtrl&>(live);
    m_strQualifiedName = QualifiedName(area.GetWidgetName());
    m_clrBackground = area.m_clrBackground;
    m_clrBorder = area.m_clrBorder;
    m_clrScrollBar = area.m_clrScrollBar;
    m_strFaceName = area.m_strFaceName;
    // The list must contain the widget's face before the choice's validator can select it.
    FillFaces(m_strFaceName);
    m_clrText = area.m_clrText;
    m_bBold = area.m_bBold;
    m_bItalic = area.m_bItalic;
    m_bWrap = area.m_bWrap;
    m_bInitialHide = area.m_bInitialHide;
    // The stored key and its label are kept apart; the key goes back to the widget and the label
    // to the disabled field.
    m_strSource = area.m_strDataSource;
    m_strSourceShown = SourceLabel(m_strSource);
    m_arrData = area.m_arrData;
    m_nOpacity = area.m_nAlpha;
    // Remembered so that FillScratch can tell from which side the skipped size was reached.
    m_nLoadedSize = area.m_nPointSize;
    m_pSizeSpin->SetValue(m_nLoadedSize);
    m_arrAlignOn[ALIGN_CENTRE] = area.m_nAlign == wxALIGN_CENTER_HORIZONTAL;
    m_arrAlignOn[ALIGN_RIGHT] = area.m_nAlign == wxALIGN_RIGHT;
    // Left is the fallback: an alignment that is neither centre nor right turns the left button
    // on, so exactly one flag is set after a load.
    m_arrAlignOn[ALIGN_LEFT] = !m_arrAlignOn[ALIGN_CENTRE] && !m_arrAlignOn[ALIGN_RIGHT];
    // ChangeValue sends no text event, so loading a widget does not look like an edit.
    GetOpacityField()->ChangeValue(wxString::Format("%d", m_nOpacity));
}

void CTextAreaProPage::FillScratch(CWidget& scratch, const CWidget&)
{
    auto& area = static_cast<CTextAreaCtrl&>(scratch);
    area.m_clrBackground = m_clrBackground;
    area.m_clrBorder = m_clrBorder;
    area.LoadScrollBarRes();
    area.SetScrollBarColour(m_clrScrollBar);
    area.m_nAlpha = m_nOpacity;
    area.m_strFaceName = m_strFaceName;
    // The size comes from the control because no validator links it to a member. On 70 it moves
    // one step further, away from the loaded size: loaded at 60, a 70 becomes 71; loaded at 72, it
    // becomes 69. A widget loaded at 70 itself gets 71.
    int size = m_pSizeSpin->GetValue();
    if (size == kSkippedSize)
        size = m_nLoadedSize < kSkippedSize + 1 ? kSkippedSize + 1 : kSkippedSize - 1;
    area.m_nPointSize = size;
    area.m_clrText = m_clrText;
    area.m_bBold = m_bBold;
    area.m_bItalic = m_bItalic;
    // Turns the flags back into one alignment value, the reverse of LoadProperties. Left is tested
    // first, and having no flag set also gives 0, which means left.
    area.m_nAlign = m_arrAlignOn[ALIGN_LEFT]     ? 0
                    : m_arrAlignOn[ALIGN_CENTRE] ? wxALIGN_CENTER_HORIZONTAL
                    : m_arrAlignOn[ALIGN_RIGHT]  ? wxALIGN_RIGHT
                                                 : 0;
    area.m_bWrap = m_bWrap;
    area.m_bInitialHide = m_bInitialHide;
    area.m_strDataSource = m_strSource;
    area.m_arrData = m_arrData;
}

bool CTextAreaProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    // What counts as a change is decided by the comparison for CTextAreaCtrl. A new property has
    // to be part of it as well as of LoadProperties and FillScratch, or editing it goes unnoticed
    // here.
    return static_cast<const CTextAreaCtrl&>(live) != static_cast<const CTextAreaCtrl&>(scratch);
}

void CTextAreaProPage::GeometryEdited()
{
    bool reset = false;
    // Width and height are limited here, the position is not. With a width of 2500 and a height of
    // 80, the width becomes 100 and the height stays.
    for (GeometryField field : {FIELD_W, FIELD_H})
    {
        if (ParseLeadingInt(m_strGeometry[field]) > kMaxTypedSize)
        {
            m_strGeometry[field] = wxString::Format("%d", kResetSize);
            reset = true;
        }
    }
    // The controls are rewritten only after a reset; otherwise they already hold what was typed.
    if (reset)
        TransferDataToWindow();
}

void CTextAreaProPage::OperateComplete(int, int)
{
    // The arguments are not used; the value is read from the opacity field. Its validator has no
    // variable attached, so this line is what brings the number into m_nOpacity. A negative number
    // becomes 0.
    m_nOpacity = std::max(0, ParseLeadingInt(GetOpacityField()->GetValue()));
    Validate();
}

void CTextAreaProPage::OnApply(wxCommandEvent&)
{
    Validate();
}

void CTextAreaProPage::OnSpinChanged(wxSpinEvent&)
{
    Validate();
}

void CTextAreaProPage::OnCusBtnListValue(wxCommandEvent&)
{
    // The project's folder is needed to take in pictures, so without a document the dialog is not
    // opened.
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CTAContentDlg dialog(this, wxID_ANY, _("Content"), wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    // The dialog gets both names, the plain one and the one qualified by a popup window, along
    // with the stored key rather than the translated label.
    dialog.SetSourceType(m_strName, m_strQualifiedName, m_strSource, m_arrData);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_strSource = dialog.GetSourceType();
    m_strSourceShown = SourceLabel(m_strSource);
    // The items are copied out while the dialog, a local object, still exists. The loop below then
    // changes the page's copy.
    m_arrData = *dialog.GetTADataSet();
    for (CTAData& item : m_arrData)
    {
        // An empty path means no picture, and a relative one is left as it is. Absolute paths go
        // through AdoptFile, which gives the path to store.
        if (item.m_strImgPath.empty() || !wxFileName(item.m_strImgPath).IsAbsolute())
            continue;
        // A file that could not be copied is left out rather than kept outside the project.
        wxString stored;
        item.m_strImgPath =
            AdoptFile(doc->m_strMainWindowDir, item.m_strImgPath, stored) ? stored : wxString();
    }
    // The new label is in the member but not yet in the field. The transfer comes before Validate
    // so that the two agree when the page is applied.
    TransferDataToWindow();
    Validate();
}
