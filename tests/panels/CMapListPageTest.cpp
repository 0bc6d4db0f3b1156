// The map list driven through its rows, buttons, keys and in-place editor, with a real
// project in the test's folder.
#include "panels/ListPageFixture.h"

#include "actions/CSwitchToMapBehavior.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "panels/CMapListPage.h"
#include "prefs/Config.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace
{
// Records the import's progress steps.
class RecordingMapListPage : public CMapListPage
{
public:
    using CMapListPage::CMapListPage;
    // Values stay in the order they were reported, so a test can compare the whole sequence and
    // not just the last value.
    std::vector<int> m_progress;

protected:
    void UpdateProgress(wxProgressDialogExt& progress, int value, const wxString& message) override
    {
        // The value is noted before the base class runs, and the call is still passed on so that
        // the real progress dialog is driven as usual.
        m_progress.push_back(value);
        CMapListPage::UpdateProgress(progress, value, message);
    }
};

// The page type given to the fixture is the recording one, which is why a test may cast m_pPage
// back to RecordingMapListPage to read m_progress.
class MapListPage : public ListPageFixture<RecordingMapListPage>
{
protected:
    CMapSetModel& Set() { return *m_pDoc->m_pMapSetModel; }
    // Reads the names from the model, while Rows() reads them from the list control. Tests check
    // both because an edit has to reach the two of them in the same order.
    std::vector<wxString> SetOrder()
    {
        std::vector<wxString> names;
        for (const CMap* map : Set().GetMaps())
            names.push_back(map->GetName());
        return names;
    }
    // Compares case exactly, so "floor1" does not find "Floor1". The result is null for an unknown
    // name, and most tests use it without a check, so assert the set's contents first.
    CMap* Map(const wxString& name)
    {
        for (CMap* map : Set().GetMaps())
            if (map->GetName() == name)
                return map;
        return nullptr;
    }
    // Puts a button with a link to the named map into the main window's layer. The map does not
    // have to exist, as the link holds only its name.
    CSwitchToMapBehavior* AddMapLink(const wxString& map)
    {
        auto* button = new CButtonCtrl;
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(button);
        auto link = std::make_unique<CSwitchToMapBehavior>();
        link->DestMapName = map;
        // Taken before the move, which leaves link empty. The pointer is good for as long as the
        // button keeps the behavior.
        CSwitchToMapBehavior* kept = link.get();
        button->AddBehavior(std::move(link));
        return kept;
    }
    // Makes a blue picture outside the Map folder and imports it. The map is named after the file
    // without its extension, so "second.png" becomes "second", and it ends up selected.
    void Import(const wxString& name, int width, int height)
    {
        const wxString path = Picture("pick/" + name, width, height, *wxBLUE);
        m_pPage->ImportMaps(wxArrayString(1, &path));
    }
    // ProcessEvent returns only when the handlers have run, including a question they ask, so the
    // answer must be queued before this is called.
    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.SetEventObject(&List());
        List().GetEventHandler()->ProcessEvent(key);
    }
    void Activate(const wxString& row)
    {
        SendTreeEvent(wxEVT_TREE_ITEM_ACTIVATED, row);
    }
};
} // namespace

TEST_F(MapListPage, OpeningListsTheMaps)
{
    EXPECT_EQ(std::vector<wxString>{"Floor1"}, Rows());
    EXPECT_EQ(std::vector<wxString>{"floor1.png"}, Rows(1));
    EXPECT_EQ(std::vector<wxString>{"Map/floor1.png"}, Rows(2));
    EXPECT_EQ(std::vector<wxString>{"Floor1"}, SelectedRows());
    EXPECT_EQ(Map("Floor1"), Set().GetSelectMap());
    // The thumbnail and the preview have the same size here, so the preview can be checked without
    // knowing the picture's own size.
    EXPECT_EQ(wxSize(150, 100), Map("Floor1")->m_bmpThumb.GetSize());
    EXPECT_EQ(wxSize(150, 100), m_pPage->GetPreview()->GetBitmap().GetSize());
}

