// The scene list driven through its rows, buttons, in-place editor and drops, with a real
// project in the test's folder.
#include "panels/ListPageFixture.h"

#include "actions/CSwitchToSceneBehavior.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CThumbData.h"
#include "panels/CSceneListPage.h"
#include "panels/CToolBoxPanel.h"
#include "panels/ClickWithMouse.h"
#include "prefs/Config.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "widgets/CThumbnailCtrl.h"
#include "support/CraftedPictures.h"
#include "support/DrawnOnWhite.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>

namespace
{
// Records the import's progress steps.
class RecordingSceneListPage : public CSceneListPage
{
public:
    using CSceneListPage::CSceneListPage;
    // The values in the order they were reported, kept for the page's whole life, so a second
    // import would add to them.
    std::vector<int> m_progress;

protected:
    // Notes the value and then hands it on, so the real progress dialog still moves as it would
    // without the recording.
    void UpdateProgress(wxProgressDialogExt& progress, int value, const wxString& message) override
    {
        m_progress.push_back(value);
        CSceneListPage::UpdateProgress(progress, value, message);
    }
};

// Counting one kind of event lets a test pin how often it is sent without fixing which other
// events come in between.
int Count(const std::vector<Event_Type>& events, Event_Type event)
{
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Each test compares two sides: what the list control shows and what the scene set holds. The
// helpers here read the set; those that read the rows, press buttons and drop come from the base
// fixture.
class SceneListPage : public ListPageFixture<RecordingSceneListPage>
{
protected:
    CSceneSetModel& Set() { return *m_pDoc->m_pSceneSetModel; }
    // Names in the order of the model, to be held against Rows(), so that a row moved without its
    // scene, or the reverse, shows up.
    std::vector<wxString> SetOrder()
    {
        std::vector<wxString> names;
        for (const CScene* scene : Set().GetScenes())
            names.push_back(scene->GetName());
        return names;
    }
    std::vector<wxString> SetSelection()
    {
        std::vector<wxString> names;
        for (const CScene* scene : Set().GetSelection())
            names.push_back(scene->GetName());
        return names;
    }
    // Compares names exactly, case included, and gives null when none matches, so tests also use
    // it to ask whether a scene exists. Look the scene up again after a change that may delete it.
    CScene* Scene(const wxString& name)
    {
        for (CScene* scene : Set().GetScenes())
            if (scene->GetName() == name)
                return scene;
        return nullptr;
    }
    // Replaces the project's scenes with scenes of these names, each with a thumbnail
    // as wide as ten times its place in the list plus ten, and lists them again.
    void UseScenes(const std::vector<wxString>& names)
    {
        // Deletes from the front until the set is empty; the loop ends because each DelScene takes
        // one scene out.
        while (!Set().GetScenes().empty())
            Set().DelScene(Set().GetScenes().front());
        int width = 10;
        for (const wxString& name : names)
        {
            auto* scene = new CScene;
            scene->SetSceneName(name);
            Set().AddScene(scene);
        }
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_OPEN_PROJECT);
        // Thumbnails are set after the notification, so nothing that observers do on opening can
        // replace them. With A, B, C and D the widths are 10, 20, 30 and 40, which lets a test
        // tell from the preview's width whose picture it shows.
        for (CScene* scene : Set().GetScenes())
        {
            scene->m_bmpThumb = wxBitmap(width, 5);
            width += 10;
        }
        // Clears the mark left by the setup, so a later IsModified() speaks of the tested action
        // alone.
        m_pDoc->Modify(false);
    }
    // A link action to the scene on a button of the main window, and a list box that
    // lists it.
    void AddReferences(const wxString& scene)
    {
        CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
        auto* button = new CButtonCtrl;
        main.m_arrWidgets.push_back(button);
        auto link = std::make_unique<CSwitchToSceneBehavior>();
        link->DestSceneName = scene;
        // The plain pointer is taken before the move below empties the unique_ptr. The behavior
        // itself does not move in memory, so m_pLink stays good for as long as the button keeps
        // it.
        m_pLink = link.get();
        button->AddBehavior(std::move(link));
        auto* list = new CListBoxCtrl;
        main.m_arrWidgets.push_back(list);
        auto item = std::make_shared<CThumbData>();
        item->m_strName = scene;
        list->m_dataSet.push_back(item);
        m_pListBox = list;
    }
    void RemoveSceneViewer()
    {
        auto& widgets = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
        // The widgets are held as plain pointers, so each viewer is deleted before its entry goes.
        // erase() returns the next entry, which is why the iterator steps forward only when
        // nothing was erased.
        for (auto it = widgets.begin(); it != widgets.end();)
        {
            if ((*it)->GetType() == WIDGET_SCENE_VIEWER)
            {
                delete *it;
                it = widgets.erase(it);
            }
            else
                ++it;
        }
    }
    // Resolves each scene's stored relative path through the document, so it catches a scene whose
    // picture was never copied as well as one whose path does not match the copy.
    void ExpectImagesOnDisk()
    {
        for (const CScene* scene : Set().GetScenes())
            EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath(scene->m_strImage))) << scene->m_strImage;
    }

    // Null until AddReferences() has run, as is m_pListBox; Listed() must not be called before
    // that.
    CSwitchToSceneBehavior* m_pLink = nullptr;
    // The list box's items follow the scene set, so they are looked up anew each time.
    bool Listed(const wxString& name) const
    {
        for (const CThumbDataPtr& item : m_pListBox->m_dataSet)
            if (item->m_strName == name)
                return true;
        return false;
    }

    CListBoxCtrl* m_pListBox = nullptr;
};
} // namespace

