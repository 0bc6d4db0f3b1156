/*
 * Copies, moves, compares and removes files and folders, and works out paths, on a POSIX system
 * through wxWidgets and direct system calls. A single-file copy goes through CopyOneFile, which
 * either writes a new file in place or replaces an existing one through an AtomicFileOutputStream;
 * folder copies come down to the same step for their files. CopyTree adds what a folder copy needs
 * around it: tidying old leftovers, then recording in a CopyRollback what is made or replaced,
 * then copying. The copying steps hand failures on through errno, so code between a failing call
 * and its caller has to save and restore it around logging.
 */
#include "prefs/FileUtilities.h"

#include "model/RegularFile.h"
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/CopyRollback.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Hidden entries are included because rmdir refuses a folder that still holds a dot file, and a
// copy without them would be incomplete.
const int kAllEntries = wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN;

bool IsSeparator(wxUniChar c)
{
    return c == '/' || c == '\\';
}

// A symbolic link is removed as a file, never followed into what it points at.
bool IsLink(const wxString& path)
{
    struct stat st;
    // lstat describes the link itself, where stat would describe what it points at and S_ISLNK
    // could not be true. A path that does not exist gives false.
    return lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The names inside a folder, read before anything in it changes.
bool ListFolder(const wxString& folder, int flags, wxArrayString& names)
{
    wxDir dir;
    {
        // Only wxWidgets' own message is silenced here, so the callers that want one can log the
        // failure in their own words.
        wxLogNull quiet;
        if (!dir.Open(folder))
            return false;
    }
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, flags); more; more = dir.GetNext(&name))
        names.Add(name);
    return true;
}

wxString ReplaceBackslashes(wxString path)
{
    path.Replace("\\", "/");
    return path;
}

// Gives two spellings of a folder the same text, so that they can be compared as strings: "/a/b/"
// and "/a/x/../b" both become "/a/b". DirName takes the whole path as a folder, so the last part
// is not mistaken for a file name. Symbolic links are not resolved.
wxString AbsoluteNormalised(const wxString& path)
{
    wxFileName name = wxFileName::DirName(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetPath();
}

// The file-creation mask, read without setting it: setting it, even back at once, races
// with files that other threads create meanwhile. Where it cannot be read, the owner's
// alone.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        // The line reads like "Umask:" followed by a tab and "0022". The six characters of the
        // label are skipped, strtoul passes over the tab, and base 8 turns the digits into 022.
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
    return 077;
}

wxWindow* ParentOrTop(wxWindow* parent)
{
    return parent ? parent : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
}

bool AskRetry(const wxString& message, const wxString& path, const wxString& caption,
              wxWindow* parent)
{
    return wxMessageBox(wxString::Format(message, path), caption, wxYES_NO | wxICON_QUESTION,
                        ParentOrTop(parent)) == wxYES;
}

// Hands the bytes of the file open as `in` to `put` until its end. Gives 0, or the system's
// error number of the read, or of the write that `put` gives back, that failed.
template <class Put>
int PassBytes(int in, Put put)
{
    std::vector<char> buffer(1 << 16);
    for (;;)
    {
        const ssize_t got = read(in, buffer.data(), buffer.size());
        if (got == 0)
            return 0;
        // A read interrupted by a signal (EINTR) is no failure: it passes this test and the next
        // one, and the loop reads again.
        if (got < 0 && errno != EINTR)
            return errno;
        if (got > 0)
        {
            // `put` must take the whole piece or give an error number other than 0, since what it
            // leaves is not offered again.
            if (const int error = put(buffer.data(), static_cast<size_t>(got)))
                return error;
        }
    }
}

