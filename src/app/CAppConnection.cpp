/*
 * Turns a message from a second start into an opened project: OnExec passes its text on to
 * OnExecute, which checks the path and has the document manager open it.
 */
#include "app/CAppConnection.h"

#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/log.h>

const wxString szServer = "8001";
const wxString szTopic = "only-one";

bool CAppConnection::OnExecute(const wxString&, const wchar_t* text, int length, wxIPCFormat)
{
    // The length, not a closing null, marks the end of the text; null or empty text gives an empty
    // path, which is refused below.
    const wxString path = text && length > 0 ? wxString(text, static_cast<size_t>(length))
                                             : wxString();
    wxLogMessage("%s", path);
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    const wxFileName name(path);
    if (!manager || path.empty() || !name.IsAbsolute() || name.GetExt().Lower() != "qm" ||
        !name.FileExists())
    {
        wxLogWarning("Ignored a request to open \"%s\": not an existing project file.", path);
        return true;
    }
    // Silences wxWidgets' logging until the function returns, so a failed open reports nothing.
    wxLogNull quiet;
    manager->CreateDocument(path, wxDOC_SILENT);
    return true;
}

bool CAppConnection::OnExec(const wxString& topic, const wxString& data)
{
    const std::wstring text = data.ToStdWstring();
    return OnExecute(topic, text.c_str(), static_cast<int>(text.size()), wxIPC_UNICODETEXT);
}

bool CAppConnection::DoExecute(const void* data, size_t size, wxIPCFormat format)
{
    const bool sent = wxTCPConnection::DoExecute(data, size, format);
    if (!sent)
        wxLogMessage("Execute failed!");
    return sent;
}
