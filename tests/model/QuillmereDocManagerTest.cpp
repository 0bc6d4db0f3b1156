#include "model/CNewProjectDlg.h"
#include "model/QuillmereDocManager.h"
#include "model/SampleProjects.h"
#include "model/Singleton.h"
#include "model/XmlDocumentReader.h"
#include "pages/CMainWindowProDlg.h"
#include "prefs/Config.h"
#include "support/FolderState.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A project document with the project's shape: two window histories, the current one
// chosen by the editor, one number of data, and the project file's root element.
class FakeProjectDoc : public wxDocument
{
public:
    ~FakeProjectDoc() override { SetCommandProcessor(nullptr); }

    wxCommandProcessor* OnCreateCommandProcessor() override { return nullptr; }

    // As the project asks: No keeps the changes marked as unsaved.
    bool OnSaveModified() override
    {
        if (!IsModified())
            return true;
        const int answer = wxMessageBox("Do you want to save changes to document?", "Quillmere",
                                        wxYES_NO | wxCANCEL | wxICON_QUESTION);
        return answer == wxYES ? Save() : answer != wxCANCEL;
    }

    bool OnCreate(const wxString& path, long flags) override
    {
        if (!path.EndsWith(".qm"))
            return false;
        SetCommandProcessor(&m_mainHistory);
        return wxDocument::OnCreate(path, flags);
    }

    bool OnNewDocument() override
    {
        SetTitle(wxFileName(GetFilename()).GetFullName());
        if (!wxFileName::Mkdir(GetFilename().BeforeLast('.'), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
            return false;
        Modify(true);
        SetDocumentSaved(true);
        return true;
    }

    bool DoOpenDocument(const wxString& path) override
    {
        wxXmlDocument doc;
        if (!doc.Load(path) || doc.GetRoot()->GetName() != "PanoramaMovie")
            return false;
        m_nValue = wxAtoi(doc.GetRoot()->GetNodeContent());
        return true;
    }

    bool DoSaveDocument(const wxString& path) override
    {
        wxXmlDocument doc;
        doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "PanoramaMovie"));
        doc.GetRoot()->AddChild(
            new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, wxString::Format("%d", m_nValue)));
        return doc.Save(path);
    }

    // An edit as the editor makes it: one command, then the document marked modified.
    void Edit(int value);

    int m_nValue = 0;
    wxCommandProcessor m_mainHistory;
    wxCommandProcessor m_sceneHistory;

private:
    wxDECLARE_DYNAMIC_CLASS(FakeProjectDoc);
};
wxIMPLEMENT_DYNAMIC_CLASS(FakeProjectDoc, wxDocument);

namespace
{
class SetValueCmd : public wxCommand
{
public:
    SetValueCmd(FakeProjectDoc* doc, int value) : wxCommand(true), m_pDoc(doc), m_nValue(value) {}
    bool Do() override { return Swap(); }
    bool Undo() override { return Swap(); }

private:
    bool Swap()
    {
        std::swap(m_pDoc->m_nValue, m_nValue);
        return true;
    }
    FakeProjectDoc* m_pDoc;
    int m_nValue;
};
} // namespace

void FakeProjectDoc::Edit(int value)
{
    GetCommandProcessor()->Submit(new SetValueCmd(this, value));
    Modify(true);
}

class FakeView : public wxView
{
public:
    void OnDraw(wxDC*) override {}

private:
    wxDECLARE_DYNAMIC_CLASS(FakeView);
};
wxIMPLEMENT_DYNAMIC_CLASS(FakeView, wxView);

namespace
{
// The first row of the skin library that is a template, not a folder or "Blank".
wxTreeItemId FirstTemplateRow(const qm::wxTreeListCtrl& tree, const wxTreeItemId& parent)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = tree.GetFirstChild(parent, cookie); row.IsOk();
         row = tree.GetNextChild(parent, cookie))
    {
        if (tree.GetChildrenCount(row, false) == 0)
        {
            if (tree.GetItemText(row) != "Blank")
                return row;
        }
        else if (const wxTreeItemId inner = FirstTemplateRow(tree, row); inner.IsOk())
            return inner;
    }
    return wxTreeItemId();
}

class DocManagerTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Singleton<Config>::Free();
        m_pManager = std::make_unique<QuillmereDocManager>();
        new wxDocTemplate(m_pManager.get(), "Quillmere Project", "*.qm", wxEmptyString, "qm",
                          "Project Doc", "Project View", CLASSINFO(FakeProjectDoc),
                          CLASSINFO(FakeView));
        Singleton<Config>::Get()->SetWorkSpacePath(PathOf("Workspace"));
        wxFileName::Mkdir(PathOf("Workspace"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        for (wxDocument* doc : m_pManager->GetDocumentsVector())
            doc->Modify(false); // closing asks nothing
        m_pManager->CloseDocuments(true);
        m_pManager.reset();
        Singleton<Config>::Free();
        TempDirTest::TearDown();
    }

    wxString WriteProject(const wxString& relative, int value)
    {
        return WriteFile(relative, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PanoramaMovie>" +
                                       std::to_string(value) + "</PanoramaMovie>\n");
    }

    FakeProjectDoc* Current() const
    {
        return wxDynamicCast(m_pManager->GetCurrentDocument(), FakeProjectDoc);
    }

    FakeProjectDoc* Open(const wxString& path)
    {
        return wxDynamicCast(m_pManager->CreateDocument(path, wxDOC_SILENT), FakeProjectDoc);
    }

    void Step(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_pManager->ProcessEvent(event);
    }

    // Answers the new-project dialog: types the name, then presses OK.
    static ModalAnswerer::Driver TypeNameAndOK(const wxString& name, wxString* proposed = nullptr)
    {
        return [name, proposed](wxDialog* d) {
            auto* dialog = dynamic_cast<CNewProjectDlg*>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            if (proposed)
                *proposed = dialog->m_strProjectPath;
            dialog->m_pNameText->SetValue(name);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
            return dialog->GetReturnCode() == wxID_OK ? static_cast<int>(wxID_OK)
                                                      : static_cast<int>(wxID_CANCEL);
        };
    }

    std::unique_ptr<QuillmereDocManager> m_pManager;
};
} // namespace

TEST_F(DocManagerTest, NewProjectThroughTheDialog)
{
    WriteProject("Workspace/Project1.qm", 1);
    wxFileName::Mkdir(PathOf("Workspace/Project2"));
    EXPECT_EQ(m_pManager->MakeNewDocumentName(), PathOf("Workspace/Project3.qm"))
        << "a number whose file or folder exists is taken";

    ModalAnswerer answers;
    wxString proposed;
    answers.Answer(TypeNameAndOK("Tour", &proposed));
    answers.Answer([](wxDialog* d) {
        auto* settings = dynamic_cast<CMainWindowProDlg*>(d);
        EXPECT_NE(settings, nullptr);
        if (settings)
            EXPECT_EQ(settings->GetDlgType(), 1);
        EXPECT_EQ(d->GetTitle(), "Mainwindow Properties Settings");
        return static_cast<int>(wxID_OK);
    });
    wxDocument* doc = m_pManager->CreateDocument(wxEmptyString, wxDOC_NEW);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(proposed, PathOf("Workspace/Project3.qm"));
    EXPECT_EQ(doc->GetFilename(), PathOf("Workspace/Tour.qm"));
    EXPECT_TRUE(wxDirExists(PathOf("Workspace/Tour")));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(Singleton<Config>::Get()->m_strSkinTemplate.empty());
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_WORKSPACE], PathOf("Workspace"));
    EXPECT_EQ(m_pManager->GetHistoryFilesCount(), 0u) << "a new project is not in the history";

    EXPECT_TRUE(doc->Save());
    EXPECT_TRUE(wxFileExists(PathOf("Workspace/Tour.qm")));
    EXPECT_FALSE(doc->IsModified());
}

