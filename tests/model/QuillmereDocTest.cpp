#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CMovieSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/ModelTestSupport.h"
#include "model/ProjectTestSupport.h"
#include "model/WindowTestSupport.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CPublishSettingsDlg.h"
#include "support/DiskFullAfter.h"
#include "support/FolderState.h"
#include "support/ModalAnswerer.h"
#include "support/OpenFilesAtMost.h"
#include "support/ProjectOpening.h"
#include "support/TempDirTest.h"

#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <ctime>
#include <map>

namespace
{
const wxString kFixture = wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm";
const wxString kOpenFailure = "#0101003:Failed to open project. Project file error.";

class QuillmereDocTest : public TempDirTest
{
protected:
    // A copy of the fixture project in the test's folder, with its project folder.
    wxString CopyFixture(const wxString& name = "Tour")
    {
        const wxString path = PathOf(name + ".qm");
        WriteFile(name + ".qm", ReadFile(kFixture));
        for (const char* folder : {"Window/MainWindow", "Window/LoadingWindow", "Window/PopupWindow",
                                   "Scene/Hotspot", "Map/Hotspot", "Map/Radar", "Video", "Sound"})
            wxFileName::Mkdir(PathOf(name + "/" + folder), 0777, wxPATH_MKDIR_FULL);
        WriteTourFiles(PathOf(name));
        return path;
    }

