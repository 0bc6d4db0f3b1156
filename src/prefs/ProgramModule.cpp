/*
 * Loads a library from the executable's own folder, looks up one symbol in it and keeps the
 * library in memory after the call.
 */
#include "prefs/ProgramModule.h"

#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

void* LoadProgramModuleEntry(const wxString& module, const char* entry, const wxString& what)
{
    const wxString path =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/" + module;
    wxDynamicLibrary library;
    // wxDL_NOW resolves symbols at load, so an unmet one fails here and not in a later call;
    // wxDL_QUIET leaves the message to the warning below.
    if (!library.Load(path, wxDL_NOW | wxDL_QUIET))
    {
        wxLogWarning("%s missing: cannot load %s", what, path);
        return nullptr;
    }
    void* found = library.GetSymbol(entry);
    if (!found)
        wxLogWarning("%s missing: %s has no %s", what, path, entry);
    // What the module made, and the threads its libraries started, outlive any caller.
    library.Detach();
    return found;
}
