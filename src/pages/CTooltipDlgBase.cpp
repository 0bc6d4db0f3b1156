/*
 * Edits a private copy of a hint, which is either a text or a picture, together with its two
 * times. A derived constructor calls CreateHintDialog, which creates the window, lets the derived
 * class build its controls, fits the window and then shows the initial content. From then on the
 * event handlers write each accepted change into m_Tooltip at once, so OK has only the times left
 * to check. Cancel undoes nothing in m_Tooltip, so an opener may use it only after OK.
 */
#include "pages/CTooltipDlgBase.h"

#include "model/NumberText.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "panels/ProjectListSupport.h"
#include "prefs/PreferenceRanges.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "dialogs/xpm/open0.xpm"
#include "dialogs/xpm/open1.xpm"
#include "dialogs/xpm/open2.xpm"
#include "pages/xpm/swf.xpm"

namespace
{
// Shared by the text field and the picture, so that one takes the place of the other at the same
// height.
const int kAreaHeight = 150;

// Seconds with decimals, in the range the preferences give both hint times.
wxTextCtrl* TimeField(wxWindow* parent, const wxString& label, double value)
{
    auto* field = new wxTextCtrl(
        parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
        SettingDlgSupport::RefusingNumber(label, wxNumberFieldValidator::DECIMAL)
            .Range(PreferenceRanges::HINT_SECONDS.m_nMin, PreferenceRanges::HINT_SECONDS.m_nMax));
    // ChangeValue sends no event and leaves the field unmodified, so TakeTime does not write the
    // formatted text back over the stored value.
    field->ChangeValue(FormatCDouble(value, 2));
    return field;
}
} // namespace

bool CTooltipDlgBase::IsTextMode() const
{
    // IsShown asks for the field's own state, so the answer is right even before the dialog is on
    // screen. Without controls the result is false.
    return m_pTooltipText && m_pTooltipText->IsShown();
}

wxBitmap CTooltipDlgBase::FlashPicture()
{
    return wxBitmap(swf_xpm);
}

bool CTooltipDlgBase::IsFlashPath(const wxString& path)
{
    // Only the extension counts, in any case: "intro.SWF" is a Flash path, and the file is not
    // opened.
    return wxFileName(path).GetExt().IsSameAs("swf", false);
}

// CreateControls is virtual, so this must be called from the constructor of the derived class or
// later; during the base constructor the derived override is not yet in place. When the window
// cannot be created, the control pointers stay null.
void CTooltipDlgBase::CreateHintDialog(wxWindow* parent, bool textFromRecord)
{
    if (!SettingDlgSupport::CreateDialogWindow(
            this, parent, wxID_ANY, _("Hint Settings"), wxDefaultPosition, wxDefaultSize,
            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL))
        return;
    CreateControls();
    SettingDlgSupport::FitAndCentre(this);
    ShowInitialContent(textFromRecord);
    SettingDlgSupport::EndOnCloseBox(this);
}

void CTooltipDlgBase::AddTimeGrid(wxSizer* column)
{
    // Three columns make two rows of label, field and unit, so the order of the Add calls decides
    // the layout.
    auto* grid = new wxFlexGridSizer(3);
    const wxSizerFlags cell = wxSizerFlags().Align(wxALIGN_CENTER_VERTICAL).Border(wxALL, 5);
    const wxString interval = _("Time Interval between Hint/Component:");
    m_pIntervalText = TimeField(this, interval, m_Tooltip.Time1);
    m_pDisplayText = TimeField(this, _("Display Time:"), m_Tooltip.Time2);
    grid->Add(new wxStaticText(this, wxID_STATIC, interval), cell);
    grid->Add(m_pIntervalText, cell);
    grid->Add(new wxStaticText(this, wxID_STATIC, "s"), cell);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Display Time:")), cell);
    grid->Add(m_pDisplayText, cell);
    grid->Add(new wxStaticText(this, wxID_STATIC, "s"), cell);
    m_pIntervalText->Bind(wxEVT_TEXT, &CTooltipDlgBase::OnIntervalUpdated, this);
    m_pDisplayText->Bind(wxEVT_TEXT, &CTooltipDlgBase::OnDisplayUpdated, this);
    column->Add(grid, 0, wxALL, 5);
}

// Both controls sit in the column one after the other. A sizer gives hidden windows no room, so
// showing one and hiding the other swaps them after Layout.
void CTooltipDlgBase::AddHintArea(wxSizer* column)
{
    m_pTooltipText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(-1, kAreaHeight), wxTE_MULTILINE | wxTE_WORDWRAP);
    column->Add(m_pTooltipText, 0, wxEXPAND | wxALL, 5);
    m_pPicture = new wxStaticPicture(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                     wxSize(-1, kAreaHeight), wxSUNKEN_BORDER);
    m_pPicture->SetBackgroundColour(*wxWHITE);
    column->Add(m_pPicture, 0, wxEXPAND | wxALL, 5);
}

