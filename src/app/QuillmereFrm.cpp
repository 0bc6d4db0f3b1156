/*
 * Builds the main window and carries out its commands on the current project. Nested splitters
 * hold the tool panel, tool bar, editor notebook, properties and side lists; a grey panel fills
 * the editor pane while the notebook is out of it. The notebook page, the document's edit status
 * and the active view have to agree, so OnPageChanging and OnPageChanged make the switch and then
 * notify the observers. OnUpdate answers project events by selecting a page, which runs the same
 * two handlers. Previews run as separate processes that the frame tracks until CleanPreview stops
 * them and deletes their output.
 */
#include "app/QuillmereFrm.h"
#include "Http/wxHttpUploader.h"

#include "actions/CPropertyActionPanel.h"
#include "app/AboutSplashWnd.h"
#include "app/AppCore.h"
#include "app/AppPaths.h"
#include "app/ShortcutKey.h"
#include "app/QuillmereIds.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CLoadingWinPanel.h"
#include "panels/CMainWinPanel.h"
#include "panels/CObjectListPanel.h"
#include "panels/CPopupWinPanel.h"
#include "panels/CResourceListPanel.h"
#include "panels/CToolBarPanel.h"
#include "panels/CExportSkinDlg.h"
#include "panels/CSkinListPanel.h"
#include "prefs/CPreferenceDlg.h"
#include "prefs/Config.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CPublishSettingsDlg.h"
#include "publish/CQMFile2ConfigFile.h"
#include "wxWidgetsEx/wxAuiSimpleExtTabArt.h"
#include "wxWidgetsEx/wxCaptionBar.h"
#include "wxWidgetsEx/wxFoldPanelBar.h"
#include "wxWidgetsEx/wxSashSplitterWindow.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/textentry.h>
#include <wx/translation.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <memory>

namespace
{
const int kSplitterStyle = wxSP_3DSASH | wxSP_3DBORDER | wxBORDER_NONE;
const long kPanelStyle = wxTAB_TRAVERSAL | wxBORDER_NONE;
// Used for the first layout and again by OnPressCaption when the pane is opened.
const int kPropertyPaneHeight = 220;

// One tool of the bar; the picture names are relative to the "resource" folder that LoadBMP reads.
struct ToolEntry
{
    int id; // wxID_SEPARATOR for a separator
    const char* text;
    const char* image;
    const char* disabled; // null: none
};

// The tools appear in this order. The texts are only marked for translation here, as the table
// exists before a language is chosen; CreateToolBar translates them when it builds the bar.
const ToolEntry kTools[] = {
    {wxID_NEW, wxTRANSLATE("New Project"), "main_new0.png", nullptr},
    {wxID_OPEN, wxTRANSLATE("Open Project"), "main_open0.png", "main_open1.png"},
    {wxID_SAVE, wxTRANSLATE("Save"), "main_save0.png", "main_save1.png"},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr},
    {wxID_CUT, wxTRANSLATE("Cut"), "main_cut0.png", "main_cut1.png"},
    {wxID_COPY, wxTRANSLATE("Copy"), "main_copy0.png", "main_copy1.png"},
    {wxID_PASTE, wxTRANSLATE("Paste"), "main_paste0.png", "main_paste1.png"},
    {wxID_DELETE, wxTRANSLATE("Delete"), "main_del0.png", "main_del1.png"},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr},
    {wxID_UNDO, wxTRANSLATE("Undo"), "main_undo0.png", "main_undo1.png"},
    {wxID_REDO, wxTRANSLATE("Redo"), "main_redo0.png", "main_redo1.png"},
    {ID_PREVIEW, wxTRANSLATE("Preview"), "main_preview0.png", "main_preview1.png"},
    {ID_PUBLISH, wxTRANSLATE("Publish"), "main_publish0.png", "main_publish1.png"},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr},
    {ID_ALIGN_LEFT, wxTRANSLATE("Align Left"), "layout_left0.png", "layout_left1.png"},
    {ID_ALIGN_CENTER, wxTRANSLATE("Align Center"), "layout_center0.png", "layout_center1.png"},
    {ID_ALIGN_RIGHT, wxTRANSLATE("Align Right"), "layout_right0.png", "layout_right1.png"},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr},
    {ID_ALIGN_TOP, wxTRANSLATE("Align Top"), "layout_top0.png", "layout_top1.png"},
    {ID_ALIGN_MIDDLE, wxTRANSLATE("Align Middle"), "layout_middle0.png", "layout_middle1.png"},
    {ID_ALIGN_BOTTOM, wxTRANSLATE("Align Bottom"), "layout_bottom0.png", "layout_bottom1.png"},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr},
    {ID_SPACED_HORIZONTAL, wxTRANSLATE("Spaced Horizontal"), "SpacedH0.png", "SpacedH1.png"},
    {ID_SPACED_VERTICAL, wxTRANSLATE("Spaced Vertical"), "SpacedV0.png", "SpacedV1.png"},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr},
    {ID_BRING_TO_FRONT, wxTRANSLATE("Bring to Front"), "bring_front0.png", "bring_front1.png"},
    {ID_SEND_TO_BACK, wxTRANSLATE("Send to Back"), "send_back0.png", "send_back1.png"},
};

const char* const kWebSite = "www.quillmere.example";

// Catalogues lie directly in the "Languages" folder, named by the language.
class LanguagesDirLoader : public wxTranslationsLoader
{
public:
    // The file is found by language alone, so "fr" reads Languages/fr.mo; the domain is only
    // handed on to the catalogue. Null means that there is no file for that language.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        const wxString path = QuillmereFrm::GetLanguagesDir() + "/" + lang + ".mo";
        return wxFileExists(path) ? wxMsgCatalog::CreateFromFile(path, domain) : nullptr;
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        // Nothing is listed here because InitLanguages looks for the installed languages itself.
        return wxArrayString();
    }
};

