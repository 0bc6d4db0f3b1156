/*
 * Checks the uploader's exchange with the service: the state it makes of each answer, the query it
 * sends, the services it refuses to talk to and what it writes to the log. VerifyUserInfo answers
 * directly with a state. StartWorker reports through a listener instead, so the tests that use it
 * must run the GUI queue with PumpUntil before they look at the result. The answer and the globals
 * are set before each exchange they are meant for.
 */
#include "Http/UploadServiceFixture.h"
#include "Http/wxHttpUploader.h"
#include "model/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using ExchangeTest = UploadServiceTest;

TEST_F(ExchangeTest, AccountCheckReadsEachKindOfAnswer)
{
    StartService();
    struct Case
    {
        const char* m_answer;
        int m_state;
        const char* m_nickname;
    };
    // Each row holds the answer's name, the state expected from it and the nickname left in the
    // uploader. A cut answer, a status of 500 and a silent service all give 7, while "commaspace"
    // gives 2 yet still yields the nickname.
    const Case cases[] = {
        {"ok", 0, "Nick"},       {"state3", 0, "Nick:Name"}, {"json", 0, "Nick"},
        {"201", 3, ""},          {"202", 4, ""},             {"commaspace", 2, "Nick"},
        {"garbage", 2, ""},      {"500", 7, ""},             {"cut", 7, ""},
        {"silence", 7, ""}};
    for (const Case& c : cases)
    {
        SetAnswer(c.m_answer);
        // A new uploader for each row, so a nickname from the row before can't pass for this
        // one's.
        wxHttpUploader uploader;
        uploader.SetAccountName("ann");
        uploader.SetPassword("pw");
        EXPECT_EQ(uploader.VerifyUserInfo(), c.m_state) << c.m_answer;
        EXPECT_EQ(uploader.GetNickname(), c.m_nickname) << c.m_answer;
    }
}

TEST_F(ExchangeTest, AnAnswerTooLongFailsWithoutBeingKept)
{
    StartService();
    SetAnswer("long");
    LogCapture log;
    wxHttpUploader uploader;
    uploader.SetAccountName("ann");
    uploader.SetPassword("pw");
    // State 7 is shared with other failures, so the log line is what shows that the length was the
    // cause.
    EXPECT_EQ(uploader.VerifyUserInfo(), 7);
    EXPECT_TRUE(log.Contains("the answer is longer than 1 MB"));
}

TEST_F(ExchangeTest, AccountCheckSendsTheQueryInOrderWithEveryCharacterIntact)
{
    StartService();
    wxHttpUploader uploader;
    // These characters would change the query if sent as they are: "&" and "#" end a value, "+"
    // can be read as a space, "%" starts an escape, and "é" is two bytes in UTF-8.
    uploader.SetProductInfo("Quillmere 7", wxString::FromUTF8("src &=#é"));
    uploader.SetAccountName(wxString::FromUTF8("a&b=c#d é"));
    uploader.SetPassword(wxString::FromUTF8("p&=# é+%"));
    ASSERT_EQ(uploader.VerifyUserInfo(), 0);
    const std::vector<ServiceRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    const ServiceRequest& r = requests[0];
    EXPECT_EQ(r.m_strMethod, "GET");
    EXPECT_EQ(r.m_strPath, "/handler/upload.ashx");
    EXPECT_EQ(r.m_strContentType, "text/html; charset=utf-8");
    // The order is checked on this joined string because the map of values sorts its keys.
    EXPECT_EQ(r.m_strKeys, "type,account,password,filename,source");
    EXPECT_EQ(r.m_values.at("type"), "bag");
    EXPECT_EQ(r.m_values.at("account"), wxString::FromUTF8("a&b=c#d é"));
    EXPECT_EQ(r.m_values.at("password"), wxString::FromUTF8("p&=# é+%"));
    // An account check has no file, but the key is still sent with an empty value.
    EXPECT_EQ(r.m_values.at("filename"), "");
    EXPECT_EQ(r.m_values.at("source"), wxString::FromUTF8("src &=#é"));
}

TEST_F(ExchangeTest, NoRequestReachesAServiceThatIsNotTrusted)
{
    struct Case
    {
        const char* m_what;
        const char* m_certificateName;
        bool m_trustTheCertificate;
        const char* m_scheme;
    };
    // Each row breaks one condition and keeps the others. In the second the certificate is
    // trusted, but it names other.example while the uploader connects to 127.0.0.1.
    const Case cases[] = {
        {"certificate not trusted", "IP:127.0.0.1", false, "https://"},
        {"certificate for another name", "DNS:other.example", true, "https://"},
        {"plain http", "IP:127.0.0.1", true, "http://"},
    };
    for (const Case& c : cases)
    {
        // Each row gets a fresh service with its own certificate and no recorded requests. It also
        // sets the trust and host globals, so the changes below must come after it.
        StartService(c.m_certificateName);
        if (!c.m_trustTheCertificate)
            g_strFacebookUploadTrust.clear();
        g_strFacebookUploadHost = wxString::Format("%s127.0.0.1:%d", c.m_scheme, Port());
        wxHttpUploader uploader;
        uploader.SetAccountName("ann");
        uploader.SetPassword("pw");
        EXPECT_EQ(uploader.VerifyUserInfo(), 7) << c.m_what;
        EXPECT_TRUE(Requests().empty()) << c.m_what;

        // The same row again through the worker. The upload reports 2 where the account check
        // returned 7, and it must report exactly once.
        RecordingListener listener;
        const wxString image = WriteFile("photo.jpg", "jpeg bytes");
        uploader.SetUploadPointer(&listener);
        uploader.SetTourType(1);
        uploader.SetTourFileName(image);
        uploader.StartWorker();
        EXPECT_TRUE(PumpUntil([&] { return !listener.m_states.empty(); },
                              std::chrono::seconds(20)))
            << c.m_what;
        EXPECT_EQ(listener.m_states, std::vector<unsigned int>{2}) << c.m_what;
        EXPECT_TRUE(Requests().empty()) << c.m_what;
    }
}

TEST_F(ExchangeTest, NoLogLineHoldsThePasswordOrTheTarget)
{
    StartService();
    const wxString image = WriteFile("photo.jpg", "jpeg");
    // One capture spans all three rounds, so the checks at the end cover each of them.
    LogCapture log;
    for (const char* answer : {"500", "cut", "202"})
    {
        SetAnswer(answer);
        RecordingListener listener;
        wxHttpUploader uploader;
        uploader.SetAccountName("ann");
        uploader.SetPassword("hunter2-secret");
        // The state is not checked here; the call is made for the log lines it may cause.
        uploader.VerifyUserInfo();
        uploader.SetUploadPointer(&listener);
        uploader.SetTourType(1);
        uploader.SetTourFileName(image);
        uploader.StartWorker();
        ASSERT_TRUE(PumpUntil([&] { return !listener.m_states.empty(); },
                              std::chrono::seconds(20)));
    }
    // Has the log put out messages it still holds before they are searched.
    wxLog::FlushActive();
    // Shows that the capture really received the uploader's lines; without it the two absences
    // below would prove nothing.
    EXPECT_TRUE(log.Contains("status 500"));
    EXPECT_FALSE(log.Contains("hunter2"));
    EXPECT_FALSE(log.Contains("upload.ashx"));
}
} // namespace
