#include "app/AppCore.h"

#include "app/AboutSplashWnd.h"
#include "app/AppPaths.h"
#include "app/CStartPageDlg.h"
#include "app/QuillmereFrm.h"
#include "editor/MainWindowView.h"
#include "model/QuillmereDoc.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/eventfilter.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fontenum.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/stopwatch.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
AppCore* g_pCurrent = nullptr;

const char* const kLogName = "RA6_Runtime.log";
const long kFirstPaintWaitMs = 2000;

class FirstPaintWatch : public wxEventFilter
{
public:
    FirstPaintWatch() { wxEvtHandler::AddFilter(this); }
    ~FirstPaintWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            m_bPainted = true;
        return Event_Skip;
    }

    bool m_bPainted = false;
};

const char* const kDebugLogVariable = "QUILLMERE_DEBUG_LOG";
const char* const kMimeType = "application/Quillmere";
const char* const kProfileFile = "Recent.ini";
const char* const kProfileGroup = "Recent File List";

// Writes debug lines to its stream like any other; the toolkit's stream logger sends
// them to the debug output instead, which would keep them out of the runtime log. Lines
// above `highest` (less severe) are left out.
class StreamLog : public wxLogStderr
{
public:
    explicit StreamLog(FILE* stream = nullptr, wxLogLevel highest = wxLOG_Max)
        : wxLogStderr(stream), m_nHighest(highest)
    {
    }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override
    {
        if (level <= m_nHighest)
            DoLogText(msg);
    }

private:
    wxLogLevel m_nHighest;
};

// The profile file of the working folder, at its recent-file group; written when freed.
std::unique_ptr<wxFileConfig> OpenProfile()
{
    auto profile = std::make_unique<wxFileConfig>(
        wxString(), wxString(), kProfileFile, wxString(),
        wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    profile->SetPath(kProfileGroup);
    return profile;
}

// The runtime log, opened to append: another copy of the program may be writing it too.
// Unbuffered, each line goes to the file's end in one write, so the lines of both stay
// whole. A copy started alone empties the log first, so that it holds this run; every
// copy that runs keeps a shared lock on it, which tells a later start that one does.
FILE* OpenRuntimeLog(const wxString& path)
{
    const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && ftruncate(fd, 0) != 0)
        wxLogSysError("The runtime log %s could not be emptied", path);
    // Waits, at most while another start empties the log, so nothing is written before.
    flock(fd, LOCK_SH);
    FILE* stream = fdopen(fd, "a");
    if (!stream)
    {
        close(fd);
        return nullptr;
    }
    setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

bool WriteTextFile(const wxString& path, const wxString& text)
{
    if (!wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL))
        return false;
    wxFFile file(path, "w");
    return file.IsOpened() && file.Write(text, wxConvUTF8) && file.Close();
}

// Characters that a desktop entry's Exec value must escape inside quotes.
wxString QuoteExec(const wxString& path)
{
    wxString quoted;
    for (wxUniChar c : path)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += "\\\\";
        quoted += c;
    }
    return "\"" + quoted + "\"";
}

wxString EscapeXml(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    return escaped;
}
} // namespace

AppCore::AppCore()
{
    m_pPrevious = g_pCurrent;
    g_pCurrent = this;
}

AppCore::~AppCore()
{
    g_pCurrent = m_pPrevious;
}

AppCore* AppCore::Get()
{
    return g_pCurrent;
}

