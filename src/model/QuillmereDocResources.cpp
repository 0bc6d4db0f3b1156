// The project folder: its fixed sub-folders, resources copied in, pictures loaded from it
// and files that nothing references any more removed.
#include "model/QuillmereDoc.h"

#include "actions/CLinkURLBehavior.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CreateBestFitBitmap.h"
#include "model/PictureLoader.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishSettingModel.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <memory>
#include <set>

namespace
{
// Looks after the files in a project's folder: makes the sub-folders, copies resources in, loads
// pictures and deletes what is no longer named. The project names its files relative to that
// folder, and ResolvePath turns such a name into a full path just before the disk is touched.
// InitRelativePath has to run before CreateProjectDir and InitDefaultImage, which build on the
// sub-folder names it sets. CollectNamedFiles supplies both MissingFiles, which only reports, and
// Optimize, which deletes files that are not on its keep list.
const char* const kMenuMovie = "MacMenu.swf";

bool CopyReplacing(const wxString& source, const wxString& target)
{
    if (FileUtilities::CopyFile(source, target, FileUtilities::COPY_REPLACE))
        return true;
    wxLogError(_("Failed to Copy the file %s"), source);
    return false;
}

void ShowImageFailure(const wxString& path)
{
    wxGPMessageBox(wxString::Format(_("Failed to open the image file %s"), path),
                   _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION);
}

// Copies one of the program's default files into a folder of the project unless a file
// of its name is there already: an open writes nothing into a project that has them all,
// and a user's own file of that name stays. True when the project has the file.
bool CopyDefaultFile(const wxString& folder, const wxString& source)
{
    const wxString target = folder + wxFileName(source).GetFullName();
    if (wxFileExists(target))
        return true;
    // A missing default is passed over without a message; only a picture that fails to load is
    // shown to the user.
    if (!wxFileExists(source))
        return false;
    // The menu movie passes this check too, since ImageIsOk accepts extensions it does not know.
    if (!QuillmereDoc::ImageIsOk(source))
    {
        ShowImageFailure(source);
        return false;
    }
    return FileUtilities::CopyIfMissing(source, target);
}
} // namespace

void QuillmereDoc::InitRelativePath()
{
    // Each sub-folder ends in a slash because file names are appended to it directly, as in
    // "Scene/" + "a.jpg".
    m_strMainWindowDir = "Window/MainWindow/";
    m_strLoadingWindowDir = "Window/LoadingWindow/";
    m_strPopupWindowDir = "Window/PopupWindow/";
    m_strSceneDir = "Scene/";
    m_strSceneHotspotDir = "Scene/Hotspot/";
    m_strMapDir = "Map/";
    m_strMapHotspotDir = "Map/Hotspot/";
    m_strMapRadarDir = "Map/Radar/";
    m_strVideoDir = "Video/";
    m_strSoundDir = "Sound/";
    m_nEditStatus = EDIT_MAIN_WINDOW;
    m_nPreEditStatus = EDIT_MAIN_WINDOW;
}

bool QuillmereDoc::CreateProjectDir()
{
    if (m_strProjectDir.empty())
        return false;
    // Only the last level is made here, so the folder that holds the project must already exist.
    if (!wxDirExists(m_strProjectDir) && !wxFileName::Mkdir(m_strProjectDir, 0777))
        return false;
    if (!wxDirExists(m_strProjectDir))
        return false;
    // "Map/" is not in the list: it comes into being as the parent of "Map/Hotspot/", through
    // wxPATH_MKDIR_FULL. That flag also lets folders that already exist pass without an error.
    for (const wxString* dir : {&m_strMainWindowDir, &m_strLoadingWindowDir, &m_strPopupWindowDir,
                                &m_strSceneDir, &m_strSceneHotspotDir, &m_strMapHotspotDir,
                                &m_strMapRadarDir, &m_strVideoDir, &m_strSoundDir})
        wxFileName::Mkdir(ResolvePath(*dir), 0777, wxPATH_MKDIR_FULL);
    return true;
}

