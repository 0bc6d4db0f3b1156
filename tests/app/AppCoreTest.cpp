/*
 * Takes the program core through its command line, runtime log, file type registration, menu and
 * complete runs. A run is InitLog, then Start, then Exit, and the log file is read after Exit.
 * Modal windows are answered from a queue filled before Start, beginning with the splash, so the
 * order of the answers is the order of the windows expected. The log target, the preferences
 * object and the document manager are shared by the whole process, so the fixture clears the
 * preferences and checks that the old log target is back.
 */
#include "app/AppCore.h"
#include "app/CStartPageDlg.h"
#include "app/QuillmereFrm.h"
#include "model/QuillmereDocManager.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/ProjectOpening.h"
#include "support/TempDirTest.h"
#include "support/ToolkitComplaints.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mimetype.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Used only as the source of a copy, so the sample itself is not opened by these tests.
const wxString kFixture = wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm";

// The path is compared only for accepted command lines; for refused ones it is a filler.
struct CmdLineCase
{
    std::vector<const char*> args;
    bool accepted;
    const char* path;
};

// Tests that start the program several times build their own AppCore and leave m_core unstarted.
class AppCoreTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Remembered before any InitLog can replace it, for the comparison in TearDown.
        m_pOldLog = wxLog::GetActiveTarget();
        // Freed after the folder is set up, so the next Get builds new preferences instead of
        // returning those of an earlier test.
        Singleton<Config>::Free();
    }
    void TearDown() override
    {
        // Several tests have called Exit on m_core already and others never started it, so Exit
        // has to bear a second call and an unused core.
        m_core.Exit();
        // Exit has to hand the log target back; otherwise later tests would log into a target of
        // this one.
        EXPECT_EQ(wxLog::GetActiveTarget(), m_pOldLog);
        Singleton<Config>::Free();
        TempDirTest::TearDown();
    }

    // A copy of the sample project inside the test's folder.
    wxString CopyProject()
    {
        const wxString path = PathOf("Tour.qm");
        EXPECT_TRUE(wxCopyFile(kFixture, path));
        WriteTourFiles(PathOf("Tour"));
        return path;
    }
    // Asking for the path creates the preferences object when there is none. A test that writes
    // the file afterwards has to free the object again.
    wxString ConfigPath() const { return Singleton<Config>::Get()->m_strConfigPath; }
    // Preferences with the start choice and one recent project.
    void WritePreferences(const char* startPage, const wxString& recent)
    {
        const std::string xml =
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preferences><Common>"
                        "<StartPage>") +
            startPage + "</StartPage></Common><FileHistory><file1>" +
            recent.utf8_string() + "</file1></FileHistory></Preferences>\n";
        // The path is read first because it comes from the object that the next line frees. With
        // the object gone, the next Get cannot return values from before the file was written.
        const wxString path = ConfigPath();
        Singleton<Config>::Free();
        // The temporary file object closes at the end of the statement, so the text is on disk
        // before the program reads it.
        wxFFile(path, "w").Write(wxString::FromUTF8(xml));
    }
    // An empty result means that there is no document manager or that it has no current document.
    static wxString CurrentPath()
    {
        wxDocManager* manager = wxDocManager::GetDocumentManager();
        wxDocument* doc = manager ? manager->GetCurrentDocument() : nullptr;
        return doc ? doc->GetFilename() : wxString();
    }
    static void ProcessPendingDeletes()
    {
        // Idle time destroys the windows that were closed.
        wxTheApp->ProcessIdle();
    }

    AppCore m_core;
    wxLog* m_pOldLog = nullptr;
};

