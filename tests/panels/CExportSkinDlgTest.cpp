// The export dialog and its folder chooser on the user's skin library in the test's folder.
#include "model/ModelTestSupport.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CExportSkinDlg.h"
#include "panels/CExportSkinSetDlg.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <vector>

namespace
{
// Runs the export dialog and the folder chooser without showing them, by sending events to them
// directly. The tests count on the library already holding a "Basic" folder.
class ExportSkinDlgTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_strLib = Config::GetSkinLibraryDir();
        // With an empty library path, Lib() would build paths that start at the root of the file
        // system.
        ASSERT_FALSE(m_strLib.empty());
    }
    wxString Lib(const wxString& relative) const { return m_strLib + "/" + relative; }

    // The name field, then the category field.
    static std::vector<wxTextCtrl*> Fields(wxDialog& dialog)
    {
        // Relies on the child list keeping the order in which the controls were created; controls
        // nested deeper are not found.
        std::vector<wxTextCtrl*> fields;
        for (wxWindow* child : dialog.GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                fields.push_back(text);
        return fields;
    }
    // ProcessEvent returns false when no handler has kept the key, which then may go on into the
    // field; hence the negation. Both codes are set, so a filter may read either one.
    static bool TakesTyped(wxTextCtrl* field, wxChar typed)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = typed;
        key.m_uniChar = typed;
        key.SetEventObject(field);
        return !field->GetEventHandler()->ProcessEvent(key);
    }
    static int Save(CExportSkinDlg& dialog)
    {
        // Clears the code of an earlier call, so a result of 0 means that this save was refused.
        dialog.SetReturnCode(0);
        wxCommandEvent save(wxEVT_BUTTON, wxID_SAVE);
        dialog.ProcessWindowEvent(save);
        return dialog.GetReturnCode();
    }
    // Searches one level only and returns the first match, or an invalid id if there is none;
    // callers test that with IsOk().
    static wxTreeItemId Child(qm::wxTreeListCtrl& tree, const wxTreeItemId& parent,
                              const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
             item = tree.GetNextChild(parent, cookie))
            if (tree.GetItemText(item) == text)
                return item;
        return wxTreeItemId();
    }
    static wxTreeItemId Top(qm::wxTreeListCtrl& tree)
    {
        return Child(tree, tree.GetRootItem(), "Skin");
    }
    // Queues an answer for the name prompt and checks that it proposes "New Folder". The text is
    // set even when the button is Cancel, so a test can pair any text with either button.
    static void Enter(ModalAnswerer& answers, const wxString& text, int button = wxID_OK)
    {
        answers.Answer([text, button](wxDialog* d) {
            auto* entry = dynamic_cast<wxTextEntryDialog*>(d);
            EXPECT_TRUE(entry);
            if (entry)
            {
                EXPECT_EQ("New Folder", entry->GetValue());
                entry->SetValue(text);
            }
            return button;
        });
    }

    wxString m_strLib;
};

TEST_F(ExportSkinDlgTest, OpensOnTheLibraryWithThePreview)
{
    CExportSkinDlg dialog(nullptr, wxID_ANY, "Export Skin");
    wxImage snapshot(358, 340);
    snapshot.SetRGB(wxRect(0, 0, 358, 340), 200, 10, 10);
    dialog.m_preview = wxBitmap(snapshot);
    dialog.InitDialog();
    const std::vector<wxTextCtrl*> fields = Fields(dialog);
    ASSERT_EQ(3u, fields.size());
    EXPECT_EQ("", fields[0]->GetValue());
    EXPECT_EQ("Skin", fields[1]->GetValue());
    EXPECT_FALSE(fields[1]->IsEditable());
    EXPECT_EQ(m_strLib, dialog.m_categoryPath);
    EXPECT_TRUE(dialog.m_previewCtrl->GetBitmap().IsSameAs(dialog.m_preview));
    // The preview fits into half the snapshot's size: 358 by 340 may take up at most 179 by 170.
    const wxRect shown = dialog.m_previewCtrl->GetPictureRect();
    EXPECT_LE(shown.width, 179);
    EXPECT_LE(shown.height, 170);
}

