/*
 * Runs a Python HTTPS service as a child process and points the uploader's global settings at it
 * for the length of one test. SetUp saves those globals, StartService replaces them once the
 * service has written its port file, and TearDown stops the process and puts them back. Test and
 * service talk through files in one folder: SetAnswer writes the answer to give, and Requests
 * reads back what arrived. The dialog fixture adds a shown parent frame on top, which must go
 * before the base fixture is torn down.
 */
#include "Http/UploadServiceFixture.h"

#include "Http/UiDriving.h"
#include "Http/wxHttpUploader.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/textfile.h>
#include <wx/thread.h>

#include <thread>

#include <cstdlib>

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Seconds the uploader waits for the test service's answer.
constexpr long kAnswerWait = 30;
} // namespace

bool SecretStoreExpected()
{
    // Either variable is enough, and it counts as soon as it is set, even to an empty value.
    return std::getenv("QM_REQUIRE_SECRET_SERVICE") || std::getenv("DBUS_SESSION_BUS_ADDRESS");
}

int RefusingPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port field is still zero, so the system picks a free port, and getsockname reads back
    // which one. The socket never listens and is closed, so a connection to that port is refused.
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

void RecordingListener::OnUpLoadResult(unsigned int state, unsigned int)
{
    m_states.push_back(state);
    // Once one result has come on another thread, the flag stays false.
    m_bAllOnGuiThread = m_bAllOnGuiThread && wxIsMainThread();
}

void UploadServiceTest::SetUp()
{
    TempDirTest::SetUp();
    m_strSavedHost = g_strFacebookUploadHost;
    m_strSavedTrust = g_strFacebookUploadTrust;
    m_nSavedTimeout = g_nFacebookAnswerTimeout;
    g_nFacebookAnswerTimeout = kAnswerWait;
}

void UploadServiceTest::TearDown()
{
    // The process ends before the base class cleans up, so it no longer writes into its folder by
    // then.
    StopService();
    g_strFacebookUploadHost = m_strSavedHost;
    g_strFacebookUploadTrust = m_strSavedTrust;
    g_nFacebookAnswerTimeout = m_nSavedTimeout;
    TempDirTest::TearDown();
}

void UploadServiceTest::StopService()
{
    // The test guards more than a needless call: kill with -1 would signal every process this user
    // may signal. SIGKILL can't be caught, so the waitpid that reaps the child does not hang on a
    // silent service.
    if (m_pid > 0)
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
}

void UploadServiceTest::StartService(const wxString& name)
{
    // A second start in one test begins with an empty folder. An old port file would end the wait
    // below at once with the wrong port, and old request files would be counted by Requests.
    StopService();
    if (wxDirExists(ServiceFolder()))
        wxFileName::Rmdir(ServiceFolder(), wxPATH_RMDIR_RECURSIVE);
    wxFileName::Mkdir(ServiceFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string script = QM_TEST_DATA_DIR "/../Http/upload_service.py";
    const std::string folder = ServiceFolder().utf8_string();
    const std::string altName = name.utf8_string();
    // The pointers refer to the strings above, which must live until the spawn call; the null
    // entry ends the list.
    std::vector<char*> argv = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                               const_cast<char*>(folder.c_str()), const_cast<char*>("--name"),
                               const_cast<char*>(altName.c_str()), const_cast<char*>("--deadline"),
                               const_cast<char*>("120"), nullptr};
    ASSERT_EQ(posix_spawnp(&m_pid, "python3", nullptr, nullptr, argv.data(), environ), 0);
    const wxString portFile = ServiceFolder() + "/port";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The port file is the sign that the service is up. It is looked for every 20 ms, for up to 20
    // seconds.
    while (!wxFileExists(portFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(wxFileExists(portFile)) << "the test service did not start";
    m_nPort = std::stoi(ReadFile(portFile));
    g_strFacebookUploadHost = wxString::Format("https://127.0.0.1:%d", m_nPort);
    g_strFacebookUploadTrust = ServiceFolder() + "/cert.pem";
}

void UploadServiceTest::SetAnswer(const wxString& name) const
{
    // A silent service is waited on briefly; any other answer gets time enough for a
    // loaded machine.
    g_nFacebookAnswerTimeout = name == "silence" ? 2 : kAnswerWait;
    WriteFile("service/answer", name.utf8_string());
}

std::vector<ServiceRequest> UploadServiceTest::Requests() const
{
    std::vector<ServiceRequest> requests;
    // Files are numbered from 1 and the first missing number ends the list, so the result is in
    // order of arrival.
    for (int number = 1;; ++number)
    {
        const wxString path = wxString::Format("%s/request-%d.txt", ServiceFolder(), number);
        if (!wxFileExists(path))
            break;
        ServiceRequest request;
        wxTextFile file;
        file.Open(path, wxConvUTF8);
        for (size_t i = 0; i < file.GetLineCount(); ++i)
        {
            const wxString& line = file[i];
            // Only the first colon splits the line, so "account:a:b" gives the key "account" and
            // the value "a:b". Keys not named below are kept as query values.
            const wxString key = line.BeforeFirst(':');
            const wxString value = line.AfterFirst(':');
            if (key == "method")
                request.m_strMethod = value;
            else if (key == "path")
                request.m_strPath = value;
            else if (key == "content-type")
                request.m_strContentType = value;
            else if (key == "body")
                value.ToLong(&request.m_nBodyLength);
            else if (key == "keys")
                request.m_strKeys = value;
            else
                request.m_values[key] = value;
        }
        requests.push_back(request);
    }
    return requests;
}

bool UploadServiceTest::PumpUntil(const std::function<bool()>& done,
                                  std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested first, so one that already holds returns without running an event.
    // Only queued calls are run here, not the toolkit's input and paint events; UiDriving::Settle
    // is for those.
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void UploadDialogTest::SetUp()
{
    UploadServiceTest::SetUp();
    m_pParent = new wxFrame(nullptr, wxID_ANY, "upload parent", wxPoint(50, 50), wxSize(700, 600));
    m_pParent->Show();
}

void UploadDialogTest::TearDown()
{
    // Destroy only marks a top-level window for deletion; the event loop run next is what deletes
    // it.
    m_pParent->Destroy();
    UiDriving::Settle();
    UploadServiceTest::TearDown();
}

void UploadDialogTest::SaveLogin(const wxString& account, const wxString& password,
                                 bool autoSignIn)
{
    // A separate uploader writes the login, so the one under test can know it only by reading it
    // back.
    wxHttpUploader writer;
    writer.SetAccountName(account);
    writer.SetPassword(password);
    writer.SetAutoSignIn(autoSignIn);
    writer.WriteUserInfo();
}
