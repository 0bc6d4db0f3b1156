#include "../model/WindowTestSupport.h"
#include "Http/UiDriving.h"
#include "app/AboutSplashWnd.h"
#include "app/AppCore.h"
#include "app/AppPaths.h"
#include "app/CAppConnection.h"
#include "app/CAppServer.h"
#include "app/CStartPageDlg.h"
#include "app/QuillmereFrm.h"
#include "actions/CPropertyActionPanel.h"
#include "app/QuillmereIds.h"
#include "editor/CBaseView.h"
#include "editor/CMoveWidgetCmd.h"
#include "editor/MainWindowView.h"
#include "model/CNewProjectDlg.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "panels/CExportSkinDlg.h"
#include "panels/CSkinListPanel.h"
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "support/DiskFullAfter.h"
#include "support/FolderState.h"
#include "support/ModalAnswerer.h"
#include "support/ProjectOpening.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxSashSplitterWindow.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{
const wxString kTourProject = wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm";

// A message catalogue with one entry, in the byte layout gettext reads.
std::string MakeCatalogue(const std::string& original, const std::string& translated)
{
    std::string bytes;
    auto put = [&bytes](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    const uint32_t header = 28, tables = header + 16, strings = tables;
    // Entry 0 is the catalogue header (empty original), entry 1 the text.
    const std::string info = "Content-Type: text/plain; charset=UTF-8\n";
    put(0x950412de);
    put(0);
    put(2);
    put(header);
    put(header + 16);
    put(0);
    put(strings + 16);
    const uint32_t pool = strings + 16;
    put(0);
    put(pool);
    put(static_cast<uint32_t>(original.size()));
    put(pool + 1);
    put(static_cast<uint32_t>(info.size()));
    put(pool + 2 + original.size());
    put(static_cast<uint32_t>(translated.size()));
    put(pool + 3 + original.size() + info.size());
    bytes += '\0';
    bytes += original + '\0';
    bytes += info + '\0';
    bytes += translated + '\0';
    return bytes;
}

// The first window of the class below `parent`, searching depth first.
template <class Window>
Window* FindChild(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (auto* found = dynamic_cast<Window*>(child))
            return found;
        if (Window* found = FindChild<Window>(child))
            return found;
    }
    return nullptr;
}

using Step = AtomicFileOutputStream::Step;

std::vector<Step> g_previewSteps;
wxString g_previewPage;
// How many files the preview's folder held when its page came into place; -1 before.
int g_filesAtPage = -1;

int EntriesIn(const wxString& folder)
{
    wxArrayString files;
    return static_cast<int>(wxDir::GetAllFiles(folder, &files, wxEmptyString,
                                               wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN));
}

void NotePreviewStep(Step step)
{
    g_previewSteps.push_back(step);
    if (step == Step::Renamed && g_filesAtPage == -1 && wxFileExists(g_previewPage))
        g_filesAtPage = EntriesIn(GetPreviewOutputDir());
}

// What a Preview command's run found the first time it let the event loop run.
struct FirstYield
{
    bool m_bRan = false;
    long m_nProgramPid = -1;
    bool m_bProgramRuns = false;
    bool m_bPageThere = false;
};

// Has `look` run at the next yield of a publish run: past the progress dialog's least time
// between yields, the run's first report yields.
void AtFirstYield(std::function<void()> look)
{
    wxMilliSleep(100);
    wxTheApp->CallAfter(std::move(look));
}

// Expects the preview program `pid` to end within ten seconds; one that runs on is killed.
void ExpectPreviewEnds(long pid)
{
    // An ended program is gone once the event loop has collected it.
    const wxLongLong until = wxGetLocalTimeMillis() + 10000;
    while (wxProcess::Exists(static_cast<int>(pid)) && wxGetLocalTimeMillis() < until)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    EXPECT_FALSE(wxProcess::Exists(static_cast<int>(pid))) << "preview " << pid << " runs on";
    if (wxProcess::Exists(static_cast<int>(pid)))
        wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
}

// Whether the process has a handler of its own for the quit signal.
bool CatchesQuit(long pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGQUIT - 1)) & 1;
    }
    return false;
}

class FrameCommandsTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Singleton<Config>::Free();
        m_pManager = new QuillmereDocManager;
        new wxDocTemplate(m_pManager, "Quillmere Project", "*.qm", wxString(), "qm",
                          "Quillmere Project Doc", "Quillmere View", wxCLASSINFO(QuillmereDoc),
                          wxCLASSINFO(MainWindowView), wxTEMPLATE_VISIBLE);
    }
    void TearDown() override
    {
        // Views close before the frame that holds their canvases.
        m_pManager->Clear(true);
        if (m_pFrame)
            m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
        delete m_pManager;
        Singleton<Config>::Free();
        TempDirTest::TearDown();
    }
    void MakeFrame()
    {
        m_pFrame = new QuillmereFrm(m_pManager, "Quillmere", wxDefaultPosition,
                                    wxSize(960, 720), wxDEFAULT_FRAME_STYLE, "Main Frame");
    }
    wxString CopyProject()
    {
        const wxString path = PathOf("Tour.qm");
        EXPECT_TRUE(wxCopyFile(kTourProject, path));
        WriteTourFiles(PathOf("Tour"));
        return path;
    }
    QuillmereDoc* OpenProject()
    {
        return wxDynamicCast(m_pManager->CreateDocument(CopyProject(), wxDOC_SILENT),
                             QuillmereDoc);
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_pFrame->ProcessWindowEvent(event);
    }

    AppCore m_core;
    QuillmereDocManager* m_pManager = nullptr;
    QuillmereFrm* m_pFrame = nullptr;
};

TEST_F(FrameCommandsTest, DirTransformAndTempRemoval)
{
    wxString path = PathOf("Library/Preferences");
    wxMkdir(PathOf("Library"));
    wxDirTransform(path);
    EXPECT_EQ(path, PathOf("Library/Quillmere/Preferences"));
    EXPECT_TRUE(wxDirExists(PathOf("Library/Quillmere/Preferences")));

    wxString relative = "Preferences";
    const wxString old = wxGetCwd();
    wxSetWorkingDirectory(Dir());
    wxDirTransform(relative);
    wxSetWorkingDirectory(old);
    EXPECT_EQ(relative, "Preferences/Preferences") << "nothing replaced at the start";

    wxLogNull quiet;
    EXPECT_FALSE(RemoveTempDirectory("/tm"));
    EXPECT_FALSE(RemoveTempDirectory(""));
    EXPECT_FALSE(RemoveTempDirectory(PathOf("missing")));
    WriteFile("scratch/a/b.txt", "x");
    EXPECT_TRUE(RemoveTempDirectory(PathOf("scratch")));
    EXPECT_FALSE(wxDirExists(PathOf("scratch")));
}