// A preview program we started. It forgets its process id when the program ends, and
// frees itself then once the frame has let go of it.
class PreviewProcess : public wxProcess
{
public:
    void OnTerminate(int, int) override
    {
        // By default wxProcess frees itself when the program ends. This override keeps the object,
        // since the frame's list may still point to it, and frees it only after Release.
        m_bRunning = false;
        if (m_bReleased)
            delete this;
    }
    // The frame no longer keeps it; a process that has ended is freed now.
    void Release()
    {
        // Whichever comes second, this call or the program's end, frees the object, so a caller
        // must not touch it after Release.
        m_bReleased = true;
        if (!m_bRunning)
            delete this;
    }
    // StartPreviewProgram clears this when no program came up, so that Release can free the object
    // at once.
    bool m_bRunning = true;
    long m_nPid = 0;

private:
    bool m_bReleased = false;
};

// Sends a preview program of ours the quit signal and logs the result.
void StopPreview(long pid)
{
    // A failure is only logged and the caller goes on. Even success means just that the signal was
    // sent; the end of the program is learned through OnTerminate.
    switch (wxProcess::Kill(static_cast<int>(pid), wxSIGQUIT))
    {
    case wxKILL_OK:
        wxLogMessage("process killed.");
        break;
    case wxKILL_BAD_SIGNAL:
        wxLogMessage("bad signal.");
        break;
    case wxKILL_ACCESS_DENIED:
        wxLogMessage("kill preview err. no access.");
        break;
    case wxKILL_NO_PROCESS:
        wxLogMessage("kill preview err no process.");
        break;
    default:
        wxLogMessage("kill preview err.");
        break;
    }
}

// Starts the preview program on the page at `page` in a window of the tour's size; the
// process has no id when the program could not be started.
PreviewProcess* StartPreviewProgram(const wxString& page, int width, int height)
{
    const wxString program = QuillmereFrm::GetPreviewProgram();
    const wxString url = "file:///" + page;
    const wxString widthText = wxString::Format("%d", width);
    const wxString heightText = wxString::Format("%d", height);
    wxLogMessage("%s -width %s -height %s %s", program, widthText, heightText, url);
    const wxString args[] = {program, "-width", widthText, "-height", heightText, url};
    // argv points into these buffers, so they have to live until wxExecute returns. Passing
    // separate arguments instead of one command line also keeps a path with spaces in one piece.
    std::vector<wxScopedCharBuffer> buffers;
    std::vector<const char*> argv;
    for (const wxString& arg : args)
    {
        buffers.push_back(arg.utf8_str());
        argv.push_back(buffers.back().data());
    }
    // wxExecute finds the end of the arguments by this null.
    argv.push_back(nullptr);
    auto* process = new PreviewProcess;
    // Returns without waiting for the program; the process object is passed along so that
    // OnTerminate is called on it later.
    process->m_nPid = wxExecute(argv.data(), wxEXEC_ASYNC, process);
    if (process->m_nPid <= 0)
    {
        wxLogError("Cannot start the preview program %s.", program);
        process->m_bRunning = false;
    }
    // The caller has to call Release on the object in the end, after a failed start as well.
    return process;
}

QuillmereView* CurrentView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    // Null when there is no manager, no current view, or a view of another class.
    return manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
}
} // namespace

// The layout range relies on the layout ids lying together: another command's id between its two
// ends would be greyed out by OnUpdateLayout.
wxBEGIN_EVENT_TABLE(QuillmereFrm, wxDocParentFrame)
    EVT_CLOSE(QuillmereFrm::OnClose)
    EVT_SIZE(QuillmereFrm::OnSize)
    EVT_MOVE(QuillmereFrm::OnMove)
    EVT_SHOW(QuillmereFrm::OnShowEvent)
    EVT_MAXIMIZE(QuillmereFrm::OnFrameMax)
    EVT_ICONIZE(QuillmereFrm::OnFrameMin)
    EVT_MENU(wxID_EXIT, QuillmereFrm::OnQuit)
    EVT_MENU(wxID_ABOUT, QuillmereFrm::OnAbout)
    EVT_MENU(ID_PREVIEW, QuillmereFrm::OnPreview)
    EVT_MENU(ID_PUBLISH, QuillmereFrm::OnPublish)
    EVT_MENU(ID_FACEBOOK, QuillmereFrm::OnFacebook)
    EVT_MENU(ID_OPTIMIZE, QuillmereFrm::OnOptimize)
    EVT_MENU(ID_EXPORT_SKIN, QuillmereFrm::OnExportskin)
    EVT_MENU(wxID_PREFERENCES, QuillmereFrm::OnPreferences)
    EVT_UPDATE_UI(ID_PREVIEW, QuillmereFrm::OnUpdateUI)
    EVT_UPDATE_UI(ID_PUBLISH, QuillmereFrm::OnUpdateUI)
    EVT_UPDATE_UI(ID_FACEBOOK, QuillmereFrm::OnUpdateUI)
    EVT_UPDATE_UI_RANGE(ID_ALIGN_LEFT, ID_SEND_TO_BACK, QuillmereFrm::OnUpdateLayout)
    wx__DECLARE_EVT1(wxEVT_CAPTIONBAR, ID_FOLDBAR_PROPERTY,
                     wxCommandEventHandler(QuillmereFrm::OnPressCaption))
    EVT_MENU_RANGE(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST, QuillmereFrm::OnChangeLanguage)
    EVT_MENU(ID_HELP_TOPICS, QuillmereFrm::OnHelp)
    EVT_MENU(ID_WEB_SITE, QuillmereFrm::OnSite)
    EVT_MENU(ID_BUG_REPORT, QuillmereFrm::OnBugReport)
    EVT_AUINOTEBOOK_PAGE_CHANGED(ID_NOTEBOOK, QuillmereFrm::OnPageChanged)
    EVT_AUINOTEBOOK_PAGE_CHANGING(ID_NOTEBOOK, QuillmereFrm::OnPageChanging)
    EVT_TIMER(wxID_ANY, QuillmereFrm::OnTimer)
wxEND_EVENT_TABLE()

QuillmereFrm::QuillmereFrm(wxDocManager* manager, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name,
                           AboutSplashWnd* splash)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, title, pos, size, style, name),
      m_mapLanguages(100), m_pAboutWnd(splash ? splash : AboutSplashWnd::Make()), m_timer(this),
      m_uploader(std::make_unique<wxHttpUploader>())
{
    // The controls come before the two Attach calls below, because OnUpdate works on the notebook
    // and may be called as soon as the frame is attached.
    CreateGUIControls();
    m_pShownTimer = new wxTimer(this, ID_SHOWN_TIMER);
    // Fires once and lands in OnTimer like the repeating timer, so the canvases learn whether the
    // frame is visible without waiting for Start.
    m_pShownTimer->StartOnce(500);
    Singleton<LanguageSubject>::Get()->Attach(this);
    Singleton<QMSubject>::Get()->Attach(this);
}