TEST_F(SceneListPage, OpeningListsTheScenesAndSelectsTheFirst)
{
    EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse"}), Rows());
    EXPECT_EQ((std::vector<wxString>{"Spherical", "Cylindrical"}), Rows(1));
    EXPECT_EQ((std::vector<wxString>{"Scene/pano1.jpg", "Scene/pano2.jpg"}), Rows(2));
    EXPECT_EQ(SCENE_SPHERICAL, List().GetItemImage(Row("Pier")));
    EXPECT_EQ(std::vector<wxString>{"Pier"}, SelectedRows());
    EXPECT_EQ(std::vector<wxString>{"Pier"}, SetSelection());
    EXPECT_EQ(wxSize(200, 100), Scene("Lighthouse")->m_bmpThumb.GetSize());
    // The scene keeps the size of the picture itself, 600 by 300, while its thumbnail is a third
    // of that, 200 by 100.
    EXPECT_EQ(wxSize(600, 300), wxSize(Scene("Lighthouse")->m_nWidth, Scene("Lighthouse")->m_nHeight));
    EXPECT_EQ(wxSize(200, 100), m_pPage->GetPreview()->GetBitmap().GetSize());

    EventRecorder events;
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_NEW_PROJECT);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(m_pPage->GetPreview()->GetBitmap().IsOk());
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_OPEN_PROJECT);
    EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse"}), Rows());
    // One selection event over both steps: emptying the list and filling it with two rows again
    // must not announce each row.
    EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_SELECTED));
}

TEST_F(SceneListPage, SelectionIsTheSetSelectionAndThePreviewFollowsTheLastRow)
{
    UseScenes({"A", "B", "C", "D"});
    // D is selected first so that the range below has something to drop: it must be gone from the
    // set's selection afterwards.
    List().SelectItem(Row("D"));
    EventRecorder events;
    // Selects the range A to C and unselects the others. Each of the three rows announces itself,
    // and the preview ends on the last one, C, whose thumbnail is 30 wide.
    List().SelectItem(Row("A"), Row("C"), true);
    EXPECT_EQ((std::vector<wxString>{"A", "B", "C"}), SetSelection());
    EXPECT_EQ(3, Count(events.m_events, EVENT_SCENE_SELECTED));
    EXPECT_EQ(30, m_pPage->GetPreview()->GetBitmap().GetWidth());

    events.m_events.clear();
    // The first call goes from the range to D and sends a single selected event. The second finds
    // D already selected and sends the other two.
    List().SelectItem(Row("D"));
    List().SelectItem(Row("D"));
    EXPECT_EQ(std::vector<wxString>{"D"}, SetSelection());
    EXPECT_EQ((std::vector<Event_Type>{EVENT_SCENE_SELECTED, EVENT_SCENE_CHANGED,
                                       EVENT_SCENE_SELECTED}),
              events.m_events)
        << "the same row again: changed, then selected";
}

TEST_F(SceneListPage, UpAndDownMoveRowsAndScenesTogether)
{
    // Each selected row passes one neighbour and the selection keeps its order. With A and B
    // moving down, the lower row has to go first: B passes C, giving A C B D, then A passes C,
    // giving C A B D. Starting with A would swap the two and then swap them back.
    const struct
    {
        std::vector<wxString> selected;
        int button;
        std::vector<wxString> order;
    } cases[] = {
        {{"B", "D"}, CSceneListPage::ID_UP, {"B", "A", "D", "C"}},
        {{"A", "C"}, CSceneListPage::ID_DOWN, {"B", "A", "D", "C"}},
        {{"C"}, CSceneListPage::ID_UP, {"A", "C", "B", "D"}},
        {{"A", "B"}, CSceneListPage::ID_DOWN, {"C", "A", "B", "D"}},
    };
    for (const auto& c : cases)
    {
        UseScenes({"A", "B", "C", "D"});
        SelectRows(c.selected);
        // Made after the rows are selected, so the events of the selection itself stay out of the
        // record.
        EventRecorder events;
        Click(c.button);
        const wxString where = c.selected.front() + (c.button == CSceneListPage::ID_UP ? " up" : " down");
        EXPECT_EQ(c.order, Rows()) << where;
        EXPECT_EQ(c.order, SetOrder()) << where;
        EXPECT_EQ(c.selected, SelectedRows()) << where;
        EXPECT_TRUE(m_pDoc->IsModified()) << where;
        // Two rows may have moved, yet observers hear of the new order once.
        EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_LIST_CHANGED)) << where;
    }

    UseScenes({"A", "B", "C", "D"});
    // Up is off as soon as the selection holds the first row, down as soon as it holds the last.
    // Replace needs exactly one row, so B and C together turn it off while leaving both moves on.
    const struct
    {
        std::vector<wxString> selected;
        bool del, up, down, replace;
    } states[] = {
        {{"A"}, true, false, true, true},
        {{"D"}, true, true, false, true},
        {{"B", "C"}, true, true, true, false},
    };
    for (const auto& s : states)
    {
        SelectRows(s.selected);
        EXPECT_EQ(s.del, Enabled(CSceneListPage::ID_DELETE)) << s.selected.front();
        EXPECT_EQ(s.up, Enabled(CSceneListPage::ID_UP)) << s.selected.front();
        EXPECT_EQ(s.down, Enabled(CSceneListPage::ID_DOWN)) << s.selected.front();
        EXPECT_EQ(s.replace, Enabled(CSceneListPage::ID_REPLACE)) << s.selected.front();
    }
    List().UnselectAll();
    EXPECT_FALSE(Enabled(CSceneListPage::ID_DELETE));
    EXPECT_FALSE(Enabled(CSceneListPage::ID_UP));
}

