// The request to the hosting service and the reading of its answer.
#include "Http/wxHttpUploader.h"

#include "Http/NetEntries.h"
#include "PanoGLView/CGoogleMapCtrl.h"
#include "pages/wxFileExtFromPath.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
const std::chrono::seconds kRetryInterval(5);
// Three tries mean at most two pauses between them, so an account check against a host that cannot
// be connected to spends up to 10 s waiting, besides the time of the tries themselves.
const int kAccountCheckAttempts = 3;

// Percent-encodes the UTF-8 bytes, not the characters, so the result is plain ASCII and a value
// holding "&" or "=" cannot end its query field early. "a&é" becomes "a%26%C3%A9": the last letter
// is two bytes, C3 and A9.
wxString Escape(const wxString& value)
{
    std::string out;
    const wxScopedCharBuffer bytes = value.utf8_str();
    static const char* const kHex = "0123456789ABCDEF";
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(bytes.data()[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~')
        {
            out += static_cast<char>(c);
        }
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return wxString::FromAscii(out.c_str());
}

// "https://name[:port]" from the host setting; empty for any other scheme.
wxString BaseAddress(const wxString& host)
{
    // A bare "name:8443" holds no "://" and gets the https scheme in front; a scheme is compared
    // without regard to case. Trailing slashes go, because the caller appends the target directly.
    wxString base = host;
    const int scheme = base.Find("://");
    if (scheme == wxNOT_FOUND)
        base = "https://" + base;
    else if (!base.Left(scheme).IsSameAs("https", false))
        return wxString();
    while (base.EndsWith("/"))
        base.RemoveLast();
    return base;
}
} // namespace

wxString wxHttpUploader::UploadFile(const wxString& host, const wxString& account,
                                    const wxString& password, const wxString& path)
{
    const wxString type = m_nTourType == 0 ? "bag" : "image";
    // Request kind 0 is the account check: it sends an empty file name and no body. Any other kind
    // names the file and goes through UploadProcedure, which retries failed connections until
    // cancelled.
    const wxString filename = m_nRequestKind == 0 ? wxString()
                                                  : wxFileNameFromPathWithOutExt(path) + "." +
                                                        wxFileExtFromPath(path);
    const wxString target = g_strFacebookUploadObject + "?type=" + Escape(type) +
                            "&account=" + Escape(account) + "&password=" + Escape(password) +
                            "&filename=" + Escape(filename) + "&source=" + Escape(m_strSource);
    return m_nRequestKind == 0 ? VerifyAccout(host, target) : UploadProcedure(path, host, target);
}

wxString wxHttpUploader::VerifyAccout(const wxString& host, const wxString& target)
{
    const wxString answer = Exchange(host, target, wxString(), kAccountCheckAttempts);
    wxLogDebug("wxHttpUploader::Verify Accout end end request");
    return answer;
}

wxString wxHttpUploader::UploadProcedure(const wxString& path, const wxString& host,
                                         const wxString& target)
{
    wxLogDebug("wxHttpUploader::UploadProcedure-debug GetInputStream start");
    const wxString answer = Exchange(host, target, path, 0);
    wxLogDebug("wxHttpUploader::UploadProcedure-debug out");
    return answer;
}

int wxHttpUploader::VerifyUserInfo()
{
    wxLogDebug("wxHttpUploader::VerifyUserInfo-debug in");
    m_nRequestKind = 0;
    // A cancel left from an earlier request would make Exchange return before its first try. The
    // trust file and timeout must be copied before UploadFile too, since Exchange reads the
    // members and not the globals.
    SetCancel(false);
    m_strHost = g_strFacebookUploadHost;
    m_strTrust = g_strFacebookUploadTrust;
    m_nTimeout = g_nFacebookAnswerTimeout;
    const wxString answer = UploadFile(m_strHost, m_strAccount, m_strPassword, wxString());
    int result = STATE_NO_ANSWER;
    if (!answer.empty())
    {
        // ParseResult leaves the code alone when the answer has no State, so this start value
        // counts then: 2 is no code that ServerCode2HttpState knows, and it comes out as
        // STATE_UNKNOWN_ERROR. The nickname is replaced even by an empty one.
        int code = STATE_UNKNOWN_ERROR;
        wxString shareUrl;
        wxString nickname;
        ParseResult(answer, code, shareUrl, nickname);
        m_strNickname = nickname;
        result = ServerCode2HttpState(code);
    }
    wxLogDebug("wxHttpUploader::VerifyUserInfo-debug out");
    return result;
}

wxString wxHttpUploader::Exchange(const wxString& host, const wxString& target,
                                  const wxString& upload, int attempts)
{
    const wxString base = BaseAddress(host);
    if (base.empty())
    {
        wxLogError("The hosting service must be reached over https; refused '%s'.", host);
        return wxString();
    }
    const NetEntries* net = NetEntries::Get();
    if (!net)
    {
        wxLogError("The hosting service cannot be reached: uploading is missing.");
        return wxString();
    }
    for (int attempt = 1;; ++attempt)
    {
        if (IsCancelled())
            return wxString();
        std::unique_ptr<FILE, decltype(&fclose)> body(nullptr, fclose);
        NetEntries::Request request;
        if (!upload.empty())
        {
            // Opened anew for each try, so a retry sends the file from its first byte; the
            // previous handle closes when its loop pass ends.
            body.reset(fopen(upload.fn_str(), "rb"));
            if (!body)
            {
                wxLogError("Could not read the file to upload.");
                return wxString();
            }
            const wxULongLong size = wxFileName::GetSize(upload);
            request.body = body.get();
            request.bodySize = size == wxInvalidSize ? 0 : static_cast<long long>(size.GetValue());
        }
        request.url = (base + target).utf8_string();
        request.trustFile = m_strTrust.utf8_string();
        request.timeoutSeconds = m_nTimeout;
        request.cancelled = [this] { return IsCancelled(); };

        NetEntries::Answer answer;
        net->exchange(request, answer);
        if (answer.completed)
        {
            // A completed exchange is final whatever its status: only failures to connect are
            // tried again. Callers see an empty string for a refusal, a failure and a cancel
            // alike.
            if (answer.status >= 200 && answer.status < 300)
            {
                // Bytes that are not UTF-8 still make an answer, one without a State.
                const wxMBConvUTF8 lossy(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
                return wxString(answer.body.data(), lossy, answer.body.size());
            }
            wxLogError("The hosting service answered with status %ld.", answer.status);
            return wxString();
        }
        // The library's own error text may name the address; the short form never does.
        wxLogError("The request to the hosting service failed: %s", answer.error);
        if (!answer.connectFailure || (attempts > 0 && attempt >= attempts))
            return wxString();
        // The wait gives up the mutex while it sleeps, so another thread can set m_bCancel and end
        // the pause early. The predicate is also checked before sleeping, so a cancel set during
        // the request is not missed.
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_cancelled.wait_for(lock, kRetryInterval, [this] { return m_bCancel; }))
            return wxString();
    }
}

void wxHttpUploader::ParseResult(const wxString& answer, int& state, wxString& shareUrl,
                                 wxString& nickname)
{
    wxLogDebug("wxHttpUploader::ParseResult-debug in");
    wxString text = answer;
    // Flattens the answer instead of parsing JSON: {"State":"201","Nickname":"abc"} becomes
    // State:201,Nickname:abc and is then cut at the commas. Outputs whose key does not occur keep
    // the caller's values.
    text.Replace("{", "");
    text.Replace("\"", "");
    text.Replace("}", "");
    wxArrayString items;
    if (!wxSplitString(text, ",", items))
        return;
    for (const wxString& item : items)
    {
        // The value is everything after the first colon: addresses carry ports.
        const wxString key = item.BeforeFirst(':');
        const wxString value = item.AfterFirst(':');
        if (key == "State")
        {
            const std::string digits = value.utf8_string();
            char* end = nullptr;
            const long code = std::strtol(digits.c_str(), &end, 10);
            // Text without leading digits gives -1, which ServerCode2HttpState turns into an
            // unknown error, so it cannot pass for a success.
            state = end == digits.c_str() ? -1 : static_cast<int>(code);
        }
        else if (key == "ShareUrl")
        {
            shareUrl = value;
        }
        else if (key == "Nickname")
        {
            nickname = value;
        }
    }
}

int wxHttpUploader::ServerCode2HttpState(int code)
{
    // The service's codes are not UploadState values, although the numbers overlap: 3 is a success
    // here but STATE_BAD_USER in the enum. Convert a code before comparing it with a state.
    switch (code)
    {
    case 1:
    case 3:
        return STATE_FINISHED;
    case 201:
        return STATE_BAD_USER;
    case 202:
        return STATE_BAD_PASSWORD;
    default:
        return STATE_UNKNOWN_ERROR;
    }
}

bool wxHttpUploader::IsOpenableAddress(const wxString& address)
{
    const wxString scheme = "https://";
    if (!address.Left(scheme.length()).IsSameAs(scheme, false))
        return false;
    for (const wxUniChar c : address)
    {
        if (wxIsspace(c))
            return false;
    }
    // The host lies between the scheme and the first "/", "?" or "#", after any
    // user part and before any port.
    wxString authority = address.Mid(scheme.length());
    const size_t end = authority.find_first_of("/?#");
    if (end != wxString::npos)
        authority.Truncate(end);
    // From "u@[::1]:80" this keeps "[::1]:80" and then "[::1]"; the bracket test stops an IPv6
    // host from being cut at its first colon. ":80" leaves an empty name and "[]:80" leaves "[]",
    // and both are refused.
    const wxString hostAndPort = authority.AfterLast('@');
    const wxString hostName =
        hostAndPort.StartsWith("[") ? hostAndPort.BeforeFirst(']') + "]" : hostAndPort.BeforeFirst(':');
    return !hostName.empty() && hostName != "[]";
}
