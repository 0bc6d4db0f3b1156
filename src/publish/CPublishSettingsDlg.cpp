/*
 * Lets the user edit the current project's publish settings on a notebook whose Flash VR and Html5
 * pages come and go with the ticked formats. Values travel from the model to the dialog's members
 * in InitDialog, then to the controls through validators, and back the same way in SaveData2Model.
 * Until that save the edits stay in the members and controls, so cancelling drops them; the JPEG
 * quality picked in the compression dialog is the exception and is stored at once. The pages must
 * exist before InitDialog runs, as it sets several controls directly.
 */
#include "publish/CPublishSettingsDlg.h"

#include "actions/CActLinkURLDlg.h"
#include "actions/CLinkURLBehavior.h"
#include "dialogs/CMultiLanguage.h"
#include "dialogs/PromptUserDlg.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "prefs/SettingDlgSupport.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "prefs/xpm/NextTour.xpm"
#include "publish/CPublishSettingModel.h"
#include "publish/JPEGCompressionSettings.h"
#include "wxWidgetsEx/wxDirPicker.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>

namespace
{
const wxColour kPageColour(235, 233, 237);
// The grid has this many rows. Entries beyond them wait in m_moreMenuItems and are put back on
// saving, so raising this number needs no other change.
const int kMenuRows = 3;

wxString wxIntToStr(int value)
{
    return wxString::Format("%d", value);
}

// Names that become file and folder names refuse these characters as they are typed.
wxTextFieldValidator NameValidator(wxString* value)
{
    wxTextFieldValidator validator(wxFILTER_EXCLUDE_CHAR_LIST, value);
    // The list holds both slashes and the colon, so a name cannot turn into a path, and the full
    // stop, so it cannot carry an extension. Spaces and underscores are allowed.
    validator.SetCharExcludes(",./\\:*?&~`!@#$%^&()-+=;\"<>|");
    return validator;
}

// Takes a copy because Trim changes the string in place; the caller's text keeps its spaces.
bool IsBlank(wxString text)
{
    return text.Trim(true).Trim(false).empty();
}

// The recursive flag lets the validator transfers descend into windows nested in the page. The
// notebook given as parent owns the page.
wxPanel* NewPage(wxNotebook* book)
{
    auto* page = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxBORDER_NONE);
    page->SetBackgroundColour(kPageColour);
    page->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    return page;
}

wxStaticText* Label(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_STATIC, text);
}

// A whole decimal number from 0 to 100, nothing else.
bool ReadQuality(const wxString& text, int& quality)
{
    // IsNumber accepts a leading sign, so signs are refused separately, and a digit string too
    // long for a long fails in ToLong. "0", "85" and "100" pass; "", "+85", "85.5" and "101" fail
    // and leave `quality` untouched.
    long value = 0;
    if (text.empty() || !text.IsNumber() || text.StartsWith("-") || text.StartsWith("+") ||
        !text.ToLong(&value) || value > 100)
        return false;
    quality = static_cast<int>(value);
    return true;
}
} // namespace

// A replaceable function object, so the action that opens a folder can be swapped without touching
// the dialog; the default starts the file explorer.
std::function<void(const wxString&)> CPublishSettingsDlg::sm_OpenFolder =
    [](const wxString& folder) { FileUtilities::ExploreFolder(folder); };

// Creating the dialog by class name uses the default constructor, which runs Init alone; Create
// must then follow before the dialog is used.
wxIMPLEMENT_DYNAMIC_CLASS(CPublishSettingsDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CPublishSettingsDlg, wxDialog)
    EVT_BUTTON(wxID_OK, CPublishSettingsDlg::OnPublish)
    EVT_BUTTON(wxID_APPLY, CPublishSettingsDlg::OnSave)
    EVT_DIRPICKER_CHANGED(CPublishSettingsDlg::ID_OUTPUT_DIR, CPublishSettingsDlg::OnUpdatedBtn)
wxEND_EVENT_TABLE()

CPublishSettingsDlg::CPublishSettingsDlg()
{
    Init();
}