TEST_F(ExportSkinDlgTest, SaveNeedsAUsableFreeName)
{
    CExportSkinDlg dialog(nullptr, wxID_ANY, "Export Skin");
    dialog.InitDialog();
    wxTextCtrl* name = Fields(dialog)[0];
    for (wxChar refused : {'-', '.', '/', '\\', ',', '&', '|'})
        EXPECT_FALSE(TakesTyped(name, refused)) << char(refused);
    EXPECT_TRUE(TakesTyped(name, 'a'));

    // WriteFile takes a path relative to the test's folder, so that folder and the slash after it
    // are cut off the front.
    WriteFile(Lib("Mine.sk").Mid(Dir().length() + 1), "<PanoramaMovie/>");
    struct Case
    {
        wxString name;
        wxString message; // empty: saved
    };
    // One dialog serves all cases in turn, so a refused name must leave it ready for the next try.
    // The name that saves comes last.
    const Case cases[] = {
        {"", "Please specify the file name!"},
        {"../x", "Invalid file name or path!"},
        {"a/b", "Invalid file name or path!"},
        {"Mine", "Name \"" + Lib("Mine.sk") + "\" already exists.Please Specify different name."},
        {"Fresh Look", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // ChangeValue passes by the key filter checked above, so "../x" and "a/b" reach the save
        // step, which has to refuse them itself.
        name->ChangeValue(c.name);
        ModalAnswerer answers;
        // Only a refusal opens a message box, so an answer is queued for those cases alone.
        if (!c.message.empty())
            answers.Answer(wxID_OK);
        const int result = Save(dialog);
        EXPECT_EQ(c.message.empty() ? wxID_SAVE : 0, result);
        if (!c.message.empty())
        {
            ASSERT_EQ(1u, answers.GetShown().size());
            EXPECT_EQ(c.message, answers.GetShown()[0].m_strMessage);
        }
        EXPECT_EQ(c.name, dialog.GetName());
        EXPECT_EQ(c.name, name->GetValue());
    }
    // The place "../x" would lead to, one level above the library.
    EXPECT_FALSE(wxFileExists(PathOf("home/.local/share/Quillmere/x.sk")));
}

TEST_F(ExportSkinDlgTest, ChooserListsCategoryFoldersOnly)
{
    wxFileName::Mkdir(Lib("Cats/Sub"), 0777, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(Lib("Empty"), 0777, wxPATH_MKDIR_FULL);
    CExportSkinSetDlg chooser(nullptr, wxID_ANY, "Select a Folder");
    qm::wxTreeListCtrl& tree = *chooser.GetTree();
    const wxTreeItemId top = Top(tree);
    ASSERT_TRUE(top.IsOk());
    EXPECT_TRUE(tree.IsSelected(top));
    EXPECT_EQ(m_strLib, chooser.GetCategory());
    // Basic, Cats and Empty; the false argument leaves Sub out of the count, as it lies one level
    // deeper.
    EXPECT_EQ(3u, tree.GetChildrenCount(top, false));
    // A folder of skins only: its ".skin" folders count as content, none is listed.
    const wxTreeItemId basic = Child(tree, top, "Basic");
    ASSERT_TRUE(basic.IsOk());
    // Image 0 goes to the folder with nothing in it. Basic lists no children either, but its skins
    // count, so it has no image (-1).
    EXPECT_EQ(-1, tree.GetItemImage(basic));
    EXPECT_EQ(0u, tree.GetChildrenCount(basic));
    EXPECT_EQ(0, tree.GetItemImage(Child(tree, top, "Empty")));
    const wxTreeItemId sub = Child(tree, Child(tree, top, "Cats"), "Sub");
    ASSERT_TRUE(sub.IsOk());
    tree.SelectItem(sub);
    EXPECT_EQ(Lib("Cats/Sub"), chooser.GetCategory());

    // Without a selection there is no category, and OK must be disabled.
    tree.UnselectAll();
    EXPECT_EQ("", chooser.GetCategory());
    // Sent by hand and then read back: GetEnabled() returns what the chooser's handler has put
    // into the event.
    wxUpdateUIEvent update(wxID_OK);
    chooser.ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetEnabled());
}

TEST_F(ExportSkinDlgTest, ChooserMakesNewFolders)
{
    CExportSkinSetDlg chooser(nullptr, wxID_ANY, "Select a Folder");
    qm::wxTreeListCtrl& tree = *chooser.GetTree();
    const wxTreeItemId basic = Child(tree, Top(tree), "Basic");
    // The new folder is made below the selected one, so this choice decides every path that
    // follows.
    tree.SelectItem(basic);
    const auto addFolder = [&chooser]() {
        wxCommandEvent add(wxEVT_BUTTON, wxID_ADD);
        chooser.ProcessWindowEvent(add);
    };
    {
        EventRecorder events;
        ModalAnswerer answers;
        // The hyphen is allowed in a folder name, although the export dialog's name field refuses
        // it.
        Enter(answers, "My-Cat");
        addFolder();
        EXPECT_EQ(std::vector<Event_Type>{EVENT_SKIN_LIBRARY_CHANGED}, events.m_events);
    }
    EXPECT_TRUE(wxDirExists(Lib("Basic/My-Cat")));
    EXPECT_TRUE(Child(tree, basic, "My-Cat").IsOk());
    // The selection stays on the parent and does not move to the new folder, so the tries below
    // all happen in Basic as well.
    EXPECT_EQ(basic, tree.GetSelection());

    struct Refusal
    {
        wxString text;
        int button;
        wxString message;
    };
    // A cancelled prompt counts as an empty name and brings the same message as one.
    const Refusal refusals[] = {
        {"My-Cat", wxID_OK,
         "Folder: \"" + Lib("Basic/My-Cat/") + "\" already exists.Please Specify different name."},
        {"", wxID_CANCEL, "Please specify the file name!"},
        {"a.b", wxID_OK, "Invalid file name or path!"},
        {"../x", wxID_OK, "Invalid file name or path!"},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.text);
        ModalAnswerer answers;
        Enter(answers, refusal.text, refusal.button);
        // Answers are used in order: the first goes to the name prompt, this one to the message
        // that follows.
        answers.Answer(wxID_OK);
        addFolder();
        ASSERT_EQ(2u, answers.GetShown().size());
        EXPECT_EQ(refusal.message, answers.GetShown()[1].m_strMessage);
    }
    // Still just My-Cat: none of the refused names has left an item in the tree.
    EXPECT_EQ(1u, tree.GetChildrenCount(basic));
    EXPECT_FALSE(wxDirExists(PathOf("home/.local/share/Quillmere/x")));
}

