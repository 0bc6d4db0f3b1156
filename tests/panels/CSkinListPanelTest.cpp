// The skin library panel in a frame beside a real project, on a library the test builds
// in its own folder; every disk change is checked against a fresh scan of the library.
#include "panels/ListPageFixture.h"

#include "model/CNewProjectDlg.h"
#include "panels/CSkinListPanel.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/CraftedPictures.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/dir.h>
#include <wx/imaglist.h>
#include <wx/xml/xml.h>

#include <set>

namespace
{
// Two trees are compared: the panel's own, which its handlers change, and a hidden one that is
// filled from disk on request. A test builds the library on disk, notifies the panel, drives it
// through clicks, drags and edits, then expects Listing() to equal DiskListing(). A row changed
// without its file, or a file without its row, shows up as a difference.
class SkinListPanelTest : public ListPageFixture<CSkinListPanel>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below use the frame and the project folder
        // that the base provides.
        ListPageFixture<CSkinListPanel>::SetUp();
        // The pictures the project's windows use go into every skin it writes.
        for (const char* picture : {"Window/LoadingWindow/wait.png", "Window/MainWindow/bg.png",
                                    "Window/MainWindow/button1.png"})
            Picture(wxString("Tour/") + picture, 8, 8, *wxGREEN);
        m_strLib = Config::GetSkinLibraryDir();
        // Library() deletes the folder at this path and Lib() builds paths by appending to it, so
        // no test body may run with an empty one. A fatal failure here keeps the body from
        // starting.
        ASSERT_FALSE(m_strLib.empty());
        // As a child window of the frame this tree is destroyed with it, so nothing deletes it
        // here. Listing() reads the type from column 1 and starts at the root, so both columns, in
        // this order, and the root row are needed.
        m_pScan = new qm::wxTreeListCtrl(m_pFrame, wxID_ANY);
        m_pScan->AddColumn("Name");
        m_pScan->AddColumn("Type");
        m_pScan->AddRoot("Root");
        m_pScan->Hide();
    }

    qm::wxTreeListCtrl& Tree() const { return *m_pPage->GetTree(); }
    // Expected messages are built from this too, so the "/" must match the way the panel joins its
    // paths.
    wxString Lib(const wxString& relative) const { return m_strLib + "/" + relative; }

    // A real skin written by the project: its ".sk", pictures and preview.
    void Skin(const wxString& folder, const wxString& name, const wxColour& colour = *wxBLUE)
    {
        // The size and the plain colour serve as marks: a test recognises this preview by its 40
        // by 30 pixels and by the low red of the default blue.
        wxImage preview(40, 30);
        preview.SetRGB(wxRect(0, 0, 40, 30), colour.Red(), colour.Green(), colour.Blue());
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
        // A fatal assertion in a helper only leaves the helper. The calling test goes on, already
        // marked as failed.
        ASSERT_TRUE(m_pDoc->ExportSkin(name, folder, name + " skin", wxBitmap(preview)));
    }
    void Folder(const wxString& relative) { wxFileName::Mkdir(Lib(relative), 0777, wxPATH_MKDIR_FULL); }
    // Empties the library and fills it anew: folders end in "/", skins are "folder/name".
    void Library(std::initializer_list<wxString> entries)
    {
        // This also removes the shipped library, so afterwards the listing holds just the given
        // entries. The full Mkdir creates the folder again, and does no harm if it is still there.
        FileUtilities::RemoveDirectory(m_strLib);
        wxFileName::Mkdir(m_strLib, 0777, wxPATH_MKDIR_FULL);
        for (const wxString& entry : entries)
        {
            // "A/Sub/Deep/" creates all three folders. "Solo/Lone" writes the skin Lone into the
            // folder Solo, and "Top" has no folder part, so it goes into the library folder
            // itself.
            if (entry.EndsWith("/"))
                Folder(entry);
            else
                Skin(wxPathOnly(Lib(entry)), entry.AfterLast('/'));
        }
        // One notification after the last entry lets the panel read the finished library.
        Rescan();
    }
    void WriteLib(const wxString& relative, const std::string& bytes)
    {
        // WriteFile() gets a path relative to Dir(), so Dir() and the slash after it are cut off.
        // With Dir() "/t/x" and the library in "/t/x/lib", "Gone" becomes "lib/Gone". This holds
        // only while the library lies below Dir().
        WriteFile(Lib(relative).Mid(Dir().length() + 1), bytes);
    }
    // Files written straight to disk reach the rows through this notification. Without it a row
    // can outlive the folder it stands for, which the delete test uses.
    void Rescan() { Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SKIN_LIBRARY_CHANGED); }

    // Every row as "path(image)" with the labels of its folders; skins add their type.
    static std::set<wxString> Listing(const qm::wxTreeListCtrl& tree)
    {
        // A set leaves out the order of the rows, so a test that cares about the place of a row
        // has to check its siblings itself.
        std::set<wxString> rows;
        // The walk starts behind the root and goes through all levels, so nested rows are listed
        // and the root is not.
        for (wxTreeItemId item = tree.GetNext(tree.GetRootItem()); item.IsOk();
             item = tree.GetNext(item))
        {
            wxString path = tree.GetItemText(item);
            // Labels are put in front while climbing: "Deep", then "Sub/Deep", then "A/Sub/Deep".
            // The loop stops before the root, whose label is not part of a path.
            for (wxTreeItemId up = tree.GetItemParent(item); up != tree.GetRootItem();
                 up = tree.GetItemParent(up))
                path = tree.GetItemText(up) + "/" + path;
            const bool folder = tree.GetItemText(item, 1) == "Folder";
            // In the expected listings image 1 is a skin, 0 an empty folder and -1 a folder that
            // has rows. A folder that gains its first row or loses its last one therefore changes
            // its own entry as well.
            rows.insert(wxString::Format("%s%s(%d)", path, folder ? "/" : "",
                                         tree.GetItemImage(item)));
        }
        return rows;
    }
    std::set<wxString> Listing() const { return Listing(Tree()); }
    // What a new scan of the library shows.
    std::set<wxString> DiskListing() const
    {
        // The hidden tree is refreshed at each call, so the result shows the disk as it is now,
        // not as it was when the panel last loaded.
        CSkinListPanel::RefreshList(m_pScan, false);
        return Listing(*m_pScan);
    }
    // Finds a row by its labels, one level for each part: for "A/Sub" first A below the root, then
    // Sub below A. The loop over the children does not stop at a match, so of two siblings with
    // equal labels the last one is returned.
    wxTreeItemId Item(const wxString& path) const
    {
        wxTreeItemId parent = Tree().GetRootItem();
        for (const wxString& part : wxSplit(path, '/'))
        {
            wxTreeItemIdValue cookie;
            wxTreeItemId found;
            for (wxTreeItemId child = Tree().GetFirstChild(parent, cookie); child.IsOk();
                 child = Tree().GetNextChild(parent, cookie))
                if (Tree().GetItemText(child) == part)
                    found = child;
            if (!found.IsOk())
            {
                // ASSERT macros cannot be used in a function that returns a value. The failure is
                // recorded and the caller gets an invalid item.
                ADD_FAILURE() << "no row " << path;
                return found;
            }
            parent = found;
        }
        return parent;
    }
    void Select(const wxString& path) { Tree().SelectItem(Item(path)); }
    // Stands in for the mouse. ProcessEvent() runs the handlers before it returns, so results can
    // be checked right away, and answers for dialogs must be queued beforehand.
    void Send(wxEventType type, const wxTreeItemId& item)
    {
        wxTreeEvent event(type, Tree().GetId());
        event.SetEventObject(&Tree());
        event.SetItem(item);
        Tree().GetEventHandler()->ProcessEvent(event);
    }
    void Drag(const wxString& from, const wxString& onto)
    {
        // The end event carries just the target row, so the panel has to remember the dragged row
        // from the begin event. The order of the two is fixed.
        Send(wxEVT_TREE_BEGIN_DRAG, Item(from));
        Send(wxEVT_TREE_END_DRAG, Item(onto));
    }
    void RenameRow(const wxString& path, const wxString& text)
    {
        Tree().EditLabel(Item(path), 0);
        ASSERT_TRUE(Tree().GetEditControl());
        // ChangeValue() sets the text without sending a text event. EndEdit(false) then accepts
        // the edit, while true would cancel it.
        Tree().GetEditControl()->ChangeValue(text);
        Tree().EndEdit(false);
    }
    // The entries beside the library: nothing may land there.
    static std::set<wxString> Entries(const wxString& folder)
    {
        // Lists one level only, hidden entries included, so a stray dot file would be noticed too.
        std::set<wxString> names;
        wxDir dir(folder);
        wxString name;
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
             more; more = dir.GetNext(&name))
            names.insert(name);
        return names;
    }

    // Has no trailing slash; Lib() adds it.
    wxString m_strLib;
    qm::wxTreeListCtrl* m_pScan = nullptr;
};