// The main window settings follow a blank project only: a skin template brings its own.
TEST_F(DocManagerTest, OnlyABlankNewProjectOpensTheMainWindowSettings)
{
    const struct
    {
        const char* name;
        bool blank;
    } cases[] = {{"FromSkin", false}, {"Blank", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ModalAnswerer answers;
        answers.Answer([c, chooseName = TypeNameAndOK(c.name)](wxDialog* d) {
            auto* dialog = dynamic_cast<CNewProjectDlg*>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            qm::wxTreeListCtrl* tree = dialog->m_pTemplateTree;
            wxTreeItemIdValue cookie;
            const wxTreeItemId row = c.blank ? tree->GetFirstChild(tree->GetRootItem(), cookie)
                                             : FirstTemplateRow(*tree, tree->GetRootItem());
            EXPECT_TRUE(row.IsOk());
            if (row.IsOk())
                tree->SelectItem(row);
            EXPECT_EQ(dialog->m_strTemplatePath.empty(), c.blank);
            return chooseName(d);
        });
        if (c.blank)
            answers.Answer([](wxDialog* d) {
                EXPECT_NE(dynamic_cast<CMainWindowProDlg*>(d), nullptr);
                return static_cast<int>(wxID_OK);
            });
        ASSERT_NE(m_pManager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
        EXPECT_EQ(answers.GetPending(), 0u);
        EXPECT_EQ(answers.GetShown().size(), c.blank ? 2u : 1u);
        EXPECT_EQ(Singleton<Config>::Get()->m_strSkinTemplate.empty(), c.blank);
        Current()->Modify(false);
    }
}

TEST_F(DocManagerTest, CancelledNewProjectKeepsTheOpenOne)
{
    FakeProjectDoc* doc = Open(WriteProject("A.qm", 4));
    ASSERT_NE(doc, nullptr);
    doc->Edit(5);

    ModalAnswerer answers;
    answers.Answer(wxID_NO); // keep the changes unsaved
    answers.Answer(wxID_CANCEL);
    EXPECT_EQ(m_pManager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
    EXPECT_EQ(Current(), doc);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(m_pManager->GetDocuments().size(), 1u);
}

TEST_F(DocManagerTest, UndoAndRedoKeepTheModifiedFlagTrue)
{
    const wxString path = WriteProject("A.qm", 1);
    FakeProjectDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(m_pManager->GetHistoryFile(0), path);

    doc->Edit(2);
    EXPECT_TRUE(doc->IsModified());
    Step(wxID_UNDO);
    EXPECT_EQ(doc->m_nValue, 1);
    EXPECT_FALSE(doc->IsModified()) << "back at the opened state";
    Step(wxID_REDO);
    EXPECT_EQ(doc->m_nValue, 2);
    EXPECT_TRUE(doc->IsModified());

    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified());
    Step(wxID_UNDO);
    EXPECT_EQ(doc->m_nValue, 1);
    EXPECT_TRUE(doc->IsModified()) << "undone past the saved state";
    Step(wxID_REDO);
    EXPECT_FALSE(doc->IsModified()) << "redone back to the saved state";
    Step(wxID_REDO); // nothing left to redo: nothing changes
    EXPECT_FALSE(doc->IsModified());

    // Changes in another window's history keep the project modified whatever this
    // history does.
    doc->SetCommandProcessor(&doc->m_sceneHistory);
    doc->Edit(7);
    doc->SetCommandProcessor(&doc->m_mainHistory);
    Step(wxID_UNDO);
    EXPECT_TRUE(doc->IsModified());
    Step(wxID_REDO);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocManagerTest, UndoWithoutProjectDoesNothing)
{
    Step(wxID_UNDO);
    Step(wxID_REDO);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(DocManagerTest, SecondOpenClosesTheFirstAndAsksToSave)
{
    const wxString first = WriteProject("A.qm", 1);
    const wxString second = WriteProject("B.qm", 9);
    FakeProjectDoc* doc = Open(first);
    ASSERT_NE(doc, nullptr);
    doc->Edit(3);

    {
        ModalAnswerer answers;
        answers.Answer(wxID_CANCEL);
        EXPECT_EQ(Open(second), nullptr);
        EXPECT_EQ(Current(), doc) << "cancelled: the first stays";
        EXPECT_TRUE(doc->IsModified());
        m_pManager->OnOpenFileFailure(); // the caller's follow-up shows nothing
    }

    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    FakeProjectDoc* next = Open(second);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_TRUE(answers.GetShown()[0].m_strMessage.Contains("save changes"))
        << answers.GetShown()[0].m_strMessage;
    EXPECT_EQ(m_pManager->GetDocuments().size(), 1u);
    EXPECT_EQ(next->m_nValue, 9);
    EXPECT_NE(ReadFile(first).find(">3<"), std::string::npos) << "the first was saved";
    EXPECT_EQ(m_pManager->GetHistoryFile(0), second);
    EXPECT_EQ(m_pManager->GetHistoryFile(1), first);
}

// Each failure says why on the line after the message users know; only regular files are
// read, so a folder or a FIFO is named as such at once.
TEST_F(DocManagerTest, FailedOpenLeavesTheOldProjectOpen)
{
    FakeProjectDoc* doc = Open(WriteProject("A.qm", 1));
    ASSERT_NE(doc, nullptr);
    const wxString broken = WriteFile("Broken.qm", "<PanoramaMovie><unclosed>");
    const wxString wrongRoot = WriteFile("Other.qm", "<Preferences/>");
    // Beyond the size a project may have, and never read: a sparse file.
    const wxString huge = PathOf("Huge.qm");
    ASSERT_TRUE(wxFile().Create(huge));
    ASSERT_EQ(truncate(huge.fn_str(), XmlDocumentReader::kMaxBytes + 1), 0);
    const wxString missing = PathOf("Missing.qm");
    const wxString folder = PathOf("Folder.qm");
    ASSERT_TRUE(wxMkdir(folder));
    // No writer ever comes: an open that waited for one would never return.
    const wxString fifo = PathOf("Fifo.qm");
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0644), 0);
    const wxString undefined =
        WriteFile("Undefined.qm", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                  "<PanoramaMovie>\x81</PanoramaMovie>");
    std::string nested;
    for (int i = 0; i <= XmlDocumentReader::kMaxDepth; ++i)
        nested += "<PanoramaMovie>";
    const wxString deep = WriteFile("Deep.qm", nested);

    const std::pair<wxString, wxString> cases[] = {
        {broken, "The XML file " + broken + " is not well-formed: no element found at line 1."},
        {wrongRoot, "The file " + wrongRoot + " holds no project."},
        {huge, wxString::Format("The XML file %s is larger than the %d MB that Quillmere reads.",
                                huge, static_cast<int>(XmlDocumentReader::kMaxBytes >> 20))},
        {missing, "The XML file " + missing + " cannot be read: " + wxSysErrorMsgStr(ENOENT)},
        {folder, folder + " is a folder."},
        {fifo, fifo + " is not a regular file."},
        {undefined, "The XML file " + undefined + " holds the byte 0x81 at line 2, which its "
                                                  "encoding windows-1252 does not define."},
        {deep, wxString::Format("The XML file %s nests elements deeper than %d levels.", deep,
                                XmlDocumentReader::kMaxDepth)},
    };
    for (const auto& [path, reason] : cases)
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EXPECT_EQ(Open(path), nullptr) << path;
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_EQ(answers.GetShown()[0].m_strMessage,
                  "#0101003:Failed to open project. Project file error.\n" + reason);
        EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
        m_pManager->OnOpenFileFailure(); // no second message
        EXPECT_EQ(Current(), doc);
    }

    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    m_pManager->OnOpenFileFailure();
    ASSERT_EQ(answers.GetShown().size(), 1u) << "a failure on its own is shown";
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              "#0101003:Failed to open project. Project file error.");
}