CPublishSettingsDlg::CPublishSettingsDlg(wxWindow* parent, int id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

CPublishSettingsDlg::~CPublishSettingsDlg() = default;

// Runs before any control exists. With m_bInitialised false, text events sent while the controls
// are built and filled do not make ApplyButtonRule look at fields that are not ready.
void CPublishSettingsDlg::Init()
{
    m_pNextTour.reset();
    m_bInitialised = false;
}

// The extra style is set before the window is made, and the controls come before the sizing, since
// SetSizeHints takes both the fitting size and the minimum size from the finished sizer.
bool CPublishSettingsDlg::Create(wxWindow* parent, int id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Null when no project is open or it has no publish settings, so callers check it. The document
// keeps ownership; the pointer is fetched anew for each use rather than stored.
CPublishSettingModel* CPublishSettingsDlg::Settings() const
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    return doc ? doc->m_pPublishSettingModel.get() : nullptr;
}

// Format and General are built in every case, the other two pages and the button row only for a
// project with settings. Windows belong to their parents and sizers to the window they are set on,
// so nothing here is deleted by hand.
void CPublishSettingsDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_pNotebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    top->Add(m_pNotebook, 1, wxEXPAND | wxALL, 5);
    m_pFormatPnl = CreateFormatPnl(m_pNotebook);
    m_pNotebook->AddPage(m_pFormatPnl, _("Format"));
    m_pGeneralPnl = CreateGeneralPnl(m_pNotebook);
    m_pNotebook->AddPage(m_pGeneralPnl, _("General"));

    const CPublishSettingModel* settings = Settings();
    if (!settings)
        return;
    // InitDialog has not run yet, but the choice of pages below already needs the format flags.
    LoadFormats(*settings);
    // A hidden page would have no tab: only the pages left out stay hidden.
    m_pFlashVRPnl = CreateFlashVRPnl(m_pNotebook);
    m_pHtml5Pnl = CreateHtml5Pnl(m_pNotebook);
    if (m_bAuto || m_bFlashVRFormat || m_bSingleSwf)
        m_pNotebook->AddPage(m_pFlashVRPnl, _("Flash VR"));
    else
        m_pFlashVRPnl->Hide();
    if (m_bAuto || m_bHtml5Format)
        m_pNotebook->AddPage(m_pHtml5Pnl, _("Html5"));
    else
        m_pHtml5Pnl->Hide();

    // The button row comes last in the vertical sizer, below the notebook, which takes the spare
    // height through its proportion of 1.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_RIGHT | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&Publish")));
    buttons->AddButton(new wxButton(this, wxID_APPLY, _("&Save")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // Realize puts the buttons in the platform's usual order, so it has to follow the last
    // AddButton.
    buttons->Realize();
    row->Add(buttons, 0, wxALIGN_CENTER_VERTICAL);
}

// Lays the page out in two columns, labels left and controls right. The format boxes are kept as
// members because ApplyFormatRules reads the four together.
wxPanel* CPublishSettingsDlg::CreateFormatPnl(wxNotebook* book)
{
    wxPanel* page = NewPage(book);
    auto* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    page->SetSizer(grid);

    // Ties a box to a dialog member through its validator and to a click handler. The handler acts
    // on the box's live value, since the member changes only when the data is transferred.
    const auto formatBox = [page](const wxString& label, bool* value,
                                  void (CPublishSettingsDlg::*handler)(wxCommandEvent&),
                                  CPublishSettingsDlg* dialog) {
        auto* box = new wxCheckBox(page, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(value));
        box->Bind(wxEVT_CHECKBOX, handler, dialog);
        return box;
    };
    grid->Add(Label(page, _("Type:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pAutoSel = formatBox(_("Automatic Flash/HTML 5"), &m_bAuto,
                           &CPublishSettingsDlg::OnAutoSel, this);
    grid->Add(m_pAutoSel, 0, wxALL, 5);
    m_pFlashVR = formatBox(_("Flash VR"), &m_bFlashVRFormat, &CPublishSettingsDlg::OnFlashVR, this);
    m_pSingleFlashVR = formatBox(_("Flash VR(Swf)"), &m_bSingleSwf,
                                 &CPublishSettingsDlg::OnSingleFlashVR, this);
    m_pHtml5 = formatBox(_("Html5"), &m_bHtml5Format, &CPublishSettingsDlg::OnHtml5, this);
    // The "Type:" label stands beside the first box; an empty cell fills the label column for the
    // other three, or they would slide into it.
    for (wxCheckBox* box : {m_pFlashVR, m_pSingleFlashVR, m_pHtml5})
    {
        grid->AddSpacer(0);
        grid->Add(box, 0, wxALL, 5);
    }

    grid->Add(Label(page, _("FileName:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pFileName = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(200, -1), 0, NameValidator(&m_strFileName));
    // Every change of the text rechecks whether Publish and Save may be pressed.
    m_pFileName->Bind(wxEVT_TEXT, &CPublishSettingsDlg::OnUpdated, this);
    grid->Add(m_pFileName, 0, wxALL, 5);

    grid->Add(Label(page, _("Output Destination:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Needs its own id because the event table routes the picker's change event to OnUpdatedBtn by
    // that id; most other controls are connected with Bind.
    m_pOutputDir = new wxDirPicker(page, ID_OUTPUT_DIR, wxEmptyString, wxDirSelectorPromptStr,
                                   wxDefaultPosition, wxDefaultSize,
                                   wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST,
                                   wxFileDirValidator(&m_strOutputDir));
    grid->Add(m_pOutputDir, 1, wxEXPAND | wxALL, 5);

    // Never shown: it carries the stored sharing flag through the dialog unchanged.
    auto* facebook = new wxCheckBox(page, wxID_ANY, _("Share to Facebook(only for Flash VR)"),
                                    wxDefaultPosition, wxDefaultSize, 0,
                                    wxGenericValidator(&m_bFacebook));
    facebook->Hide();
    return page;
}

// Builds the output, sound, page and menu options. Most controls exchange their value through a
// validator, while the menu grid is filled by InitDialog and read by SaveData2Model by hand.
wxPanel* CPublishSettingsDlg::CreateGeneralPnl(wxNotebook* book)
{
    wxPanel* page = NewPage(book);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    column->Add(grid, 0, wxEXPAND | wxALL, 5);

    grid->Add(Label(page, _("Options:")), 0, wxALL, 5);
    auto* options = new wxBoxSizer(wxVERTICAL);
    grid->Add(options, 0, wxEXPAND);
    // Returns the box so that the caller can keep those which are enabled, disabled or read later.
    const auto option = [page, options](const wxString& label, bool* value) {
        auto* box = new wxCheckBox(page, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(value));
        options->Add(box, 0, wxALL, 3);
        return box;
    };
    option(_("Generate Files for AutoRun CD"), &m_bAutoRun);
    m_pOpenFolder = option(_("Open Output Folder after Published"), &m_bOpenFolder);
    m_pFullScreen = option(_("Enable Full Screen"), &m_bFullScreen);
    m_pFullScreen->Bind(wxEVT_CHECKBOX, &CPublishSettingsDlg::OnEnableFullSCR, this);
    m_pNoFullScreenMap = option(_("Disable Full-Screen Map on Double Click"), &m_bNoFullScreenMap);

    grid->Add(Label(page, _("Play Next Tour:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* nextTour = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(nextTour, 0, wxEXPAND);
    // Shows the URL only. The link itself is edited through the button beside it, and OnNextTour
    // refreshes this text.
    m_pNextTourText = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_READONLY | wxBORDER_SUNKEN,
                                     wxGenericValidator(&m_strNextTourURL));
    m_pNextTourText->SetBackgroundColour(kPageColour);
    m_pNextTourText->Disable();
    nextTour->Add(m_pNextTourText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browse = new wxBitmapButton(page, wxID_ANY, wxBitmap(NextTour_xpm), wxDefaultPosition,
                                      wxSize(16, 16), wxBORDER_NONE);
    browse->Bind(wxEVT_BUTTON, &CPublishSettingsDlg::OnNextTour, this);
    nextTour->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    grid->Add(Label(page, _("Background Sound File:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* sound = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(sound, 0, wxEXPAND);
    m_pSoundPicker = new wxFilePicker(page, wxID_ANY, wxEmptyString, wxFileSelectorPromptStr,
                                      _("Sound files (*.mp3)|*.mp3"), wxDefaultPosition,
                                      wxDefaultSize,
                                      wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                      wxFileDirValidator(&m_strBgSound));
    sound->Add(m_pSoundPicker, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sound->Add(new wxCheckBox(page, wxID_ANY, _("Loop"), wxDefaultPosition, wxDefaultSize, 0,
                              wxGenericValidator(&m_bLoopSound)),
               0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    grid->Add(Label(page, _("Publish Page:")), 0, wxALL, 5);
    auto* publishPage = new wxBoxSizer(wxVERTICAL);
    grid->Add(publishPage, 0, wxEXPAND);
    // wxRB_GROUP opens a new radio group, which the Template button created next joins, so picking
    // one clears the other.
    m_pPubPageDefault = new wxRadioButton(page, wxID_ANY, _("Default"), wxDefaultPosition,
                                          wxDefaultSize, wxRB_GROUP);
    m_pPubPageDefault->SetValue(true);
    m_pPubPageDefault->Bind(wxEVT_RADIOBUTTON, &CPublishSettingsDlg::OnPubPageDefaultRadioButton,
                            this);
    publishPage->Add(m_pPubPageDefault, 0, wxALL, 3);
    auto* templateRow = new wxBoxSizer(wxHORIZONTAL);
    publishPage->Add(templateRow, 0, wxEXPAND);
    m_pPubPageTemplate = new wxRadioButton(page, wxID_ANY, _("Template"));
    m_pPubPageTemplate->Bind(wxEVT_RADIOBUTTON, &CPublishSettingsDlg::OnPubPageTempRadioButton,
                             this);
    templateRow->Add(m_pPubPageTemplate, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_pTemplatePicker = new wxFilePicker(page, wxID_ANY, wxEmptyString, wxFileSelectorPromptStr,
                                         _("Template files (*.html)|*.html"), wxDefaultPosition,
                                         wxDefaultSize,
                                         wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST);
    // Matches the preselected Default button; the two radio handlers switch the picker from here
    // on.
    m_pTemplatePicker->Disable();
    templateRow->Add(m_pTemplatePicker, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    grid->Add(Label(page, _("Popup Filename Prefix:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pPopupPrefix = new wxTextCtrl(page, ID_POPUP_PREFIX, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, NameValidator(&m_strPopupPrefix));
    grid->Add(m_pPopupPrefix, 0, wxEXPAND | wxALL, 5);
    grid->Add(Label(page, _("Scene Folder Name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pSceneFolder = new wxTextCtrl(page, ID_SCENE_FOLDER, wxEmptyString, wxDefaultPosition,
                                    wxDefaultSize, 0, NameValidator(&m_strSceneFolder));
    grid->Add(m_pSceneFolder, 0, wxEXPAND | wxALL, 5);
    // An empty prefix or folder name blocks saving just as an empty file name does, so both report
    // their changes to OnUpdated.
    for (wxTextCtrl* text : {m_pPopupPrefix, m_pSceneFolder})
        text->Bind(wxEVT_TEXT, &CPublishSettingsDlg::OnUpdated, this);

    grid->Add(Label(page, _("Right Click Menu Setting:")), 0, wxALL, 5);
    // Column 0 is an entry's name and column 1 its action; InitDialog and SaveData2Model rely on
    // this order.
    m_pMenuGrid = new wxGrid(page, wxID_ANY, wxDefaultPosition, wxSize(420, 120));
    m_pMenuGrid->CreateGrid(kMenuRows, 2);
    m_pMenuGrid->SetColLabelValue(0, _("Menu"));
    m_pMenuGrid->SetColLabelValue(1, _("URL"));
    m_pMenuGrid->SetDefaultColSize(170, true);
    m_pMenuGrid->SetDefaultRowSize(25, true);
    m_pMenuGrid->SetColLabelSize(25);
    m_pMenuGrid->SetRowLabelSize(50);
    column->Add(m_pMenuGrid, 0, wxALL, 5);
    return page;
}

// The page is built even when its format is off, so InitDialog can fill its controls and
// ApplyFormatRules can add it later without creating anything.
wxPanel* CPublishSettingsDlg::CreateFlashVRPnl(wxNotebook* book)
{
    wxPanel* page = NewPage(book);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    const auto titledBox = [page, column](const wxString& title, int orient) {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, title), orient);
        column->Add(box, 0, wxEXPAND | wxALL, 5);
        return box;
    };
    // Boxes made this way exchange their value through the validator alone; the few with a
    // follow-up effect get a handler bound afterwards.
    const auto checkBox = [page](const wxString& label, bool* value,
                                 const wxSize& size = wxDefaultSize) {
        return new wxCheckBox(page, wxID_ANY, label, wxDefaultPosition, size, 0,
                              wxGenericValidator(value));
    };
    const auto imageButton = [page]() {
        return new wxBitmapButton(page, wxID_ANY, wxBitmap(NextTour_xpm), wxDefaultPosition,
                                  wxSize(16, 16), wxBORDER_NONE);
    };

    wxStaticBoxSizer* scene = titledBox(_("Scene"), wxVERTICAL);
    m_pSliceDisplay = checkBox(_("Slice Display"), &m_bSceneBlocks);
    m_pSliceDisplay->Bind(wxEVT_CHECKBOX, &CPublishSettingsDlg::OnSliceBlock, this);
    scene->Add(m_pSliceDisplay, 0, wxALL, 3);
    auto* fill = new wxBoxSizer(wxHORIZONTAL);
    scene->Add(fill, 0, wxEXPAND);
    fill->Add(Label(page, _("Fill Mode:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 18);
    // The Blur and Gray pair has no validator: EnableSceneOptions selects one and SaveData2Model
    // reads Blur directly.
    m_pBlur = new wxRadioButton(page, wxID_ANY, _("Blur"), wxDefaultPosition, wxDefaultSize,
                                wxRB_GROUP);
    m_pGray = new wxRadioButton(page, wxID_ANY, _("Gray"));
    fill->Add(m_pBlur, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    fill->Add(m_pGray, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* quality = new wxBoxSizer(wxHORIZONTAL);
    scene->Add(quality, 0, wxEXPAND);
    quality->Add(Label(page, _("JPEG Quality:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 18);
    // Typing is not filtered here. The text is judged as a whole by ReadQuality on saving, which
    // can then name the refused value in its message.
    m_pQuality = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                0, wxTextFieldValidator(wxFILTER_NONE, &m_strQuality));
    quality->Add(m_pQuality, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_pJpegButton = imageButton();
    m_pJpegButton->Bind(wxEVT_BUTTON, &CPublishSettingsDlg::OnSliceJpg, this);
    quality->Add(m_pJpegButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    quality->Add(new wxStaticBitmap(page, wxID_ANY, wxNullBitmap), 0, wxALIGN_CENTER_VERTICAL);

    wxStaticBoxSizer* language = titledBox(_("Multi language"), wxHORIZONTAL);
    m_pMultiLng = checkBox(_("Multilingual Tour"), &m_bSupMultiLng);
    m_pMultiLng->Bind(wxEVT_CHECKBOX, &CPublishSettingsDlg::OnEnableMultiLng, this);
    language->Add(m_pMultiLng, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_pMultiLngButton = imageButton();
    m_pMultiLngButton->Bind(wxEVT_BUTTON, &CPublishSettingsDlg::OnMultiLanguage, this);
    language->Add(m_pMultiLngButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    wxStaticBoxSizer* options = titledBox(_("Options"), wxVERTICAL);
    options->Add(checkBox(_("Copyright Protection by Image Encryption"), &m_bEncypImage), 0,
                 wxALL, 3);
    options->Add(checkBox(_("Display Scene Name under Right-click Menu"), &m_bShowSceneName), 0,
                 wxALL, 3);
    options->Add(checkBox(_("Display Map Name under Right-click Menu"), &m_bShowMapName), 0,
                 wxALL, 3);
    options->Add(checkBox(_("Display Map Button at Top Right Corner of Full Screen"),
                          &m_bShowMapButton),
                 0, wxALL, 3);
    options->Add(checkBox(_("Display Map Initially at Top Right Corner of Full Screen"),
                          &m_bInitShowMap),
                 0, wxALL, 3);
    options->Add(
        checkBox(_("Indicate Load Progress of the First Scene in the Progress Bar of Loading "
                   "Window"),
                 &m_bDownloadFirstScene, wxSize(-1, 30)),
        0, wxALL, 3);
    options->Add(checkBox(_("Disable the Mouse Wheel Zoom"), &m_bDisableMouseZoom), 0, wxALL, 3);

    wxStaticBoxSizer* cursor = titledBox(_("Mouse Cursor"), wxVERTICAL);
    auto* cursorGrid = new wxFlexGridSizer(2, 0, 0);
    cursorGrid->AddGrowableCol(1);
    cursor->Add(cursorGrid, 0, wxEXPAND);
    // Starts a second radio group on this page, separate from Blur and Gray, so the cursor choice
    // does not disturb the fill mode.
    m_pMouseDefault = new wxRadioButton(page, wxID_ANY, _("Default"), wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    m_pMouseDefault->SetValue(true);
    m_pMouseDefault->Bind(wxEVT_RADIOBUTTON, &CPublishSettingsDlg::OnDefaultRadioButton, this);
    cursorGrid->Add(m_pMouseDefault, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // An empty label fills the second column, which keeps Custom and its picker together on the
    // next row.
    cursorGrid->Add(Label(page, wxEmptyString));
    m_pMouseCustom = new wxRadioButton(page, wxID_ANY, _("Custom"));
    m_pMouseCustom->Bind(wxEVT_RADIOBUTTON, &CPublishSettingsDlg::OnCustomRadioButton, this);
    cursorGrid->Add(m_pMouseCustom, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_pMousePicker = new wxFilePicker(page, wxID_ANY, wxEmptyString, wxFileSelectorPromptStr,
                                      _("Mouse files (*.swf)|*.swf"), wxDefaultPosition,
                                      wxDefaultSize,
                                      wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                      wxFileDirValidator(&m_strMouseFlash));
    m_pMousePicker->Disable();
    cursorGrid->Add(m_pMousePicker, 1, wxEXPAND | wxALL, 3);
    return page;
}

// Holds a single flag, carried by its validator like the other plain check boxes.
wxPanel* CPublishSettingsDlg::CreateHtml5Pnl(wxNotebook* book)
{
    wxPanel* page = NewPage(book);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    page->SetSizer(grid);
    m_pShowToolBar = new wxCheckBox(page, wxID_ANY, _("Show ToolBar"), wxDefaultPosition,
                                    wxDefaultSize, 0, wxGenericValidator(&m_bShowHtml5ToolBar));
    grid->Add(m_pShowToolBar, 0, wxALL, 20);
    return page;
}

// Shared by CreateControls, which needs the formats to choose the pages, and InitDialog, which
// fills the boxes from them.
void CPublishSettingsDlg::LoadFormats(const CPublishSettingModel& settings)
{
    m_bAuto = settings.IsPublishAuto;
    m_bFlashVRFormat = settings.IsPublishFlashVR;
    m_bSingleSwf = settings.IsPublishFlashVR_EXE;
    m_bHtml5Format = settings.IsPublishHtml5;
}

// Replaces the wxWidgets default, which would do the transfer to the controls itself, so that call
// has to be made here. Members are filled first, because the validators copy from them. Without a
// project the controls keep their initial state.
void CPublishSettingsDlg::InitDialog()
{
    CPublishSettingModel* settings = Settings();
    if (!settings)
        return;
    LoadFormats(*settings);
    m_strFileName = settings->FileName;
    m_strOutputDir = settings->OutputDir;
    m_bFacebook = settings->EnableFacebook;
    m_bAutoRun = settings->IsGenerateAutoRunFile;
    m_bOpenFolder = settings->IsOpenOutputDirAfterPublished;
    m_bFullScreen = settings->IsEnableFullSCR;
    m_bNoFullScreenMap = settings->DisableDoubleClickMapFullScr;
    // The dialog edits its own copy of the link, so cancelling leaves the project's link as it
    // was; SaveData2Model copies it back.
    m_pNextTour = std::make_unique<CLinkURLBehavior>();
    if (settings->NextTour)
    {
        m_pNextTour->URL = settings->NextTour->URL;
        m_pNextTour->Target = settings->NextTour->Target;
        m_pNextTour->IsFrame = settings->NextTour->IsFrame;
    }
    m_strNextTourURL = m_pNextTour->URL;
    m_strBgSound = settings->BgSound;
    m_bLoopSound = settings->IsLoopSound;
    m_strPopupPrefix = settings->PopupFilenamePrefix;
    m_strSceneFolder = settings->SceneFolderName;
    // These four have no control in the dialog. They are read here and written back unchanged by
    // SaveData2Model.
    m_bInitFullScreenState = settings->IsInitFullScreenState;
    m_bShowToolbar = settings->IsShowToolbar;
    m_bAutoPlayMovie = settings->IsAutoPlayMovie;
    m_bSinglePublishMode = settings->SinglePublishMode;

    // Emptied first, so rows from an earlier call do not remain when the project now has fewer
    // entries.
    m_pMenuGrid->ClearGrid();
    for (size_t row = 0; row < settings->MenuItems.size() && row < kMenuRows; ++row)
    {
        m_pMenuGrid->SetCellValue(static_cast<int>(row), 0, settings->MenuItems[row].name);
        m_pMenuGrid->SetCellValue(static_cast<int>(row), 1, settings->MenuItems[row].action);
    }
    // Keeps what the grid cannot show. With 5 entries, min(5, 3) is 3 and the last two are kept;
    // with 2 entries the start equals the end and nothing is. Without the min, the start would lie
    // beyond the end of a short list.
    m_moreMenuItems.assign(
        settings->MenuItems.begin() + std::min<size_t>(settings->MenuItems.size(), kMenuRows),
        settings->MenuItems.end());

    m_bSceneBlocks = settings->IsSceneBlocks;
    // Must be set before EnableSceneOptions, which selects the fill mode from it.
    m_bLoadedBlur = settings->IsBlur;
    m_strQuality = wxIntToStr(settings->SceneQuality);
    m_bSupMultiLng = settings->SupMultiLng;
    m_bEncypImage = settings->IsEncypImage;
    m_bShowSceneName = settings->IsShowSceneName;
    m_bShowMapName = settings->IsShowMapName;
    m_bShowMapButton = settings->IsShowMapButton;
    m_bInitShowMap = settings->IsInitShowMap;
    m_bDownloadFirstScene = settings->IsDownloadFisrtScene;
    m_bDisableMouseZoom = settings->DisableMouseZoom;
    m_strMouseFlash = settings->customMouseFlash;
    m_bShowHtml5ToolBar = settings->IsShowHtml5ToolBar;
    // The loaded member is passed instead of the check box, which still shows its old value until
    // the transfer below.
    EnableSceneOptions(m_bSceneBlocks);
    m_pMultiLngButton->Enable(m_bSupMultiLng);
    m_pMouseDefault->SetValue(true);
    m_pMousePicker->Disable();

    TransferDataToWindow();
    // Reads the check box, so it has to come after the transfer has set it.
    m_pNoFullScreenMap->Enable(m_pFullScreen->GetValue());
    m_pSoundPicker->m_strInitialDir =
        Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SOUND];
    // Set after the transfer, whose text events would otherwise judge half-filled fields. The call
    // that follows makes the first real check with everything in place.
    m_bInitialised = true;
    ApplyButtonRule(true);
}

// Fill mode and quality have meaning only with sliced scenes, so they follow the Slice Display
// box. Each call also selects the fill mode that InitDialog loaded, which is how the radio pair
// gets its first value.
void CPublishSettingsDlg::EnableSceneOptions(bool enable)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pBlur, m_pGray, m_pQuality,
                                                              m_pJpegButton})
        control->Enable(enable);
    (m_bLoadedBlur ? m_pBlur : m_pGray)->SetValue(true);
}

// Collects the controls into the members and then writes the members to the model. Returns false
// without touching the model when there is no project or the quality is refused, so the caller
// must not close the dialog as saved in that case.
bool CPublishSettingsDlg::SaveData2Model()
{
    TransferDataFromWindow();
    CPublishSettingModel* settings = Settings();
    if (!settings)
        return false;
    // Checked before the first assignment, so a refused quality cannot leave the model half
    // updated.
    int quality = 0;
    if (!ReadQuality(m_strQuality, quality))
    {
        wxMessageBox(wxString::Format(_("The JPEG quality \"%s\" must be a whole number from 0 "
                                        "to 100."),
                                      m_strQuality),
                     _("Lumidrax Quillmere"), wxOK | wxICON_ERROR, this);
        return false;
    }
    settings->IsPublishAuto = m_bAuto;
    settings->IsPublishFlashVR = m_bFlashVRFormat;
    settings->IsPublishFlashVR_EXE = m_bSingleSwf;
    settings->IsPublishHtml5 = m_bHtml5Format;
    settings->FileName = m_strFileName;
    settings->OutputDir = m_strOutputDir;
    settings->EnableFacebook = m_bFacebook;
    settings->IsGenerateAutoRunFile = m_bAutoRun;
    settings->IsOpenOutputDirAfterPublished = m_bOpenFolder;
    settings->IsEnableFullSCR = m_bFullScreen;
    settings->DisableDoubleClickMapFullScr = m_bNoFullScreenMap;
    // Copies the link's fields; the dialog keeps its own object and can be saved again.
    settings->SetNextTour(m_pNextTour.get());
    settings->BgSound = m_strBgSound;
    settings->IsLoopSound = m_bLoopSound;
    settings->PopupFilenamePrefix = m_strPopupPrefix;
    settings->SceneFolderName = m_strSceneFolder;
    settings->IsInitFullScreenState = m_bInitFullScreenState;
    settings->IsShowToolbar = m_bShowToolbar;
    settings->IsAutoPlayMovie = m_bAutoPlayMovie;
    settings->SinglePublishMode = m_bSinglePublishMode;
    // Saving from this dialog marks the settings as meant for a real publish, not a preview.
    settings->IsPreview = false;

    Config* config = Singleton<Config>::Get();
    // The constructor of CPublishSettingModel reads this entry, so the next new project starts
    // with the folder saved here.
    config->m_strUserPath[USER_PATH_OUTPUT] = m_strOutputDir;
    // Remembers only the folder: "/music/a.mp3" gives "/music", where the sound picker opens next
    // time. An empty field keeps the earlier folder.
    if (!m_strBgSound.empty())
        config->m_strUserPath[USER_PATH_IMPORT_SOUND] = wxFileName(m_strBgSound).GetPath();

    // A row counts only if it has a name, so clearing the name deletes the entry and a URL alone
    // is dropped. Gaps close up: names in rows 0 and 2 become entries 0 and 1.
    std::vector<MenuItem> items;
    for (int row = 0; row < kMenuRows; ++row)
    {
        const wxString name = m_pMenuGrid->GetCellValue(row, 0);
        if (!name.empty())
            items.push_back({name, m_pMenuGrid->GetCellValue(row, 1)});
    }
    // Entries beyond the grid follow those shown, which keeps their order. If one of 5 entries is
    // cleared, 4 remain and the fourth moves into the grid when the dialog is next opened.
    items.insert(items.end(), m_moreMenuItems.begin(), m_moreMenuItems.end());
    settings->MenuItems = std::move(items);

    settings->IsSceneBlocks = m_bSceneBlocks;
    // Read from the radio button itself, as no validator fills a member for it.
    settings->IsBlur = m_pBlur->GetValue();
    settings->SceneQuality = quality;
    settings->SupMultiLng = m_bSupMultiLng;
    settings->IsEncypImage = m_bEncypImage;
    settings->IsShowSceneName = m_bShowSceneName;
    settings->IsShowMapName = m_bShowMapName;
    settings->IsShowMapButton = m_bShowMapButton;
    settings->IsInitShowMap = m_bInitShowMap;
    settings->IsDownloadFisrtScene = m_bDownloadFirstScene;
    settings->DisableMouseZoom = m_bDisableMouseZoom;
    settings->customMouseFlash = m_strMouseFlash;
    settings->IsShowHtml5ToolBar = m_bShowHtml5ToolBar;
    return true;
}

void CPublishSettingsDlg::OnSave(wxCommandEvent&)
{
    // A refused value keeps the dialog open, so nothing the user typed is lost.
    if (!SaveData2Model())
        return;
    SettingDlgSupport::EndWith(this, wxID_APPLY);
}

// Runs after each click on a format box. It keeps at least one format ticked, shows the Html5
// reminder, and then makes the notebook's pages match the boxes. `clicked` is the box whose state
// has just changed.
void CPublishSettingsDlg::ApplyFormatRules(wxCheckBox* clicked)
{
    // Each box adds 1 when ticked. If Html5 was the only one and is clicked off, the sum is 0 and
    // the box is ticked again. SetValue sends no check box event, so the handler does not run a
    // second time.
    const int ticked = m_pAutoSel->GetValue() + m_pFlashVR->GetValue() +
                       m_pSingleFlashVR->GetValue() + m_pHtml5->GetValue();
    if (ticked == 0)
        clicked->SetValue(true);
    // A click in either direction brings up the reminder while PromptHtml5 is set. The user's
    // answer is kept only if the reminder is closed with OK.
    if (clicked == m_pHtml5)
    {
        Config* config = Singleton<Config>::Get();
        if (config->PromptHtml5)
        {
            PromptUserDlg reminder(this, true, wxID_ANY, _("Lumidrax Quillmere"),
                                   wxDefaultPosition, wxSize(400, 300),
                                   wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
            if (reminder.ShowModal() == wxID_OK)
                config->PromptHtml5 = reminder.AlertNextTime();
        }
    }
    // CreateControls builds this page only when the project has settings; without it there are no
    // optional pages to rearrange.
    if (!m_pFlashVRPnl)
        return;
    // Automatic needs both pages. The trailing underscore is there because `auto` is a keyword.
    const bool auto_ = m_pAutoSel->GetValue();
    const bool wantFlash = auto_ || m_pFlashVR->GetValue() || m_pSingleFlashVR->GetValue();
    const bool wantHtml5 = auto_ || m_pHtml5->GetValue();
    // Asking the notebook for the page's place, rather than keeping a flag, makes the step
    // repeatable: a page already in the wanted state is left alone.
    const int flashIndex = m_pNotebook->FindPage(m_pFlashVRPnl);
    if (wantFlash && flashIndex == wxNOT_FOUND)
    {
        m_pFlashVRPnl->Show();
        // Format is page 0 and General page 1, so 2 puts Flash VR right after them and before
        // Html5 if that is present.
        m_pNotebook->InsertPage(2, m_pFlashVRPnl, _("Flash VR"));
    }
    else if (!wantFlash && flashIndex != wxNOT_FOUND)
    {
        // RemovePage detaches the page without destroying it, so its controls keep what the user
        // entered and it can be inserted again. Hidden, it does not show without a tab.
        m_pNotebook->RemovePage(flashIndex);
        m_pFlashVRPnl->Hide();
    }
    // Looked up only now because the step above may have moved it: with Flash VR at 2 and Html5 at
    // 3, removing the first brings Html5 to 2.
    const int html5Index = m_pNotebook->FindPage(m_pHtml5Pnl);
    if (wantHtml5 && html5Index == wxNOT_FOUND)
    {
        m_pHtml5Pnl->Show();
        m_pNotebook->AddPage(m_pHtml5Pnl, _("Html5"));
    }
    else if (!wantHtml5 && html5Index != wxNOT_FOUND)
    {
        m_pNotebook->RemovePage(html5Index);
        m_pHtml5Pnl->Hide();
    }
    // A page put back may need more room than the dialog was sized for without it.
    const wxSize fitting = GetSizer()->ComputeFittingWindowSize(this);
    const wxSize size = GetSize();
    // Grows each side on its own and never shrinks: a window of 640 by 450 with a fitting size of
    // 600 by 500 becomes 640 by 500. A size the user has widened is therefore kept.
    if (fitting.x > size.x || fitting.y > size.y)
        SetSize(wxSize(std::max(fitting.x, size.x), std::max(fitting.y, size.y)));
}

// This and the three handlers after it pass their own box, so that ApplyFormatRules knows which
// one to tick again.
void CPublishSettingsDlg::OnAutoSel(wxCommandEvent&)
{
    ApplyFormatRules(m_pAutoSel);
}

void CPublishSettingsDlg::OnFlashVR(wxCommandEvent&)
{
    ApplyFormatRules(m_pFlashVR);
}

void CPublishSettingsDlg::OnSingleFlashVR(wxCommandEvent&)
{
    ApplyFormatRules(m_pSingleFlashVR);
}

void CPublishSettingsDlg::OnHtml5(wxCommandEvent&)
{
    ApplyFormatRules(m_pHtml5);
}

// Switches Publish and Save together. File name and output folder are looked at in both modes, the
// popup prefix and scene folder only with `allFour`; spaces alone count as empty.
void CPublishSettingsDlg::ApplyButtonRule(bool allFour)
{
    bool enable = true;
    // Before InitDialog has finished, the buttons stay enabled and the fields, some perhaps not
    // created yet, are not read.
    if (m_bInitialised)
    {
        enable = !IsBlank(m_pFileName->GetValue()) && !IsBlank(m_pOutputDir->GetPath());
        if (allFour)
            enable = enable && !IsBlank(m_pPopupPrefix->GetValue()) &&
                     !IsBlank(m_pSceneFolder->GetValue());
    }
    // The button row does not exist while the pages are being built, nor without a project, so a
    // failed search is normal here.
    for (int id : {wxID_OK, wxID_APPLY})
    {
        if (wxWindow* button = FindWindow(id))
            button->Enable(enable);
    }
}

// Serves the three name fields. Skip passes the event on, so other handlers of the text control
// still see it.
void CPublishSettingsDlg::OnUpdated(wxCommandEvent& event)
{
    ApplyButtonRule(true);
    event.Skip();
}

// Reached through the event table when the output folder changes, and passed on in the same way.
void CPublishSettingsDlg::OnUpdatedBtn(wxFileDirPickerEvent& event)
{
    ApplyButtonRule(false);
    event.Skip();
}

// The map option applies to full screen only, so it is greyed out without it; its tick is kept for
// when full screen returns.
void CPublishSettingsDlg::OnEnableFullSCR(wxCommandEvent&)
{
    m_pNoFullScreenMap->Enable(m_pFullScreen->GetValue());
}

// Edits the dialog's copy of the link, which exists once InitDialog has found a project. The
// project's own link changes only on saving.
void CPublishSettingsDlg::OnNextTour(wxCommandEvent&)
{
    if (!m_pNextTour)
        return;
    CActLinkURLDlg dialog(this, wxID_ANY, _("Link URL"), wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                              wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    dialog.SetBehavior(m_pNextTour.get());
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Reached only after OK, so a cancelled link dialog leaves the copy as it was. Member and text
    // are then both refreshed, because the later transfer reads the text back into the member.
    dialog.GetBehavior(*m_pNextTour);
    m_strNextTourURL = m_pNextTour->URL;
    m_pNextTourText->ChangeValue(m_strNextTourURL);
}

// With the built-in page no template file is needed, so its picker is locked; the handler below
// unlocks it.
void CPublishSettingsDlg::OnPubPageDefaultRadioButton(wxCommandEvent&)
{
    m_pTemplatePicker->Disable();
}

void CPublishSettingsDlg::OnPubPageTempRadioButton(wxCommandEvent&)
{
    m_pTemplatePicker->Enable();
}

// Uses the box's live value, as m_bSceneBlocks is not updated until the data is transferred.
void CPublishSettingsDlg::OnSliceBlock(wxCommandEvent&)
{
    EnableSceneOptions(m_pSliceDisplay->GetValue());
}

// Lets the user choose the quality with the first scene's picture as the sample. The result goes
// straight to the model, so it remains even if this dialog is cancelled afterwards.
void CPublishSettingsDlg::OnSliceJpg(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // front() on an empty list is undefined, so a project without scenes stops here.
    if (!doc || doc->m_pSceneSetModel->GetScenes().empty())
        return;
    JPEGCompressionSettings dialog(this, wxID_ANY, _("JPEG Compression Settings"),
                                   wxDefaultPosition, wxSize(400, 600),
                                   wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    wxImage picture;
    PictureLoader::Load(doc->ResolvePath(doc->m_pSceneSetModel->GetScenes().front()->m_strImage),
                        picture);
    dialog.ChangeJpeg(&picture, 85);
    if (dialog.ShowModal() != wxID_OK || !doc->m_pPublishSettingModel)
        return;
    // The text field is updated together with the model; otherwise the next save would write the
    // old number back from the field. ChangeValue sends no text event.
    m_strQuality = wxIntToStr(dialog.m_nQuality);
    m_pQuality->ChangeValue(m_strQuality);
    doc->m_pPublishSettingModel->SceneQuality = dialog.m_nQuality;
    // Stored outside Save and Publish: closing the project must still ask.
    doc->Modify(true);
}

// The language button follows the box at once, without waiting for a save; InitDialog sets the
// same state from the model.
void CPublishSettingsDlg::OnEnableMultiLng(wxCommandEvent&)
{
    m_pMultiLngButton->Enable(m_pMultiLng->GetValue());
}

// The return value of the language dialog is not used here, and no member of this dialog changes.
void CPublishSettingsDlg::OnMultiLanguage(wxCommandEvent&)
{
    if (!QuillmereDoc::GetCurrent())
        return;
    CMultiLanguage dialog(this, wxID_ANY, _("Multi Language"), wxDefaultPosition,
                          wxSize(600, 600), wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.ShowModal();
}

// The cursor file picker can be used only with Custom selected. This handler and the next one are
// the pair that switches it.
void CPublishSettingsDlg::OnDefaultRadioButton(wxCommandEvent&)
{
    m_pMousePicker->Disable();
}

void CPublishSettingsDlg::OnCustomRadioButton(wxCommandEvent&)
{
    m_pMousePicker->Enable();
}