// Each case goes through the same steps as a real start: the toolkit's own options, the program's
// options, parsing, and taking over the path.
TEST(AppCommandLine, SwitchesAndProjectPath)
{
    const std::vector<CmdLineCase> cases = {
        {{}, true, ""},
        {{"-V"}, true, ""},
        {{"--version"}, true, ""},
        {{"/tmp/a b/Tour.qm"}, true, "/tmp/a b/Tour.qm"},
        {{"-V", "Tour.qm"}, true, "Tour.qm"},
        {{"one.qm", "two.qm"}, false, ""},
        {{"-x"}, false, ""},
    };
    for (const CmdLineCase& c : cases)
    {
        std::vector<const char*> argv = {"quillmere"};
        // The program name stays in front, since the parser skips the first argument.
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        wxCmdLineParser parser(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
        wxTheApp->OnInitCmdLine(parser);
        AppCore::DescribeCmdLine(parser, "Quillmere");
        // Parse returns 0 when the line is accepted, and false keeps it from showing a usage
        // message for the refused cases.
        const bool accepted = parser.Parse(false) == 0;
        EXPECT_EQ(accepted, c.accepted) << argv.size();
        // A refused line has no path to take over: the second file name and the unknown switch end
        // here.
        if (!accepted)
            continue;
        AppCore core;
        core.TakeCmdLine(parser);
        EXPECT_EQ(core.m_strCmdLinePath, wxString::FromUTF8(c.path));
    }
}

// Two runs write the same file one after the other, so what is left has to come from the second
// alone. The checks on debug, trace and info lines rely on the developer variable being unset.
TEST_F(AppCoreTest, RuntimeLogStampsEveryLineAndIsRewrittenEachRun)
{
    wxUnsetEnv("QUILLMERE_DEBUG_LOG");
    for (const char* marker : {"first run", "second run"})
    {
        AppCore core;
        ASSERT_TRUE(core.InitLog());
        wxLogMessage("%s", marker);
        wxLogWarning("a warning");
        wxLogDebug("a debug line");
        wxLogTrace("Quillmere", "a trace line");
        wxLogVerbose("an info line");
        // Exit comes before the next round, so the two runs do not overlap and the second may
        // start the file afresh.
        core.Exit();
    }
    const wxString path = AppCore::GetLogPath();
    EXPECT_EQ(wxFileName(path).GetFullName(), "RA6_Runtime.log");
    EXPECT_TRUE(path.StartsWith(Dir()));
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.find("first run"), std::string::npos);
    EXPECT_NE(text.find("second run"), std::string::npos);
    EXPECT_NE(text.find("Warning: a warning"), std::string::npos);
    EXPECT_EQ(text.find("Debug: "), std::string::npos) << "debug lines are for developers";
    EXPECT_EQ(text.find("a trace line"), std::string::npos);
    EXPECT_EQ(text.find("an info line"), std::string::npos) << "info needs --verbose";

    const std::regex stamp(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d: .*)");
    wxStringTokenizer lines(wxString::FromUTF8(text), "\n");
    // Without this guard an empty log would pass, as the loop below would have nothing to check.
    ASSERT_TRUE(lines.HasMoreTokens());
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        EXPECT_TRUE(std::regex_match(line.utf8_string(), stamp)) << line;
    }
}