    // A Save As to `target` that a disk with room for `bytes` a file makes fail; the one
    // message it shows.
    static wxString SaveAsOnAFullDisk(QuillmereDoc& doc, const wxString& target, rlim_t bytes)
    {
        ModalAnswerer answerer;
        answerer.Answer(wxID_OK);
        bool saved;
        {
            DiskFullAfter full(bytes);
            saved = doc.OnSaveDocument(target);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(answerer.GetShown().size(), 1u);
        return answerer.GetShown().empty() ? wxString() : answerer.GetShown()[0].m_strMessage;
    }
};

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

wxXmlDocument LoadXml(const wxString& path)
{
    wxXmlDocument doc;
    EXPECT_TRUE(doc.Load(path));
    return doc;
}
} // namespace

TEST_F(QuillmereDocTest, FixtureRoundTripsElementByElementAndRewritesByteForByte)
{
    QuillmereDoc doc;
    ASSERT_TRUE(doc.ReadQMFile(kFixture));
    EXPECT_EQ(doc.m_pSceneSetModel->GetScenes().size(), 2u);
    EXPECT_EQ(doc.m_pMapSetModel->GetMaps().size(), 1u);
    EXPECT_EQ(doc.m_pPopupWindowSetModel->m_arrPopupWindows.size(), 1u);
    EXPECT_EQ(doc.m_pPublishSettingModel->MenuItems.size(), 2u);
    EXPECT_TRUE(doc.m_bHasMapViewer);

    doc.SetFilename(PathOf("Tour.qm"));
    ASSERT_TRUE(doc.WriteQMFile(PathOf("Tour.qm")));
    const wxXmlDocument fixture = LoadXml(kFixture);
    const wxXmlDocument written = LoadXml(PathOf("Tour.qm"));
    ExpectSameElements(fixture.GetRoot(), written.GetRoot());

    QuillmereDoc again;
    ASSERT_TRUE(again.ReadQMFile(PathOf("Tour.qm")));
    again.SetFilename(PathOf("Tour.qm"));
    wxFileName::Mkdir(PathOf("second"), 0777);
    ASSERT_TRUE(again.WriteQMFile(PathOf("second/Tour.qm")));
    EXPECT_EQ(ReadFile(PathOf("second/Tour.qm")), ReadFile(PathOf("Tour.qm")));
    EXPECT_EQ(ReadFile(PathOf("Tour.qm")), ReadFile(kFixture));
}

TEST_F(QuillmereDocTest, WriteUnderGermanNumbersEqualsTheFirst)
{
    QuillmereDoc doc;
    ASSERT_TRUE(doc.ReadQMFile(kFixture));
    doc.SetFilename(PathOf("Tour.qm"));
    ASSERT_TRUE(doc.WriteQMFile(PathOf("Tour.qm")));
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    {
        wxLocale german;
        german.Init(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
        ASSERT_EQ(wxString::Format("%.2f", 0.25), "0,25");
        wxFileName::Mkdir(PathOf("de"), 0777);
        ASSERT_TRUE(doc.WriteQMFile(PathOf("de/Tour.qm")));
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(ReadFile(PathOf("de/Tour.qm")), ReadFile(PathOf("Tour.qm")));
}

TEST_F(QuillmereDocTest, BrokenProjectFilesAreRefusedAndLeaveTheModelsAlone)
{
    const std::string whole = ReadFile(kFixture);
    struct Case
    {
        const char* m_pszName;
        std::string m_strBytes;
        bool m_bWrite;
    };
    std::string wrongRoot = whole;
    wrongRoot.replace(wrongRoot.find("<PanoramaMovie>"), 15, "<panoramamovie>");
    wrongRoot.replace(wrongRoot.rfind("</PanoramaMovie>"), 16, "</panoramamovie>");
    const Case cases[] = {
        {"notxml", "PK\x03\x04 this is a zip archive, not a project", true},
        {"wrongroot", wrongRoot, true},
        {"cutshort", whole.substr(0, whole.size() / 2), true},
        {"empty", "", true},
        {"missing", "", false},
        // Far deeper than any project: the toolkit's tree overflowed the stack when freed.
        {"nested", NestedProjectFile("MovieData", 200000), true},
    };

    QuillmereDoc doc;
    ASSERT_TRUE(doc.ReadQMFile(kFixture));
    doc.SetFilename(PathOf("Tour.qm"));
    ASSERT_TRUE(doc.WriteQMFile(PathOf("before.qm")));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        const wxString path = PathOf(wxString(c.m_pszName) + ".qm");
        if (c.m_bWrite)
            WriteFile(wxString(c.m_pszName) + ".qm", c.m_strBytes);
        EXPECT_FALSE(doc.ReadQMFile(path));
        ASSERT_TRUE(doc.WriteQMFile(PathOf("after.qm")));
        EXPECT_EQ(ReadFile(PathOf("after.qm")), ReadFile(PathOf("before.qm")));

        // Opened through the document manager, the user is told why and no project opens.
        ProjectFramework framework;
        ModalAnswerer answerer;
        answerer.Answer(wxID_OK);
        EXPECT_EQ(framework.m_manager.CreateDocument(path, wxDOC_SILENT), nullptr);
        ASSERT_EQ(answerer.GetShown().size(), 1u);
        const wxString& message = answerer.GetShown()[0].m_strMessage;
        EXPECT_TRUE(message.StartsWith(kOpenFailure + "\n") && message.Contains(path)) << message;
        EXPECT_EQ(framework.m_manager.GetDocuments().GetCount(), 0u);
    }
}

TEST_F(QuillmereDocTest, AMegabytesLongTextIsReadInTimeInProportionToItsLength)
{
    // The toolkit's reader took more than two minutes for this name.
    const std::string name(4 * 1024 * 1024, 'n');
    std::string bytes = ReadFile(kFixture);
    const size_t start = bytes.find("<Name>", bytes.find("<SceneSet>")) + 6;
    bytes.replace(start, bytes.find("</Name>", start) - start, name);
    QuillmereDoc doc;
    const double before = ThreadCpuSeconds();
    ASSERT_TRUE(doc.ReadQMFile(WriteFile("Long.qm", bytes)));
    EXPECT_LT(ThreadCpuSeconds() - before, 3.0);
    ASSERT_FALSE(doc.m_pSceneSetModel->GetScenes().empty());
    EXPECT_EQ(doc.m_pSceneSetModel->GetScenes()[0]->GetName(), wxString(name));
}

TEST_F(QuillmereDocTest, OpeningReadsTheProjectAndAnnounces)
{
    const wxString path = CopyFixture();
    ProjectFramework framework;
    EventRecorder events;
    QuillmereDoc* doc = framework.Open(path);
    ASSERT_NE(doc, nullptr);
    // The file is parsed once: the tree the open checked is the one read.
    EXPECT_EQ(framework.m_manager.TakeCheckedProject(path), nullptr);
    ASSERT_GE(events.m_events.size(), 2u);
    EXPECT_EQ(std::vector<Event_Type>(events.m_events.end() - 2, events.m_events.end()),
              (std::vector<Event_Type>{EVENT_OPEN_PROJECT, EVENT_MAIN_WINDOW_ACTIVE}));
    EXPECT_EQ(doc->m_strProjectDir, PathOf("Tour"));
    EXPECT_EQ(doc->m_nEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_EQ(doc->m_nPreEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_EQ(doc->GetCommandProcessor(), doc->m_pMainWindowModel->m_pCommandProcessor.get());
    EXPECT_FALSE(doc->IsModified());
    // The loading and popup windows take the main window's size.
    EXPECT_EQ(doc->m_pLoadingWindowModel->m_nWidth, 1024);
    EXPECT_EQ(doc->m_pPopupWindowSetModel->m_nHeight, 640);
    EXPECT_EQ(QuillmereDoc::GetCurrent(), doc);
    // The default pictures that the project lacks are copied in.
    EXPECT_TRUE(wxFileExists(PathOf("Tour/Scene/Hotspot/hotspot1.png")));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_RADAR_DOWN], "Map/Radar/radar3.png");
}

// Opening copies a default picture only where the project lacks it: the project's own
// picture of that name stays, and an open of a project that has them all writes nothing.
TEST_F(QuillmereDocTest, OpeningCopiesOnlyMissingDefaultPicturesAndOtherwiseWritesNothing)
{
    const wxString path = CopyFixture();
    const wxString resource = Config::GetAppDir() + "resource/";
    // The fixture's own radar pictures are 8 x 4; it has no hotspot pictures.
    const std::string ownRadar = ReadFile(PathOf("Tour/Map/Radar/radar2.png"));
    ASSERT_NE(ownRadar, ReadFile(resource + "radar2.png"));
    ASSERT_FALSE(wxFileExists(PathOf("Tour/Scene/Hotspot/hotspot1.png")));
    {
        ProjectFramework framework;
        ASSERT_NE(framework.Open(path), nullptr);
    }
    EXPECT_EQ(ReadFile(PathOf("Tour/Map/Radar/radar2.png")), ownRadar)
        << "the project's own picture was replaced";
    for (const char* name : {"hotspot1.png", "hotspot2.png", "hotspot3.png"})
        EXPECT_EQ(ReadFile(PathOf("Tour/Scene/Hotspot/") + name), ReadFile(resource + name))
            << name;
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_HOTSPOT_DOWN],
              "Scene/Hotspot/hotspot3.png");
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_RADAR_OVER], "Map/Radar/radar2.png");

    const std::map<std::string, std::string> before = FolderState(PathOf("Tour"));
    LogCapture log;
    {
        ProjectFramework framework;
        ASSERT_NE(framework.Open(path), nullptr);
    }
    EXPECT_EQ(FolderState(PathOf("Tour")), before) << "the second open wrote into the project";
    EXPECT_TRUE(log.Alerts().empty()) << log.Alerts().front();
}