void AppCore::DescribeCmdLine(wxCmdLineParser& parser, const wxString& appName)
{
    parser.SetLogo(appName + "\n");
    parser.SetSwitchChars("-");
    parser.AddSwitch("V", "version", _("show version information"));
    parser.AddParam("path", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

void AppCore::TakeCmdLine(const wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        m_strCmdLinePath = parser.GetParam(0);
}

void AppCore::EnterProgramFolder(const wxString& programPath)
{
    const wxString folder = wxPathOnly(programPath);
    if (!folder.empty())
        wxSetWorkingDirectory(folder);
}

wxString AppCore::GetLogPath()
{
    return FileUtilities::GetUserAppDataDirectory("Quillmere") + "/" + kLogName;
}

bool AppCore::InitLog()
{
    m_pLogFile = new wxFFile;
    if (FILE* stream = OpenRuntimeLog(GetLogPath()))
        m_pLogFile->Attach(stream, GetLogPath());

    const bool developer = wxGetEnv(kDebugLogVariable, nullptr);
    // A user who started the program from a shell reads its errors there; the rest of
    // the log is for whoever reads the runtime log.
    m_pStderrLog = new StreamLog(nullptr, developer ? wxLOG_Max : wxLOG_Error);
    m_pOldLogTarget = wxLog::SetActiveTarget(m_pStderrLog);
    wxLog::SetTimestamp("%m/%d/%Y %H:%M:%S");
    // Without an open file this logger writes to the standard error stream as well.
    auto* fileLog = new StreamLog(m_pLogFile->IsOpened() ? m_pLogFile->fp() : nullptr);
    // Per-item diagnostics are for a developer: a large project writes tens of thousands.
    wxLog::SetLogLevel(developer ? wxLOG_Debug : wxLOG_Info);
    m_pLogChain = new wxLogChain(fileLog);
    m_pLogChain->PassMessages(true);
    wxLogDebug("%s(%d)%s", __FILE__, __LINE__, __func__);
    return true;
}

void AppCore::InitFonts()
{
    m_arrFontNames.clear();
    for (const wxString& name : wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false))
    {
        if (wxFontEnumerator::IsValidFacename(name))
            m_arrFontNames.Add(name);
    }
    m_arrFontNames.Sort();
}

wxFileTypeInfo AppCore::GetFileTypeInfo()
{
    wxFileTypeInfo info(kMimeType);
    info.SetOpenCommand(wxStandardPaths::Get().GetExecutablePath());
    info.SetPrintCommand(wxString());
    info.SetDescription("Project file for Quillmere");
    info.AddExtension("qm");
    info.SetIcon(GetAppIconPath(), 0);
    return info;
}

wxString AppCore::GetMimePackagePath()
{
    return FileUtilities::GetUserDataHome() + "/mime/packages/quillmere.xml";
}

wxString AppCore::GetDesktopEntryPath()
{
    return FileUtilities::GetUserDataHome() + "/applications/quillmere.desktop";
}

void AppCore::AssociateFileType()
{
    // Any program's association for "qm" is left as it is, and so is our own from an
    // earlier start, which the desktop may not report before its caches are rebuilt.
    const std::unique_ptr<wxFileType> existing(
        wxTheMimeTypesManager->GetFileTypeFromExtension("qm"));
    if (existing || wxFileExists(GetMimePackagePath()) || wxFileExists(GetDesktopEntryPath()))
    {
        wxLogWarning("Association already exists");
        return;
    }
    const wxFileTypeInfo info = GetFileTypeInfo();
    const wxString package =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" + info.GetMimeType() + "\">\n"
        "    <comment>" + EscapeXml(info.GetDescription()) + "</comment>\n"
        "    <glob pattern=\"*." + info.GetExtensions()[0] + "\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    const wxString entry = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Quillmere\n"
                           "Comment=" + info.GetDescription() + "\n"
                           "Exec=" + QuoteExec(info.GetOpenCommand()) + " %f\n"
                           "Icon=" + info.GetIconFile() + "\n"
                           "MimeType=" + info.GetMimeType() + ";\n"
                           "Terminal=false\n";
    if (WriteTextFile(GetMimePackagePath(), package) && WriteTextFile(GetDesktopEntryPath(), entry))
        wxLogVerbose("Association created");
    else
        wxLogError("Failed to created association");
}

void AppCore::UnAssociateFileType()
{
    const bool hasPackage = wxFileExists(GetMimePackagePath());
    const bool hasEntry = wxFileExists(GetDesktopEntryPath());
    if (!hasPackage && !hasEntry)
    {
        wxLogWarning("Association does not exist");
        return;
    }
    if ((!hasPackage || wxRemoveFile(GetMimePackagePath())) &&
        (!hasEntry || wxRemoveFile(GetDesktopEntryPath())))
        wxLogVerbose("Association deleted");
    else
        wxLogError("Failed to delete association");
}

void AppCore::SaveStdProfileSettings()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return;
    manager->FileHistorySave(*OpenProfile());
}

