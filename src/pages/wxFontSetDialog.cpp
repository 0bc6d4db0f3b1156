/*
 * Edits the font face, size, colour, bold, italic and alignment held in m_Tooltip. ShowModal
 * copies m_Tooltip into the controls, so the caller fills it beforehand, and OK writes the
 * controls back through Save. Alignment takes another path: a click on one of its buttons changes
 * m_Tooltip at once. The caller should therefore take m_Tooltip over only when the dialog ended
 * with wxID_OK.
 */
#include "pages/wxFontSetDialog.h"

#include "model/NumberText.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxAutoComboBox.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCusBtnValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <wx/button.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "actions/xpm/btn_opt.xpm"
#include "pages/xpm/AlignLeft.xpm"
#include "pages/xpm/alignmiddle.xpm"
#include "pages/xpm/alignright.xpm"
#include "prefs/xpm/pref_bold.xpm"
#include "prefs/xpm/pref_italic.xpm"

// Lets wxWidgets create the dialog by its class name, which needs a default constructor and the
// separate Create step.
wxIMPLEMENT_DYNAMIC_CLASS(wxFontSetDialog, wxDialog);

namespace
{
wxSizerFlags FontCell()
{
    return wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, 3);
}
} // namespace

wxFontSetDialog::wxFontSetDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

// Must run before Create: run afterwards, it would null the pointers to the controls just built.
void wxFontSetDialog::Init()
{
    m_pFaceCombo = nullptr;
    m_pSizeText = nullptr;
    m_pSizeSlider = nullptr;
    m_pColour = nullptr;
    m_pBoldBtn = nullptr;
    m_pItalicBtn = nullptr;
}

bool wxFontSetDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style,
                                          [this] { CreateControls(); });
}

// Builds three rows: the font controls, the alignment buttons, and OK with Cancel. The values come
// later, in ShowModal, so what the controls show here is only a start.
void wxFontSetDialog::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    fontRow->Add(new wxStaticText(this, wxID_STATIC, _("A")), FontCell());
    // False asks for all faces, not just the fixed-width ones.
    wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    faces.Sort();
    m_pFaceCombo = new wxAutoComboBox(this, wxID_ANY, wxString(), wxDefaultPosition,
                                      wxSize(150, -1), faces, 0, wxDefaultValidator,
                                      "Auto Text Control");
    fontRow->Add(m_pFaceCombo, FontCell());
    // The validator given here is the one OnOK runs and Save reads through, so the field must keep
    // a wxNumberFieldValidator.
    m_pSizeText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(30, -1), 0,
                                 SettingDlgSupport::RefusingNumber(_("Size")));
    fontRow->Add(m_pSizeText, FontCell());
    m_pSizeSlider = new wxSliderButton(this, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                       wxDefaultPosition, wxSize(15, 20));
    m_pSizeSlider->setBuddy(m_pSizeText);
    m_pSizeSlider->setMaxRange(100);
    // The slider can reach 0, which Save stores as 1.
    m_pSizeSlider->setMinRange(0);
    fontRow->Add(m_pSizeSlider, FontCell());
    m_pColour = new wxColourPicker(this, wxID_ANY, false, wxColour(213, 223, 233));
    fontRow->Add(m_pColour, FontCell());
    m_pBoldBtn = new wxCustomButton(this, wxID_ANY, wxBitmap(pref_bold_xpm), wxDefaultPosition,
                                    wxDefaultSize, wxCUSBUT_TOGGLE);
    m_pItalicBtn = new wxCustomButton(this, wxID_ANY, wxBitmap(pref_italic_xpm),
                                      wxDefaultPosition, wxDefaultSize, wxCUSBUT_TOGGLE);
    fontRow->Add(m_pBoldBtn, FontCell());
    fontRow->Add(m_pItalicBtn, FontCell());
    column->Add(fontRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_pAlignRow = new wxBoxSizer(wxHORIZONTAL);
    struct AlignButton
    {
        const char* const* picture;
        bool* value;
        void (wxFontSetDialog::*handler)(wxCommandEvent&);
        long style;
    };
    // The order here is the order on screen, and the SetValue call after the loop counts on the
    // left button being first. Each validator holds the address of its flag, so the flags must
    // live as long as the buttons.
    const AlignButton aligns[] = {
        {AlignLeft_xpm, &m_bLeft, &wxFontSetDialog::OnLeft, wxCUSBUT_GROUP},
        {alignmiddle_xpm, &m_bCentre, &wxFontSetDialog::OnCentr, 0},
        {alignright_xpm, &m_bRight, &wxFontSetDialog::OnRight, 0},
    };
    for (const AlignButton& align : aligns)
    {
        auto* button = new wxCustomButton(this, wxID_ANY, wxBitmap(align.picture),
                                          wxDefaultPosition, wxDefaultSize, align.style,
                                          wxString(), wxCusBtnValidator(align.value));
        button->Bind(wxEVT_CUSBUT_RANGE, align.handler, this);
        m_pAlignRow->Add(button, FontCell());
    }
    // The size_t cast picks the GetItem overload that takes an index; a plain 0 could also mean a
    // null window or sizer pointer.
    static_cast<wxCustomButton*>(m_pAlignRow->GetItem(size_t(0))->GetWindow())->SetValue(true);
    column->Add(m_pAlignRow, 0, wxALIGN_RIGHT | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("&Cancel"));
    // Bound on the buttons themselves and handled without Skip, so wxDialog's own treatment of
    // wxID_OK and wxID_CANCEL does not run.
    ok->Bind(wxEVT_BUTTON, &wxFontSetDialog::OnOK, this);
    cancel->Bind(wxEVT_BUTTON, &wxFontSetDialog::OnCancel, this);
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SettingDlgSupport::EndOnCloseBox(this);
}