// A copy of the program started while another runs: both write the one runtime log, each
// line whole, and the second start does not cut away what the first wrote. Lines longer
// than a stream buffer among them, which a buffered stream writes in pieces.
TEST_F(AppCoreTest, TwoRunningCopiesKeepEachOthersLinesWhole)
{
    wxUnsetEnv("QUILLMERE_DEBUG_LOG");
    const int kLines = 1500;
    const auto payload = [](int index) { return std::string(index % 50 ? 40 : 9000, 'x'); };
    // Each writer is a process of its own; the first tells through a pipe when its log is
    // open and its first lines are written, and then goes on writing.
    const auto writer = [&](char name, int readyPipe) {
        // The parent returns with the child's number at once; everything below runs in the child
        // only.
        const pid_t child = fork();
        if (child != 0)
            return child;
        AppCore core;
        core.InitLog();
        for (int i = 0; i < kLines; ++i)
        {
            wxLogMessage("%c %d %s", name, i, payload(i));
            // By now 101 messages are written, three of them long. A failed write ends the child
            // with code 2, which the parent sees in its status.
            if (i == 100 && readyPipe >= 0 && write(readyPipe, "r", 1) != 1)
                _exit(2);
            // A short pause every hundred lines gives the other process time to write in between.
            if (i % 100 == 0)
                usleep(2000);
        }
        // Exit has to be called by hand, since _exit runs no destructors.
        core.Exit();
        // Leaves at once, so the child neither carries on with the test run nor flushes output
        // buffers it inherited from the parent.
        _exit(0);
    };
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = writer('A', ready[1]);
    ASSERT_GT(first, 0);
    // With the parent's writing end closed, the read below returns 0 if the child dies early
    // instead of waiting forever.
    close(ready[1]);
    char signal = 0;
    // Blocks until the first writer has its log open and is under way; only then is the second one
    // started.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    const pid_t second = writer('B', -1);
    ASSERT_GT(second, 0);
    // Both have to be finished before the log is read, or missing lines might just not be written
    // yet.
    for (const pid_t child : {first, second})
    {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    const std::string log = ReadFile(AppCore::GetLogPath());
    // When a file is cut short under a writer that keeps its old position, the gap fills with NUL
    // bytes, so they would betray a truncated log.
    EXPECT_EQ(log.find('\0'), std::string::npos) << "NUL bytes in the log";
    // Every line is one stamp and one message; a writer's message is whole. The program
    // writes lines of its own too (where the workspace is).
    const std::regex stamped(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d: (.*)$)");
    const std::regex written(R"(^([AB]) (\d+) (x*)$)");
    // Two times of day in one line mean that a line was written into another or lost its line
    // break.
    const std::regex secondStamp(R"(\d\d:\d\d:\d\d: .*\d\d:\d\d:\d\d: )");
    std::set<std::pair<char, int>> seen;
    std::istringstream lines(log);
    for (std::string text; std::getline(lines, text);)
    {
        std::smatch line;
        std::smatch found;
        const bool whole = std::regex_match(text, line, stamped) &&
                           !std::regex_search(text, secondStamp);
        // Kept as a named string because the match results point into it and are read further
        // down.
        const std::string message = whole ? line[1].str() : std::string();
        // A message that begins like a writer's has to match the full pattern. Other messages are
        // the program's own; for them the match is not tried and found stays empty.
        if (!whole || ((message.rfind("A ", 0) == 0 || message.rfind("B ", 0) == 0) &&
                       !std::regex_match(message, found, written)))
        {
            ADD_FAILURE() << "a line not whole: " << text.substr(0, 80) << "… of "
                          << text.size() << " bytes";
            continue;
        }
        if (found.empty())
            continue;
        const int index = std::stoi(found[2]);
        // A line can match the pattern and still be cut short, so the length is compared too:
        // index 100 has to bring 9000 characters, index 101 only 40.
        EXPECT_EQ(found[3].length(), payload(index).size()) << text.substr(0, 40);
        seen.emplace(found[1].str()[0], index);
    }
    // Two writers with 1500 lines each make 3000 pairs. The set counts each pair once, so a
    // repeated line cannot make up for a lost one.
    EXPECT_EQ(seen.size(), 2u * kLines) << "lines lost";
}

// The same three lines are logged without and with the developer variable. Standard error changes
// between the two, the log file does not.
TEST_F(AppCoreTest, StandardErrorCarriesErrorsAloneUnlessTheDeveloperAsks)
{
    struct Case
    {
        // The second flag covers the warning and the plain message alike; the error is expected in
        // both cases.
        bool developer;
        bool warningShown;
    };
    for (const Case c : {Case{false, false}, Case{true, true}})
    {
        if (c.developer)
            wxSetEnv("QUILLMERE_DEBUG_LOG", "1");
        else
            wxUnsetEnv("QUILLMERE_DEBUG_LOG");
        std::string caught;
        {
            // The capture begins before InitLog and ends with the block. The text is taken after
            // Exit, while the capture still exists.
            ToolkitComplaints stderrCapture;
            AppCore core;
            ASSERT_TRUE(core.InitLog());
            wxLogWarning("a page's trace line");
            wxLogMessage("wxlog 3");
            wxLogError("a failure the user reads");
            core.Exit();
            caught = stderrCapture.Text();
        }
        // Unset before the checks, so the variable does not leak into later tests whatever they
        // find.
        wxUnsetEnv("QUILLMERE_DEBUG_LOG");
        SCOPED_TRACE(c.developer ? "with the variable" : "without the variable");
        EXPECT_NE(caught.find("a failure the user reads"), std::string::npos) << caught;
        // Compares presence with the expectation, so a line that appears when it should not fails
        // just as a missing one does.
        EXPECT_EQ(caught.find("a page's trace line") != std::string::npos, c.warningShown)
            << caught;
        EXPECT_EQ(caught.find("wxlog 3") != std::string::npos, c.warningShown) << caught;
        // The runtime log keeps every line either way.
        const std::string log = ReadFile(AppCore::GetLogPath());
        for (const char* line : {"a page's trace line", "wxlog 3", "a failure the user reads"})
            EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

// The log's first line comes from InitLog itself and names its source file and function. The
// test's own line follows directly, with nothing between the mark and the text.
TEST_F(AppCoreTest, DebugLinesOnlyWhenTheDeveloperAsks)
{
    wxSetEnv("QUILLMERE_DEBUG_LOG", "1");
    {
        AppCore core;
        ASSERT_TRUE(core.InitLog());
        wxLogDebug("a debug line");
        core.Exit();
    }
    wxUnsetEnv("QUILLMERE_DEBUG_LOG");
    wxStringTokenizer lines(wxString::FromUTF8(ReadFile(AppCore::GetLogPath())), "\n");
    ASSERT_TRUE(lines.HasMoreTokens());
    const wxString first = lines.GetNextToken();
    EXPECT_TRUE(first.Contains("Debug: ") && first.Contains("AppCore.cpp(") &&
                first.EndsWith("InitLog"))
        << first;
    ASSERT_TRUE(lines.HasMoreTokens());
    EXPECT_TRUE(lines.GetNextToken().EndsWith("Debug: a debug line"));
}

// Registers the type, inspects both files, registers again and removes them. The warning is looked
// for at the end because the log is read after Exit.
TEST_F(AppCoreTest, FileTypeIsRegisteredOnceForThisUser)
{
    ASSERT_TRUE(m_core.InitLog());
    m_core.AssociateFileType();
    const wxString package = AppCore::GetMimePackagePath();
    const wxString entry = AppCore::GetDesktopEntryPath();
    // Stops the test unless both paths lie in its own folder, as the steps below remove these
    // files and must not touch the user's real registration.
    ASSERT_TRUE(package.StartsWith(Dir()) && entry.StartsWith(Dir()));
    const std::string xml = ReadFile(package);
    EXPECT_NE(xml.find("type=\"application/Quillmere\""), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.qm\"/>"), std::string::npos);
    EXPECT_NE(xml.find("Project file for Quillmere"), std::string::npos);
    const std::string desktop = ReadFile(entry);
    EXPECT_NE(desktop.find("MimeType=application/Quillmere;"), std::string::npos);
    // The closing quote belongs to the program's path; the file to open follows it as a separate
    // argument and ends the line.
    EXPECT_NE(desktop.find("\" %f\n"), std::string::npos);
    // The icon it names is a picture that exists.
    const size_t icon = desktop.find("Icon=");
    ASSERT_NE(icon, std::string::npos);
    // "Icon=" has 5 characters. With it at position 10 and the line break at 30, the path starts
    // at 15 and is 30 - 10 - 5 = 15 characters long.
    const std::string iconPath =
        desktop.substr(icon + 5, desktop.find('\n', icon) - icon - 5);
    wxImage picture;
    EXPECT_TRUE(picture.LoadFile(wxString::FromUTF8(iconPath))) << iconPath;
    EXPECT_TRUE(picture.HasAlpha());

    // A second start leaves the registration alone and says so.
    WriteFile(wxFileName(entry).GetFullName(), "");
    const std::string before = ReadFile(entry);
    m_core.AssociateFileType();
    EXPECT_EQ(ReadFile(entry), before);
    // Has to remove both files, the package and the desktop entry.
    m_core.UnAssociateFileType();
    EXPECT_FALSE(wxFileExists(package) || wxFileExists(entry));
    m_core.Exit();
    const std::string log = ReadFile(AppCore::GetLogPath());
    EXPECT_NE(log.find("Warning: Association already exists"), std::string::npos);
}

// A type for the same extension is put into the toolkit's table first. AssociateFileType then has
// to write neither file and log the same warning as for a second registration.
TEST_F(AppCoreTest, AnotherProgramsQmAssociationIsLeftAlone)
{
    ASSERT_TRUE(m_core.InitLog());
    wxFileTypeInfo other("application/x-other-qm");
    other.SetDescription("Another program's file");
    other.AddExtension("qm");
    // The caller owns the returned object, and it is kept because the entry is taken out through
    // it later.
    const std::unique_ptr<wxFileType> registered(wxTheMimeTypesManager->Associate(other));
    ASSERT_NE(registered, nullptr);
    m_core.AssociateFileType();
    // Only noted here and checked after the cleanup, so the foreign type is removed in either
    // case.
    const bool written = wxFileExists(AppCore::GetMimePackagePath()) ||
                         wxFileExists(AppCore::GetDesktopEntryPath());
    // The toolkit's table is shared by the whole run: take the stand-in out again.
    EXPECT_TRUE(registered->Unassociate());
    // The lookup returns an object the caller owns; the temporary pointer frees it if one is
    // found.
    EXPECT_EQ(std::unique_ptr<wxFileType>(wxTheMimeTypesManager->GetFileTypeFromExtension("qm")),
              nullptr);
    EXPECT_FALSE(written);
    m_core.Exit();
    EXPECT_NE(ReadFile(AppCore::GetLogPath()).find("Warning: Association already exists"),
              std::string::npos);
}

// Starts at the second name and compares it with the one before. Equal neighbours pass, so this
// checks the order and not that names are unique. The last check needs that font on the machine.
TEST_F(AppCoreTest, FontListIsSortedValidFaces)
{
    m_core.InitFonts();
    ASSERT_FALSE(m_core.m_arrFontNames.empty());
    for (size_t i = 1; i < m_core.m_arrFontNames.size(); ++i)
        EXPECT_LE(m_core.m_arrFontNames[i - 1].Cmp(m_core.m_arrFontNames[i]), 0);
    EXPECT_NE(m_core.m_arrFontNames.Index("DejaVu Sans"), wxNOT_FOUND);
}

// The second call has to return the same menu and not append the items again, which the count
// below would show.
TEST_F(AppCoreTest, EditMenuIsBuiltOnce)
{
    wxMenu* menu = m_core.GetMenuEidt();
    EXPECT_EQ(m_core.GetMenuEidt(), menu);
    // Separators count as items: eight commands and three separators make the 11 positions
    // compared.
    const int ids[] = {wxID_UNDO, wxID_REDO, wxID_SEPARATOR, wxID_CUT, wxID_COPY, wxID_PASTE,
                       wxID_DELETE, wxID_SEPARATOR, wxID_SELECTALL, wxID_SEPARATOR,
                       wxID_PREFERENCES};
    ASSERT_EQ(menu->GetMenuItemCount(), std::size(ids));
    for (size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(menu->FindItemByPosition(i)->GetId(), ids[i]) << i;
    EXPECT_EQ(menu->GetLabel(wxID_PREFERENCES), "Preference&s\tCtrl+U");
}

// The whole start: splash, then the project named on the command line even though the
// preferences ask for the start page; Exit closes the frame and saves the preferences.
TEST_F(AppCoreTest, CommandLineProjectOpensAndQuitSavesPreferencesOnce)
{
    const wxString project = CopyProject();
    ASSERT_TRUE(m_core.InitLog());
    // Set directly, in place of a parsed command line, and before Start, which uses it up.
    m_core.m_strCmdLinePath = project;
    ModalAnswerer answers;
    answers.Answer(wxID_OK); // splash
    ASSERT_TRUE(m_core.Start());
    // The splash alone was shown: a start page or a failure message would be a second entry.
    EXPECT_EQ(answers.GetShown().size(), 1u);
    ASSERT_NE(m_core.m_pFrame, nullptr);
    EXPECT_EQ(m_core.m_pFrame->GetName(), "Main Frame");
    EXPECT_TRUE(m_core.m_pFrame->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), m_core.m_pFrame);
    EXPECT_EQ(CurrentPath(), project);
    EXPECT_TRUE(m_core.m_strCmdLinePath.empty());
    // There is no preferences file so far, so the one found after quitting was written by the
    // quit.
    EXPECT_FALSE(wxFileExists(ConfigPath()));

    wxCommandEvent quit(wxEVT_MENU, wxID_EXIT);
    m_core.m_pFrame->ProcessWindowEvent(quit);
    // Closing a frame only marks it for deletion; the idle step carries that out before the
    // checks.
    ProcessPendingDeletes();
    EXPECT_TRUE(wxFileExists(ConfigPath()));
    EXPECT_EQ(wxDocManager::GetDocumentManager()->GetCurrentDocument(), nullptr);
    m_core.Exit();
    EXPECT_EQ(wxDocManager::GetDocumentManager(), nullptr);
    const std::string log = ReadFile(AppCore::GetLogPath());
    EXPECT_NE(log.find(": start!"), std::string::npos);
}

// The three answers stand for the three windows in order. Cancelling the start page makes Start
// return false, and a start that failed leaves no frame and no preferences file behind.
TEST_F(AppCoreTest, MissingCommandLineProjectIsReportedThenStartPage)
{
    ASSERT_TRUE(m_core.InitLog());
    m_core.m_strCmdLinePath = PathOf("gone/Nowhere.qm");
    ModalAnswerer answers;
    answers.Answer(wxID_OK);     // splash
    answers.Answer(wxID_OK);     // failure message
    answers.Answer(wxID_CANCEL); // start page
    EXPECT_FALSE(m_core.Start());
    // Stops here on another count, since the next check reads the entry at index 1, the one after
    // the splash.
    ASSERT_EQ(answers.GetShown().size(), 3u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage,
              "#0101003:Failed to open project. Project file error.\nThe XML file " +
                  PathOf("gone/Nowhere.qm") + " cannot be read: " + wxSysErrorMsgStr(ENOENT));
    EXPECT_TRUE(m_core.m_bInitFailed);
    EXPECT_EQ(m_core.m_pFrame, nullptr);
    EXPECT_FALSE(wxFileExists(ConfigPath())) << "a failed start saves nothing";
}

// What keeps the project from opening is said in the message and in the runtime log; a
// folder or a FIFO is named as such, and the start page follows.
TEST_F(AppCoreTest, BrokenCommandLineProjectIsReportedThenStartPage)
{
    // The elements are opened and never closed, so the parser reaches the end of the file while
    // still inside them.
    const wxString broken = WriteFile("Broken.qm", "<PanoramaMovie><Metadata>");
    const wxString folder = PathOf("Folder.qm");
    ASSERT_TRUE(wxMkdir(folder));
    const wxString fifo = PathOf("Fifo.qm");
    // Opening a FIFO for reading normally waits for a writer, so the kind of file has to be
    // noticed before that or the test would hang.
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0644), 0);
    const std::pair<wxString, wxString> cases[] = {
        {broken, "The XML file " + broken + " is not well-formed: no element found at line 1."},
        {folder, folder + " is a folder."},
        {fifo, fifo + " is not a regular file."},
    };
    for (const auto& [path, reason] : cases)
    {
        SCOPED_TRACE(path.ToStdString());
        AppCore core;
        ASSERT_TRUE(core.InitLog());
        core.m_strCmdLinePath = path;
        ModalAnswerer answers;
        answers.Answer(wxID_OK); // splash
        answers.Answer(wxID_OK); // failure message
        // Answered by a function so that the kind of dialog is checked as well, not only that a
        // third one appeared.
        answers.Answer([](wxDialog* page) {
            EXPECT_NE(dynamic_cast<CStartPageDlg*>(page), nullptr);
            return wxID_CANCEL;
        });
        EXPECT_FALSE(core.Start());
        ASSERT_GE(answers.GetShown().size(), 2u);
        EXPECT_EQ(answers.GetShown()[1].m_strMessage,
                  "#0101003:Failed to open project. Project file error.\n" + reason);
        core.Exit();
        const std::string log = ReadFile(AppCore::GetLogPath());
        // The log line names the path and ends with the same reason as the message.
        const std::string line = ("Cannot open the project '" + path +
                                  "' given on the command line. " + reason)
                                     .utf8_string();
        EXPECT_NE(log.find(line), std::string::npos) << log;
    }
}