void AppCore::LoadStdProfileSettings(unsigned int)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return;
    manager->FileHistoryLoad(*OpenProfile());
    wxFileHistory* history = manager->GetFileHistory();
    for (size_t i = 0; history && i < history->GetCount();)
    {
        if (wxFileExists(history->GetHistoryFile(i)))
            ++i;
        else
            history->RemoveFileFromHistory(i);
    }
}

wxMenu* AppCore::GetMenuEidt()
{
    if (!m_pEditMenu)
    {
        m_pEditMenu = new wxMenu;
        m_pEditMenu->Append(wxID_UNDO, _("Undo"));
        m_pEditMenu->Append(wxID_REDO, _("Redo"));
        m_pEditMenu->AppendSeparator();
        m_pEditMenu->Append(wxID_CUT, _("Cut\tCtrl+X"));
        m_pEditMenu->Append(wxID_COPY, _("Copy\tCtrl+C"));
        m_pEditMenu->Append(wxID_PASTE, _("Paste\tCtrl+V"));
        m_pEditMenu->Append(wxID_DELETE, _("Del\tCtrl+D"));
        m_pEditMenu->AppendSeparator();
        m_pEditMenu->Append(wxID_SELECTALL, _("Select All\tCtrl+A"));
        m_pEditMenu->AppendSeparator();
        m_pEditMenu->Append(wxID_PREFERENCES, _("Preference&s\tCtrl+U"));
    }
    return m_pEditMenu;
}

bool AppCore::Start()
{
    // The splash is on screen before anything else is set up, and covers that time.
    AboutSplashWnd* splash = AboutSplashWnd::Make();
    splash->Show();
    WaitForFirstPaint();
    InitFonts();
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    AssociateFileType();
    wxInitAllImageHandlers();

    auto* manager = new QuillmereDocManager;
    // Without a preferences file this is simply a first start.
    Config* config = Singleton<Config>::Get();
    if (!config->LoadConfig() && wxFileExists(config->m_strConfigPath))
        wxLogError("load config error!");
    new wxDocTemplate(manager, "Quillmere Project", "*.qm", wxString(), "qm",
                      "Quillmere Project Doc", "Quillmere View", wxCLASSINFO(QuillmereDoc),
                      wxCLASSINFO(MainWindowView), wxTEMPLATE_VISIBLE);

    m_pFrame = new QuillmereFrm(manager, _("Quillmere"), wxDefaultPosition, wxSize(960, 720),
                                wxDEFAULT_FRAME_STYLE, "Main Frame", splash);
    m_pFrame->Centre(wxBOTH);
    m_pFrame->Maximize(true);
    splash->ShowModal();

    const bool desktopOpened = manager->GetCurrentDocument() != nullptr;
    m_pFrame->Show(true);
    wxTheApp->SetTopWindow(m_pFrame);
    m_pFrame->Start();

    if (!desktopOpened)
    {
        if (m_strCmdLinePath.empty() && Singleton<Config>::Get()->StartPage == 0)
            return StartPage() || Fail();
        // The frame draws once before a long read blocks the event loop.
        WaitForFirstPaint();
        if (!OpenFirstProject() && !StartPage())
            return Fail();
    }
    m_strCmdLinePath.clear();
    wxLogMessage("start!");
    m_bInitFailed = false;
    return true;
}

void AppCore::WaitForFirstPaint()
{
    // The X server answers a window's mapping in its own time: wait for the first paint,
    // with input shut out so that nothing the user clicks runs before its time.
    FirstPaintWatch watch;
    wxWindowDisabler noInput;
    wxStopWatch clock;
    while (!watch.m_bPainted && clock.Time() < kFirstPaintWaitMs)
    {
        wxYield();
        if (!watch.m_bPainted)
            wxMilliSleep(5);
    }
    wxLogDebug("First paint %s after %ld ms.", watch.m_bPainted ? "done" : "missed", clock.Time());
}

