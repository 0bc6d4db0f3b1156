#pragma once

#include <wx/string.h>

#include <vector>

// What a folder copy changed in the folder it copied into, so that a copy not wanted after
// all is taken back whole: the folders and files it made go, and the files it replaced come
// back with their mode and group.
//
// A file about to be replaced first gets a spare beside it, ".<name>.qmkept-XXXXXX": a
// second name for it (a hard link), or a copy where the file system has no links. Its own
// name then holds a whole file at every moment, the old one or its replacement, renamed
// over it once flushed; so a spare is never the only copy of anything, nothing stays open,
// and a crash leaves at worst spares, which the next folder copy into that folder removes.
// Undo renames each spare back over its file; when the copy stands, the spares go with
// this object.
class CopyRollback
{
public:
    CopyRollback();
    ~CopyRollback();
    CopyRollback(const CopyRollback&) = delete;
    CopyRollback& operator=(const CopyRollback&) = delete;

    // A folder or file that the copy made where none was.
    void Made(const wxString& path);
    // Keeps the file at `path` that the copy is about to replace. False, errno holding why,
    // when it cannot be kept: the file must then stay as it is.
    bool Keep(const wxString& path);
    // Takes the copy back, the newest change first. False when some change could not be
    // undone, which the log names.
    bool Undo();

private:
    struct Change
    {
        wxString m_strPath;
        wxString m_strSpare; // empty for a folder or file made
    };
    std::vector<Change> m_changes;
};