TEST_F(FrameCommandsTest, BugReportCarriesProductVersionAndLog)
{
    const wxString url = BuildBugReportUrl();
    EXPECT_TRUE(url.Contains("/support/helpdesk/HDSendCall.aspx?t=B&os=")) << url;
    const wxString version = url.AfterFirst('&').AfterFirst('&');
    EXPECT_TRUE(version.StartsWith("pd=Quillmere&pv=7.10.")) << url;
    EXPECT_TRUE(url.EndsWith("&a=" + AppCore::GetLogPath())) << url;
    EXPECT_TRUE(url.Contains("%20"));
}

TEST_F(FrameCommandsTest, OptimizeRemovesOnlyUnreferencedFilesAfterYes)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const wxString stray = WriteFile("Tour/Window/MainWindow/stray.png", "x");
    const wxString used = WriteFile("Tour/Window/MainWindow/bg.png", "x");
    {
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        Command(ID_OPTIMIZE);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].m_strMessage,
                  "This operation will delete the redundant files and save the project."
                  "Continue or not?");
    }
    EXPECT_TRUE(wxFileExists(stray));
    doc->Modify(true);
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        Command(ID_OPTIMIZE);
    }
    EXPECT_FALSE(wxFileExists(stray));
    EXPECT_TRUE(wxFileExists(used));
    EXPECT_FALSE(doc->IsModified()) << "saved";
}

TEST_F(FrameCommandsTest, CommandsWithoutProjectDoNothing)
{
    MakeFrame();
    ModalAnswerer none;
    for (int id : {ID_OPTIMIZE, ID_PUBLISH, ID_PREVIEW, ID_EXPORT_SKIN})
        Command(id);
    EXPECT_TRUE(none.GetShown().empty());
}

TEST_F(FrameCommandsTest, PublishMarksModifiedOnlyOnOk)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    ModalAnswerer answers;
    answers.Answer(wxID_CANCEL);
    answers.Answer(wxID_OK);
    Command(ID_PUBLISH);
    EXPECT_FALSE(doc->IsModified());
    Command(ID_PUBLISH);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Publish Settings");
    doc->Modify(false);
}

TEST_F(FrameCommandsTest, ExportSkinCancelledWritesNothing)
{
    MakeFrame();
    ASSERT_NE(OpenProject(), nullptr);
    ModalAnswerer answers;
    answers.Answer(wxID_CANCEL);
    Command(ID_EXPORT_SKIN);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Export Skin");
}

// Preview writes the tour in the form that browsers play, with no word of the Flash
// player, starts our own preview program on its page with an argument vector before the
// run writes the tour (the program waits for the page, which the run writes last), and the
// frame's end stops it and removes the output without a complaint.
TEST_F(FrameCommandsTest, PreviewStartsTheProgramAndCleansUp)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(wxFileExists(QuillmereFrm::GetPreviewProgram()));
    const wxString page = GetPreviewOutputDir() +
                          doc->m_pPublishSettingModel->PopupFilenamePrefix + "_preview.html";
    // Previewing twice: both programs are stopped when the editor ends.
    // A shell's background job ignores the quit signal, and a program inherits that until
    // it sets its own handler: the stop sent right after the start would be lost.
    const auto inherited = std::signal(SIGQUIT, SIG_DFL);
    AtomicFileOutputStream::SetStepHook(NotePreviewStep);
    std::vector<long> started;
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        // The second program never finds the first run's page.
        auto seen = std::make_shared<FirstYield>();
        AtFirstYield([this, seen, page] {
            seen->m_bRan = true;
            seen->m_nProgramPid = m_pFrame->m_nPreviewPid;
            seen->m_bProgramRuns = wxProcess::Exists(static_cast<int>(seen->m_nProgramPid));
            seen->m_bPageThere = wxFileExists(page);
        });
        g_previewSteps.clear();
        g_previewPage = page;
        g_filesAtPage = -1;
        Command(ID_PREVIEW);
        started.push_back(m_pFrame->m_nPreviewPid);
        EXPECT_GT(started.back(), 0);
        EXPECT_TRUE(seen->m_bRan) << "the run never let the event loop run";
        EXPECT_EQ(seen->m_nProgramPid, started.back()) << "the program started after the run";
        EXPECT_TRUE(seen->m_bProgramRuns);
        EXPECT_FALSE(seen->m_bPageThere) << "the page was there before the run wrote it";
        EXPECT_EQ(g_filesAtPage, EntriesIn(GetPreviewOutputDir())) << "files written after the page";
        // The scratch tour, thrown away at the end, is written without flushes to disk.
        EXPECT_NE(std::count(g_previewSteps.begin(), g_previewSteps.end(), Step::Renamed), 0);
        EXPECT_EQ(std::count(g_previewSteps.begin(), g_previewSteps.end(), Step::Synced), 0);
    }
    AtomicFileOutputStream::SetStepHook(nullptr);
    std::signal(SIGQUIT, inherited);
    EXPECT_TRUE(doc->m_pPublishSettingModel->IsPreview);
    const std::string written = ReadFile(page);
    EXPECT_NE(written.find("javascript/load.js"), std::string::npos) << written;
    EXPECT_EQ(written.find("Flash"), std::string::npos) << written;
    EXPECT_TRUE(wxFileExists(GetPreviewOutputDir() + "config.js"));
    {
        LogCapture log;
        m_pManager->Clear(true);
        m_pFrame->Destroy();
        m_pFrame = nullptr;
        wxTheApp->ProcessIdle();
        const std::vector<wxString> alerts = log.Alerts();
        EXPECT_TRUE(alerts.empty()) << alerts.front();
    }
    EXPECT_FALSE(wxDirExists(GetPreviewOutputDir()));
    for (long pid : started)
        ExpectPreviewEnds(pid);
}

// A preview cancelled while its tour is written stops the program started for it, which
// would wait for a page that never comes; no page is written, nothing is said.
TEST_F(FrameCommandsTest, CancelledPreviewStopsItsProgram)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const auto inherited = std::signal(SIGQUIT, SIG_DFL);
    AtFirstYield([this] {
        // Once the program takes the quit signal: a stop before that would end it otherwise.
        const long pid = m_pFrame->m_nPreviewPid;
        const wxLongLong until = wxGetLocalTimeMillis() + 20000;
        while (!CatchesQuit(pid) && wxGetLocalTimeMillis() < until)
            wxMilliSleep(20);
        for (wxWindow* top : wxTopLevelWindows)
        {
            if (wxDynamicCast(top, CPublishProgressDialog))
            {
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                top->ProcessWindowEvent(click);
            }
        }
    });
    ModalAnswerer none;
    Command(ID_PREVIEW);
    std::signal(SIGQUIT, inherited);
    EXPECT_TRUE(none.GetShown().empty());
    const long pid = m_pFrame->m_nPreviewPid;
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(wxFileExists(GetPreviewOutputDir() +
                              doc->m_pPublishSettingModel->PopupFilenamePrefix + "_preview.html"));
    ExpectPreviewEnds(pid);
}

