/*
 * Drives the folder dialog as a user would and checks what it shows, refuses and returns. A test
 * queues answers first and then calls ShowModal or StartUpload, which blocks while the queued
 * callbacks work the open dialog. Message boxes and the folder chooser open from clicks inside
 * those callbacks, so their answers are queued there, just ahead of the click. The answerer keeps
 * the shown dialogs in opening order, and the closing checks index that list. The fixture supplies
 * the parent window and one uploader, which holds the size limits.
 */
#include "Http/UiDriving.h"
#include "Http/UploadServiceFixture.h"
#include "Http/wxHttpSelectFolder.h"
#include "Http/wxHttpUploader.h"
#include "Http/zqHyperlinkCtrl.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <unistd.h>

using namespace UiDriving;

namespace
{
// The tests find controls by these numbers, so they must equal the ids the dialog gives its own
// controls; a mismatch makes FindWindow return null.
enum
{
    ID_WELCOME = 10009,
    ID_SIGN_OUT = 10010,
    ID_SELECT = 10013,
    ID_FIELD = 10016
};
const long kStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

class FolderDialogTest : public UploadDialogTest
{
protected:
    void SetUp() override
    {
        // The base part runs first because the parent window handed to the uploader belongs to it.
        UploadDialogTest::SetUp();
        m_uploader.SetParentWindow(m_pParent);
    }
    // A file of `size` bytes that takes no disk.
    wxString Sparse(const wxString& relative, unsigned long long size)
    {
        const wxString path = WriteFile(relative, "");
        // Growing the empty file leaves a hole that reads as zeros, so only its reported length is
        // large. The check is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(truncate(path.fn_str(), static_cast<off_t>(size)), 0);
        return path;
    }
    // Answers the folder chooser with `path`, checking that it starts in `start` unless
    // that is empty.
    static void AnswerChooser(ModalAnswerer& answerer, const wxString& start,
                              const wxString& path)
    {
        // Both paths are captured by value: the callback runs when the chooser opens, after this
        // function has returned.
        answerer.Answer([start, path](wxDialog* dialog) {
            auto* chooser = dynamic_cast<wxDirDialog*>(dialog);
            EXPECT_NE(chooser, nullptr);
            // EXPECT does not stop the callback, so a dialog of another kind is cancelled here
            // instead of being used through a null pointer.
            if (!chooser)
                return static_cast<int>(wxID_CANCEL);
            EXPECT_EQ(chooser->GetMessage(), "iLumidrax Choose Tour");
            if (!start.empty())
                EXPECT_EQ(StartFolder(chooser), start);
            return AcceptFolder(chooser, path);
        });
    }

