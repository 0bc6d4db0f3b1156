#pragma once

#include <cstdio>
#include <functional>
#include <string>

// The hosting upload's calls into the network and the desktop's secret store. Their
// libraries, and the many those pull in, live in a module beside the program that
// loads when the upload first needs one of them (see prefs/ProgramModule.h).
struct NetEntries
{
    struct Request
    {
        std::string url;
        // A file of trusted certificates in place of the system's; empty for the system's.
        std::string trustFile;
        long timeoutSeconds = 0;
        // Sent as the body of a POST when set; a GET without one.
        FILE* body = nullptr;
        long long bodySize = 0;
        // Asked while the transfer runs: true cuts it short.
        std::function<bool()> cancelled;
    };

    // The most of an answer kept in memory. The service answers with a few short fields;
    // a longer answer fails the transfer.
    static constexpr size_t MAX_ANSWER_BYTES = 1 << 20;

    struct Answer
    {
        bool completed = false;
        // No connection was made: the host was not found or did not answer.
        bool connectFailure = false;
        long status = 0;
        std::string body;
        // The library's short error text, which never names the address.
        std::string error;
    };

    enum class Lookup
    {
        Found,
        Missing,
        Failed
    };

    // Over HTTPS only, the peer's certificate and name verified.
    void (*exchange)(const Request& request, Answer& answer);
    // Texts in UTF-8; `error` tells why a call failed.
    bool (*storePassword)(const char* service, const char* account, const char* label,
                          const char* password, std::string& error);
    Lookup (*lookupPassword)(const char* service, const char* account, std::string& password,
                             std::string& error);

    // Null when the module cannot be loaded; the log says so.
    static const NetEntries* Get();
};

inline constexpr char kNetEntriesName[] = "QmNetEntries";