bool AppCore::OpenFirstProject()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!m_strCmdLinePath.empty())
        return OpenCmdLineProject();
    if (manager->GetHistoryFilesCount() > 0)
        m_strCmdLinePath = manager->GetHistoryFile(0);
    if (!m_strCmdLinePath.empty())
        return manager->CreateDocument(m_strCmdLinePath, wxDOC_SILENT) != nullptr;
    return manager->CreateDocument(wxString(), wxDOC_NEW) != nullptr;
}

bool AppCore::OpenCmdLineProject()
{
    auto* manager = static_cast<QuillmereDocManager*>(wxDocManager::GetDocumentManager());
    const wxString path = wxFileName(m_strCmdLinePath).GetAbsolutePath();
    // A path that is not a project file the program can read is the user's mistake:
    // say why, and go on to the start page.
    if (!manager->FindTemplateForPath(path))
    {
        wxLogWarning("Cannot open the project '%s' given on the command line.", path);
        manager->OnOpenFileFailure();
        return false;
    }
    if (manager->CreateDocument(path, wxDOC_SILENT))
        return true;
    const wxString& reason = manager->GetOpenFailureReason();
    wxLogWarning("Cannot open the project '%s' given on the command line.%s", path,
                 reason.empty() ? wxString() : " " + reason);
    return false;
}

bool AppCore::StartPage()
{
    CStartPageDlg page(m_pFrame);
    const int result = page.ShowModal();
    if (result == wxID_OK)
    {
        page.RunAction();
        if (m_bStartPageRetry)
            return StartPage();
    }
    return result != wxID_CANCEL || m_bQuitAtStart;
}

bool AppCore::Fail()
{
    m_bInitFailed = true;
    if (m_pFrame)
    {
        delete m_pFrame;
        m_pFrame = nullptr;
    }
    Exit();
    return false;
}

bool AppCore::CleanForExit()
{
    if (m_bInitFailed || m_bPrefsReleased)
        return false;
    Singleton<Config>::Get()->SaveConfig();
    Singleton<Config>::Free();
    m_bPrefsReleased = true;
    return false;
}

void AppCore::OnFatalException()
{
    m_bInitFailed = true;
    if (!m_bPrefsReleased)
    {
        Singleton<Config>::Get()->SaveConfig();
        Singleton<Config>::Free();
        m_bPrefsReleased = true;
    }
    const int answer = wxMessageBox(
        _("Unknown Error! Please report this bug to Lumidrax, thank you! (Don't forget the log "
          "file at root folder of application.)"),
        _("Lumidrax Quillmere"), wxYES_NO);
    if (answer == wxYES)
    {
        wxLogMessage("%s", GetLogPath());
        wxLaunchDefaultBrowser(BuildBugReportUrl());
    }
}

void AppCore::Exit()
{
    if (m_bExited)
        return;
    m_bExited = true;
    CleanForExit();

    // The projects close while the frame that shows them is there; the frame goes before
    // the document manager that its menus still reach, even when it was only waiting
    // to be destroyed.
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (manager)
        manager->CloseDocuments(true);
    if (m_pFrame)
    {
        wxPendingDelete.DeleteObject(m_pFrame);
        delete m_pFrame;
    }
    if (manager)
    {
        manager->Clear(true);
        delete manager;
    }
    // The frame gives the Edit menu back when it goes; one still shown stays its bar's.
    if (m_pEditMenu && !m_pEditMenu->GetMenuBar())
        delete m_pEditMenu;
    m_pEditMenu = nullptr;
    m_pFrame = nullptr;

    if (m_pLogChain)
    {
        wxLog::SetActiveTarget(nullptr);
        delete m_pLogChain;
        m_pLogChain = nullptr;
        delete wxLog::SetActiveTarget(m_pOldLogTarget);
        m_pStderrLog = nullptr;
        m_pOldLogTarget = nullptr;
    }
    delete m_pLogFile;
    m_pLogFile = nullptr;

    if (wxConfigBase* config = wxConfigBase::Get(true))
    {
        config->Flush();
        delete wxConfigBase::Set(nullptr);
    }
    Singleton<LanguageSubject>::Free();
    Singleton<QMSubject>::Free();
}