TEST_F(SkinListPanelTest, ListsSkinsAndFoldersAsOnDisk)
{
    // The shipped library is there at first.
    EXPECT_EQ((std::set<wxString>{"Basic/(-1)", "Basic/Harbour(1)"}), Listing());

    Skin(m_strLib, "Ocean Blue");
    // Summer.SK, .hidden.sk, notes.txt, Stray.skin and .private are all absent from the expected
    // rows below, and so is the folder inside Stray.skin.
    WriteLib("Summer.SK", "<PanoramaMovie/>");
    WriteLib(".hidden.sk", "<PanoramaMovie/>");
    WriteLib("notes.txt", "x");
    Folder("Empty");
    // Creates Nest as well. Its image is -1 because it has rows, although neither of them is a
    // skin.
    Folder("Nest/A");
    Folder("Nest/B");
    Folder("Stray.skin/inner");
    Folder(".private");
    Rescan();
    const std::set<wxString> expected{"Basic/(-1)", "Basic/Harbour(1)", "Empty/(0)", "Nest/(-1)",
                                      "Nest/A/(0)", "Nest/B/(0)", "Ocean Blue(1)"};
    EXPECT_EQ(expected, Listing());
    EXPECT_EQ("Skin", Tree().GetItemText(Item("Ocean Blue"), 1));
    EXPECT_EQ("Folder", Tree().GetItemText(Item("Nest"), 1));
    EXPECT_EQ("Ocean Blue", CSkinListPanel::GetItemFileName(&Tree(), Item("Ocean Blue")));
    EXPECT_EQ(m_strLib, CSkinListPanel::GetItemParentPath(&Tree(), Item("Ocean Blue")));
    EXPECT_EQ(Lib("Nest"), CSkinListPanel::GetItemParentPath(&Tree(), Item("Nest/A")));
    // The root has no parent row. The library folder itself is the answer, so callers get a usable
    // path for it too.
    EXPECT_EQ(m_strLib, CSkinListPanel::GetItemParentPath(&Tree(), Tree().GetRootItem()));

    // The preview follows the selection at the next notification; a folder keeps it.
    Select("Ocean Blue");
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    const wxBitmap shown = m_pPage->GetPreview()->GetBitmap();
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(wxSize(40, 30), shown.GetSize());
    // The middle pixel of the 40 by 30 picture. Dividing by 64 accepts red values from 0 to 63,
    // which leaves room for small colour changes when the preview is stored.
    EXPECT_EQ(0, shown.ConvertToImage().GetRed(20, 15) / 64);
    Select("Empty");
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    // IsSameAs() compares the shared bitmap data, not pixels: the preview must still hold the very
    // same bitmap.
    EXPECT_TRUE(m_pPage->GetPreview()->GetBitmap().IsSameAs(shown));

    // Online-map editing disables the panel; a window page enables it again.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_ONLINE_MAP_EDITING);
    EXPECT_FALSE(m_pPage->IsEnabled());
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    EXPECT_TRUE(m_pPage->IsEnabled());
}