// The samples, as a user's copy: an open adds the default files they lack and keeps the
// user's own file of such a name, and the next open writes nothing, the thumbnail strip's
// arrows and the modules' movies included.
TEST_F(QuillmereDocTest, ASampleOpenedAgainWritesNothing)
{
    ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/../../data/Samples",
                                             PathOf("Samples")));
    // The user's own picture under the name of the strip's left arrow: the top arrow.
    const wxString resource = Config::GetAppDir() + "resource/";
    const std::string own = ReadFile(resource + "thumbnailtop1.gif");
    WriteFile("Samples/House/Window/MainWindow/thumbnailleft1.gif", own);
    for (const wxString sample : {"House", "EveryWidget"})
    {
        const wxString path = PathOf("Samples/" + sample + ".qm");
        {
            ProjectFramework framework;
            ASSERT_NE(framework.Open(path), nullptr) << sample;
        }
        const std::map<std::string, std::string> before = FolderState(PathOf("Samples/" + sample));
        LogCapture log;
        {
            ProjectFramework framework;
            ASSERT_NE(framework.Open(path), nullptr) << sample;
        }
        EXPECT_EQ(FolderState(PathOf("Samples/" + sample)), before) << sample;
        EXPECT_TRUE(log.Alerts().empty()) << log.Alerts().front();
    }
    EXPECT_EQ(ReadFile(PathOf("Samples/House/Window/MainWindow/thumbnailleft1.gif")), own);
}

