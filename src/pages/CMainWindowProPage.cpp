/*
 * Edits the main window's size, background, title and image through buffer members that validators
 * copy to and from the controls. Load goes from model to buffer to controls; Validate and OnOK go
 * the other way, with TypedSize and StoredBgImage turning raw entries into values to store. As a
 * property panel, the edit handlers call Validate, which submits a command when something differs,
 * and OnUpdate brings the result back. As a settings dialog, the page ignores notifications and
 * OnOK writes the model directly. m_nDlgType picks between the two and must be set before the
 * controls are built.
 */
#include "pages/CMainWindowProPage.h"

#include "editor/CModifyMainWinProCmd.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CWidgetProPage.h"
#include "pages/xpm/MainWindow32.xpm"
#include "pages/xpm/lock.xpm"
#include "pages/xpm/unlock.xpm"
#include "pages/WindowPageSupport.h"
#include "prefs/Config.h"
#include "prefs/SettingDlgSupport.h"
#include "widgets/CSceneViewerCtrl.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxToggleBitmap.h"

#include <wx/button.h>
#include <wx/cmdproc.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <climits>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CMainWindowProPage, wxPanel);

wxBEGIN_EVENT_TABLE(CMainWindowProPage, wxPanel)
    EVT_CHECKBOX(wxID_ANY, CMainWindowProPage::OnLock)
wxEND_EVENT_TABLE()

namespace
{
const int kMinSize = 10;
const int kCenter = wxALIGN_CENTER_VERTICAL | wxALL;

CMainWindowModel* MainWindow(const QuillmereDoc* doc)
{
    return doc ? doc->m_pMainWindowModel.get() : nullptr;
}

// A size field's number; -1 when it holds none.
int ReadSize(const wxString& text)
{
    return CWidgetProPage::ParseLeadingInt(text);
}

// Cuts off the fraction and caps at INT_MAX, because converting a double beyond the range of int
// is undefined. 533.9 gives 533, while 3000000000.0 gives INT_MAX; a very small ratio under the
// lock can produce such quotients.
int Truncated(double value)
{
    return value >= INT_MAX ? INT_MAX : static_cast<int>(value);
}

} // namespace

using WindowPageSupport::AddLabel;

CMainWindowProPage::CMainWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style, int dlgType)
    : CMainWindowProPage()
{
    Create(parent, id, pos, size, style, dlgType);
}

bool CMainWindowProPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                const wxSize& size, long style, int dlgType)
{
    // Stored before anything is built: the choice of layout below and the validators in
    // CreateSizeField both read it.
    m_nDlgType = dlgType;
    // Validation and data transfer must also reach controls nested in others, and command events
    // of the children are not passed on to the page's parent.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, pos, size, style, "panel");
    if (m_nDlgType == DLG_PROPERTY_PANEL)
        CreateControls();
    else
        CreateControlsForDlg();
    m_pTopSizer->SetSizeHints(this);
    return true;
}

wxTextCtrl* CMainWindowProPage::CreateSizeField(wxString* value, const wxString& label)
{
    // The settings dialog refuses on OK what the property page sets back when left.
    const wxNumberFieldValidator number =
        m_nDlgType == DLG_SETTINGS
            ? SettingDlgSupport::RefusingNumber(label, wxNumberFieldValidator::WHOLE, value)
            : wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, value);
    auto* field = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, -1),
                                 wxBORDER_SUNKEN, number);
    FieldWidth::ShowWhole(field, {FieldWidth::kWidestPositive});
    field->Bind(wxEVT_KILL_FOCUS, &CMainWindowProPage::OnKillFocus, this);
    return field;
}