// A skin's preview passes the size check before it is decoded, in the panel and in the
// new project dialog.
TEST_F(SkinListPanelTest, APreviewTooLargeIsNotDecoded)
{
    Library({"Huge"});
    // Only the preview of a complete skin is replaced, so the skin still gets its row. The claimed
    // width of 30001 is one above the 30000 checked below.
    WriteLib("Huge.skin/_PREVIEW.SKP", CraftedPictures::JpegClaiming(30001, 2));
    Select("Huge");
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    const wxBitmap shown = m_pPage->GetPreview()->GetBitmap();
    // The panel may show no picture or another one, as long as it is not the oversized one. The
    // dialog below is held to more: its preview must stay without a bitmap.
    EXPECT_FALSE(shown.IsOk() && shown.GetWidth() > 30000);

    // The dialog has its template rows once it is constructed, so the library must be complete
    // before this line.
    CNewProjectDlg dialog(PathOf("Work/Second.qm"));
    qm::wxTreeListCtrl& tree = *dialog.m_pTemplateTree;
    wxTreeItemIdValue cookie;
    wxTreeItemId row = tree.GetFirstChild(tree.GetRootItem(), cookie);
    while (row.IsOk() && tree.GetItemText(row) != "Huge")
        row = tree.GetNextChild(tree.GetRootItem(), cookie);
    ASSERT_TRUE(row.IsOk());
    tree.SelectItem(row);
    // A refused preview does not stop the skin from being chosen as the template.
    EXPECT_EQ(Lib("Huge.sk"), dialog.m_strTemplatePath);
    EXPECT_FALSE(dialog.m_pPreview->GetBitmap().IsOk());
}

