/*
 * Drives the sign-in dialog with real clicks and keys while StartUpload runs. Each test queues
 * drivers on a ModalAnswerer, one for each dialog it expects, and the driver uses RunShown to show
 * the dialog, act on it and return how it ended. A sign-in that succeeds leads on to the upload
 * dialog, which is answered with Cancel, so StartUpload returns 9 in these tests. Saved logins,
 * the service's answer and the host must be in place before StartUpload. Afterwards the recorded
 * requests and the stored login show what the dialog did.
 */
#include "Http/CredentialStore.h"
#include "Http/UiDriving.h"
#include "Http/UploadServiceFixture.h"
#include "Http/wxHttpLoginDlg.h"
#include "Http/wxHttpUploader.h"
#include "Http/zqHyperlinkCtrl.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <vector>

using namespace UiDriving;

namespace
{
using Clock = std::chrono::steady_clock;

// These must match the ids the dialog gives its controls, since the tests find them by id.
enum
{
    ID_AGREE = 10001,
    ID_DISAGREE = 10002,
    ID_USER_NAME = 10003,
    ID_PASSWORD = 10004,
    ID_AUTO = 10005,
    ID_SIGN_UP = 10006,
    ID_FORGET = 10007,
    ID_STATUS = 10015
};

// An uploader with a parent window and an opener that only records; the service runs.
class LoginDialogTest : public UploadDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes before the skip because TearDown still runs for a skipped test and
        // destroys the parent frame made there.
        UploadDialogTest::SetUp();
        if (!SecretStoreExpected())
            GTEST_SKIP() << "no session bus for the secret store";
        StartService();
        m_uploader.SetParentWindow(m_pParent);
        // Links end up in this list instead of a browser, and the uploader is told that opening
        // worked.
        m_uploader.SetOpener([this](const wxString& address) {
            m_opened.push_back(address);
            return true;
        });
    }
    template <typename T> static T* Get(wxDialog* dialog, int id)
    {
        // The cast gives null both for a missing id and for a control of another type; either one
        // fails the test.
        T* control = dynamic_cast<T*>(dialog->FindWindow(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    wxHttpUploader m_uploader;
    std::vector<wxString> m_opened;
};

TEST_F(LoginDialogTest, AutoSignInSignsInAboutATenthOfASecondAfterShowing)
{
    SaveLogin("ann", "pw", true);
    ModalAnswerer answerer;
    Clock::duration open{};
    answerer.Answer([&](wxDialog* dialog) {
        EXPECT_EQ(Get<wxTextCtrl>(dialog, ID_USER_NAME)->GetValue(), "ann");
        EXPECT_EQ(Get<wxTextCtrl>(dialog, ID_PASSWORD)->GetValue(), "pw");
        EXPECT_TRUE(Get<wxCheckBox>(dialog, ID_AUTO)->GetValue());
        // The clock starts before the dialog is shown, so the measured time covers the whole delay
        // before the automatic sign-in. No action is passed: the dialog has to end by itself.
        const Clock::time_point shown = Clock::now();
        const int ended = RunShown(dialog, [] {});
        open = Clock::now() - shown;
        EXPECT_EQ(m_uploader.GetNickname(), "Nick");
        return ended;
    });
    // Answers the upload dialog that follows the sign-in; its title is checked at the end as the
    // second one shown.
    answerer.Answer(wxID_CANCEL);
    EXPECT_EQ(m_uploader.StartUpload(), 9);
    // The lower bound is a little under a tenth of a second to leave room for timer precision; the
    // upper one only rules out a dialog that hangs.
    EXPECT_GE(open, std::chrono::milliseconds(90));
    EXPECT_LT(open, std::chrono::seconds(5));
    // The sign-in is the single request, as the cancelled upload sends nothing.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].m_values.at("account"), "ann");
    EXPECT_EQ(Requests()[0].m_values.at("password"), "pw");
    EXPECT_EQ(answerer.GetShown().at(1).m_strTitle, "iLumidrax - Upload your tour");
}

TEST_F(LoginDialogTest, ARefusedSignInSaysWhyInRedMovesTheFocusAndStaysOpen)
{
    struct Case
    {
        const char* m_answer; // "refused": nothing listens on the port
        const char* m_status;
        int m_focus;
    };
    // The focus goes to the field to correct, or to the sign-in button when trying again may help.
    // A wxID_NONE in the last column means that the focus is not checked.
    const Case cases[] = {{"202", "Incorrect password", ID_PASSWORD},
                          {"201", "Incorrect user name", ID_USER_NAME},
                          {"500", "Connect network timeout", wxID_OK},
                          {"silence", "Connect network timeout", wxID_OK},
                          {"refused", "Connect network timeout", wxID_OK},
                          {"garbage", "Unknown error.", wxID_NONE}};
    // Kept because the "refused" row points the global elsewhere and the row after it needs the
    // service again.
    const wxString serviceHost = g_strFacebookUploadHost;
    for (const Case& c : cases)
    {
        const bool refused = wxString(c.m_answer) == "refused";
        // The host is set before SaveLogin because stored passwords are looked up by host and
        // account.
        g_strFacebookUploadHost =
            refused ? wxString::Format("127.0.0.1:%d", RefusingPort()) : serviceHost;
        SetAnswer(c.m_answer);
        // The wrong password comes from the saved login and auto sign-in; the rest from a click.
        const bool autoSignIn = wxString(c.m_answer) == "202";
        SaveLogin("ann", "wrong", autoSignIn);
        ModalAnswerer answerer;
        answerer.Answer([&](wxDialog* dialog) {
            wxWindow* signIn = dialog->FindWindow(wxID_OK);
            auto* status = Get<zqHyperlinkCtrl>(dialog, ID_STATUS);
            return RunShown(dialog, [&] {
                // The automatic sign-in starts on its own after a delay, so its status text has to
                // be waited for. After a click the text is checked at once: ClickOn settles for
                // only 60 ms, so for "silence" the 2 second wait must be over within the click's
                // own handling.
                if (autoSignIn)
                    EXPECT_TRUE(SettleUntil([&] { return !status->GetLabel().empty(); }));
                else
                    ClickOn(signIn);
                EXPECT_EQ(status->GetLabel(), c.m_status) << c.m_answer;
                EXPECT_EQ(status->GetForegroundColour(), wxColour(255, 0, 0)) << c.m_answer;
                if (c.m_focus != wxID_NONE)
                    EXPECT_EQ(wxWindow::FindFocus(), dialog->FindWindow(c.m_focus)) << c.m_answer;
                EXPECT_TRUE(dialog->IsShown()) << c.m_answer;
                EXPECT_TRUE(signIn->IsEnabled()) << c.m_answer;
                // The close box ends it as Cancel does.
                if (refused)
                    dialog->Close();
                else
                    ClickOn(dialog->FindWindow(wxID_CANCEL));
            });
        });
        // Cancel and the close box both give 9, so the row closed with the box expects the same as
        // the others.
        EXPECT_EQ(m_uploader.StartUpload(), 9) << c.m_answer;
    }
}

TEST_F(LoginDialogTest, WithoutAutoSignInThePasswordIsEmptyAndTheTermsGateTheAccount)
{
    SaveLogin("ann", "pw", false);
    // Taken before the dialog opens and compared after it, to show that a cancelled sign-in leaves
    // the file unchanged.
    const std::string savedFile = ReadFile(wxHttpUploader::GetUserInfoPath());
    ModalAnswerer answerer;
    answerer.Answer([&](wxDialog* dialog) {
        EXPECT_EQ(Get<wxTextCtrl>(dialog, ID_USER_NAME)->GetValue(), "ann");
        EXPECT_EQ(Get<wxTextCtrl>(dialog, ID_PASSWORD)->GetValue(), "");
        EXPECT_TRUE(Get<wxTextCtrl>(dialog, ID_PASSWORD)->HasFlag(wxTE_PASSWORD));
        EXPECT_FALSE(Get<wxCheckBox>(dialog, ID_AUTO)->GetValue());
        auto* agree = Get<wxRadioButton>(dialog, ID_AGREE);
        auto* disagree = Get<wxRadioButton>(dialog, ID_DISAGREE);
        // The controls that depend on the terms. Counting the enabled ones lets one comparison
        // cover them all: 6 means every one is usable, 0 means none is.
        const std::vector<wxWindow*> gated = {
            dialog->FindWindow(ID_USER_NAME), dialog->FindWindow(ID_PASSWORD),
            dialog->FindWindow(ID_SIGN_UP),   dialog->FindWindow(ID_FORGET),
            dialog->FindWindow(ID_AUTO),      dialog->FindWindow(wxID_OK)};
        const auto enabled = [&gated] {
            int count = 0;
            for (wxWindow* control : gated)
                count += control->IsEnabled() ? 1 : 0;
            return count;
        };
        return RunShown(dialog, [&] {
            // At first neither choice is made, yet nothing is locked; only choosing to disagree
            // locks the controls.
            EXPECT_FALSE(agree->GetValue());
            EXPECT_FALSE(disagree->GetValue());
            EXPECT_EQ(enabled(), 6);
            ClickOn(disagree);
            EXPECT_TRUE(disagree->GetValue());
            EXPECT_EQ(enabled(), 0);
            // Cancel stays usable, so the user can leave without agreeing.
            EXPECT_TRUE(dialog->FindWindow(wxID_CANCEL)->IsEnabled());
            ClickOn(agree);
            EXPECT_TRUE(agree->GetValue());
            EXPECT_FALSE(disagree->GetValue());
            EXPECT_EQ(enabled(), 6);
            // Both links go to the opener, not to a browser.
            ClickOn(dialog->FindWindow(ID_SIGN_UP));
            ClickOn(dialog->FindWindow(ID_FORGET));
            // Leaves an unsaved change in the dialog, so that the checks after Cancel have
            // something to catch.
            TypeInto(dialog->FindWindow(ID_PASSWORD), "typed");
            ClickOn(dialog->FindWindow(wxID_CANCEL));
        });
    });
    EXPECT_EQ(m_uploader.StartUpload(), 9);
    // The addresses are compared in the order of the clicks.
    EXPECT_EQ(m_opened, (std::vector<wxString>{g_strFacebookSignupUrl,
                                               g_strFacebookForgetPasswordUrl}));
    // Nothing was asked of the service and nothing saved.
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ReadFile(wxHttpUploader::GetUserInfoPath()), savedFile);
    wxString stored;
    EXPECT_TRUE(CredentialStore::Lookup(g_strFacebookUploadHost, "ann", stored));
    // The store still holds the saved password, not the typed one.
    EXPECT_EQ(stored, "pw");
}

TEST_F(LoginDialogTest, ASignInTypedByTheUserIsSavedWithItsChoice)
{
    ModalAnswerer answerer;
    answerer.Answer([&](wxDialog* dialog) {
        return RunShown(dialog, [&] {
            TypeInto(dialog->FindWindow(ID_USER_NAME), "bob");
            // The "&" checks that a typed password reaches the service whole, since unescaped it
            // would end the query value.
            TypeInto(dialog->FindWindow(ID_PASSWORD), "s3cret&x");
            // The click turns the box on, which the login read back below must show.
            ClickOn(dialog->FindWindow(ID_AUTO));
            ClickOn(dialog->FindWindow(wxID_OK));
        });
    });
    answerer.Answer(wxID_CANCEL);
    EXPECT_EQ(m_uploader.StartUpload(), 9);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].m_values.at("account"), "bob");
    EXPECT_EQ(Requests()[0].m_values.at("password"), "s3cret&x");
    // A second uploader knows nothing of this sign-in, so what it returns must come from the saved
    // login.
    wxHttpUploader reader;
    reader.ReadUserInfo();
    EXPECT_EQ(reader.GetAccountName(), "bob");
    EXPECT_EQ(reader.GetPassword(), "s3cret&x");
    EXPECT_TRUE(reader.GetAutoSignIn());
    // The user never typed the nickname; it came with the service's answer and was saved too.
    EXPECT_EQ(reader.GetNickname(), "Nick");
}
} // namespace
