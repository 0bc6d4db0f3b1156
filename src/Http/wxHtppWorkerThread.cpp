/*
 * Runs one upload on a joinable thread, then has the uploader post to the progress display from
 * that same thread; the uploader must outlive it.
 */
#include "Http/wxHtppWorkerThread.h"

#include "Http/wxHttpUploader.h"

wxHtppWorkerThread::wxHtppWorkerThread(wxHttpUploader* uploader)
    : wxThread(wxTHREAD_JOINABLE), m_pUploader(uploader)
{
}

wxThread::ExitCode wxHtppWorkerThread::Entry()
{
    m_pUploader->Uploadthread();
    return nullptr;
}

void wxHtppWorkerThread::OnExit()
{
    m_pUploader->PostMsgToProgress();
}