// The caller supplies the sizers, so both layouts can place the same controls differently. Colour
// and title go as label and control pairs into a two-column grid, so the order of the Add calls
// decides the cells.
void CMainWindowProPage::CreateSharedControls(wxWindow* page, wxSizer* colourTitle,
                                              wxSizer* fitRow, wxSizer* fixCell)
{
    AddLabel(page, colourTitle, _("Background Color:"));
    m_pColourPicker = new wxColourPicker(this, wxID_ANY, false, *wxWHITE,
                                         wxColourValidator(&m_clrBg));
    colourTitle->Add(m_pColourPicker, 0, kCenter, 2);
    m_pColourPicker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CMainWindowProPage::OnColourChanged,
                          this);
    AddLabel(page, colourTitle, _("Virtual Tour Title:"));
    m_pTitleField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxSize(200, -1), 0, wxGenericValidator(&m_strTitle));
    colourTitle->Add(m_pTitleField, 0, kCenter, 2);
    m_pTitleField->Bind(wxEVT_KILL_FOCUS, &CMainWindowProPage::OnKillFocus, this);

    // wxRB_GROUP starts a group that the next radio button joins, so the two must be created in
    // this order with no other radio button between them. Only this one carries a validator:
    // m_bFullScreen is true when it is chosen, and Load sets the other by hand.
    m_pFitButton = new wxRadioButton(this, wxID_ANY, _("Scale to Browser Window"),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                                     wxGenericValidator(&m_bFullScreen));
    fitRow->Add(m_pFitButton, 0, kCenter, 2);
    m_pFitButton->Bind(wxEVT_RADIOBUTTON, &CMainWindowProPage::OnFitSize, this);
    m_pFixButton = new wxRadioButton(this, wxID_ANY, _("Specified Size"));
    fixCell->Add(m_pFixButton, 0, kCenter, 2);
    m_pFixButton->Bind(wxEVT_RADIOBUTTON, &CMainWindowProPage::OnFixSize, this);
}

void CMainWindowProPage::CreateControls()
{
    m_pTopSizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_pTopSizer);

    auto* left = new wxBoxSizer(wxVERTICAL);
    m_pTopSizer->Add(left, 0, wxALL, 3);
    m_pNameField = WindowPageSupport::AddIdentity(this, left, wxBitmap(MainWindow32_xpm),
                                                  wxGenericValidator(&m_strName));
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(sizeRow, 0, wxALL, 2);
    auto* sizeGrid = new wxFlexGridSizer(2, 2, 2, 2);
    sizeRow->Add(sizeGrid, 0, wxALIGN_CENTER_VERTICAL);
    m_pWLabel = AddLabel(this, sizeGrid, "W:");
    m_pWidthField = CreateSizeField(&m_strWidth, _("Width:"));
    sizeGrid->Add(m_pWidthField, 0, wxALIGN_CENTER_VERTICAL);
    m_pHLabel = AddLabel(this, sizeGrid, "H:");
    m_pHeightField = CreateSizeField(&m_strHeight, _("Height:"));
    sizeGrid->Add(m_pHeightField, 0, wxALIGN_CENTER_VERTICAL);
    m_pLockToggle = new wxToggleBitmap(this, wxID_ANY, wxBitmap(unlock_xpm), wxBitmap(lock_xpm));
    sizeRow->Add(m_pLockToggle, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    WindowPageSupport::AddColumnLine(this, m_pTopSizer);

    auto* modes = new wxFlexGridSizer(2, 2, 2, 2);
    m_pTopSizer->Add(modes, 0, wxALL, 3);
    AddLabel(this, modes, _("Window Size:"));
    auto* fitRow = new wxBoxSizer(wxHORIZONTAL);
    modes->Add(fitRow);
    modes->Add(0, 10);
    auto* fixCell = new wxBoxSizer(wxHORIZONTAL);
    modes->Add(fixCell);
    WindowPageSupport::AddColumnLine(this, m_pTopSizer);

    auto* right = new wxFlexGridSizer(3, 2, 2, 2);
    right->AddGrowableCol(1);
    right->AddGrowableRow(0);
    m_pTopSizer->Add(right, 0, wxALL, 3);
    CreateSharedControls(this, right, fitRow, fixCell);
    m_pBgImageLabel = AddLabel(this, right, _("Background Image:"));
    m_pFilePicker = new wxFilePicker(
        this, wxID_ANY, wxEmptyString, _("Open"),
        "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png", wxDefaultPosition,
        wxSize(200, -1), wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
        wxFileDirValidator(&m_strBgImage));
    right->Add(m_pFilePicker, 0, kCenter, 2);
    m_pFilePicker->Bind(wxEVT_FILEPICKER_CHANGED, &CMainWindowProPage::OnFileChanged, this);
}