TEST_F(SceneListPage, DroppingRowsReordersTheSetAndMarksTheProject)
{
    // The dragged rows land together and keep their order. They go before the target when the
    // first of them lay below it, and after it otherwise: B and C onto A gives B C A D, while A
    // and C onto B gives B A C D, because A started above B.
    const struct
    {
        std::vector<wxString> dragged;
        wxString target;
        std::vector<wxString> order;
    } cases[] = {
        {{"B", "C"}, "A", {"B", "C", "A", "D"}},
        {{"A", "B"}, "D", {"C", "D", "A", "B"}},
        {{"A", "C"}, "B", {"B", "A", "C", "D"}},
        {{"B", "D"}, "C", {"A", "C", "B", "D"}},
    };
    for (const auto& c : cases)
    {
        UseScenes({"A", "B", "C", "D"});
        SelectRows(c.dragged);
        EventRecorder events;
        Drop(c.target);
        const wxString where = c.dragged.front() + " onto " + c.target;
        EXPECT_EQ(c.order, Rows()) << where;
        EXPECT_EQ(c.order, SetOrder()) << where;
        EXPECT_EQ(c.dragged, SelectedRows()) << where;
        EXPECT_EQ(c.dragged, SetSelection()) << where;
        EXPECT_TRUE(m_pDoc->IsModified()) << where;
        EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_LIST_CHANGED)) << where;
    }

    // The target is one of the dragged rows, so there is no place to move to: the order stays, and
    // the project must not be marked as modified.
    UseScenes({"A", "B", "C"});
    SelectRows({"A", "B"});
    Drop("B");
    EXPECT_EQ((std::vector<wxString>{"A", "B", "C"}), SetOrder()) << "dropped on itself";
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SceneListPage, RenameRefusesBadAndTakenNamesAndFollowsReferences)
{
    AddReferences("Pier");
    // Neither FLOOR1 nor infowindow is a scene in this list, so a name has to be free beyond the
    // scenes alone. LightHouse differs from Lighthouse only in case and still counts as taken.
    const struct
    {
        wxString typed;
        wxString message;
    } refused[] = {
        {"", "Please input scene name. "},
        {"a*b", "Invalid file name or path."},
        {"a/b", "Invalid file name or path."},
        {"a..b", "Invalid file name or path."},
        {"FLOOR1", "Name \"FLOOR1\" already exists. Please specify a different name."},
        {"infowindow", "Name \"infowindow\" already exists. Please specify a different name."},
        {"LightHouse", "Name \"LightHouse\" already exists. Please specify a different name."},
    };
    for (const auto& r : refused)
    {
        // A new answerer for each name, so GetShown() holds just the message that this name
        // brought up.
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EventRecorder events;
        Rename("Pier", r.typed);
        ASSERT_EQ(1u, answers.GetShown().size()) << r.typed;
        EXPECT_EQ(r.message, answers.GetShown()[0].m_strMessage) << r.typed;
        EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse"}), Rows()) << r.typed;
        EXPECT_TRUE(Scene("Pier")) << r.typed;
        EXPECT_FALSE(m_pDoc->IsModified()) << r.typed;
        // A refused name leaves no trace at all: no event, no mark on the project, and the old
        // name in both row and scene. The next round relies on finding Pier again.
        EXPECT_TRUE(events.m_events.empty()) << r.typed;
    }
    // The in-place editor also turns away single keys while typing, in addition to the check made
    // on the whole name.
    EXPECT_FALSE(TakesTyped("Pier", '*'));
    EXPECT_FALSE(TakesTyped("Pier", '#'));
    EXPECT_FALSE(TakesTyped("Pier", '/'));
    EXPECT_TRUE(TakesTyped("Pier", 'x'));

    EventRecorder events;
    Rename("Pier", "Harbour");
    EXPECT_EQ((std::vector<wxString>{"Harbour", "Lighthouse"}), Rows());
    EXPECT_EQ((std::vector<wxString>{"Harbour", "Lighthouse"}), SetOrder());
    // The link refers to its scene by name, not by pointer, so a rename that missed it would leave
    // it leading nowhere. The list box item is also found by name.
    EXPECT_EQ("Harbour", m_pLink->DestSceneName);
    EXPECT_TRUE(Listed("Harbour"));
    EXPECT_FALSE(Listed("Pier"));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_CHANGED));
    EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_LIST_CHANGED));
}