TEST_F(DocManagerTest, PercentMovesTheProjectFileAndFolder)
{
    const wxString path = WriteProject("My%Tour.qm", 6);
    WriteFile("My%Tour/scene/pano.jpg", "jpeg");
    FakeProjectDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetFilename(), PathOf("MyTour.qm"));
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_EQ(ReadFile(PathOf("MyTour/scene/pano.jpg")), "jpeg");
    EXPECT_FALSE(wxDirExists(PathOf("My%Tour")));
}

TEST_F(DocManagerTest, PercentOpenFailsWhenEitherCannotMove)
{
    const wxString taken = WriteProject("Taken%.qm", 1);
    WriteProject("Taken.qm", 2);
    const wxString folderTaken = WriteProject("Folder%.qm", 3);
    WriteFile("Folder%/a.txt", "a");
    WriteFile("Folder/b.txt", "b");

    for (const wxString& path : {taken, folderTaken})
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EXPECT_EQ(Open(path), nullptr) << path;
        EXPECT_EQ(answers.GetShown().size(), 1u);
        EXPECT_TRUE(wxFileExists(path)) << "nothing moved";
    }
    EXPECT_EQ(ReadFile(PathOf("Folder%/a.txt")), "a");
    EXPECT_FALSE(wxFileExists(PathOf("Folder.qm")));
}

