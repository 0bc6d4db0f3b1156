/*
 * Builds a fixed-position dialog in which a colour or three state pictures, a caption with its
 * font and a hint are chosen. Create must succeed before a setter is called, because the setters
 * write straight into the controls. ShowModal then leads to InitDialog, which sets the pickers'
 * start folder and enables the controls of the current mode. Handlers keep the mode, the hint and
 * the font in members as the user works, while the picture paths pass through the pickers'
 * validators. The colour and the caption stay in their controls, so the opener has to read them
 * while the dialog object still exists.
 */
#include "pages/CToggleBtnSetDlg.h"

#include "model/Singleton.h"
#include "pages/CTooltipSetDlg.h"
#include "pages/wxFontSetDialog.h"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "pages/xpm/Fontset.xpm"
#include "pages/xpm/MouseDownImage.xpm"
#include "pages/xpm/MouseNormalImage.xpm"
#include "pages/xpm/MouseOverImage.xpm"
#include "pages/xpm/SetTooltip.xpm"

// Creation by class name goes through the default constructor, so such an object has no window and
// only null control pointers until Create runs.
wxIMPLEMENT_DYNAMIC_CLASS(CToggleBtnSetDlg, wxDialog);

namespace
{
const char kPictureWildcard[] =
    "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png";

// The same picture is passed for all three button images, so the button does not change its look.
// The size is set after creation to hold it at 16 by 16, whatever size MakeButton gave it.
wxCustomButton* SmallButton(wxWindow* parent, const char* const* picture, const wxPoint& pos)
{
    wxCustomButton* button =
        ProjectListSupport::MakeButton(parent, wxID_ANY, wxString(), picture, picture, picture);
    button->SetSize(wxRect(pos, wxSize(16, 16)));
    return button;
}
} // namespace

CToggleBtnSetDlg::CToggleBtnSetDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

// On false no control exists and the pointers are still null, so the setters must not be called
// then.
bool CToggleBtnSetDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos, const wxSize& size, long style)
{
    if (!SettingDlgSupport::CreateDialogWindow(this, parent, id, title, pos, size, style))
        return false;
    CreateControls(title);
    Centre();
    return true;
}

void CToggleBtnSetDlg::CreateControls(wxString title)
{
    // The comparison is between translated texts, so the caller has to pass the title through the
    // same translation. Any title other than the toggle one gets the day-to-night caption.
    const wxString box = title == _("Toggle Button Settings") ? _("Toggle Button Setup")
                                                               : _("DayToNight Button Setup");
    new wxStaticBox(this, wxID_ANY, box, wxPoint(10, 10), wxSize(335, 270));

    // wxRB_GROUP starts the radio group and the image button, created later without it, joins.
    // Another radio button created between the two would join as well. The preset matches the
    // initial true of m_bIsColor.
    m_pColorRadio = new wxRadioButton(this, wxID_ANY, _("Color:"), wxPoint(25, 38),
                                      wxDefaultSize, wxRB_GROUP);
    m_pColorRadio->SetValue(true);
    m_pColorRadio->Bind(wxEVT_RADIOBUTTON, &CToggleBtnSetDlg::OnColorRadioButton, this);
    m_pColourPicker = new wxColourPicker(this, wxID_ANY, false, wxColour(213, 223, 233));
    m_pColourPicker->Move(110, 34);
    m_pImageRadio = new wxRadioButton(this, wxID_ANY, _("Image:"), wxPoint(25, 72));
    m_pImageRadio->Bind(wxEVT_RADIOBUTTON, &CToggleBtnSetDlg::OnImageRadioButton, this);

    // Each row ties an icon to the path member its validator works on and to the picker member it
    // fills. The validator holds the address of the member, which lives as long as the dialog.
    struct PictureRow
    {
        const char* const* icon;
        wxString* path;
        wxFilePicker** picker;
    };
    const PictureRow rows[] = {{MouseNormalImage_xpm, &m_strNormal, &m_pNormalPicker},
                               {MouseOverImage_xpm, &m_strOver, &m_pOverPicker},
                               {MouseDownImage_xpm, &m_strDown, &m_pDownPicker}};
    int y = 100;
    for (const PictureRow& row : rows)
    {
        new wxStaticBitmap(this, wxID_STATIC, wxBitmap(row.icon), wxPoint(45, y + 6),
                           wxSize(16, 16));
        *row.picker = new wxFilePicker(
            this, wxID_ANY, wxString(), _("Open"), kPictureWildcard, wxPoint(70, y),
            wxSize(200, -1), wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL,
            wxFileDirValidator(row.path));
        // The rows lie at y = 100, 132 and 164, which leaves the hint row at 200 free; a fourth
        // row would start at 196 and overlap it.
        y += 32;
    }
    m_pNormalPicker->Bind(wxEVT_FILEPICKER_CHANGED, &CToggleBtnSetDlg::OnNormalFileChanged, this);
    m_pOverPicker->Bind(wxEVT_FILEPICKER_CHANGED, &CToggleBtnSetDlg::OnOverFileChanged, this);
    m_pDownPicker->Bind(wxEVT_FILEPICKER_CHANGED, &CToggleBtnSetDlg::OnDownFileChanged, this);

    new wxStaticText(this, wxID_STATIC, _("Hint:"), wxPoint(25, 204));
    m_pHintText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(75, 200), wxSize(240, -1),
                                 wxTE_READONLY);
    m_pHintText->SetBackgroundColour(GetBackgroundColour());
    // The field is read-only, so the keys that would delete text need a handler of their own to
    // remove the hint.
    m_pHintText->Bind(wxEVT_KEY_DOWN, &CToggleBtnSetDlg::OnKeyDown, this);
    m_pHintBtn = SmallButton(this, SetTooltip_xpm, wxPoint(322, 204));
    m_pHintBtn->Bind(wxEVT_CUSBUT, &CToggleBtnSetDlg::OnCusBtnHint, this);

    new wxStaticText(this, wxID_STATIC, _("Text:"), wxPoint(25, 242));
    m_pText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(75, 238), wxSize(240, -1));
    m_pFontBtn = SmallButton(this, Fontset_xpm, wxPoint(322, 242));
    m_pFontBtn->Bind(wxEVT_CUSBUT, &CToggleBtnSetDlg::OnCusBtnText, this);

    auto* ok = new wxButton(this, wxID_OK, _("&OK"), wxPoint(95, 292));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("&Cancel"), wxPoint(185, 292));
    ok->Bind(wxEVT_BUTTON, &CToggleBtnSetDlg::OnOK, this);
    cancel->Bind(wxEVT_BUTTON, &CToggleBtnSetDlg::OnCancel, this);
    SettingDlgSupport::EndOnCloseBox(this);
}