TEST_F(SceneListPage, DeleteAsksAndClearsEveryReference)
{
    AddReferences("Pier");
    List().SelectItem(Row("Pier"));
    {
        // The inner block ends this answerer before the next one is made, so the refusal and the
        // later consent do not share answers.
        ModalAnswerer answers;
        answers.Answer(wxID_NO);
        EventRecorder events;
        Click(CSceneListPage::ID_DELETE);
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_EQ("Are you sure to delete selected item?", answers.GetShown()[0].m_strMessage);
        EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse"}), SetOrder());
        EXPECT_EQ("Pier", m_pLink->DestSceneName);
        EXPECT_FALSE(m_pDoc->IsModified());
        // Declining still sends one list-changed event, but no selection event, and the project
        // stays unmodified.
        EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_LIST_CHANGED));
        EXPECT_EQ(0, Count(events.m_events, EVENT_SCENE_SELECTED));
    }
    // Deleting the scene being edited leaves scene editing first.
    ASSERT_EQ(1, m_pCanvas->EnterSceneEditStatus());
    ASSERT_EQ(EDIT_SCENE, m_pDoc->m_nEditStatus);
    // Two consents are queued: one for deleting Pier, the other for deleting Lighthouse further
    // down.
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    answers.Answer(wxID_YES);
    EventRecorder events;
    Click(CSceneListPage::ID_DELETE);
    EXPECT_EQ(EDIT_MAIN_WINDOW, m_pDoc->m_nEditStatus);
    EXPECT_EQ(std::vector<wxString>{"Lighthouse"}, Rows());
    EXPECT_EQ(std::vector<wxString>{"Lighthouse"}, SetOrder());
    // The link stays on its button with an empty destination, whereas the list box loses its item
    // altogether.
    EXPECT_EQ("", m_pLink->DestSceneName);
    EXPECT_FALSE(Listed("Pier"));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_LIST_CHANGED));

    // The last scene goes too: with no row left to select, the preview has to drop its picture
    // instead of keeping the deleted one's.
    List().SelectItem(Row("Lighthouse"));
    Click(CSceneListPage::ID_DELETE);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(SetOrder().empty());
    EXPECT_FALSE(m_pPage->GetPreview()->GetBitmap().IsOk());
}

// A deleted scene's cell leaves the editor's thumbnail strip, as it leaves the tour's: past
// the last scene the strip shows its background, no blank cell.
TEST_F(SceneListPage, ADeletedScenesCellLeavesTheThumbnailStrip)
{
    auto* strip = new CThumbnailCtrl;
    // At this size the cells cover 10 to 90, 100 to 180 and 190 to 270 across. The test samples
    // their middles at x = 50, 140 and 230, and the gap at 95.
    strip->SetWidgetRect(wxRect(0, 0, 300, 100));
    m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(strip);
    strip->OnSize();
    // Cells of 80 × 50 from x = 10 every 90 pixels, 25 pixels down.
    const auto colourAt = [strip](int x, int y) -> wxString {
        // Draws the strip afresh on each call, so the same lambda reads it before and after the
        // deletion.
        const wxImage image =
            DrawnOnWhite(wxSize(300, 100), [strip](wxDC& dc) { strip->Draw(dc); });
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
            .GetAsString(wxC2S_HTML_SYNTAX);
    };
    // The scenes' pictures are JPEGs: their colours come back a little off.
    const auto shows = [&colourAt](int x, const wxColour& colour) {
        const wxColour seen(colourAt(x, 50));
        // Adds up the differences of the three channels and allows 12 in total, enough for JPEG
        // loss but far too little to mix up red, green and the background.
        return std::abs(seen.Red() - colour.Red()) + std::abs(seen.Green() - colour.Green()) +
                   std::abs(seen.Blue() - colour.Blue()) <= 12;
    };
    // Taken from the gap between the first two cells while both scenes still exist, so it cannot
    // depend on the deletion.
    const wxString background = colourAt(95, 50);
    EXPECT_TRUE(shows(140, *wxGREEN)) << "Lighthouse's cell " << colourAt(140, 50);

    List().SelectItem(Row("Lighthouse"));
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    ClickWithMouse(static_cast<wxCustomButton*>(m_pPage->FindWindow(CSceneListPage::ID_DELETE)));
    ASSERT_EQ(std::vector<wxString>{"Pier"}, SetOrder());
    EXPECT_TRUE(shows(50, *wxRED)) << "Pier's cell " << colourAt(50, 50);
    // The background is drawn, not decoded from a JPEG, so an exact comparison is right here. The
    // point lay inside Lighthouse's cell a moment ago.
    EXPECT_EQ(colourAt(140, 50), background);
    EXPECT_EQ(colourAt(230, 50), background);
}

