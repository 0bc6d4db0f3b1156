// A folder of one-colour map tiles served over HTTP on 127.0.0.1 for the online-map page,
// so its tests see real tiles without the network.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxProcess;

class TileServer
{
public:
    // Tiles of `zoom` around the longitude and latitude, written below `folder`.
    TileServer(const wxString& folder, double lng, double lat, int zoom, const wxColour& colour);
    ~TileServer();
    TileServer(const TileServer&) = delete;
    TileServer& operator=(const TileServer&) = delete;

    // The tile address for the page, or empty when the server did not start.
    wxString Address() const { return m_strAddress; }

    // An address on 127.0.0.1 at which nothing answers.
    static wxString DeadAddress();

private:
    wxProcess* m_pProcess = nullptr;
    long m_nPid = 0;
    wxString m_strAddress;
};