TEST_F(SkinListPanelTest, AddFolderNumbersNewFolders)
{
    Library({"Empty/", "Top"});
    for (int i = 0; i < 3; ++i)
    {
        // Each new folder becomes the selected row, so Empty is selected again every round.
        // Otherwise the next folder would not be added directly below Empty.
        Select("Empty");
        Click(CSkinListPanel::ID_ADD_FOLDER);
    }
    // The first name has no number, the next ones get 1 and 2. Empty itself turns from image 0 to
    // -1.
    EXPECT_EQ((std::set<wxString>{"Empty/(-1)", "Empty/New Folder/(0)", "Empty/New Folder1/(0)",
                                  "Empty/New Folder2/(0)", "Top(1)"}),
              Listing());
    EXPECT_EQ(DiskListing(), Listing());
    EXPECT_TRUE(Tree().IsSelected(Item("Empty/New Folder2")));
    // A skin row adds beside itself, at the top level here.
    Select("Top");
    Click(CSkinListPanel::ID_ADD_FOLDER);
    EXPECT_TRUE(wxDirExists(Lib("New Folder")));
    EXPECT_EQ(DiskListing(), Listing());
}

TEST_F(SkinListPanelTest, DeleteRemovesFromDiskAndKeepsRowsThatStay)
{
    Library({"Solo/Lone", "Ocean Blue", "Gone/"});
    Select("Solo/Lone");
    EXPECT_TRUE(Enabled(CSkinListPanel::ID_DELETE));
    {
        // The click returns only after its dialogs are closed, so the answer is queued first. The
        // block gives each click its own list of shown dialogs.
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        Click(CSkinListPanel::ID_DELETE);
        EXPECT_EQ("Are you sure to delete selected item?", answers.GetShown()[0].m_strMessage);
    }
    EXPECT_TRUE(wxFileExists(Lib("Solo/Lone.sk")));
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        Click(CSkinListPanel::ID_DELETE);
    }
    EXPECT_FALSE(wxFileExists(Lib("Solo/Lone.sk")));
    EXPECT_FALSE(wxDirExists(Lib("Solo/Lone.skin")));
    // Lone was the only row in Solo, so the folder now has the image of an empty one, and the
    // selection moves up to it.
    EXPECT_EQ(0, Tree().GetItemImage(Item("Solo")));
    EXPECT_TRUE(Tree().IsSelected(Item("Solo")));
    EXPECT_EQ(DiskListing(), Listing());

    // A skin whose name has capitals and a blank.
    Select("Ocean Blue");
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        Click(CSkinListPanel::ID_DELETE);
    }
    EXPECT_FALSE(wxFileExists(Lib("Ocean Blue.sk")));
    EXPECT_FALSE(wxDirExists(Lib("Ocean Blue.skin")));
    EXPECT_EQ(DiskListing(), Listing());

    // The folder behind a row became a plain file: it cannot be removed, the row stays.
    ASSERT_TRUE(wxRmdir(Lib("Gone")));
    WriteLib("Gone", "not a folder");
    Select("Gone");
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        // Answers are used in order: Yes for the question, then OK for the message that the
        // removal failed.
        answers.Answer(wxID_OK);
        Click(CSkinListPanel::ID_DELETE);
        ASSERT_EQ(2u, answers.GetShown().size());
        EXPECT_EQ("\"" + Lib("Gone") + "\" cannot be deleted.",
                  answers.GetShown()[1].m_strMessage);
    }
    EXPECT_TRUE(Listing().count("Gone/(0)"));
    EXPECT_TRUE(wxFileExists(Lib("Gone")));

    Tree().UnselectAll();
    EXPECT_FALSE(Enabled(CSkinListPanel::ID_DELETE));
}

