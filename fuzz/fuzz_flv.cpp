// A video's FLV header and metadata.
#include "FuzzToolkit.h"

#include "publish/CFLVFile.h"

#include <wx/mstream.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both values of the flag are tried on the same bytes; stream and reader are made anew, so the
    // second pass starts at byte 0.
    for (bool fromTags : {false, true})
    {
        wxMemoryInputStream in(data, size);
        CFLVFile flv;
        flv.ReadFLVFile(&in, fromTags);
    }
    return 0;
}
