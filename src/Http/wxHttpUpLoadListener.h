#pragma once

// Told the outcome of an upload, on the GUI thread.
class wxHttpUpLoadListener
{
public:
    virtual ~wxHttpUpLoadListener() = default;
    // `state` is an upload state of wxHttpUploader; `reserved` is always 0.
    virtual void OnUpLoadResult(unsigned int state, unsigned int reserved) = 0;
};
