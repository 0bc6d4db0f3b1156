// A skin template chosen for a new project.
#include "FuzzToolkit.h"

#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "prefs/Config.h"

#include <wx/filefn.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString path = InputFile("Fuzzed.sk", data, size);
    // The template's folder of pictures; without it the template is not read on.
    if (!wxDirExists(path + "in"))
        wxMkdir(path + "in");
    Singleton<Config>::Get()->m_strSkinTemplate = path;
    QuillmereDoc doc;
    doc.m_strProjectDir = wxPathOnly(path) + "/project";
    doc.InitSkinData();
    return 0;
}