QuillmereFrm::~QuillmereFrm()
{
    AppCore* core = AppCore::Get();
    // Cleared only while it still names this frame, so a pointer to another frame is left alone.
    if (core && core->m_pFrame == this)
        core->m_pFrame = nullptr;
    CleanPreview();
    delete m_pLocale;
    // The frame owns this window from construction on, also when it was handed in as the splash.
    m_pAboutWnd->Destroy();
    m_timer.Stop();
    m_pShownTimer->Stop();
    delete m_pShownTimer;
    // Without the two Detach calls, a later notification would go to a frame that no longer
    // exists.
    Singleton<LanguageSubject>::Get()->Detach(this);
    Singleton<QMSubject>::Get()->Detach(this);
    // Takes the bar away from the frame, so that it is freed once, by the delete at the end.
    SetMenuBar(nullptr);
    // The application keeps the Edit menu for the whole run: give it back before the
    // menu bar frees its menus.
    if (core)
    {
        for (size_t i = 0; i < m_pMenuBar->GetMenuCount(); ++i)
        {
            if (m_pMenuBar->GetMenu(i) == core->GetMenuEidt())
            {
                // Remove gives the menu back without freeing it. The positions shift after that,
                // so the loop stops here.
                m_pMenuBar->Remove(i);
                break;
            }
        }
    }
    // Frees the menus still in the bar. Without an AppCore that includes the Edit menu, which
    // CreateMenuBar then made itself.
    delete m_pMenuBar;
}

