/*
 * Tests the upload progress dialog, first by calling Update on it, then during uploads that are
 * cancelled, closed or left to finish. With a parent window set, StartWorker shows the dialog and
 * returns after it has ended, so the drivers queued on the ModalAnswerer run inside that call. The
 * uploader reuses one dialog for all its uploads, so text from one is still there when the next
 * begins. Results reach the listener through the event loop and add up over a test unless they are
 * cleared.
 */
#include "Http/UiDriving.h"
#include "Http/UploadServiceFixture.h"
#include "Http/wxHttpProgressDlg.h"
#include "Http/wxHttpUploader.h"
#include "Http/zqHyperlinkCtrl.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gauge.h>

#include <vector>

using namespace UiDriving;

namespace
{
using Clock = std::chrono::steady_clock;
const int ID_CANCEL_UPLOAD = 10014;

// An uploader of one image, with a shown parent and so its progress dialog.
class ProgressDialogTest : public UploadDialogTest
{
protected:
    // The service is not started here: the tests either need none or start it themselves.
    void SetUp() override
    {
        UploadDialogTest::SetUp();
        m_uploader.SetParentWindow(m_pParent);
        m_uploader.SetUploadPointer(&m_listener);
        m_uploader.SetOpener([](const wxString&) { return true; });
        m_uploader.SetTourType(1);
        m_uploader.SetTourFileName(WriteFile("photo.jpg", "jpeg"));
    }
    // The progress dialog is the parent's only dialog.
    wxHttpProgressDlg* Dialog() const
    {
        for (wxWindow* child : m_pParent->GetChildren())
        {
            if (auto* dialog = dynamic_cast<wxHttpProgressDlg*>(child))
                return dialog;
        }
        return nullptr;
    }

    RecordingListener m_listener;
    wxHttpUploader m_uploader;
};

TEST_F(ProgressDialogTest, UpdateMovesTheGaugeOnlyForRealPositions)
{
    wxHttpProgressDlg* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    auto* status = dynamic_cast<zqHyperlinkCtrl*>(dialog->FindWindow(10016));
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->IsEnabled());
    EXPECT_EQ(status->GetForegroundColour(), wxColour(0, 0, 255));
    EXPECT_EQ(dialog->GetGaugeValue(), 1);
    // The text changes with each call, but the gauge stays at 1 for 100 as well as for -1; of the
    // values tried here only 50 moves it.
    dialog->Update(100, "Upload has finished.");
    EXPECT_EQ(dialog->GetStatusText(), "Upload has finished.");
    EXPECT_EQ(dialog->GetGaugeValue(), 1);
    dialog->Update(-1, "Unknown error.");
    EXPECT_EQ(dialog->GetGaugeValue(), 1);
    dialog->Update(50, "Half");
    EXPECT_EQ(dialog->GetStatusText(), "Half");
    EXPECT_EQ(dialog->GetGaugeValue(), 50);
    // The control must be as wide as its current text needs, though that text has just become
    // shorter.
    EXPECT_EQ(status->GetSize().x, status->GetBestSize().x);
}