// Moving the edited scene's row while the Immersive view shows keeps that view, and the
// strip's buttons say what the canvas shows and act on it.
TEST_F(SceneListPage, MovingARowKeepsTheViewItsButtonsShow)
{
    auto* modes = new CToolBoxPanel(m_pFrame);
    List().SelectItem(Row("Pier"));
    // Scene editing has to be on before the mode buttons are pressed, so a failure here ends the
    // test at once.
    ASSERT_EQ(1, m_pCanvas->EnterSceneEditStatus());
    ClickWithMouse(modes->m_immersiveButton);
    ASSERT_FALSE(m_pCanvas->IsFlat());

    ClickWithMouse(static_cast<wxCustomButton*>(m_pPage->FindWindow(CSceneListPage::ID_DOWN)));
    EXPECT_EQ((std::vector<wxString>{"Lighthouse", "Pier"}), SetOrder());
    EXPECT_EQ(std::vector<wxString>{"Pier"}, SelectedRows());
    // Three things have to tell the same story: the pressed button, the canvas's own flag, and
    // whether a panorama canvas exists. The last catches a canvas that calls itself immersive
    // without having the view for it.
    const auto agree = [&] {
        EXPECT_EQ(modes->m_flatButton->GetValue(), m_pCanvas->IsFlat());
        EXPECT_EQ(modes->m_immersiveButton->GetValue(), !m_pCanvas->IsFlat());
        EXPECT_EQ(m_pCanvas->GetPanoCanvas() != nullptr, !m_pCanvas->IsFlat());
    };
    EXPECT_FALSE(m_pCanvas->IsFlat());
    agree();
    // Going to flat and back after the move shows that the buttons still act on the canvas now in
    // use, not merely that they look right.
    ClickWithMouse(modes->m_flatButton);
    EXPECT_TRUE(m_pCanvas->IsFlat());
    agree();
    ClickWithMouse(modes->m_immersiveButton);
    EXPECT_FALSE(m_pCanvas->IsFlat());
    agree();

    // Another scene chosen shows flat, and the buttons say so.
    List().SelectItem(Row("Lighthouse"));
    EXPECT_TRUE(m_pCanvas->IsFlat());
    agree();
}

TEST_F(SceneListPage, ReplaceTakesAFreeNameBesideAnotherScenesPicture)
{
    const std::string lighthouse = ReadFile(ProjectFile("Scene/pano2.jpg"));
    // The chosen file has the same name as Lighthouse's picture but other contents, so copying it
    // under its own name would overwrite that scene's picture.
    const wxString chosen = Picture("pick/pano2.jpg", 320, 160, *wxCYAN);
    // The type is changed from spherical first, so that the check below can tell a kept type from
    // one set anew by the replacement.
    Scene("Pier")->m_nSceneType = SCENE_CUBIC;
    List().SelectItem(Row("Pier"));
    {
        ModalAnswerer answers;
        answers.Answer(wxID_CANCEL);
        Click(CSceneListPage::ID_REPLACE);
        EXPECT_EQ("Scene/pano1.jpg", Scene("Pier")->m_strImage);
        EXPECT_FALSE(m_pDoc->IsModified());
    }
    ModalAnswerer answers;
    ChooseFile(answers, chosen);
    EventRecorder events;
    Click(CSceneListPage::ID_REPLACE);
    EXPECT_EQ(lighthouse, ReadFile(ProjectFile("Scene/pano2.jpg")))
        << "another scene's picture stays as it was";
    // pano2.jpg is taken in the Scene folder, so the copy gets _1 before its extension.
    EXPECT_EQ("Scene/pano2_1.jpg", Scene("Pier")->m_strImage);
    EXPECT_EQ(ReadFile(chosen), ReadFile(ProjectFile("Scene/pano2_1.jpg")));
    EXPECT_EQ("Scene/pano2_1.jpg", Rows(2)[0]);
    EXPECT_EQ(SCENE_CUBIC, Scene("Pier")->m_nSceneType);
    // The new picture is 320 by 160, yet its thumbnail comes out at 200 by 100, the same as that
    // of the 600 by 300 picture before it.
    EXPECT_EQ(wxSize(200, 100), Scene("Pier")->m_bmpThumb.GetSize());
    EXPECT_EQ(wxSize(320, 160), wxSize(Scene("Pier")->m_nWidth, Scene("Pier")->m_nHeight));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(std::vector<Event_Type>{EVENT_SCENE_SELECTED}, events.m_events);
    // The folder of the chosen file is remembered as the user's path for importing scenes.
    EXPECT_EQ(PathOf("pick"), Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SCENE]);
}