namespace
{
// The program's sample folder as an installed program has it: read-only files and folders.
class SampleDocManagerTest : public DocManagerTest
{
protected:
    void SetUp() override
    {
        DocManagerTest::SetUp();
        Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES] = PathOf("Program/Samples");
        m_strSample = WriteProject("Program/Samples/House.qm", 7);
        WriteFile("Program/Samples/House/Scene/kitchen.png", "kitchen");
        WriteFile("Program/Samples/House/Map/floor.png", "floor");
        WriteProject("Program/Samples/Plain.qm", 3); // a project file without its folder
        SetModes(0555, 0444);
    }
    void TearDown() override
    {
        SetModes(0755, 0644);
        DocManagerTest::TearDown();
    }

    void SetModes(int folders, int files)
    {
        wxArrayString paths;
        wxDir::GetAllFiles(PathOf("Program/Samples"), &paths, wxEmptyString,
                           wxDIR_FILES | wxDIR_DIRS);
        paths.Add(PathOf("Program/Samples"));
        for (const wxString& path : paths)
            wxFileName(path).SetPermissions(wxDirExists(path) ? folders : files);
    }

    // A path in the folder of the user's copies of the samples.
    wxString Copy(const wxString& relative) const
    {
        return PathOf("home/Quillmere/Samples/" + relative);
    }

    // Opens the sample and gives the copy that opened, with the value it holds; closes it.
    std::pair<wxString, int> OpenSample(const wxString& sample)
    {
        FakeProjectDoc* doc = Open(sample);
        if (!doc)
            return {wxString(), 0};
        const std::pair<wxString, int> opened(doc->GetFilename(), doc->m_nValue);
        m_pManager->CloseDocuments(true);
        return opened;
    }

    // The names in the copies' folder, hidden ones apart from the record and its lock.
    std::set<wxString> CopiesListed() const
    {
        std::set<wxString> names;
        wxDir folder(Copy(""));
        wxString name;
        const int listed = wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN;
        for (bool more = folder.GetFirst(&name, wxEmptyString, listed); more;
             more = folder.GetNext(&name))
        {
            if (name != ".copies" && name != ".copies.lock")
                names.insert(name);
        }
        return names;
    }

    wxString m_strSample;
};

} // namespace

// A sample opens as the user's copy in the copies' folder, writable, and is saved there;
// the next open of the sample opens that copy as it was left. The sample folder stays as
// it was, nothing is left half made (nor what a copy cut short left), and New Project goes
// on proposing the workspace.
TEST_F(SampleDocManagerTest, ASampleOpensAsTheUsersCopyAndItsFolderIsNeverWritten)
{
    WriteFile("home/Quillmere/Samples/.House.qm-Ab12Cd/House/Scene/kitchen.png", "kit");
    const std::map<std::string, std::string> samples = FolderState(PathOf("Program/Samples"));
    const std::map<std::string, std::string> workspace = FolderState(PathOf("Workspace"));
    FakeProjectDoc* doc = Open(m_strSample);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetFilename(), Copy("House.qm"));
    EXPECT_EQ(doc->m_nValue, 7);
    EXPECT_EQ(ReadFile(Copy("House/Scene/kitchen.png")), "kitchen");
    EXPECT_EQ(ReadFile(Copy("House/Map/floor.png")), "floor");
    for (const wxString& copy : {Copy("House.qm"), Copy("House/Scene/kitchen.png")})
    {
        struct stat st;
        EXPECT_TRUE(stat(copy.fn_str(), &st) == 0 && (st.st_mode & S_IWUSR)) << copy;
    }
    EXPECT_EQ(m_pManager->GetHistoryFile(0), Copy("House.qm"));
    EXPECT_EQ(CopiesListed(), (std::set<wxString>{"House", "House.qm"}));
    EXPECT_EQ(FolderState(PathOf("Workspace")), workspace);

    doc->Edit(9);
    ASSERT_TRUE(doc->Save());
    EXPECT_NE(ReadFile(Copy("House.qm")).find(">9<"), std::string::npos);
    EXPECT_EQ(m_pManager->MakeNewDocumentName(), PathOf("Workspace/Project1.qm"));
    m_pManager->CloseDocuments(true);

    EXPECT_EQ(OpenSample(m_strSample), std::make_pair(Copy("House.qm"), 9))
        << "the user's copy was overwritten";
    EXPECT_EQ(OpenSample(PathOf("Program/Samples/Plain.qm")),
              std::make_pair(Copy("Plain.qm"), 3));
    EXPECT_EQ(FolderState(PathOf("Program/Samples")), samples);
}

