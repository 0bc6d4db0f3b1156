#pragma once

#include <wx/sckipc.h>

// The link names: the service and the conversation topic of the single-instance link.
extern const wxString szServer;
extern const wxString szTopic;

// One conversation of the single-instance link: a second start hands its project file.
class CAppConnection : public wxTCPConnection
{
public:
    // Opens the named project when it is an existing ".qm" file; anything else is
    // logged and ignored. Always true: the request was received.
    bool OnExecute(const wxString& topic, const wchar_t* text, int length, wxIPCFormat format);
    bool OnExec(const wxString& topic, const wxString& data) override;

protected:
    bool DoExecute(const void* data, size_t size, wxIPCFormat format) override;
};