// Opening a project brings the editing tabs in place of the grey placeholder, closing
// it puts the placeholder back; the Edit menu names what Undo would undo.
TEST_F(FrameCommandsTest, ProjectBringsTheEditorInAndOut)
{
    MakeFrame();
    m_pFrame->Show();
    wxAuiNotebook* book = m_pFrame->m_pAuiNotebook;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        QuillmereDoc* doc = OpenProject();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(m_pFrame->m_pEditorSplitter->GetWindow1(), book);
        EXPECT_TRUE(book->IsShown());
        EXPECT_TRUE(m_pFrame->GetMainWindowCanvas()->IsShownOnScreen());
        EXPECT_EQ(doc->GetCommandProcessor()->GetEditMenu(), m_core.GetMenuEidt());
        m_pManager->CloseDocuments(true);
        EXPECT_FALSE(book->IsShown());
        EXPECT_EQ(m_pFrame->m_pEditorSplitter->GetWindow1()->GetName(), "panel");
    }
}

// Export Skin writes into the user's skin library, which starts as a copy of the skins
// the program ships; the program's own folder is left alone. The skin list and the new
// project's templates show the skin by its name as typed.
TEST_F(FrameCommandsTest, ExportSkinGoesIntoTheUsersLibrary)
{
    MakeFrame();
    {
        // A new blank project: every picture it names is in its folder.
        ModalAnswerer answers;
        answers.Answer([this](wxDialog* d) {
            auto* dialog = dynamic_cast<CNewProjectDlg*>(d);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            dialog->m_strProjectPath = PathOf("Blank.qm");
            dialog->m_strTemplatePath.clear();
            return static_cast<int>(wxID_OK);
        });
        answers.Answer(wxID_OK); // main window settings
        ASSERT_NE(m_pManager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    }
    const wxString library = Config::GetSkinLibraryDir();
    EXPECT_EQ(library, PathOf("home/.local/share/Quillmere/Skin"));
    EXPECT_TRUE(wxFileExists(library + "/Basic/Harbour.sk"));
    EXPECT_TRUE(wxFileExists(library + "/Basic/Harbour.skin/_PREVIEW.SKP"));
    m_pManager->GetCurrentDocument()->Modify(false);
    ModalAnswerer answers;
    answers.Answer([](wxDialog* d) {
        auto* dialog = dynamic_cast<CExportSkinDlg*>(d);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        // The frame disables its own Save for an unchanged project; not the dialog's.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(dialog->FindWindow(wxID_SAVE)->IsEnabled());
        // The main window's snapshot, at the project's size.
        EXPECT_TRUE(dialog->m_preview.IsOk());
        EXPECT_EQ(QuillmereDoc::GetCurrent()->GetMainWindowSize(), dialog->m_preview.GetSize());
        dialog->m_categoryPath += "/Basic";
        dialog->TransferDataToWindow();
        // The name as the user types it into the first field.
        wxTextCtrl* name = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (!name)
                name = dynamic_cast<wxTextCtrl*>(child);
        EXPECT_NE(name, nullptr);
        if (name)
            name->SetValue("MySkin");
        wxCommandEvent save(wxEVT_BUTTON, wxID_SAVE);
        dialog->ProcessWindowEvent(save);
        return dialog->GetReturnCode();
    });
    Command(ID_EXPORT_SKIN);
    EXPECT_TRUE(wxFileExists(library + "/Basic/MySkin.sk"));
    EXPECT_TRUE(wxFileExists(library + "/Basic/MySkin.skin/_PREVIEW.SKP"));
    EXPECT_FALSE(wxFileExists(Config::GetAppDir() + "Skin/Basic/MySkin.sk"));
    wxXmlDocument written;
    ASSERT_TRUE(written.Load(library + "/Basic/MySkin.sk"));
    EXPECT_EQ("PanoramaMovie", written.GetRoot()->GetName());
    EXPECT_TRUE(
        wxImage().LoadFile(library + "/Basic/MySkin.skin/_PREVIEW.SKP", wxBITMAP_TYPE_JPEG));
    // The skin panel rescanned on the frame's notification.
    const CSkinListPanel* panel = FindChild<CSkinListPanel>(m_pFrame);
    ASSERT_NE(panel, nullptr);
    qm::wxTreeListCtrl& tree = *panel->GetTree();
    bool listed = false;
    for (wxTreeItemId row = tree.GetNext(tree.GetRootItem()); row.IsOk(); row = tree.GetNext(row))
        listed |= tree.GetItemText(row) == "MySkin" &&
                  tree.GetItemText(tree.GetItemParent(row)) == "Basic";
    EXPECT_TRUE(listed);

    // An export that fails says so: a plain file stands where its picture folder goes.
    ASSERT_TRUE(wxFFile(library + "/Basic/Broken.skin", "w").IsOpened());
    {
        ModalAnswerer failing;
        failing.Answer([&library](wxDialog* d) {
            auto* dialog = dynamic_cast<CExportSkinDlg*>(d);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            dialog->m_name = "Broken";
            dialog->m_categoryPath = library + "/Basic";
            return static_cast<int>(wxID_SAVE);
        });
        failing.Answer(wxID_OK);
        Command(ID_EXPORT_SKIN);
        ASSERT_EQ(failing.GetShown().size(), 2u);
        EXPECT_EQ(failing.GetShown()[1].m_strMessage,
                  "The skin \"Broken\" cannot be exported to \"" + library + "/Basic\".");
    }
    EXPECT_FALSE(wxFileExists(library + "/Basic/Broken.sk"));

    // The exported skin applies to a new project.
    m_pManager->GetCurrentDocument()->Modify(false);
    {
        ModalAnswerer creating;
        creating.Answer([this](wxDialog* d) {
            auto* dialog = dynamic_cast<CNewProjectDlg*>(d);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            qm::wxTreeListCtrl& templates = *dialog->m_pTemplateTree;
            for (wxTreeItemId row = templates.GetNext(templates.GetRootItem()); row.IsOk();
                 row = templates.GetNext(row))
                if (templates.GetItemText(row) == "MySkin")
                    templates.SelectItem(row);
            dialog->m_strProjectPath = PathOf("Second.qm");
            return static_cast<int>(wxID_OK);
        });
        ASSERT_NE(m_pManager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    }
    EXPECT_TRUE(wxFileExists(PathOf("Second/Skin/MySkin/_PREVIEW.SKP")));
    // What the user adds stays: the library is filled only once.
    EXPECT_EQ(Config::GetSkinLibraryDir(), library);
    EXPECT_TRUE(wxFileExists(library + "/Basic/MySkin.sk"));
    m_pManager->GetCurrentDocument()->Modify(false); // closing asks nothing
}

TEST_F(FrameCommandsTest, LanguageSwitchStoresChoiceAndOffersRestart)
{
    const wxString folder = QuillmereFrm::GetLanguagesDir();
    const bool hadFolder = wxDirExists(folder);
    wxMkdir(folder);
    const wxString catalogue = folder + "/fr_FR.mo";
    {
        wxFFile file(catalogue, "wb");
        const std::string bytes = MakeCatalogue("Lumidrax Quillmere", "Lumidrax Quillmere (fr)");
        file.Write(bytes.data(), bytes.size());
    }
    MakeFrame();
    wxMenuBar* bar = m_pFrame->GetMenuBar();
    int id = wxNOT_FOUND;
    for (int candidate = ID_LANGUAGE_FIRST; candidate <= ID_LANGUAGE_LAST; ++candidate)
    {
        if (wxMenuItem* item = bar->FindItem(candidate))
            if (item->GetItemLabelText().StartsWith("French"))
                id = candidate;
    }
    ASSERT_NE(id, wxNOT_FOUND);
    {
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        Command(id);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere (fr)");
        EXPECT_EQ(answers.GetShown()[0].m_strMessage,
                  "#0005005 To make display of the interface language complete, it is "
                  "suggested to restart Quillmere.");
    }
    EXPECT_TRUE(Singleton<Config>::Get()->Language.StartsWith("French"));
    EXPECT_FALSE(m_core.m_bRestart);
    m_pFrame->Destroy();
    m_pFrame = nullptr;
    wxTheApp->ProcessIdle();
    wxRemoveFile(catalogue);
    if (!hadFolder)
        wxRmdir(folder);
}

const char* const kGermanRestartQuestion =
    "#0005005 Damit die Oberfläche vollständig in der neuen Sprache erscheint, wird "
    "empfohlen, Quillmere neu zu starten.";

// The toolkit's description of a language, which names it in the menu and the preferences.
wxString Described(const char* canonical)
{
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(canonical);
    return info ? info->Description : wxString(canonical);
}

// The Language submenu's items: label and whether it carries the radio mark.
std::map<wxString, bool> LanguageItems(QuillmereFrm* frame)
{
    std::map<wxString, bool> items;
    for (int id = ID_LANGUAGE_FIRST; id <= ID_LANGUAGE_LAST; ++id)
        if (wxMenuItem* item = frame->GetMenuBar()->FindItem(id))
            items[item->GetItemLabelText()] = item->IsChecked();
    return items;
}

void Choose(QuillmereFrm* frame, const wxString& description)
{
    for (int id = ID_LANGUAGE_FIRST; id <= ID_LANGUAGE_LAST; ++id)
    {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
        if (item && item->GetItemLabelText() == description)
        {
            wxCommandEvent event(wxEVT_MENU, id);
            frame->ProcessWindowEvent(event);
            return;
        }
    }
    ADD_FAILURE() << "no language " << description;
}

TEST_F(FrameCommandsTest, MenuListsBothAndNoKeepsTheChoiceWithoutRestart)
{
    MakeFrame();
    const wxString english = Described("en_US"), german = Described("de_DE");
    const std::map<wxString, bool> start = {{english, true}, {german, false}};
    EXPECT_EQ(LanguageItems(m_pFrame), start);
    {
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        Choose(m_pFrame, german);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].m_strMessage, wxString::FromUTF8(kGermanRestartQuestion));
    }
    EXPECT_EQ(Singleton<Config>::Get()->Language, german);
    const std::map<wxString, bool> chosen = {{english, false}, {german, true}};
    EXPECT_EQ(LanguageItems(m_pFrame), chosen);
    EXPECT_FALSE(m_core.m_bRestart);
}