void QuillmereFrm::CreateGUIControls()
{
    // Comes before every control, because texts are translated at the moment a control is created.
    InitLanguages();
    Config* config = Singleton<Config>::Get();
    // A stored language that is unknown or cannot be loaded is replaced by name only; nothing is
    // loaded in its place and the sources' own texts are used.
    if (!SelectedLanguage(config->Language))
        config->Language = "English (U.S.)";
    SetIcon(LoadAppIcon());

    // Four splitters nest from the outside in: the tool panel beside the rest, the side lists
    // beside the middle, the tool bar above the editor, the editor above the properties. Each is
    // created as a child of the one it will sit in, and the panes are set at the end, when all the
    // windows exist.
    m_pToolSplitter = new wxSashSplitterWindow(this, wxID_ANY, wxDefaultPosition,
                                               wxDefaultSize, kSplitterStyle, "sashsplitter");
    m_pToolSplitter->SetMinimumPaneSize(75);
    m_pToolSplitter->Drag(false, false);
    m_pSideSplitter = new wxSashSplitterWindow(m_pToolSplitter, wxID_ANY, wxDefaultPosition,
                                               wxDefaultSize, kSplitterStyle, "sashsplitter");
    m_pSideSplitter->SetMinimumPaneSize(24);
    m_pToolBarSplitter = new wxSashSplitterWindow(m_pSideSplitter, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, kSplitterStyle, "sashsplitter");
    m_pToolBarSplitter->SetMinimumPaneSize(24);
    m_pToolBarSplitter->Drag(false, false);
    m_pEditorSplitter = new wxSashSplitterWindow(m_pToolBarSplitter, wxID_ANY, wxDefaultPosition,
                                                 wxDefaultSize, kSplitterStyle, "sashsplitter");
    m_pEditorSplitter->Drag(false, true);

    CreateToolBar();
    // The Edit menu's items carry Ctrl+Z and Ctrl+Y; Redo has a second chord.
    wxAcceleratorEntry redo(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', wxID_REDO);
    SetAcceleratorTable(wxAcceleratorTable(1, &redo));

    m_pToolBarPanel = new CToolBarPanel(m_pToolSplitter, wxID_ANY, wxDefaultPosition,
                                        wxDefaultSize, kPanelStyle);
    wxFoldPanelBar* sideBar = CreateSideFoldBar(m_pSideSplitter);

    m_pPropertyFoldBar = new wxFoldPanelBar(m_pEditorSplitter, ID_FOLDBAR_PROPERTY);
    m_propertyFoldPanel = m_pPropertyFoldBar->AddFoldPanel(_("Properties & Actions"), false);
    m_pPropertyActionPanel = new CPropertyActionPanel(m_pPropertyFoldBar, wxID_ANY,
                                                      wxDefaultPosition, wxDefaultSize,
                                                      kPanelStyle);
    m_pPropertyFoldBar->AddFoldPanelWindow(m_propertyFoldPanel, m_pPropertyActionPanel,
                                           wxFPB_ALIGN_WIDTH | wxFPB_FILL_HEIGHT);

    // The user can neither close, move nor split the three pages.
    m_pAuiNotebook = new wxAuiNotebook(m_pEditorSplitter, ID_NOTEBOOK, wxDefaultPosition,
                                       wxDefaultSize,
                                       wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS | wxBORDER_NONE);
    // The notebook takes over the art provider and frees it.
    m_pAuiNotebook->SetArtProvider(new wxAuiSimpleExtTabArt);
    // Stays out of the splitter until ReplaceWindow puts it there. While it is hidden,
    // OnPageChanging and OnPageChanged return early, so adding the pages below does not touch a
    // document.
    m_pAuiNotebook->Hide();
    m_pLoadingWinPanel = new CLoadingWinPanel(m_pAuiNotebook, wxID_ANY, wxDefaultPosition,
                                              wxDefaultSize, kPanelStyle);
    m_pMainWinPanel = new CMainWinPanel(m_pAuiNotebook, wxID_ANY, wxDefaultPosition,
                                        wxDefaultSize, kPanelStyle);
    m_pPopupWinPanel = new CPopupWinPanel(m_pAuiNotebook, wxID_ANY, wxDefaultPosition,
                                          wxDefaultSize, kPanelStyle);
    // The order is fixed: the page handlers and OnUpdate use 0 for the loading window, 1 for the
    // main window and 2 for the popup window.
    m_pAuiNotebook->AddPage(m_pLoadingWinPanel, _("LoadingWindow"), false);
    m_pAuiNotebook->AddPage(m_pMainWinPanel, _("MainWindow"), true);
    m_pAuiNotebook->AddPage(m_pPopupWinPanel, _("PopupWindow"), false);
    wxPanel* placeholder = CreatePlaceholder();
    // The editor and the lists are painted once a project is read, not while.
    if (auto* manager = wxDynamicCast(GetDocumentManager(), QuillmereDocManager))
    {
        for (wxWindow* window : {static_cast<wxWindow*>(m_pAuiNotebook),
                                 static_cast<wxWindow*>(m_pResourceListPanel),
                                 static_cast<wxWindow*>(m_pObjectListPanel)})
            manager->HoldPaintingWhileReading(window);
    }

    CreateMenuBar();

    m_pToolSplitter->SplitVertically(m_pToolBarPanel, m_pSideSplitter, 50, wxLEFT);
    m_pSideSplitter->SplitVertically(m_pToolBarSplitter, sideBar, 240, wxRIGHT);
    m_pToolBarSplitter->SplitHorizontally(m_pToolBar, m_pEditorSplitter, 42, wxUP);
    m_pEditorSplitter->SplitHorizontally(placeholder, m_pPropertyFoldBar, kPropertyPaneHeight,
                                         wxDOWN);
}

// Besides returning the bar, this sets the three list panel members, so it has to run before
// CreateGUIControls hands two of them to the document manager.
wxFoldPanelBar* QuillmereFrm::CreateSideFoldBar(wxWindow* parent)
{
    auto* bar = new wxFoldPanelBar(parent, wxID_ANY);
    wxFoldPanel* list = bar->AddFoldPanel(_("List"), false);
    m_pResourceListPanel = new CResourceListPanel(bar, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, kPanelStyle);
    bar->AddFoldPanelWindow(list, m_pResourceListPanel);
    wxFoldPanel* objects = bar->AddFoldPanel(_("Object"), false);
    m_pObjectListPanel = new CObjectListPanel(bar, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                              kPanelStyle);
    bar->AddFoldPanelWindow(objects, m_pObjectListPanel);
    wxFoldPanel* skins = bar->AddFoldPanel(_("Skin List"), true);
    m_pSkinListPanel = new CSkinListPanel(bar, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          kPanelStyle);
    bar->AddFoldPanelWindow(skins, m_pSkinListPanel);
    return bar;
}

wxPanel* QuillmereFrm::CreatePlaceholder()
{
    // A new panel each time, because ReplaceWindow destroys the old one when the notebook comes
    // back.
    auto* panel = new wxPanel(m_pEditorSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              kPanelStyle, "panel");
    panel->SetBackgroundColour(wxColour(128, 128, 128));
    return panel;
}

void QuillmereFrm::CreateToolBar()
{
    m_pToolBar = new wxToolBar(m_pToolBarSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTB_HORIZONTAL | wxTB_FLAT | wxBORDER_NONE, "toolbar");
    m_pToolBar->SetToolBitmapSize(wxSize(24, 24));
    for (const ToolEntry& tool : kTools)
    {
        if (tool.id == wxID_SEPARATOR)
        {
            m_pToolBar->AddSeparator();
            continue;
        }
        // Stays a blank picture of the right size when the file cannot be loaded, so the tool is
        // still added.
        wxBitmap normal(24, 24);
        // Left invalid when there is no second picture; wxWidgets then greys the normal one.
        wxBitmap disabled;
        LoadBMP(tool.image, normal, true);
        if (tool.disabled)
            LoadBMP(tool.disabled, disabled, true);
        const wxString text = wxGetTranslation(tool.text);
        m_pToolBar->AddTool(tool.id, text, normal, disabled, wxITEM_NORMAL, text, wxString());
    }
    for (int id : {wxID_CUT, wxID_COPY, wxID_PASTE, wxID_DELETE})
        m_pToolBar->EnableTool(id, false);
    // Tools added to the bar take effect only with this call.
    m_pToolBar->Realize();
}

void QuillmereFrm::LoadBMP(const wxString& name, wxBitmap& bitmap, bool mask)
{
    // Loaded into a local bitmap first, so the caller's bitmap keeps its content when the file is
    // missing or unreadable.
    wxBitmap loaded;
    const wxString path = Config::GetAppDir() + "resource/" + name;
    if (!wxFileExists(path) || !loaded.LoadFile(path, wxBITMAP_TYPE_PNG))
    {
        wxLogWarning("QuillmereFrm::LoadBMP failed \n");
        return;
    }
    if (!mask)
    {
        bitmap = loaded;
        return;
    }
    wxImage image = loaded.ConvertToImage();
    // Pure white pixels become transparent; the mask goes through an image because the colour is
    // set there.
    image.SetMaskColour(255, 255, 255);
    bitmap = wxBitmap(image);
}

void QuillmereFrm::CreateMenuBar()
{
    if (wxMenuBar* old = GetMenuBar())
    {
        SetMenuBar(nullptr);
        delete old;
    }
    auto* file = new wxMenu;
    file->Append(wxID_NEW, _("&New Project...\tCtrl+N"));
    file->Append(wxID_OPEN, _("&Open...\tCtrl+O"));
    file->AppendSeparator();
    file->Append(wxID_SAVE, _("&Save\tCtrl+S"));
    file->Append(wxID_SAVEAS, _("Save &As..."));
    file->Append(ID_OPTIMIZE, _("O&ptimize"));
    file->AppendSeparator();
    file->Append(ID_EXPORT_SKIN, _("&Export Skin..."));
    file->AppendSeparator();
    file->Append(ID_PREVIEW, _("P&review\tCtrl+Enter"));
    file->Append(ID_PUBLISH, _("Pu&blish\tShift+F12"));
    file->Append(ID_FACEBOOK, _("Fa&cebook\tShift+F11"));
    auto* recent = new wxMenu;
    file->AppendSubMenu(recent, _("Recent Files"));
    if (wxDocManager* manager = GetDocumentManager())
    {
        // The first call makes files added to the history later appear in this menu; the second
        // puts in those already there.
        manager->FileHistoryUseMenu(recent);
        manager->FileHistoryAddFilesToMenu(recent);
    }
    file->AppendSeparator();
    file->Append(wxID_EXIT, _("E&xit\tCtrl+Q"));

    auto* languages = new wxMenu;
    // The ids only have to lie in the range of the event table: OnChangeLanguage finds the
    // language by the item's label, not by its number.
    int id = ID_LANGUAGE_FIRST;
    // Without a catalogue loaded the texts are the sources' own, U.S. English.
    const int active = m_pLocale ? m_pLocale->GetLanguage() : int(wxLANGUAGE_ENGLISH_US);
    for (const auto& entry : m_mapLanguages)
    {
        // An id beyond the range would not reach OnChangeLanguage, so further languages are left
        // out.
        if (id > ID_LANGUAGE_LAST)
            break;
        wxMenuItem* item = languages->AppendRadioItem(id++, entry.first);
        item->Check(entry.second == active);
    }
    auto* view = new wxMenu;
    view->Append(ID_LANGUAGE, _("&Language"), languages);

    auto* layout = new wxMenu;
    layout->Append(ID_ALIGN_LEFT, _("Align Left"));
    layout->Append(ID_ALIGN_CENTER, _("Align Center"));
    layout->Append(ID_ALIGN_RIGHT, _("Align Right"));
    layout->AppendSeparator();
    layout->Append(ID_ALIGN_TOP, _("Align Top"));
    layout->Append(ID_ALIGN_MIDDLE, _("Align Middle"));
    layout->Append(ID_ALIGN_BOTTOM, _("Align Bottom"));
    layout->AppendSeparator();
    layout->Append(ID_SPACED_HORIZONTAL, _("Spaced Horizontal"));
    layout->Append(ID_SPACED_VERTICAL, _("Spaced Vertical"));
    layout->AppendSeparator();
    layout->Append(ID_BRING_TO_FRONT, _("Bring to Front\tCtrl+F"));
    layout->Append(ID_SEND_TO_BACK, _("Send to Back\tCtrl+B"));

    auto* help = new wxMenu;
    help->Append(ID_HELP_TOPICS, _("&Help Topics...\tCtrl+H"), _("Help Topics"));
    help->AppendSeparator();
    help->Append(ID_WEB_SITE, wxString("&") + kWebSite, kWebSite);
    help->Append(ID_BUG_REPORT, _("B&ug Report/ Feature Request"),
                 _("Bug Report/ Feature Request"));
    help->AppendSeparator();
    help->Append(wxID_ABOUT, _("&About Quillmere..."), _("&About Quillmere..."));

    m_pMenuBar = new wxMenuBar;
    m_pMenuBar->Append(file, _("&File"));
    AppCore* core = AppCore::Get();
    // The Edit menu is on loan from the AppCore, which is why the destructor takes it out again;
    // without a core an empty menu keeps the other menus in their places.
    m_pMenuBar->Append(core ? core->GetMenuEidt() : new wxMenu, _("&Edit"));
    m_pMenuBar->Append(view, _("&View"));
    m_pMenuBar->Append(layout, _("&Layout"));
    m_pMenuBar->Append(help, _("&QmHelp"));
    SetMenuBar(m_pMenuBar);
}

wxString QuillmereFrm::GetLanguagesDir()
{
    return Config::GetAppDir() + "Languages";
}

void QuillmereFrm::InitLanguages()
{
    m_mapLanguages.clear();
    const wxString folder = GetLanguagesDir();
    // Without the folder the map stays empty: the language menu has no items and SelectedLanguage
    // finds nothing.
    if (!wxDirExists(folder))
        return;
    // Plain "Spanish" shares its catalogue with "Spanish (Modern)", which is listed.
    for (int language = 2; language < wxLANGUAGE_USER_DEFINED; ++language)
    {
        if (language == wxLANGUAGE_SPANISH)
            continue;
        // Null for a number that wxWidgets has no language entry for.
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
        if (info && wxFileExists(folder + "/" + info->CanonicalName + ".mo"))
            m_mapLanguages[info->Description] = language;
    }
}

bool QuillmereFrm::SelectedLanguage(const wxString& description)
{
    const auto found = m_mapLanguages.find(description);
    // An unknown name changes nothing: the current locale stays in use.
    if (found == m_mapLanguages.end())
        return false;
    // The old locale has to go before the new one is made. Its destructor restores the locale that
    // was set before it, which would undo the new one if the order were turned round.
    delete m_pLocale;
    m_pLocale = new wxLocale(found->second, wxLOCALE_DONT_LOAD_DEFAULT);
    wxLocale::AddCatalogLookupPathPrefix(GetLanguagesDir());
    // The loader must be in place before AddCatalog, which reads through it; wxTranslations takes
    // it over and frees it.
    if (wxTranslations* translations = wxTranslations::Get())
        translations->SetLoader(new LanguagesDirLoader);
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(found->second);
    if (!info)
        return false;
    // The canonical name is passed as the catalogue's domain. The choice is stored in the
    // preferences only once its catalogue is loaded, so a failure does not overwrite the saved
    // language here.
    if (m_pLocale->AddCatalog(info->CanonicalName))
    {
        Singleton<Config>::Get()->Language = description;
        return true;
    }
    wxLogError("This language file error!");
    return false;
}

void QuillmereFrm::Start()
{
    // Repeats every two seconds; each tick has OnTimer tell the canvases again whether the frame
    // is visible.
    m_timer.Start(2000);
}

CBaseView* QuillmereFrm::GetLoadingWindowCanvas() const
{
    return m_pLoadingWinPanel->GetCanvas();
}

CBaseView* QuillmereFrm::GetMainWindowCanvas() const
{
    return m_pMainWinPanel->GetCanvas();
}

CBaseView* QuillmereFrm::GetPopupWindowCanvas() const
{
    return m_pPopupWinPanel->GetCanvas();
}

void QuillmereFrm::ReplaceWindow(bool closing)
{
    // With closing false the call is a switch: a shown notebook goes out and a hidden one comes
    // in. With closing true it can only go out, and a repeated call does nothing.
    if (closing || m_pAuiNotebook->IsShown())
    {
        // A notebook already out of the pane stays out: no second placeholder.
        if (m_pEditorSplitter->GetWindow1() != m_pAuiNotebook)
            return;
        m_pEditorSplitter->ReplaceWindow(m_pAuiNotebook, CreatePlaceholder());
        // Hidden, not destroyed: the pages and their canvases live on and are used again when the
        // notebook returns.
        m_pAuiNotebook->Hide();
        return;
    }
    // Fetched before the exchange, since afterwards the first pane is the notebook and the panel
    // could no longer be reached to destroy it.
    wxWindow* placeholder = m_pEditorSplitter->GetWindow1();
    m_pEditorSplitter->ReplaceWindow(placeholder, m_pAuiNotebook);
    m_pAuiNotebook->Show();
    placeholder->Destroy();
}

QuillmereFrm* QuillmereFrm::Get()
{
    // Null when there is no application object or when the top window is something other than this
    // frame.
    return wxTheApp ? dynamic_cast<QuillmereFrm*>(wxTheApp->GetTopWindow()) : nullptr;
}

CBaseView* QuillmereFrm::CanvasOf(const QuillmereView* view) const
{
    for (CBaseView* canvas : {GetLoadingWindowCanvas(), GetMainWindowCanvas(),
                              GetPopupWindowCanvas()})
    {
        // A null view matches nothing, not even a canvas that has no view itself.
        if (view && canvas->GetView() == view)
            return canvas;
    }
    return nullptr;
}

void QuillmereFrm::RefreshPopupBackdrop()
{
    // The backdrop is a picture taken at this moment. It does not follow later changes of the main
    // window, so it is renewed whenever the popup page is entered or a popup window is selected.
    GetPopupWindowCanvas()->SetBackdrop(GetMainWindowCanvas()->GetSnapshot(true));
    GetPopupWindowCanvas()->Refresh();
}

// Undo and redo typed into a text field belong to the field: the Edit menu's shortcuts would
// otherwise step the project's history while the user edits a name. The menu itself, by
// mouse or by keyboard, still steps it.
bool QuillmereFrm::TryBefore(wxEvent& event)
{
    // This runs ahead of the frame's other event handling, and returning true ends the event here,
    // so the project's undo history is not stepped. If one of the tests fails, the command takes
    // its normal way.
    if (event.GetEventType() == wxEVT_MENU &&
        (event.GetId() == wxID_UNDO || event.GetId() == wxID_REDO) &&
        dynamic_cast<wxTextEntry*>(FindFocus()) && CommandCameFromShortcut())
        return true;
    return wxDocParentFrame::TryBefore(event);
}

void QuillmereFrm::OnPageChanging(wxAuiNotebookEvent& event)
{
    if (!m_pAuiNotebook->IsShown())
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Page 2 can be entered only with a popup window selected. The veto keeps the old page, so
    // OnPageChanged does not follow.
    if (event.GetSelection() == 2 && doc && !doc->m_pPopupWindowSetModel->GetSelectPopupWindow())
    {
        wxMessageBox(_("Please add popup Window at list -> Popup Window."),
                     _("Lumidrax Quillmere"), wxOK | wxICON_WARNING, this);
        event.Veto();
        return;
    }
    // A property field being edited applies to its widget while that widget's window is
    // still the one edited.
    wxWindow* focus = FindFocus();
    // Still the canvas of the page being left, because the new view is activated only in
    // OnPageChanged.
    CBaseView* canvas = CanvasOf(CurrentView());
    if (focus && canvas && m_pPropertyActionPanel->IsDescendant(focus))
        canvas->SetFocus();
}

void QuillmereFrm::OnPageChanged(wxAuiNotebookEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    QuillmereView* current = CurrentView();
    if (!m_pAuiNotebook->IsShown() || !doc || !current)
        return;
    // The current view is still the old page's. Its scene or map editing ends first, while the
    // edit status still tells which of them is active; the status is overwritten further down.
    if (CBaseView* canvas = CanvasOf(current))
    {
        if (doc->m_nEditStatus == EDIT_SCENE)
            canvas->QuitSceneEditStatus();
        else if (doc->m_nEditStatus == EDIT_MAP)
            canvas->QuitMapEditStatus();
        else if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
            canvas->QuitGoogleMapEditStatus();
    }
    const int page = event.GetSelection();
    if (page < 0 || page > 2)
        return;
    const int statuses[] = {EDIT_LOADING_WINDOW, EDIT_MAIN_WINDOW, EDIT_POPUP_WINDOW};
    CBaseView* canvases[] = {GetLoadingWindowCanvas(), GetMainWindowCanvas(),
                             GetPopupWindowCanvas()};
    CBaseView* canvas = canvases[page];
    // Makes this the document manager's current view, so from here on CurrentView answers with the
    // new page's view.
    if (canvas->GetView())
        canvas->GetView()->Activate(true);
    if (page == 2)
        RefreshPopupBackdrop();
    if (page != 0)
        canvas->SetFocus();
    // Kept before it is overwritten; by now it is the status that ending a scene or map edit has
    // left.
    doc->m_nPreEditStatus = doc->m_nEditStatus;
    doc->m_nEditStatus = statuses[page];
    // The cast relies on the three window statuses having the same values as the events that
    // announce them; renumbering one enumeration alone would send the wrong event.
    NotifyProject(this, static_cast<Event_Type>(statuses[page]));
    if (page != 0)
        NotifyProject(this, EVENT_SELECTION_CHANGED);
}

void QuillmereFrm::OnUpdate(Event_Type event)
{
    switch (event)
    {
    case EVENT_NEW_PROJECT:
    case EVENT_OPEN_PROJECT:
    case EVENT_POPUP_SET_CHANGED:
        // Selecting the page raises the page events, so the switch goes through OnPageChanging and
        // OnPageChanged; it is skipped when the main window is already up.
        if (m_pAuiNotebook->GetSelection() != 1)
            m_pAuiNotebook->SetSelection(1);
        break;
    case EVENT_POPUP_SELECTED:
        // With the page already up no page event would come, so the backdrop is renewed directly.
        // Otherwise the selection leads to OnPageChanged, which renews it.
        if (m_pAuiNotebook->GetSelection() == 2)
            RefreshPopupBackdrop();
        else
            m_pAuiNotebook->SetSelection(2);
        break;
    case EVENT_SCENE_ACTIVATED:
    {
        QuillmereDoc* doc = QuillmereDoc::GetCurrent();
        QuillmereView* view = CurrentView();
        CBaseView* canvas = CanvasOf(view);
        if (!doc || !canvas)
            break;
        // Scene and map editing exclude each other, so map editing ends before scene editing may
        // begin.
        if (doc->m_nEditStatus == EDIT_MAP)
            canvas->QuitMapEditStatus();
        // Scene editing starts only where the layer has a scene viewer, and not a second time
        // while it is already on.
        CGraphDrawModel* layer = view->GetModel();
        if (layer && layer->GlobalHaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER) &&
            doc->m_nEditStatus != EDIT_SCENE)
            canvas->EnterSceneEditStatus();
        break;
    }
    case EVENT_MAP_ACTIVATED:
    {
        QuillmereDoc* doc = QuillmereDoc::GetCurrent();
        QuillmereView* view = CurrentView();
        if (!doc || !view)
            break;
        // The main window wins when it holds a map viewer; otherwise the popup page is tried,
        // which OnPageChanging may still refuse.
        const int target =
            doc->m_pMainWindowModel->m_pGraphDrawModel->HaveMapViewerCtrl() ? 1 : 2;
        if (m_pAuiNotebook->GetSelection() != target)
            m_pAuiNotebook->SetSelection(target);
        // Needed when the page did not change: a page change has already ended scene editing in
        // OnPageChanged.
        if (doc->m_nEditStatus == EDIT_SCENE && CanvasOf(view))
            CanvasOf(view)->QuitSceneEditStatus();
        // Read again, because the page change may have activated another view; the earlier pointer
        // would enter map editing on the wrong canvas.
        view = CurrentView();
        CBaseView* canvas = CanvasOf(view);
        CGraphDrawModel* layer = view ? view->GetModel() : nullptr;
        if (canvas && layer && doc->m_nEditStatus != EDIT_MAP &&
            layer->GlobalHaveSpecifyTypeWidget(WIDGET_MAP_VIEWER))
            canvas->EnterMapEditStatus();
        break;
    }
    default:
        break;
    }
}