TEST_F(ProgressDialogTest, CancelAndTheCloseBoxStopTheConnectionAttempts)
{
    // With nothing listening on the port, each connection attempt fails, and the upload is stopped
    // while it is still trying.
    g_strFacebookUploadHost = wxString::Format("127.0.0.1:%d", RefusingPort());
    struct Case
    {
        const char* m_name;
        int m_ended;
    };
    // Cancel waits for the worker, whose end then closes the dialog; the close box ends
    // it at once and the uploader waits.
    const Case cases[] = {{"cancel", wxID_OK}, {"close box", wxID_CANCEL}};
    for (const Case& c : cases)
    {
        // The listener belongs to the fixture, so the first row's 9 would otherwise count for the
        // second.
        m_listener.m_states.clear();
        ModalAnswerer answerer;
        Clock::duration stopping{};
        int ended = wxID_NONE;
        answerer.Answer([&](wxDialog* dialog) {
            ended = RunShown(dialog, [&] {
                // Gives the worker time to begin its attempts before it is stopped.
                Settle(std::chrono::milliseconds(300));
                // Without a button of the cancel identity, Escape does nothing.
                PressKey(dialog->FindWindow(ID_CANCEL_UPLOAD), WXK_ESCAPE);
                EXPECT_TRUE(dialog->IsShown());
                const Clock::time_point start = Clock::now();
                if (c.m_ended == wxID_OK)
                {
                    ClickOn(dialog->FindWindow(ID_CANCEL_UPLOAD));
                    // Measures how long the click's handling takes, including the wait for the
                    // worker. In the close box row this stays zero, and the total time checked
                    // below is what bounds the wait.
                    stopping = Clock::now() - start;
                    EXPECT_TRUE(dialog->FindWindow(ID_CANCEL_UPLOAD)->IsEnabled());
                }
                else
                {
                    dialog->Close();
                }
            });
            return ended;
        });
        const Clock::time_point start = Clock::now();
        m_uploader.StartWorker();
        EXPECT_EQ(ended, c.m_ended) << c.m_name;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(6)) << c.m_name;
        EXPECT_LT(stopping, std::chrono::seconds(5)) << c.m_name;
        // The result may still be queued when StartWorker returns, so the event loop is run until
        // it arrives.
        EXPECT_TRUE(SettleUntil([&] { return !m_listener.m_states.empty(); }));
        EXPECT_EQ(m_listener.m_states, std::vector<unsigned int>{9}) << c.m_name;
    }
}

TEST_F(ProgressDialogTest, ALateCloseFromAnEndedUploadLeavesTheNextOneOpen)
{
    StartService();
    SetAnswer("silence");
    // Set after SetAnswer, which would put it back to 2 seconds for "silence". The first upload
    // must not time out before it is closed.
    g_nFacebookAnswerTimeout = 60;
    ModalAnswerer answerer;
    answerer.Answer([&](wxDialog* dialog) {
        return RunShown(dialog, [&] {
            // The request shows that the worker is waiting for its answer, so the close comes in
            // the middle of an exchange.
            EXPECT_TRUE(SettleUntil([&] { return !Requests().empty(); }));
            dialog->Close();
        });
    });
    // The second upload's dialog must stay until its own worker has ended.
    std::vector<unsigned int> heardAtClose;
    answerer.Answer([&](wxDialog* dialog) {
        const int ended = RunShown(dialog, [] {});
        // Copied as the second dialog ends. Were it closed by a call left over from the first
        // upload, its own result would be missing and the list would be {9} instead of {9, 0}.
        heardAtClose = m_listener.m_states;
        return ended;
    });
    // Both in one handler, with no event loop between them.
    m_uploader.StartWorker();
    // Also puts the timeout back to the usual 30 seconds.
    SetAnswer("ok");
    m_uploader.StartWorker();
    EXPECT_EQ(heardAtClose, (std::vector<unsigned int>{9, 0}));
    EXPECT_EQ(Dialog()->GetStatusText(), "Upload has finished.");

    // A third upload shows the second one's text until its own arrives.
    SetAnswer("202");
    wxString shownFirst;
    answerer.Answer([&](wxDialog* dialog) {
        // Read before RunShown, while no text of the third upload can have arrived.
        shownFirst = static_cast<wxHttpProgressDlg*>(dialog)->GetStatusText();
        return RunShown(dialog, [] {});
    });
    m_uploader.StartWorker();
    EXPECT_EQ(shownFirst, "Upload has finished.");
    EXPECT_EQ(Dialog()->GetStatusText(), "Incorrect password");
    // The list spans all three uploads: 9 for the closed one, 0 for the finished one and 4 for the
    // refused password.
    EXPECT_EQ(m_listener.m_states, (std::vector<unsigned int>{9, 0, 4}));
}
} // namespace