TEST_F(FrameCommandsTest, YesClosesRemembersTheChoiceAndRestarts)
{
    MakeFrame();
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        Choose(m_pFrame, Described("de_DE"));
    }
    EXPECT_TRUE(m_core.m_bRestart);
    wxWeakRef<QuillmereFrm> closing(m_pFrame);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(closing) << "the frame closed";
    m_pFrame = closing;
    Config* again = Singleton<Config>::Get();
    ASSERT_TRUE(again->LoadConfig());
    EXPECT_EQ(again->Language, Described("de_DE"));
}

TEST_F(FrameCommandsTest, GermanStartShowsGermanTextsAndStoresNoTranslatedData)
{
    Config* config = Singleton<Config>::Get();
    const wxString german = Described("de_DE");
    config->Language = german;
    MakeFrame();
    wxMenuBar* bar = m_pFrame->GetMenuBar();
    const char* titles[] = {"&Datei", "&Bearbeiten", "&Ansicht", "&Layout", "&Hilfe"};
    ASSERT_EQ(bar->GetMenuCount(), std::size(titles));
    for (size_t i = 0; i < std::size(titles); ++i)
        EXPECT_EQ(bar->GetMenuLabel(i), wxString::FromUTF8(titles[i]));
    EXPECT_EQ(bar->GetLabel(ID_PUBLISH), wxString::FromUTF8("Veröffent&lichen\tShift+F12"));
    EXPECT_EQ(bar->GetLabel(ID_LANGUAGE), "&Sprache");
    EXPECT_EQ(m_pFrame->m_pToolBar->GetToolShortHelp(ID_SPACED_VERTICAL), "Vertikal verteilen");
    const std::map<wxString, bool> items = {{Described("en_US"), false}, {german, true}};
    EXPECT_EQ(LanguageItems(m_pFrame), items) << "languages are listed by their stored names";

    // The interface language is also the process's locale: what goes into files must
    // not follow it.
    ASSERT_EQ(wxString::Format("%.2f", 0.25), "0,25");
    CScene scene;
    EXPECT_EQ(scene.m_strViewOption, "BestFit");
    config->Lat = 0.25;
    ASSERT_TRUE(config->SaveConfig());
    const std::string saved = ReadFile(config->m_strConfigPath);
    EXPECT_NE(saved.find("<Lat>0.25"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<Language>" + german.ToStdString() + "</Language>"), std::string::npos);
}

TEST_F(FrameCommandsTest, UnknownLanguageFallsBackToEnglishUntranslated)
{
    Singleton<Config>::Get()->Language = "Klingon";
    MakeFrame();
    EXPECT_EQ(Singleton<Config>::Get()->Language, "English (U.S.)");
    EXPECT_EQ(m_pFrame->GetMenuBar()->GetMenuLabel(0), "&File");
    const std::map<wxString, bool> items = {{Described("en_US"), true}, {Described("de_DE"), false}};
    EXPECT_EQ(LanguageItems(m_pFrame), items) << "the untranslated texts are U.S. English";
}
TEST_F(FrameCommandsTest, AboutOpensAndClosesOnAClick)
{
    MakeFrame();
    AboutSplashWnd* about = m_pFrame->m_pAboutWnd;
    EXPECT_TRUE(about->GetVersionText().StartsWith("Version:7.10."));
    EXPECT_EQ(about->GetTitle(), "Lumidrax Quillmere");
    ModalAnswerer answers;
    answers.Answer([about](wxDialog* shown) {
        EXPECT_EQ(shown, about);
        EXPECT_FALSE(about->IsAutoClose());
        wxTimerEvent tick;
        for (int i = 0; i < 60; ++i)
            about->ProcessWindowEvent(tick);
        EXPECT_EQ(about->GetCreditsPos(), 90) << "the About box does not end itself";
        wxMouseEvent middle(wxEVT_MIDDLE_DOWN);
        about->ProcessWindowEvent(middle);
        EXPECT_TRUE(about->IsTimerRunning());
        wxMouseEvent right(wxEVT_RIGHT_DOWN);
        about->ProcessWindowEvent(right);
        EXPECT_FALSE(about->IsTimerRunning());
        return wxID_OK;
    });
    Command(wxID_ABOUT);
    // Ticks wrap the credits round from below.
    about->ReSetWnd();
    wxTimerEvent tick;
    for (int i = 0; i < 451; ++i)
        about->ProcessWindowEvent(tick);
    EXPECT_EQ(about->GetCreditsPos(), 150);
}

TEST_F(FrameCommandsTest, SplashTimerStopsWhenTheSplashCloses)
{
    MakeFrame();
    AboutSplashWnd* splash = m_pFrame->m_pAboutWnd;
    splash->Show(true);
    EXPECT_TRUE(splash->IsTimerRunning());
    splash->Show(false);
    EXPECT_FALSE(splash->IsTimerRunning()) << "ticks would go on for the whole session";
    splash->ReSetWnd();
    EXPECT_TRUE(splash->IsTimerRunning()) << "the About box scrolls again";
    splash->Show(false);
}

// Presses a start page button the way a click does.
int Press(wxDialog* page, int id, wxEventType type)
{
    wxWindow* button = page->FindWindow(id);
    EXPECT_NE(button, nullptr) << id;
    if (!button)
        return wxID_CANCEL;
    wxCommandEvent event(type, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return page->GetReturnCode();
}

TEST_F(FrameCommandsTest, StartPageRecentSampleNewAndCancel)
{
    MakeFrame();
    m_core.m_pFrame = m_pFrame;
    const wxString project = CopyProject();
    m_pManager->AddFileToHistory(project);
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES] = PathOf("Samples");
    WriteFile("Samples/One.QM", "");
    WriteFile("Samples/notes.qm.txt", "");
    wxMkdir(PathOf("Samples/sub.qm"));
    {
        CStartPageDlg page(m_pFrame);
        wxWindow* open = page.FindWindow(wxID_OPEN);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->GetPosition(), wxPoint(50, 158));
        ASSERT_NE(page.FindWindow(6300), nullptr);
        EXPECT_EQ(page.FindWindow(6300)->GetLabel(), "One.QM");
        EXPECT_EQ(page.FindWindow(6301), nullptr);
    }
    {
        // The recent entry acts on the press.
        ModalAnswerer answers;
        answers.Answer([](wxDialog* page) {
            return Press(page, wxID_FILE1, wxEVT_CUSBUT_RANGE);
        });
        EXPECT_TRUE(m_core.StartPage());
        ASSERT_NE(m_pManager->GetCurrentDocument(), nullptr);
        EXPECT_EQ(m_pManager->GetCurrentDocument()->GetFilename(), project);
        EXPECT_FALSE(m_core.m_bStartPageRetry);
    }
    m_pManager->CloseDocuments(true);
    {
        // New, cancelled in the new-project dialog, brings the page back; Cancel then ends.
        ModalAnswerer answers;
        answers.Answer([](wxDialog* page) { return Press(page, wxID_NEW, wxEVT_CUSBUT); });
        answers.Answer(wxID_CANCEL); // new-project dialog
        answers.Answer(wxID_CANCEL); // the page again
        EXPECT_FALSE(m_core.StartPage());
        EXPECT_EQ(answers.GetShown().size(), 3u);
    }
    {
        // Open: the file dialog is answered with Cancel, which is a failure.
        ModalAnswerer answers;
        answers.Answer([](wxDialog* page) { return Press(page, wxID_OPEN, wxEVT_CUSBUT); });
        answers.Answer(wxID_CANCEL); // file dialog
        answers.Answer(wxID_OK);     // failure message
        answers.Answer(wxID_CANCEL); // the page again
        EXPECT_FALSE(m_core.StartPage());
    }
    m_core.m_pFrame = nullptr;
}

// Recent projects of one name are told apart by as much of their folder as differs; a
// label too long for its entry ends in an ellipsis instead of running over its picture.
TEST_F(FrameCommandsTest, StartPageTellsRecentProjectsOfOneNameApart)
{
    MakeFrame();
    const wxString longFolder = "projects of the harbour survey in the spring";
    const std::vector<std::pair<wxString, wxString>> entries = {
        // path, label; the history lists the last one added first
        {PathOf(longFolder + "/b/Tour3.qm"), wxString::FromUTF8("Tour3.qm — projects")},
        {"/a/Tour3.qm", wxString::FromUTF8("Tour3.qm — /a")},
        {PathOf("Home.qm"), "Home.qm"},
        {PathOf("other/a/Tour3.qm"), wxString::FromUTF8("Tour3.qm — other/a")},
        {PathOf("trial/b/Tour3.qm"), wxString::FromUTF8("Tour3.qm — trial/b")},
        {PathOf("trial/a/Tour3.qm"), wxString::FromUTF8("Tour3.qm — trial/a")},
    };
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        m_pManager->AddFileToHistory(entry->first);
    ASSERT_EQ(m_pManager->GetHistoryFilesCount(), entries.size());

    CStartPageDlg page(m_pFrame);
    std::set<wxString> shown;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto* button = dynamic_cast<wxCustomButton*>(page.FindWindow(wxID_FILE1 + int(i)));
        ASSERT_NE(button, nullptr) << i;
        const wxString label = button->GetLabel();
        shown.insert(label);
        EXPECT_EQ(button->GetToolTipText(), entries[i].first);
        EXPECT_LE(button->GetBestSize().x, button->GetSize().x) << label;
        if (i == 0)
        {
            EXPECT_TRUE(label.StartsWith(entries[i].second)) << label;
            EXPECT_TRUE(label.EndsWith("...")) << label;
        }
        else
        {
            EXPECT_EQ(label, entries[i].second);
        }
    }
    EXPECT_EQ(shown.size(), entries.size());
}