// The copy is the one the record names, whatever else bears its name: the user's own
// projects of the sample's name, in the workspace or among the copies, are neither opened
// nor touched; the record outlives the program; a copy moved away, or replaced by another
// project of its name, is made again beside it.
TEST_F(SampleDocManagerTest, TheCopyIsKnownByItsRecordNotByItsName)
{
    WriteProject("Workspace/House.qm", 1);
    WriteFile("Workspace/House/Scene/kitchen.png", "own kitchen");
    WriteProject("home/Quillmere/Samples/House.qm", 2);
    WriteFile("home/Quillmere/Samples/House/Scene/kitchen.png", "own kitchen");
    const std::map<std::string, std::string> workspace = FolderState(PathOf("Workspace"));
    const std::map<std::string, std::string> own = FolderState(Copy("House"));
    const std::string ownFile = ReadFile(Copy("House.qm"));

    FakeProjectDoc* doc = Open(m_strSample);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetFilename(), Copy("House2.qm"));
    EXPECT_EQ(ReadFile(Copy("House2/Scene/kitchen.png")), "kitchen");
    doc->Edit(9);
    ASSERT_TRUE(doc->Save());
    m_pManager->CloseDocuments(true);

    // The next start of the program, with another workspace.
    m_pManager.reset();
    Singleton<Config>::Free();
    m_pManager = std::make_unique<QuillmereDocManager>();
    new wxDocTemplate(m_pManager.get(), "Quillmere Project", "*.qm", wxEmptyString, "qm",
                      "Project Doc", "Project View", CLASSINFO(FakeProjectDoc),
                      CLASSINFO(FakeView));
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES] = PathOf("Program/Samples");
    Singleton<Config>::Get()->SetWorkSpacePath(PathOf("Elsewhere"));
    EXPECT_EQ(OpenSample(m_strSample), std::make_pair(Copy("House2.qm"), 9));

    ASSERT_TRUE(wxRenameFile(Copy("House2.qm"), PathOf("Moved.qm")));
    ASSERT_TRUE(wxRenameFile(Copy("House2"), PathOf("Moved")));
    EXPECT_EQ(OpenSample(m_strSample), std::make_pair(Copy("House2.qm"), 7)) << "moved away";
    EXPECT_NE(ReadFile(PathOf("Moved.qm")).find(">9<"), std::string::npos);

    ASSERT_TRUE(wxRemoveFile(Copy("House2.qm")));
    ASSERT_TRUE(wxFileName::Rmdir(Copy("House2"), wxPATH_RMDIR_RECURSIVE));
    WriteProject("home/Quillmere/Samples/House2.qm", 5);
    WriteFile("home/Quillmere/Samples/House2/notes.txt", "another project");
    EXPECT_EQ(OpenSample(m_strSample), std::make_pair(Copy("House3.qm"), 7)) << "replaced";
    EXPECT_NE(ReadFile(Copy("House2.qm")).find(">5<"), std::string::npos);
    EXPECT_EQ(ReadFile(Copy("House2/notes.txt")), "another project");

    EXPECT_EQ(FolderState(PathOf("Workspace")), workspace);
    EXPECT_EQ(FolderState(Copy("House")), own);
    EXPECT_EQ(ReadFile(Copy("House.qm")), ownFile);
}

// A record that is damaged, or that names something other than a copy in the copies'
// folder, is not followed: the sample opens as a fresh copy without a word, and the record
// then names that copy.
TEST_F(SampleDocManagerTest, ARecordThatDoesNotNameTheCopyIsNotFollowed)
{
    ASSERT_EQ(OpenSample(m_strSample).first, Copy("House.qm"));
    // Another project that bears the copy's mark, outside the copies' folder.
    const std::string mark = ReadFile(Copy("House/.samplecopy"));
    ASSERT_EQ(mark.size(), 32u);
    WriteProject("Workspace/House.qm", 1);
    WriteFile("Workspace/House/.samplecopy", mark);
    const std::string records[] = {
        std::string("\x00\x01\xff[House.qm\n=\n", 12),
        "[House.qm]\nCopy=../../../Workspace/House.qm\nMark=" + mark + "\n",
        "[House.qm]\nCopy=" + PathOf("Workspace/House.qm").utf8_string() + "\nMark=" + mark +
            "\n",
        "[House.qm]\nCopy=House.qm\nMark=" + std::string(32, '0') + "\n",
        "[House.qm]\nCopy=House.qm\n",
        "[House.qm]\nCopy=House\nMark=" + mark + "\n",
    };
    std::set<wxString> opened = {Copy("House.qm")};
    for (const std::string& record : records)
    {
        SCOPED_TRACE(record);
        ModalAnswerer answers; // none is expected
        WriteFile("home/Quillmere/Samples/.copies", record);
        const std::pair<wxString, int> copied = OpenSample(m_strSample);
        EXPECT_EQ(copied.second, 7);
        EXPECT_EQ(wxFileName(copied.first).GetPath(), Copy("").BeforeLast('/'));
        EXPECT_TRUE(opened.insert(copied.first).second) << copied.first << " was opened before";
        EXPECT_EQ(OpenSample(m_strSample).first, copied.first);
    }
    EXPECT_NE(ReadFile(PathOf("Workspace/House.qm")).find(">1<"), std::string::npos);
}

