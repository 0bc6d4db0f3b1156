/*
 * Checks the uploader's rules that need no service: reading an answer, mapping codes to states,
 * message texts, which addresses may be opened, size limits, and creation of its windows by class
 * name. Most tests are tables whose rows name the failing input in the message. A code from the
 * service is first mapped to an upload state, and that state selects the text shown. Tour type 1
 * stands for a single image with its own limit, while a new uploader starts with the folder limit.
 */
#include "Http/wxHttpUploader.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/window.h>

#include <memory>
#include <string>

#include <unistd.h>

namespace
{
// One answer and the three values expected from it. The state is signed because a value that is no
// number is read as -1.
struct ParseCase
{
    const char* m_answer;
    int m_state;
    const char* m_shareUrl;
    const char* m_nickname;
};

// Outputs start as state 2, share "-" and nickname "-", so a key not read keeps them.
const ParseCase kParseCases[] = {
    {"State:1", 1, "-", "-"},
    {"State:3,ShareUrl:https://h/t,Nickname:N", 3, "https://h/t", "N"},
    {R"({"State":"1","ShareUrl":"https://h:8443/t/7","Nickname":"Ann"})", 1,
     "https://h:8443/t/7", "Ann"},
    {"ShareUrl:https://h:8443/t", 2, "https://h:8443/t", "-"},
    {"Nickname:a:b:c", 2, "-", "a:b:c"},
    {"Nickname:a,b", 2, "-", "a"},
    {"Nickname:N, State:1, ShareUrl:https://h/t", 2, "-", "N"},
    {"State:abc", -1, "-", "-"},
    {"State: 201x", 201, "-", "-"},
    {"State:1,State:202", 202, "-", "-"},
    {"state:1,STATE:1", 2, "-", "-"},
    {"", 2, "-", "-"},
    {"garbage without items", 2, "-", "-"},
    {",,State:3,,", 3, "-", "-"},
};

// The rows fix how items are read. Commas separate them and the first colon ends the key, so
// "Nickname:a:b:c" gives "a:b:c" but "Nickname:a,b" gives "a". Keys are matched exactly, case and
// spaces included: in "Nickname:N, State:1" the second key begins with a space and the state stays
// 2. If a key comes twice, the last one counts.
class ParseResultTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseResultTest, ReadsStateShareAddressAndNickname)
{
    const ParseCase& c = GetParam();
    // These starting values must match the ones the table assumes, or rows with keys left out
    // would fail.
    int state = 2;
    wxString shareUrl = "-";
    wxString nickname = "-";
    wxHttpUploader::ParseResult(wxString::FromUTF8(c.m_answer), state, shareUrl, nickname);
    EXPECT_EQ(state, c.m_state) << c.m_answer;
    EXPECT_EQ(shareUrl, wxString::FromUTF8(c.m_shareUrl)) << c.m_answer;
    EXPECT_EQ(nickname, wxString::FromUTF8(c.m_nickname)) << c.m_answer;
}

INSTANTIATE_TEST_SUITE_P(Answers, ParseResultTest, testing::ValuesIn(kParseCases));

TEST(wxHttpUploaderTable, ServiceCodesMapToUploadStates)
{
    // The two scales differ: code 3 is a success and becomes state 0, while state 3 comes from
    // code 201. Codes without a meaning of their own, 0 and -1 among them, become state 2.
    const std::pair<int, int> cases[] = {{1, 0},   {3, 0},  {201, 3}, {202, 4},
                                         {0, 2},   {2, 2},  {-1, 2},  {500, 2}};
    for (const auto& [code, state] : cases)
        EXPECT_EQ(wxHttpUploader::ServerCode2HttpState(code), state) << code;
}

TEST(wxHttpUploaderTable, MessagesFollowTheStateAndTheTourType)
{
    wxHttpUploader uploader;
    // States outside the list, such as 11 and -1, share the timeout text. State 9 has none, as
    // nothing needs telling after a cancel.
    const std::pair<int, const char*> cases[] = {
        {0, "Upload has finished."},      {1, "Uploading..."},
        {2, "Unknown error."},            {3, "Incorrect user name"},
        {4, "Incorrect password"},        {5, "Your tour is too large. The maximum size is 30 MB."},
        {6, "The tour format error."},    {7, "Connect network timeout"},
        {8, "Connect network timeout"},   {9, ""},
        {10, "Plese upload again."},      {11, "Connect network timeout"},
        {-1, "Connect network timeout"}};
    for (const auto& [state, text] : cases)
        EXPECT_EQ(uploader.GetErrorMessageString(state), text) << state;
    // The limit in the text follows the type, so the same state 5 now names 10 MB.
    uploader.SetTourType(1);
    EXPECT_EQ(uploader.GetErrorMessageString(5),
              "Your tour is too large. The maximum size is 10 MB.");
}

