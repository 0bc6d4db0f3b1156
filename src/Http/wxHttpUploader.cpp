/*
 * Takes an upload from sign-in to its final result. StartUpload runs on the GUI thread, leads
 * through the login and folder dialogs, and then starts a worker thread while the progress dialog
 * is shown modally. The worker packs a folder or takes a single image, sends it, and hands the
 * outcome to Finish, which posts it back to the GUI thread, where dialog, browser and listener are
 * used. The cancel flag is shared between the threads under a mutex; the run number keeps late
 * posts of one upload from touching the dialog of the next.
 */
#include "Http/wxHttpUploader.h"

#include "Http/wxHtppWorkerThread.h"
#include "Http/wxHttpLoginDlg.h"
#include "Http/wxHttpProgressDlg.h"
#include "Http/wxHttpSelectFolder.h"
#include "Http/wxHttpUpLoadListener.h"
#include "prefs/ArchiveUtilities.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <filesystem>
#include <system_error>

#include <stdlib.h>

wxString g_strFacebookUploadHost = "https://upload.quillmere.example";
const wxString g_strFacebookUploadObject = "/handler/upload.ashx";
wxString g_strFacebookUploadTrust;
long g_nFacebookAnswerTimeout = 60;
// Limit for a single image, 10485760 bytes; a folder may hold up to kMaxFolderLen, 31457280 bytes.
const unsigned long long g_nMaxFileLen = 10ULL * 1048576;
wxString g_strFacebookSignupUrl = "https://upload.quillmere.example/signup";
wxString g_strFacebookForgetPasswordUrl = "https://upload.quillmere.example/password";