wxString QuillmereDoc::ResolvePath(const wxString& path) const
{
    // An empty path stays empty; joined, it would name the project folder itself. With the project
    // in "/w/P", "Scene/a.jpg" becomes "/w/P/Scene/a.jpg", while an absolute path comes back
    // unchanged.
    if (path.empty() || wxFileName(path).IsAbsolute())
        return path;
    return m_strProjectDir + "/" + path;
}

// True means "no known picture that fails to load", not "is a picture": sounds, movies and files
// without an extension pass unread.
bool QuillmereDoc::ImageIsOk(const wxString& path)
{
    const wxString ext = path.AfterLast('.');
    // AfterLast returns the whole string when there is no dot, so equality means there is no
    // extension.
    if (ext == path)
        return true;
    wxBitmapType type;
    if (ext.IsSameAs("jpeg", false) || ext.IsSameAs("jpg", false))
        type = wxBITMAP_TYPE_JPEG;
    else if (ext.IsSameAs("gif", false))
        type = wxBITMAP_TYPE_GIF;
    else if (ext.IsSameAs("png", false))
        type = wxBITMAP_TYPE_PNG;
    else if (ext.IsSameAs("bmp", false))
        type = wxBITMAP_TYPE_BMP;
    else
        return true;
    // The picture is loaded as the type its extension promises, and the result is thrown away
    // after the check.
    wxImage image;
    return PictureLoader::Load(path, image, type) == PictureLoader::Result::LOADED;
}

bool QuillmereDoc::CopyFileToDir(const wxString& dir, const wxString& file)
{
    const wxString source = ResolvePath(file);
    if (!ImageIsOk(source))
    {
        ShowImageFailure(file);
        return false;
    }
    if (!wxDirExists(m_strProjectDir))
        return false;
    // The file keeps its own name in the target folder and replaces one of that name.
    return CopyReplacing(source, ResolvePath(dir) + wxFileName(source).GetFullName());
}

// Unlike the single-file form, one bad file does not stop the rest: missing files are skipped
// silently and unreadable pictures are reported. True therefore means that the project folder
// exists, not that each file was copied.
bool QuillmereDoc::CopyFileToDir(const wxString& dir, const wxArrayString& files)
{
    if (!wxDirExists(m_strProjectDir))
        return false;
    for (const wxString& file : files)
    {
        const wxString source = ResolvePath(file);
        if (!wxFileExists(source))
            continue;
        if (!ImageIsOk(source))
        {
            ShowImageFailure(file);
            continue;
        }
        CopyReplacing(source, ResolvePath(dir) + wxFileName(source).GetFullName());
    }
    return true;
}

bool QuillmereDoc::CopyResToProject(const wxString& name)
{
    return CopyReplacing(Config::GetAppDir() + "resource/" + name,
                         ResolvePath(m_strMainWindowDir + name));
}

// Copies each entry's key, the source, to its value, the target; no archive is opened here. A
// failed copy does not end the loop: its source is noted in m_arrMissedFiles as the entry gives
// it, and the result is still true.
bool QuillmereDoc::ExtractZipFiles(wxHashMapString& files)
{
    if (!wxDirExists(m_strProjectDir))
        return false;
    for (const auto& entry : files)
    {
        if (!CopyReplacing(ResolvePath(entry.first), ResolvePath(entry.second)))
            m_arrMissedFiles.push_back(entry.first);
    }
    return true;
}

void QuillmereDoc::AddPublishWarning(const wxString& line)
{
    // A line already listed is dropped, so a warning raised many times appears once, at its first
    // place.
    if (m_arrPublishWarnings.Index(line) == wxNOT_FOUND)
        m_arrPublishWarnings.push_back(line);
}

bool QuillmereDoc::ReplaceFile(const wxString& target, const wxString& source)
{
    if (!wxDirExists(m_strProjectDir))
        return false;
    const wxString from = ResolvePath(source);
    // The source is tested first, so a missing one returns false before the target is touched.
    return wxFileExists(from) &&
           FileUtilities::CopyFile(from, ResolvePath(target), FileUtilities::COPY_REPLACE);
}

