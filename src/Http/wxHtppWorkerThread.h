#pragma once

#include <wx/thread.h>

class wxHttpUploader;

// The worker of one upload. Joinable: the uploader waits for it and deletes it.
class wxHtppWorkerThread : public wxThread
{
public:
    explicit wxHtppWorkerThread(wxHttpUploader* uploader);

protected:
    ExitCode Entry() override;
    void OnExit() override;

private:
    wxHttpUploader* m_pUploader;
};