namespace
{
const unsigned long long kMaxFolderLen = 30ULL * 1048576;
const long kDialogStyle =
    wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

// Bytes of what packing a folder sends: regular files, hidden ones too, never through a
// symbolic link. False when some part of the tree cannot be read.
bool PackedSize(const wxString& folder, unsigned long long& total)
{
    namespace fs = std::filesystem;
    std::error_code error;
    total = 0;
    // With its default options the iterator does not enter linked directories, and it reports one
    // it may not read as an error instead of passing over it.
    fs::recursive_directory_iterator it(static_cast<const char*>(folder.fn_str()), error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
    {
        // symlink_status describes the link and not its target, so a link to a file is not a
        // regular file here and adds nothing to the total.
        const fs::file_status status = it->symlink_status(error);
        if (error)
            return false;
        if (fs::is_regular_file(status))
            total += it->file_size(error);
    }
    return !error;
}

// A private folder for the archive, so nothing beside the tour is overwritten and no
// other user can swap the file before it is sent.
wxString MakePrivateFolder()
{
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and it creates
    // the folder with access for its owner only. On failure the empty result tells Uploadthread to
    // give up.
    wxCharBuffer pattern = (wxFileName::GetTempDir() + "/qm-upload-XXXXXX").fn_str();
    if (!mkdtemp(pattern.data()))
        return wxString();
    return wxString(pattern.data(), *wxConvFileName);
}
} // namespace

// The value behind m_alive is never read; only its lifetime counts. Posted calls hold a weak
// pointer to it and do nothing once the uploader is gone.
wxHttpUploader::wxHttpUploader() : m_alive(std::make_shared<char>()) {}

wxHttpUploader::~wxHttpUploader()
{
    wxLogDebug("wxHttpUploader::~wxHttpUploader in");
    // The worker uses this object, so it must have ended before the members go. Cancelling first
    // keeps the wait from lasting the whole upload.
    SetCancel(true);
    WaitForWorker();
    if (m_pProgressDlg)
        m_pProgressDlg->Destroy();
    wxLogDebug("wxHttpUploader::~wxHttpUploader out");
}

// A new parent replaces the progress dialog, which stays hidden until StartWorker shows it. A null
// parent leaves the dialog alone but makes StartUpload refuse to run.
void wxHttpUploader::SetParentWindow(wxWindow* parent)
{
    m_pParent = parent;
    if (!parent)
        return;
    if (m_pProgressDlg)
        m_pProgressDlg->Destroy();
    auto* dialog = new wxHttpProgressDlg(parent, 10013, _("iLumidrax Upload"), wxDefaultPosition,
                                         wxSize(400, 300), kDialogStyle);
    dialog->SetUploader(this);
    m_pProgressDlg = dialog;
}

void wxHttpUploader::SetProductInfo(const wxString& productInfo, const wxString& source)
{
    m_strProductInfo = productInfo;
    m_strSource = source;
}

// STATE_FINISHED as a return value means that the dialogs and checks were passed, not that the
// upload succeeded; its outcome reaches the listener through Finish. Account data is saved only
// after the login dialog has ended with wxID_OK.
int wxHttpUploader::StartUpload()
{
    wxLogDebug("wxHttpUploader::StartUpload 1");
    ReadUserInfo();
    if (!m_pParent)
    {
        wxLogDebug("parent window do not set.");
        return STATE_UNKNOWN_ERROR;
    }
    {
        wxHttpLoginDlg login(m_pParent, 10000, _("iLumidrax Login"), wxDefaultPosition,
                             wxSize(400, 300), kDialogStyle);
        login.SetAccountName(m_strAccount);
        login.SetPassword(m_strPassword);
        login.SetAutoSignIn(m_bAutoSignIn);
        login.SetUploader(this);
        if (login.ShowModal() != wxID_OK)
            return STATE_CANCELLED;
        m_strAccount = login.GetAccountName();
        m_strPassword = login.GetPassword();
        m_bAutoSignIn = login.GetAutoSignIn();
    }
    WriteUserInfo();

    int result = STATE_FINISHED;
    if (m_nUploadMode != 0)
    {
        // In this mode no folder dialog is shown, so the size check it would have made happens
        // here on the path already set.
        result = VerifyFile(m_nTourType != 0 ? m_strTourFileName : m_strTourFolder);
    }
    else
    {
        wxHttpSelectFolder folder(m_pParent, 10008, _("iLumidrax - Upload your tour"),
                                  wxDefaultPosition, wxSize(400, 300), kDialogStyle);
        folder.SetNickname(m_strNickname);
        folder.SetAutoSignIn(m_bAutoSignIn);
        folder.SetTourType(m_nTourType);
        folder.SetUploader(this);
        if (m_nTourType != 0)
            folder.SetImagePath(m_strTourFileName);
        else
            folder.SetFolderPath(m_strTourFolder);
        const int answer = folder.ShowModal();
        if (answer == wxID_OK)
        {
            m_nTourType = folder.GetTourType();
            if (m_nTourType != 0)
                m_strTourFileName = folder.GetImagePath();
            else
                m_strTourFolder = folder.GetFolderPath();
        }
        else
        {
            if (answer == wxHttpSelectFolder::ID_SIGNED_OUT)
            {
                // Signing out is saved at once, while a plain cancel leaves the stored data
                // unchanged.
                m_bAutoSignIn = folder.GetAutoSignIn();
                WriteUserInfo();
            }
            result = STATE_CANCELLED;
        }
    }
    if (result == STATE_FINISHED)
        StartWorker();
    return result;
}

wxString wxHttpUploader::GetErrorMessageString(int state) const
{
    switch (state)
    {
    case STATE_FINISHED:
        return _("Upload has finished.");
    case STATE_UPLOADING:
        return _("Uploading...");
    case STATE_UNKNOWN_ERROR:
        return _("Unknown error.");
    case STATE_BAD_USER:
        return _("Incorrect user name");
    case STATE_BAD_PASSWORD:
        return _("Incorrect password");
    case STATE_TOO_LARGE:
        return m_nTourType != 0 ? _("Your tour is too large. The maximum size is 10 MB.")
                                : _("Your tour is too large. The maximum size is 30 MB.");
    case STATE_FORMAT_ERROR:
        return _("The tour format error.");
    case STATE_CANCELLED:
        return wxString();
    case STATE_AGAIN:
        return _("Plese upload again.");
    default:
        return _("Connect network timeout");
    }
}

// Measures the files before packing, and a size equal to the limit still passes: a folder of
// 31457280 bytes gives STATE_FINISHED, one byte more STATE_TOO_LARGE. An empty path or one that
// cannot be measured gives STATE_UNKNOWN_ERROR.
int wxHttpUploader::VerifyFile(const wxString& path) const
{
    if (path.empty())
        return STATE_UNKNOWN_ERROR;
    unsigned long long size = 0;
    unsigned long long limit = g_nMaxFileLen;
    if (m_nTourType == 0)
    {
        if (!wxDirExists(path) || !PackedSize(path, size))
            return STATE_UNKNOWN_ERROR;
        limit = kMaxFolderLen;
    }
    else
    {
        const wxULongLong fileSize = wxFileName::GetSize(path);
        if (fileSize == wxInvalidSize)
            return STATE_UNKNOWN_ERROR;
        size = fileSize.GetValue();
    }
    return size > limit ? STATE_TOO_LARGE : STATE_FINISHED;
}

void wxHttpUploader::SetCancel(bool cancel)
{
    {
        // The flag changes under the mutex so that a thread about to wait on m_cancelled cannot
        // miss it. Notifying after the lock is released spares the woken thread a second wait for
        // the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bCancel = cancel;
    }
    m_cancelled.notify_all();
}

bool wxHttpUploader::IsCancelled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bCancel;
}