// The samples the program ships, listed by the start page, each open from it without a
// message, as the user's copy in the copies' folder, which is saved there; the sample
// folder stays as it was and the start page goes on listing the two samples alone. A
// sample publishes the HTML5 tour alone, as its file says.
TEST_F(FrameCommandsTest, TheShippedSamplesOpenFromTheStartPage)
{
    MakeFrame();
    m_core.m_pFrame = m_pFrame;
    ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/../../data/Samples",
                                             PathOf("Samples")));
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES] = PathOf("Samples");
    const std::map<std::string, std::string> samples = FolderState(PathOf("Samples"));
    const wxString copies = wxGetHomeDir() + "/Quillmere/Samples";
    std::set<wxString> opened;
    for (int sample = 0; sample < 2; ++sample)
    {
        ModalAnswerer answers;
        answers.Answer([sample](wxDialog* page) {
            return Press(page, 6300 + sample, wxEVT_CUSBUT_RANGE);
        });
        EXPECT_TRUE(m_core.StartPage());
        auto* doc = dynamic_cast<QuillmereDoc*>(m_pManager->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        opened.insert(wxFileName(doc->GetFilename()).GetFullName());
        EXPECT_EQ(wxFileName(doc->GetFilename()).GetPath(), copies);
        EXPECT_FALSE(doc->IsModified());
        const CPublishSettingModel& formats = *doc->m_pPublishSettingModel;
        EXPECT_TRUE(!formats.IsPublishAuto && !formats.IsPublishFlashVR &&
                    !formats.IsPublishFlashVR_EXE && formats.IsPublishHtml5)
            << doc->GetFilename();
        doc->Modify(true);
        EXPECT_TRUE(doc->Save());
        m_pManager->CloseDocuments(true);
        EXPECT_EQ(answers.GetShown().size(), 1u);
    }
    EXPECT_EQ(opened, (std::set<wxString>{"EveryWidget.qm", "House.qm"}));
    EXPECT_EQ(FolderState(PathOf("Samples")), samples);
    CStartPageDlg page(m_pFrame);
    EXPECT_NE(page.FindWindow(6301), nullptr);
    EXPECT_EQ(page.FindWindow(6302), nullptr);
    m_core.m_pFrame = nullptr;
}

