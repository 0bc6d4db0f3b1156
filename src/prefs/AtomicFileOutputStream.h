#pragma once

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

// Writes a file under a temporary name beside it; Commit flushes it to disk, renames it over
// the target in one step and flushes the folder. Whenever the process dies, the target is
// the old file whole or the new one whole. The temporary file is ".<name>.XXXXXX"; those
// of the same target that an interrupted save left behind go when the next save starts.
class AtomicFileOutputStream : public wxOutputStream
{
public:
    enum class Access
    {
        Keep,     // a replaced file keeps its permissions, a new one follows the umask
        OwnerOnly // read and write for the owner alone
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

    explicit AtomicFileOutputStream(const wxString& target, Access access = Access::Keep);
    ~AtomicFileOutputStream() override;

    bool IsOk() const override;
    bool IsSeekable() const override { return true; }
    wxFileOffset GetLength() const override;

    // False when any step fails; the target is then untouched and the temporary file gone.
    bool Commit();
    void Discard();

    static void SetStepHook(StepHook hook);

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    void RemoveStaleTemporaries() const;
    bool CreateTemporary(Access access);

    wxString m_strTarget;
    wxString m_strTemp;
    wxFile m_file;
};