void wxHttpUploader::OnNotifyHttpResult(unsigned int state, unsigned int reserved)
{
    if (m_pListener)
        m_pListener->OnUpLoadResult(state, reserved);
}

void wxHttpUploader::SetProgressPos(int pos, const wxString& text)
{
    if (m_pProgressDlg)
        m_pProgressDlg->Update(pos, text);
}

void wxHttpUploader::PostMsgToProgress()
{
    const unsigned int run = m_nRun;
    PostToGui([run](wxHttpUploader& self) {
        // The close of an upload ended by the close box must not end a later one.
        if (run != self.m_nRun || !self.m_pProgressDlg || !self.m_pProgressDlg->IsShown())
            return;
        // A simulated OK click makes wxDialog end its modal loop with wxID_OK, which StartWorker
        // tells apart from the close box.
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(self.m_pProgressDlg);
        self.m_pProgressDlg->ProcessWindowEvent(click);
    });
}

void wxHttpUploader::StartWorker()
{
    // An earlier worker has to be gone before the flag is cleared and the run number and settings
    // change, because a worker reads them without a lock. The globals are copied so that a later
    // change to them does not affect this upload.
    WaitForWorker();
    SetCancel(false);
    ++m_nRun;
    m_nRequestKind = 1;
    m_strHost = g_strFacebookUploadHost;
    m_strTrust = g_strFacebookUploadTrust;
    m_nTimeout = g_nFacebookAnswerTimeout;
    m_pWorker = new wxHtppWorkerThread(this);
    if (m_pWorker->Run() != wxTHREAD_NO_ERROR)
    {
        wxLogError("Can't create thread!");
        delete m_pWorker;
        m_pWorker = nullptr;
        return;
    }
    wxLogDebug("wxHttpUploader::StartWorker thread run");
    // Without a progress dialog the worker goes on in the background and is joined by the next
    // StartWorker or by the destructor.
    if (!m_pProgressDlg)
        return;
    // Only the close box leaves the worker running at this point, so it is cancelled before the
    // wait. After the Cancel button the worker has already been joined and the wait returns at
    // once.
    if (m_pProgressDlg->ShowModal() == wxID_CANCEL)
        SetCancel(true);
    WaitForWorker();
}

void wxHttpUploader::WaitForWorker()
{
    if (!m_pWorker)
        return;
    // This blocks without handling events, so the worker may post to the GUI thread but must never
    // wait for it, or both would hang.
    m_pWorker->Wait(wxTHREAD_WAIT_BLOCK);
    delete m_pWorker;
    m_pWorker = nullptr;
}

void wxHttpUploader::PostToGui(std::function<void(wxHttpUploader&)> call)
{
    std::weak_ptr<char> alive = m_alive;
    // The uploader has to be destroyed on the GUI thread, where this check runs too; then it
    // cannot disappear between the check and the call.
    wxTheApp->CallAfter([this, alive, call] {
        if (alive.lock())
            call(*this);
    });
}

