/*
 * Checks how wxHttpUploader saves a login and reads it back: name, nickname and sign-in flag
 * through an XML file, the password through the desktop's secret store. The fixture works in a
 * temporary folder and swaps the global upload host for one made from that folder's name. Some
 * tests write with one uploader and read with a fresh one; others plant a file and look at what
 * the uploader takes from it.
 */
#include "Http/UploadServiceFixture.h"
#include "Http/wxHttpUploader.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <sys/stat.h>

#include <cstdlib>

namespace
{
class SavedLoginTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because the host below is built from Dir(). TearDown puts the
        // old host back, as the variable is global and outlives the test.
        TempDirTest::SetUp();
        m_strSavedHost = g_strFacebookUploadHost;
        // Each test files its password under a service of its own.
        g_strFacebookUploadHost = "https://" + Dir().AfterLast('/') + ".example";
    }
    void TearDown() override
    {
        g_strFacebookUploadHost = m_strSavedHost;
        TempDirTest::TearDown();
    }

    wxString LoginFile() const { return wxHttpUploader::GetUserInfoPath(); }
    wxXmlNode* LoadRoot(wxXmlDocument& doc) const
    {
        // A failed load is recorded but does not stop the test, so callers check the root
        // themselves. The document owns the node, hence the caller supplies one that lives long
        // enough.
        EXPECT_TRUE(doc.Load(LoginFile(), "UTF-8"));
        return doc.GetRoot();
    }
    // Whether any file below the test's folder holds these bytes.
    bool AnyFileHolds(const std::string& bytes) const
    {
        wxArrayString files;
        // wxDIR_HIDDEN is needed to get into .config, where the login file lies.
        wxDir::GetAllFiles(Dir(), &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        for (const wxString& file : files)
        {
            if (ReadFile(file).find(bytes) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    wxString m_strSavedHost;
};

TEST_F(SavedLoginTest, PasswordGoesToTheSecretStoreAndComesBack)
{
    if (!SecretStoreExpected())
        GTEST_SKIP() << "no session bus, so no secret store";
    const wxString password = wxString::FromUTF8("pä&ss \"w<rd\"-") + Dir().AfterLast('-');
    {
        // This uploader is gone before the reader starts, so the values read below can only come
        // from what was saved.
        wxHttpUploader uploader;
        uploader.SetAccountName(wxString::FromUTF8("ann & <co> \"x\""));
        uploader.SetPassword(password);
        uploader.SetAutoSignIn(true);
        uploader.WriteUserInfo();
    }
    wxXmlDocument doc;
    const wxXmlNode* root = LoadRoot(doc);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "USER_INFO");
    // The attribute must be there and empty; the default "missing" would give away an absent one.
    EXPECT_EQ(root->GetAttribute("PASSWORD", "missing"), "");
    EXPECT_EQ(root->GetAttribute("IS_SAVE"), "TRUE");
    EXPECT_FALSE(AnyFileHolds(password.utf8_string()));

    wxHttpUploader reader;
    reader.ReadUserInfo();
    EXPECT_EQ(reader.GetAccountName(), wxString::FromUTF8("ann & <co> \"x\""));
    EXPECT_EQ(reader.GetPassword(), password);
    EXPECT_TRUE(reader.GetAutoSignIn());
}

TEST_F(SavedLoginTest, OlderFilesPasswordMovesIntoTheStore)
{
    if (!SecretStoreExpected())
        GTEST_SKIP() << "no session bus, so no secret store";
    const std::string password = "old-" + Dir().AfterLast('-').utf8_string();
    WriteFile("home/.config/Quillmere/facebook.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<USER_INFO USER_NAME=\"ann\" "
              "PASSWORD=\"" + password + "\" IS_SAVE=\"TRUE\" NICK_NAME=\"Annie\"/>\n");
    wxHttpUploader first;
    first.ReadUserInfo();
    EXPECT_EQ(first.GetPassword(), password);
    EXPECT_FALSE(AnyFileHolds(password));

    // No file holds the password by now, so this uploader has to get it from the store. The
    // nickname shows that the move kept it in the file.
    wxHttpUploader second;
    second.ReadUserInfo();
    EXPECT_EQ(second.GetPassword(), password);
    EXPECT_EQ(second.GetNickname(), "Annie");
}

TEST_F(SavedLoginTest, OlderFilesPasswordStaysInTheFileWhileTheStoreIsAway)
{
    // A process of its own, started with a session bus that is nowhere: no store answers,
    // and no connection made earlier in this run can take its place.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    wxString bus;
    const bool hadBus = wxGetEnv("DBUS_SESSION_BUS_ADDRESS", &bus);
    // Set before the child starts, so that it inherits the address. In the threadsafe style the
    // child runs this test again from SetUp to the EXPECT_EXIT, and so plants a login file for
    // itself.
    wxSetEnv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + PathOf("no-bus"));
    const std::string password = "old-" + Dir().AfterLast('-').utf8_string();
    WriteFile("home/.config/Quillmere/facebook.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<USER_INFO USER_NAME=\"ann\" "
              "PASSWORD=\"" + password + "\" IS_SAVE=\"TRUE\" NICK_NAME=\"Annie\"/>\n");
    const auto passwordInFile = [this] {
        wxXmlDocument doc;
        const wxXmlNode* root = LoadRoot(doc);
        return root ? root->GetAttribute("PASSWORD").utf8_string() : std::string();
    };
    // The child reports by exit code: 1 when reading loses the password or takes it out of the
    // file, 2 when saving it again drops it, 3 when the file still holds a password after a new
    // one is set.
    EXPECT_EXIT(
        {
            wxHttpUploader first;
            first.ReadUserInfo();
            if (first.GetPassword() != password || passwordInFile() != password)
                std::exit(1);
            // Signing in again with it, as the login dialog does, keeps it too.
            first.SetAutoSignIn(false);
            first.WriteUserInfo();
            if (passwordInFile() != password)
                std::exit(2);
            // A new password is never written into the file.
            first.SetPassword("new-one");
            first.WriteUserInfo();
            if (!passwordInFile().empty())
                std::exit(3);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The environment belongs to the whole process, so later tests would otherwise look for the
    // bus that is nowhere.
    if (hadBus)
        wxSetEnv("DBUS_SESSION_BUS_ADDRESS", bus);
    else
        wxUnsetEnv("DBUS_SESSION_BUS_ADDRESS");
}

TEST_F(SavedLoginTest, ReadsTheAttributesAsTheyStand)
{
    struct Case
    {
        const char* m_what;
        const char* m_attributes;
        bool m_autoSignIn;
        const char* m_nickname;
    };
    // One uploader reads them in turn: what a file leaves out keeps its earlier value.
    const Case cases[] = {
        {"on", "IS_SAVE=\"TRUE\" NICK_NAME=\"Nick\"", true, "Nick"},
        {"lower case", "IS_SAVE=\"true\" NICK_NAME=\"Nick\"", false, "Nick"},
        {"yes, no nickname", "IS_SAVE=\"yes\"", false, "Nick"},
        {"absent, empty nickname", "NICK_NAME=\"\"", false, ""},
    };
    wxHttpUploader uploader;
    uploader.SetAccountName("kept");
    // Row order matters: the third file has no nickname and expects the "Nick" left by the second.
    // The sign-in flag is not carried over like that: without IS_SAVE it becomes false.
    for (const Case& c : cases)
    {
        WriteFile("home/.config/Quillmere/facebook.xml",
                  std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<USER_INFO ") +
                      c.m_attributes + "/>\n");
        // Starting from the opposite value makes a read that leaves the flag alone fail.
        uploader.SetAutoSignIn(!c.m_autoSignIn);
        uploader.ReadUserInfo();
        EXPECT_EQ(uploader.GetAutoSignIn(), c.m_autoSignIn) << c.m_what;
        EXPECT_EQ(uploader.GetAccountName(), "kept") << c.m_what;
        EXPECT_EQ(uploader.GetNickname(), c.m_nickname) << c.m_what;
    }
}

TEST_F(SavedLoginTest, ForeignAndPlantedFilesAreIgnored)
{
    WriteFile("home/.config/Quillmere/facebook.xml",
              "<?xml version=\"1.0\"?><OTHER USER_NAME=\"eve\" IS_SAVE=\"TRUE\"/>");
    // A project folder made the working folder brings a login file of its own.
    WriteFile("project/facebook.xml",
              "<?xml version=\"1.0\"?><USER_INFO USER_NAME=\"mallory\" PASSWORD=\"x\" "
              "IS_SAVE=\"TRUE\"/>");
    const wxString before = wxGetCwd();
    wxSetWorkingDirectory(PathOf("project"));
    wxHttpUploader uploader;
    uploader.ReadUserInfo();
    wxSetWorkingDirectory(before);
    // The file in the login file's place has another root element, and the one with the right root
    // lies only in the working folder. Either name here would show which one was read.
    EXPECT_EQ(uploader.GetAccountName(), "");
    EXPECT_EQ(uploader.GetPassword(), "");
    EXPECT_FALSE(uploader.GetAutoSignIn());
    EXPECT_TRUE(wxFileExists(PathOf("home/.config/Quillmere/facebook.xml")));
}

TEST_F(SavedLoginTest, SignedOutLoginKeepsNameAndNickname)
{
    wxHttpUploader uploader;
    uploader.SetAccountName("ann");
    uploader.WriteUserInfo();
    wxXmlDocument doc;
    const wxXmlNode* root = LoadRoot(doc);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetAttribute("USER_NAME"), "ann");
    EXPECT_EQ(root->GetAttribute("IS_SAVE"), "FALSE");
    // Both attributes are written even though no nickname or password was set.
    EXPECT_TRUE(root->HasAttribute("NICK_NAME"));
    EXPECT_TRUE(root->HasAttribute("PASSWORD"));
    EXPECT_FALSE(wxFileExists(PathOf("facebook.xml")));

    // The file is the owner's alone, also where an older one was readable by others.
    struct stat st;
    ASSERT_EQ(stat(LoginFile().fn_str(), &st), 0);
    // The mask cuts off the file type, which st_mode carries as well.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    chmod(LoginFile().fn_str(), 0644);
    uploader.WriteUserInfo();
    ASSERT_EQ(stat(LoginFile().fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
} // namespace