void CTooltipDlgBase::AddOpenDelButtons(wxSizer* row)
{
    m_pOpenBtn = ProjectListSupport::MakeButton(this, wxID_OPEN, wxString(), open0_xpm,
                                                open1_xpm, open2_xpm);
    m_pDelBtn = ProjectListSupport::MakeButton(this, wxID_DELETE, wxString(), delete0_xpm,
                                               delete1_xpm, delete2_xpm);
    row->Add(m_pOpenBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(m_pDelBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// OK gets no handler here, unlike Cancel; CreatePictureLayout connects it for the dialogs that use
// that layout.
void CTooltipDlgBase::AddOkCancel(wxSizer* column)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 5);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("&Cancel"));
    cancel->Bind(wxEVT_BUTTON, &CTooltipDlgBase::OnCancel, this);
    row->Add(cancel, 0, wxALL, 5);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void CTooltipDlgBase::CreatePictureLayout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    AddTimeGrid(column);
    AddHintArea(column);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    AddOpenDelButtons(buttons);
    column->Add(buttons, 0, wxALL, 5);
    AddOkCancel(column);
    m_pTooltipText->Bind(wxEVT_TEXT, &CTooltipDlgBase::OnTooltipUpdated, this);
    m_pDelBtn->Bind(wxEVT_CUSBUT, &CTooltipDlgBase::OnDel, this);
    // The button is found by its id, so this has to come after AddOkCancel; before it FindWindow
    // would return null.
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, &CTooltipDlgBase::OnOK, this);
}

void CTooltipDlgBase::ShowInitialContent(bool textFromRecord)
{
    if (m_Tooltip.m_strImage.empty())
    {
        // Without textFromRecord the field starts empty, but m_strHint keeps its text until the
        // user types or a picture is taken.
        if (textFromRecord)
            m_pTooltipText->ChangeValue(m_Tooltip.m_strHint);
        ShowTextMode();
    }
    else
    {
        ShowPictureMode();
        if (IsFlashPath(m_Tooltip.m_strImage))
            m_pPicture->SetBitmap(FlashPicture());
        else if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
            m_pPicture->SetBitmap(doc->GetImage(m_Tooltip.m_strImage, 0ul));
    }
    m_pDelBtn->Enable(!m_Tooltip.m_strImage.empty());
}

void CTooltipDlgBase::ShowTextMode()
{
    m_pTooltipText->Show();
    m_pPicture->Hide();
    // The old bitmap is dropped so that it does not reappear when the next picture chosen fails to
    // load.
    m_pPicture->SetBitmap(wxNullBitmap);
    Layout();
}

void CTooltipDlgBase::ShowPictureMode()
{
    m_pTooltipText->Hide();
    m_pPicture->Show();
    Layout();
}

// The file is loaded directly from its path and not through the document. Its path replaces the
// hint text even when loading fails.
void CTooltipDlgBase::TakePicture(const wxString& path)
{
    ShowPictureMode();
    if (IsFlashPath(path))
    {
        m_pPicture->SetBitmap(FlashPicture());
    }
    else
    {
        wxImage picture;
        if (PictureLoader::Load(path, picture) == PictureLoader::Result::LOADED)
            m_pPicture->SetBitmap(wxBitmap(picture));
    }
    m_Tooltip.m_strHint.clear();
    m_Tooltip.m_strImage = path;
}

wxString CTooltipDlgBase::AskForFile(const wxString& filter)
{
    return wxFileSelector("Open", wxString(), wxString(), wxString(), filter, 0, nullptr);
}

void CTooltipDlgBase::TakeTime(wxTextCtrl* field, double& value)
{
    // A text on its way to a number is not taken; OK refuses one left so.
    if (field->IsModified())
        static_cast<const wxNumberFieldValidator*>(field->GetValidator())->Read(value);
}

bool CTooltipDlgBase::TimesRead()
{
    // The second field is checked only when the first one passes, so one OK reports at most one
    // field.
    return m_pIntervalText->GetValidator()->Validate(this) &&
           m_pDisplayText->GetValidator()->Validate(this);
}

void CTooltipDlgBase::OnIntervalUpdated(wxCommandEvent&)
{
    TakeTime(m_pIntervalText, m_Tooltip.Time1);
}

void CTooltipDlgBase::OnDisplayUpdated(wxCommandEvent&)
{
    TakeTime(m_pDisplayText, m_Tooltip.Time2);
}

void CTooltipDlgBase::OnTooltipUpdated(wxCommandEvent&)
{
    // The test lets only typed text through, so text put in from code is not taken here.
    if (m_pTooltipText->IsModified())
        m_Tooltip.m_strHint = m_pTooltipText->GetValue();
}

void CTooltipDlgBase::OnDel(wxCommandEvent&)
{
    if (m_Tooltip.m_strImage.empty())
        return;
    m_Tooltip.m_strImage.clear();
    m_pDelBtn->Disable();
    ShowTextMode();
}

void CTooltipDlgBase::OnOK(wxCommandEvent&)
{
    // A refused time keeps the dialog open, so the user can correct it.
    if (!TimesRead())
        return;
    TransferDataFromWindow();
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void CTooltipDlgBase::OnCancel(wxCommandEvent&)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}
