#pragma once

#include <wx/string.h>

// The sample projects lie in the program's own folder, which nothing writes (an installed
// program's folder is read-only): a sample opens as the user's copy of it, made in the
// folder where new projects go.
class SampleProjects
{
public:
    SampleProjects() = delete;

    // Whether `path` is the program's sample folder or lies inside it.
    static bool Holds(const wxString& path);
    // The folder where new projects are proposed and samples copied: the workspace, or
    // the default workspace when the workspace is unset or lies in the sample folder.
    static wxString ProjectsFolder();
    // The user's copy of the sample project file `sample`: the copy already in the
    // projects folder, opened as the user left it, or else a new copy of the file and its
    // project folder. Empty when no copy can be made, with the reason in `reason`.
    static wxString UserCopy(const wxString& sample, wxString& reason);
};
