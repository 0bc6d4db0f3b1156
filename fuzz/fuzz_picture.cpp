// A picture that a project names: through the program's loading path (every reader the
// toolkit has for any type, behind the header check, then the import's damage check), and
// as the HTML5 publish reads a scene picture (a JPEG straight into the reused buffer). The
// check walks every byte the GIF reader reads, so a GIF it lets through must load: where
// the two disagree the target aborts and the fuzzer keeps the input.
#include "FuzzToolkit.h"

#include "model/PictureFile.h"
#include "model/PictureLoader.h"
#include "publish/PictureBuffer.h"

#include <wx/image.h>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString path = InputFile("fuzzed", data, size);
    if (ClaimsLargePicture(path))
        return 0;
    wxImage image;
    ReadPicture(path, image);
    static PictureBuffer buffer;
    buffer.Load(path);
    if (PictureLoader::Check(path, wxBITMAP_TYPE_GIF) == PictureLoader::Result::LOADED &&
        PictureLoader::Load(path, image, wxBITMAP_TYPE_GIF) != PictureLoader::Result::LOADED)
    {
        std::fprintf(stderr, "the GIF check let through a file the reader refuses\n");
        std::abort();
    }
    return 0;
}