TEST_F(MapListPage, ActivationGoesToTheFirstMapViewer)
{
    // The fixture's map viewer lies in InfoWindow; put a window without one before it.
    CPopupWindowSetModel& popups = *m_pDoc->m_pPopupWindowSetModel;
    // The insertion moves InfoWindow from index 0 to index 1. The search must pass over the empty
    // window and not stop at the first popup window.
    popups.m_arrPopupWindows.insert(popups.m_arrPopupWindows.begin(), new CPopupWindowModel);
    CPopupWindowModel* info = popups.m_arrPopupWindows[1];
    // The rest of the test works on this pointer, so a changed project in the fixture should stop
    // it here.
    ASSERT_EQ("InfoWindow", info->GetName());
    {
        // The recorder lives only in this block, which keeps the events of this stage out of the
        // next one.
        EventRecorder events;
        Activate("Floor1");
        // The order matters: the window holding the viewer is selected first, and only then is the
        // map announced as activated.
        EXPECT_EQ((std::vector<Event_Type>{EVENT_POPUP_SELECTED, EVENT_MAP_ACTIVATED}), events.m_events);
        EXPECT_EQ(info, popups.GetSelectPopupWindow());
        ASSERT_EQ(1u, info->m_pGraphDrawModel->m_arrSelected.size());
        EXPECT_EQ(WIDGET_MAP_VIEWER, info->m_pGraphDrawModel->m_arrSelected[0]->GetType());
    }
    CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    // With a viewer in the main window as well, that one wins over InfoWindow's. No popup window
    // is selected this time, so EVENT_MAP_ACTIVATED comes alone.
    auto* viewer = new CMapViewerCtrl;
    main.m_arrWidgets.push_back(viewer);
    {
        EventRecorder events;
        Activate("Floor1");
        EXPECT_EQ(std::vector<Event_Type>{EVENT_MAP_ACTIVATED}, events.m_events);
        EXPECT_EQ(std::vector<CWidget*>{viewer},
                  std::vector<CWidget*>(main.m_arrSelected.begin(), main.m_arrSelected.end()));
    }
    // The activation left the viewer selected, so it is taken out of both the widgets and the
    // selection before it is deleted. Otherwise the layer would keep a pointer to a freed widget.
    main.m_arrWidgets.Remove(viewer);
    main.m_arrSelected.clear();
    delete viewer;
    auto& infoWidgets = info->m_pGraphDrawModel->m_arrWidgets;
    for (size_t i = 0; i < infoWidgets.size(); ++i)
        if (infoWidgets[i]->GetType() == WIDGET_MAP_VIEWER)
        {
            // The first activation selected this viewer, so the selection has to go before the
            // widget does.
            info->m_pGraphDrawModel->m_arrSelected.clear();
            delete infoWidgets[i];
            // The erase shifts the later widgets down by one, and the loop ends straight after it,
            // so the index is not used again.
            infoWidgets.erase(infoWidgets.begin() + i);
            break;
        }
    // No viewer is left in either place now. Activation then has to give one message and send no
    // event at all.
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    EventRecorder events;
    Activate("Floor1");
    ASSERT_EQ(1u, answers.GetShown().size());
    EXPECT_EQ("Please add Mapviewer. ", answers.GetShown()[0].m_strMessage);
    EXPECT_TRUE(events.m_events.empty());
}