// Builds no name field, lock toggle or image picker, so those pointers stay null in this form.
// That is why Load and ShowBgImageRow test them before use.
void CMainWindowProPage::CreateControlsForDlg()
{
    m_pTopSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_pTopSizer);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_pTopSizer->Add(row, 0, wxALL, 15);
    auto* settings = new wxBoxSizer(wxVERTICAL);
    row->Add(settings, 0);
    auto* colourTitle = new wxFlexGridSizer(2, 2, 2, 2);
    settings->Add(colourTitle);
    settings->Add(0, 15);
    auto* modes = new wxFlexGridSizer(2, 2, 2, 2);
    settings->Add(modes);
    AddLabel(this, modes, _("Window Size:       "));
    auto* fitRow = new wxBoxSizer(wxHORIZONTAL);
    modes->Add(fitRow);
    modes->AddSpacer(0);
    auto* sizeGrid = new wxFlexGridSizer(2, 3, 2, 2);
    modes->Add(sizeGrid);
    auto* fixCell = new wxBoxSizer(wxHORIZONTAL);
    sizeGrid->Add(fixCell);
    // Created before the width and height fields, because the tab order follows the order of
    // creation.
    CreateSharedControls(this, colourTitle, fitRow, fixCell);
    m_pWLabel = AddLabel(this, sizeGrid, "W:");
    m_pWidthField = CreateSizeField(&m_strWidth, _("Width:"));
    sizeGrid->Add(m_pWidthField, 0, wxALIGN_CENTER_VERTICAL);
    sizeGrid->AddSpacer(0);
    m_pHLabel = AddLabel(this, sizeGrid, "H:");
    m_pHeightField = CreateSizeField(&m_strHeight, _("Height:"));
    sizeGrid->Add(m_pHeightField, 0, wxALIGN_CENTER_VERTICAL);

    m_pPreview = new wxStaticPicture(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                     wxSize(251, 172), wxBORDER_SUNKEN, "StaticPicture");
    m_pPreview->SetBackgroundColour(*wxWHITE);
    row->Add(m_pPreview, 0, wxLEFT, 15);

    auto* ok = new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxSize(-1, 30));
    m_pTopSizer->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 15);
    ok->SetDefault();
    // OnOK does not skip the event, so the dialog's own handling of wxID_OK stays out and a
    // refused entry leaves the dialog open.
    ok->Bind(wxEVT_BUTTON, &CMainWindowProPage::OnOK, this);
}

// The settings dialog returns early so that a notification cannot overwrite what is typed but not
// yet confirmed. The image row is set after every other event too, from the mode last held in
// m_bFullScreen.
void CMainWindowProPage::OnUpdate(Event_Type event)
{
    if (!IsShown() || m_nDlgType == DLG_SETTINGS)
        return;
    if (event == EVENT_MAIN_WINDOW_ACTIVE || event == EVENT_MAIN_WINDOW_SETTINGS ||
        event == EVENT_WINDOW_PROPERTIES || event == EVENT_SELECTION_CHANGED)
    {
        if (const CMainWindowModel* window = MainWindow(QuillmereDoc::GetCurrent()))
            Load(*window);
    }
    ShowBgImageRow(!m_bFullScreen);
}

// Fills the buffer first and calls TransferDataToWindow last, because the validators copy from the
// buffer. The name is translated for display only; Validate does not write it back.
void CMainWindowProPage::Load(const CMainWindowModel& window)
{
    m_strName = wxGetTranslation(window.m_strName);
    m_strTitle = window.m_strTitle;
    m_clrBg = window.m_clrBg;
    m_strBgImage = window.m_strBgImage;
    m_bFullScreen = window.m_bPegOrRate;
    m_strWidth = wxString::Format("%d", window.m_nWidth);
    m_strHeight = wxString::Format("%d", window.m_nHeight);
    m_pFixButton->SetValue(!m_bFullScreen);
    EnableCtrl(m_bFullScreen);
    if (m_pFilePicker)
        m_pFilePicker->m_strInitialDir =
            Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE];
    TransferDataToWindow();
}

int CMainWindowProPage::ShowModal()
{
    const CMainWindowModel* window = MainWindow(QuillmereDoc::GetCurrent());
    if (!window)
        return 0;
    Load(*window);
    return 1;
}

void CMainWindowProPage::ShowBgImageRow(bool show)
{
    if (!m_pBgImageLabel)
        return;
    m_pBgImageLabel->Show(show);
    m_pFilePicker->Show(show);
    m_pTopSizer->Layout();
    m_pTopSizer->SetSizeHints(this);
}

