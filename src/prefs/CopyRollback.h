#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

class AtomicFileOutputStream;

// What a folder copy changed in the folder it copied into, so that a copy not wanted after
// all is taken back whole: the folders and files it made go, and the files it replaced get
// their old contents, mode and group back. Until then each replaced file's old contents
// wait beside it as a locked ".<name>.qmcopy-XXXXXX" temporary, which a file copy's
// clean-up leaves alone; they go with this object when the copy stands.
class CopyRollback
{
public:
    CopyRollback();
    ~CopyRollback();
    CopyRollback(const CopyRollback&) = delete;
    CopyRollback& operator=(const CopyRollback&) = delete;

    // A folder or file that the copy made where none was.
    void Made(const wxString& path);
    // Keeps the contents of the file at `path` that the copy is about to replace. False,
    // errno holding why, when they cannot be kept: the file must then stay as it is.
    bool Keep(const wxString& path);
    // Takes the copy back, the newest change first. False when some change could not be
    // undone, which the log names.
    bool Undo();

private:
    struct Change
    {
        wxString m_strPath;
        std::unique_ptr<AtomicFileOutputStream> m_pOld; // none for a folder or file made
    };
    std::vector<Change> m_changes;
};