// Runs on the worker thread and touches no window. Each way out calls Finish exactly once, so
// every run reports one outcome.
void wxHttpUploader::Uploadthread()
{
    wxLogDebug("wxHttpUploader::Uploadthread in");
    wxString path = m_strTourFileName;
    wxString privateFolder;
    if (m_nTourType == 0)
    {
        // The entries are named from the tour folder's parent, so each begins with the
        // tour folder's own name.
        wxFileName tour = wxFileName::DirName(m_strTourFolder);
        // A relative name has to be made absolute first, or there may be no parent to go up to.
        // For /work/tour the folder is /work/tour, the base /work, and the entries begin with
        // tour/.
        tour.MakeAbsolute();
        const wxString folder = tour.GetPath();
        tour.RemoveLastDir();
        const wxString base = tour.GetPath();
        privateFolder = MakePrivateFolder();
        path = privateFolder + "/_flash.zip";
        // The empty check comes first because the path would otherwise point at /_flash.zip in the
        // root directory.
        if (privateFolder.empty() || !ArchiveUtilities::PackFolder(folder, base, path))
        {
            wxLogError("Could not pack the tour for the upload.");
            if (!privateFolder.empty())
                wxFileName::Rmdir(privateFolder, wxPATH_RMDIR_RECURSIVE);
            Finish(IsCancelled() ? STATE_CANCELLED : STATE_UNKNOWN_ERROR, wxString());
            return;
        }
    }
    else if (!wxFileExists(path))
    {
        wxLogError("The image to upload does not exist.");
        Finish(STATE_UNKNOWN_ERROR, wxString());
        return;
    }

    const wxString answer = UploadFile(m_strHost, m_strAccount, m_strPassword, path);
    if (!privateFolder.empty())
        wxFileName::Rmdir(privateFolder, wxPATH_RMDIR_RECURSIVE);
    // An answer that did arrive counts even if the user cancelled in the meantime; only an empty
    // one is reported as cancelled.
    if (answer.empty() && IsCancelled())
    {
        Finish(STATE_CANCELLED, wxString());
        return;
    }
    int code = STATE_UNKNOWN_ERROR;
    wxString shareUrl;
    wxString nickname;
    ParseResult(answer, code, shareUrl, nickname);
    // Server codes 1 and 3 both count as success; the others are translated into an upload state.
    Finish(code == 1 || code == 3 ? STATE_FINISHED : ServerCode2HttpState(code), shareUrl);
}

// The address comes from the server's answer, so it is checked before anything opens it. True
// means that it passed the check and was handed on, not that a browser appeared.
bool wxHttpUploader::OpenAddress(const wxString& address) const
{
    if (!IsOpenableAddress(address))
        return false;
    if (m_opener)
        m_opener(address);
    else
        wxLaunchDefaultBrowser(address);
    return true;
}

void wxHttpUploader::Finish(int state, const wxString& shareUrl)
{
    const unsigned int run = m_nRun;
    // Everything is captured by value, since Finish has usually returned by the time the call
    // runs.
    PostToGui([state, shareUrl, run](wxHttpUploader& self) {
        // A later upload's dialog keeps its own text.
        const auto progress = [&self, run](int pos, const wxString& text) {
            if (run == self.m_nRun)
                self.SetProgressPos(pos, text);
        };
        if (state == STATE_FINISHED)
        {
            self.OnNotifyHttpResult(STATE_FINISHED, 0);
            const wxString address = wxString(shareUrl).Trim(true);
            // Neither 100 nor -1 moves the gauge, so only the status text changes here.
            progress(self.OpenAddress(address) ? 100 : -1,
                     self.GetErrorMessageString(STATE_FINISHED));
            return;
        }
        if (state != STATE_CANCELLED)
        {
            // A failed upload, whatever the cause, makes the uploader forget the password and turn
            // auto sign-in off; a cancelled one keeps both.
            self.m_strPassword.clear();
            self.m_bAutoSignIn = false;
        }
        progress(-1, self.GetErrorMessageString(state));
        self.OnNotifyHttpResult(state, 0);
    });
}
