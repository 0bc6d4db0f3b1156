#include "prefs/AtomicFileOutputStream.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace
{
const char kTempNameChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const size_t kTempSuffixLength = 6;

AtomicFileOutputStream::StepHook g_stepHook = nullptr;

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

// ".<name>." for the target's own temporary files.
wxString TempPrefixOf(const wxString& target)
{
    return "." + wxFileName(target).GetFullName() + ".";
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

bool SyncFolder(const wxString& folder)
{
    const int fd = open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd == -1)
        return false;
    // Some file systems cannot flush a folder; the rename is then as safe as they allow.
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return synced;
}
} // namespace

AtomicFileOutputStream::AtomicFileOutputStream(const wxString& target, Access access)
    : m_strTarget(target)
{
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
    if (fsync(m_file.fd()) != 0)
    {
        wxLogSysError("Could not flush '%s' to disk", m_strTemp);
        Discard();
        return false;
    }
    if (!m_file.Close())
    {
        Discard();
        return false;
    }
    PassStep(Step::Synced);
    // rename() replaces the target in one step: there is never a moment without it.
    if (rename(m_strTemp.fn_str(), m_strTarget.fn_str()) != 0)
    {
        wxLogSysError("Could not move '%s' over '%s'", m_strTemp, m_strTarget);
        Discard();
        return false;
    }
    m_strTemp.clear();
    PassStep(Step::Renamed);
    if (!SyncFolder(TargetFolder(m_strTarget)))
    {
        wxLogSysError("Could not flush the folder of '%s' to disk", m_strTarget);
        return false;
    }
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

void AtomicFileOutputStream::SetStepHook(StepHook hook)
{
    g_stepHook = hook;
}

size_t AtomicFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    const char* bytes = static_cast<const char*>(buffer);
    size_t written = 0;
    while (IsOk() && written < size)
    {
        const size_t step = m_file.Write(bytes + written, size - written);
        if (step == 0)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        written += step;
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
    const wxString prefix = TempPrefixOf(m_strTarget);
    wxDir dir;
    {
        wxLogNull quiet;
        if (!dir.Open(folder))
            return;
    }
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
    {
        wxString suffix;
        if (name.StartsWith(prefix, &suffix) && IsTempSuffix(suffix))
            unlink((folder + "/" + name).fn_str());
    }
}

bool AtomicFileOutputStream::CreateTemporary(Access access)
{
    struct stat old;
    const bool replacing = access == Access::Keep && stat(m_strTarget.fn_str(), &old) == 0 &&
                           S_ISREG(old.st_mode);
    // A new file's mode comes from open() less the umask, so the umask is never changed
    // under other threads; a replaced one gets its old mode below.
    const mode_t mode = access == Access::OwnerOnly || replacing ? 0600 : 0666;
    const wxString prefix = TargetFolder(m_strTarget) + "/" + TempPrefixOf(m_strTarget);
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<size_t> pick(0, sizeof(kTempNameChars) - 2);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        wxString path = prefix;
        for (size_t i = 0; i < kTempSuffixLength; ++i)
            path += kTempNameChars[pick(random)];
        const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd == -1 && errno == EEXIST)
            continue;
        if (fd == -1)
            break;
        // Where the file system keeps no modes the new file stays private, which is safe.
        if (replacing)
            static_cast<void>(fchmod(fd, old.st_mode & 07777));
        m_file.Attach(fd);
        m_strTemp = path;
        return true;
    }
    wxLogSysError("Could not create a temporary file beside '%s'", m_strTarget);
    return false;
}