// However the run ends, the frame goes before the document manager that its menus
// still reach: with the frame up, and closed but not yet destroyed.
TEST_F(AppCoreTest, ExitTakesTheFrameDownBeforeTheDocumentManager)
{
    // The two passes differ in who starts the closing: Exit itself, or a Close whose deletion is
    // still pending.
    for (bool closed : {false, true})
    {
        SCOPED_TRACE(closed ? "frame closed" : "frame up");
        const wxString project = CopyProject();
        AppCore core;
        ASSERT_TRUE(core.InitLog());
        core.m_strCmdLinePath = project;
        ModalAnswerer answers;
        answers.Answer(wxID_OK); // splash
        ASSERT_TRUE(core.Start());
        if (closed)
            core.m_pFrame->Close(true);
        core.Exit();
        EXPECT_EQ(core.m_pFrame, nullptr);
        EXPECT_EQ(wxDocManager::GetDocumentManager(), nullptr);
        // The toolkit's list still holds closed frames that wait for deletion, so it shows whether
        // Exit really destroyed this one.
        for (wxWindow* window : wxTopLevelWindows)
            EXPECT_EQ(dynamic_cast<QuillmereFrm*>(window), nullptr) << "frame outlives Exit";
        // Carries out deletions that are still waiting, so the next pass starts clean.
        ProcessPendingDeletes();
    }
}