void QuillmereFrm::OnPressCaption(wxCommandEvent&)
{
    // The open panel fills the pane and its pages scroll in it, so the open pane takes its
    // own height, not the panel's.
    m_pEditorSplitter->SetPanelSize(m_propertyFoldPanel->IsExpanded()
                                        ? kPropertyPaneHeight
                                        : m_pPropertyFoldBar->GetPanelsHeight() + 8);
}

void QuillmereFrm::OnSize(wxSizeEvent& event)
{
    GetMainWindowCanvas()->SetWidgetRectForGP();
    GetPopupWindowCanvas()->SetWidgetRectForGP();
    // Without Skip the frame's own size handling would not run and the splitters would not follow
    // the new size.
    event.Skip();
}

void QuillmereFrm::OnMove(wxMoveEvent& event)
{
    GetMainWindowCanvas()->SetWidgetRectForGP();
    GetPopupWindowCanvas()->SetWidgetRectForGP();
    event.Skip();
}

void QuillmereFrm::OnShowEvent(wxShowEvent& event)
{
    event.Skip();
}

void QuillmereFrm::OnFrameMax(wxMaximizeEvent& event)
{
    event.Skip();
}

void QuillmereFrm::OnFrameMin(wxIconizeEvent& event)
{
    event.Skip();
}