void QuillmereDoc::GetImage(const wxString& path, wxImage& image, bool busy)
{
    // On an early return `image` is left as the caller passed it. No result is returned, so the
    // caller has to check the image itself.
    if (path.empty() || !wxDirExists(m_strProjectDir))
        return;
    // Held by pointer because the busy cursor is optional; it lasts until the function returns.
    std::unique_ptr<wxBusyCursor> cursor;
    if (busy)
        cursor = std::make_unique<wxBusyCursor>();
    PictureLoader::Load(ResolvePath(path), image);
}

wxBitmap QuillmereDoc::GetImage(const wxString& path, unsigned long size)
{
    if (path.empty())
        return wxNullBitmap;
    if (!wxDirExists(m_strProjectDir))
        return wxBitmap();
    wxImage image;
    if (PictureLoader::Load(ResolvePath(path), image) != PictureLoader::Result::LOADED)
        return wxNullBitmap;
    // A size of 0 means the picture at its full size.
    if (size > 0)
        return CreateBestFitBitmap(image, size);
    return wxBitmap(image);
}

void QuillmereDoc::InitDefaultImage()
{
    if (!wxDirExists(m_strProjectDir))
        return;
    Config* config = Singleton<Config>::Get();
    const wxString appDir = Config::GetAppDir();
    const wxString menu = appDir + "Thumbnail_flash/" + kMenuMovie;
    // The setting holds the path relative to the project, and changes only when the project has
    // the movie.
    if (wxFileExists(menu) && CopyDefaultFile(ResolvePath(m_strMainWindowDir), menu))
        config->m_strUserPath[USER_PATH_FLASH_THUMBNAIL_MOVIE] = m_strMainWindowDir + kMenuMovie;

    struct DefaultPictures
    {
        const char* m_pszStem;
        const wxString* m_pDir;
        int m_nFirstEntry; // normal, over and down follow in that order
    };
    const DefaultPictures sets[] = {
        {"hotspot", &m_strSceneHotspotDir, USER_PATH_HOTSPOT_NORMAL},
        {"radar", &m_strMapRadarDir, USER_PATH_RADAR_NORMAL},
        {"button", &m_strMainWindowDir, USER_PATH_BUTTON_NORMAL},
    };
    for (const DefaultPictures& set : sets)
    {
        for (int i = 1; i <= 3; ++i)
        {
            const wxString name = wxString::Format("%s%d.png", set.m_pszStem, i);
            CopyDefaultFile(ResolvePath(*set.m_pDir), appDir + "resource/" + name);
            // The three entries of a set must stay consecutive in Config. For "hotspot", i = 2
            // gives "hotspot2.png" and the entry USER_PATH_HOTSPOT_NORMAL + 1, the "over" picture.
            config->m_strUserPath[set.m_nFirstEntry + i - 1] = *set.m_pDir + name;
        }
    }
}

// The list is raw: it may hold empty and repeated paths, which both callers filter out. A new
// field that names a file belongs here, or MissingFiles will not check it and Optimize will rely
// on its last guard alone.
void QuillmereDoc::CollectNamedFiles(wxArrayString& files)
{
    files.Add(m_pLoadingWindowModel->m_strWaitingImage);
    files.Add(m_pLoadingWindowModel->GetSWF());
    files.Add(m_pMainWindowModel->m_strBgImage);
    m_pMainWindowModel->m_pGraphDrawModel->Optimize(files);
    for (CScene* scene : m_pSceneSetModel->GetScenes())
    {
        files.Add(scene->m_strImage);
        files.Add(scene->m_strSound);
        scene->m_pGraphDrawModel->Optimize(files);
    }
    for (CMap* map : m_pMapSetModel->GetMaps())
    {
        files.Add(map->m_strImage);
        map->m_pGraphDrawModel->Optimize(files);
    }
    m_pGoogleMapModel->m_pGraphDrawModel->Optimize(files);
    for (CPopupWindowModel* window : m_pPopupWindowSetModel->m_arrPopupWindows)
    {
        files.Add(window->m_strBgImage);
        window->m_pGraphDrawModel->Optimize(files);
    }
}

