// The hosting service's answer to an upload or a login check.
#include "FuzzToolkit.h"

#include "Http/wxHttpUploader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int state = 0;
    wxString shareUrl;
    wxString nickname;
    wxHttpUploader::ParseResult(wxString::FromUTF8(reinterpret_cast<const char*>(data), size),
                                state, shareUrl, nickname);
    wxHttpUploader::ServerCode2HttpState(state);
    wxHttpUploader::IsOpenableAddress(shareUrl);
    return 0;
}