TEST_F(FrameCommandsTest, LinkAcceptsOnlyTopicAndExistingProjects)
{
    CAppServer server;
    EXPECT_EQ(server.OnAcceptConnection("other"), nullptr);
    wxConnectionBase* connection = server.OnAcceptConnection("ONLY-ONE");
    ASSERT_NE(connection, nullptr);
    auto* link = static_cast<CAppConnection*>(connection);
    wxLogNull quiet;
    for (const wxString& bad : {wxString(), PathOf("missing.qm"), WriteFile("notes.txt", "x"),
                                wxString("Tour.qm")})
    {
        EXPECT_TRUE(link->OnExec(szTopic, bad));
        EXPECT_EQ(m_pManager->GetCurrentDocument(), nullptr) << bad;
    }
    const wxString project = CopyProject();
    EXPECT_TRUE(link->OnExec(szTopic, project));
    ASSERT_NE(m_pManager->GetCurrentDocument(), nullptr);
    EXPECT_EQ(m_pManager->GetCurrentDocument()->GetFilename(), project);
    // A connection that never had a socket cannot be taken down by the toolkit; it is
    // left to the end of the run.
}
} // namespace

// The Edit menu names Ctrl+Z and Ctrl+Y; with the canvas at the keyboard they, and
// Ctrl+Shift+Z, step the project's history.
namespace
{
wxTextCtrl* FirstShownTextField(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (!child->IsShownOnScreen())
            continue;
        auto* field = dynamic_cast<wxTextCtrl*>(child);
        if (field && field->IsEditable() && field->IsEnabled())
            return field;
        if (wxTextCtrl* inner = FirstShownTextField(child))
            return inner;
    }
    return nullptr;
}
} // namespace

TEST_F(FrameCommandsTest, UndoAndRedoKeysStepTheHistoryFromTheCanvas)
{
    MakeFrame();
    m_pFrame->Show();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    CWidget* widget = doc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.front();
    const wxRect start = widget->GetWidgetRect();
    const wxRect moved(start.GetPosition() + wxPoint(30, 0), start.GetSize());
    ASSERT_TRUE(doc->GetCommandProcessor()->Submit(new CMoveWidgetCmd({widget}, {30, 0})));
    wxMenu* edit = m_core.GetMenuEidt();
    EXPECT_TRUE(edit->GetLabel(wxID_UNDO).EndsWith("\tCtrl+Z")) << edit->GetLabel(wxID_UNDO);
    EXPECT_TRUE(edit->GetLabel(wxID_REDO).EndsWith("\tCtrl+Y")) << edit->GetLabel(wxID_REDO);

    struct Chord
    {
        int key;
        int modifiers;
    };
    const Chord undo{'z', wxMOD_CONTROL}, redoY{'y', wxMOD_CONTROL},
        redoShiftZ{'z', wxMOD_CONTROL | wxMOD_SHIFT};
    // The canvas takes the keyboard when the pointer comes over it.
    const auto press = [](wxWindow* target, Chord chord) {
        UiDriving::MoveOnto(target);
        EXPECT_EQ(wxWindow::FindFocus(), target);
        wxUIActionSimulator input;
        input.Char(chord.key, chord.modifiers);
        UiDriving::Settle(std::chrono::milliseconds(200));
    };
    wxWindow* canvas = m_pFrame->GetMainWindowCanvas();
    const std::vector<std::pair<Chord, wxRect>> steps = {
        {undo, start}, {redoY, moved}, {undo, start}, {redoShiftZ, moved}};
    for (size_t i = 0; i < steps.size(); ++i)
    {
        press(canvas, steps[i].first);
        EXPECT_EQ(widget->GetWidgetRect(), steps[i].second) << "step " << i;
    }

    // In a text field the chords are the field's: the project's history stays.
    wxTextCtrl* field = FirstShownTextField(m_pFrame);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(doc->GetCommandProcessor()->CanUndo());
    for (const Chord chord : {undo, redoY, redoShiftZ})
    {
        field->SetFocus();
        UiDriving::Settle(std::chrono::milliseconds(100));
        ASSERT_EQ(wxWindow::FindFocus(), field);
        wxUIActionSimulator input;
        input.Char(chord.key, chord.modifiers);
        UiDriving::Settle(std::chrono::milliseconds(200));
        EXPECT_EQ(widget->GetWidgetRect(), moved) << "chord " << chord.key;
    }
    doc->Modify(false);
}

