/*
 * Puts a FIFO, a folder, a socket and a link to a device where a picture, project, video or skin
 * is expected, and checks that reading them fails quickly instead of hanging. One table-driven
 * test runs its readers over one path, which is remade as each kind in turn, with a background
 * watch that frees a reader stuck on a FIFO. Two further tests cover the skin template taken by a
 * new project and the descriptor and refusal text that RegularFile::Open hands back. The path has
 * to be cleared between kinds, and the skin template sits in a shared Config, so it is reset after
 * each test.
 */
#include "model/CMainWindowModel.h"
#include "model/PictureFile.h"
#include "model/PictureLoader.h"
#include "model/ProjectTestSupport.h"
#include "model/QuillmereDoc.h"
#include "model/RegularFile.h"
#include "model/WindowTestSupport.h"
#include "model/XmlDocumentReader.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CFLVFile.h"
#include "publish/CSWFFile.h"
#include "publish/CSceneTiler.h"
#include "publish/PictureBuffer.h"
#include "support/TempDirTest.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using namespace std::chrono_literals;

// Opens the FIFO for writing once the call under test has taken too long, again and
// again, so a reader stuck in its open goes on and the test fails instead of hanging.
class FifoWatch
{
public:
    explicit FifoWatch(const wxString& fifo) : m_path(fifo.fn_str())
    {
        // Started in the body, not in the initializer list, so the mutex, condition and flags
        // exist before the thread touches them.
        m_thread = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate form returns m_bDone: true means the call under test ended in time and
            // the thread leaves without opening anything, false means three seconds passed.
            if (m_stop.wait_for(lock, 3s, [this] { return m_bDone; }))
                return;
            m_bFired = true;
            while (!m_stop.wait_for(lock, 50ms, [this] { return m_bDone; }))
            {
                // With O_NONBLOCK, opening a FIFO for writing fails at once while no reader has it
                // open, so this thread cannot get stuck itself. That failure is also why it
                // retries every 50 ms: a reader may arrive later, or open the FIFO a second time.
                const int fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    close(fd);
            }
        });
    }
    ~FifoWatch()
    {
        {
            // Setting the flag under the mutex keeps the wake-up from falling between the thread's
            // check of m_bDone and its wait.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bDone = true;
        }
        m_stop.notify_all();
        // The thread uses the members, so it must end before they are destroyed; destroying a
        // joinable std::thread would also terminate the program.
        m_thread.join();
    }
    // True once the three seconds have run out, whether or not a writing open has succeeded.
    bool Fired() const { return m_bFired; }

private:
    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_bDone = false;
    // Atomic because Fired() reads it without the mutex; m_bDone is only touched with the mutex
    // held.
    std::atomic<bool> m_bFired{false};
    std::thread m_thread;
};

class RegularFileTest : public TempDirTest
{
protected:
    void TearDown() override
    {
        // The Config singleton outlives the test, so a template left here would reach projects
        // made by later tests.
        Singleton<Config>::Get()->m_strSkinTemplate.clear();
        TempDirTest::TearDown();
    }

    // A listening socket bound at `path`; -1 when the path is too long for one.
    int BindSocket(const wxString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const wxCharBuffer name = path.fn_str();
        // The terminating null must fit too: with a 108-byte sun_path, as on Linux, a name of 107
        // bytes passes and one of 108 is turned away.
        if (std::strlen(name) >= sizeof address.sun_path)
            return -1;
        std::strcpy(address.sun_path, name);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            close(fd);
            return -1;
        }
        return fd;
    }
};

