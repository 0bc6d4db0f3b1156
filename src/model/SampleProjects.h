#pragma once

#include <wx/string.h>

// The sample projects lie in the program's own folder, which nothing writes (an installed
// program's folder is read-only): a sample opens as the user's copy of it, made in a folder
// of the user's own that stays where it is, whichever project was opened last.
class SampleProjects
{
public:
    SampleProjects() = delete;

    // Whether `path` is the program's sample folder or lies inside it.
    static bool Holds(const wxString& path);
    // The folder where new projects are proposed: the workspace, or the default workspace
    // when the workspace is unset or lies in the program's sample folder or among the
    // copies of the samples.
    static wxString ProjectsFolder();
    // The folder of the user's copies of the samples: "Samples" beside the default
    // workspace. Made by UserCopy when needed.
    static wxString CopiesFolder();
    // The user's copy of the sample project file `sample`: the copy made before, opened as
    // the user left it, or else a new copy of the file and its project folder. A copy is
    // known by a record beside the copies, not by its name, and programs asking at once
    // share one copy. Empty when no copy can be made, with the reason in `reason`.
    static wxString UserCopy(const wxString& sample, wxString& reason);
};
