#include "prefs/AtomicFileOutputStream.h"

#include "prefs/FileUtilities.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

namespace
{
const char kTempNameChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const size_t kTempSuffixLength = 6;
// Between the target's name and the random part: no other program's file looks like this.
const char kSaveMark[] = "qmsave-";
const char kCopyMark[] = "qmcopy-";
const char kSpareMark[] = "qmkept-";

AtomicFileOutputStream::StepHook g_stepHook = nullptr;

// The folders of the living UnflushedFolder objects; any thread may write a file.
std::mutex g_unflushedLock;
std::vector<wxString> g_unflushed;

bool IsUnflushed(const wxString& target)
{
    const std::lock_guard<std::mutex> hold(g_unflushedLock);
    for (const wxString& folder : g_unflushed)
    {
        if (target.StartsWith(folder))
            return true;
    }
    return false;
}

void PassStep(AtomicFileOutputStream::Step step)
{
    if (g_stepHook)
        g_stepHook(step);
}

wxString TargetFolder(const wxString& target)
{
    const wxString folder = wxFileName(target).GetPath();
    return folder.empty() ? wxString(".") : folder;
}

const char* MarkOf(AtomicFileOutputStream::Use use)
{
    return use == AtomicFileOutputStream::Use::Copy ? kCopyMark : kSaveMark;
}

// ".<name>.qmsave-", ".<name>.qmcopy-" or ".<name>.qmkept-" for the target's own temporary
// files. A name too long for the whole to fit in what the folder allows is cut at the end of
// a character; the clean-up builds the same prefix, so it still knows them.
wxString TempPrefixOf(const wxString& target, const char* mark)
{
    const long limit = pathconf(TargetFolder(target).fn_str(), _PC_NAME_MAX);
    const long room = (limit > 0 ? limit : NAME_MAX) -
                      static_cast<long>(2 + std::strlen(mark) + kTempSuffixLength);
    wxString name = wxFileName(target).GetFullName();
    while (!name.empty() && static_cast<long>(name.fn_str().length()) > room)
        name.RemoveLast();
    return "." + name + "." + mark;
}

wxString RandomSuffix()
{
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<size_t> pick(0, sizeof(kTempNameChars) - 2);
    wxString suffix;
    for (size_t i = 0; i < kTempSuffixLength; ++i)
        suffix += kTempNameChars[pick(random)];
    return suffix;
}

bool IsTempSuffix(const wxString& suffix)
{
    if (suffix.length() != kTempSuffixLength)
        return false;
    for (const wxUniChar c : suffix)
    {
        if (!c.IsAscii() || c == 0 || !std::strchr(kTempNameChars, static_cast<char>(c)))
            return false;
    }
    return true;
}

// Whether `name` is ".<some name>.<mark>XXXXXX".
bool HasTempForm(const wxString& name, const char* mark)
{
    const wxString dotted = wxString(".") + mark;
    if (name.length() < dotted.length() + kTempSuffixLength + 2 || !name.StartsWith("."))
        return false;
    // The target's name, at least one character, lies between the dot and the mark.
    const size_t at = name.length() - kTempSuffixLength - dotted.length();
    return name.compare(at, dotted.length(), dotted) == 0 &&
           IsTempSuffix(name.Mid(at + dotted.length()));
}

// Whether `path` still names the file open as `fd`.
bool NamesOpenFile(const wxString& path, int fd)
{
    struct stat named;
    struct stat open;
    return lstat(path.fn_str(), &named) == 0 && fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// A save holds its temporary locked until the rename, so only a temporary that nobody
// holds is a leftover. One that cannot be opened or locked is left alone.
void RemoveIfAbandoned(const wxString& path)
{
    const int fd = open(path.fn_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1)
        return;
    struct stat st;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        NamesOpenFile(path, fd))
        unlink(path.fn_str());
    close(fd);
}

// Hands `visit` the name of each file in `folder`, hidden ones included; none where the
// folder cannot be read.
template <class Visit>
void ForEachFileIn(const wxString& folder, Visit visit)
{
    wxDir dir;
    {
        wxLogNull quiet;
        if (!dir.Open(folder))
            return;
    }
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        visit(name);
}

// 0, or the system's error number when the folder could not be flushed.
int SyncFolder(const wxString& folder)
{
    const int fd = open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd == -1)
        return errno;
    // Some file systems cannot flush a folder; the rename is then as safe as they allow.
    const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    close(fd);
    return error;
}
} // namespace