// Every reader on the roads of a project, its pictures, its skin and its publishing
// refuses what is not a regular file at once, by name: a FIFO without a writer blocked
// the open for good.
TEST_F(RegularFileTest, EveryReaderRefusesWhatIsNoRegularFileAtOnceByName)
{
    QuillmereDoc doc;
    doc.m_strProjectDir = PathOf("P");
    ASSERT_TRUE(wxFileName::Mkdir(PathOf("P/Scene"), 0777, wxPATH_MKDIR_FULL));
    const wxString scene = "Scene/pano.jpg";
    // The same file as `scene`, seen from the project folder. The two scene readers ignore their
    // argument and go through `doc`, so both spellings must lead to one place.
    const wxString at = PathOf("P/" + scene);

    struct Reader
    {
        const char* name;
        // Returns true when the reader accepted the path; the lambdas reduce the differing result
        // types to this one answer.
        std::function<bool(const wxString&)> read;
        // Whether the reader names the refusal in the runtime log.
        bool logs;
    };
    const Reader readers[] = {
        {"picture",
         [](const wxString& p) {
             wxImage i;
             return PictureLoader::Load(p, i) == PictureLoader::Result::LOADED;
         },
         true},
        {"picture read",
         [](const wxString& p) {
             wxImage i;
             return ReadPicture(p, i) != PictureRead::UNREADABLE;
         },
         true},
        {"picture check",
         [](const wxString& p) { return CheckPicture(p) != PictureRead::UNREADABLE; }, true},
        {"picture size", [](const wxString& p) { return ReadPictureSize(p).x > 0; }, true},
        {"scene picture",
         [&](const wxString&) {
             wxImage i;
             doc.GetImage(scene, i, false);
             return i.IsOk();
         },
         true},
        {"scene bitmap", [&](const wxString&) { return doc.GetImage(scene, 0).IsOk(); }, true},
        {"published scene",
         [](const wxString& p) {
             PictureBuffer b;
             return b.Load(p) == PictureLoader::Result::LOADED;
         },
         true},
        {"tiled scene",
         [](const wxString& p) {
             wxSize s;
             return CSceneTiler::ReadJpegSize(p, s);
         },
         false},
        {"xml",
         [](const wxString& p) {
             wxXmlDocument d;
             return XmlDocumentReader::Load(p, d);
         },
         true},
        {"project",
         [](const wxString& p) {
             QuillmereDoc d;
             return d.ReadQMFile(p);
         },
         true},
        {"video",
         [](const wxString& p) {
             CFLVFile f;
             return f.ReadFLVFile(p, false);
         },
         false},
        {"movie",
         [](const wxString& p) {
             CSWFFile f;
             return f.ReadSwfFile(p);
         },
         false},
        {"copy into a tour",
         [&](const wxString& p) {
             return FileUtilities::CopyFile(p, PathOf("copy"), FileUtilities::COPY_REPLACE);
         },
         false},
    };

    enum Kind
    {
        FIFO,
        FOLDER,
        SOCKET,
        DEVICE
    };
    for (const Kind kind : {FIFO, FOLDER, SOCKET, DEVICE})
    {
        int socket = -1;
        switch (kind)
        {
            case FIFO: ASSERT_EQ(0, mkfifo(at.fn_str(), 0600)); break;
            case FOLDER: ASSERT_TRUE(wxMkdir(at)); break;
            case SOCKET: socket = BindSocket(at); break;
            // Reading /dev/zero never reaches an end, so the refusal has to come before any
            // attempt to read the whole file.
            case DEVICE: ASSERT_EQ(0, symlink("/dev/zero", at.fn_str())); break;
        }
        // No socket could be made at this path, so there is nothing to read or to remove.
        if (kind == SOCKET && socket < 0)
            continue;
        for (const Reader& reader : readers)
        {
            // The kind is printed as its enum number, so "video, kind 2" is the video reader on
            // the socket.
            SCOPED_TRACE(std::string(reader.name) + ", kind " + std::to_string(kind));
            // A fresh capture for each reader, so that a message from the one before cannot
            // satisfy the check below.
            LogCapture log;
            bool read = true;
            {
                FifoWatch watch(at);
                const auto start = std::chrono::steady_clock::now();
                read = reader.read(at);
                // Stricter than the watch: a reader that returns after two seconds fails here
                // although the watch has not fired.
                EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
                EXPECT_FALSE(watch.Fired());
            }
            EXPECT_FALSE(read);
            if (reader.logs)
                EXPECT_TRUE(log.Contains(
                    at + (kind == FOLDER ? " is a folder." : " is not a regular file.")));
        }
        if (socket >= 0)
            close(socket);
        // The next kind is created at the same path and would fail if this one remained. Closing a
        // bound socket leaves its file behind, and for the device only the link is removed.
        if (kind == FOLDER)
            wxRmdir(at);
        else
            wxRemoveFile(at);
    }
}

// The skin template a new project takes is read the same way.
TEST_F(RegularFileTest, ASkinTemplateThatIsAFifoLeavesTheNewProjectWithoutASkin)
{
    const wxString fifo = PathOf("Fifo.sk");
    ASSERT_EQ(0, mkfifo(fifo.fn_str(), 0600));
    Singleton<Config>::Get()->m_strSkinTemplate = fifo;
    LogCapture log;
    FifoWatch watch(fifo);
    ProjectFramework framework;
    QuillmereDoc* doc = framework.New(PathOf("P.qm"));
    // A refused skin must not stop the project from being created; it just goes without a
    // background image.
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(watch.Fired());
    EXPECT_TRUE(doc->m_pMainWindowModel->m_strBgImage.empty());
    EXPECT_TRUE(log.Contains(fifo + " is not a regular file."));
}

// A regular file is read through the descriptor, which blocks again as a reader expects.
TEST_F(RegularFileTest, ARegularFileOpensForBlockingReads)
{
    const wxString path = WriteFile("a.txt", "abc");
    wxString refusal;
    const int fd = RegularFile::Open(path, refusal);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(refusal.empty());
    EXPECT_EQ(0, fcntl(fd, F_GETFL) & O_NONBLOCK);
    char bytes[4] = {};
    // The buffer has room for four bytes, so a result of 3 shows that the read stopped at the end
    // of "abc".
    EXPECT_EQ(3, read(fd, bytes, sizeof bytes));
    close(fd);
    // Nothing there is the caller's to report; an unreadable file is named.
    EXPECT_EQ(-1, RegularFile::Open(PathOf("missing"), refusal));
    // Both failures return -1, so the empty text is what tells a missing file from a refused one.
    EXPECT_TRUE(refusal.empty());
    chmod(path.fn_str(), 0);
    // Root can read a file whatever its mode bits say, so the check would not hold there.
    if (geteuid() != 0)
    {
        EXPECT_EQ(-1, RegularFile::Open(path, refusal));
        EXPECT_TRUE(refusal.StartsWith(path + " cannot be read: ")) << refusal;
    }
}
} // namespace
