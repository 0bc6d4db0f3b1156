// A Flash movie's header, plain or compressed.
#include "FuzzToolkit.h"

#include "publish/CSWFFile.h"

#include <wx/mstream.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxMemoryInputStream in(data, size);
    CSWFFile movie;
    movie.ReadSwfFile(&in);
    return 0;
}
