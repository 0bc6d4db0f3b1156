/*
 * Drives the new-project dialog from code: a test builds it with a proposed path, changes its
 * controls or sends them events, and then reads the path and the return code. PressOK and
 * ActivateFirstItem are the two ways to accept the dialog. Where a question is expected, its
 * answer has to be queued in a ModalAnswerer before the call that raises it. All paths lie below
 * the test's own temporary folder.
 */
#include "model/CNewProjectDlg.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/filepicker.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace
{
class NewProjectDlgTest : public TempDirTest
{
protected:
    // Presses OK; true when the dialog closed with it.
    static bool PressOK(CNewProjectDlg& dialog)
    {
        // Clears the result of an earlier press, so that one dialog can be tried twice and an old
        // wxID_OK does not count as success.
        dialog.SetReturnCode(0);
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        // ProcessEvent runs the handlers before it returns, so the return code can be read
        // straight away.
        ok->GetEventHandler()->ProcessEvent(click);
        return dialog.GetReturnCode() == wxID_OK;
    }

    // Sends the event a double click on the first template would cause; true when the dialog
    // closed with OK.
    static bool ActivateFirstItem(CNewProjectDlg& dialog)
    {
        dialog.SetReturnCode(0);
        qm::wxTreeListCtrl* tree = dialog.m_pTemplateTree;
        // GetFirstChild needs the cookie for walking on to later children; it is not used further
        // here.
        wxTreeItemIdValue cookie;
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree->GetId());
        event.SetItem(tree->GetFirstChild(tree->GetRootItem(), cookie));
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
        return dialog.GetReturnCode() == wxID_OK;
    }
};
} // namespace

TEST_F(NewProjectDlgTest, NameAndPathStayInStep)
{
    CNewProjectDlg dialog(PathOf("Workspace/Project1.qm"));
    EXPECT_EQ(dialog.GetTitle(), "New Project");
    EXPECT_EQ(dialog.m_pNameText->GetValue(), "Project1.qm");
    EXPECT_EQ(dialog.m_pLocationPicker->GetPath(), PathOf("Workspace/Project1.qm"));
    qm::wxTreeListCtrl* tree = dialog.m_pTemplateTree;
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree->GetFirstChild(tree->GetRootItem(), cookie);
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(tree->GetItemText(first), "Blank");
    EXPECT_TRUE(tree->IsSelected(first));

    // SetValue sends a text event, which ChangeValue would not, and that event lets the dialog
    // update the path. The folder stays, the whole file name is replaced, and no ending is added
    // yet.
    dialog.m_pNameText->SetValue("Tour");
    EXPECT_EQ(dialog.m_strProjectPath, PathOf("Workspace/Tour"));
    EXPECT_EQ(dialog.m_pLocationPicker->GetPath(), PathOf("Workspace/Tour"));

    dialog.m_pLocationPicker->SetPath(PathOf("Other/Place.qm"));
    // The picker's change event is built by hand, as if the user had picked the file. Afterwards
    // the name field must follow the path, the reverse of the step above.
    wxFileDirPickerEvent picked(wxEVT_FILEPICKER_CHANGED, dialog.m_pLocationPicker,
                                dialog.m_pLocationPicker->GetId(), PathOf("Other/Place.qm"));
    dialog.m_pLocationPicker->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(dialog.m_strProjectPath, PathOf("Other/Place.qm"));
    EXPECT_EQ(dialog.m_pNameText->GetValue(), "Place.qm");
}

TEST_F(NewProjectDlgTest, OkEndsThePathInTheProjectEndingAndMakesTheFolder)
{
    struct Case
    {
        const char* typed;
        const char* file;
        const char* folder;
    };
    // "Tour" has no ending and gets ".qm". "Big.QM" has one in capitals, which is replaced by the
    // lower-case form and not doubled. The folder is the project path without its ending.
    for (const Case& c : {Case{"Tour", "Workspace/Tour.qm", "Workspace/Tour"},
                          Case{"Big.QM", "Workspace/Big.qm", "Workspace/Big"}})
    {
        CNewProjectDlg dialog(PathOf("Workspace/Project1.qm"));
        dialog.m_pNameText->SetValue(c.typed);
        EXPECT_TRUE(PressOK(dialog)) << c.typed;
        EXPECT_EQ(dialog.m_strProjectPath, PathOf(c.file));
        EXPECT_TRUE(wxDirExists(PathOf(c.folder))) << c.folder;
        EXPECT_TRUE(dialog.m_strTemplatePath.empty());
    }
}

TEST_F(NewProjectDlgTest, ExistingFileIsReplacedOnlyAfterYes)
{
    const wxString existing = WriteFile("Workspace/Tour.qm", "old");
    CNewProjectDlg dialog(existing);
    ModalAnswerer answers;
    // Answers are queued one at a time: No keeps the dialog open, and the second press has to ask
    // again.
    answers.Answer(wxID_NO);
    EXPECT_FALSE(PressOK(dialog));
    answers.Answer(wxID_YES);
    EXPECT_TRUE(PressOK(dialog));
    // One question for each press. The project folder is also made on the second press, without a
    // question of its own.
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              "File \"" + existing + "\" already exists,would you like to replace it?");
    EXPECT_EQ(ReadFile(existing), "old") << "the dialog itself deletes nothing";
}

TEST_F(NewProjectDlgTest, DoubleClickAsksBeforeMakingTheFolder)
{
    CNewProjectDlg dialog(PathOf("Workspace/Project1.qm"));
    dialog.m_pNameText->SetValue("Tour");
    ModalAnswerer answers;
    // Unlike OK, activating a template asks about the missing folder first, and No must leave the
    // disk untouched.
    answers.Answer(wxID_NO);
    EXPECT_FALSE(ActivateFirstItem(dialog));
    EXPECT_FALSE(wxDirExists(PathOf("Workspace/Tour")));
    answers.Answer(wxID_YES);
    EXPECT_TRUE(ActivateFirstItem(dialog));
    EXPECT_TRUE(wxDirExists(PathOf("Workspace/Tour")));
    // The question names the folder, without an ending, while the resulting project path carries
    // ".qm".
    EXPECT_EQ(dialog.m_strProjectPath, PathOf("Workspace/Tour.qm"));
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              "Path " + PathOf("Workspace/Tour") + " does not exist! Do you want to create it?");
}
