/*
 * Fills a dialog with the controls for one text hint and carries the user's edits into m_Tooltip.
 * The face, size and hint text are written there as they change, through the handlers bound in
 * CreateControls. The colours and the bold and italic toggles wait in their controls until OnOK
 * calls TransferDataFromWindow, which lets the validators store them. OnOpen replaces the content
 * with a text file or a picture, and OnDel empties it.
 */
#include "pages/CTooltipSetDlg.h"

#include "app/AppCore.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxCusBtnValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "prefs/xpm/pref_bold.xpm"
#include "prefs/xpm/pref_font.xpm"
#include "prefs/xpm/pref_italic.xpm"

wxIMPLEMENT_DYNAMIC_CLASS(CTooltipSetDlg, wxDialog);

namespace
{
const wxColour kPickerStart(213, 223, 233);
const wxSize kPickerSize(25, 25);

wxSizerFlags Cell()
{
    return wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, 5);
}
} // namespace

CTooltipSetDlg::CTooltipSetDlg(wxWindow* parent, Tooltip& hint) : CTooltipDlgBase(hint)
{
    CreateHintDialog(parent, true);
}

void CTooltipSetDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    fontRow->Add(new wxStaticBitmap(this, wxID_STATIC, wxBitmap(pref_font_xpm)), Cell());
    wxArrayString faces;
    if (AppCore* core = AppCore::Get())
        faces = core->m_arrFontNames;
    // The hint may name a face that the list lacks, and without an AppCore the list starts empty.
    // Adding the name lets the Index call below find it. The match is case sensitive, so a stored
    // "arial" beside a listed "Arial" becomes an entry of its own.
    if (faces.Index(m_Tooltip.m_strFaceName, true) == wxNOT_FOUND)
        faces.Add(m_Tooltip.m_strFaceName);
    m_pFaceChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, faces);
    m_pFaceChoice->SetSelection(faces.Index(m_Tooltip.m_strFaceName, true));
    m_pFaceChoice->Bind(wxEVT_CHOICE, &CTooltipSetDlg::OnChoice, this);
    fontRow->Add(m_pFaceChoice, Cell());
    // The toolkit's own width: narrower, the entry and its two buttons do not fit.
    m_pSizeSpin = new wxNumberSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxSP_ARROW_KEYS, 1, 100,
                                       m_Tooltip.m_nPointSize, true);
    m_pSizeSpin->SetValidator(SettingDlgSupport::RefusingNumber(_("Size")));
    m_pSizeSpin->Bind(wxEVT_SPINCTRL, &CTooltipSetDlg::OnFontSizeChanged, this);
    fontRow->Add(m_pSizeSpin, Cell());
    m_pTextColour = new wxColourPicker(this, wxID_ANY, false, kPickerStart,
                                       wxColourValidator(&m_Tooltip.m_clrText), kPickerSize);
    fontRow->Add(m_pTextColour, Cell());
    m_pBoldBtn = new wxCustomButton(this, wxID_ANY, wxString(), wxBitmap(pref_bold_xpm),
                                    wxDefaultPosition, wxDefaultSize, wxCUSBUT_TOGGLE,
                                    wxString(), wxCusBtnValidator(&m_Tooltip.m_bBold));
    m_pItalicBtn = new wxCustomButton(this, wxID_ANY, wxString(), wxBitmap(pref_italic_xpm),
                                      wxDefaultPosition, wxDefaultSize, wxCUSBUT_TOGGLE,
                                      wxString(), wxCusBtnValidator(&m_Tooltip.m_bItalic));
    fontRow->Add(m_pBoldBtn, Cell());
    fontRow->Add(m_pItalicBtn, Cell());
    column->Add(fontRow, 0, wxALL, 5);

    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(new wxStaticText(this, wxID_STATIC, _("Border Color:")), Cell());
    // The third argument lets a picker hold no colour. Border and background pass true and can be
    // left without one; the text colour above passes false.
    m_pBorderColour = new wxColourPicker(this, wxID_ANY, true, kPickerStart,
                                         wxColourValidator(&m_Tooltip.m_clrBorder), kPickerSize);
    colourRow->Add(m_pBorderColour, Cell());
    colourRow->Add(new wxStaticText(this, wxID_STATIC, _("Background Color:")), Cell());
    m_pBackgroundColour =
        new wxColourPicker(this, wxID_ANY, true, kPickerStart,
                           wxColourValidator(&m_Tooltip.m_clrBackground), kPickerSize);
    colourRow->Add(m_pBackgroundColour, Cell());
    // An empty gap 85 pixels wide: 5 for the spacer itself and 40 on either side.
    colourRow->Add(5, 5, 0, wxLEFT | wxRIGHT, 40);
    AddOpenDelButtons(colourRow);
    column->Add(colourRow, 0, wxALL, 5);

    AddTimeGrid(column);
    AddHintArea(column);
    AddOkCancel(column);

    // The bindings follow the rows because FindWindow can return the OK button only once it has
    // been added.
    m_pTooltipText->Bind(wxEVT_TEXT, &CTooltipSetDlg::OnTooltipUpdated, this);
    m_pOpenBtn->Bind(wxEVT_CUSBUT, &CTooltipSetDlg::OnOpen, this);
    m_pDelBtn->Bind(wxEVT_CUSBUT, &CTooltipSetDlg::OnDel, this);
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, &CTooltipSetDlg::OnOK, this);
}