// Width and height can be typed only at a specified size. The preview exists only in the settings
// dialog, so the panel returns before a picture is looked up.
void CMainWindowProPage::EnableCtrl(bool fullScreen)
{
    m_pWLabel->Enable(!fullScreen);
    m_pHLabel->Enable(!fullScreen);
    m_pWidthField->Enable(!fullScreen);
    m_pHeightField->Enable(!fullScreen);
    if (!m_pPreview)
        return;
    const wxString file =
        Config::GetAppDir() + "resource/" + (fullScreen ? "fullscreen.jpg" : "specified.jpg");
    wxLogNull quiet; // a missing preview keeps what the picture showed
    wxImage picture;
    if (wxFileExists(file) && picture.LoadFile(file, wxBITMAP_TYPE_ANY))
        m_pPreview->SetBitmap(wxBitmap(picture));
}

// Reads the buffer, not the controls, so a transfer must come first. Unlocked, each side stands
// alone: a field without a number reads as -1 and ends as 10. Locked, the side that differs from
// the live size leads and the other is computed; when both differ, the width wins. At ratio 2 over
// a stored 800 by 400, a typed width of 500 gives 500 by 250, and a typed height of 100 gives 200
// by 100.
wxSize CMainWindowProPage::TypedSize(const CMainWindowModel& live) const
{
    int width = ReadSize(m_strWidth);
    int height = ReadSize(m_strHeight);
    if (m_bLock)
    {
        // A field without a number is no new size to follow.
        int computed = 1;
        // computed stays 1 when neither side changed, which keeps the fallback below from running.
        if (width >= 0 && width != live.m_nWidth)
            computed = height = Truncated(static_cast<unsigned>(width) / m_fRatio);
        else if (height >= 0 && height != live.m_nHeight)
            computed = width = Truncated(static_cast<unsigned>(height) * m_fRatio);
        // The computed side was cut to 0. With ratio 10 and a typed width of 5, 0.5 becomes 0, so
        // the pair restarts at 10 by 1 and the lower bound then makes it 10 by 10.
        if (computed <= 0)
        {
            width = Truncated(m_fRatio);
            height = 1;
        }
    }
    // The lower bound comes last and may break the ratio.
    return wxSize(std::max(kMinSize, width), std::max(kMinSize, height));
}

wxString CMainWindowProPage::StoredBgImage(const QuillmereDoc& doc) const
{
    if (m_strBgImage.empty())
        return wxString();
    return CWidgetProPage::StoredPath(doc.m_strMainWindowDir, m_strBgImage,
                                      doc.m_pMainWindowModel->m_strBgImage);
}

bool CMainWindowProPage::Validate()
{
    if (m_nDlgType == DLG_SETTINGS)
    {
        // The settings dialog writes the window on OK only, where its numbers are judged;
        // the mode becomes the default of the next new project at once.
        TransferDataFromWindow();
        if (MainWindow(QuillmereDoc::GetCurrent()))
            Singleton<Config>::Get()->MainWinModelSize = m_bFullScreen;
        return false;
    }
    // The validators check the entries before the transfer copies them, so an entry refused by the
    // check leaves buffer and model as they were.
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMainWindowModel* live = MainWindow(doc);
    if (!live)
        return false;
    // A copy of the window, so that its name and what the page does not show stay.
    std::unique_ptr<CMainWindowModel> scratch = live->Clone();
    const wxSize size = TypedSize(*live);
    scratch->m_nWidth = size.x;
    scratch->m_nHeight = size.y;
    scratch->m_clrBg = m_clrBg;
    scratch->m_strTitle = m_strTitle;
    scratch->m_bPegOrRate = m_bFullScreen;
    scratch->m_strBgImage = StoredBgImage(*doc);
    // Compared as a whole, so that leaving an unchanged field adds no step to the undo history.
    if (*live != *scratch)
    {
        // On the window's own history, also when a field loses the focus to another
        // editor's tab. The command reloads this page through its notification.
        live->m_pCommandProcessor->Submit(new CModifyMainWinProCmd(live, scratch.get()), true);
        doc->Modify(true);
    }
    else
    {
        // The fields show what is stored.
        Load(*live);
    }
    return true;
}

