/*
 * Saves and reads hosting passwords through the network module's function table, converting
 * between the toolkit's strings and UTF-8. Each call fetches the table first; when the module did
 * not load, the call fails with a text set beforehand. Failures end up as a warning in the log,
 * while an entry that is simply missing does not.
 */
#include "Http/CredentialStore.h"

#include "Http/NetEntries.h"

#include <wx/log.h>

namespace
{
// Logs the store's complaint; it never holds the secret itself.
void LogFailure(const char* what, const std::string& error)
{
    wxLogWarning("%s the hosting password in the secret store failed: %s", what,
                 wxString::FromUTF8(error));
}
} // namespace

bool CredentialStore::Store(const wxString& service, const wxString& account,
                            const wxString& password)
{
    const NetEntries* net = NetEntries::Get();
    std::string error = "no secret store";
    const wxString label = "Quillmere hosting login " + account;
    // The UTF-8 buffers are temporaries that live until the whole call has returned, so the
    // pointers stay valid throughout.
    if (net && net->storePassword(service.utf8_str(), account.utf8_str(), label.utf8_str(),
                                  password.utf8_str(), error))
        return true;
    LogFailure("Storing", error);
    return false;
}

bool CredentialStore::Lookup(const wxString& service, const wxString& account,
                             wxString& password)
{
    const NetEntries* net = NetEntries::Get();
    std::string found;
    std::string error = "no secret store";
    const NetEntries::Lookup result =
        net ? net->lookupPassword(service.utf8_str(), account.utf8_str(), found, error)
            : NetEntries::Lookup::Failed;
    if (result == NetEntries::Lookup::Failed)
        LogFailure("Reading", error);
    if (result != NetEntries::Lookup::Found)
        return false;
    password = wxString::FromUTF8(found);
    return true;
}
