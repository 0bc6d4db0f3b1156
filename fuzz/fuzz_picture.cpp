// A picture that a project names: through the program's loading path (every reader the
// toolkit has for any type, behind the header check, then the import's damage check), and
// as the HTML5 publish reads a scene picture (a JPEG straight into the reused buffer).
#include "FuzzToolkit.h"

#include "model/PictureFile.h"
#include "publish/PictureBuffer.h"

#include <wx/image.h>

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
    return 0;
}
