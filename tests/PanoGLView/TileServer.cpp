/*
 * Writes a square of one-colour tiles to a folder and serves them from a Python process on the
 * local host. The constructor saves the files, picks a free port, starts the server and polls the
 * port, and sets the address only once a connection has succeeded. When no port is found, the
 * process does not start or nothing answers in time, the address stays empty. The destructor ends
 * the server.
 */
#include "PanoGLView/TileServer.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <string>

namespace
{
// A port on 127.0.0.1 that nothing listens on now.
int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // The port in the zeroed address is 0, which lets the system choose one; getsockname then
    // tells which. A failure gives 0.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // Frees the port again so that the server can bind it.
    close(fd);
    return port;
}

bool Answers(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

wxString TileAddress(int port)
{
    return wxString::Format("http://127.0.0.1:%d/{z}/{x}/{y}.png", port);
}
} // namespace

TileServer::TileServer(const wxString& folder, double lng, double lat, int zoom,
                       const wxColour& colour)
{
    // The tile numbers of the web map projection around the point, a screen's worth.
    const double tiles = std::pow(2.0, zoom);
    const double rad = lat * M_PI / 180.0;
    // Longitude 0 at zoom 2 gives 180 / 360 · 4 = column 2. Latitude 0 makes the logarithm 0 and
    // so also gives row 2.
    const int x0 = static_cast<int>((lng + 180.0) / 360.0 * tiles);
    const int y0 = static_cast<int>((1.0 - std::log(std::tan(rad) + 1.0 / std::cos(rad)) / M_PI) /
                                    2.0 * tiles);
    wxImage tile(256, 256);
    tile.SetRGB(wxRect(0, 0, 256, 256), colour.Red(), colour.Green(), colour.Blue());
    for (int x = x0 - 5; x <= x0 + 5; ++x)
    {
        const wxString column = wxString::Format("%s/%d/%d", folder, zoom, x);
        wxFileName::Mkdir(column, 0777, wxPATH_MKDIR_FULL);
        for (int y = y0 - 5; y <= y0 + 5; ++y)
            tile.SaveFile(wxString::Format("%s/%d.png", column, y), wxBITMAP_TYPE_PNG);
    }

    const int port = FreePort();
    if (port == 0)
        return;
    // The server's request log would fill a pipe nobody reads: it goes nowhere.
    const wxString script = wxString::Format(
        "exec python3 -m http.server %d --bind 127.0.0.1 --directory \"$0\" >/dev/null 2>&1", port);
    std::string shell = "sh", option = "-c", command = script.ToStdString(),
                where = folder.ToStdString();
    // After `-c` and the command, the folder becomes `$0`, so its spaces or quotes are never read
    // as shell code. The strings above own the buffers and must outlive wxExecute.
    char* argv[] = {shell.data(), option.data(), command.data(), where.data(), nullptr};
    m_pProcess = new wxProcess;
    // As a group leader the server can be ended with its children by the destructor.
    m_nPid = wxExecute(argv, wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, m_pProcess);
    if (m_nPid <= 0)
        return;
    // Up to 100 tries 50 ms apart, about five seconds.
    for (int tries = 0; tries < 100; ++tries)
    {
        if (Answers(port))
        {
            m_strAddress = TileAddress(port);
            return;
        }
        wxMilliSleep(50);
    }
}

TileServer::~TileServer()
{
    if (m_nPid > 0)
    {
        wxProcess::Kill(m_nPid, wxSIGTERM, wxKILL_CHILDREN);
        // Once detached, the wxProcess deletes itself when the child ends, so it is not deleted
        // here.
        m_pProcess->Detach();
    }
    else
        delete m_pProcess;
}

wxString TileServer::DeadAddress()
{
    return TileAddress(FreePort());
}