wxArrayString QuillmereDoc::MissingFiles()
{
    wxArrayString named;
    CollectNamedFiles(named);
    wxArrayString missing;
    std::set<wxString> seen;
    // Silences the toolkit's own log messages until the function returns; the returned list
    // carries the result.
    wxLogNull quiet;
    for (const wxString& path : named)
    {
        // insert().second is false for a path already seen, so a picture shared by ten scenes is
        // tested and reported once.
        if (path.empty() || !seen.insert(path).second)
            continue;
        const wxString file = ResolvePath(path);
        // A picture must at least show a header the toolkit knows; other files only read.
        const bool picture = wxImage::FindHandler(wxFileName(file).GetExt(), wxBITMAP_TYPE_ANY);
        if (!wxFileName::IsFileReadable(file) || (picture && !wxImage::CanRead(file)))
            missing.Add(path);
    }
    return missing;
}

bool QuillmereDoc::Optimize()
{
    wxBusyCursor busy;
    wxArrayString keep;
    CollectNamedFiles(keep);
    // These two are added by hand because CollectNamedFiles does not add them itself.
    keep.Add(m_strMainWindowDir + kMenuMovie);
    keep.Add(m_pPublishSettingModel->NextTour->ProjectPage());

    // Last guard: no file that the project file (as Save writes it next) names is deleted,
    // whichever part of the project names it.
    wxArrayString texts;
    {
        const std::unique_ptr<wxXmlNode> root(BuildProjectRoot());
        CollectTexts(root.get(), texts);
    }
    for (const wxString& text : texts)
    {
        // Any text may be a path, so the disk decides: "Sound/a.mp3" is kept if that file exists,
        // while a plain title normally matches no file and drops out. Absolute paths are left out
        // because the deletion compares relative ones.
        if (!wxFileName(text).IsAbsolute() && wxFileExists(ResolvePath(text)))
            keep.Add(text);
    }

    wxArrayString reduced;
    std::set<wxString> seen;
    for (const wxString& path : keep)
    {
        if (!path.empty() && seen.insert(path).second)
        {
            wxLogDebug("%s", path);
            reduced.Add(path);
        }
    }
    // From here files are deleted for good, so the keep list must be complete by now.
    OptimizeProjectDirectory(m_strProjectDir, m_strProjectDir, reduced);
    return true;
}

bool QuillmereDoc::OptimizeProjectDirectory(const wxString& dir, const wxString& base,
                                            wxArrayString& keep)
{
    wxDir folder;
    if (!wxDirExists(dir) || !folder.Open(dir))
        return false;
    wxString name;
    wxArrayString subFolders;
    // Sub-folder names are gathered before the files are listed, because one wxDir runs one
    // enumeration at a time. Without wxDIR_HIDDEN, hidden folders and files are not listed and so
    // stay.
    for (bool more = folder.GetFirst(&name, "*", wxDIR_DIRS); more; more = folder.GetNext(&name))
        subFolders.Add(name);
    for (bool more = folder.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
         more = folder.GetNext(&name))
    {
        const wxString path = dir + "/" + name;
        wxFileName relative(path);
        relative.MakeRelativeTo(base);
        // With base "/w/P", "/w/P/Scene/a.jpg" is looked up as "Scene/a.jpg", with forward slashes
        // on every platform as the project writes them. The comparison is case-sensitive, so a
        // kept path must match the name on disk exactly.
        if (keep.Index(relative.GetFullPath(wxPATH_UNIX)) != wxNOT_FOUND)
            continue;
        wxLogMessage("%s RemoveFile", path);
        wxRemoveFile(path);
    }
    for (const wxString& sub : subFolders)
        OptimizeProjectDirectory(dir + "/" + sub, base, keep);
    return true;
}