// Copies the bytes of the file `source` to the new file `target`, whose mode is 0666 less
// the umask. Gives 0, or the system's error number of the step that failed; no part of a
// failed copy stays.
int CopyToNewFile(const wxString& source, const wxString& target)
{
    wxString refusal;
    const int in = RegularFile::Open(source, refusal);
    // The reason is taken from errno straight away. The text in `refusal` is not used, because the
    // callers build their messages from the error number.
    if (in == -1)
        return errno;
    // O_EXCL makes the open fail with EEXIST when the name is taken, even by a link that leads
    // nowhere. CopyOneFile relies on that number to switch to replacing the file.
    const int out = open(target.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    int error = out == -1 ? errno : PassBytes(in, [out](const char* data, size_t size) {
        // write may take fewer bytes than offered, so the rest is offered again from where it
        // stopped. With 65536 bytes of which 4096 were taken, the next call starts at data + 4096
        // with 61440 left.
        for (size_t done = 0; done < size;)
        {
            const ssize_t put = write(out, data + done, size - done);
            if (put >= 0)
                done += static_cast<size_t>(put);
            else if (errno != EINTR)
                return errno;
        }
        return 0;
    });
    // Some file systems report a failed write only at close, so its result counts too. An earlier
    // error is kept, being nearer to the cause.
    if (out != -1 && close(out) != 0 && error == 0)
        error = errno;
    close(in);
    // The target is removed only if this call created it. When open failed with EEXIST, the name
    // belongs to a file that was there before and must stay.
    if (error != 0 && out != -1)
        unlink(target.fn_str());
    return error;
}

// These overloads let the SafelyCreate template ask the same question of three classes that answer
// it through different methods.
bool IsOpen(const wxFile* file) { return file->IsOpened(); }
bool IsOpen(const wxFFile* file) { return file->IsOpened(); }
bool IsOpen(const wxFileOutputStream* stream) { return stream->IsOk(); }

// Opens `object` at `path` for writing until that works or the user gives up.
template <class T, class Open>
bool SafelyCreate(T** object, const wxString& path, wxWindow* parent, wxString message,
                  wxString caption, Open open)
{
    if (message.empty())
        message = _("Sorry, could not write to %s.\nTry again?");
    if (caption.empty())
        caption = _("File Saving Problem");
    for (;;)
    {
        *object = open(path);
        // On true the caller owns the open object. On false the pointer is null, because each
        // failed object is deleted before the user is asked.
        if (IsOpen(*object))
            return true;
        delete *object;
        *object = nullptr;
        if (!AskRetry(message, path, caption, parent))
            return false;
    }
}

// FileUtilities::CopyFile, where `tidy` says whether a copy that replaces a file first
// removes what cut-short copies of it left.
bool CopyOneFile(const wxString& source, const wxString& target, int flags,
                 AtomicFileOutputStream::Tidy tidy)
{
    // Every failure leaves its reason in errno for the caller, whatever logging it took.
    const auto fail = [](int error, const wxString& message) {
        // The error number is passed in explicitly, and errno is set again afterwards because
        // logging may change it.
        wxLogSysError(error, "%s", message);
        errno = error;
        return false;
    };
    const bool replace = (flags & FileUtilities::COPY_REPLACE) != 0;
    // This early test gives the clearer message. A file that appears after it is still not
    // overwritten, since CopyToNewFile refuses a name that is taken.
    if (!replace && wxFileExists(target))
        return fail(EEXIST, wxString::Format(_("Impossible to overwrite the file '%s'"), target));
    // A copy where nothing was is written in place, without the flushes (a publish makes
    // hundreds). One that replaces a file is written beside it, flushed and renamed over
    // it, as a save is: a copy that fails leaves the old file, which keeps its mode and group.
    struct stat st;
    // With COPY_REPLACE, a name that is taken counts as EEXIST without trying to create it. lstat
    // also sees a link that leads nowhere, which stat would report as missing.
    int error = replace && lstat(target.fn_str(), &st) == 0 ? EEXIST
                                                           : CopyToNewFile(source, target);
    // EEXIST arrives here in two ways: from the lstat test above, or from CopyToNewFile when
    // another process created the target in between. Both go on to the replacement.
    if (replace && error == EEXIST)
    {
        AtomicFileOutputStream out(target, AtomicFileOutputStream::Access::Keep,
                                   AtomicFileOutputStream::Use::Copy, tidy);
        error = out.IsOk() ? FileUtilities::CopyFileInto(source, out) : out.GetSystemError();
        // Commit runs only after the whole source has been written without error, as it is the
        // step that puts the new contents in the target's place.
        if (error == 0 && !out.Commit())
            error = out.GetSystemError();
    }
    if (error != 0)
        return fail(error, wxString::Format(_("The file '%s' could not be copied to '%s'"),
                                            source, target));
    return true;
}

// Tidies each folder that a folder copy writes into once, before its first file: one
// listing per folder, not per file. A folder is known by its identity, so one reached by
// two paths never loses the spares that the copy keeps there.
class FolderTidier
{
public:
    // Must run before CopyRollback::Keep puts its first spare into the folder, because the tidying
    // removes spares. A folder that cannot be examined is passed over without being marked as
    // done.
    void Before(const wxString& file)
    {
        wxString folder = wxPathOnly(file);
        // A bare file name has no folder part, and stat fails on an empty path, so the current
        // folder is named explicitly.
        if (folder.empty())
            folder = ".";
        struct stat st;
        // insert gives true in `second` only when the device and inode pair was not in the set
        // yet, which limits the tidying to the first file of each folder.
        if (stat(folder.fn_str(), &st) == 0 && m_done.insert({st.st_dev, st.st_ino}).second)
            AtomicFileOutputStream::RemoveCopyLeftovers(folder);
    }

private:
    std::set<std::pair<dev_t, ino_t>> m_done;
};

// Copies the contents of `source` into `target`, merging with what is there. A failed entry does
// not stop the others; the result is then false with the first failure's reason in errno. With a
// rollback, changes are recorded in the order they are made, which its Undo depends on.
bool CopyTree(const wxString& source, const wxString& target, CopyRollback* rollback,
              FolderTidier& tidier)
{
    wxArrayString names;
    if (!ListFolder(source, kAllEntries, names))
    {
        const int error = errno;
        wxLogError("Error opening directory %s for processing", source);
        errno = error;
        return false;
    }
    const wxString absSource = AbsoluteNormalised(source);
    const wxString absTarget = AbsoluteNormalised(target);
    // Copying a folder into itself would keep finding the folders it had just made. The added "/"
    // limits the test to real subfolders: with the source "/a/b", the target "/a/b/c" is refused
    // while "/a/bc" is allowed.
    if (absTarget == absSource || absTarget.StartsWith(absSource + "/"))
    {
        wxLogError("Cannot copy directory %s into itself (%s)", source, target);
        errno = EINVAL;
        return false;
    }
    wxLogVerbose("Copying %s -> %s", source, target);
    const bool targetExisted = wxDirExists(target);
    if (!targetExisted)
    {
        // The folder itself is made by hand, so a refusal keeps its reason.
        wxString folder = target;
        // Without this, wxPathOnly would give "/a/b" for "/a/b/", which is the folder itself and
        // not its parent "/a".
        FileUtilities::RemoveTrailingSeparator(folder);
        const wxString parent = wxPathOnly(folder);
        if (!parent.empty() && !wxDirExists(parent))
            wxFileName::Mkdir(parent, 0777, wxPATH_MKDIR_FULL);
        if (mkdir(folder.fn_str(), 0777) != 0)
        {
            const int error = errno;
            wxLogError("Error creating directory %s: %s", target, wxSysErrorMsgStr(error));
            errno = error;
            return false;
        }
        // Recorded before anything inside the folder. Undo works from the newest change back, so
        // the contents are gone by the time it calls rmdir on the folder.
        if (rollback)
            rollback->Made(target);
    }

    // The first failure's reason, which later steps must not overwrite.
    int firstError = 0;
    for (const wxString& name : names)
    {
        // A write in progress, or one cut short, is no part of the folder.
        if (AtomicFileOutputStream::IsTemporaryName(name))
            continue;
        const wxString from = source + wxFILE_SEP_PATH + name;
        const wxString to = target + wxFILE_SEP_PATH + name;
        wxLogVerbose("Scandir: %s", name);
        int error = 0;
        if (wxDirExists(from))
        {
            wxLogVerbose("Copying dir %s -> %s", name, to);
            if (!CopyTree(from, to, rollback, tidier))
            {
                error = errno;
                wxLogError("Error copying directory %s -> %s: %s", from, to,
                           wxSysErrorMsgStr(error));
            }
        }
        else if (wxFileExists(from))
        {
            wxLogVerbose("Copying file %s -> %s", from, to);
            // The copy writes where a link leads: that is the file it makes or replaces.
            const wxString written = FileUtilities::FollowLinks(to);
            // The order matters from here on: leftovers are cleared first, then the old file is
            // kept or the new one recorded, and only then is the file written. Tidying later could
            // remove the spare that Keep has just made.
            tidier.Before(written);
            const bool replacing = wxFileExists(written);
            // Recorded before the copy is tried, so that nothing written goes unrecorded. If the
            // copy then fails and leaves no file, Undo accepts the missing name.
            if (rollback && !replacing)
                rollback->Made(written);
            // When the old file cannot be kept, the copy is skipped by the else below, so a file
            // that could not be given back is not replaced.
            if (rollback && replacing && !rollback->Keep(written))
            {
                error = errno;
                wxLogError("Error keeping file %s before it is replaced: %s", written,
                           wxSysErrorMsgStr(error));
            }
            else if (!CopyOneFile(from, to, FileUtilities::COPY_REPLACE,
                                  AtomicFileOutputStream::Tidy::FolderDone))
            {
                error = errno;
                wxLogError("Error copying file %s -> %s: %s", from, to, wxSysErrorMsgStr(error));
            }
        }
        else
        {
            // Reached, for example, by a link whose target is missing: both tests above follow
            // links and find nothing.
            wxLogError("%s returned is not file nor directory!", from);
            error = ENOENT;
        }
        if (firstError == 0)
            firstError = error;
    }
    // Set last, because the logging and the later entries may have changed errno. On success it
    // becomes 0.
    errno = firstError;
    return firstError == 0;
}
} // namespace