void QuillmereFrm::OnTimer(wxTimerEvent&)
{
    // Both timers end up here, the single one from the constructor and the repeating one from
    // Start, because the event table takes any timer id. The test is about the frame, not about
    // which page is up.
    const bool shown = IsShownOnScreen();
    GetMainWindowCanvas()->ShowGPDialog(shown);
    GetPopupWindowCanvas()->ShowGPDialog(shown);
}

void QuillmereFrm::OnClose(wxCloseEvent& event)
{
    // The document frame has closed the project first, unless the user kept it.
    GetMainWindowCanvas()->QuitGoogleMapEditStatus();
    GetPopupWindowCanvas()->QuitGoogleMapEditStatus();
    if (AppCore* core = AppCore::Get())
        core->CleanForExit();
    wxTheApp->ExitMainLoop();
    // Lets the default handler go on and destroy the frame.
    event.Skip();
}

void QuillmereFrm::OnQuit(wxCommandEvent&)
{
    // False allows the close to be refused, so a user who keeps the project open also keeps the
    // program.
    Close(false);
}

void QuillmereFrm::OnAbout(wxCommandEvent&)
{
    m_pAboutWnd->Centre(wxBOTH);
    // The same window serves every time, and may have been the splash before, so it is reset ahead
    // of each showing.
    m_pAboutWnd->ReSetWnd();
    m_pAboutWnd->ShowModal();
}