TEST_F(SkinListPanelTest, RenameMovesFilesAndRefusesTakenOrUnsafeNames)
{
    Library({"Ocean Blue", "Other", "Cats/", "Dogs/Rex"});
    // The editor holds the name as it stands.
    Tree().EditLabel(Item("Ocean Blue"), 0);
    ASSERT_TRUE(Tree().GetEditControl());
    EXPECT_EQ("Ocean Blue", Tree().GetEditControl()->GetValue());
    // Cancelling leaves the row as it was for the rename that follows.
    Tree().EndEdit(true);

    // A skin is a ".sk" file plus a ".skin" folder of the same name, and both have to move.
    RenameRow("Ocean Blue", "Deep Sea");
    EXPECT_FALSE(wxFileExists(Lib("Ocean Blue.sk")));
    EXPECT_TRUE(wxFileExists(Lib("Deep Sea.sk")));
    EXPECT_TRUE(wxFileExists(Lib("Deep Sea.skin/_PREVIEW.SKP")));
    EXPECT_TRUE(Listing().count("Deep Sea(1)"));
    EXPECT_EQ("Deep Sea", CSkinListPanel::GetItemFileName(&Tree(), Item("Deep Sea")));

    struct Refusal
    {
        wxString row;
        wxString name;
        wxString message;
    };
    // The first entry relies on the rename above, which made "Deep Sea" a taken name. A clash is
    // reported with the ".sk" path for a skin and the plain path for a folder. "../x" would land
    // beside the library and "a/b" in another folder.
    const Refusal refusals[] = {
        {"Other", "Deep Sea",
         "Name \"" + Lib("Deep Sea.sk") + "\" already exists.Please specify a different name."},
        {"Cats", "Dogs",
         "Name \"" + Lib("Dogs") + "\" already exists.Please specify a different name."},
        {"Other", "../x", "Invalid file name or path!"},
        {"Cats", "a/b", "Invalid file name or path!"},
        {"Other", "", "Please input name. "},
    };
    const std::set<wxString> before = Listing();
    const std::set<wxString> disk = DiskListing();
    // The folder that holds the library is recorded as well, because a name such as "../x" would
    // leave its trace there and not in a listing.
    const std::set<wxString> beside = Entries(wxPathOnly(m_strLib));
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.name);
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        RenameRow(refusal.row, refusal.name);
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_EQ(refusal.message, answers.GetShown()[0].m_strMessage);
        EXPECT_EQ(before, Listing());
        EXPECT_EQ(disk, DiskListing());
    }
    EXPECT_EQ(beside, Entries(wxPathOnly(m_strLib)));
    EXPECT_TRUE(wxFileExists(Lib("Other.sk")));

    // Renaming a folder takes its contents along: Rex is found under the new name both on disk and
    // in the rows.
    RenameRow("Dogs", "Hounds");
    EXPECT_TRUE(wxFileExists(Lib("Hounds/Rex.sk")));
    EXPECT_FALSE(wxDirExists(Lib("Dogs")));
    EXPECT_TRUE(Listing().count("Hounds/Rex(1)"));
}

