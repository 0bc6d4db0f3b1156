#pragma once

#include <wx/sckipc.h>

// The running program's end of the single-instance link. It listens on a local socket
// in the user's own folder, so no other machine can reach it.
class CAppServer : public wxTCPServer
{
public:
    // The socket's path: the service name inside the per-user folder.
    static wxString GetServiceName();
    bool Start();

    // Accepts the topic "only-one" in any case, unless a modal dialog is up; brings the
    // main frame to the front.
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
};
