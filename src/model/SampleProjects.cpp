#include "model/SampleProjects.h"

#include "model/Singleton.h"
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// Beside the copies: which file is the copy of which sample, and the lock held while a
// copy is looked up or made.
const char kCopiesRecord[] = ".copies";
const char kCopiesLock[] = ".copies.lock";
const char kRecordCopy[] = "Copy";
const char kRecordMark[] = "Mark";
// In a copy's project folder: the mark that the record holds for the copy. A save writes
// into the folder, never replaces it, so the mark stays with the copy; another folder
// made under the copy's name lacks it.
const char kCopyMark[] = ".samplecopy";

fs::path FileSystemPath(const wxString& path)
{
    return fs::path(path.utf8_string());
}

wxString FromFileSystem(const fs::path& path)
{
    return wxString::FromUTF8(path.string());
}

// The path made absolute with its links and dots resolved as far as it exists; empty
// when it cannot be told.
fs::path Resolved(const wxString& path)
{
    if (path.empty())
        return fs::path();
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(FileSystemPath(path), error), error);
    if (error)
        return fs::path();
    if (resolved.filename().empty())
        resolved = resolved.parent_path();
    return resolved;
}

// Whether `path` is `folder` or lies inside it.
bool LiesInside(const wxString& folder, const wxString& path)
{
    const fs::path outer = Resolved(folder);
    const fs::path inner = Resolved(path);
    if (outer.empty() || inner.empty())
        return false;
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

// 128 random bits in hexadecimal.
std::string NewCopyMark()
{
    std::random_device random;
    std::string mark;
    for (int part = 0; part < 4; ++part)
    {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(random()));
        mark += hex;
    }
    return mark;
}

// The mark in a copy's project folder; empty where there is none.
wxString CopyMarkIn(const fs::path& folder)
{
    std::ifstream in(folder / kCopyMark);
    std::string mark;
    std::getline(in, mark);
    return wxString::FromUTF8(mark);
}