AtomicFileOutputStream::AtomicFileOutputStream(const wxString& target, Access access, Use use,
                                               Tidy tidy)
    : m_strTarget(FileUtilities::FollowLinks(target)),
      m_strTempPrefix(TempPrefixOf(m_strTarget, MarkOf(use))), m_bFlush(!IsUnflushed(m_strTarget))
{
    if (!MayReplaceTarget(use))
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return;
    }
    if (tidy == Tidy::Target)
        RemoveStaleTemporaries();
    if (!CreateTemporary(access))
        m_lasterror = wxSTREAM_WRITE_ERROR;
}

AtomicFileOutputStream::~AtomicFileOutputStream()
{
    Discard();
}

bool AtomicFileOutputStream::IsOk() const
{
    return m_file.IsOpened() && wxOutputStream::IsOk();
}

wxFileOffset AtomicFileOutputStream::GetLength() const
{
    return m_file.Length();
}

bool AtomicFileOutputStream::Commit()
{
    if (!IsOk())
    {
        Discard();
        return false;
    }
    PassStep(Step::Written);
    if (m_bFlush)
    {
        if (fsync(m_file.fd()) != 0)
            return Fail(errno, "Could not flush the new file to disk");
        PassStep(Step::Synced);
    }
    // The temporary stays open, and so locked, until it has its final name: a save of the
    // same file that starts meanwhile never takes it for a leftover.
    // rename() replaces the target in one step: there is never a moment without it.
    if (rename(m_strTemp.fn_str(), m_strTarget.fn_str()) != 0)
        return Fail(errno, "Could not move the new file over the old one");
    m_strTemp.clear();
    m_file.Close();
    PassStep(Step::Renamed);
    if (!m_bFlush)
        return true;
    // A folder the user may write but not read cannot be flushed; the file is saved anyway.
    if (const int error = SyncFolder(TargetFolder(m_strTarget)))
        wxLogWarning("Could not flush the folder of '%s' to disk: %s", m_strTarget,
                     wxSysErrorMsgStr(error));
    PassStep(Step::FolderSynced);
    return true;
}

void AtomicFileOutputStream::Discard()
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!m_strTemp.empty())
        unlink(m_strTemp.fn_str());
    m_strTemp.clear();
    m_lasterror = wxSTREAM_WRITE_ERROR;
}

AtomicFileOutputStream::UnflushedFolder::UnflushedFolder(const wxString& folder)
    : m_strFolder(folder.EndsWith("/") ? folder : folder + "/")
{
    const std::lock_guard<std::mutex> hold(g_unflushedLock);
    g_unflushed.push_back(m_strFolder);
}

AtomicFileOutputStream::UnflushedFolder::~UnflushedFolder()
{
    const std::lock_guard<std::mutex> hold(g_unflushedLock);
    g_unflushed.erase(std::find(g_unflushed.begin(), g_unflushed.end(), m_strFolder));
}

void AtomicFileOutputStream::SetStepHook(StepHook hook)
{
    g_stepHook = hook;
}