// The workspace follows the last project opened, which may have been on a disk since
// removed or on a read-only share: neither is written, and the sample opens all the same.
TEST_F(SampleDocManagerTest, AMissingOrReadOnlyWorkspaceStillOpensTheSample)
{
    WriteProject("Share/Tour.qm", 4);
    wxFileName(PathOf("Share")).SetPermissions(0555);
    const std::map<std::string, std::string> share = FolderState(PathOf("Share"));
    for (const wxString& workspace : {PathOf("Removed/Tours"), PathOf("Share")})
    {
        SCOPED_TRACE(workspace);
        Singleton<Config>::Get()->SetWorkSpacePath(workspace);
        EXPECT_EQ(OpenSample(m_strSample), std::make_pair(Copy("House.qm"), 7));
    }
    EXPECT_EQ(FolderState(PathOf("Share")), share);
    EXPECT_FALSE(wxDirExists(PathOf("Removed")));
    wxFileName(PathOf("Share")).SetPermissions(0755);
}

// Programs that open one sample at once, each in a process of its own, end with one whole
// copy, the same for all, and nothing half made.
TEST_F(SampleDocManagerTest, ProgramsOpeningOneSampleAtOnceShareOneWholeCopy)
{
    // A sample large enough that the copies overlap.
    SetModes(0755, 0644);
    const wxString sample = WriteProject("Program/Samples/Big.qm", 8);
    for (int i = 0; i < 48; ++i)
        WriteFile(wxString::Format("Program/Samples/Big/Scene/%02d.png", i),
                  std::string(256 * 1024, static_cast<char>('a' + i % 26)));
    const int programs = 3;
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE(round);
        wxFileName::Rmdir(Copy(""), wxPATH_RMDIR_RECURSIVE);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<std::pair<pid_t, int>> children;
        for (int program = 0; program < programs; ++program)
        {
            int result[2];
            ASSERT_EQ(pipe(result), 0);
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0)
            {
                // Plain file work only, then out without the parent's clean-up.
                close(start[1]);
                char go;
                if (read(start[0], &go, 1) != 0)
                    _exit(2);
                wxString reason;
                const wxString copy = SampleProjects::UserCopy(sample, reason);
                const std::string copied = copy.utf8_string() + "|" + reason.utf8_string();
                _exit(write(result[1], copied.data(), copied.size()) ==
                              static_cast<ssize_t>(copied.size())
                          ? 0
                          : 3);
            }
            close(result[1]);
            children.emplace_back(child, result[0]);
        }
        close(start[0]);
        close(start[1]); // all start at once
        for (const auto& [child, output] : children)
        {
            std::string copied;
            char buffer[512];
            for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;)
                copied.append(buffer, static_cast<size_t>(got));
            close(output);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(copied, Copy("Big.qm").utf8_string() + "|");
        }
        EXPECT_EQ(CopiesListed(), (std::set<wxString>{"Big", "Big.qm"}));
        EXPECT_EQ(ReadFile(Copy("Big.qm")), ReadFile(sample));
        wxArrayString pictures;
        EXPECT_EQ(wxDir::GetAllFiles(Copy("Big"), &pictures, wxEmptyString, wxDIR_FILES | wxDIR_DIRS),
                  48u);
        for (int i = 0; i < 48; ++i)
        {
            const wxString picture = wxString::Format("Big/Scene/%02d.png", i);
            EXPECT_EQ(ReadFile(Copy(picture)), ReadFile(PathOf("Program/Samples/" + picture)))
                << picture;
        }
    }
}

