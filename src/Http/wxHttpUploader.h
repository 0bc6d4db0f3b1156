#pragma once

#include <wx/string.h>
#include <wx/weakref.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class wxHtppWorkerThread;
class wxHttpProgressDlg;
class wxHttpUpLoadListener;
class wxWindow;

// The hosting service. The host is "https://name[:port]" or "name[:port]"; any other
// scheme is refused, so the login never travels in the clear.
extern wxString g_strFacebookUploadHost;
extern const wxString g_strFacebookUploadObject;
// A PEM file of the certificates to trust; empty trusts the system's store.
extern wxString g_strFacebookUploadTrust;
// Seconds a request may wait for the service to connect or to send its next byte.
extern long g_nFacebookAnswerTimeout;
extern const unsigned long long g_nMaxFileLen;
// The service's pages behind the login dialog's links.
extern wxString g_strFacebookSignupUrl;
extern wxString g_strFacebookForgetPasswordUrl;

// Uploads a published tour folder (packed into one zip archive) or a single image to the
// hosting service: saved login, login and folder dialogs, size check, then the packing
// and the request on a worker thread while the progress dialog is shown. The outcome
// reaches the listener on the GUI thread.
class wxHttpUploader
{
public:
    enum UploadState
    {
        STATE_FINISHED = 0,
        STATE_UPLOADING = 1,
        STATE_UNKNOWN_ERROR = 2,
        STATE_BAD_USER = 3,
        STATE_BAD_PASSWORD = 4,
        STATE_TOO_LARGE = 5,
        STATE_FORMAT_ERROR = 6,
        STATE_NO_ANSWER = 7,
        STATE_TIMEOUT = 8,
        STATE_CANCELLED = 9,
        STATE_AGAIN = 10
    };
    // Opens a share address for the user; the default is the desktop's web browser.
    using Opener = std::function<bool(const wxString&)>;

    wxHttpUploader();
    virtual ~wxHttpUploader();
    wxHttpUploader(const wxHttpUploader&) = delete;
    wxHttpUploader& operator=(const wxHttpUploader&) = delete;

    void SetParentWindow(wxWindow* parent);
    void SetUploadPointer(wxHttpUpLoadListener* listener) { m_pListener = listener; }
    void SetProductInfo(const wxString& productInfo, const wxString& source);
    void SetTourType(int type) { m_nTourType = type; }
    void SetUploadMode(int mode) { m_nUploadMode = mode; }
    void SetTourFolder(const wxString& path) { m_strTourFolder = path; }
    void SetTourFileName(const wxString& path) { m_strTourFileName = path; }
    void SetOpener(Opener opener) { m_opener = std::move(opener); }
    // Opens an address for the user through the opener; only https addresses.
    bool OpenAddress(const wxString& address) const;

    // Fields the dialogs show and change.
    const wxString& GetAccountName() const { return m_strAccount; }
    void SetAccountName(const wxString& account) { m_strAccount = account; }
    const wxString& GetPassword() const { return m_strPassword; }
    void SetPassword(const wxString& password) { m_strPassword = password; }
    bool GetAutoSignIn() const { return m_bAutoSignIn; }
    void SetAutoSignIn(bool on) { m_bAutoSignIn = on; }
    const wxString& GetNickname() const { return m_strNickname; }
    int GetTourType() const { return m_nTourType; }
    const wxString& GetTourFolder() const { return m_strTourFolder; }
    const wxString& GetTourFileName() const { return m_strTourFileName; }

    // One whole upload; returns an upload state (0 once the worker has run).
    int StartUpload();
    wxString GetErrorMessageString(int state) const;
    // Size check of what would be sent: 0, 2 (no size) or 5 (too large).
    int VerifyFile(const wxString& path) const;
    void SetCancel(bool cancel);
    bool IsCancelled() const;
    void OnNotifyHttpResult(unsigned int state, unsigned int reserved);
    void SetProgressPos(int pos, const wxString& text);
    void PostMsgToProgress();
    // Starts the worker; with a progress dialog, shows it until the worker has ended.
    void StartWorker();
    // Waits for the running worker, if any, and forgets it.
    void WaitForWorker();
    // The worker's job: pack, send, parse, and hand the outcome to the GUI thread.
    void Uploadthread();

    // Exchange with the service.
    wxString UploadFile(const wxString& host, const wxString& account, const wxString& password,
                        const wxString& path);
    wxString VerifyAccout(const wxString& host, const wxString& target);
    wxString UploadProcedure(const wxString& path, const wxString& host, const wxString& target);
    // The account check of the login dialog: 0, 2, 3, 4 or 7; keeps the nickname.
    int VerifyUserInfo();
    static void ParseResult(const wxString& answer, int& state, wxString& shareUrl,
                            wxString& nickname);
    static int ServerCode2HttpState(int code);
    // Only an https address with a host and no white space is opened.
    static bool IsOpenableAddress(const wxString& address);

    // Saved login in GetUserFolder() + "/facebook.xml"; the password lives in the
    // desktop's secret store, never in the file.
    void ReadUserInfo();
    void WriteUserInfo();
    static wxString GetUserInfoPath();

private:
    // Runs one request to `target` below the host; sends the file at `upload` as the
    // body when it is not empty. Connection failures are tried again 5 s apart, at most
    // `attempts` times (0: until cancelled). Empty when there is no whole 2xx answer.
    wxString Exchange(const wxString& host, const wxString& target, const wxString& upload,
                      int attempts);
    // Runs `call` on the GUI thread unless this upload is gone by then.
    void PostToGui(std::function<void(wxHttpUploader&)> call);
    void Finish(int state, const wxString& shareUrl);

    wxString m_strProductInfo;
    wxString m_strSource;
    wxString m_strAccount;
    wxString m_strPassword;
    bool m_bAutoSignIn = false;
    int m_nUploadMode = 0;
    int m_nTourType = 0;
    wxString m_strTourFolder;
    wxString m_strTourFileName;
    wxString m_strNickname;
    int m_nRequestKind = 0;
    // The service settings as they were when the request began.
    wxString m_strHost;
    wxString m_strTrust;
    long m_nTimeout = 0;
    wxHttpUpLoadListener* m_pListener = nullptr;
    wxHtppWorkerThread* m_pWorker = nullptr;
    wxWeakRef<wxHttpProgressDlg> m_pProgressDlg;
    wxWindow* m_pParent = nullptr;
    Opener m_opener;
    // Results queued for the GUI hold a weak reference, so those still queued when the
    // uploader is destroyed are dropped.
    std::shared_ptr<char> m_alive;
    // Counts the workers started; what a worker posts names its own.
    unsigned int m_nRun = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_cancelled;
    bool m_bCancel = false;
};