bool AtomicFileOutputStream::IsReadOnly(const wxString& path)
{
    struct stat st;
    if (stat(path.fn_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & 0222) == 0 ||
           (access(path.fn_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS));
}

bool AtomicFileOutputStream::MayReplaceTarget(Use use)
{
    struct stat st;
    int error = 0;
    if (stat(m_strTarget.fn_str(), &st) != 0)
        error = errno == ELOOP ? ELOOP : 0;
    else if (use == Use::Save && IsReadOnly(m_strTarget))
        error = EACCES;
    if (error == 0)
        return true;
    m_nSystemError = error;
    wxLogSysError(error, "Refused to replace '%s'", m_strTarget);
    return false;
}

bool AtomicFileOutputStream::IsTemporaryName(const wxString& name)
{
    return HasTempForm(name, kSaveMark) || HasTempForm(name, kCopyMark) ||
           HasTempForm(name, kSpareMark);
}

wxString AtomicFileOutputStream::SpareName(const wxString& target)
{
    return TargetFolder(target) + "/" + TempPrefixOf(target, kSpareMark) + RandomSuffix();
}

void AtomicFileOutputStream::RemoveCopyLeftovers(const wxString& folder)
{
    ForEachFileIn(folder, [&folder](const wxString& name) {
        const wxString path = folder + "/" + name;
        struct stat st;
        if (HasTempForm(name, kCopyMark))
            RemoveIfAbandoned(path);
        else if (HasTempForm(name, kSpareMark) && lstat(path.fn_str(), &st) == 0 &&
                 S_ISREG(st.st_mode))
            unlink(path.fn_str());
    });
}

bool AtomicFileOutputStream::Fail(int error, const char* what)
{
    if (m_nSystemError == 0)
        m_nSystemError = error;
    wxLogSysError(error, "%s: '%s' for '%s'", what, m_strTemp, m_strTarget);
    Discard();
    return false;
}

size_t AtomicFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    const char* bytes = static_cast<const char*>(buffer);
    size_t written = 0;
    while (IsOk() && written < size)
    {
        const ssize_t step = write(m_file.fd(), bytes + written, size - written);
        if (step >= 0)
            written += static_cast<size_t>(step);
        else if (errno != EINTR)
        {
            if (m_nSystemError == 0)
                m_nSystemError = errno;
            m_lasterror = wxSTREAM_WRITE_ERROR;
        }
    }
    return written;
}

wxFileOffset AtomicFileOutputStream::OnSysSeek(wxFileOffset pos, wxSeekMode mode)
{
    return m_file.Seek(pos, mode);
}

wxFileOffset AtomicFileOutputStream::OnSysTell() const
{
    return m_file.Tell();
}

void AtomicFileOutputStream::RemoveStaleTemporaries() const
{
    const wxString folder = TargetFolder(m_strTarget);
    ForEachFileIn(folder, [this, &folder](const wxString& name) {
        wxString suffix;
        if (name.StartsWith(m_strTempPrefix, &suffix) && IsTempSuffix(suffix))
            RemoveIfAbandoned(folder + "/" + name);
    });
}

bool AtomicFileOutputStream::CreateTemporary(Access access)
{
    struct stat old;
    const bool replacing = access == Access::Keep && stat(m_strTarget.fn_str(), &old) == 0 &&
                           S_ISREG(old.st_mode);
    // A new file's mode comes from open() less the umask, so the umask is never changed
    // under other threads; a replaced one gets its old mode below.
    const mode_t mode = access == Access::OwnerOnly || replacing ? 0600 : 0666;
    const wxString prefix = TargetFolder(m_strTarget) + "/" + m_strTempPrefix;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const wxString path = prefix + RandomSuffix();
        const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd == -1 && errno == EEXIST)
            continue;
        if (fd == -1)
            break;
        // Another save's clean-up may have taken the new file before the lock came, or
        // hold it now and remove it next: then it is not ours to write. A file system
        // without locks leaves it unlocked.
        if ((flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            !NamesOpenFile(path, fd))
        {
            close(fd);
            continue;
        }
        if (replacing)
        {
            // The group first: a change of group may clear the set-id bits that the mode
            // then gives back. Where the group is refused, the file keeps the saver's.
            if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
                wxLogDebug("'%s' could not keep its group", m_strTarget);
            // Where the file system keeps no modes the new file stays private, which is safe.
            static_cast<void>(fchmod(fd, old.st_mode & 07777));
        }
        m_file.Attach(fd);
        m_strTemp = path;
        return true;
    }
    m_nSystemError = errno;
    wxLogSysError(m_nSystemError, "Could not create a temporary file beside '%s'", m_strTarget);
    return false;
}
