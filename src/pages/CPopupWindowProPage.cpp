/*
 * Shows the selected popup window in a panel and writes edits back to it. A notification reaches
 * OnUpdate, Load copies the window into the page's members, and the controls' validators carry
 * those to the screen. In the other direction the handlers call Validate, which brings the
 * controls back into the members, fills a clone of the window and submits a command if the clone
 * differs. The anchor picker has no member of its own, so Load and Validate copy its value by
 * hand. Load has to run before an edit is applied, as Validate writes all these values and not
 * just the edited one.
 */
#include "pages/CPopupWindowProPage.h"

#include "actions/xpm/btn_opt.xpm"
#include "editor/CModifyPopupWinProCmd.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CWidgetProPage.h"
#include "pages/WindowPageSupport.h"
#include "pages/xpm/MainWindow32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <memory>

// Creating the class by name uses the default constructor, which makes no window; Create has to
// follow before the page can be used.
wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowProPage, wxPanel);

namespace
{
// Smallest width and height the page applies; the position has no such limit.
const int kMinPopupSize = 10;
// Wide enough for four digits in the toolkit's text fields, which pad their text.
const int kPopupFieldWidth = 48;

// Null without a project or without its set of popup windows; callers treat null as nothing to
// edit.
CPopupWindowModel* SelectedWindow(const QuillmereDoc* doc)
{
    if (!doc || !doc->m_pPopupWindowSetModel)
        return nullptr;
    return doc->m_pPopupWindowSetModel->GetSelectPopupWindow();
}
} // namespace

CPopupWindowProPage::CPopupWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : CPopupWindowProPage()
{
    Create(parent, id, pos, size, style);
}

bool CPopupWindowProPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // The panel has to exist first, because the controls are created as its children.
    WindowPageSupport::CreatePanel(this, parent, id, pos, size, style);
    CreateControls();
    WindowPageSupport::FitPage(this);
    return true;
}

void CPopupWindowProPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 0, wxALL, 3);
    // The block is given this page's buffers; the handlers that apply its fields are this page's
    // own and are bound below.
    const CWidgetProPage::CommonControls controls = CWidgetProPage::BuildCommonBlock(
        this, left, wxBitmap(MainWindow32_xpm), wxID_ANY, &m_strName, m_strGeometry);
    m_pNameField = controls.name;
    m_pNameField->Bind(wxEVT_KILL_FOCUS, &CPopupWindowProPage::OnKillFocusEditName, this);
    for (int field = 0; field < FIELD_COUNT; ++field)
    {
        m_arrGeometry[field] = controls.geometry[field];
        m_arrGeometry[field]->Bind(wxEVT_KILL_FOCUS, &CPopupWindowProPage::OnKillFocus, this);
    }
    m_pAnchor = controls.anchor;
    m_pAnchor->Bind(wxEVT_TICTACTOE_CHANGED, &CPopupWindowProPage::OnChanged, this);

    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 0, wxALL, 3);
    auto* pickers = new wxFlexGridSizer(2, 2, 2, 2);
    right->Add(pickers, 0, wxALL, 1);
    pickers->Add(new wxStaticText(this, wxID_ANY, _("Background Color:")), 0, center, 2);
    auto* colour = new wxColourPicker(this, wxID_ANY, true, wxNullColour,
                                      wxColourValidator(&m_clrBg));
    pickers->Add(colour, 0, center, 2);
    colour->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CPopupWindowProPage::OnChanged, this);
    pickers->Add(new wxStaticText(this, wxID_ANY, _("Background Image:")), 0, center, 2);
    m_pFilePicker = new wxFilePicker(
        this, wxID_ANY, wxEmptyString, _("Open"),
        "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png", wxDefaultPosition,
        wxSize(200, -1), wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
        wxFileDirValidator(&m_strBgImage));
    pickers->Add(m_pFilePicker, 0, center, 2);
    m_pFilePicker->Bind(wxEVT_FILEPICKER_CHANGED, &CPopupWindowProPage::OnFileChanged, this);

    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(opacityRow, 0, wxALL, 1);
    opacityRow->Add(new wxStaticText(this, wxID_ANY, _("Opacity:")), 0, center, 2);
    // As on the widget pages, a typed opacity applies when the field is left.
    m_pOpacityField =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                       wxSize(kPopupFieldWidth, -1), 0,
                       wxNumberFieldValidator(&m_nOpacity).Range(0, 100));
    opacityRow->Add(m_pOpacityField, 0, center, 2);
    m_pOpacityField->Bind(wxEVT_KILL_FOCUS, &CPopupWindowProPage::OnKillFocusOpacity, this);
    m_pOpacitySlider = new wxSliderButton(this, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                          wxDefaultPosition, wxSize(15, 20));
    m_pOpacitySlider->setBuddy(m_pOpacityField);
    // The limits repeat the 0 to 100 of the field's validator, so the two have to be changed
    // together.
    m_pOpacitySlider->setMaxRange(100);
    m_pOpacitySlider->setMinRange(0);
    // The page itself is told of the slider's release, in OperateComplete.
    m_pOpacitySlider->m_pCallback = this;
    m_pOpacitySlider->m_nCallbackId = 0;
    opacityRow->Add(m_pOpacitySlider, 0, center, 2);

    m_pHideBox = new wxCheckBox(this, wxID_ANY, _("Hide Popup Window Initially"),
                                wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_bInitialHide));
    // Agrees with the default of m_bInitialHide until Load brings in a window's own setting.
    m_pHideBox->SetValue(true);
    right->Add(m_pHideBox, 0, wxALL, 3);
    m_pHideBox->Bind(wxEVT_CHECKBOX, &CPopupWindowProPage::OnChanged, this);
}