namespace
{
// The project file with `count` more scenes, each naming a picture that is not there.
void AddScenesWithoutPictures(const wxString& path, int count)
{
    wxXmlDocument project(path);
    ASSERT_TRUE(project.IsOk());
    wxXmlNode* set = project.GetRoot();
    for (const char* name : {"MovieData", "MovieBaseData", "SceneSet"})
    {
        for (set = set->GetChildren(); set && set->GetName() != name; set = set->GetNext())
        {
        }
        ASSERT_NE(set, nullptr) << name;
    }
    const wxXmlNode* first = set->GetChildren();
    while (first && first->GetName() != "Scene")
        first = first->GetNext();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < count; ++i)
    {
        auto* scene = new wxXmlNode(*first);
        for (wxXmlNode* field = scene->GetChildren(); field; field = field->GetNext())
        {
            const wxString text = wxString::Format(
                field->GetName() == "Image" ? "Scene/extra%d.jpg" : "Extra%d", i);
            if ((field->GetName() == "Image" || field->GetName() == "Name") && field->GetChildren())
                field->GetChildren()->SetContent(text);
            if (field->GetName() == "Index" && field->GetChildren())
                field->GetChildren()->SetContent(wxString::Format("%d", 10 + i));
        }
        set->AddChild(scene);
    }
    ASSERT_TRUE(project.Save(path));
}

std::string FileBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    EXPECT_TRUE(file.IsOpened() && file.ReadAll(&text, wxConvISO8859_1));
    return std::string(text.mb_str(wxConvISO8859_1));
}
} // namespace

// Deleted and damaged pictures are named in one message at open; the rest are not, and
// the project is neither changed nor marked changed.
TEST_F(FrameCommandsTest, OpenNamesTheMissingAndUnreadableFilesOnce)
{
    MakeFrame();
    const wxString path = CopyProject();
    ASSERT_TRUE(wxRemoveFile(PathOf("Tour/Scene/pano2.jpg")));
    wxFFile(PathOf("Tour/Map/floor1.png"), "w").Write("not a picture");
    const std::string before = FileBytes(path);
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    auto* doc = wxDynamicCast(m_pManager->CreateDocument(path, wxDOC_SILENT), QuillmereDoc);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    const wxString message = answers.GetShown()[0].m_strMessage;
    EXPECT_TRUE(message.Contains("\nScene/pano2.jpg")) << message;
    EXPECT_TRUE(message.Contains("\nMap/floor1.png")) << message;
    wxStringTokenizer lines(message, "\n", wxTOKEN_STRTOK);
    EXPECT_EQ(lines.CountTokens(), 3u) << message;
    EXPECT_FALSE(doc->IsModified());
    m_pManager->CloseDocuments(true);
    EXPECT_EQ(FileBytes(path), before);

    // Many missing files: a dozen named, the rest counted.
    AddScenesWithoutPictures(path, 20);
    answers.Answer(wxID_OK);
    ASSERT_NE(m_pManager->CreateDocument(path, wxDOC_SILENT), nullptr);
    ASSERT_EQ(answers.GetShown().size(), 2u);
    const wxString many = answers.GetShown()[1].m_strMessage;
    wxStringTokenizer manyLines(many, "\n", wxTOKEN_STRTOK);
    EXPECT_EQ(manyLines.CountTokens(), 14u) << many;
    EXPECT_TRUE(many.EndsWith("\nand 10 more")) << many;
}

namespace
{
// Answers the Save As dialog with `path`; the native dialog takes it asynchronously.
ModalAnswerer::Driver ChooseSavePath(const wxString& path)
{
    return [path](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return static_cast<int>(wxID_CANCEL);
        files->SetPath(path);
        UiDriving::SettleUntil([&] { return files->GetPath() == path; });
        return static_cast<int>(wxID_OK);
    };
}

int ModeOf(const wxString& path)
{
    struct stat st;
    return stat(path.fn_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}
} // namespace

// A project file that grants no one writing is not replaced by File > Save, not even by
// the superuser: Save says it is read-only and offers Save As.
TEST_F(FrameCommandsTest, SaveRefusesAReadOnlyProjectAndOffersSaveAs)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const wxString path = doc->GetFilename();
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    const std::string before = FileBytes(path);
    doc->m_pMainWindowModel->m_strTitle = "Changed";
    doc->Modify(true);

    ModalAnswerer answers;
    answers.Answer(wxID_NO);
    Command(wxID_SAVE);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              "The file " + path + " is read-only.\nSave the project under another name?");
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(doc->IsModified());

    // Yes: Save As, and the project goes on under the new name.
    const wxString mine = PathOf("Mine.qm");
    answers.Answer(wxID_YES);
    answers.Answer(ChooseSavePath(mine));
    Command(wxID_SAVE);
    EXPECT_EQ(answers.GetShown().size(), 3u);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(ModeOf(path), 0444);
    EXPECT_EQ(doc->GetFilename(), mine);
    EXPECT_NE(FileBytes(mine).find("<Title>Changed</Title>"), std::string::npos);
    EXPECT_TRUE(wxDirExists(PathOf("Mine/Scene")));
    EXPECT_FALSE(doc->IsModified());
}