TEST_F(SceneListPage, ImportSetsTheLimitsOfEachType)
{
    // The expected numbers below hold for a main window without a scene viewer.
    RemoveSceneViewer();
    // Cylinder rows fit a picture wrapped once around: at 2000 by 400 the radius is 2000 / 2π,
    // about 318, and atan(200 / 318) is 32 degrees. The widest view is twice that, 64, and the
    // first view 0.7 of it, cut to 44. Still images keep 200 pixels from the sides and 150 from
    // top and bottom, and start in the middle. Their smallest zoom fits the lesser of 400 / width
    // and 300 / height in percent: 13 for 3000 by 1000.
    const struct
    {
        SceneType type;
        int width, height;
        double panMin, panMax, panInit, tiltMin, tiltMax, tiltInit, fovInit, fovMin, fovMax;
    } cases[] = {
        {SCENE_CYLINDRICAL, 2000, 400, -180, 180, -1, -32, 32, -1, 44, 10, 64},
        {SCENE_CYLINDRICAL, 4000, 1000, -180, 180, -1, -38, 38, -1, 53, 10, 76},
        {SCENE_STILL_IMAGE, 1600, 1200, 200, 1400, 800, 150, 1050, 600, 100, 25, 400},
        {SCENE_STILL_IMAGE, 3000, 1000, 200, 2800, 1500, 150, 850, 500, 100, 13, 400},
        {SCENE_STILL_IMAGE, 1000, 2000, 200, 800, 500, 150, 1850, 1000, 100, 15, 400},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        // The running number gives each picture its own scene name, so no import meets a name
        // clash with the one before.
        const wxString name = wxString::Format("pic%d", n++);
        const wxString path = Picture("pick/" + name + ".png", c.width, c.height, *wxLIGHT_GREY);
        m_pPage->ImportScenes(c.type, wxArrayString(1, &path));
        CScene* scene = Scene(name);
        ASSERT_TRUE(scene) << name;
        const wxString where = wxString::Format("type %d, %dx%d", c.type, c.width, c.height);
        EXPECT_EQ(c.type, scene->m_nSceneType) << where;
        EXPECT_EQ(c.panMin, scene->m_dPanMin) << where;
        EXPECT_EQ(c.panMax, scene->m_dPanMax) << where;
        // A panInit of -1 marks the cylinder rows, whose starting position and view option are not
        // checked.
        if (c.panInit >= 0)
        {
            EXPECT_EQ(c.panInit, scene->m_dPanInit) << where;
            EXPECT_EQ(c.tiltInit, scene->m_dTiltInit) << where;
            EXPECT_EQ("BestFit", scene->m_strViewOption) << where;
        }
        EXPECT_EQ(c.tiltMin, scene->m_dTiltMin) << where;
        EXPECT_EQ(c.tiltMax, scene->m_dTiltMax) << where;
        EXPECT_EQ(c.fovInit, scene->m_dFovInit) << where;
        EXPECT_EQ(c.fovMin, scene->m_dFovMin) << where;
        EXPECT_EQ(c.fovMax, scene->m_dFovMax) << where;
        EXPECT_EQ(std::vector<wxString>{name}, SelectedRows()) << "one file is selected alone";
        EXPECT_EQ("Scene/" + name + ".png", scene->m_strImage) << where;
        EXPECT_LE(scene->m_bmpThumb.GetHeight(), 300) << where;
    }
    ExpectImagesOnDisk();
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(SceneListPage, ImportNamesThePicturesOfTheWrongProportions)
{
    // The sizes fit a whole-number division of the longer side by the shorter, with 2 wanted for
    // spherical and 6 for cubic. 5999 by 2000 still gives 2 and passes, 4000 by 2100 gives 1 and
    // is named. Upright pictures such as 2000 by 4000 pass as well.
    const struct
    {
        SceneType type;
        std::vector<wxSize> sizes;
        wxString misfits;
    } cases[] = {
        {SCENE_SPHERICAL,
         {wxSize(4000, 2000), wxSize(4000, 2100), wxSize(5999, 2000), wxSize(2000, 4000)},
         "s4000x2100.png, "},
        {SCENE_CUBIC, {wxSize(6000, 1000), wxSize(1000, 6000), wxSize(5000, 1000)},
         "c5000x1000.png, "},
    };
    for (const auto& c : cases)
    {
        const wxString prefix = c.type == SCENE_SPHERICAL ? "s" : "c";
        wxArrayString paths;
        for (const wxSize& size : c.sizes)
            paths.push_back(Picture(wxString::Format("pick/%s%dx%d.png", prefix, size.x, size.y),
                                    size.x, size.y, *wxWHITE));
        // The imported scenes are added at the end, so this count is also the index of the first
        // new one.
        const size_t before = Set().GetScenes().size();
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        m_pPage->ImportScenes(c.type, paths);
        ASSERT_EQ(1u, answers.GetShown().size()) << prefix;
        // Only the end of the message is compared: the list of misfits, each name followed by a
        // comma and a space.
        EXPECT_TRUE(answers.GetShown()[0].m_strMessage.EndsWith("correct type for them.\n" + c.misfits))
            << answers.GetShown()[0].m_strMessage;
        ASSERT_EQ(before + c.sizes.size(), Set().GetScenes().size()) << "misfits are imported too";
        for (size_t i = before; i < Set().GetScenes().size(); ++i)
        {
            EXPECT_EQ(c.type, Set().GetScenes()[i]->m_nSceneType);
            // The height is 300 for wide and upright shapes alike; it is the width that follows
            // the proportions.
            EXPECT_EQ(300, Set().GetScenes()[i]->m_bmpThumb.GetHeight());
        }
    }
    ExpectImagesOnDisk();
}

TEST_F(SceneListPage, SeveralFilesShowProgressAndNameTheUnreadable)
{
    const wxString broken = WriteFile("pick/broken.jpg", "no picture");
    // The unreadable file stands between two good ones, so the import has to carry on past it.
    const wxArrayString paths = Paths({Picture("pick/one.png", 200, 100, *wxRED), broken,
                                       Picture("pick/three.jpg", 200, 100, *wxRED)});
    EventRecorder events;
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    m_pPage->ImportScenes(SCENE_SPHERICAL, paths);
    ASSERT_EQ(1u, answers.GetShown().size());
    EXPECT_EQ("These files are not pictures that can be read, and were not taken:\nbroken.jpg",
              answers.GetShown()[0].m_strMessage);
    auto* page = static_cast<RecordingSceneListPage*>(m_pPage);
    // After a first step of 1, each of the three files reports twice, making six steps of 100 / 6
    // cut to whole numbers: 16, 33, 50, 66, 83, 100. The unreadable file uses up its two steps
    // like the others.
    EXPECT_EQ((std::vector<int>{1, 16, 33, 50, 66, 83, 100}), page->m_progress);
    EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse", "one", "three"}), SetOrder());
    EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse", "one", "three"}), Rows());
    EXPECT_EQ(std::vector<wxString>{"Pier"}, SelectedRows()) << "several files select no row";
    EXPECT_FALSE(wxFileExists(ProjectFile("Scene/broken.jpg")));
    // Indexes follow the set and not the list of files: the skipped file leaves no gap between 2
    // and 3.
    EXPECT_EQ(2, Set().GetScenes()[2]->m_nIndex);
    EXPECT_EQ(3, Set().GetScenes()[3]->m_nIndex);
    EXPECT_TRUE(m_pDoc->IsModified());
    // One event for the whole import, however many files were taken.
    EXPECT_EQ(1, Count(events.m_events, EVENT_SCENE_LIST_CHANGED));
    ExpectImagesOnDisk();
}

TEST_F(SceneListPage, APictureTooLargeIsNamedAndNotTaken)
{
    // The claimed size breaks both limits in the message: 40000 is over 30000 a side, and 40000 by
    // 20000 makes 800 megapixels.
    const wxString huge = WriteFile("pick/huge.jpg", CraftedPictures::JpegClaiming(40000, 20000));
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    m_pPage->ImportScenes(SCENE_SPHERICAL, wxArrayString(1, &huge));
    ASSERT_EQ(1u, answers.GetShown().size());
    EXPECT_EQ("These pictures are larger than 30000 pixels a side or 400 megapixels, and were "
              "not taken:\nhuge.jpg",
              answers.GetShown()[0].m_strMessage);
    EXPECT_FALSE(Scene("huge"));
    EXPECT_FALSE(wxFileExists(ProjectFile("Scene/huge.jpg")));
}

TEST_F(SceneListPage, ACutShortJpegIsTakenWithAWarningAndNoPictureReplacesNone)
{
    const wxString cut = CutShortJpeg("pick/cut.jpg");
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        m_pPage->ImportScenes(SCENE_SPHERICAL, wxArrayString(1, &cut));
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_EQ("These pictures are damaged; what is missing shows as grey:\ncut.jpg",
                  answers.GetShown()[0].m_strMessage);
    }
    ASSERT_TRUE(Scene("cut"));
    // The scene records the full 96 by 48 even though part of the picture's data is missing.
    EXPECT_EQ(wxSize(96, 48), wxSize(Scene("cut")->m_nWidth, Scene("cut")->m_nHeight));
    EXPECT_TRUE(wxFileExists(ProjectFile("Scene/cut.jpg")));

    // A whole JPEG is taken without a word.
    const wxString whole = Picture("pick/whole.jpg", 96, 48, *wxRED);
    // The answerer above ended with its block, so no answer is waiting here: this import has to
    // get by without a dialog.
    m_pPage->ImportScenes(SCENE_SPHERICAL, wxArrayString(1, &whole));
    EXPECT_TRUE(Scene("whole"));

    // A replacement that is no picture is named, and the scene keeps its own.
    const wxString broken = WriteFile("pick/broken.png", "no picture");
    // The imports above marked the project, so the mark is cleared to let the last check speak of
    // the failed replacement alone.
    m_pDoc->Modify(false);
    List().SelectItem(Row("Pier"));
    ModalAnswerer answers;
    ChooseFile(answers, broken);
    answers.Answer(wxID_OK);
    Click(CSceneListPage::ID_REPLACE);
    // The file dialog is the first one shown and the message the second, hence the index 1 below.
    ASSERT_EQ(2u, answers.GetShown().size());
    // Replacing names the file by its full path, while an import gives the file name alone.
    EXPECT_EQ("These files are not pictures that can be read, and were not taken:\n" + broken,
              answers.GetShown()[1].m_strMessage);
    EXPECT_EQ("Scene/pano1.jpg", Scene("Pier")->m_strImage);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SceneListPage, DoubleByteFileNamesGetGeneratedNames)
{
    // Two names outside ASCII stand around a plain one, to show that the choice is made file by
    // file.
    const wxArrayString paths =
        Paths({Picture(wxString::FromUTF8("pick/\xE6\x99\xAF\xE8\x89\xB2.png"), 200, 100, *wxRED),
               Picture("pick/plain.png", 200, 100, *wxRED),
               Picture(wxString::FromUTF8("pick/\xE9\xA2\xA8.png"), 200, 100, *wxRED)});
    m_pPage->ImportScenes(SCENE_SPHERICAL, paths);
    ASSERT_EQ(5u, Set().GetScenes().size());
    // The number is the file's place in the import, counted from 0: the plain file keeps its own
    // name but still uses up 1, so the third becomes image2. Generated names end in .jpg although
    // the sources are .png.
    EXPECT_EQ("Scene/image0.jpg", Set().GetScenes()[2]->m_strImage);
    EXPECT_EQ("Scene/plain.png", Set().GetScenes()[3]->m_strImage);
    EXPECT_EQ("Scene/image2.jpg", Set().GetScenes()[4]->m_strImage);
    // Only the file on disk gets a generated name; the scene keeps the one it had from the user.
    EXPECT_EQ(wxString::FromUTF8("\xE6\x99\xAF\xE8\x89\xB2"), Set().GetScenes()[2]->GetName());
    ExpectImagesOnDisk();
    EXPECT_FALSE(wxFileExists(ProjectFile(wxString::FromUTF8("Scene/\xE9\xA2\xA8.png"))));
}