TEST_F(MapListPage, ImportAddsASelectedMap)
{
    const wxString path = Picture("pick/plan.png", 400, 200, *wxWHITE);
    m_pPage->ImportMaps(wxArrayString(1, &path));
    EXPECT_EQ((std::vector<wxString>{"Floor1", "plan"}), Rows());
    // An assertion, because the lines below use Map("plan") directly and would crash on a null
    // result.
    ASSERT_EQ((std::vector<wxString>{"Floor1", "plan"}), SetOrder());
    EXPECT_EQ("Map/plan.png", Map("plan")->m_strImage);
    // Floor1 comes first in the set, so the new map at the second place has index 1.
    EXPECT_EQ(1, Map("plan")->m_nIndex);
    EXPECT_TRUE(wxFileExists(ProjectFile("Map/plan.png")));
    // The thumbnail keeps the shape of the picture: 400 by 200 becomes 200 by 100.
    EXPECT_EQ(wxSize(200, 100), Map("plan")->m_bmpThumb.GetSize());
    EXPECT_EQ(std::vector<wxString>{"plan"}, SelectedRows());
    EXPECT_EQ(Map("plan"), Set().GetSelectMap());
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(MapListPage, ImportTakesAPalettedGif)
{
    const wxString path = Picture("pick/plan.gif", 400, 200, *wxWHITE);
    m_pPage->ImportMaps(wxArrayString(1, &path));
    ASSERT_EQ((std::vector<wxString>{"Floor1", "plan"}), Rows());
    // The copy keeps the gif extension; the picture is not turned into another format under a new
    // name.
    EXPECT_EQ("Map/plan.gif", Map("plan")->m_strImage);
    EXPECT_TRUE(wxFileExists(ProjectFile("Map/plan.gif")));
    EXPECT_EQ(wxSize(200, 100), Map("plan")->m_bmpThumb.GetSize());
}

TEST_F(MapListPage, SeveralFilesShowProgressAndDropTheUnreadable)
{
    // The unreadable file lies between two good ones, which shows that the import carries on after
    // it.
    const wxArrayString paths = Paths({Picture("pick/a.png", 80, 40, *wxRED),
                                       WriteFile("pick/b.png", "no picture"),
                                       Picture("pick/c.jpg", 80, 40, *wxRED)});
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    m_pPage->ImportMaps(paths);
    ASSERT_EQ(1u, answers.GetShown().size());
    EXPECT_EQ("These files are not pictures that can be read, and were not taken:\nb.png",
              answers.GetShown()[0].m_strMessage);
    // The cast holds because the fixture is built with RecordingMapListPage as its page type.
    auto* page = static_cast<RecordingMapListPage*>(m_pPage);
    // Three files give six steps, and step k is 100 * k / 6 in whole numbers: 16, 33, 50, 66, 83,
    // 100. The refused file counts too, so the last value is still 100.
    EXPECT_EQ((std::vector<int>{16, 33, 50, 66, 83, 100}), page->m_progress);
    EXPECT_EQ((std::vector<wxString>{"Floor1", "a", "c"}), SetOrder());
    EXPECT_EQ((std::vector<wxString>{"Floor1", "a", "c"}), Rows());
    // A refused file must not leave a copy behind in the project's folder.
    EXPECT_FALSE(wxFileExists(ProjectFile("Map/b.png")));
    // Goes over Floor1 too, so the import is also shown not to have disturbed the picture that was
    // there before.
    for (const CMap* map : Set().GetMaps())
        EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath(map->m_strImage))) << map->m_strImage;
}

TEST_F(MapListPage, UnreadableAndDamagedPicturesAreNamedInOneMessage)
{
    // The damaged file is given first but named last in the message, because the message groups
    // the files by kind and not by their order.
    const wxArrayString paths =
        Paths({CutShortJpeg("pick/cut.jpg"), WriteFile("pick/text.jpg", "no picture")});
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    m_pPage->ImportMaps(paths);
    ASSERT_EQ(1u, answers.GetShown().size());
    EXPECT_EQ("These files are not pictures that can be read, and were not taken:\ntext.jpg\n\n"
              "These pictures are damaged; what is missing shows as grey:\ncut.jpg",
              answers.GetShown()[0].m_strMessage);
    // A cut-short picture is still imported, unlike the text file, which never becomes a map.
    EXPECT_EQ((std::vector<wxString>{"Floor1", "cut"}), SetOrder());
}