bool FileUtilities::CopyFile(const wxString& source, const wxString& target, int flags)
{
    // A single copy looks after the leftovers of its own target, whereas CopyTree has already
    // tidied the whole folder and passes FolderDone.
    return CopyOneFile(source, target, flags, AtomicFileOutputStream::Tidy::Target);
}

// Writes the source's bytes to a stream the caller has opened, and leaves Commit to the caller.
// Gives 0 or the system's error number, as CopyToNewFile does.
int FileUtilities::CopyFileInto(const wxString& source, AtomicFileOutputStream& out)
{
    wxString refusal;
    const int in = RegularFile::Open(source, refusal);
    if (in == -1)
        return errno;
    const int error = PassBytes(in, [&out](const char* data, size_t size) {
        if (out.Write(data, size).LastWrite() == size)
            return 0;
        // A short write for which the stream has no error number is reported as EIO, because 0
        // would tell PassBytes that the piece was written.
        return out.GetSystemError() != 0 ? out.GetSystemError() : EIO;
    });
    close(in);
    return error;
}

bool FileUtilities::CopyDirectory(wxString source, wxString target, CopyRollback* rollback)
{
    // The tidier lives for one whole copy and is shared by the recursive calls, so a folder
    // visited again is not cleared of spares made during this copy.
    FolderTidier tidier;
    return CopyTree(source, target, rollback, tidier);
}

// Copies the files that match `pattern`, and goes into subfolders when `dirFlags` has wxDIR_DIRS.
// A missing source counts as nothing to copy and gives true, after the target has been made. With
// `onlyMissing`, files already in the target are left alone. A failed file makes the result false
// but the rest are still tried.
bool FileUtilities::CopyDir(const wxString& source, const wxString& target, bool onlyMissing,
                            const wxString& pattern, int dirFlags)
{
    if (!wxDirExists(target))
        wxMkdir(target, 0777);
    if (!wxDirExists(source))
        return true;

    bool result = true;
    wxArrayString files;
    {
        // The names are collected before the first copy, so files written into the folder
        // meanwhile cannot turn up in the listing.
        wxDir dir(source);
        wxString name;
        for (bool more = dir.GetFirst(&name, pattern, dirFlags & ~wxDIR_DIRS); more;
             more = dir.GetNext(&name))
        {
            if (!AtomicFileOutputStream::IsTemporaryName(name))
                files.Add(name);
        }
    }
    for (const wxString& name : files)
    {
        const wxString to = target + "/" + name;
        if (onlyMissing && wxFileExists(to))
            continue;
        if (dirFlags & wxDIR_DIRS)
            MkDirRecursively(wxFileName(to).GetPath());
        if (!CopyFile(source + "/" + name, to, COPY_REPLACE))
            result = false;
    }
    if (dirFlags & wxDIR_DIRS)
    {
        wxArrayString folders;
        // Subfolders are listed without the pattern. With a pattern such as "*.png" a folder
        // "icons" would otherwise be passed over, along with the images in it.
        ListFolder(source, dirFlags & ~wxDIR_FILES, folders);
        for (const wxString& name : folders)
        {
            if (!CopyDir(source + "/" + name, target + "/" + name, onlyMissing, pattern, dirFlags))
                result = false;
        }
    }
    return result;
}