TEST(wxHttpUploaderTable, OnlyHttpsAddressesWithAHostOpen)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://127.0.0.1:8443/t/7", true},
        {"HTTPS://host.example/t", true},
        {"https://user@host.example", true},
        {"https://[::1]:8443/t", true},
        {"http://host.example/t", false},
        {"https:///t/7", false},
        {"https://:8443/t", false},
        {"https://host.example/a b", false},
        {"https://host.example/\tx", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false}};
    for (const auto& [address, openable] : cases)
        EXPECT_EQ(wxHttpUploader::IsOpenableAddress(address), openable) << address;
}

// Sizes come from sparse files, so the limits cost no disk.
class VerifyFileTest : public TempDirTest
{
protected:
    wxString MakeFile(const wxString& relative, unsigned long long size)
    {
        const wxString path = WriteFile(relative, "");
        EXPECT_EQ(truncate(path.fn_str(), static_cast<off_t>(size)), 0);
        return path;
    }
};

TEST_F(VerifyFileTest, ImageAtTheLimitPassesAndOneByteMoreIsTooLarge)
{
    wxHttpUploader uploader;
    uploader.SetTourType(1);
    // 10485760 is 10 * 1024 * 1024 and still passes, so the limit itself is allowed and one byte
    // more gives 5.
    EXPECT_EQ(uploader.VerifyFile(MakeFile("at.jpg", 10485760)), 0);
    EXPECT_EQ(uploader.VerifyFile(MakeFile("over.jpg", 10485761)), 5);
    EXPECT_EQ(uploader.VerifyFile(PathOf("missing.jpg")), 2);
    // An empty path counts as nothing to send, with the same result as a missing file.
    EXPECT_EQ(uploader.VerifyFile(""), 2);
}

TEST_F(VerifyFileTest, FolderCountsWhatIsPackedUpToTheLimit)
{
    wxHttpUploader uploader;
    MakeFile("tour/a.bin", 20000000);
    // Together the two files make 31457280 bytes, exactly 30 * 1024 * 1024. The hidden file in a
    // subfolder has to be counted for the later extra byte to matter.
    MakeFile("tour/sub/.hidden", 31457280 - 20000000);
    // A link out is not packed, so it does not count.
    const wxString outside = MakeFile("outside.bin", 50000000);
    ASSERT_EQ(symlink(outside.fn_str(), PathOf("tour/link.bin").fn_str()), 0);
    // This link leads back to the folder above the tour; followed, it would count the large
    // outside file and come round to the tour again.
    ASSERT_EQ(symlink(Dir().fn_str(), PathOf("tour/sub/up").fn_str()), 0);
    EXPECT_EQ(uploader.VerifyFile(PathOf("tour")), 0);
    // A single byte takes the sum over the limit, which proves that all the files before it were
    // counted.
    MakeFile("tour/sub/one-more", 1);
    EXPECT_EQ(uploader.VerifyFile(PathOf("tour")), 5);
    EXPECT_EQ(uploader.VerifyFile(PathOf("no-such-tour")), 2);
    EXPECT_EQ(uploader.VerifyFile(""), 2);
}

TEST(wxHttpUploaderTable, DialogsAndTheLinkAreMadeByClassName)
{
    const std::pair<const char*, const char*> cases[] = {{"wxHttpLoginDlg", "wxDialog"},
                                                         {"wxHttpSelectFolder", "wxDialog"},
                                                         {"wxHttpProgressDlg", "wxDialog"},
                                                         {"zqHyperlinkCtrl", "wxControl"}};
    for (const auto& [name, base] : cases)
    {
        // The objects come from their default constructors and have no parent, so the test owns
        // them and deletes them here.
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
        // Null means that no class of that name is registered for creation at run time; the checks
        // below need an object.
        ASSERT_NE(made, nullptr) << name;
        EXPECT_TRUE(made->IsKindOf(wxClassInfo::FindClass(base))) << name;
        // Made this way, the object has no native window yet; that takes a separate Create call.
        EXPECT_EQ(static_cast<wxWindow*>(made.get())->GetHandle(), nullptr) << name;
    }
}

using StartUploadTest = TempDirTest;

TEST_F(StartUploadTest, NeedsAParentWindowAndStopsWhenTheLoginIsLeft)
{
    wxHttpUploader uploader;
    // Without a parent window it fails with 2 before any dialog; no answer is queued for one yet.
    EXPECT_EQ(uploader.StartUpload(), 2);

    auto* parent = new wxFrame(nullptr, wxID_ANY, "upload parent");
    uploader.SetParentWindow(parent);
    ModalAnswerer answerer;
    answerer.Answer(wxID_CANCEL);
    EXPECT_EQ(uploader.StartUpload(), 9);
    // Only the login appeared: leaving it ends the run before the folder dialog.
    ASSERT_EQ(answerer.GetShown().size(), 1u);
    EXPECT_EQ(answerer.GetShown()[0].m_strTitle, "iLumidrax Login");
    // A login that was left must not write the user's file.
    EXPECT_FALSE(wxFileExists(wxHttpUploader::GetUserInfoPath()));
    parent->Destroy();
}
} // namespace
