/*
 * Presses Publish in the settings dialog and checks which writers run, which folders and pages
 * appear, and which questions are asked. The fixture replaces two static hooks of the dialog: one
 * records a writer's setup and then runs the real writer, the other notes the folder instead of
 * opening it. A test sets the formats and names, calls Open, and then publishes with answers
 * queued for the message boxes in the order they will come. The recorded runs and messages are
 * compared along with the files on disk.
 */
#include "PublishSettingsDlgFixture.h"

#include <wx/dir.h>

#include <set>

namespace
{
// The setup of one writer as the hook saw it just before the run, including its share of the
// progress bar.
struct WriterRun
{
    wxString suffix;
    bool html5;
    int from;
    int to;
    bool alone;

    bool operator==(const WriterRun& other) const
    {
        return suffix == other.suffix && html5 == other.html5 && from == other.from &&
               to == other.to && alone == other.alone;
    }
};

// Lets a failed comparison print the runs in readable form. It stands in the namespace of
// WriterRun, where the test library's lookup finds it.
std::ostream& operator<<(std::ostream& out, const WriterRun& run)
{
    return out << run.suffix << " " << run.from << "-" << run.to << (run.alone ? " alone" : "");
}

const WriterRun kFlashAlone{"_flash", false, 0, 100, true};
const WriterRun kHtml5Alone{"_html5", true, 0, 100, true};
// When both writers run, Flash fills the progress bar up to 60 and Html5 goes on from there to
// 100. A writer that runs alone has the whole range.
const WriterRun kFlashFirst{"_flash", false, 0, 60, false};
const WriterRun kHtml5Second{"_html5", true, 60, 100, false};
} // namespace

// The publish command on the sample project into the test's "out" folder, with the
// writers and the folder opener watched.
class PublishCommandTest : public PublishSettingsDlgFixture
{
protected:
    void SetUp() override
    {
        PublishSettingsDlgFixture::SetUp();
        // The real hooks are kept before they are replaced: the recorder calls the writer through
        // this copy, and TearDown puts both back.
        m_runWriter = CPublishSettingsDlg::sm_RunWriter;
        m_openFolder = CPublishSettingsDlg::sm_OpenFolder;
        CPublishSettingsDlg::sm_RunWriter = [this](CQMFile2ConfigFile& writer, bool alone) {
            m_runs.push_back({writer.m_strFolderSuffix, writer.m_bHtml5, writer.m_nProgressFrom,
                              writer.m_nProgressTo, alone});
            // Presses Cancel on the progress window before the writer starts, so the writer meets
            // the cancellation during its own run.
            if (m_bCancelFlash && !writer.m_bHtml5)
            {
                wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
                writer.m_pProgress->ProcessWindowEvent(cancel);
            }
            return m_runWriter(writer, alone);
        };
        CPublishSettingsDlg::sm_OpenFolder = [this](const wxString& folder) {
            m_opened.push_back(folder);
        };
        Settings().IsOpenOutputDirAfterPublished = true;
    }

    void TearDown() override
    {
        // The hooks are static and the lambdas hold this fixture's address, so leaving them in
        // place would let a later test call into a destroyed object.
        CPublishSettingsDlg::sm_RunWriter = m_runWriter;
        CPublishSettingsDlg::sm_OpenFolder = m_openFolder;
        PublishSettingsDlgFixture::TearDown();
    }

    // Presses Publish with the given answers queued; the sample lacks no file it names, so
    // no writer ends with a message.
    int Publish(std::vector<int> answers = {})
    {
        // The answers must be queued before the button is pressed, because Press does not return
        // until the message boxes have been answered.
        ModalAnswerer answerer;
        for (int answer : answers)
            answerer.Answer(answer);
        const int result = Press(wxID_OK);
        // Holds the messages of the latest call alone, each as title and text.
        m_shown.clear();
        for (const auto& shown : answerer.GetShown())
            m_shown.push_back(shown.m_strTitle + ": " + shown.m_strMessage);
        return result;
    }

    std::set<wxString> FoldersIn(const wxString& folder) const
    {
        std::set<wxString> names;
        wxDir dir(folder);
        wxString name;
        // A folder that cannot be opened gives an empty set, as IsOpened is tested before the
        // first entry is asked for.
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more;
             more = dir.GetNext(&name))
            names.insert(name);
        return names;
    }

    std::vector<WriterRun> m_runs;
    std::vector<wxString> m_opened;
    std::vector<wxString> m_shown;
    bool m_bCancelFlash = false;

private:
    std::function<int(CQMFile2ConfigFile&, bool)> m_runWriter;
    std::function<void(const wxString&)> m_openFolder;
};

