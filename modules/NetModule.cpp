// The network module: the program's only code that links the transfer library and the
// secret-store client, loaded when the hosting upload first needs them (see
// src/Http/NetEntries.h).
#include "Http/NetEntries.h"

#include <curl/curl.h>
#include <libsecret/secret.h>

#include <memory>
#include <string>

namespace
{
// What the library's callbacks share with Exchange, passed to them as the user pointer. The
// pointers are borrowed: they point into the request and the answer, which outlive the blocking
// transfer.
struct Transfer
{
    std::string* answer = nullptr;
    FILE* body = nullptr;
    const std::function<bool()>* cancelled = nullptr;
    bool tooLong = false;
};

// A short count makes the library fail the transfer.
size_t OnAnswer(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Compares with the room left instead of adding up sizes. The body starts empty and never
    // passes the limit, so the subtraction cannot wrap. With 1,048,000 of 1,048,576 bytes held, a
    // piece of 576 still fits and one of 577 is refused whole.
    if (bytes > NetEntries::MAX_ANSWER_BYTES - transfer->answer->size())
    {
        // Remembered because the library would report just a failed write; Exchange turns the flag
        // into a clearer text.
        transfer->tooLong = true;
        return 0;
    }
    transfer->answer->append(data, bytes);
    return bytes;
}

size_t OnBody(char* buffer, size_t size, size_t count, void* user)
{
    // Reads on from the file's current position, so the caller must place it at the start of the
    // body. A return of 0 tells the library that the body has ended.
    return fread(buffer, size, count, static_cast<Transfer*>(user)->body);
}

// A cancel cuts a running transfer short.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // The function may be empty, and calling an empty one throws, so that is tested first. Any
    // value but 0 makes the library abort the transfer.
    const auto* cancelled = static_cast<Transfer*>(user)->cancelled;
    return *cancelled && (*cancelled)() ? 1 : 0;
}

void Exchange(const NetEntries::Request& request, NetEntries::Answer& answer)
{
    // The library's global start must come before the first handle. A static local runs it once,
    // even when two threads arrive together.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)init;
    // Clears what an earlier exchange left in the caller's object; OnAnswer appends to the body
    // and counts its limit from an empty one.
    answer = NetEntries::Answer();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                             curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                      curl_slist_free_all);
    // Appending may return a new list head, so the old one is released to the call and the result
    // is owned again.
    headers.reset(curl_slist_append(headers.release(), "Content-type: text/html; charset=utf-8"));
    // No wait for a "100 Continue" that a plain service never sends.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    if (!curl || !headers)
    {
        answer.error = "out of memory";
        return;
    }
    Transfer transfer;
    transfer.answer = &answer.body;
    transfer.body = request.body;
    transfer.cancelled = &request.cancelled;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // Always TLS, always verified: the query carries the password.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is handed back as its 3xx status, so the address with the password in it is not
    // sent on to another host.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, request.trustFile.c_str());
    // Keeps the library from using signals for its timeouts, which is unsafe in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, request.timeoutSeconds);
    // There is no limit on the total time, since a big upload may rightly be slow. With a timeout
    // of 30, the transfer fails once it has stayed below 1 byte per second for 30 seconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, request.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnAnswer);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Despite its name this switches progress calls on; without it OnProgress would not run and a
    // cancel would go unnoticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    if (request.body)
    {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, OnBody);
        curl_easy_setopt(c, CURLOPT_READDATA, &transfer);
        // With no POSTFIELDS set, the library takes the body from OnBody; this size tells it how
        // many bytes to expect.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.bodySize));
    }
    else
    {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    const CURLcode code = curl_easy_perform(c);
    // Stays 0 when no response came.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
    // Completed speaks of the transfer alone: a 404 or 500 answer counts as completed too, so
    // callers must also look at the status.
    answer.completed = code == CURLE_OK;
    answer.connectFailure = code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST;
    // Tested before the code, which is an error in this case as well but has a vaguer text. The
    // shift turns 1,048,576 bytes into "1 MB".
    if (transfer.tooLong)
        answer.error = "the answer is longer than " +
                       std::to_string(NetEntries::MAX_ANSWER_BYTES >> 20) + " MB";
    else if (code != CURLE_OK)
        answer.error = curl_easy_strerror(code);
}

// Saved entries are found by this schema's name and the two attributes, so changing any of them
// would leave stored passwords out of reach. The null name ends the attribute list.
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

// The store's complaint; it never holds the secret itself.
std::string TakeError(GError* error)
{
    if (!error)
        return "no answer";
    std::string text = error->message;
    g_error_free(error);
    return text;
}

bool StorePassword(const char* service, const char* account, const char* label,
                   const char* password, std::string& failure)
{
    GError* error = nullptr;
    // An entry with the same service and account is replaced, not doubled. The attribute names
    // must match the schema, and the last null ends the variable argument list.
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label, password, nullptr,
                                   &error, "service", service, "account", account, nullptr);
    if (stored && !error)
        return true;
    failure = TakeError(error);
    return false;
}

NetEntries::Lookup LookupPassword(const char* service, const char* account,
                                  std::string& password, std::string& failure)
{
    GError* error = nullptr;
    // Null comes back both on failure and when there is no entry, so the error has to be looked at
    // first to tell them apart.
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "service", service,
                                               "account", account, nullptr);
    if (error)
    {
        failure = TakeError(error);
        return NetEntries::Lookup::Failed;
    }
    if (!found)
        return NetEntries::Lookup::Missing;
    // Copied before the library's buffer is wiped and freed.
    password = found;
    secret_password_free(found);
    return NetEntries::Lookup::Found;
}

// Filled by position, so the order must follow the function pointers in NetEntries.
const NetEntries kEntries = {Exchange, StorePassword, LookupPassword};
} // namespace

// C linkage keeps the name unmangled, so that it matches kNetEntriesName when the module is
// searched for it. The table is static and stays valid while the module is loaded.
extern "C" __attribute__((visibility("default"))) const NetEntries* QmNetEntries()
{
    return &kEntries;
}