// Both radio handlers, SetIsColor and InitDialog end up here, so the enabled controls follow
// m_bIsColor. Disabled controls keep their values, and switching back and forth loses nothing.
void CToggleBtnSetDlg::EnableForMode()
{
    m_pColourPicker->Enable(m_bIsColor);
    m_pNormalPicker->Enable(!m_bIsColor);
    m_pOverPicker->Enable(!m_bIsColor);
    m_pDownPicker->Enable(!m_bIsColor);
}

void CToggleBtnSetDlg::SetIsColor(bool color)
{
    m_bIsColor = color;
    // Setting a radio button from code sends no event, so the mode and the enabled state are
    // updated here and not by the radio handlers. Selecting one button of the group clears the
    // other.
    if (color)
        m_pColorRadio->SetValue(true);
    else
        m_pImageRadio->SetValue(true);
    EnableForMode();
}

void CToggleBtnSetDlg::SetColor(wxColour colour)
{
    m_pColourPicker->SetColour(colour);
}

void CToggleBtnSetDlg::SetTooltip(Tooltip hint)
{
    m_Tooltip = hint;
    // ChangeValue sends no text event. The picture path wins over the text when the hint has both,
    // but m_Tooltip keeps both.
    m_pHintText->ChangeValue(hint.m_strImage.empty() ? hint.m_strHint : hint.m_strImage);
}

void CToggleBtnSetDlg::InitDialog()
{
    const wxString folder = Singleton<Config>::Get()->m_strUserPath[USER_PATH_BUTTON];
    for (wxFilePicker* picker : {m_pNormalPicker, m_pOverPicker, m_pDownPicker})
        picker->m_strInitialDir = folder;
    EnableForMode();
    // The base call transfers data to the window through the validators, so the path members have
    // to be filled before the dialog is shown.
    wxDialog::InitDialog();
}

wxString CToggleBtnSetDlg::SeriesCandidate(const wxString& path, int offset)
{
    wxString folder;
    wxString base;
    wxString ext;
    wxFileName::SplitPath(path, &folder, &base, &ext);
    // An empty base name has no last character to ask for; the blank in its place fails the digit
    // test and gives an empty result.
    const wxUniChar last = base.empty() ? wxUniChar(' ') : base.Last();
    if (last < '0' || last > '9')
        return wxString();
    const int number = last.GetValue() - '0';
    // Just the last digit is replaced: "btn12.png" with offset 1 keeps "btn1", turns 2 into 3 and
    // gives "btn13.png".
    return folder + "/" + base.Left(base.length() - 1) + wxString::Format("%d", number + offset) +
           "." + ext;
}

