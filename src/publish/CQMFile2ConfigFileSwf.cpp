/*
 * Packs a finished Flash tour folder into one movie: it loads the player template, gives it the
 * loading variables and the window size, adds the tour's files one by one and saves the result.
 * The stone object gathers all of this, so saveSwfFile has to come last. Problems are shown or
 * logged on the spot, and the caller gets only 0 or -1.
 */
#include "publish/CQMFile2ConfigFile.h"

#include "model/CMainWindowModel.h"
#include "model/QuillmereDoc.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/swfStone/swfStone.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <map>

namespace
{
// The order in which the player reads its loading variables.
const char* const kParameterOrder[] = {"lwBgColor",    "lwBarBgColor", "lwBarColor",
                                       "lwBarBounds",  "lwlocation",   "lwShowLoadingPercent",
                                       "lwTextColor",  "iniFile",      "progressType",
                                       "lwImg",        "swfFile"};

bool IsNotPacked(const wxFileName& file)
{
    const wxString ext = file.GetExt().Lower();
    return file.GetFullName().Lower() == "qmviewer.swf" || ext == "html" || ext == "js" ||
           ext == "inf";
}
} // namespace

int CQMFile2ConfigFile::PubSwf(const wxString& folder, const wxString& name,
                               CPublishProgressDialog* progress, CPublishSettingModel* settings,
                               bool keepFlashFolder, const wxString& flashFolder)
{
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
    {
        wxLogMessage("%s create fail.", folder);
        return -1;
    }
    const wxString player = ApplicationFolder() + "resource/qmviewer_b.swf";
    if (!wxFileExists(player))
    {
        wxMessageBox(player + "is miss.", _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
        return -1;
    }
    swfStone stone(player);
    if (!stone.IsOk())
    {
        wxMessageBox(stone.GetError(), _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
        return -1;
    }

    // The map loses the order of LoadingVariables, and the walk over kParameterOrder sets it anew.
    // A key without a variable is still passed, with an empty value; a variable outside the list
    // is left out.
    std::map<wxString, wxString> variables;
    for (const auto& variable : LoadingVariables(name))
        variables[variable.first] = variable.second;
    for (const char* key : kParameterOrder)
        stone.addParams(key, variables[key]);
    stone.m_width = m_pDoc->m_pMainWindowModel->m_nWidth;
    stone.m_height = m_pDoc->m_pMainWindowModel->m_nHeight;

    // Converted videos wait in the run's own scratch folder.
    wxString scratch = settings->ScratchDir;
    if (!scratch.EndsWith("/"))
        scratch += "/";
    wxArrayString files;
    wxDir::GetAllFiles(flashFolder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    // The directory walk follows the file system's order; sorting keeps the entry order the same
    // from run to run.
    files.Sort();
    {
        CPublishProgressDialog part(progress, 0, 60);
        for (size_t i = 0; i < files.size(); ++i)
        {
            const wxFileName file(files[i]);
            if (IsNotPacked(file))
                continue;
            // Entries are named inside the tour, never by this machine's folders.
            wxFileName relative(file);
            relative.MakeRelativeTo(flashFolder);
            const wxString entry = relative.GetFullPath(wxPATH_UNIX);
            // A video's bytes are looked up in the scratch folder by bare name, while the entry
            // keeps its place in the tour: clips/a.flv is read from a.flv in scratch and stored as
            // clips/a.flv.
            if (file.GetExt().Lower() == "flv")
                stone.add(scratch + file.GetName() + ".flv", 3, entry);
            else
            {
                const bool config =
                    files[i].Contains("config_") && file.GetExt().Lower() == "bin";
                stone.add(files[i], config ? 1 : 2, entry);
            }
            part.Update(static_cast<int>(i * 100 / files.size()), true,
                        _("Creating swf file..."));
        }
    }
    {
        CPublishProgressDialog part(progress, 60, 98);
        // Folder and name are joined as they are, so folder must end with a separator.
        if (!stone.saveSwfFile(folder + name + ".swf", &part, false, true))
        {
            wxMessageBox(stone.GetError(), _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
            return -1;
        }
    }
    // Reached only after a successful save, so a failed run keeps its source files. A folder that
    // cannot be removed is just logged, and the result stays 0.
    if (!keepFlashFolder && !FileUtilities::RemoveDirRecursively(flashFolder))
        wxLogMessage("remove flash dir fail.");
    progress->Update(99, true, wxEmptyString);
    return 0;
}
