#pragma once

#include <wx/string.h>

class wxIcon;

// Rewrites a per-user configuration folder into the program's own one: the first
// "Preferences" (not at the start) becomes "Quillmere", then "/Preferences" is appended;
// both folders are made when missing.
void wxDirTransform(wxString& path);

// Removes a scratch folder tree; refuses paths of three characters or fewer and missing
// folders, with a log line. True when the folder is gone.
bool RemoveTempDirectory(wxString path);

// The program's per-user folder (no trailing "/"), made on first use.
wxString GetUserFolder();

// The folder the preview is written to, with a trailing "/".
wxString GetPreviewOutputDir();

// The version reported to the user: "7.10." and the first line of the build file in the
// "help" folder, or today's date as "%y%m%d" without that file.
wxString GetProductVersion(const wxString& buildFileName);

// The problem-report request of the support web form.
wxString BuildBugReportUrl();

// The program's icon: a picture in the resource folder, named by the desktop entry and
// set on the program's windows.
wxString GetAppIconPath();
wxIcon LoadAppIcon();
