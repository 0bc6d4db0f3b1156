/*
 * Runs whole uploads against a local test service and checks three ends: the requests that
 * arrived, the states told to the listener and the addresses handed to the opener. A test sets up
 * the service and the uploader first, starts the worker, and then pumps events until a state
 * arrives, since results are delivered on the GUI thread. Some tests go through the dialogs with
 * queued answers, others call StartWorker directly without a parent window. Listeners are declared
 * before the uploader, so they outlive it.
 */
#include "Http/UiDriving.h"
#include "Http/UploadServiceFixture.h"
#include "Http/wxHttpProgressDlg.h"
#include "Http/wxHttpUploader.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <memory>
#include <set>
#include <thread>

#include <unistd.h>

namespace
{
using UploadTest = UploadServiceTest;
using Clock = std::chrono::steady_clock;

// Every entry below `folder`, folders with a trailing slash, without following links.
std::set<wxString> ListTree(const wxString& folder, const wxString& prefix = wxString())
{
    // Recursion carries the prefix down, so names are relative to the first folder: "Tour/" leads
    // to "Tour/pics/" and then to "Tour/pics/deep/b.txt". A folder is entered in its own right
    // before its contents, which makes empty ones visible too.
    std::set<wxString> entries;
    wxDir dir(folder);
    wxString name;
    // Hidden entries must be asked for, or ".hidden" would be missing from the result.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
    {
        const wxString path = folder + "/" + name;
        if (wxDirExists(path))
        {
            entries.insert(prefix + name + "/");
            for (const wxString& inner : ListTree(path, prefix + name + "/"))
                entries.insert(inner);
        }
        else
        {
            entries.insert(prefix + name);
        }
    }
    return entries;
}

// Points TMPDIR at a folder for the length of a scope and puts the earlier state back at its end.
// The variable belongs to the whole process and wxWidgets consults it when it places temporary
// files, so without the restore later tests would inherit the folder.
class ScopedTempDir
{
public:
    explicit ScopedTempDir(const wxString& path)
    {
        // The return value tells an unset variable from one set to an empty string, so the
        // destructor can unset it again instead of leaving it empty.
        m_bHad = wxGetEnv("TMPDIR", &m_strOld);
        wxSetEnv("TMPDIR", path);
    }
    ~ScopedTempDir()
    {
        if (m_bHad)
            wxSetEnv("TMPDIR", m_strOld);
        else
            wxUnsetEnv("TMPDIR");
    }

private:
    bool m_bHad = false;
    wxString m_strOld;
};

// Follows one tour from the disk to the service and back out of the archive. The tree holds the
// awkward cases: binary content, nesting, a hidden file, an empty folder and two links.
TEST_F(UploadTest, TourGoesAsOneArchiveOfTheTreeWithoutItsLinks)
{
    StartService();
    WriteFile("projects/Tour/index.html", "<html></html>");
    // The length is given because the bytes contain a zero; built from the bare literal, the
    // string would end after "PNG".
    WriteFile("projects/Tour/pics/a.png", std::string("\x89PNG\0\1\2", 7));
    WriteFile("projects/Tour/pics/deep/b.txt", "deep");
    WriteFile("projects/Tour/.hidden", "hidden");
    wxFileName::Mkdir(PathOf("projects/Tour/empty"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString outside = WriteFile("secret.txt", "not part of the tour");
    // A link to a file outside the tour: following it would put that file into the archive.
    ASSERT_EQ(symlink(outside.fn_str(), PathOf("projects/Tour/link-out").fn_str()), 0);
    // Seen from pics, "../.." is the projects folder, which contains the tour itself, so a packer
    // that followed this link would go round in circles.
    ASSERT_EQ(symlink("../..", PathOf("projects/Tour/pics/up").fn_str()), 0);
    // The temporary folder lies beside the tour, not in it, so what is written there cannot end up
    // in the archive.
    wxFileName::Mkdir(PathOf("tmp"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ScopedTempDir temp(PathOf("tmp"));

    auto* parent = new wxFrame(nullptr, wxID_ANY, "upload parent");
    RecordingListener listener;
    std::vector<wxString> opened;
    wxString progressText;
    {
        // The inner scope destroys the uploader before its parent window is destroyed, while the
        // listener and the recorded values live on for the checks.
        wxHttpUploader uploader;
        uploader.SetParentWindow(parent);
        uploader.SetUploadPointer(&listener);
        // Records the address instead of starting a browser; true reports it as opened.
        uploader.SetOpener([&opened](const wxString& address) {
            opened.push_back(address);
            return true;
        });
        uploader.SetProductInfo("Quillmere", "editor");
        uploader.SetAccountName("ann");
        uploader.SetPassword("pw");
        uploader.SetTourFolder(PathOf("projects/Tour"));
        ModalAnswerer answerer;
        // With a parent window set, StartWorker brings up the progress dialog, so its answer is
        // queued beforehand.
        answerer.Answer([&](wxDialog* dialog) {
            // Holds the dialog open until a state has arrived, for at most 20 seconds. The text
            // has to be read here, while the dialog is still there.
            EXPECT_TRUE(PumpUntil([&] { return !listener.m_states.empty(); },
                                  std::chrono::seconds(20)));
            progressText = static_cast<wxHttpProgressDlg*>(dialog)->GetStatusText();
            return wxID_OK;
        });
        uploader.StartWorker();
    }
    parent->Destroy();

    // Comparing the whole list also proves that the state was reported exactly once.
    EXPECT_EQ(listener.m_states, std::vector<unsigned int>{0});
    EXPECT_TRUE(listener.m_bAllOnGuiThread);
    EXPECT_EQ(opened, std::vector<wxString>{wxString::Format("https://127.0.0.1:%d/t/7", Port())});
    EXPECT_EQ(progressText, "Upload has finished.");

    const std::vector<ServiceRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_strMethod, "POST");
    EXPECT_EQ(requests[0].m_values.at("type"), "bag");
    EXPECT_EQ(requests[0].m_values.at("filename"), "_flash.zip");
    EXPECT_EQ(requests[0].m_values.at("source"), "editor");
    // The service numbers the stored bodies by request, starting at 1.
    const wxString body = ServiceFolder() + "/body-1.bin";
    wxArrayString output;
    wxArrayString errors;
    // The test run checks every entry against its checksum without unpacking; unzip exits with 0
    // only when all is well.
    EXPECT_EQ(wxExecute("unzip -t \"" + body + "\"", output, errors, wxEXEC_SYNC), 0);
    ASSERT_EQ(wxExecute("unzip -q \"" + body + "\" -d \"" + PathOf("unpacked") + "\"", output,
                        errors, wxEXEC_SYNC),
              0);
    // The sets must be equal, so a link that was packed would fail the test just as a missing file
    // would. The empty folder needs an entry of its own.
    const std::set<wxString> expected = {"Tour/",        "Tour/index.html",    "Tour/.hidden",
                                         "Tour/empty/",  "Tour/pics/",         "Tour/pics/a.png",
                                         "Tour/pics/deep/", "Tour/pics/deep/b.txt"};
    EXPECT_EQ(ListTree(PathOf("unpacked")), expected);
    EXPECT_EQ(ReadFile(PathOf("unpacked/Tour/pics/a.png")), std::string("\x89PNG\0\1\2", 7));
    EXPECT_EQ(ReadFile(PathOf("unpacked/Tour/pics/deep/b.txt")), "deep");

    // No archive beside the tour, none left in the temporary folder.
    EXPECT_FALSE(wxFileExists(PathOf("projects/_flash.zip")));
    EXPECT_TRUE(ListTree(PathOf("tmp")).empty());
}

using StartUploadDialogsTest = UploadDialogTest;

// Goes the user's whole way: login, folder dialog, chooser, progress. The second row shows that a
// refused upload is told to the listener and opens nothing.
TEST_F(StartUploadDialogsTest, TheChosenTourIsSentAndItsAnswerTold)
{
    // The saved password needs the secret store, so the test is skipped where none can be reached.
    if (!SecretStoreExpected())
        GTEST_SKIP() << "no session bus for the secret store";
    StartService();
    WriteFile("projects/Tour/index.html", "<html></html>");
    WriteFile("projects/Tour/pics/a.png", std::string("\x89PNG\0\1\2", 7));
    SaveLogin("ann", "pw", true);
    struct Case
    {
        const char* m_uploadAnswer;
        unsigned int m_state;
    };
    // The account check is always accepted; the upload's own answer decides.
    const Case cases[] = {{"ok", 0}, {"202", 4}};
    for (const Case& c : cases)
    {
        // Lets the account check of this row succeed, whatever answer the row before it left set.
        SetAnswer("ok");
        RecordingListener listener;
        std::vector<wxString> opened;
        wxHttpUploader uploader;
        uploader.SetParentWindow(m_pParent);
        uploader.SetUploadPointer(&listener);
        uploader.SetOpener([&opened](const wxString& address) {
            opened.push_back(address);
            return true;
        });
        // This is only where the chooser starts; the tour to send is the folder picked in it.
        uploader.SetTourFolder(PathOf("projects"));
        ModalAnswerer answerer;
        // Nothing is clicked in the login, as the saved login carries it through.
        answerer.Answer([](wxDialog* login) { return UiDriving::RunShown(login, [] {}); });
        answerer.Answer([&](wxDialog* folder) {
            return UiDriving::RunShown(folder, [&] {
                // Queued from inside the folder dialog because the click below opens the chooser
                // while that dialog is still up.
                answerer.Answer([&](wxDialog* chooser) {
                    return UiDriving::AcceptFolder(chooser, PathOf("projects/Tour"));
                });
                UiDriving::ClickOn(folder->FindWindow(10013));
                // Switched after the account check and before OK, so the row's answer meets the
                // upload alone.
                SetAnswer(c.m_uploadAnswer);
                // Answers go in the order the dialogs open: the progress comes next.
                answerer.Answer(
                    [](wxDialog* progress) { return UiDriving::RunShown(progress, [] {}); });
                UiDriving::ClickOn(folder->FindWindow(wxID_OK));
            });
        });
        // The result is 0 for the "202" row too: it tells that the upload was started, and its
        // outcome reaches the listener separately.
        EXPECT_EQ(uploader.StartUpload(), 0) << c.m_uploadAnswer;
        // The state may still be on its way when StartUpload returns, so events are handled until
        // it is there.
        EXPECT_TRUE(UiDriving::SettleUntil([&] { return !listener.m_states.empty(); }));
        EXPECT_EQ(listener.m_states, std::vector<unsigned int>{c.m_state}) << c.m_uploadAnswer;
        EXPECT_TRUE(listener.m_bAllOnGuiThread);
        const std::vector<wxString> share = {wxString::Format("https://127.0.0.1:%d/t/7", Port())};
        EXPECT_EQ(opened, c.m_state == 0 ? share : std::vector<wxString>()) << c.m_uploadAnswer;
    }

    const std::vector<ServiceRequest> requests = Requests();
    // Two rows with one GET for the account and one POST for the tour each make four requests.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].m_strMethod, "GET");
    EXPECT_EQ(requests[1].m_strMethod, "POST");
    EXPECT_EQ(requests[1].m_values.at("account"), "ann");
    EXPECT_EQ(requests[1].m_values.at("type"), "bag");
    wxArrayString output;
    wxArrayString errors;
    // The second body belongs to the first row's upload, since the account check came before it.
    ASSERT_EQ(wxExecute("unzip -q \"" + ServiceFolder() + "/body-2.bin\" -d \"" +
                            PathOf("unpacked") + "\"",
                        output, errors, wxEXEC_SYNC),
              0);
    const std::set<wxString> expected = {"Tour/", "Tour/index.html", "Tour/pics/",
                                         "Tour/pics/a.png"};
    EXPECT_EQ(ListTree(PathOf("unpacked")), expected);
    EXPECT_EQ(ReadFile(PathOf("unpacked/Tour/pics/a.png")), std::string("\x89PNG\0\1\2", 7));
}

// Takes one image through every kind of answer, good, refusing, broken or absent, and checks
// state, opening and what the uploader remembers.
TEST_F(UploadTest, EachAnswerEndsInItsStateOnTheGuiThread)
{
    StartService();
    const wxString image = WriteFile("photo.jpg", std::string(200000, 'x'));
    struct Case
    {
        const char* m_answer;
        unsigned int m_state;
        bool m_opens;
    };
    // A row reads answer, expected state, address opened: "202" ends in state 4 and opens nothing.
    // "noshare" still succeeds, but there is no address to open.
    const Case cases[] = {{"ok", 0, true},        {"state3", 0, true},  {"json", 0, true},
                          {"noshare", 0, false},  {"201", 3, false},    {"202", 4, false},
                          {"500", 2, false},      {"garbage", 2, false}, {"cut", 2, false},
                          {"silence", 2, false}};
    for (const Case& c : cases)
    {
        SetAnswer(c.m_answer);
        RecordingListener listener;
        int opened = 0;
        wxHttpUploader uploader;
        uploader.SetUploadPointer(&listener);
        // Counts the calls and returns true, because the count is at least 1 after the increment.
        uploader.SetOpener([&opened](const wxString&) { return ++opened > 0; });
        uploader.SetTourType(1);
        uploader.SetTourFileName(image);
        uploader.SetAccountName("ann");
        uploader.SetPassword("pw");
        // Turned on first, so that its loss after a refusal can be seen.
        uploader.SetAutoSignIn(true);
        uploader.StartWorker();
        // No parent window is set, so no dialog runs an event loop; the test has to pump for the
        // state to be delivered.
        ASSERT_TRUE(PumpUntil([&] { return !listener.m_states.empty(); },
                              std::chrono::seconds(20)))
            << c.m_answer;
        EXPECT_EQ(listener.m_states, std::vector<unsigned int>{c.m_state}) << c.m_answer;
        EXPECT_TRUE(listener.m_bAllOnGuiThread) << c.m_answer;
        EXPECT_EQ(opened, c.m_opens ? 1 : 0) << c.m_answer;
        // A refused upload forgets the password, in memory only.
        EXPECT_EQ(uploader.GetPassword().empty(), c.m_state != 0) << c.m_answer;
        EXPECT_EQ(uploader.GetAutoSignIn(), c.m_state == 0) << c.m_answer;
    }
    const std::vector<ServiceRequest> requests = Requests();
    // One request per row, ten in all: a row that fails after its request was received does not
    // send it again.
    ASSERT_EQ(requests.size(), std::size(cases));
    EXPECT_EQ(requests[0].m_strMethod, "POST");
    // The body is as long as the photo, so the image goes as it is, without an envelope around it.
    EXPECT_EQ(requests[0].m_nBodyLength, 200000);
    EXPECT_EQ(requests[0].m_values.at("type"), "image");
    EXPECT_EQ(requests[0].m_values.at("filename"), "photo.jpg");
}

TEST_F(UploadTest, NothingToSendFailsBeforeAnyRequest)
{
    StartService();
    RecordingListener listener;
    wxHttpUploader uploader;
    uploader.SetUploadPointer(&listener);
    uploader.SetTourType(1);
    uploader.SetTourFileName(PathOf("missing.jpg"));
    uploader.StartWorker();
    // The first worker must be finished before the type and folder it works with are changed and a
    // second one is started.
    uploader.WaitForWorker();
    // Type 0 sends a folder and type 1 a single file, so both kinds of missing source are tried.
    uploader.SetTourType(0);
    uploader.SetTourFolder(PathOf("no-such-tour"));
    uploader.StartWorker();
    // Both states are collected here; neither start was followed by pumping before.
    ASSERT_TRUE(PumpUntil([&] { return listener.m_states.size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(listener.m_states, (std::vector<unsigned int>{2, 2}));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(UploadTest, CancelEndsTheConnectionAttemptsWithinOneInterval)
{
    // Nothing accepts connections at this port, so the uploader stays in its connection attempts
    // until it is cancelled.
    g_strFacebookUploadHost = wxString::Format("127.0.0.1:%d", RefusingPort());
    const wxString image = WriteFile("photo.jpg", "jpeg");
    RecordingListener listener;
    wxHttpUploader uploader;
    uploader.SetUploadPointer(&listener);
    uploader.SetTourType(1);
    uploader.SetTourFileName(image);
    uploader.StartWorker();
    // The condition is never met, so this simply handles events for 300 ms and lets the attempts
    // get under way.
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    const Clock::time_point cancelled = Clock::now();
    uploader.SetCancel(true);
    // Cancelling is reported like any other end, as state 9, and has to arrive within five
    // seconds.
    ASSERT_TRUE(PumpUntil([&] { return !listener.m_states.empty(); }, std::chrono::seconds(5)));
    EXPECT_LT(Clock::now() - cancelled, std::chrono::seconds(5));
    EXPECT_EQ(listener.m_states, std::vector<unsigned int>{9});
}

TEST_F(UploadTest, DestroyingTheUploaderMidUploadStopsAndDropsItsResults)
{
    StartService();
    // The service takes the request but gives no answer, which keeps the worker waiting.
    SetAnswer("silence");
    // With 60 seconds to wait for an answer, an end within 5 cannot come from the timeout.
    g_nFacebookAnswerTimeout = 60;
    const wxString image = WriteFile("photo.jpg", "jpeg");
    RecordingListener listener;
    // Held by pointer so that the test can destroy the uploader at a chosen moment.
    auto uploader = std::make_unique<wxHttpUploader>();
    uploader->SetUploadPointer(&listener);
    uploader->SetTourType(1);
    uploader->SetTourFileName(image);
    uploader->StartWorker();
    // Once the request has arrived, the upload is certainly under way, and destroying the uploader
    // interrupts the wait for the answer.
    ASSERT_TRUE(PumpUntil([&] { return !Requests().empty(); }, std::chrono::seconds(20)));
    const Clock::time_point start = Clock::now();
    uploader.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    // Gives a result that was already queued the chance to be delivered, which must not happen
    // once the uploader is gone.
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(listener.m_states.empty());
}
} // namespace
