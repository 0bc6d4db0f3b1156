#pragma once

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/string.h>

class AtomicFileOutputStream;
class CopyRollback;
class wxConfigBase;
class wxFFile;
class wxFile;
class wxFileHistory;
class wxFileOutputStream;
class wxInputStream;
class wxOutputStream;
class wxWindow;

// Static helpers for files, folder trees and paths. Failures come back as false results
// with a line in the log; only the Safely... operations ask the user.
class FileUtilities
{
public:
    FileUtilities() = delete;

    // Copy flags of CopyFile.
    enum
    {
        COPY_REPLACE = 1 // replace an existing target
    };

    // Files and folder trees.
    // A new file gets 0666 less the umask, whatever the source's mode; a file replaced
    // keeps its mode and group, and is replaced only once the copy is whole and flushed.
    // False, errno holding why, when the copy failed; no part of it stays.
    static bool CopyFile(const wxString& source, const wxString& target, int flags);
    // Writes the bytes of the file `source` to `out`; 0, or the system's error number of
    // the read or write that failed.
    static int CopyFileInto(const wxString& source, AtomicFileOutputStream& out);
    // Copies a folder tree, replacing files of the same names; the temporaries of writes
    // in progress or cut short stay behind. Each folder it writes into is first rid of
    // what cut-short copies left there. False when anything failed, errno then holding
    // the first failure's reason. `rollback`, when given, learns what the copy changes, so
    // that it can be taken back whole.
    static bool CopyDirectory(wxString source, wxString target, CopyRollback* rollback = nullptr);
    static bool CopyDir(const wxString& source, const wxString& target, bool onlyMissing,
                        const wxString& pattern, int dirFlags);
    static bool MoveDirectory(wxString source, wxString target);
    static bool RemoveDirectory(const wxString& folder);
    static bool RemoveDirRecursively(const wxString& folder);
    static bool RemDirRF(wxString folder);
    static bool MkDirRecursively(const wxString& path);
    static bool IsDirEmpty(const wxString& folder);
    static bool FilesEqual(const wxString& first, const wxString& second);
    static bool RenameOrCopyFile(const wxString& from, const wxString& to);
    // Copies `source` to `target` unless a file is there already, which stays as it is.
    // A failed copy is a warning in the log, not an error (a read-only folder); true when
    // the target is there.
    static bool CopyIfMissing(const wxString& source, const wxString& target);
    static bool Chmod(const wxString& path, int mode, bool keepCurrent);
    static bool FindAndChmod(const wxString& folder, const wxString& name, int mode,
                             bool keepCurrent);
    static int GetFileMode(const wxString& path);
    static bool IsReadOnly(const wxString& path);
    // The path that a file operation on `path` reaches: a symbolic link (and a link to a
    // link) in its last part followed, so what was a link is no more. A path that is no
    // link, or whose links go round in a loop, comes back as it is.
    static wxString FollowLinks(const wxString& path);

    // Open a file for writing, asking the user to retry while that fails. The caller owns
    // the object; it is null when the user gave up.
    static bool SafelyCreateFile(wxFile** file, const wxString& path, wxWindow* parent = nullptr,
                                 const wxString& message = wxEmptyString,
                                 const wxString& caption = wxEmptyString);
    static bool SafelyCreateFile(wxFFile** file, const wxString& path, wxWindow* parent = nullptr,
                                 const wxString& message = wxEmptyString,
                                 const wxString& caption = wxEmptyString);
    static bool SafelyCreateFileOutputStream(wxFileOutputStream** stream, const wxString& path,
                                             wxWindow* parent = nullptr,
                                             const wxString& message = wxEmptyString,
                                             const wxString& caption = wxEmptyString);
    // Moves a freshly written file over its target, optionally keeping the old target.
    static bool SafelyCopyFile(const wxString& source, const wxString& target,
                               const wxString& backup, bool keepBackup,
                               wxWindow* parent = nullptr);

    // Streams. Each copy fails when a read fails or a write comes out short.
    static bool BufferedCopy(wxInputStream& in, wxOutputStream& out, wxFileOffset count);
    static bool BufferedCopy(wxInputStream& in, wxOutputStream& out);
    static bool CopyStreamToFile(wxInputStream& in, const wxString& path, wxFileOffset count);
    static bool CopyFileToStream(wxOutputStream& out, const wxString& path);

    static bool ExploreFolder(const wxString& path);

    // Paths and names.
    static wxString MakeValidFilename(const wxString& name, bool allowSpaces);
    static wxString MakeAbsolute(const wxString& path, const wxString& base);
    static wxString MakeRelative(const wxString& path, const wxString& base);
    static bool IsAbsolutePath(const wxString& path);
    static wxString AppendPaths(const wxString& first, const wxString& second,
                                const wxString& separator);
    static bool RemoveTrailingSeparator(wxString& path);
    static bool SplitPath(const wxString& path, wxString* folder, wxString* name, wxString* ext,
                          wxPathFormat format = wxPATH_NATIVE);
    static wxString GetExtension(const wxString& path);
    static bool HasExtension(const wxString& path, const wxString& ext);
    static bool StripExtension(wxString& path, const wxString& extensions);
    static void EnsureExtension(wxString& path, const wxString& ext);

    // Standard folders.
    static wxString GetDocumentDirectory();
    static wxString GetDownloadDirectory();
    // The per-user folder `name` under the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config), created when missing.
    static wxString GetUserAppDataDirectory(const wxString& name);
    // The user's data folder: $XDG_DATA_HOME, else ~/.local/share; not created here.
    static wxString GetUserDataHome();
    static wxString GetTempDirectory();
    static bool DirExists(const wxString& path);
    static bool DriveExists(const wxString& path);

    // Volumes.
    static bool GetAvailableDrives(wxArrayString& paths, wxArrayString& names, bool skipRoot);
    static bool GetVolumeFromFilename(const wxString& filename, wxString& volume);
    static bool SplitVolume(const wxString& filename, wxString& rest, wxString& volume);
    static bool GetFilenameSubstitutingVolume(const wxString& filename, wxString& newFilename,
                                              const wxString& newVolume,
                                              const wxString& oldVolume, bool isFile);
    static void FileHistoryLoadWithVolumeSubstitution(wxFileHistory& history,
                                                      wxConfigBase& config,
                                                      const wxString& newVolume,
                                                      const wxString& oldVolume);

    static wxString FindInPath(const wxString& program);
    static wxArrayString SplitCommand(const wxString& command);
    static wxString FindHtmlEncoding(const wxString& path);
};