// A project folder that cannot take what an open adds where it is missing (here its
// hotspot folder is a file, as a read-only folder refuses it) opens all the same, with
// warnings in the log and no error.
TEST_F(QuillmereDocTest, ProjectThatCannotTakeWhatAnOpenAddsOpensWithoutAnError)
{
    const wxString path = CopyFixture();
    ASSERT_TRUE(wxFileName::Rmdir(PathOf("Tour/Scene/Hotspot")));
    WriteFile("Tour/Scene/Hotspot", "not a folder");
    LogCapture log;
    ProjectFramework framework;
    ASSERT_NE(framework.Open(path), nullptr);
    wxString alerts;
    for (const wxString& line : log.Alerts())
        alerts += line + "\n";
    EXPECT_FALSE(alerts.Contains("Error: ")) << alerts;
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(alerts.Contains(wxString::Format(
            "Warning: %sresource/hotspot%d.png could not be copied to %s/hotspot%d.png: ",
            Config::GetAppDir(), i, PathOf("Tour/Scene/Hotspot"), i)))
            << alerts;
}

// An open makes no language folders, neither in the project folder nor beside a link it
// was opened through: they come when a language picture is first drawn.
TEST_F(QuillmereDocTest, OpeningMakesNoLanguageFolders)
{
    const wxString path = CopyFixture();
    ASSERT_TRUE(wxFileName::Mkdir(PathOf("Elsewhere"), 0777));
    const wxString link = PathOf("Elsewhere/Tour.qm");
    ASSERT_EQ(symlink("../Tour.qm", link.fn_str()), 0);
    for (const wxString& opened : {path, link})
    {
        ProjectFramework framework;
        ASSERT_NE(framework.Open(opened), nullptr) << opened;
    }
    EXPECT_FALSE(wxDirExists(PathOf("Tour/multilanguage")));
    EXPECT_FALSE(wxDirExists(PathOf("Elsewhere/Tour"))) << "a folder was made beside the link";
}

// A new project publishes the Flash tour and the HTML5 tour, which plays from disk, and
// not the single SWF file, which no browser plays. A stored project keeps the formats it
// names, and a format it does not name keeps its old default.
TEST_F(QuillmereDocTest, NewProjectPublishesFlashAndHtml5AndStoredProjectsKeepTheirFormats)
{
    {
        ProjectFramework framework;
        ASSERT_NE(framework.New(PathOf("Made.qm")), nullptr);
        CPublishSettingsDlg dialog(nullptr, wxID_ANY, "Publish Settings");
        dialog.InitDialog();
        EXPECT_FALSE(dialog.m_pAutoSel->GetValue());
        EXPECT_TRUE(dialog.m_pFlashVR->GetValue());
        EXPECT_FALSE(dialog.m_pSingleFlashVR->GetValue());
        EXPECT_TRUE(dialog.m_pHtml5->GetValue());
    }

    const std::string fixture = ReadFile(kFixture);
    const size_t from = fixture.find("<IsPublishFlashVR>");
    const size_t to = fixture.find("<FileName>");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    const struct
    {
        const char* m_pszFormats;
        bool m_bFlash, m_bSwf, m_bHtml5;
    } stored[] = {
        {"<IsPublishFlashVR>false</IsPublishFlashVR><IsPublishFlashVR_EXE>true"
         "</IsPublishFlashVR_EXE><IsPublishHtml5>false</IsPublishHtml5>",
         false, true, false},
        {"<IsPublishFlashVR>false</IsPublishFlashVR><IsPublishFlashVR_EXE>false"
         "</IsPublishFlashVR_EXE><IsPublishHtml5>true</IsPublishHtml5>",
         false, false, true},
        {"<IsPublishFlashVR>false</IsPublishFlashVR>", false, true, false},
    };
    for (const auto& formats : stored)
    {
        std::string text = fixture;
        text.replace(from, to - from, formats.m_pszFormats);
        QuillmereDoc doc;
        ASSERT_TRUE(doc.ReadQMFile(WriteFile("Stored.qm", text))) << formats.m_pszFormats;
        const CPublishSettingModel& settings = *doc.m_pPublishSettingModel;
        EXPECT_EQ(settings.IsPublishFlashVR, formats.m_bFlash) << formats.m_pszFormats;
        EXPECT_EQ(settings.IsPublishFlashVR_EXE, formats.m_bSwf) << formats.m_pszFormats;
        EXPECT_EQ(settings.IsPublishHtml5, formats.m_bHtml5) << formats.m_pszFormats;
    }
}