// Held while a copy is looked up or made, so programs that open one sample at once make
// one copy between them. The system lets go of it when a program ends, however it ends.
class CopiesLock
{
public:
    explicit CopiesLock(const fs::path& copies)
        : m_fd(open((copies / kCopiesLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        int locked = -1;
        while (m_fd != -1 && (locked = flock(m_fd, LOCK_EX)) != 0 && errno == EINTR)
            ;
        m_nError = locked == 0 ? 0 : errno;
    }
    ~CopiesLock()
    {
        if (m_fd != -1)
            close(m_fd);
    }
    CopiesLock(const CopiesLock&) = delete;
    CopiesLock& operator=(const CopiesLock&) = delete;

    // 0 once held, else the system's error number.
    int Error() const { return m_nError; }

private:
    int m_fd;
    int m_nError;
};

// The record of the copies: for each sample's file name, the copy's file name in the
// copies' folder and the mark in the copy's project folder. A record that cannot be
// read reads as empty: the copies it named are made again beside them.
std::unique_ptr<wxFileConfig> ReadCopiesRecord(const fs::path& path)
{
    wxLogNull quiet;
    wxFileInputStream file(FromFileSystem(path));
    wxStringInputStream none(wxString{});
    return std::make_unique<wxFileConfig>(
        file.IsOk() ? static_cast<wxInputStream&>(file) : static_cast<wxInputStream&>(none),
        wxConvUTF8);
}

bool WriteCopiesRecord(wxFileConfig& record, const fs::path& path)
{
    AtomicFileOutputStream out(FromFileSystem(path));
    return out.IsOk() && record.Save(out, wxConvUTF8) && out.Commit();
}

// The copy that the record names under `key`, when it is still there: a project file of
// the sample's extension in the copies' folder whose project folder holds the copy's
// mark. Empty otherwise, as for a copy moved away or another project saved under its name.
fs::path RecordedCopy(const wxFileConfig& record, const wxString& key, const fs::path& copies,
                      const wxString& extension)
{
    const wxString name = record.Read(key + kRecordCopy, wxString());
    const wxFileName file(name);
    if (name.empty() || name.Contains("/") || file.GetExt() != extension ||
        file.GetName().empty())
        return fs::path();
    const fs::path copy = copies / FileSystemPath(name);
    std::error_code error;
    const wxString mark = record.Read(key + kRecordMark, wxString());
    if (!fs::is_regular_file(copy, error) || mark.empty() ||
        mark != CopyMarkIn(copies / FileSystemPath(file.GetName())))
        return fs::path();
    return copy;
}

// A new file whose mode follows the umask, so the user can write it whatever the mode of
// the program's own (read-only) file.
void CopyFileForUser(const fs::path& from, const fs::path& to, std::error_code& error)
{
    if (!FileUtilities::CopyFile(FromFileSystem(from), FromFileSystem(to), 0))
        error.assign(errno, std::generic_category());
}

// Copies a folder tree file by file. The copies belong to the user: every folder and
// file can be written, whatever the modes of the program's own (read-only) files.
void CopyTreeForUser(const fs::path& from, const fs::path& to, std::error_code& error)
{
    fs::create_directory(to, error);
    if (error)
        return;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end;
         it.increment(error))
    {
        const fs::path target = to / it->path().lexically_relative(from);
        if (it->is_directory(error))
            fs::create_directory(target, error);
        else if (!error)
            CopyFileForUser(it->path(), target, error);
    }
}

// Staging folders that a program left when it ended in the middle of a copy. Only a
// program that holds the lock stages a copy, so while it is held none is in use.
void RemoveAbandonedStaging(const fs::path& copies, const std::string& sampleName)
{
    const std::string prefix = "." + sampleName + "-";
    std::error_code error;
    for (fs::directory_iterator it(copies, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->symlink_status(error).type() == fs::file_type::directory)
        {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

void WriteCopyMark(const fs::path& folder, const std::string& mark, std::error_code& error)
{
    const int fd =
        open((folder / kCopyMark).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd == -1 || write(fd, mark.data(), mark.size()) != static_cast<ssize_t>(mark.size()))
        error.assign(errno == 0 ? EIO : errno, std::generic_category());
    if (fd != -1 && close(fd) != 0 && !error)
        error.assign(errno, std::generic_category());
}

// Copies the sample's file and project folder into a new folder beside the copies, made for
// this copy alone, so that a copy cut short is never taken for a whole one, and puts the
// `mark` in the copy's project folder, which is made even where the sample has none. Gives
// the staging folder, which the caller removes.
fs::path StageCopy(const fs::path& file, const fs::path& folder, const fs::path& copies,
                   const std::string& mark, std::error_code& error)
{
    std::string pattern = (copies / ("." + file.filename().string() + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
    {
        error.assign(errno, std::generic_category());
        return fs::path();
    }
    const fs::path staging(pattern);
    const fs::path stagedFolder = staging / file.stem();
    const fs::file_status sampleFolder = fs::status(folder, error);
    if (sampleFolder.type() == fs::file_type::not_found)
        error.clear();
    if (!error && fs::is_directory(sampleFolder))
        CopyTreeForUser(folder, stagedFolder, error);
    else if (!error)
        fs::create_directory(stagedFolder, error);
    if (!error)
        WriteCopyMark(stagedFolder, mark, error);
    const fs::path stagedFile = staging / file.filename();
    if (!error)
        CopyFileForUser(file, stagedFile, error);
    return staging;
}

// Renames without replacing anything at `to`: 0, or the system's error number (EEXIST
// where `to` is taken).
int RenameIfFree(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system that cannot refuse to replace (NFS): a file takes its name by a new
    // link and a folder by a new empty folder that it then replaces, both of which fail
    // where the name is taken.
    std::error_code ignored;
    if (!fs::is_directory(from, ignored))
    {
        if (link(from.c_str(), to.c_str()) != 0)
            return errno;
        unlink(from.c_str());
        return 0;
    }
    if (mkdir(to.c_str(), 0700) != 0)
        return errno;
    if (rename(from.c_str(), to.c_str()) == 0)
        return 0;
    const int failure = errno;
    rmdir(to.c_str());
    return failure;
}

// Moves the staged copy to the first name whose file and folder are both free (a folder
// alone there holds the resources of a project never saved), the folder first. Gives the
// copy's file, or empty with the reason in `error`.
fs::path PlaceCopy(const fs::path& staging, const fs::path& copies, const fs::path& sample,
                   std::error_code& error)
{
    const fs::path stagedFolder = staging / sample.stem();
    const fs::path stagedFile = staging / sample.filename();
    for (int n = 1;; ++n)
    {
        const std::string name = sample.stem().string() + (n > 1 ? std::to_string(n) : "");
        const fs::path folderCopy = copies / name;
        const fs::path fileCopy = copies / (name + sample.extension().string());
        int failure = RenameIfFree(stagedFolder, folderCopy);
        if (failure == 0)
        {
            failure = RenameIfFree(stagedFile, fileCopy);
            if (failure == 0)
                return fileCopy;
            if (rename(folderCopy.c_str(), stagedFolder.c_str()) != 0)
                failure = errno;
        }
        if (failure != EEXIST && failure != ENOTEMPTY)
        {
            error.assign(failure, std::generic_category());
            return fs::path();
        }
    }
}
} // namespace

bool SampleProjects::Holds(const wxString& path)
{
    return LiesInside(Singleton<Config>::Get()->m_strUserPath[USER_PATH_SAMPLES], path);
}

wxString SampleProjects::ProjectsFolder()
{
    Config* config = Singleton<Config>::Get();
    const wxString workspace = config->m_strUserPath[USER_PATH_WORKSPACE];
    if (!workspace.empty() && !Holds(workspace) && !LiesInside(CopiesFolder(), workspace))
        return workspace;
    config->SetWorkSpacePath(wxString());
    return config->m_strUserPath[USER_PATH_WORKSPACE];
}

wxString SampleProjects::CopiesFolder()
{
    return Config::GetHomeQuillmereDir() + "/Samples";
}

wxString SampleProjects::UserCopy(const wxString& sample, wxString& reason)
{
    const wxFileName name(sample);
    const fs::path file = FileSystemPath(sample);
    const fs::path copies = FileSystemPath(CopiesFolder());
    std::error_code error;
    fs::create_directories(copies, error);
    if (error)
    {
        reason = wxString::FromUTF8(error.message());
        return wxString();
    }
    const CopiesLock lock(copies);
    if (lock.Error() != 0)
    {
        reason = wxSysErrorMsgStr(lock.Error());
        return wxString();
    }
    RemoveAbandonedStaging(copies, file.filename().string());

    std::unique_ptr<wxFileConfig> record = ReadCopiesRecord(copies / kCopiesRecord);
    const wxString key = "/" + name.GetFullName() + "/";
    fs::path copy = RecordedCopy(*record, key, copies, name.GetExt());
    if (!copy.empty())
        return FromFileSystem(copy);

    const std::string mark = NewCopyMark();
    const fs::path staging = StageCopy(
        file, FileSystemPath(name.GetPathWithSep() + name.GetName()), copies, mark, error);
    if (!error)
        copy = PlaceCopy(staging, copies, file, error);
    if (!staging.empty())
    {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    }
    if (error)
    {
        reason = wxString::FromUTF8(error.message());
        return wxString();
    }

    record->Write(key + kRecordCopy, FromFileSystem(copy.filename()));
    record->Write(key + kRecordMark, wxString::FromUTF8(mark));
    if (!WriteCopiesRecord(*record, copies / kCopiesRecord))
        wxLogWarning(
            _("The copy %s of the sample %s could not be noted: it will not be found again."),
            FromFileSystem(copy), name.GetFullName());
    wxLogInfo("Sample %s copied to %s", sample, FromFileSystem(copy));
    return FromFileSystem(copy);
}
