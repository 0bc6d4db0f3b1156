#pragma once

#include <wx/string.h>

// Passwords kept in the desktop's secret store (the Secret Service), filed under a
// service and an account. A store out of reach makes every call fail; nothing is kept
// anywhere else.
class CredentialStore
{
public:
    CredentialStore() = delete;

    static bool Store(const wxString& service, const wxString& account, const wxString& password);
    // False when the store has no entry or cannot be reached; `password` is then unchanged.
    static bool Lookup(const wxString& service, const wxString& account, wxString& password);
};