TEST_F(QuillmereDocTest, OnCreateRefusesAnythingButTheProjectEnding)
{
    WriteFile("Tour.QM", ReadFile(kFixture));
    ProjectFramework framework;
    ModalAnswerer answerer;
    answerer.Answer(wxID_OK);
    EXPECT_EQ(framework.m_manager.CreateDocument(PathOf("Tour.QM"), wxDOC_SILENT), nullptr);
}

TEST_F(QuillmereDocTest, NewProjectTakesTheEndingInAnyCaseAndClosesTheOldOneOnlyOnSuccess)
{
    const wxString path = CopyFixture("Old");
    Singleton<Config>::Get()->SetWorkSpacePath(Dir());
    ProjectFramework framework;
    QuillmereDoc* old = framework.Open(path);
    ASSERT_NE(old, nullptr);

    // A path the project cannot be made at (its folder's parent is a file) leaves the open
    // project open and says so.
    WriteFile("blocked", "a file");
    {
        ModalAnswerer answers;
        answers.Answer([this](wxDialog* d) {
            dynamic_cast<CNewProjectDlg&>(*d).m_strProjectPath = PathOf("blocked/Tour.qm");
            return static_cast<int>(wxID_OK);
        });
        answers.Answer(wxID_OK);
        EXPECT_EQ(framework.m_manager.CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
        ASSERT_EQ(answers.GetShown().size(), 2u);
        EXPECT_EQ(answers.GetShown()[1].m_strMessage,
                  "Failed to create the project " + PathOf("blocked/Tour.qm") + ".");
    }
    EXPECT_EQ(QuillmereDoc::GetCurrent(), old);
    EXPECT_EQ(framework.m_manager.GetDocuments().GetCount(), 1u);

    // The name typed with the ending in capitals.
    ModalAnswerer answers;
    answers.Answer([](wxDialog* d) {
        auto& dialog = dynamic_cast<CNewProjectDlg&>(*d);
        dialog.m_pNameText->SetValue("Tour.QM");
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
        return dialog.GetReturnCode();
    });
    answers.Answer(wxID_OK); // the main window's settings
    wxDocument* created = framework.m_manager.CreateDocument(wxEmptyString, wxDOC_NEW);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetFilename(), PathOf("Tour.qm"));
    EXPECT_TRUE(wxDirExists(PathOf("Tour")));
    EXPECT_EQ(QuillmereDoc::GetCurrent(), created);
    EXPECT_EQ(framework.m_manager.GetDocuments().GetCount(), 1u) << "the old project is closed";
}