bool FileUtilities::MoveDirectory(wxString source, wxString target)
{
    // The source is removed only after a complete copy. After a partial one it stays untouched,
    // and what was copied stays in the target.
    if (!CopyDirectory(source, target))
    {
        wxLogError("Directory %s was not moved to %s: the copy is incomplete", source, target);
        return false;
    }
    return RemoveDirectory(source);
}

// Empties the folder depth first and then removes it. Entries that cannot be removed are logged
// and passed over; the final rmdir then fails because the folder is not empty, and that gives the
// result.
bool FileUtilities::RemoveDirectory(const wxString& folder)
{
    wxArrayString names;
    if (!ListFolder(folder, kAllEntries, names))
    {
        wxLogError("Error opening directory %s for processing", folder);
        return false;
    }
    for (const wxString& name : names)
    {
        const wxString path = folder + "/" + name;
        wxLogDebug("Scandir: %s", path);
        // The link test comes first for two cases: a link to a folder would otherwise be entered
        // and the contents of that other folder deleted, and a link leading nowhere counts as
        // neither file nor folder.
        if (IsLink(path) || wxFileExists(path))
        {
            if (!wxRemoveFile(path))
                wxLogError("Error removing file %s", path);
        }
        else if (wxDirExists(path))
        {
            if (!RemoveDirectory(path))
                wxLogError("Error removing directory %s error %s", path, wxSysErrorMsgStr());
        }
        else
        {
            wxLogError("Error, %s returned is not file nor directory!", path);
        }
    }
    return rmdir(folder.fn_str()) == 0;
}

bool FileUtilities::RemoveDirRecursively(const wxString& folder)
{
    wxArrayString folders;
    wxArrayString files;
    if (!ListFolder(folder, wxDIR_DIRS, folders) || !ListFolder(folder, wxDIR_FILES, files))
        return false;
    for (const wxString& name : folders)
    {
        const wxString path = AppendPaths(folder, name, "/");
        // The folder listing can include links to folders. These are removed as links, so that the
        // recursion stays inside the tree.
        if (IsLink(path))
            wxRemoveFile(path);
        else
            RemoveDirRecursively(path);
    }
    for (const wxString& name : files)
        wxRemoveFile(AppendPaths(folder, name, "/"));
    if (!wxDirExists(folder))
        return true;
    return rmdir(folder.fn_str()) == 0;
}

bool FileUtilities::RemDirRF(wxString folder)
{
    // Refuses paths of up to three characters, such as "/" or "C:\". "/tmp" has four and is
    // accepted, so this guards against a root only, not against other important folders.
    if (folder.length() <= 3)
    {
        wxLogError("You asked RemDirRF() to delete a possible root directory.This is disabled "
                   "by default.  If you really need to delete \"%s\" please alter the RemDirRF() "
                   "definition.",
                   folder);
        return false;
    }
    if (!wxDirExists(folder))
    {
        wxLogError("%s does not exist.  Could not remove directory.", folder);
        return false;
    }
    if (!folder.EndsWith("/"))
        folder += "/";
    wxArrayString names;
    ListFolder(folder, kAllEntries, names);
    for (const wxString& name : names)
    {
        const wxString path = folder + name;
        // Only real folders are entered. Links go to wxRemoveFile, which removes the link and
        // leaves what it points at.
        if (!IsLink(path) && wxDirExists(path))
            RemDirRF(path);
        else if (!wxRemoveFile(path))
            wxLogError("Could not remove file \"%s%s\"", folder, name);
    }
    if (rmdir(folder.fn_str()) != 0)
    {
        wxLogError("Could not remove directory %s", folder);
        return false;
    }
    return true;
}