void QuillmereFrm::OnPreferences(wxCommandEvent&)
{
    CPreferenceDlg dialog(this, wxID_ANY, _("Preferences"), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.ShowModal();
}

void QuillmereFrm::OnFacebook(wxCommandEvent&)
{
}

void QuillmereFrm::OnUpLoadResult(unsigned int state, unsigned int)
{
    // A finished or cancelled upload needs no message; any other state is shown with the
    // uploader's text for it.
    if (state == wxHttpUploader::STATE_FINISHED || state == wxHttpUploader::STATE_CANCELLED)
        return;
    wxMessageBox(m_uploader->GetErrorMessageString(static_cast<int>(state)), _("Message"),
                 wxOK | wxCENTRE, this);
}

void QuillmereFrm::OnUpdateUI(wxUpdateUIEvent& event)
{
    // Returning without a call to Enable leaves this item's state as it is.
    if (event.GetId() == ID_FACEBOOK)
        return;
    wxDocManager* manager = GetDocumentManager();
    event.Enable(manager && manager->GetCurrentDocument());
}

void QuillmereFrm::OnUpdateLayout(wxUpdateUIEvent& event)
{
    // An open view answers first; reaching the frame means there is none to lay out.
    event.Enable(false);
}

wxString QuillmereFrm::GetPreviewProgram()
{
    return Config::GetAppDir() + "Preview";
}

void QuillmereFrm::OnPreview(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !doc->m_pPublishSettingModel)
        return;
    CPublishSettingModel* settings = doc->m_pPublishSettingModel.get();
    settings->IsPreview = true;
    CQMFile2ConfigFile publisher;
    publisher.m_pDoc = doc;
    publisher.m_strFolderSuffix = "_flash";
    // Empties the scratch folder, so the program started next never finds the last page.
    if (!publisher.PrepareRun(true))
        return;
    // The program starts at once: its window and web engine come up while the tour is
    // written, and it loads the page once the run has written it, last.
    PreviewProcess* process = StartPreviewProgram(
        GetPreviewOutputDir() + settings->PopupFilenamePrefix + "_preview.html",
        doc->m_pMainWindowModel->m_nWidth, doc->m_pMainWindowModel->m_nHeight);
    // Also stored after a failed start, where wxExecute gives 0. Any value but -1 makes
    // CleanPreview do its work, so the process object kept in the list below is released in that
    // case too.
    m_nPreviewPid = process->m_nPid;
    m_arrPreviewProcesses.push_back(process);
    if (!process->m_bRunning)
        return;
    // The program can end while the tour is being written, which is why m_bRunning is tested once
    // more after the run.
    CPublishProgressDialog progress(_("Preview"), _("Prepare for Preview...   "), 100, nullptr, 0);
    publisher.m_pProgress = &progress;
    // A run that fails writes no page: the program would wait for it.
    if (publisher.StartPublish() == -1 && process->m_bRunning)
        StopPreview(process->m_nPid);
}