    wxHttpUploader m_uploader;
};

TEST_F(FolderDialogTest, GreetsByNicknameAndOffersSignOutOnlyWithAutoSignIn)
{
    struct Case
    {
        const char* m_nickname;
        bool m_autoSignIn;
        const char* m_greeting;
    };
    // Without a nickname the greeting is the bare word; with "Ann" it gains the name and a comma.
    const Case cases[] = {{"", false, "Welcome"}, {"Ann", true, "Welcome Ann,"}};
    for (const Case& c : cases)
    {
        wxHttpSelectFolder dialog(m_pParent, 10008, "iLumidrax - Upload your tour",
                                  wxDefaultPosition, wxSize(400, 300), kStyle);
        dialog.SetNickname(c.m_nickname);
        dialog.SetAutoSignIn(c.m_autoSignIn);
        ModalAnswerer answerer;
        // Capturing by reference works because ShowModal runs the callback before this round of
        // the loop ends.
        answerer.Answer([&](wxDialog* shown) {
            EXPECT_EQ(shown->FindWindow(ID_WELCOME)->GetLabel(), c.m_greeting);
            EXPECT_EQ(shown->FindWindow(ID_SIGN_OUT)->IsEnabled(), c.m_autoSignIn);
            auto* select = dynamic_cast<wxCustomButton*>(shown->FindWindow(ID_SELECT));
            EXPECT_TRUE(select && select->GetBitmapLabel().IsOk() &&
                        select->GetBitmapDisabled().IsOk());
            // Escape and the close box both act as Cancel.
            return RunShown(shown, [&] {
                // The second row leaves through the close box, the first through Escape, so one
                // pass over the table covers both ways out.
                if (c.m_autoSignIn)
                {
                    shown->Close();
                    return;
                }
                // Disabled, a click on it does nothing.
                ClickOn(shown->FindWindow(ID_SIGN_OUT));
                // Still being shown proves that the click did not end the dialog; only the key
                // press after it does.
                EXPECT_TRUE(shown->IsShown());
                PressKey(shown->FindWindow(wxID_OK), WXK_ESCAPE);
            });
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL) << c.m_greeting;
    }
}

TEST_F(FolderDialogTest, UploadNeedsAChosenFolderWithinTheLimit)
{
    const wxString tour = PathOf("tours/Big");
    // 31457281 is 30 * 1024 * 1024 + 1, one byte above the limit for a folder.
    Sparse("tours/Big/a.bin", 31457281);
    const wxString start = PathOf("tours");
    wxHttpSelectFolder dialog(m_pParent, 10008, "iLumidrax - Upload your tour",
                              wxDefaultPosition, wxSize(400, 300), kStyle);
    dialog.SetUploader(&m_uploader);
    dialog.SetFolderPath(start);
    ModalAnswerer answerer;
    answerer.Answer([&](wxDialog* shown) {
        auto* field = dynamic_cast<wxTextCtrl*>(shown->FindWindow(ID_FIELD));
        return RunShown(shown, [&] {
            // The field stays empty although a folder was given: that is where the chooser starts.
            EXPECT_EQ(field->GetValue(), "");
            EXPECT_FALSE(field->IsEnabled());
            // The answer must be waiting before the click, since OK without a chosen folder opens
            // a message box that blocks until it is answered.
            answerer.Answer(wxID_OK);
            ClickOn(shown->FindWindow(wxID_OK));
            EXPECT_TRUE(shown->IsShown());

            // The chooser has to start in the folder given to SetFolderPath, which is the parent
            // of the tour picked here.
            AnswerChooser(answerer, start, tour);
            ClickOn(shown->FindWindow(ID_SELECT));
            EXPECT_EQ(field->GetValue(), tour);
            // The caret stands at the end of the text.
            EXPECT_EQ(field->GetInsertionPoint(), field->GetLastPosition());

            // This box is about the size: a folder is chosen now, but it is one byte too large.
            answerer.Answer(wxID_OK);
            ClickOn(shown->FindWindow(wxID_OK));
            EXPECT_TRUE(shown->IsShown());

            // Cut to exactly 30 * 1024 * 1024 bytes, the same choice passes. No answer is queued,
            // because no further box should open.
            ASSERT_EQ(truncate(PathOf("tours/Big/a.bin").fn_str(), 31457280), 0);
            ClickOn(shown->FindWindow(wxID_OK));
        });
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(dialog.GetFolderPath(), tour);
    // The four are the folder dialog, the box asking for a folder, the chooser and the size box.
    // ASSERT keeps the indexing below within the list.
    ASSERT_EQ(answerer.GetShown().size(), 4u);
    EXPECT_EQ(answerer.GetShown()[1].m_strMessage, " please select folder!");
    EXPECT_EQ(answerer.GetShown()[1].m_strTitle, "Lumidrax Quillmere");
    EXPECT_EQ(answerer.GetShown()[3].m_strMessage,
              "Your tour is too large. The maximum size is 30 MB.");
}

TEST_F(FolderDialogTest, AFolderWhoseSizeCannotBeReadIsLeftToTheUpload)
{
    WriteFile("tours/Gone/index.html", "x");
    wxHttpSelectFolder dialog(m_pParent, 10008, "iLumidrax - Upload your tour",
                              wxDefaultPosition, wxSize(400, 300), kStyle);
    dialog.SetUploader(&m_uploader);
    ModalAnswerer answerer;
    answerer.Answer([&](wxDialog* shown) {
        return RunShown(shown, [&] {
            AnswerChooser(answerer, "", PathOf("tours/Gone"));
            ClickOn(shown->FindWindow(ID_SELECT));
            // Removed between the choice and OK, the folder is gone by the time its size is asked
            // for.
            ASSERT_TRUE(wxFileName::Rmdir(PathOf("tours/Gone"), wxPATH_RMDIR_RECURSIVE));
            ClickOn(shown->FindWindow(wxID_OK));
        });
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    // Only the folder dialog and the chooser appeared, so the unreadable size raised no message
    // and OK went through.
    EXPECT_EQ(answerer.GetShown().size(), 2u);
    EXPECT_EQ(dialog.GetFolderPath(), PathOf("tours/Gone"));
}

TEST_F(FolderDialogTest, AnImageIsCheckedByItsOwnPathAndLimit)
{
    // 10485761 is 10 * 1024 * 1024 + 1, one byte above the limit for an image but far below the
    // one for a folder.
    const wxString image = Sparse("photo.jpg", 10485761);
    WriteFile("tours/Small/index.html", "x");
    wxHttpSelectFolder dialog(m_pParent, 10008, "iLumidrax - Upload your tour",
                              wxDefaultPosition, wxSize(400, 300), kStyle);
    // The type is set on both objects, as each keeps its own; the uploader's selects the 10 MB
    // limit and its message.
    m_uploader.SetTourType(1);
    dialog.SetUploader(&m_uploader);
    dialog.SetTourType(1);
    dialog.SetImagePath(image);
    ModalAnswerer answerer;
    answerer.Answer([&](wxDialog* shown) {
        return RunShown(shown, [&] {
            // This folder holds a single byte, so the refusal that follows can only come from the
            // image path.
            AnswerChooser(answerer, "", PathOf("tours/Small"));
            ClickOn(shown->FindWindow(ID_SELECT));
            answerer.Answer(wxID_OK);
            ClickOn(shown->FindWindow(wxID_OK));
            EXPECT_TRUE(shown->IsShown());
            // The refusal leaves the dialog open, so the callback has to close it itself.
            ClickOn(shown->FindWindow(wxID_CANCEL));
        });
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(answerer.GetShown().size(), 3u);
    EXPECT_EQ(answerer.GetShown()[2].m_strMessage,
              "Your tour is too large. The maximum size is 10 MB.");
}

TEST_F(FolderDialogTest, SignOutEndsTheUploadAndTurnsAutoSignInOff)
{
    if (!SecretStoreExpected())
        GTEST_SKIP() << "no session bus for the secret store";
    StartService();
    SaveLogin("ann", "pw", true);
    ModalAnswerer answerer;
    // The login gets no click: with the saved login it must finish by itself, or the folder dialog
    // never opens.
    answerer.Answer([](wxDialog* login) { return RunShown(login, [] {}); });
    answerer.Answer([](wxDialog* folder) {
        EXPECT_EQ(folder->FindWindow(ID_WELCOME)->GetLabel(), "Welcome Nick,");
        return RunShown(folder, [folder] { ClickOn(folder->FindWindow(ID_SIGN_OUT)); });
    });
    // StartUpload returns the same 9 when the login is cancelled.
    EXPECT_EQ(m_uploader.StartUpload(), 9);
    wxXmlDocument saved;
    ASSERT_TRUE(saved.Load(wxHttpUploader::GetUserInfoPath(), "UTF-8"));
    // Signing out only turns the saved flag off; the user name and nickname stay in the file.
    EXPECT_EQ(saved.GetRoot()->GetAttribute("IS_SAVE"), "FALSE");
    EXPECT_EQ(saved.GetRoot()->GetAttribute("USER_NAME"), "ann");
    EXPECT_EQ(saved.GetRoot()->GetAttribute("NICK_NAME"), "Nick");
    // The single request is the account check made at login, so no upload was sent.
    EXPECT_EQ(Requests().size(), 1u);
}
} // namespace
