// An archive the program reads: listed, unpacked as zip, tar and gzip, and its named
// entries extracted, into a folder emptied after every input.
#include "FuzzToolkit.h"

#include "prefs/ArchiveUtilities.h"

#include <wx/filefn.h>
#include <wx/filename.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString path = InputFile("fuzzed.zip", data, size);
    const wxString folder = wxPathOnly(path) + "/unpacked";
    wxArrayString names;
    ArchiveUtilities::DumpZipFiles(path, names);
    ArchiveUtilities::GetZipEntryCount(path);
    ArchiveUtilities::UnzipTo(path, folder + "/zip", nullptr);
    ArchiveUtilities::UntarTo(path, folder + "/tar", nullptr);
    ArchiveUtilities::GUnzipTo(path, folder + "/gunzipped");
    wxHashMapString wanted;
    for (const wxString& name : names)
        wanted[name] = folder + "/named/" + wxFileNameFromPath(name);
    ArchiveUtilities::ExtractZipFiles(wanted, path);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