TEST_F(QuillmereDocTest, FailedSaveKeepsTheOldFileAndTheDocumentModified)
{
    const wxString path = CopyFixture();
    const std::string old = ReadFile(path);
    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(path);
    ASSERT_NE(doc, nullptr);
    doc->m_pMainWindowModel->m_strTitle = "Changed";
    doc->Modify(true);

    // The message says why, in the system's words.
    const auto expectReported = [](const ModalAnswerer& answerer, const wxString& target,
                                   int error) {
        ASSERT_EQ(answerer.GetShown().size(), 1u);
        EXPECT_EQ(answerer.GetShown()[0].m_strMessage,
                  "Failed to save the project to " + target + ".\n" + wxSysErrorMsgStr(error));
    };

    // The disk fills up while writing: the half-written copy never replaces the file.
    {
        ModalAnswerer answerer;
        answerer.Answer(wxID_OK);
        bool saved;
        {
            DiskFullAfter full(512);
            saved = doc->Save();
        }
        EXPECT_FALSE(saved);
        expectReported(answerer, path, EFBIG);
    }
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_TRUE(doc->IsModified());
    wxArrayString left;
    wxDir::GetAllFiles(Dir(), &left, "*Tour.qm?*", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_TRUE(left.empty()) << "temporary file left behind";

    // The target is a folder, or the folder is gone: refused, reported, still modified.
    const wxString inFolder = PathOf("asfolder.qm");
    wxFileName::Mkdir(inFolder + "/keep", 0777, wxPATH_MKDIR_FULL);
    const std::pair<wxString, int> targets[] = {{inFolder, EISDIR},
                                                {PathOf("gone/Tour.qm"), ENOENT}};
    for (const auto& [target, error] : targets)
    {
        ModalAnswerer answerer;
        answerer.Answer(wxID_OK);
        EXPECT_FALSE(doc->OnSaveDocument(target)) << target;
        expectReported(answerer, target, error);
        EXPECT_TRUE(doc->IsModified());
    }
    EXPECT_TRUE(wxDirExists(inFolder + "/keep"));

    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(ReadFile(path).find("<Title>Changed</Title>"), std::string::npos);
}

TEST_F(QuillmereDocTest, SaveKeepsTheFileModeAndRemovesTemporariesAnInterruptedSaveLeft)
{
    const wxString path = CopyFixture();
    chmod(path.fn_str(), 0640);
    WriteFile(".Tour.qm.qmsave-Xy12Zw", "half a project");
    WriteFile(".Tour.qm.backup", "the user's own");
    WriteFile(".Tour.qm.before", "the user's own");
    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(path);
    ASSERT_NE(doc, nullptr);
    doc->Modify(true);
    ASSERT_TRUE(doc->Save());

    wxArrayString files;
    wxDir::GetAllFiles(Dir(), &files, "*.qm*", wxDIR_FILES | wxDIR_HIDDEN);
    files.Sort();
    EXPECT_EQ(wxJoin(files, ','),
              PathOf(".Tour.qm.backup") + "," + PathOf(".Tour.qm.before") + "," + path);
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(QuillmereDocTest, SaveAsCopiesTheFolderAndKeepsUnsavedEdits)
{
    const wxString path = CopyFixture();
    WriteFile("Tour/Scene/pano1.jpg", "picture");
    ProjectFramework framework;
    QuillmereDoc* doc;
    {
        // Text in a picture's place is named at open.
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        doc = wxDynamicCast(framework.m_manager.CreateDocument(path, wxDOC_SILENT), QuillmereDoc);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_TRUE(answers.GetShown()[0].m_strMessage.EndsWith("\nScene/pano1.jpg"));
    }
    ASSERT_NE(doc, nullptr);
    doc->m_pMainWindowModel->m_strTitle = "Unsaved title";
    doc->Modify(true);

    // What Save As does once the file dialog gave the new path.
    const wxString target = PathOf("Copy.qm");
    doc->m_strOldPath = doc->GetFilename();
    ASSERT_TRUE(doc->OnSaveDocument(target));
    EXPECT_EQ(doc->GetFilename(), target);
    EXPECT_EQ(doc->m_strProjectDir, PathOf("Copy"));
    EXPECT_EQ(ReadFile(PathOf("Copy/Scene/pano1.jpg")), "picture");
    EXPECT_NE(ReadFile(target).find("<Title>Unsaved title</Title>"), std::string::npos);
    EXPECT_EQ(ReadFile(path), ReadFile(kFixture)) << "the old project stays as it was saved";
    EXPECT_FALSE(doc->IsModified());

    // Further saves go to the new file.
    doc->m_pMainWindowModel->m_strTitle = "Later";
    doc->Modify(true);
    ASSERT_TRUE(doc->Save());
    EXPECT_NE(ReadFile(target).find("<Title>Later</Title>"), std::string::npos);
}

// A Save As that fails midway (a picture of the project meets a full disk) says why and
// takes back what it wrote; what was in the target folder before stays, files of the same
// names as the project's included, byte for byte and with their modes.
TEST_F(QuillmereDocTest, FailedSaveAsSaysWhyAndTakesBackWhatItWrote)
{
    const wxString path = CopyFixture();
    WriteFile("Tour/Scene/large.jpg", std::string(200000, 'j'));
    WriteFile("Kept/Scene/notes.txt", "the user's own");
    // An older project of the same name: the copy replaces these before it fails.
    const std::map<std::string, std::pair<std::string, int>> older = {
        {"Scene/pano1.jpg", {std::string(5000, 'p'), 0644}},
        {"Scene/large.jpg", {"an older large picture", 0600}},
        {"Window/MainWindow/bg.png", {"older ground", 0640}},
        {"Sound/horn.mp3", {"older horn", 0444}}};
    for (const auto& [name, file] : older)
        chmod(WriteFile("Kept/" + name, file.first).fn_str(), file.second);
    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(path);
    ASSERT_NE(doc, nullptr);
    doc->Modify(true);
    doc->m_strOldPath = doc->GetFilename();
    for (const wxString& name : {"Fresh", "Kept"})
    {
        SCOPED_TRACE(name);
        const wxString target = PathOf(name + ".qm");
        LogCapture log;
        EXPECT_EQ(SaveAsOnAFullDisk(*doc, target, 100000),
                  "Failed to save the project to " + target + ".\n" + wxSysErrorMsgStr(EFBIG));
        EXPECT_TRUE(log.Contains("Error copying file " + PathOf("Tour/Scene/large.jpg") + " -> " +
                                 PathOf(name + "/Scene/large.jpg") + ": " +
                                 wxSysErrorMsgStr(EFBIG)));
        EXPECT_FALSE(log.Contains(": Success"));
        EXPECT_FALSE(wxFileExists(target));
        EXPECT_EQ(doc->GetFilename(), path);
        EXPECT_TRUE(doc->IsModified());
    }
    EXPECT_FALSE(wxDirExists(PathOf("Fresh")));
    const auto names = [](const wxString& folder) {
        wxArrayString found;
        wxDir dir(folder);
        wxString name;
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            found.Add(name);
        found.Sort();
        return wxJoin(found, ',');
    };
    EXPECT_EQ(names(PathOf("Kept")), "Scene,Sound,Window");
    EXPECT_EQ(names(PathOf("Kept/Scene")), "large.jpg,notes.txt,pano1.jpg");
    EXPECT_EQ(names(PathOf("Kept/Sound")), "horn.mp3");
    EXPECT_EQ(names(PathOf("Kept/Window")), "MainWindow");
    EXPECT_EQ(names(PathOf("Kept/Window/MainWindow")), "bg.png");
    for (const auto& [name, file] : older)
    {
        const wxString kept = PathOf("Kept/" + name);
        EXPECT_TRUE(ReadFile(kept) == file.first) << name;
        struct stat st;
        ASSERT_EQ(stat(kept.fn_str(), &st), 0);
        EXPECT_EQ(static_cast<int>(st.st_mode & 07777), file.second) << name;
    }
}

// A Save As over a project of thousands of files keeps what it replaces without holding it
// open, under the limit that most systems set on open files: one that fails at the project
// file gives every picture back byte for byte, one that succeeds leaves no spare behind.
TEST_F(QuillmereDocTest, SaveAsOverAProjectOfThousandsOfFilesHoldsNoneOpen)
{
    const wxString path = CopyFixture();
    // Beyond the 1,024 files that a copy which held each replaced file open could hold.
    const int count = 1500;
    const auto picture = [](int i) { return wxString::Format("Scene/p%04d.jpg", i); };
    for (int i = 0; i < count; ++i)
    {
        WriteFile("Tour/" + picture(i), "new " + std::to_string(i));
        WriteFile("Kept/" + picture(i), "old " + std::to_string(i));
    }
    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(path);
    ASSERT_NE(doc, nullptr);
    doc->m_strOldPath = doc->GetFilename();
    const wxString target = PathOf("Kept.qm");
    const auto expectEvery = [&](const char* bytes) {
        wxArrayString hidden;
        wxDir::GetAllFiles(PathOf("Kept"), &hidden, ".*", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        EXPECT_TRUE(hidden.empty()) << wxJoin(hidden, '\n');
        int wrong = 0;
        for (int i = 0; i < count; ++i)
            wrong += ReadFile(PathOf("Kept/" + picture(i))) != bytes + std::to_string(i);
        EXPECT_EQ(wrong, 0) << bytes;
    };

    OpenFilesAtMost limit(1024);
    // Room for every picture, not for the project file written after them.
    EXPECT_EQ(SaveAsOnAFullDisk(*doc, target, 10000),
              "Failed to save the project to " + target + ".\n" + wxSysErrorMsgStr(EFBIG));
    EXPECT_FALSE(wxFileExists(target));
    wxArrayString kept;
    wxDir::GetAllFiles(PathOf("Kept"), &kept);
    EXPECT_EQ(kept.size(), static_cast<size_t>(count)) << "what the Save As made was not taken back";
    expectEvery("old ");

    ASSERT_TRUE(doc->OnSaveDocument(target));
    expectEvery("new ");
}

TEST_F(QuillmereDocTest, SaveQuestionNoKeepsTheDocumentModified)
{
    const wxString path = CopyFixture();
    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->OnSaveModified()) << "nothing asked while unmodified";
    doc->Modify(true);
    ModalAnswerer answerer;
    answerer.Answer(wxID_NO);
    answerer.Answer(wxID_CANCEL);
    EXPECT_TRUE(doc->OnSaveModified());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->OnSaveModified());
    ASSERT_EQ(answerer.GetShown().size(), 2u);
    EXPECT_EQ(answerer.GetShown()[0].m_strMessage,
              "Do you want to save changes to document Tour.qm?");
}

TEST_F(QuillmereDocTest, ProjectWithOnlyWindowsOpensWithEmptySets)
{
    WriteFile("Bare.qm", "<?xml version=\"1.0\"?><PanoramaMovie><MovieUI><MainWindow>"
                         "<Width>640</Width><Height>480</Height></MainWindow></MovieUI>"
                         "</PanoramaMovie>");
    QuillmereDoc doc;
    ASSERT_TRUE(doc.ReadQMFile(PathOf("Bare.qm")));
    EXPECT_TRUE(doc.m_pSceneSetModel->GetScenes().empty());
    EXPECT_TRUE(doc.m_pMapSetModel->GetMaps().empty());
    EXPECT_EQ(doc.m_pMovieSetModel->GetCount(), 1u);
    EXPECT_TRUE(doc.m_pGoogleMapModel->m_pGraphDrawModel->m_arrWidgets.empty());
    EXPECT_EQ(doc.m_pLoadingWindowModel->m_nWidth, 640);
    EXPECT_EQ(doc.m_pLoadingWindowModel->m_nHeight, 480);
}

TEST_F(QuillmereDocTest, ConstructionOrderAndArchiveNames)
{
    QuillmereDoc doc;
    ASSERT_EQ(doc.m_arrZipName.size(), 6u);
    EXPECT_EQ(doc.m_arrZipName[0], "multilanguage/english.zip");
    EXPECT_EQ(doc.m_arrZipName[5], "multilanguage/japanese.zip");
    EXPECT_FALSE(doc.m_bHasSceneViewer);
    EXPECT_TRUE(doc.m_strOldPath.empty());
    EXPECT_EQ(doc.m_pMainWindowModel->m_bPegOrRate, Singleton<Config>::Get()->MainWinModelSize);
}
