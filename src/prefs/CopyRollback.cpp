#include "prefs/CopyRollback.h"

#include "prefs/AtomicFileOutputStream.h"
#include "prefs/FileUtilities.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <unistd.h>

#include <cerrno>

CopyRollback::CopyRollback() = default;

// A copy that stands drops the old contents it kept.
CopyRollback::~CopyRollback() = default;

void CopyRollback::Made(const wxString& path)
{
    m_changes.push_back({path, nullptr});
}

bool CopyRollback::Keep(const wxString& path)
{
    // Written as a copy that replaces the file would be, only never renamed over it unless
    // the copy is taken back; it keeps the file's mode and group meanwhile.
    auto old = std::make_unique<AtomicFileOutputStream>(
        path, AtomicFileOutputStream::Access::Keep, AtomicFileOutputStream::Use::Copy,
        AtomicFileOutputStream::Tidy::FolderDone);
    const int error = old->IsOk() ? FileUtilities::CopyFileInto(path, *old)
                                  : old->GetSystemError();
    if (error != 0)
    {
        errno = error;
        return false;
    }
    m_changes.push_back({path, std::move(old)});
    return true;
}

bool CopyRollback::Undo()
{
    bool undone = true;
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
    {
        if (change->m_pOld)
        {
            undone = change->m_pOld->Commit() && undone;
            continue;
        }
        const wxString& path = change->m_strPath;
        const bool folder = wxDirExists(path);
        // A file whose copy failed was never made.
        if ((folder ? rmdir(path.fn_str()) : unlink(path.fn_str())) != 0 && errno != ENOENT)
        {
            wxLogSysError("Could not take back '%s'", path);
            undone = false;
        }
    }
    m_changes.clear();
    return undone;
}