// Another copy of the program saved the project after this one read it. Ctrl+S, or
// File > Save, asks before writing over that change; after a save of its own it asks no
// more.
TEST_F(FrameCommandsTest, SaveAsksBeforeWritingOverAChangeMadeOnDisk)
{
    MakeFrame();
    m_pFrame->Show();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const wxString path = doc->GetFilename();
    const std::string read = FileBytes(path);
    struct stat opened;
    ASSERT_EQ(stat(path.fn_str(), &opened), 0);
    doc->m_pMainWindowModel->m_strTitle = "Ours";
    doc->Modify(true);
    const auto pressCtrlS = [this] {
        UiDriving::MoveOnto(m_pFrame->GetMainWindowCanvas());
        wxUIActionSimulator input;
        input.Char('s', wxMOD_CONTROL);
        UiDriving::Settle(std::chrono::milliseconds(200));
    };
    const wxString question = "The file " + path +
                              " was changed on disk since this project was opened or last "
                              "saved.\nOverwrite it?";

    // Only the time changed: No keeps the other program's file.
    const timespec later[2] = {{opened.st_atim.tv_sec, 0}, {opened.st_mtim.tv_sec + 10, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), later, 0), 0);
    {
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        pressCtrlS();
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].m_strMessage, question);
    }
    EXPECT_EQ(FileBytes(path), read);
    EXPECT_TRUE(doc->IsModified());

    // Only the size changed: Yes writes this project over it.
    {
        const std::string bytes = read + "\n";
        wxFFile theirs(path, "wb");
        ASSERT_EQ(theirs.Write(bytes.data(), bytes.size()), bytes.size());
    }
    ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), later, 0), 0);
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        Command(wxID_SAVE);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].m_strMessage, question);
    }
    EXPECT_NE(FileBytes(path).find("<Title>Ours</Title>"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());

    // Its own save is the new reference: no question.
    doc->m_pMainWindowModel->m_strTitle = "Ours again";
    doc->Modify(true);
    pressCtrlS();
    EXPECT_NE(FileBytes(path).find("<Title>Ours again</Title>"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());
}

// File > Save As onto a project file that no one may write, another project's or this
// one's own, says it is read-only and writes nothing there, as Save does: No stops, Yes
// asks for another name. Under its own name it asks, as Save does, before writing over a
// change made on disk.
TEST_F(FrameCommandsTest, SaveAsHoldsToTheChecksOfSave)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const wxString path = doc->GetFilename();
    const wxString other = WriteFile("Other.qm", "<PanoramaMovie/>");
    ASSERT_EQ(chmod(other.fn_str(), 0444), 0);
    doc->m_pMainWindowModel->m_strTitle = "Changed";
    doc->Modify(true);
    const auto readOnly = [](const wxString& file) {
        return "The file " + file + " is read-only.\nSave the project under another name?";
    };

    ModalAnswerer answers;
    answers.Answer(ChooseSavePath(other));
    answers.Answer(wxID_NO);
    Command(wxID_SAVEAS);
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage, readOnly(other));
    EXPECT_EQ(FileBytes(other), "<PanoramaMovie/>");
    EXPECT_EQ(ModeOf(other), 0444);
    EXPECT_FALSE(wxDirExists(PathOf("Other"))) << "the project folder was copied";
    EXPECT_EQ(doc->GetFilename(), path);
    EXPECT_TRUE(doc->IsModified());

    // Under its own name, changed on disk since it was read: No keeps that change.
    const std::string theirs = FileBytes(path) + "\n";
    wxFFile(path, "wb").Write(theirs.data(), theirs.size());
    answers.Answer(ChooseSavePath(path));
    answers.Answer(wxID_NO);
    Command(wxID_SAVEAS);
    ASSERT_EQ(answers.GetShown().size(), 4u);
    EXPECT_EQ(answers.GetShown()[3].m_strMessage,
              "The file " + path +
                  " was changed on disk since this project was opened or last saved.\n"
                  "Overwrite it?");
    EXPECT_EQ(FileBytes(path), theirs);

    // Its own name made read-only: Yes asks for another, under which the project goes on.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    const wxString mine = PathOf("Mine.qm");
    answers.Answer(ChooseSavePath(path));
    answers.Answer(wxID_YES);
    answers.Answer(ChooseSavePath(mine));
    Command(wxID_SAVEAS);
    ASSERT_EQ(answers.GetShown().size(), 7u);
    EXPECT_EQ(answers.GetShown()[5].m_strMessage, readOnly(path));
    EXPECT_EQ(FileBytes(path), theirs);
    EXPECT_EQ(doc->GetFilename(), mine);
    EXPECT_NE(FileBytes(mine).find("<Title>Changed</Title>"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());
}

// A project file that has become a link leading round in a loop is not replaced by a
// plain file: Save names the file and the reason and writes nothing.
TEST_F(FrameCommandsTest, SaveRefusesALinkInALoopWithTheReason)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const wxString path = doc->GetFilename();
    ASSERT_TRUE(wxRemoveFile(path));
    ASSERT_EQ(symlink("Round.qm", path.fn_str()), 0);
    ASSERT_EQ(symlink("Tour.qm", PathOf("Round.qm").fn_str()), 0);
    doc->Modify(true);

    ModalAnswerer answers;
    answers.Answer(wxID_NO);
    Command(wxID_SAVE);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              "The file " + path + " cannot be written: " + wxSysErrorMsgStr(ELOOP) +
                  "\nSave the project under another name?");
    struct stat st;
    ASSERT_EQ(lstat(path.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
    EXPECT_TRUE(doc->IsModified());
    doc->Modify(false);
}

// Optimize deletes the files the project does not name only once the project is saved:
// where the save stops (a read-only file, a change on disk kept) or fails, nothing is
// deleted. An unchanged project is written all the same, so the file names what stays.
TEST_F(FrameCommandsTest, OptimizeDeletesOnlyAfterTheSaveSucceeded)
{
    MakeFrame();
    QuillmereDoc* doc = OpenProject();
    ASSERT_NE(doc, nullptr);
    const wxString path = doc->GetFilename();
    const wxString stray = WriteFile("Tour/Window/MainWindow/stray.png", "x");
    const std::string read = FileBytes(path);
    struct stat opened;
    ASSERT_EQ(stat(path.fn_str(), &opened), 0);
    const auto optimize = [this](std::initializer_list<int> replies) {
        ModalAnswerer answers;
        for (const int reply : replies)
            answers.Answer(reply);
        Command(ID_OPTIMIZE);
        EXPECT_EQ(answers.GetPending(), 0u);
    };

    // Read-only, and no other name wanted.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    optimize({wxID_YES, wxID_NO});
    EXPECT_TRUE(wxFileExists(stray));
    ASSERT_EQ(chmod(path.fn_str(), 0644), 0);

    // Changed on disk, and that change kept.
    const timespec later[2] = {{opened.st_atim.tv_sec, 0}, {opened.st_mtim.tv_sec + 10, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.fn_str(), later, 0), 0);
    optimize({wxID_YES, wxID_NO});
    EXPECT_TRUE(wxFileExists(stray));

    // The disk fills up while writing.
    {
        const DiskFullAfter full(512);
        optimize({wxID_YES, wxID_YES, wxID_OK});
    }
    EXPECT_TRUE(wxFileExists(stray));
    EXPECT_EQ(FileBytes(path), read);

    optimize({wxID_YES, wxID_YES});
    EXPECT_FALSE(wxFileExists(stray));
    struct stat saved;
    ASSERT_EQ(stat(path.fn_str(), &saved), 0);
    EXPECT_NE(saved.st_ino, opened.st_ino) << "the project was not written";
    EXPECT_FALSE(doc->IsModified());
}
