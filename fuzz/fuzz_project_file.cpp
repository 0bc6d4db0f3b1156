// A project file as it is opened.
#include "FuzzToolkit.h"

#include "model/QuillmereDoc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuillmereDoc doc;
    doc.ReadQMFile(InputFile("Fuzzed.qm", data, size));
    return 0;
}