// One Flash run serves both the Flash VR and the single SWF folder, so two formats need not mean
// two writers. The automatic format needs both writers even by itself. The folder opened is the
// tour's own when there is a single plain format, and the folder above it otherwise.
TEST_F(PublishCommandTest, FormatsChooseWritersFoldersAndTheFolderOpened)
{
    const struct
    {
        const char* name;
        bool formats[4]; // automatic, Flash VR, Flash VR(Swf), Html5
        std::vector<WriterRun> runs;
        std::set<wxString> folders;
        const char* opened;
    } cases[] = {
        {"Flash VR", {false, true, false, false}, {kFlashAlone}, {"_flash"}, "out/Demo/_flash"},
        {"single SWF", {false, false, true, false}, {kFlashAlone}, {"_swf"}, "out/Demo/_swf"},
        {"Flash VR and single SWF", {false, true, true, false}, {kFlashAlone}, {"_flash", "_swf"},
         "out/Demo"},
        {"Html5", {false, false, false, true}, {kHtml5Alone}, {"_html5"}, "out/Demo/_html5"},
        {"Flash VR and Html5", {false, true, false, true}, {kFlashFirst, kHtml5Second},
         {"_flash", "_html5"}, "out/Demo"},
        {"automatic", {true, false, false, false}, {kFlashFirst, kHtml5Second}, {"_auto"},
         "out/Demo"},
        {"automatic and Html5", {true, false, false, true}, {kFlashFirst, kHtml5Second},
         {"_auto", "_html5"}, "out/Demo"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the next case would find a tour already there and ask whether to replace
        // it, and no answer is queued for that.
        FileUtilities::RemoveDirRecursively(PathOf("out"));
        m_runs.clear();
        m_opened.clear();
        SetFormats(c.formats[0], c.formats[1], c.formats[2], c.formats[3]);
        Open();
        EXPECT_EQ(Publish(), wxID_OK);
        EXPECT_EQ(m_runs, c.runs);
        EXPECT_EQ(FoldersIn(PathOf("out/Demo")), c.folders);
        EXPECT_EQ(m_opened, std::vector<wxString>{PathOf(c.opened)});
    }
    // Looks at what the last case left, automatic with Html5, to see that the automatic folder
    // holds both tours and the chooser page beside them.
    EXPECT_EQ(FoldersIn(PathOf("out/Demo/_auto")), (std::set<wxString>{"_flash", "_html5"}));
    EXPECT_TRUE(wxFileExists(PathOf("out/Demo/_auto/_flash/config_Demo.bin")));
    EXPECT_TRUE(wxFileExists(PathOf("out/Demo/_auto/_html5/config.js")));
    EXPECT_TRUE(wxFileExists(PathOf("out/Demo/_auto/Quillmere_Demo.html")));
}

TEST_F(PublishCommandTest, ExistingTourIsReplacedOnlyOnYes)
{
    SetFormats(false, false, false, true);
    // Any file in the tour's folder makes it an existing tour, so the question comes.
    WriteFile("out/Demo/old.txt", "old");
    Open();
    EXPECT_EQ(Publish({wxID_NO}), 0);
    EXPECT_TRUE(m_runs.empty());
    EXPECT_TRUE(wxFileExists(PathOf("out/Demo/old.txt")));

    // Publishes again without Open: after No the dialog is still there to be used. On Yes the old
    // folder is emptied and not merely written over, so old.txt goes.
    EXPECT_EQ(Publish({wxID_YES}), wxID_OK);
    EXPECT_FALSE(wxFileExists(PathOf("out/Demo/old.txt")));
    EXPECT_TRUE(wxFileExists(PathOf("out/Demo/_html5/config.js")));
}

TEST_F(PublishCommandTest, TourNameThatLeavesTheOutputFolderIsRefused)
{
    for (const char* name : {"..", " . ", "a/b"})
    {
        SCOPED_TRACE(name);
        Settings().FileName = name;
        // Taken as a path from here, \"..\" would mean \"out\" and \".\" this very folder.
        // Replacing such a tour would remove keep.txt, which is why the file is checked below.
        Settings().OutputDir = PathOf("out/inner");
        WriteFile("out/inner/keep.txt", "kept");
        Open();
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EXPECT_EQ(Press(wxID_OK), 0);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_TRUE(answers.GetShown()[0].m_strMessage.Contains("cannot name a folder"));
        EXPECT_TRUE(wxFileExists(PathOf("out/inner/keep.txt")));
        EXPECT_TRUE(m_runs.empty());
    }
}

TEST_F(PublishCommandTest, CancelledFlashWriterStopsTheRunAndKeepsTheDialogOpen)
{
    SetFormats(true, true, false, true);
    m_bCancelFlash = true;
    Open();
    // Clears the mark that the project has changed, so that finding it set at the end can be put
    // down to the publish command.
    m_pDoc->Modify(false);
    ModalAnswerer none;
    EXPECT_EQ(Press(wxID_OK), 0);
    // Html5 was due next with its range of 60 to 100, but the cancelled run ends the whole
    // command. The Flash folder already begun is left in place.
    EXPECT_EQ(m_runs, std::vector<WriterRun>{kFlashFirst});
    EXPECT_TRUE(wxDirExists(PathOf("out/Demo/_flash")));
    EXPECT_FALSE(wxDirExists(PathOf("out/Demo/_html5")));
    EXPECT_FALSE(wxDirExists(PathOf("out/Demo/_auto")));
    EXPECT_TRUE(m_opened.empty());
    // The stored settings are the project's now; closing must ask.
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(PublishCommandTest, FlashReminderComesForFlashWithoutHtml5)
{
    // Turns the reminder on. With Html5 among the formats it must still not appear.
    Singleton<Config>::Get()->PromptUser = true;
    SetFormats(false, true, false, true);
    Open();
    EXPECT_EQ(Publish(), wxID_OK);
    EXPECT_TRUE(m_shown.empty());

    // Closed with its close box, the reminder keeps asking; then the tour is replaced.
    SetFormats(false, true, false, false);
    Open();
    // The answers are used in order: the first closes the reminder, the second agrees to replace
    // the tour that the first half of this test left.
    EXPECT_EQ(Publish({wxID_CANCEL, wxID_YES}), wxID_OK);
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_TRUE(m_shown[1].Contains("already exists")) << m_shown[1];
    // Closing the box must not switch the reminder off for later runs.
    EXPECT_TRUE(Singleton<Config>::Get()->PromptUser);
}

// Links in the page write the space as %20, while the files on disk keep a real space. The Flash
// page carries the same prefix as the chooser, and the Html5 page has none.
TEST_F(PublishCommandTest, ChooserPageSendsEachBrowserToItsTour)
{
    Settings().FileName = "My Tour";
    SetFormats(true, false, false, false);
    Open();
    ASSERT_EQ(Publish(), wxID_OK);
    const wxString page = PathOf("out/My Tour/_auto/Quillmere_My Tour.html");
    const std::string text = ReadFile(page);
    EXPECT_NE(text.find("\"_flash/Quillmere_My%20Tour.html\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"_html5/My%20Tour.html\""), std::string::npos) << text;
    EXPECT_TRUE(wxFileExists(PathOf("out/My Tour/_auto/_html5/My Tour.html")));
    EXPECT_FALSE(wxDirExists(PathOf("out/My Tour/_swf")));

    // Stands after the checks on the files, so those are made on machines without the browser too.
    if (FileUtilities::FindInPath("chromium").empty())
        GTEST_SKIP() << "chromium is not installed";
    wxString console;
    const wxString tablet = DumpDom(page, console, FileAccess::AsUsersBrowser,
                                    "Mozilla/5.0 (ipad; CPU OS 16_0 like Mac OS X)");
    // The script that the loaded page names tells which tour was reached: config.js belongs to
    // Html5 and swfobject to Flash. Checking that the other is absent shows that the browser was
    // sent to one tour and not both.
    EXPECT_NE(tablet.Find("config.js"), wxNOT_FOUND) << tablet;
    EXPECT_EQ(tablet.Find("swfobject"), wxNOT_FOUND) << tablet;
    const wxString desktop = DumpDom(page, console, FileAccess::AsUsersBrowser,
                                     "Mozilla/5.0 (X11; Linux x86_64)");
    EXPECT_NE(desktop.Find("swfobject"), wxNOT_FOUND) << desktop;
    EXPECT_EQ(desktop.Find("config.js"), wxNOT_FOUND) << desktop;
}

TEST_F(PublishCommandTest, ChooserLinksStayInsideTheirScriptStrings)
{
    // A stored name may hold what the field refuses to take as typed.
    Settings().FileName = "a\"b<c";
    // The prefix brings a single quote, so that together with the name both kinds of quote and a <
    // are tested.
    Settings().PopupFilenamePrefix = "p'q";
    SetFormats(true, false, false, false);
    Open();
    ASSERT_EQ(Publish(), wxID_OK);
    const std::string text = ReadFile(PathOf("out/a\"b<c/_auto/p'q_a\"b<c.html"));
    EXPECT_NE(text.find("_url=\"_html5/a\\\"b\\u003cc.html\";"), std::string::npos)
        << text;
    EXPECT_NE(text.find("_url=\"_flash/p\\'q_a\\\"b\\u003cc.html\";"), std::string::npos)
        << text;
}