// Exit on the start page is a normal end: the preferences are saved and the start
// counts as done, so the process ends with success.
TEST_F(AppCoreTest, StartPageExitEndsTheRunNormally)
{
    ASSERT_TRUE(m_core.InitLog());
    ModalAnswerer answers;
    answers.Answer(wxID_OK); // splash
    answers.Answer([](wxDialog* page) {
        wxWindow* exit = page->FindWindow(wxID_CANCEL);
        EXPECT_NE(exit, nullptr);
        // Without the button the dialog is still ended with cancel, so the test fails instead of
        // hanging. The cast gives both returns the same type.
        if (!exit)
            return static_cast<int>(wxID_CANCEL);
        // A command event travels from the button up to the dialog, so the dialog's own handler
        // runs as for a real press, and its return code is then passed on.
        wxCommandEvent press(wxEVT_CUSBUT, wxID_CANCEL);
        press.SetEventObject(exit);
        exit->GetEventHandler()->ProcessEvent(press);
        return page->GetReturnCode();
    });
    // Start returns true although no frame was opened. This differs from a plain cancel of the
    // page, where the other tests expect false.
    EXPECT_TRUE(m_core.Start());
    EXPECT_TRUE(m_core.m_bQuitAtStart);
    EXPECT_FALSE(m_core.m_bInitFailed);
    EXPECT_TRUE(wxFileExists(ConfigPath())) << "Exit saves the preferences";
    m_core.Exit();
    EXPECT_EQ(m_core.m_pFrame, nullptr);
}

