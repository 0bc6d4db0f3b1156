#pragma once

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

// Writes a file under a temporary name beside it; Commit flushes it to disk, renames it over
// the target in one step and flushes the folder. Whenever the process dies, the target is
// the old file whole or the new one whole. A target that is a symbolic link is written
// where the link leads, so the link stays; links in a loop (ELOOP) are refused, as writing
// them in place would be, and so is a read-only file (EACCES) that a save would replace.
// The temporary file is ".<name>.qmsave-XXXXXX" (".qmcopy-" in place of ".qmsave-" for a
// file copy), the name cut where the whole would be too long, locked while a stream writes
// it; unlocked ones of the same target and use, which an interrupted write left behind, go
// when the next one starts, or when a folder copy tidies their folder.
class AtomicFileOutputStream : public wxOutputStream
{
public:
    enum class Access
    {
        Keep,     // a replaced file keeps its permissions and group, a new one follows the umask
        OwnerOnly // read and write for the owner alone
    };

    // What the file is written for, which names its temporary.
    enum class Use
    {
        Save,
        Copy
    };

    // Whether the stream first removes what cut-short writes of its target left, or its
    // caller already tidied the whole folder (RemoveCopyLeftovers), as a folder copy does
    // once for all the files it writes there.
    enum class Tidy
    {
        Target,
        FolderDone
    };

    // The points a commit passes, so a test can stop the process at each.
    enum class Step
    {
        Written,
        Synced,
        Renamed,
        FolderSynced
    };
    using StepHook = void (*)(Step);

    explicit AtomicFileOutputStream(const wxString& target, Access access = Access::Keep,
                                    Use use = Use::Save, Tidy tidy = Tidy::Target);
    ~AtomicFileOutputStream() override;

    bool IsOk() const override;
    bool IsSeekable() const override { return true; }
    wxFileOffset GetLength() const override;

    // False when a step up to the rename fails; the target is then untouched and the
    // temporary file gone. Once renamed the file is saved: a folder that cannot be flushed
    // after that is only logged.
    bool Commit();
    void Discard();
    // The system's error number of the first step that failed; 0 while none did.
    int GetSystemError() const { return m_nSystemError; }

    // While one lives, files written under its folder are not flushed to disk (the steps
    // Synced and FolderSynced are not passed): a scratch folder that is thrown away, where
    // a crash may lose what it likes. The rename still makes each file appear whole.
    class UnflushedFolder
    {
    public:
        explicit UnflushedFolder(const wxString& folder);
        ~UnflushedFolder();
        UnflushedFolder(const UnflushedFolder&) = delete;
        UnflushedFolder& operator=(const UnflushedFolder&) = delete;

    private:
        wxString m_strFolder; // with a trailing "/"
    };

    static void SetStepHook(StepHook hook);
    // Whether the file at `path` may not be replaced: its permission bits let no one write
    // it, so the superuser is held to them too, or the system refuses this process writing
    // it. A path with no file is not read-only.
    static bool IsReadOnly(const wxString& path);
    // Whether `name` (no folder) has the form of a temporary of either use, or of a spare
    // that a folder copy keeps (CopyRollback): never a file of its own.
    static bool IsTemporaryName(const wxString& name);
    // A name beside `target` for a spare of it, ".<name>.qmkept-XXXXXX", picked at random:
    // the caller makes the file with a call that fails where the name is taken.
    static wxString SpareName(const wxString& target);
    // Removes from `folder` what folder copies cut short left there: temporaries of copies
    // that no one holds, and spares, which are never the only copy of anything.
    static void RemoveCopyLeftovers(const wxString& folder);

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    // Refuses a target that a rename would replace against what it is: a link in a loop
    // would become a plain file, a read-only file a writable one.
    bool MayReplaceTarget(Use use);
    void RemoveStaleTemporaries() const;
    bool CreateTemporary(Access access);
    // Notes `error` (errno) as the reason of the failed step, logs it and drops the
    // temporary file; false.
    bool Fail(int error, const char* what);

    wxString m_strTarget; // where the data goes: the file any link leads to
    wxString m_strTempPrefix; // ".<name>.qmsave-" or ".<name>.qmcopy-"
    wxString m_strTemp;
    wxFile m_file;
    int m_nSystemError = 0;
    bool m_bFlush = true;
};