TEST_F(SkinListPanelTest, DragMovesInsideTheLibraryOnly)
{
    struct Case
    {
        const char* what;
        wxString from;
        wxString onto;
        std::set<wxString> moved; // rows that differ from the start, after the drop
        // Rows to take out of the start listing. The image is part of an entry, so a folder that
        // stays can be in both sets: with Top dropped onto B, "B/(0)" and "Top(1)" go, "B/(-1)"
        // and "B/Top(1)" come.
        std::set<wxString> gone;
    };
    // A drop onto a skin counts as a drop into the folder that holds it. A folder dropped onto its
    // own parent moves up one level, but never out of the library: B onto Top stays where it is. A
    // skin dropped onto its own folder stays, and a folder cannot go into itself or below itself.
    // Two empty sets mean that nothing may change.
    const Case cases[] = {
        {"skin onto a folder", "Top", "B", {"B/(-1)", "B/Top(1)"}, {"B/(0)", "Top(1)"}},
        {"skin onto a skin elsewhere", "Top", "A/inA", {"A/Top(1)"}, {"Top(1)"}},
        {"skin onto a skin beside it", "Ocean Blue", "Top", {}, {}},
        {"skin onto its own folder", "A/inA", "A", {}, {}},
        {"real file name kept", "Ocean Blue", "B", {"B/(-1)", "B/Ocean Blue(1)"},
         {"B/(0)", "Ocean Blue(1)"}},
        {"folder onto a folder", "B", "A", {"A/B/(0)"}, {"B/(0)"}},
        {"folder onto its parent goes up", "A/Sub", "A", {"Sub/(-1)", "Sub/Deep/(0)"},
         {"A/Sub/(-1)", "A/Sub/Deep/(0)"}},
        {"folder onto its own subfolder", "A", "A/Sub", {}, {}},
        {"folder onto a skin inside it", "A", "A/inA", {}, {}},
        {"folder onto a top-level skin beside it", "B", "Top", {}, {}},
        {"folder onto a top-level skin from below", "A/Sub", "Top",
         {"Sub/(-1)", "Sub/Deep/(0)"}, {"A/Sub/(-1)", "A/Sub/Deep/(0)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Built anew for every case, so no case depends on the one before. A keeps image -1 even
        // when Sub leaves, because inA remains in it.
        Library({"A/Sub/Deep/", "A/inA", "B/", "Top", "Ocean Blue"});
        const std::set<wxString> start = Listing();
        // Panel and disk must agree before the drag, or a difference afterwards would prove
        // nothing about the drop.
        ASSERT_EQ(start, DiskListing());
        const std::set<wxString> beside = Entries(wxPathOnly(m_strLib));
        Drag(c.from, c.onto);
        std::set<wxString> expected = start;
        for (const wxString& row : c.gone)
            expected.erase(row);
        expected.insert(c.moved.begin(), c.moved.end());
        EXPECT_EQ(expected, Listing());
        EXPECT_EQ(Listing(), DiskListing());
        EXPECT_EQ(beside, Entries(wxPathOnly(m_strLib)));
    }

    // A folder moved up shows right after the folder it left.
    Library({"A/Sub/", "B/"});
    Drag("A/Sub", "A");
    // The listings ignore order, so the place is checked here: Sub must stand between A and B, not
    // at the end.
    EXPECT_EQ(Item("Sub"), Tree().GetNextSibling(Item("A")));

    // Nothing is overwritten or merged: the drop is refused.
    Library({"A/B/Keep", "B/", "Top", "C/Top"});
    const std::set<wxString> start = Listing();
    // A already holds a folder B, and C already holds a skin Top, so either drop would meet an
    // existing name.
    for (const auto& drop : {std::make_pair("B", "A"), std::make_pair("Top", "C")})
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        Drag(drop.first, drop.second);
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_TRUE(answers.GetShown()[0].m_strMessage.Contains("already exists"));
    }
    EXPECT_EQ(start, Listing());
    EXPECT_EQ(start, DiskListing());
    EXPECT_TRUE(wxFileExists(Lib("A/B/Keep.sk")));
}

TEST_F(SkinListPanelTest, AddSkinCopiesIntoTheTopLevel)
{
    Library({"Cats/"});
    Skin(PathOf("outside"), "Ocean Blue", *wxRED);
    const wxString chosen = PathOf("outside/Ocean Blue.sk");
    // A folder is selected on purpose: the added skin must still go to the top level and not into
    // Cats.
    Select("Cats");
    {
        ModalAnswerer answers;
        // Cancelling the file dialog must leave library and rows untouched.
        answers.Answer(wxID_CANCEL);
        Click(CSkinListPanel::ID_ADD_SKIN);
    }
    EXPECT_EQ((std::set<wxString>{"Cats/(0)"}), Listing());
    {
        ModalAnswerer answers;
        ChooseFile(answers, chosen);
        Click(CSkinListPanel::ID_ADD_SKIN);
    }
    EXPECT_TRUE(wxFileExists(Lib("Ocean Blue.sk")));
    EXPECT_TRUE(wxFileExists(Lib("Ocean Blue.skin/_PREVIEW.SKP")));
    EXPECT_EQ((std::set<wxString>{"Cats/(0)", "Ocean Blue(1)"}), Listing());
    EXPECT_EQ(DiskListing(), Listing());

    // Again: No keeps the library's copy, Yes replaces file and pictures, adds no row.
    WriteFile("outside/Ocean Blue.skin/extra.png", "new");
    // No has to come before Yes. The file extra.png exists only in the outside skin, so it is
    // missing from the library after No and appears there once Yes has replaced the folder.
    for (int answer : {wxID_NO, wxID_YES})
    {
        ModalAnswerer answers;
        ChooseFile(answers, chosen);
        answers.Answer(answer);
        Click(CSkinListPanel::ID_ADD_SKIN);
        // The file dialog is counted first, so the question about replacing is at index 1.
        ASSERT_EQ(2u, answers.GetShown().size());
        EXPECT_EQ("Name \"" + Lib("Ocean Blue.sk") + "\" already exists.are you replace?",
                  answers.GetShown()[1].m_strMessage);
        EXPECT_EQ(answer == wxID_YES, wxFileExists(Lib("Ocean Blue.skin/extra.png")));
    }
    EXPECT_EQ((std::set<wxString>{"Cats/(0)", "Ocean Blue(1)"}), Listing());

    // A skin without its picture folder is not added, and says so.
    WriteFile("outside/Bare.sk", "<PanoramaMovie/>");
    {
        ModalAnswerer answers;
        ChooseFile(answers, PathOf("outside/Bare.sk"));
        answers.Answer(wxID_OK);
        Click(CSkinListPanel::ID_ADD_SKIN);
        ASSERT_EQ(2u, answers.GetShown().size());
        EXPECT_TRUE(answers.GetShown()[1].m_strMessage.Contains(PathOf("outside/Bare.skin")));
    }
    // The ".sk" file must not be left behind alone when its folder is missing.
    EXPECT_FALSE(wxFileExists(Lib("Bare.sk")));
    EXPECT_EQ(DiskListing(), Listing());
}

TEST_F(SkinListPanelTest, ApplyingLeavesSceneEditingAndLoadsTheSkin)
{
    Library({"Ocean Blue", "Cats/"});
    Select("Ocean Blue");
    {
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        Send(wxEVT_TREE_ITEM_ACTIVATED, Item("Ocean Blue"));
    }
    EXPECT_FALSE(m_pDoc->IsModified());

    // Checked before applying, since the later check for main window editing says something only
    // if scene editing was really entered.
    ASSERT_EQ(1, m_pCanvas->EnterSceneEditStatus());
    ASSERT_EQ(EDIT_SCENE, m_pDoc->m_nEditStatus);
    // Created after scene editing has begun, so the events of entering it are not recorded.
    EventRecorder events;
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        Send(wxEVT_TREE_ITEM_ACTIVATED, Item("Ocean Blue"));
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_EQ("Irreversible:Some features may lose if applying the selected skin.Continue or "
                  "not?",
                  answers.GetShown()[0].m_strMessage);
    }
    EXPECT_EQ(EDIT_MAIN_WINDOW, m_pDoc->m_nEditStatus);
    EXPECT_EQ(Lib("Ocean Blue.sk"), Singleton<Config>::Get()->m_strSkinTemplate);
    // Applying copies the skin's pictures into the project, below a folder with the skin's name.
    EXPECT_TRUE(wxFileExists(ProjectFile("Skin/Ocean Blue/_PREVIEW.SKP")));
    EXPECT_TRUE(m_pDoc->IsModified());
    // The index below subtracts 2 from an unsigned size, which would wrap around with fewer than
    // two events.
    ASSERT_GE(events.m_events.size(), 2u);
    // Listeners hear that the skin was applied before the main window becomes active, and nothing
    // follows these two.
    EXPECT_EQ(EVENT_SKIN_APPLIED, events.m_events[events.m_events.size() - 2]);
    EXPECT_EQ(EVENT_MAIN_WINDOW_ACTIVE, events.m_events.back());

    // A folder is not applied.
    m_pDoc->Modify(false);
    // The modified flag left by the applied skin has just been cleared; otherwise the last check
    // could not tell whether the folder changed anything.
    Select("Cats");
    Send(wxEVT_TREE_ITEM_ACTIVATED, Item("Cats"));
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SkinListPanelTest, NewProjectDialogTakesTheRealFileName)
{
    Library({"Ocean Blue", "Extra/Blank"});
    CNewProjectDlg dialog(PathOf("Work/Second.qm"));
    qm::wxTreeListCtrl& tree = *dialog.m_pTemplateTree;
    wxTreeItemIdValue cookie;
    // The first top-level row is the empty template. Its item is kept because the skin in Extra
    // has the same label.
    const wxTreeItemId blank = tree.GetFirstChild(tree.GetRootItem(), cookie);
    ASSERT_EQ("Blank", tree.GetItemText(blank));
    // Searches all levels, so it also finds skins inside folders. The template row is skipped by
    // item and not by label, which makes "Blank" lead to the skin.
    auto rowOf = [&tree, &blank](const wxString& label) {
        for (wxTreeItemId row = tree.GetNext(tree.GetRootItem()); row.IsOk();
             row = tree.GetNext(row))
            if (row != blank && tree.GetItemText(row) == label)
                return row;
        ADD_FAILURE() << "no row " << label;
        return wxTreeItemId();
    };
    tree.SelectItem(rowOf("Ocean Blue"));
    EXPECT_EQ(Lib("Ocean Blue.sk"), dialog.m_strTemplatePath);
    // Skin() exports each skin with its name followed by " skin" as the description.
    EXPECT_EQ("Ocean Blue skin", dialog.m_pDescription->GetValue());
    EXPECT_TRUE(dialog.m_pPreview->GetBitmap().IsOk());

    // A skin named "Blank" is a skin, not the empty template.
    tree.SelectItem(rowOf("Blank"));
    EXPECT_EQ(Lib("Extra/Blank.sk"), dialog.m_strTemplatePath);
    // Chosen right after a skin, so the path is filled at this point and the dialog has to clear
    // it.
    tree.SelectItem(blank);
    EXPECT_TRUE(dialog.m_strTemplatePath.empty());
}
} // namespace