void CToggleBtnSetDlg::FillFromSeries(wxFilePicker* picker, const wxString& chosen, int offset)
{
    if (!picker->GetPath().empty())
        return;
    const wxString candidate = SeriesCandidate(chosen, offset);
    if (!candidate.empty() && wxFileName::FileExists(candidate))
        picker->SetPath(candidate);
}

// The folder is stored at once and not on OK, so it stays remembered after Cancel. The open
// pickers get it too, because InitDialog gave them their folder only once.
void CToggleBtnSetDlg::RememberFolder(const wxString& path)
{
    const wxString folder = wxPathOnly(path);
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_BUTTON] = folder;
    for (wxFilePicker* picker : {m_pNormalPicker, m_pOverPicker, m_pDownPicker})
        picker->m_strInitialDir = folder;
}

void CToggleBtnSetDlg::OnColorRadioButton(wxCommandEvent&)
{
    m_bIsColor = true;
    EnableForMode();
}

void CToggleBtnSetDlg::OnImageRadioButton(wxCommandEvent&)
{
    m_bIsColor = false;
    EnableForMode();
}

void CToggleBtnSetDlg::OnNormalFileChanged(wxFileDirPickerEvent& event)
{
    const wxString path = event.GetPath();
    if (path.empty())
        return;
    RememberFolder(path);
    // A picture already chosen for another state is never replaced.
    FillFromSeries(m_pOverPicker, path, 1);
    // Offsets count from the normal picture: choosing "btn1.png" offers "btn2.png" for over and
    // "btn3.png" for down. Each is looked up by itself, so a missing second file does not stop the
    // third.
    FillFromSeries(m_pDownPicker, path, 2);
}

void CToggleBtnSetDlg::OnOverFileChanged(wxFileDirPickerEvent& event)
{
    const wxString path = event.GetPath();
    if (path.empty())
        return;
    RememberFolder(path);
    // The down picture follows the over picture directly, hence offset 1: "btn2.png" leads to
    // "btn3.png". The normal picker is left alone.
    FillFromSeries(m_pDownPicker, path, 1);
}

void CToggleBtnSetDlg::OnDownFileChanged(wxFileDirPickerEvent& event)
{
    if (!event.GetPath().empty())
        RememberFolder(event.GetPath());
}

void CToggleBtnSetDlg::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Other keys are skipped so that the default handling, such as moving on with Tab, still
    // works.
    if (key != WXK_BACK && key != WXK_DELETE)
    {
        event.Skip();
        return;
    }
    if (m_pHintText->IsEmpty())
        return;
    m_pHintText->ChangeValue(wxString());
    // Text and picture path are both cleared, since the field shows only one of them. The other
    // values of m_Tooltip stay.
    m_Tooltip.m_strHint.clear();
    m_Tooltip.m_strImage.clear();
}

void CToggleBtnSetDlg::OnCusBtnHint(wxCommandEvent&)
{
    // The hint dialog works on a copy, so cancelling it leaves m_Tooltip and the shown text
    // unchanged.
    Tooltip hint = m_Tooltip;
    CTooltipSetDlg dialog(this, hint);
    dialog.CentreOnScreen();
    if (dialog.ShowModal() == wxID_OK)
        SetTooltip(dialog.m_Tooltip);
}

void CToggleBtnSetDlg::OnCusBtnText(wxCommandEvent&)
{
    wxFontSetDialog dialog(this, 10004, _("Font"), wxDefaultPosition, wxSize(400, 300),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                               wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    dialog.CentreOnScreen();
    // The font travels in a Tooltip record. It is handed over before ShowModal and taken back only
    // on OK.
    dialog.m_Tooltip = m_TextFont;
    if (dialog.ShowModal() == wxID_OK)
        m_TextFont = dialog.m_Tooltip;
}

void CToggleBtnSetDlg::OnOK(wxCommandEvent&)
{
    // A refused check or transfer leaves the dialog open with the user's entries. After a
    // successful transfer the path members hold what the pickers show.
    if (!Validate() || !TransferDataFromWindow())
        return;
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void CToggleBtnSetDlg::OnCancel(wxCommandEvent&)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}