TEST_F(SceneListPage, AGeneratedNameNeverReplacesAFile)
{
    // Puts a file straight into the project's Scene folder. No scene refers to it, so looking
    // through the scenes' pictures would not find it; the disk itself has to be asked.
    const std::string kept = ReadFile(Picture("Tour/Scene/image0.jpg", 50, 50, *wxBLUE));
    const wxString path = Picture(wxString::FromUTF8("pick/\xE9\xA2\xA8.png"), 200, 100, *wxRED);
    m_pPage->ImportScenes(SCENE_SPHERICAL, wxArrayString(1, &path));
    ASSERT_EQ(3u, Set().GetScenes().size());
    // The first file would be image0, but that name is in use on disk, so the number goes up to
    // the next free one.
    EXPECT_EQ("Scene/image1.jpg", Set().GetScenes()[2]->m_strImage);
    EXPECT_EQ(kept, ReadFile(ProjectFile("Scene/image0.jpg")));
    ExpectImagesOnDisk();
}

TEST_F(SceneListPage, ANameClashAsksUntilTheNameIsFree)
{
    // The scene's name comes from the file name, so Pier clashes with an existing scene, while
    // Scene/Pier.png is still free as a file.
    const wxString clash = Picture("pick/Pier.png", 200, 100, *wxRED);
    {
        ModalAnswerer answers;
        Enter(answers, "Pier", wxID_CANCEL);
        m_pPage->ImportScenes(SCENE_SPHERICAL, wxArrayString(1, &clash));
        EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse"}), SetOrder()) << "cancel skips";
        ASSERT_EQ(1u, answers.GetShown().size());
        EXPECT_EQ("Scene existed!", answers.GetShown()[0].m_strTitle);
    }
    ModalAnswerer answers;
    // Answers in the order the dialogs come: a name taken but for its case, the message about it,
    // a name with a slash, the message about that, and at last a free name.
    Enter(answers, "lighthouse");
    answers.Answer(wxID_OK);
    Enter(answers, "a/b");
    answers.Answer(wxID_OK);
    Enter(answers, "Quay");
    m_pPage->ImportScenes(SCENE_SPHERICAL, wxArrayString(1, &clash));
    // Nothing left over means that each refusal brought its message and then asked for a name
    // again.
    EXPECT_EQ(0u, answers.GetPending());
    EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse", "Quay"}), SetOrder());
    // The name typed in is the scene's alone; the copied file keeps the name it was picked with.
    EXPECT_EQ("Scene/Pier.png", Scene("Quay")->m_strImage);
    EXPECT_EQ("Scene/pano1.jpg", Scene("Pier")->m_strImage);

    // The file of an existing scene refreshes that scene instead.
    const wxString again = Picture("pick/pano2.jpg", 2000, 400, *wxGREEN);
    // Lighthouse already uses pano2.jpg, so no name is asked for and no scene is added. Unlike
    // Replace, which leaves that file alone and takes pano2_1.jpg, the import writes over it. The
    // limits are set anew too: 2000 by 400 gives a highest tilt of 32.
    m_pPage->ImportScenes(SCENE_CYLINDRICAL, wxArrayString(1, &again));
    EXPECT_EQ((std::vector<wxString>{"Pier", "Lighthouse", "Quay"}), SetOrder());
    EXPECT_EQ(SCENE_CYLINDRICAL, Scene("Lighthouse")->m_nSceneType);
    EXPECT_EQ(32, Scene("Lighthouse")->m_dTiltMax);
    EXPECT_EQ("Cylindrical", Rows(1)[1]);
    EXPECT_EQ(ReadFile(again), ReadFile(ProjectFile("Scene/pano2.jpg")));
    ExpectImagesOnDisk();
}
