/*
 * Prepares wxWidgets for a process that feeds it raw input bytes, and puts those bytes into files
 * for code that reads by path. StartToolkit does its work once per process, and later calls return
 * at once. Failed toolkit assertions outside a guarded call abort the process, so they surface as
 * crashes.
 */
#include "FuzzToolkit.h"

#include "model/PictureHeader.h"
#include "model/PictureLoader.h"
#include "model/ToolkitAssertions.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class FuzzApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    // Inside a guarded toolkit call the program turns the failure into an unreadable file.
    if (ToolkitAssertions::Guarded())
        ToolkitAssertions::OnAssert(file, line, func, cond, msg);
    std::fprintf(stderr, "toolkit assertion at %s:%d in %s: %s %s\n",
                 static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()),
                 static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

wxString ScratchFolder()
{
    // A static local runs its initialiser once, so all inputs of a process share one folder.
    static const wxString folder = [] {
        const wxString path = wxFileName::CreateTempFileName("qmfuzz");
        wxRemoveFile(path);
        wxMkdir(path);
        return path;
    }();
    return folder;
}
} // namespace

void StartToolkit()
{
    static bool started = false;
    if (started)
        return;
    wxApp::SetInstance(new FuzzApp);
    int argc = 1;
    char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        std::exit(1);
    }
    // wxEntryStart does not call OnInit itself, and the image handlers are registered there.
    wxTheApp->CallOnInit();
    wxSetAssertHandler(AbortOnAssert);
    wxLog::EnableLogging(false);
    started = true;
}

wxString InputFile(const wxString& name, const uint8_t* data, size_t size)
{
    const wxString path = ScratchFolder() + "/" + name;
    // "wb" empties the file first, so nothing of a longer earlier input under the same name
    // remains. The destructor closes it before the caller gets to use the path.
    wxFFile file(path, "wb");
    file.Write(data, size);
    return path;
}

bool ClaimsLargePicture(const wxString& path)
{
    PictureHeader header;
    // The pixel count matters only if the check succeeds, so an unreadable picture is not large;
    // nor is one of exactly 4000000 pixels.
    return PictureLoader::Check(path, wxBITMAP_TYPE_ANY, &header) ==
               PictureLoader::Result::LOADED &&
           header.m_nPixels > 4000000;
}