void CTooltipSetDlg::OnChoice(wxCommandEvent&)
{
    m_Tooltip.m_strFaceName = m_pFaceChoice->GetStringSelection();
}

void CTooltipSetDlg::OnFontSizeChanged(wxSpinEvent&)
{
    m_Tooltip.m_nPointSize = m_pSizeSpin->GetValue();
}

void CTooltipSetDlg::OnTooltipUpdated(wxCommandEvent&)
{
    // Only the user's typing counts. A value set by the program leaves the control unmodified, so
    // whoever sets it must also store it, as OnOpen does.
    if (!m_pTooltipText->IsModified())
        return;
    if (!m_pTooltipText->IsEmpty())
        m_pDelBtn->Enable();
    m_Tooltip.m_strHint = m_pTooltipText->GetValue();
}

void CTooltipSetDlg::OnOpen(wxCommandEvent&)
{
    const wxString path = AskForFile("Text (*.txt)|*.txt| Text (*.txt)|*.txt");
    if (path.empty())
        return;
    wxWindowUpdateLocker frozen(this);
    // The comparison ignores case, so "NOTES.TXT" is read as text too. A file with another
    // extension goes to TakePicture.
    if (wxFileName(path).GetExt().IsSameAs("txt", false))
    {
        ShowTextMode();
        m_pTooltipText->ChangeValue(wxString());
        wxString text;
        if (!SettingDlgSupport::ReadTextFile(path, text))
        {
            wxGPMessageBox("can not open the file", wxString(), wxOK);
            return;
        }
        m_pTooltipText->ChangeValue(text);
        m_pDelBtn->Enable();
        // ChangeValue sends no wxEVT_TEXT, so OnTooltipUpdated does not run and the hint has to be
        // copied here.
        m_Tooltip.m_strHint = m_pTooltipText->GetValue();
        m_Tooltip.m_strImage.clear();
        return;
    }
    TakePicture(path);
    m_pDelBtn->Disable();
}

// Both blocks can run in one click: a hint holding a picture as well as a text loses both.
void CTooltipSetDlg::OnDel(wxCommandEvent&)
{
    if (!m_Tooltip.m_strImage.empty())
    {
        m_Tooltip.m_strImage.clear();
        m_pDelBtn->Disable();
        ShowTextMode();
    }
    if (!m_Tooltip.m_strHint.empty())
    {
        m_Tooltip.m_strHint.clear();
        m_pTooltipText->ChangeValue(wxString());
        m_pDelBtn->Disable();
    }
}

// The checks come before the transfer, so a refused size or time leaves the dialog open with the
// colours and toggles not yet stored. The event is not skipped, which keeps the standard OK
// handling of wxDialog from running as well.
void CTooltipSetDlg::OnOK(wxCommandEvent&)
{
    if (!m_pSizeSpin->GetValidator()->Validate(this) || !TimesRead())
        return;
    // Picks up a number in the entry that no spin event has reported yet.
    m_Tooltip.m_nPointSize = m_pSizeSpin->GetValue();
    TransferDataFromWindow();
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}