void QuillmereFrm::CleanPreview()
{
    if (m_nPreviewPid == -1)
        return;
    // Every preview this editor started and that still runs is stopped, not only the
    // last one.
    for (wxProcess* started : m_arrPreviewProcesses)
    {
        // The cast holds because OnPreview, which fills the list, adds nothing but PreviewProcess
        // objects.
        auto* process = static_cast<PreviewProcess*>(started);
        // An id of zero or below must not reach Kill: on Unix such a number addresses a group of
        // processes instead of one.
        if (process->m_bRunning && process->m_nPid > 0)
            StopPreview(process->m_nPid);
        // May free the object on the spot, so it comes last. A program that is still ending frees
        // it later, in OnTerminate.
        process->Release();
    }
    m_arrPreviewProcesses.clear();

    const wxString output = GetPreviewOutputDir();
    // Inner folders come before the ones that hold them: "scene/1", then "scene", and the output
    // folder itself, the empty name, at the end.
    const struct
    {
        const char* folder;
        const char* failure;
    } removals[] = {{"scene/1", "remove scene fail."},   {"scene", "remove scene fail."},
                    {"resources", "remove resource fail."}, {"map", "remove resource fail."},
                    {"sounds", "remove sounds fail."},   {"", "remove flash dir fail."}};
    // A folder the tour has not (its scenes lie in "scene" itself) or that went with one
    // before it is nothing to report.
    for (const auto& removal : removals)
    {
        const wxString folder = output + removal.folder;
        if (wxDirExists(folder) && !RemoveTempDirectory(folder))
            wxLogMessage("%s", removal.failure);
    }
    // Makes a further call return at once until the next preview is started.
    m_nPreviewPid = -1;
}

void QuillmereFrm::OnPublish(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CPublishSettingsDlg dialog(this, wxID_ANY, wxGetTranslation(_("Publish Settings")),
                               wxDefaultPosition, wxSize(520, 550),
                               wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    const int result = dialog.ShowModal();
    // The settings belong to the project, so either answer marks it as changed, even when the user
    // altered nothing.
    if (result == wxID_OK || result == wxID_APPLY)
        doc->Modify(true);
}

void QuillmereFrm::OnOptimize(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    const int answer = wxMessageBox(
        _("This operation will delete the redundant files and save the project.Continue or not?"),
        _("Lumidrax Quillmere"), wxYES_NO | wxICON_INFORMATION, this);
    if (answer == wxYES)
        doc->SaveAndOptimize();
}

void QuillmereFrm::OnExportskin(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CExportSkinDlg dialog(this, wxID_ANY, _("Export Skin"), wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX);
    // Taken before the dialog opens, so the picture is there while it is shown; the export below
    // uses what the same field holds afterwards.
    dialog.m_preview = GetMainWindowCanvas()->GetSnapshot(false);
    if (dialog.ShowModal() != wxID_SAVE)
        return;
    if (!doc->ExportSkin(dialog.m_name, dialog.m_categoryPath, dialog.m_description,
                         dialog.m_preview))
    {
        wxLogError("The skin %s could not be exported to %s.", dialog.m_name,
                   dialog.m_categoryPath);
        wxMessageBox(wxString::Format(_("The skin \"%s\" cannot be exported to \"%s\"."),
                                      dialog.m_name, dialog.m_categoryPath),
                     _("Lumidrax Quillmere"), wxOK | wxICON_ERROR, this);
    }
    // Even a failed export may have left a folder behind.
    NotifyProject(this, EVENT_SKIN_LIBRARY_CHANGED);
}

void QuillmereFrm::OnSite(wxCommandEvent&)
{
    wxLaunchDefaultBrowser(kWebSite);
}

void QuillmereFrm::OnBugReport(wxCommandEvent&)
{
    wxLaunchDefaultBrowser(BuildBugReportUrl());
}

void QuillmereFrm::OnHelp(wxCommandEvent&)
{
    wxLogMessage("QuillmereFrm::OnHelp");
    const wxString path = Config::GetAppDir() + "help/quillmere.htm";
    wxLogMessage("%s", path);
    if (wxFileExists(path))
        wxLaunchDefaultBrowser(wxFileName(path).GetFullPath());
}

void QuillmereFrm::OnChangeLanguage(wxCommandEvent& event)
{
    // The label is the language's description, which is the key that SelectedLanguage looks up in
    // the map.
    const wxString label = m_pMenuBar->GetLabel(event.GetId());
    wxLogMessage("%s", label);
    m_pMenuBar->Check(event.GetId(), true);
    // Controls that already exist keep their old texts; only texts fetched from now on, such as
    // the question below, use the new catalogue.
    SelectedLanguage(label);
    const int answer = wxMessageBox(
        _("#0005005 To make display of the interface language complete, it is suggested to "
          "restart Quillmere."),
        _("Lumidrax Quillmere"), wxYES_NO | wxICON_INFORMATION, this);
    // The flag is set only if the close was not refused. QuillmereApp::OnExit reads it at the end
    // of the run and starts the program again.
    if (answer == wxYES && Close(false))
    {
        if (AppCore* core = AppCore::Get())
            core->m_bRestart = true;
    }
}