// A first start has no preferences file yet: that is no error. A file that cannot be
// read is.
TEST_F(AppCoreTest, OnlyAnUnreadablePreferencesFileIsAnError)
{
    // Null stands for the case without a file; the other text breaks off inside a tag.
    for (const char* content : {static_cast<const char*>(nullptr), "<Preferences><Com"})
    {
        SCOPED_TRACE(content ? "broken file" : "no file");
        AppCore core;
        ASSERT_TRUE(core.InitLog());
        const wxString path = ConfigPath();
        // Asking for the path created the preferences object. It is freed so that Start has to
        // load the file prepared below.
        Singleton<Config>::Free();
        // Also clears away a file from an earlier pass, so each case begins without one.
        wxRemoveFile(path);
        if (content)
            wxFFile(path, "w").Write(content);
        ModalAnswerer answers;
        answers.Answer(wxID_OK);     // splash
        answers.Answer(wxID_CANCEL); // start page
        EXPECT_FALSE(core.Start());
        core.Exit();
        const std::string log = ReadFile(AppCore::GetLogPath());
        // Works both ways: the message has to be there for the broken file and absent when there
        // is none.
        EXPECT_EQ(log.find("load config error!") != std::string::npos, content != nullptr);
    }
}

// StartPage 0 shows the start page; any other value reopens the most recent project.
TEST_F(AppCoreTest, StartPageRuleForEachValue)
{
    struct Case
    {
        const char* stored;
        bool showsStartPage;
    };
    for (const Case& c : {Case{"StartPage", true}, Case{"LastPro", false}, Case{"NewPro", false}})
    {
        SCOPED_TRACE(c.stored);
        const wxString project = CopyProject();
        AppCore core;
        ASSERT_TRUE(core.InitLog());
        // Comes before Start, which reads the choice and the recent project from this file.
        WritePreferences(c.stored, project);
        ModalAnswerer answers;
        answers.Answer(wxID_OK); // splash
        // A second answer is queued only where a second window is expected; a reopened project
        // shows the splash alone.
        if (c.showsStartPage)
            answers.Answer([](wxDialog* page) {
                EXPECT_NE(dynamic_cast<CStartPageDlg*>(page), nullptr);
                return wxID_CANCEL;
            });
        // The cancelled start page gives false, a reopened project true, hence the negated flag.
        EXPECT_EQ(core.Start(), !c.showsStartPage);
        if (!c.showsStartPage)
        {
            EXPECT_EQ(CurrentPath(), project);
            // The frame is closed and its deletion carried out before Exit, so the next pass
            // begins without a window from this one.
            core.m_pFrame->Close(true);
            ProcessPendingDeletes();
        }
        core.Exit();
    }
}

} // namespace