TEST_F(MapListPage, ANameClashAsksUntilTheNameIsFree)
{
    // The map would be called Floor1, which is taken. The file name Floor1.jpg differs from
    // floor1.png by its extension, so only the map's name is in conflict.
    const wxString path = Picture("pick/Floor1.jpg", 80, 40, *wxRED);
    ModalAnswerer answers;
    // Answers are used in the order they are queued: each refused name is followed by an OK for
    // the message about it, and then the name is asked for again.
    Enter(answers, "");
    answers.Answer(wxID_OK);
    Enter(answers, "PIER");
    answers.Answer(wxID_OK);
    Enter(answers, "Floor2");
    m_pPage->ImportMaps(wxArrayString(1, &path));
    // Three name questions at 0, 2 and 4, with the two refusals at 1 and 3 between them.
    ASSERT_EQ(5u, answers.GetShown().size());
    EXPECT_EQ("Map existed!", answers.GetShown()[0].m_strTitle);
    EXPECT_EQ("You must type a name.", answers.GetShown()[1].m_strMessage);
    // The set holds no map called PIER, so the check must look at names beyond the maps.
    EXPECT_EQ("Name \"PIER\" already exists. Please specify a different name.",
              answers.GetShown()[3].m_strMessage);
    EXPECT_EQ((std::vector<wxString>{"Floor1", "Floor2"}), SetOrder());
    // The typed name goes to the map alone; the copied picture keeps the name of the chosen file.
    EXPECT_EQ("Map/Floor1.jpg", Map("Floor2")->m_strImage);
    EXPECT_EQ("Map/floor1.png", Map("Floor1")->m_strImage);
}