bool FileUtilities::MkDirRecursively(const wxString& path)
{
    if (wxDirExists(path))
        return true;
    std::vector<wxString> pieces;
    wxString piece;
    // Splits at both kinds of slash. "/a/b" gives the pieces "", "a" and "b"; the empty first
    // piece makes the path below start as "", then "/a", then "/a/b", which keeps it absolute.
    for (wxUniChar c : path)
    {
        if (IsSeparator(c))
        {
            pieces.push_back(piece);
            piece.clear();
        }
        else
        {
            piece += c;
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    if (pieces.empty())
        return false;
    wxString built = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        built += "/" + pieces[i];
        // Existing levels are skipped. Levels already made stay when a later one fails.
        if (!wxDirExists(built) && !wxMkdir(built, 0777))
            return false;
    }
    return true;
}

bool FileUtilities::IsDirEmpty(const wxString& folder)
{
    if (!wxDirExists(folder))
        return true;
    wxArrayString files;
    // GetAllFiles counts files at any depth and not folders, so a folder that holds nothing but
    // empty folders counts as empty. So does one that does not exist.
    return wxDir::GetAllFiles(folder, &files, wxEmptyString, kAllEntries) == 0;
}

bool FileUtilities::FilesEqual(const wxString& first, const wxString& second)
{
    wxFile a;
    wxFile b;
    {
        wxLogNull quiet;
        if (!a.Open(first) || !b.Open(second))
            return false;
    }
    // Different lengths settle the answer without reading any contents.
    if (a.Length() != b.Length())
        return false;
    char bufferA[1024];
    char bufferB[1024];
    for (;;)
    {
        const ssize_t gotA = a.Read(bufferA, sizeof bufferA);
        const ssize_t gotB = b.Read(bufferB, sizeof bufferB);
        // A failed read counts as a difference, so true is given only when both files were read to
        // their end. After this test a read of 0 bytes means that both ended together.
        if (gotA == wxInvalidOffset || gotB == wxInvalidOffset || gotA != gotB)
            return false;
        if (gotA == 0)
            return true;
        if (std::memcmp(bufferA, bufferB, gotA) != 0)
            return false;
    }
}

bool FileUtilities::RenameOrCopyFile(const wxString& from, const wxString& to)
{
    if (wxFileExists(to))
        wxRemoveFile(to);
    // rename cannot move a file to another file system. The copy below covers that case, and the
    // source is removed only once the copy has succeeded.
    if (rename(from.fn_str(), to.fn_str()) == 0)
        return true;
    if (CopyFile(from, to, COPY_REPLACE))
    {
        wxRemoveFile(from);
        return true;
    }
    wxLogError(_("Could not rename %s to %s."), from, to);
    return false;
}

// A target that exists already counts as success, whatever it contains. A failure is only logged
// as a warning, with the system's reason in one message.
bool FileUtilities::CopyIfMissing(const wxString& source, const wxString& target)
{
    if (wxFileExists(target))
        return true;
    bool copied;
    unsigned long error = 0;
    {
        wxLogNull quiet;
        // Called without COPY_REPLACE, so a target that appears after the test above is not
        // overwritten.
        copied = CopyFile(source, target, 0);
        // The code is saved before anything else can change errno; the warning below is logged
        // after the silencing has ended and needs it.
        if (!copied)
            error = wxSysErrorCode();
    }
    if (!copied)
        wxLogWarning("%s could not be copied to %s: %s", source, target, wxSysErrorMsgStr(error));
    return copied;
}

bool FileUtilities::Chmod(const wxString& path, int mode, bool keepCurrent)
{
    if (chmod(path.fn_str(), static_cast<mode_t>(mode & 0xffff)) != 0)
    {
        wxLogSysError(_("Failed to set file permission for %s"), path);
        return false;
    }
    return true;
}

// Searches the folder and everything below it for files with exactly this name. True means that at
// least one was changed, not that all were.
bool FileUtilities::FindAndChmod(const wxString& folder, const wxString& name, int mode,
                                 bool keepCurrent)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, kAllEntries);
    bool any = false;
    for (const wxString& file : files)
    {
        if (wxFileName(file).GetFullName() == name && wxFileExists(file) &&
            Chmod(file, mode, keepCurrent))
            any = true;
    }
    return any;
}

int FileUtilities::GetFileMode(const wxString& path)
{
    struct stat st;
    if (!path.empty() && stat(path.fn_str(), &st) == 0)
        return st.st_mode & 0xffff;
    // For an empty path or a file that cannot be examined, this is the mode a new file would get:
    // with a mask of 022, 0666 becomes 0644.
    return 0666 & ~CurrentUmask();
}

bool FileUtilities::IsReadOnly(const wxString& path)
{
    // A file that does not exist is not read-only, so callers can go on to create it.
    return wxFileExists(path) && access(path.fn_str(), W_OK) != 0;
}

