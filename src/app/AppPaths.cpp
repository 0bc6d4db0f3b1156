/*
 * Works out the folders, version text, support request and icon the program uses. Fixed names are
 * joined to a base folder from FileUtilities or Config, and the version text also goes into the
 * support request.
 */
#include "app/AppPaths.h"

#include "app/AppCore.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace
{
const char* const kSupportForm = "http://support.quillmere.example/support/helpdesk/HDSendCall.aspx";

// Makes one level only, so a parent must exist before its child.
void MakeFolder(const wxString& path)
{
    if (!wxDirExists(path))
        wxFileName::Mkdir(path, 0777, 0);
}
} // namespace

void wxDirTransform(wxString& path)
{
    const int found = path.Find("Preferences");
    // Index 0 and not found (-1) both skip the renaming; "/home/u/Preferences" ends as
    // "/home/u/Quillmere/Preferences".
    if (found > 0)
        path.replace(found, wxStrlen("Preferences"), "Quillmere");
    MakeFolder(path);
    path += "/Preferences";
    MakeFolder(path);
}

bool RemoveTempDirectory(wxString path)
{
    // The tree removal refuses root-like and missing folders with the same log lines.
    return FileUtilities::RemDirRF(path) && !wxDirExists(path);
}

wxString GetUserFolder()
{
    return FileUtilities::GetUserAppDataDirectory("Quillmere");
}

wxString GetPreviewOutputDir()
{
    return GetUserFolder() + "/preview/preview/_flash/";
}

wxString GetProductVersion(const wxString& buildFileName)
{
    // An empty or unreadable build file also leaves today's date in place.
    wxString build = wxDateTime::Now().Format("%y%m%d");
    const wxString path = Config::GetAppDir() + "help/" + buildFileName;
    wxTextFile file;
    if (wxFileExists(path) && file.Open(path) && file.GetLineCount() > 0)
        build = file.GetFirstLine();
    return "7.10." + build;
}

wxString BuildBugReportUrl()
{
    // Only the first two words go in: "Linux 6.1 x86_64" gives "Linux%206.1". The log is named by
    // its path; its contents are not part of the request.
    const wxArrayString words = wxStringTokenize(wxGetOsDescription(), " ", wxTOKEN_RET_EMPTY);
    wxString os = words.empty() ? wxString() : words[0];
    os += "%20";
    if (words.size() > 1)
        os += words[1];
    return wxString(kSupportForm) + "?t=B&os=" + os + "&pd=Quillmere&pv=" +
           GetProductVersion("qmmac200.ini") + "&a=" + AppCore::GetLogPath();
}

wxString GetAppIconPath()
{
    return Config::GetAppDir() + "resource/quillmere.png";
}

wxIcon LoadAppIcon()
{
    wxIcon icon;
    if (!icon.LoadFile(GetAppIconPath(), wxBITMAP_TYPE_PNG))
        wxLogWarning("The program icon %s cannot be read.", GetAppIconPath());
    return icon;
}