void CPopupWindowProPage::OnUpdate(Event_Type event)
{
    // A hidden page drops the event instead of keeping it for later, so it needs a fresh
    // notification once it is shown.
    if (!IsShown())
        return;
    if (event != EVENT_POPUP_WINDOW_ACTIVE && event != EVENT_POPUP_SELECTED &&
        event != EVENT_POPUP_CHANGED && event != EVENT_WINDOW_PROPERTIES &&
        event != EVENT_WIDGET_CHANGED)
        return;
    // With nothing selected the page keeps its last values, and Validate then refuses to apply
    // them.
    if (const CPopupWindowModel* window = SelectedWindow(QuillmereDoc::GetCurrent()))
        Load(*window);
}

// Fills the buffers first and calls InitDialog last, since that is what makes the validators copy
// the buffers into the controls; a value set after it would not show.
void CPopupWindowProPage::Load(const CPopupWindowModel& window)
{
    m_strName = window.m_strName;
    m_strGeometry[FIELD_X] = wxString::Format("%d", window.m_nX);
    m_strGeometry[FIELD_Y] = wxString::Format("%d", window.m_nY);
    m_strGeometry[FIELD_W] = wxString::Format("%d", window.m_nWinWidth);
    m_strGeometry[FIELD_H] = wxString::Format("%d", window.m_nWinHeight);
    // OnKillFocus compares the typed numbers with this rectangle, so leaving an unchanged field
    // applies nothing.
    m_rectRemembered = wxRect(window.m_nX, window.m_nY, window.m_nWinWidth, window.m_nWinHeight);
    m_clrBg = window.m_clrBg;
    m_strBgImage = window.m_strBgImage;
    m_nOpacity = window.m_nAlpha;
    m_bInitialHide = window.m_bInitialHide;
    // The picker is set directly, so it has to be repainted here; InitDialog is relied on for the
    // buffered controls.
    m_pAnchor->m_nSelected = window.m_nAnchor;
    m_pAnchor->Refresh();
    m_pFilePicker->m_strInitialDir = Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE];
    InitDialog();
}

wxRect CPopupWindowProPage::ParsedRect() const
{
    // Works on the buffers, not on the controls, so a transfer has to come first. Only the size is
    // limited: x 300, y 20, width 5 and height 40 give 300, 20, 10 and 40.
    return wxRect(CWidgetProPage::ParseLeadingInt(m_strGeometry[FIELD_X]),
                  CWidgetProPage::ParseLeadingInt(m_strGeometry[FIELD_Y]),
                  std::max(kMinPopupSize, CWidgetProPage::ParseLeadingInt(m_strGeometry[FIELD_W])),
                  std::max(kMinPopupSize, CWidgetProPage::ParseLeadingInt(m_strGeometry[FIELD_H])));
}

void CPopupWindowProPage::OperateComplete(int, int)
{
    // Both arguments can be ignored: the page has a single slider, and Validate picks the opacity
    // up from the field.
    Validate();
}