// Preferences that name the sample folder or the copies' folder as the workspace (the
// copy's folder becomes the workspace when it opens) lead New Project to the default
// workspace, never among the samples.
TEST_F(SampleDocManagerTest, AWorkspaceAmongTheSamplesIsNotProposed)
{
    Config* config = Singleton<Config>::Get();
    const wxString home = wxGetHomeDir() + "/Quillmere/Workspace";
    for (const wxString& workspace :
         {PathOf("Program/Samples"), PathOf("Program/Samples/House"), Copy("")})
    {
        config->SetWorkSpacePath(workspace);
        EXPECT_EQ(m_pManager->MakeNewDocumentName(), home + "/Project1.qm") << workspace;
    }
    config->SetWorkSpacePath(PathOf("Program/Samples"));
    ASSERT_NE(Open(m_strSample), nullptr);
    EXPECT_EQ(m_pManager->MakeNewDocumentName(), home + "/Project1.qm");
}

// A copy that cannot be made is said with its reason, and nothing opens or stays behind.
TEST_F(SampleDocManagerTest, ACopyThatCannotBeMadeIsSaid)
{
    WriteFile("home/Quillmere/Samples", "a file where the folder goes");
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    EXPECT_EQ(Open(m_strSample), nullptr);
    m_pManager->OnOpenFileFailure(); // as the start page does: nothing more is shown
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage.utf8_string(),
              ("The sample House.qm could not be copied to " + Copy("").BeforeLast('/') +
               ": Not a directory").utf8_string());
    EXPECT_EQ(m_pManager->GetCurrentDocument(), nullptr);
}

TEST_F(DocManagerTest, NewProjectOverTheOpenOneKeepsTheOldFileUntilSaved)
{
    const wxString path = WriteProject("Workspace/Tour.qm", 1);
    ASSERT_NE(Open(path), nullptr);

    ModalAnswerer answers;
    answers.Answer(TypeNameAndOK("Tour"));
    answers.Answer(wxID_YES); // the dialog's question: replace the existing file
    answers.Answer(wxID_OK);  // settings of a project without template
    auto* fresh = wxDynamicCast(m_pManager->CreateDocument(wxEmptyString, wxDOC_NEW),
                                FakeProjectDoc);
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(answers.GetShown().size(), 3u);
    EXPECT_TRUE(answers.GetShown()[1].m_strMessage.Contains("already exists"));
    EXPECT_EQ(fresh->GetFilename(), path);
    EXPECT_EQ(m_pManager->GetDocuments().size(), 1u);
    EXPECT_NE(ReadFile(path).find(">1<"), std::string::npos)
        << "the old project stays whole until the new one is written";

    fresh->Edit(8);
    ASSERT_TRUE(fresh->Save());
    EXPECT_NE(ReadFile(path).find(">8<"), std::string::npos);
}

TEST_F(DocManagerTest, FileHistoryKeepsSixFrom5051)
{
    EXPECT_EQ(m_pManager->GetFileHistory()->GetBaseId(), 5051);
    for (int i = 0; i < 8; ++i)
        m_pManager->AddFileToHistory(PathOf(wxString::Format("P%d.qm", i)));
    EXPECT_EQ(m_pManager->GetHistoryFilesCount(), 6u);
    EXPECT_EQ(m_pManager->GetHistoryFile(0), PathOf("P7.qm"));
}

// Recent Files names every project the same way, by its full path, whether or not it
// lies in the folder of the newest one.
TEST_F(DocManagerTest, RecentFilesShowEveryProjectByItsFullPath)
{
    wxMenu recent;
    m_pManager->FileHistoryUseMenu(&recent);
    const wxString paths[] = {PathOf("a/One.qm"), PathOf("b/Two.qm"), PathOf("a/Three.qm")};
    for (const wxString& path : paths)
        m_pManager->AddFileToHistory(path);
    ASSERT_EQ(recent.GetMenuItemCount(), std::size(paths));
    for (size_t i = 0; i < std::size(paths); ++i)
    {
        const wxString label = recent.FindItemByPosition(i)->GetItemLabelText();
        EXPECT_TRUE(label.EndsWith(paths[std::size(paths) - 1 - i])) << label;
    }
    m_pManager->FileHistoryRemoveMenu(&recent);
}
