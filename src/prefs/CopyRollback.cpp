#include "prefs/CopyRollback.h"

#include "prefs/AtomicFileOutputStream.h"
#include "prefs/FileUtilities.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

CopyRollback::CopyRollback() = default;

// A copy that stands drops the spares it kept.
CopyRollback::~CopyRollback()
{
    for (const Change& change : m_changes)
    {
        if (!change.m_strSpare.empty())
            unlink(change.m_strSpare.fn_str());
    }
}

void CopyRollback::Made(const wxString& path)
{
    m_changes.push_back({path, wxString()});
}

bool CopyRollback::Keep(const wxString& path)
{
    struct stat st;
    if (stat(path.fn_str(), &st) != 0)
        return false;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const wxString spare = AtomicFileOutputStream::SpareName(path);
        if (link(path.fn_str(), spare.fn_str()) != 0)
        {
            if (errno == EEXIST)
                continue;
            // No hard links on this file system (FAT), or none more for this file: a copy,
            // whose group and mode come back with it.
            if (!FileUtilities::CopyFile(path, spare, 0))
            {
                if (errno == EEXIST)
                    continue;
                return false;
            }
            if (chown(spare.fn_str(), static_cast<uid_t>(-1), st.st_gid) != 0)
                wxLogDebug("The spare of '%s' could not keep its group", path);
            static_cast<void>(chmod(spare.fn_str(), st.st_mode & 07777));
        }
        m_changes.push_back({path, spare});
        return true;
    }
    errno = EEXIST;
    return false;
}

bool CopyRollback::Undo()
{
    bool undone = true;
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
    {
        const wxString& path = change->m_strPath;
        const wxString& spare = change->m_strSpare;
        if (!spare.empty())
        {
            if (rename(spare.fn_str(), path.fn_str()) != 0)
            {
                wxLogSysError("Could not give back '%s' from '%s'", path, spare);
                undone = false;
            }
            else
            {
                // A spare that is still a link to the file itself, never replaced, stays
                // after the rename.
                unlink(spare.fn_str());
            }
            continue;
        }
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