TEST_F(MapListPage, DeleteAndBackspaceAskAndClearReferences)
{
    // Written in lower case on purpose: the link must be cleared although its spelling differs
    // from the map's name Floor1.
    CSwitchToMapBehavior* link = AddMapLink("floor1");
    CScene* lighthouse = m_pDoc->m_pSceneSetModel->GetScenes()[1];
    // Makes certain that the scene refers to the map beforehand, since an empty index at the end
    // would otherwise prove nothing.
    ASSERT_EQ("Floor1", lighthouse->m_strMapIndex);
    List().SelectItem(Row("Floor1"));
    {
        // This answerer is gone before the next one is made, so each stage sees only its own
        // question.
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        Key(WXK_DELETE);
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_EQ("Are you sure to delete selected item?", answers.GetShown()[0].m_strMessage);
        EXPECT_EQ(std::vector<wxString>{"Floor1"}, SetOrder());
        EXPECT_FALSE(m_pDoc->IsModified());
    }
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    Key(WXK_BACK);
    // No answer left over means that Backspace asked the question too, as Delete did.
    EXPECT_EQ(0u, answers.GetPending());
    EXPECT_TRUE(SetOrder().empty());
    EXPECT_TRUE(Rows().empty());
    // References to a deleted map become empty; they are neither kept nor moved to another map.
    EXPECT_EQ("", link->DestMapName);
    EXPECT_EQ("", lighthouse->m_strMapIndex);
    EXPECT_FALSE(m_pPage->GetPreview()->GetBitmap().IsOk());
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(MapListPage, DeletingTheEditedMapEditsAnotherOrLeavesMapEditing)
{
    // The import leaves "second" selected, so Floor1 has to be selected again before map editing
    // starts.
    Import("second.png", 80, 40);
    List().SelectItem(Row("Floor1"));
    ASSERT_EQ(1, m_pCanvas->EnterMapEditStatus());
    ASSERT_EQ(Map("Floor1")->m_pGraphDrawModel.get(), m_pView->GetModel());
    // One answer for each of the two deletions below, both asked while this answerer is alive.
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    answers.Answer(wxID_YES);
    Click(CMapListPage::ID_DELETE);
    EXPECT_EQ(std::vector<wxString>{"second"}, SetOrder());
    EXPECT_EQ(EDIT_MAP, m_pDoc->m_nEditStatus);
    // The view must leave the deleted map's layer at once, since that layer goes away with its
    // map.
    EXPECT_EQ(Map("second")->m_pGraphDrawModel.get(), m_pView->GetModel());
    // Draws the canvas and handles waiting events after the deletion, so that a leftover pointer
    // to the old map would be used here and not go unnoticed.
    m_pCanvas->Refresh();
    m_pCanvas->Update();
    wxYield();

    Click(CMapListPage::ID_DELETE);
    EXPECT_TRUE(SetOrder().empty());
    // With no map left to edit, the document falls back to the main window and the view takes its
    // layer.
    EXPECT_EQ(EDIT_MAIN_WINDOW, m_pDoc->m_nEditStatus);
    EXPECT_EQ(m_pDoc->m_pMainWindowModel->m_pGraphDrawModel.get(), m_pView->GetModel());
    m_pCanvas->Refresh();
    m_pCanvas->Update();
    wxYield();
}

TEST_F(MapListPage, RenameRefusesBadAndTakenNamesAndFollowsReferences)
{
    CSwitchToMapBehavior* link = AddMapLink("Floor1");
    // Each entry pairs a typed name with the one message it must bring. "PIER" and "mapviewer" are
    // not maps in this set, so names used elsewhere in the project count as taken.
    const struct
    {
        wxString typed;
        wxString message;
    } refused[] = {
        {"", "Please input scene name. "},
        {"a/b", "Invalid file name or path."},
        {"a..b", "Invalid file name or path."},
        {"PIER", "Name \"PIER\" already exists. Please specify a different name."},
        {"mapviewer", "Name \"mapviewer\" already exists. Please specify a different name."},
    };
    for (const auto& r : refused)
    {
        // Made anew for each name, so the count of shown messages below belongs to this name only.
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EventRecorder events;
        Rename("Floor1", r.typed);
        ASSERT_EQ(1u, answers.GetShown().size()) << r.typed;
        EXPECT_EQ(r.message, answers.GetShown()[0].m_strMessage) << r.typed;
        EXPECT_EQ(std::vector<wxString>{"Floor1"}, Rows()) << r.typed;
        EXPECT_EQ(std::vector<wxString>{"Floor1"}, SetOrder()) << r.typed;
        EXPECT_FALSE(m_pDoc->IsModified()) << r.typed;
        // Listeners must hear nothing of a refused rename, or they would react to a change that
        // did not happen.
        EXPECT_TRUE(events.m_events.empty()) << r.typed;
    }
    // The filter works on single typed characters. Rename() below puts the text in as a whole,
    // which goes past it, so the same '*' is accepted there.
    EXPECT_FALSE(TakesTyped("Floor1", '*'));
    EXPECT_TRUE(TakesTyped("Floor1", '#'));

    // Created after the refused names, so the list must hold the one event of the accepted rename.
    EventRecorder events;
    Rename("Floor1", "Plan#1*");
    EXPECT_EQ(std::vector<wxString>{"Plan#1*"}, Rows()) << "pasted text is not filtered";
    EXPECT_EQ(std::vector<wxString>{"Plan#1*"}, SetOrder());
    EXPECT_EQ("Plan#1*", link->DestMapName);
    // The scene that named the map follows the rename just as the link does, so neither is left
    // pointing to the old name.
    EXPECT_EQ("Plan#1*", m_pDoc->m_pSceneSetModel->GetScenes()[1]->m_strMapIndex);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(std::vector<Event_Type>{EVENT_MAP_CHANGED}, events.m_events);
}

TEST_F(MapListPage, ReplaceTakesAFreeNameBesideAnotherMapsPicture)
{
    Import("second.png", 80, 40);
    // Kept as bytes, to show later that the other map's picture was not overwritten.
    const std::string floor = ReadFile(ProjectFile("Map/floor1.png"));
    // Has the same file name as Floor1's picture but different contents, so the two can be told
    // apart after the copy.
    const wxString chosen = Picture("pick/floor1.png", 90, 30, *wxCYAN);
    List().SelectItem(Row("second"));
    // The import above marked the project, and the mark has to come from the replacement alone.
    m_pDoc->Modify(false);
    ModalAnswerer answers;
    ChooseFile(answers, chosen);
    // Starts after the row was selected, because that selection could send events of its own.
    EventRecorder events;
    Click(CMapListPage::ID_REPLACE);
    EXPECT_EQ(floor, ReadFile(ProjectFile("Map/floor1.png")));
    // floor1.png is in use by another map, so the new picture is stored as floor1_1.png.
    EXPECT_EQ("Map/floor1_1.png", Map("second")->m_strImage);
    EXPECT_EQ(ReadFile(chosen), ReadFile(ProjectFile("Map/floor1_1.png")));
    EXPECT_EQ((std::vector<wxString>{"floor1.png", "floor1_1.png"}), Rows(1));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(std::vector<Event_Type>{EVENT_MAP_SELECTED}, events.m_events);
}