wxString FileUtilities::FollowLinks(const wxString& path)
{
    // As many links in a row as the system itself follows.
    const int maxLinks = 40;
    wxString current = path;
    for (int link = 0; link < maxLinks; ++link)
    {
        struct stat st;
        // Stops at the first thing that is no link, including a name that does not exist. For a
        // link leading nowhere the result is therefore the file that writing through it would
        // create.
        if (lstat(current.fn_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // Some file systems report a size of 0 for a link, in which case PATH_MAX is used. The
        // extra byte lets the next test tell a text that fits from one that was cut off.
        std::vector<char> bytes(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t length = readlink(current.fn_str(), bytes.data(), bytes.size());
        if (length <= 0 || static_cast<size_t>(length) >= bytes.size())
            return current;
        const wxString leadsTo(bytes.data(), wxConvFile, static_cast<size_t>(length));
        const wxString folder = wxPathOnly(current);
        // A relative link counts from the folder that holds it: "/a/b" leading to "../c" becomes
        // "/a/../c". The dots are left for the system to resolve.
        current = leadsTo.StartsWith("/") || folder.empty() ? leadsTo : folder + "/" + leadsTo;
    }
    // After 40 links in a row, most likely a circle, the path is given back as it came.
    return path;
}

bool FileUtilities::SafelyCreateFile(wxFile** file, const wxString& path, wxWindow* parent,
                                     const wxString& message, const wxString& caption)
{
    return SafelyCreate(file, path, parent, message, caption,
                        [](const wxString& p) { return new wxFile(p, wxFile::write); });
}

bool FileUtilities::SafelyCreateFile(wxFFile** file, const wxString& path, wxWindow* parent,
                                     const wxString& message, const wxString& caption)
{
    return SafelyCreate(file, path, parent, message, caption,
                        [](const wxString& p) { return new wxFFile(p, "w"); });
}

bool FileUtilities::SafelyCreateFileOutputStream(wxFileOutputStream** stream,
                                                 const wxString& path, wxWindow* parent,
                                                 const wxString& message,
                                                 const wxString& caption)
{
    return SafelyCreate(stream, path, parent, message, caption, [](const wxString& p) {
        // The wxWidgets message is silenced because SafelyCreate tells the user about the failure
        // in its own question.
        wxLogNull quiet;
        return new wxFileOutputStream(p);
    });
}

bool FileUtilities::SafelyCopyFile(const wxString& source, const wxString& target,
                                   const wxString& backup, bool keepBackup, wxWindow* parent)
{
    if (!backup.empty() && wxFileExists(backup))
        wxRemoveFile(backup);
    if (keepBackup)
    {
        // Read from left to right: the copy is made only if the target exists and renaming it
        // failed, and the target is removed only if that copy succeeded.
        if (wxFileExists(target) && rename(target.fn_str(), backup.fn_str()) != 0 &&
            CopyFile(target, backup, COPY_REPLACE))
            wxRemoveFile(target);
    }
    else if (wxFileExists(target))
    {
        wxRemoveFile(target);
    }
    if (rename(source.fn_str(), target.fn_str()) == 0)
        return true;
    while (!CopyFile(source, target, COPY_REPLACE))
    {
        if (!AskRetry(_("Sorry, could not write to %s.\nTry again?"), target, _("File Saving"),
                      parent))
            return false;
    }
    // Reached only after a complete copy. When the user gives up, the function returns earlier and
    // the source is still there.
    wxRemoveFile(source);
    return true;
}

// Copies exactly `count` bytes in pieces of at most 1024: 2500 bytes go as 1024, 1024 and 452. A
// count of 0 or less copies nothing and gives true.
bool FileUtilities::BufferedCopy(wxInputStream& in, wxOutputStream& out, wxFileOffset count)
{
    char buffer[1024];
    while (count > 0)
    {
        const size_t chunk = static_cast<size_t>(std::min<wxFileOffset>(count, sizeof buffer));
        const size_t got = in.Read(buffer, chunk).LastRead();
        // What was read is written before the short read is reported, so the output holds all the
        // data there was.
        if (got > 0 && out.Write(buffer, got).LastWrite() != got)
        {
            wxLogError(_("Could not write all the data being copied."));
            return false;
        }
        // A piece smaller than asked for means that the input has ended or failed. With 452 bytes
        // still due and 400 read, the message says 52.
        if (got < chunk)
        {
            wxLogError(_("The data being copied ended %lld bytes early."),
                       static_cast<long long>(count - got));
            return false;
        }
        count -= got;
    }
    return true;
}

bool FileUtilities::BufferedCopy(wxInputStream& in, wxOutputStream& out)
{
    char buffer[1024];
    for (;;)
    {
        const size_t got = in.Read(buffer, sizeof buffer).LastRead();
        if (got > 0 && out.Write(buffer, got).LastWrite() != got)
        {
            wxLogError(_("Could not write all the data being copied."));
            return false;
        }
        // Tested after the write, because the read that meets the end may also have delivered the
        // last bytes. An empty read from a stream that is still good ends the copy as well, which
        // keeps the loop from running forever.
        if (in.GetLastError() == wxSTREAM_EOF || (got == 0 && in.IsOk()))
            return true;
        if (!in.IsOk())
        {
            wxLogError(_("The data being copied could not be read."));
            return false;
        }
    }
}

bool FileUtilities::CopyStreamToFile(wxInputStream& in, const wxString& path, wxFileOffset count)
{
    wxFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    const bool copied = BufferedCopy(in, out, count);
    // Close stands first so that it runs even after a failed copy; its result counts because
    // buffered data may fail to reach the disk only then.
    return out.Close() && copied;
}

bool FileUtilities::CopyFileToStream(wxOutputStream& out, const wxString& path)
{
    wxFileOffset length;
    {
        wxFile file(path);
        if (!file.IsOpened())
            return false;
        length = file.Length();
    }
    wxFileInputStream in(path);
    if (!in.IsOk())
        return false;
    // The length was measured beforehand, so a file that shrinks meanwhile is reported as a
    // failure, and bytes added to it are not copied.
    return BufferedCopy(in, out, length);
}

bool FileUtilities::ExploreFolder(const wxString& path)
{
    return wxLaunchDefaultApplication(path);
}

// Drops unwanted characters without putting anything in their place: "Hall (1st).jpg" without
// spaces becomes "Hall1st.jpg". Different names can thus become the same, and one made up of
// dropped characters becomes empty.
wxString FileUtilities::MakeValidFilename(const wxString& name, bool allowSpaces)
{
    static const wxString removed = "\\/\"',()*?%$!{}[]+~#:;@<>|&^`";
    wxString result;
    for (wxUniChar c : name)
    {
        if (removed.Find(c) == wxNOT_FOUND && (allowSpaces || c != ' '))
            result += c;
    }
    return result;
}

wxString FileUtilities::MakeAbsolute(const wxString& path, const wxString& base)
{
    const wxString result = ReplaceBackslashes(path);
    if (result.empty() || IsAbsolutePath(result))
        return result;
    // For example, "img\a.png" with the base "/tour" gives "/tour/img/a.png". An empty path has
    // already been returned as empty, so it does not turn into the base folder.
    return base + "/" + result;
}

wxString FileUtilities::MakeRelative(const wxString& path, const wxString& base)
{
    if (path.empty())
        return path;
    const wxString normal = ReplaceBackslashes(path);
    if (!IsAbsolutePath(normal))
        return normal;
    const wxString normalBase = ReplaceBackslashes(base);
    if (normalBase.length() < normal.length() && normal.StartsWith(normalBase))
    {
        wxString rest = normal.Mid(normalBase.length());
        if (rest.StartsWith("/"))
            rest.Remove(0, 1);
        return rest;
    }
    return normal;
}

bool FileUtilities::IsAbsolutePath(const wxString& path)
{
    if (path.empty())
        return false;
    wxString copy = path;
    // Lets Windows paths count as absolute: "C:\tour" becomes "/\tour" and then "//tour", which
    // starts with a slash. Only the copy is changed.
    if (copy.length() >= 2 && copy[1] == ':')
        copy.replace(0, 2, "/");
    return wxIsAbsolutePath(ReplaceBackslashes(copy));
}

// Puts the separator in only when neither side brings one. `first` must not be empty, since its
// last character is read.
wxString FileUtilities::AppendPaths(const wxString& first, const wxString& second,
                                    const wxString& separator)
{
    if (IsSeparator(first.Last()) || (!second.empty() && IsSeparator(second[0])))
        return first + second;
    return first + separator + second;
}

bool FileUtilities::RemoveTrailingSeparator(wxString& path)
{
    // Removes one separator at most, so "/a//" becomes "/a/", and "/" becomes empty.
    if (!path.empty() && IsSeparator(path.Last()))
        path.RemoveLast();
    return true;
}

bool FileUtilities::SplitPath(const wxString& path, wxString* folder, wxString* name,
                              wxString* ext, wxPathFormat format)
{
    wxString extension;
    wxFileName::SplitPath(path, folder, name, &extension, format);
    if (ext)
    {
        // Text after a dot that holds a quote, a space or a hyphen is not taken for an extension:
        // "Mr. Smith" gives an empty one. `name` is not extended by the part left out.
        const bool odd = extension.find_first_of("\" -") != wxString::npos;
        *ext = odd ? wxString() : extension;
    }
    return true;
}

wxString FileUtilities::GetExtension(const wxString& path)
{
    wxString ext;
    wxFileName::SplitPath(path, nullptr, nullptr, &ext, wxPATH_NATIVE);
    return ext;
}

bool FileUtilities::HasExtension(const wxString& path, const wxString& ext)
{
    return GetExtension(path).Lower() == ext.Lower();
}

bool FileUtilities::StripExtension(wxString& path, const wxString& extensions)
{
    const wxString ext = GetExtension(path);
    if (ext.empty() || (!extensions.empty() && extensions.Find(ext) == wxNOT_FOUND))
        return false;
    // The extra 1 is the dot: "map.xml" has 7 characters, less 3 for "xml" and 1 for the dot
    // leaves "map".
    path.Truncate(path.length() - ext.length() - 1);
    return true;
}

void FileUtilities::EnsureExtension(wxString& path, const wxString& ext)
{
    if (path.empty())
        return;
    const wxString current = GetExtension(path).Lower();
    // The current extension is lowered before the comparison, so `ext` has to be in lower case and
    // without a dot. With "jpg", "a.JPG" stays as it is, "a.png" becomes "a.jpg" and "a" becomes
    // "a.jpg".
    if (current.empty() || current != ext)
    {
        StripExtension(path, wxEmptyString);
        path += "." + ext;
    }
}

wxString FileUtilities::GetDocumentDirectory()
{
    const wxString home = wxGetHomeDir();
    if (DirExists(home + "/My Documents"))
        return home + "/My Documents";
    const wxString documents = home + "/Documents";
    if (DirExists(documents) || wxMkdir(documents, 0777))
        return documents;
    // The home folder stands in when no documents folder exists and none can be made.
    return home;
}

wxString FileUtilities::GetDownloadDirectory()
{
    return GetDocumentDirectory();
}

wxString FileUtilities::GetUserAppDataDirectory(const wxString& name)
{
    wxString base;
    // A relative value in the variable is ignored, as the XDG base directory rules ask, and the
    // usual folder in the home is used.
    if (!wxGetEnv("XDG_CONFIG_HOME", &base) || !wxIsAbsolutePath(base))
        base = wxGetHomeDir() + "/.config";
    const wxString folder = base + "/" + name;
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    return folder;
}

wxString FileUtilities::GetUserDataHome()
{
    wxString base;
    if (!wxGetEnv("XDG_DATA_HOME", &base) || !wxIsAbsolutePath(base))
        base = wxGetHomeDir() + "/.local/share";
    // Gives the path without creating the folder, unlike GetUserAppDataDirectory.
    return base;
}

wxString FileUtilities::GetTempDirectory()
{
    wxString folder;
    if (wxGetEnv("TMP", &folder) && !folder.empty())
        return folder;
    if (wxGetEnv("TEMP", &folder) && !folder.empty())
        return folder;
    return "/tmp";
}

bool FileUtilities::DirExists(const wxString& path)
{
    // True for a file as well as for a folder, so it tells whether something is there and not that
    // it can be opened as a folder.
    return wxDirExists(path) || wxFileExists(path);
}

bool FileUtilities::DriveExists(const wxString& path)
{
    return wxDirExists(path);
}

bool FileUtilities::GetAvailableDrives(wxArrayString& paths, wxArrayString& names, bool skipRoot)
{
    // The file system has a single root here.
    if (!skipRoot)
    {
        paths.Add("/");
        names.Add("/");
    }
    return true;
}

bool FileUtilities::GetVolumeFromFilename(const wxString& filename, wxString& volume)
{
    wxArrayString paths;
    wxArrayString names;
    GetAvailableDrives(paths, names, false);
    bool chosen = false;
    for (const wxString& drive : paths)
    {
        if (drive != "/" && filename.StartsWith(drive) &&
            (!chosen || drive.length() > volume.length()))
        {
            volume = drive;
            chosen = true;
        }
    }
    return !volume.empty();
}

bool FileUtilities::SplitVolume(const wxString& filename, wxString& rest, wxString& volume)
{
    if (!GetVolumeFromFilename(filename, volume))
        return false;
    rest = filename.Mid(volume.length());
    if (rest.StartsWith("/"))
        rest.Remove(0, 1);
    return true;
}

// Swaps the start of an absolute path for another one and tells whether the result exists.
// "/media/a/x.jpg" with the old volume "/media/a" and the new one "/media/b" gives
// "/media/b/x.jpg". The old volume is compared without regard to case and must be longer than one
// character. `newFilename` is set even when nothing exists there.
bool FileUtilities::GetFilenameSubstitutingVolume(const wxString& filename, wxString& newFilename,
                                                  const wxString& newVolume,
                                                  const wxString& oldVolume, bool isFile)
{
    if (filename.empty() || !IsAbsolutePath(filename) || newVolume.empty() ||
        oldVolume.length() <= 1)
        return false;
    if (filename.length() < oldVolume.length() ||
        !filename.Left(oldVolume.length()).IsSameAs(oldVolume, false))
        return false;
    wxString rest = filename.Mid(oldVolume.length());
    if (!rest.empty() && IsSeparator(rest[0]))
        rest.Remove(0, 1);
    newFilename = ReplaceBackslashes(AppendPaths(newVolume, rest, "/"));
    return isFile ? wxFileExists(newFilename) : wxDirExists(newFilename);
}

void FileUtilities::FileHistoryLoadWithVolumeSubstitution(wxFileHistory& history,
                                                          wxConfigBase& config,
                                                          const wxString& newVolume,
                                                          const wxString& oldVolume)
{
    std::vector<wxString> found;
    for (int n = 1; n <= history.GetMaxFiles(); ++n)
    {
        const wxString key = wxString::Format("file%d", n);
        wxString value;
        // The entries are numbered from 1 without gaps, so the first missing or empty one ends the
        // list.
        if (!config.Read(key, &value) || value.empty())
            break;
        if (wxFileExists(value))
        {
            found.push_back(value);
            continue;
        }
        wxString moved;
        // A file that is gone is looked for on the new volume. If it is there, the stored entry is
        // corrected too; otherwise the file is left out of the history while its entry stays in
        // the configuration.
        if (GetFilenameSubstitutingVolume(value, moved, newVolume, oldVolume, true))
        {
            found.push_back(moved);
            config.Write(key, moved);
        }
    }
    // AddFileToHistory puts a file at the top, so the list is added backwards to leave "file1"
    // first.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        history.AddFileToHistory(*it);
}

wxString FileUtilities::FindInPath(const wxString& program)
{
    wxPathList list;
    list.AddEnvList("PATH");
    return list.FindAbsoluteValidPath(program);
}

wxArrayString FileUtilities::SplitCommand(const wxString& command)
{
    wxArrayString words;
    const size_t length = command.length();
    size_t i = 0;
    while (i < length)
    {
        while (i < length && wxIsspace(command[i]))
            ++i;
        if (i >= length)
            break;
        wxUniChar quote = 0;
        // A quote counts only at the start of a word; inside one it is an ordinary character. The
        // quote itself is skipped and does not become part of the word.
        if (command[i] == '\'' || command[i] == '"')
            quote = command[i++];
        wxString word;
        while (i < length)
        {
            const wxUniChar c = command[i];
            if (c == '\\')
            {
                if (i + 1 >= length)
                    return words; // a lone backslash at the end drops the word in progress
                // The character after a backslash is taken as it is, inside quotes too, so an
                // escaped quote or space does not end the word.
                word += command[i + 1];
                i += 2;
                continue;
            }
            ++i;
            // A quoted word ends at the same kind of quote, any other at white space. If the
            // closing quote is missing, the word runs to the end of the command.
            if (quote ? c == quote : wxIsspace(c))
                break;
            word += c;
        }
        // Also reached with an empty word, so a pair of quotes with nothing between them passes on
        // an empty argument.
        words.Add(word);
    }
    return words;
}

wxString FileUtilities::FindHtmlEncoding(const wxString& path)
{
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path, "r"))
            return wxString();
    }
    // Only the first 400 bytes are searched, so a declaration further down is not found and gives
    // an empty result.
    char head[400];
    const size_t got = file.Read(head, sizeof head);
    // ISO 8859-1 gives a character to every byte, so the text can be searched before its real
    // encoding is known.
    const wxString text(head, wxConvISO8859_1, got);
    const int at = text.Find("charset=");
    if (at == wxNOT_FOUND)
        return wxString();
    // 8 is the length of "charset=". From `charset=utf-8">` the rest starts at "utf-8", and the
    // quote that follows ends the name.
    const wxString rest = text.Mid(at + 8);
    const size_t end = rest.find_first_of("\" ;");
    return end == wxString::npos ? rest : rest.Left(end);
}
