#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxCmdLineParser;
class wxDocManager;
class wxFFile;
class wxFileTypeInfo;
class wxLog;
class wxLogChain;
class wxMenu;
class QuillmereFrm;

// What the application does from start to end of a run: the runtime log, the command
// line, the font list, the file-type association, the start-up sequence up to the first
// project, the start page rule and the shutdown. The application object owns one and
// calls it; tests drive one of their own inside the test program's application.
class AppCore
{
public:
    AppCore();
    ~AppCore();
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    // The one that is running, or null.
    static AppCore* Get();

    // The command line: the switch "V"/"version" and one optional project path.
    static void DescribeCmdLine(wxCmdLineParser& parser, const wxString& appName);
    void TakeCmdLine(const wxCmdLineParser& parser);

    // The program's own folder becomes the working folder.
    static void EnterProgramFolder(const wxString& programPath);

    // The runtime log "RA6_Runtime.log" in the per-user folder, emptied at a start while
    // no other copy of the program writes it, appended to otherwise; every log line goes
    // to it, and errors to the standard error stream. Debug lines are written, and every
    // line reaches the standard error stream, only when the environment variable
    // QUILLMERE_DEBUG_LOG is set.
    bool InitLog();
    static wxString GetLogPath();
    void InitFonts();

    // Registers "*.qm" with the desktop for this user: a MIME type and a desktop entry
    // under $XDG_DATA_HOME. An existing registration is left as it is.
    void AssociateFileType();
    void UnAssociateFileType();
    static wxFileTypeInfo GetFileTypeInfo();
    static wxString GetMimePackagePath();
    static wxString GetDesktopEntryPath();

    // The recent-file list in the profile file "Recent.ini" of the working folder.
    void SaveStdProfileSettings();
    void LoadStdProfileSettings(unsigned int);

    // Everything after the command line: document manager, preferences, document
    // template, main frame, splash, then the first project or the start page. False when
    // start-up failed; everything made so far is then undone.
    bool Start();
    // Shows the start page until it yields a result; false when it was cancelled.
    bool StartPage();
    // Saves the preferences and releases them, once; never after a failed start.
    bool CleanForExit();
    // Takes down what the run made: open projects, main frame, document manager, log,
    // toolkit configuration, subjects. Safe to call more than once.
    void Exit();
    // After a fatal error: saves the preferences once and offers to send a problem
    // report through the browser. The caller then runs the exit handler.
    void OnFatalException();

    // The Edit menu that the main frame and the main-window view share.
    wxMenu* GetMenuEidt();

    bool m_bStartPageRetry = false;
    bool m_bRestart = false;
    QuillmereFrm* m_pFrame = nullptr;
    wxLog* m_pOldLogTarget = nullptr;
    wxFFile* m_pLogFile = nullptr;
    wxLogChain* m_pLogChain = nullptr;
    wxMenu* m_pEditMenu = nullptr;
    wxString m_strCmdLinePath;
    wxArrayString m_arrFontNames;
    bool m_bInitFailed = false;
    // The user ended the program from the start page: the start succeeded and the run
    // ends at once, normally, with the preferences saved.
    bool m_bQuitAtStart = false;

private:
    // Lets the window just shown draw once before long work blocks the event loop.
    void WaitForFirstPaint();
    bool OpenFirstProject();
    bool OpenCmdLineProject();
    bool Fail();

    wxLog* m_pStderrLog = nullptr;
    bool m_bPrefsReleased = false;
    bool m_bExited = false;
    AppCore* m_pPrevious = nullptr;
};