int wxFontSetDialog::ShowModal()
{
    // Without an alignment to edit, the row is hidden. The left flag is still set below, but
    // m_nAlign stays FONT_ALIGN_NONE because no button can be clicked.
    if (m_Tooltip.m_nAlign == FONT_ALIGN_NONE)
        m_pAlignRow->ShowItems(false);
    // The flags must be right before wxDialog::ShowModal, because showing the dialog initialises
    // it and moves data into the controls through their validators.
    m_bLeft = m_bCentre = m_bRight = false;
    if (m_Tooltip.m_nAlign == FONT_ALIGN_CENTRE)
        m_bCentre = true;
    else if (m_Tooltip.m_nAlign == FONT_ALIGN_RIGHT)
        m_bRight = true;
    else
        m_bLeft = true;
    m_pFaceCombo->SetValue(m_Tooltip.m_strFaceName);
    // ChangeValue sets the text without sending a text event, so it does not pass for typing.
    m_pSizeText->ChangeValue(FormatCInt(m_Tooltip.m_nPointSize));
    m_pBoldBtn->SetValue(m_Tooltip.m_bBold);
    m_pItalicBtn->SetValue(m_Tooltip.m_bItalic);
    m_pColour->SetColour(m_Tooltip.m_clrText);
    return wxDialog::ShowModal();
}

// Called by OnOK once the size field has validated. The alignment is not read here, since SetAlign
// has already stored it.
void wxFontSetDialog::Save()
{
    m_Tooltip.m_strFaceName = m_pFaceCombo->GetValue();
    m_Tooltip.m_bBold = m_pBoldBtn->GetValue();
    m_Tooltip.m_bItalic = m_pItalicBtn->GetValue();
    // OK has refused a size that does not read; no font has a size below 1.
    double size = m_Tooltip.m_nPointSize;
    static_cast<const wxNumberFieldValidator*>(m_pSizeText->GetValidator())->Read(size);
    // The fraction is cut off, not rounded: 12.7 gives 12, while 0 and 0.5 give 1.
    m_Tooltip.m_nPointSize = size < 1 ? 1 : static_cast<int>(size);
    m_Tooltip.m_clrText = m_pColour->GetColour();
}

// Keeps the stored alignment and the three button flags in step, so that at most one flag is set;
// FONT_ALIGN_NONE clears all three.
void wxFontSetDialog::SetAlign(int align)
{
    m_Tooltip.m_nAlign = align;
    m_bLeft = align == FONT_ALIGN_LEFT;
    m_bCentre = align == FONT_ALIGN_CENTRE;
    m_bRight = align == FONT_ALIGN_RIGHT;
}

void wxFontSetDialog::OnLeft(wxCommandEvent& event)
{
    SetAlign(FONT_ALIGN_LEFT);
    event.Skip();
}

void wxFontSetDialog::OnCentr(wxCommandEvent& event)
{
    SetAlign(FONT_ALIGN_CENTRE);
    event.Skip();
}

void wxFontSetDialog::OnRight(wxCommandEvent& event)
{
    SetAlign(FONT_ALIGN_RIGHT);
    event.Skip();
}

// Validates the size field alone; when it refuses, the dialog stays open and m_Tooltip keeps its
// font values.
void wxFontSetDialog::OnOK(wxCommandEvent&)
{
    if (!m_pSizeText->GetValidator()->Validate(this))
        return;
    Save();
    // EndDialog passes its code on only for a modal dialog and merely hides a modeless one, so the
    // return code is set here for both.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

// Skips Save, so face, size, colour and style stay as they were given; an alignment already
// clicked remains in m_Tooltip.
void wxFontSetDialog::OnCancel(wxCommandEvent&)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}