// Takes the ratio once, at the moment of locking, and TypedSize uses it until the next lock.
// Unlocking leaves m_fRatio in place, where TypedSize does not read it while m_bLock is false.
void CMainWindowProPage::OnLock(wxCommandEvent& event)
{
    // The toggle's second picture, the closed padlock, is its state 0.
    m_bLock = event.GetInt() == 0;
    if (m_bLock)
    {
        // The ratio comes from what the fields show now, so the buffer is refreshed first; 800 and
        // 400 give 2.
        TransferDataFromWindow();
        double width = 0;
        double height = 0;
        if (!m_strWidth.ToCDouble(&width) || !m_strHeight.ToCDouble(&height) || width <= 0 ||
            height <= 0)
        {
            // No ratio from the fields: the stored size gives one that is finite and
            // not 0.
            const CMainWindowModel* live = MainWindow(QuillmereDoc::GetCurrent());
            width = live ? std::max(live->m_nWidth, kMinSize) : kMinSize;
            height = live ? std::max(live->m_nHeight, kMinSize) : kMinSize;
        }
        m_fRatio = width / height;
        TransferDataToWindow();
    }
    Validate();
}

// The order matters: Validate copies the radio buttons into m_bFullScreen, which SetFullScreen
// then reads. The dialog stops after Validate, so the scene viewer is not touched until OK.
void CMainWindowProPage::OnFitSize(wxCommandEvent& event)
{
    if (!event.IsChecked())
        return;
    EnableCtrl(true);
    Validate();
    if (m_nDlgType == DLG_PROPERTY_PANEL)
    {
        SetFullScreen();
        ShowBgImageRow(false);
    }
}

void CMainWindowProPage::OnFixSize(wxCommandEvent& event)
{
    if (!event.IsChecked())
        return;
    EnableCtrl(false);
    Validate();
    if (m_nDlgType == DLG_PROPERTY_PANEL)
    {
        SetFullScreen();
        ShowBgImageRow(true);
    }
}

// Finds a scene viewer widget through the project and does nothing when there is none. The viewer
// is written directly here, not through the command that Validate submits.
void CMainWindowProPage::SetFullScreen()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    int index = 0;
    CWidget* found = nullptr;
    if (!doc || !doc->GlobalHaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER, index, &found))
        return;
    auto* viewer = dynamic_cast<CSceneViewerCtrl*>(found);
    if (!viewer)
        return;
    if (!m_bFullScreen)
    {
        viewer->m_nNormalWidth = 400;
        viewer->m_nNormalHeight = 300;
    }
    viewer->SetRectFullScreen();
}

void CMainWindowProPage::OnKillFocus(wxFocusEvent& event)
{
    // wxWidgets needs focus events passed on, or the native control may not complete its own focus
    // handling.
    event.Skip();
    Validate();
}

void CMainWindowProPage::OnColourChanged(wxCommandEvent&)
{
    Validate();
}

void CMainWindowProPage::OnFileChanged(wxFileDirPickerEvent& event)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CMainWindowModel* live = MainWindow(doc);
    if (!live)
        return;
    const wxString path = event.GetPath();
    // An empty path clears the image: no file is adopted, and StoredBgImage later returns an empty
    // string.
    if (!path.empty())
    {
        wxString stored;
        if (!CWidgetProPage::AdoptFile(doc->m_strMainWindowDir, path, stored))
        {
            // Nothing was copied: the picker shows what the window has.
            m_pFilePicker->SetPath(live->m_strBgImage);
            return;
        }
        // Validate reads the path back from the picker, so the adopted name has to be there first.
        m_pFilePicker->SetPath(stored);
    }
    // The folder the user picked from, not that of the adopted file; Load hands it to the picker
    // as its starting folder.
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE] = wxPathOnly(path);
    Validate();
}

void CMainWindowProPage::OnOK(wxCommandEvent&)
{
    wxLogWarning("main window pro page Ok ");
    // The base class version is called by name, because this page's own Validate returns false in
    // the dialog without checking the entries.
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMainWindowModel* live = MainWindow(doc);
    if (!live)
        return;
    // Written at once, without an undo step: these are the new project's first settings.
    const wxSize size = TypedSize(*live);
    live->m_nWidth = size.x;
    live->m_nHeight = size.y;
    live->m_clrBg = m_clrBg;
    live->m_strTitle = m_strTitle;
    live->m_strBgImage = StoredBgImage(*doc);
    live->m_bPegOrRate = m_bFullScreen;
    live->ShareSize(*doc->m_pLoadingWindowModel, *doc->m_pPopupWindowSetModel);
    doc->Modify(true);
    SetFullScreen();
    // Sent once the model and the viewer are written, so observers that read them see the final
    // state; this page ignores both events in the dialog.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_SETTINGS);
    if (auto* dialog = wxDynamicCast(GetParent(), wxDialog))
        SettingDlgSupport::EndWith(dialog, wxID_OK);
}
