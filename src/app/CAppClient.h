#pragma once

#include <wx/sckipc.h>

// A second start's end of the single-instance link.
class CAppClient : public wxTCPClient
{
public:
    wxConnectionBase* OnMakeConnection() override;
};
