#include "Http/CredentialStore.h"

#include <wx/log.h>

#include <libsecret/secret.h>

namespace
{
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "org.quillmere.HostingLogin",
        SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Logs the store's complaint; it never holds the secret itself.
void LogFailure(const char* what, GError* error)
{
    wxLogWarning("%s the hosting password in the secret store failed: %s", what,
                 error ? wxString::FromUTF8(error->message) : wxString("no answer"));
    if (error)
        g_error_free(error);
}
} // namespace

bool CredentialStore::Store(const wxString& service, const wxString& account,
                            const wxString& password)
{
    GError* error = nullptr;
    const wxString label = "Quillmere hosting login " + account;
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, label.utf8_str(), password.utf8_str(), nullptr,
        &error, "service", static_cast<const char*>(service.utf8_str()), "account",
        static_cast<const char*>(account.utf8_str()), nullptr);
    if (!stored || error)
    {
        LogFailure("Storing", error);
        return false;
    }
    return true;
}

bool CredentialStore::Lookup(const wxString& service, const wxString& account,
                             wxString& password)
{
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(
        Schema(), nullptr, &error, "service", static_cast<const char*>(service.utf8_str()),
        "account", static_cast<const char*>(account.utf8_str()), nullptr);
    if (error)
    {
        LogFailure("Reading", error);
        return false;
    }
    if (!found)
        return false;
    password = wxString::FromUTF8(found);
    secret_password_free(found);
    return true;
}
