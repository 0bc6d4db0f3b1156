/*
 * Listens on the per-user socket and decides whether a second start may connect. An accepted one
 * brings the main frame forward before it gets its connection object; a null return refuses it.
 */
#include "app/CAppServer.h"

#include "app/AppPaths.h"
#include "app/CAppConnection.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>

wxString CAppServer::GetServiceName()
{
    return GetUserFolder() + "/" + szServer;
}

bool CAppServer::Start()
{
    return Create(GetServiceName());
}

wxConnectionBase* CAppServer::OnAcceptConnection(const wxString& topic)
{
    if (topic.Lower() != szTopic)
        return nullptr;
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* dialog = wxDynamicCast(window, wxDialog);
        if (dialog && dialog->IsModal())
            return nullptr;
    }
    if (auto* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame))
    {
        // Restored first, because raising an iconized frame need not open it.
        if (frame->IsIconized())
            frame->Iconize(false);
        frame->SetFocus();
        frame->Raise();
        frame->Show(true);
    }
    return new CAppConnection;
}
