/*
 * Keeps the pointer through which widgets reach the open project, and builds the language folders,
 * bitmaps and the main window's folder on top of the getters that the document supplies. The
 * result of making the language folders is kept for one project folder at a time.
 */
#include "model/ProjectContext.h"

#include "model/CWidget.h"
#include "model/Types.h"
#include "publish/PublishHelpers.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
ProjectContext* g_pCurrentContext = nullptr;
}

ProjectContext* ProjectContext::Current()
{
    return g_pCurrentContext;
}

void ProjectContext::SetCurrent(ProjectContext* context)
{
    g_pCurrentContext = context;
}

bool ProjectContext::PrepareLanguageFolders()
{
    // An empty project folder gives false and leaves the kept result alone.
    const wxString projectDir = GetProjectDir();
    if (projectDir.empty() || projectDir == m_strLanguageFoldersDir)
        return m_bLanguageFoldersReady && !projectDir.empty();
    m_strLanguageFoldersDir = projectDir;
    m_bLanguageFoldersReady = true;
    const wxString multiDir = projectDir + "/" + const_strMultiLng_Dir + "/";
    // The first folder that cannot be made ends the loop.
    for (int i = 0; i < CWidget::NUM_LANGUAGES && m_bLanguageFoldersReady; ++i)
    {
        const wxString folder = multiDir + MultiCount2String(i);
        if (wxDirExists(folder))
            continue;
        wxLogNull quiet;
        m_bLanguageFoldersReady = wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    }
    if (!m_bLanguageFoldersReady)
        wxLogWarning("The language folders could not be created in %s.", multiDir);
    return m_bLanguageFoldersReady;
}

wxBitmap ProjectContext::GetBitmap(const wxString& path)
{
    wxImage image;
    GetImage(path, image, false);
    // An empty path gives an invalid bitmap without a log entry.
    if (!path.empty() && !image.IsOk())
        wxLogMessage("Picture %s cannot be read.", path);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxString ProjectContext::GetMainWindowFolder() const
{
    wxString folder = GetProjectDir();
    if (folder.empty())
        return wxString();
    if (!wxFileName::IsPathSeparator(folder.Last()))
        folder += "/";
    folder += GetMainWindowDir();
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
        wxLogError("Cannot create the folder %s", folder);
    // The path comes back even when the folder could not be made.
    return folder;
}
