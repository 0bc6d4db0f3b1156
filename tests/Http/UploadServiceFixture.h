#pragma once

#include "Http/wxHttpUpLoadListener.h"
#include "support/TempDirTest.h"

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include <sys/types.h>

// One request as the test service saw it.
struct ServiceRequest
{
    wxString m_strMethod;
    wxString m_strPath;
    wxString m_strContentType;
    long m_nBodyLength = 0;
    wxString m_strKeys; // query keys in their order, joined by ","
    std::map<wxString, wxString> m_values;
};

// Records what the uploader tells its listener, and on which thread.
class RecordingListener : public wxHttpUpLoadListener
{
public:
    void OnUpLoadResult(unsigned int state, unsigned int reserved) override;

    std::vector<unsigned int> m_states;
    bool m_bAllOnGuiThread = true;
};

// Starts tests/Http/upload_service.py (HTTPS on 127.0.0.1 with a throwaway certificate)
// in the test's folder and points the upload settings at it; the certificate is trusted
// only through the setting. Restores the settings and stops the service afterwards.
class UploadServiceTest : public TempDirTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the service; `name` is the certificate's subjectAltName.
    void StartService(const wxString& name = "IP:127.0.0.1");
    void StopService();
    wxString ServiceFolder() const { return PathOf("service"); }
    int Port() const { return m_nPort; }
    void SetAnswer(const wxString& name) const;
    std::vector<ServiceRequest> Requests() const;
    // Runs the GUI thread's queued calls until `done` or the time is up.
    static bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

private:
    pid_t m_pid = -1;
    int m_nPort = 0;
    wxString m_strSavedHost;
    wxString m_strSavedTrust;
    long m_nSavedTimeout = 0;
};
