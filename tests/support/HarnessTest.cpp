// The harness itself: dialogs are answered, per-user folders are private.
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

using HarnessTest = TempDirTest;

// The queue is used in order: the message box takes wxID_YES, and the text dialog takes the
// driver, which types into it before giving its result.
TEST_F(HarnessTest, MessageBoxesAndDialogsAreAnswered)
{
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    answers.Answer([](wxDialog* dialog) {
        auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
        EXPECT_NE(entry, nullptr);
        // EXPECT_NE lets the code go on after a failure, so the pointer still needs its own check.
        if (entry)
            entry->SetValue("typed");
        return wxID_OK;
    });

    EXPECT_EQ(wxMessageBox("Save changes?", "Lumidrax Quillmere", wxYES_NO), wxYES);
    wxTextEntryDialog dialog(nullptr, "Name", "New name", "old");
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(dialog.GetValue(), "typed");

    // ASSERT ends the test on a wrong count, before the entries are read by index.
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "Save changes?");
    EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
}

// Code under test that looks up the home or configuration folder must land in the test's own
// folder, not in the real user's settings.
TEST_F(HarnessTest, HomeAndConfigFoldersAreInsideTheTestFolder)
{
    EXPECT_EQ(wxGetHomeDir(), PathOf("home"));
    EXPECT_EQ(wxString(getenv("XDG_CONFIG_HOME")), PathOf("home/.config"));
    // The explicit length keeps the zero byte, so the round trip shows that contents are not cut
    // there.
    const wxString path = WriteFile("a/b.bin", std::string("x\0y", 3));
    EXPECT_EQ(ReadFile(path), std::string("x\0y", 3));
}