bool CPopupWindowProPage::Validate()
{
    // The base version is called by its full name, as a plain call would recurse into this
    // override. The buffers are filled here only after the controls passed their checks.
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* live = SelectedWindow(doc);
    if (!live || !doc->GetCommandProcessor())
        return false;

    // A copy of the window, so that what the page does not show keeps its value.
    std::unique_ptr<CPopupWindowModel> scratch = live->Clone();
    scratch->m_strName = m_strName;
    // The size limit is applied here, so a typed width of 5 reaches the copy as 10.
    const wxRect rect = ParsedRect();
    scratch->m_nX = rect.x;
    scratch->m_nY = rect.y;
    scratch->m_nWinWidth = rect.width;
    scratch->m_nWinHeight = rect.height;
    scratch->m_clrBg = m_clrBg;
    scratch->m_nAlpha = m_nOpacity;
    // An emptied field clears the picture without asking StoredPath; any other path goes through
    // it together with the window's present one.
    scratch->m_strBgImage =
        m_strBgImage.empty()
            ? wxString()
            : CWidgetProPage::StoredPath(doc->m_strPopupWindowDir, m_strBgImage,
                                         live->m_strBgImage);
    scratch->m_bInitialHide = m_bInitialHide;
    scratch->m_nAnchor = m_pAnchor->m_nSelected;

    // Comparing first keeps steps that change nothing out of the undo history. The command
    // processor takes over the command, but the copy stays with this function and is deleted on
    // return, so the command must not hold on to its pointer.
    if (*live != *scratch)
    {
        // The command reloads this page through its window-properties notification.
        doc->GetCommandProcessor()->Submit(new CModifyPopupWinProCmd(live, scratch.get()), true);
        doc->Modify(true);
        Singleton<QMSubject>::Get()->Notify(this, EVENT_POPUP_CHANGED);
    }
    else
    {
        // A path the window did not take goes back to the window's own.
        Load(*live);
    }
    return true;
}

void CPopupWindowProPage::RevertName(const CPopupWindowModel& window)
{
    // ChangeValue sends no text event, unlike SetValue. The focus goes back to the field with the
    // caret at the end, ready for another name.
    m_pNameField->ChangeValue(window.m_strName);
    m_pNameField->SetFocus();
    m_pNameField->SetInsertionPointEnd();
}

void CPopupWindowProPage::OnKillFocusEditName(wxFocusEvent& event)
{
    // The text control needs the event as well to finish its own focus handling, hence Skip in
    // each of the focus handlers.
    event.Skip();
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* live = SelectedWindow(doc);
    if (!live)
        return;
    // Read from the control, because m_strName does not have the typed text until the next
    // transfer. The name is tested here since Validate itself checks neither for an empty nor for
    // a taken one.
    const wxString name = m_pNameField->GetValue();
    if (name.empty())
        wxMessageBox(_("You must type a name."), _("Lumidrax Quillmere"),
                     wxOK | wxICON_INFORMATION, nullptr);
    else if (doc->GlobalHaveSpecifyName(name, live))
        ProjectListSupport::ShowNameTaken(nullptr, name);
    else
    {
        // The command moves the window's references along with its name.
        Validate();
        // Returning here keeps an accepted name away from RevertName, which serves both refusals
        // above.
        return;
    }
    RevertName(*live);
}

void CPopupWindowProPage::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // ParsedRect reads the buffers, which still hold the old numbers until this transfer.
    TransferDataFromWindow();
    if (ParsedRect() != m_rectRemembered)
        Validate();
}

void CPopupWindowProPage::OnChanged(wxCommandEvent&)
{
    // These controls change in one step, so there is no half-typed value to wait for as in the
    // text fields.
    Validate();
}

void CPopupWindowProPage::OnFileChanged(wxFileDirPickerEvent& event)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CPopupWindowModel* live = SelectedWindow(doc);
    if (!live)
        return;
    // An empty path skips the adoption and goes on to Validate, which clears the window's picture.
    const wxString path = event.GetPath();
    if (!path.empty())
    {
        wxString stored;
        if (!CWidgetProPage::AdoptFile(doc->m_strPopupWindowDir, path, stored))
        {
            // Nothing was copied: the picker shows what the window has.
            m_pFilePicker->SetPath(live->m_strBgImage);
            return;
        }
        // The picker has to show the stored path before Validate runs, as the path is read back
        // from the picker.
        m_pFilePicker->SetPath(stored);
    }
    // Remembers the folder the file was picked from, not the one it is stored in: /pics/sky/a.png
    // leaves /pics/sky. It is set before Validate because the reload that follows hands it to the
    // picker as its starting folder.
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE] = wxPathOnly(path);
    Validate();
}

void CPopupWindowProPage::OnKillFocusOpacity(wxFocusEvent& event)
{
    event.Skip();
    // No comparison is needed beforehand: if nothing differs, Validate submits no command and just
    // reloads the page.
    Validate();
}
