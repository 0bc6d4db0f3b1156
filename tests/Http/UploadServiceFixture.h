#pragma once

#include "Http/wxHttpUpLoadListener.h"
#include "support/TempDirTest.h"

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include <sys/types.h>

class wxFrame;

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

// The saved login's password needs the desktop's secret store. scripts/test.sh runs
// the suite beside a throwaway one and asks for it; elsewhere the tests that need it
// are skipped when there is no session bus.
bool SecretStoreExpected();
// A port on 127.0.0.1 on which nothing listens.
int RefusingPort();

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

// For the upload dialogs: a shown parent frame, destroyed after the test.
class UploadDialogTest : public UploadServiceTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves a login as an earlier upload would have.
    static void SaveLogin(const wxString& account, const wxString& password, bool autoSignIn);

    wxFrame* m_pParent = nullptr;
};