TEST_F(ExportSkinDlgTest, CategoryButtonTakesTheChosenFolder)
{
    CExportSkinDlg dialog(nullptr, wxID_ANY, "Export Skin");
    dialog.InitDialog();
    const std::vector<wxTextCtrl*> fields = Fields(dialog);
    fields[0]->ChangeValue("Typed");
    // The event goes to the button itself and, being a command event, travels up to the dialog if
    // the button does not handle it.
    const auto choose = [&dialog]() {
        wxCommandEvent click(wxEVT_CUSBUT, dialog.GetCategoryButton()->GetId());
        click.SetEventObject(dialog.GetCategoryButton());
        dialog.GetCategoryButton()->GetEventHandler()->ProcessEvent(click);
    };
    {
        ModalAnswerer answers;
        answers.Answer(wxID_CANCEL);
        choose();
        EXPECT_EQ("Select a Folder", answers.GetShown()[0].m_strTitle);
    }
    EXPECT_EQ(m_strLib, dialog.m_categoryPath);
    EXPECT_EQ("Skin", fields[1]->GetValue());
    {
        ModalAnswerer answers;
        answers.Answer([](wxDialog* d) {
            auto* chooser = dynamic_cast<CExportSkinSetDlg*>(d);
            // Both returns are cast to int, because the lambda's return type must come out the
            // same from each.
            if (!chooser)
                return static_cast<int>(wxID_CANCEL);
            qm::wxTreeListCtrl& tree = *chooser->GetTree();
            tree.SelectItem(Child(tree, Top(tree), "Basic"));
            return static_cast<int>(wxID_OK);
        });
        choose();
    }
    EXPECT_EQ(Lib("Basic"), dialog.m_categoryPath);
    EXPECT_EQ("Basic", dialog.m_categoryName);
    EXPECT_EQ("Basic", fields[1]->GetValue());
    // Choosing a folder must not touch a name that has already been typed.
    EXPECT_EQ("Typed", fields[0]->GetValue());
}
} // namespace
