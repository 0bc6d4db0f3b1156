#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/ProjectTestSupport.h"
#include "support/TempDirTest.h"

#include <wx/cmdproc.h>

#include <memory>

namespace
{
const wxString kHistoryFixture = wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm";

// An undoable edit of one text of the project.
class SetTextCmd : public wxCommand
{
public:
    SetTextCmd(wxString* target, const wxString& value)
        : wxCommand(true, "Set text"), m_pTarget(target), m_strValue(value)
    {
    }
    bool Do() override
    {
        std::swap(*m_pTarget, m_strValue);
        return true;
    }
    bool Undo() override { return Do(); }

private:
    wxString* m_pTarget;
    wxString m_strValue;
};

// The fixture project opened through the document manager; window A is the main window,
// window B the first scene, window C the map, each with its own history.
class DocHistoryTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        WriteFile("Tour.qm", ReadFile(kHistoryFixture));
        m_pFramework = std::make_unique<ProjectFramework>();
        m_pDoc = m_pFramework->Open(PathOf("Tour.qm"));
        ASSERT_NE(m_pDoc, nullptr);
        ASSERT_FALSE(m_pDoc->IsModified());
    }
    void TearDown() override
    {
        m_pFramework.reset();
        TempDirTest::TearDown();
    }

    wxCommandProcessor* HistoryA() const
    {
        return m_pDoc->m_pMainWindowModel->m_pCommandProcessor.get();
    }
    wxCommandProcessor* HistoryB() const
    {
        return m_pDoc->m_pSceneSetModel->GetScenes()[0]->m_pCommandProcessor.get();
    }
    wxCommandProcessor* HistoryC() const
    {
        return m_pDoc->m_pMapSetModel->GetMaps()[0]->m_pCommandProcessor.get();
    }
    wxString& TextA() const { return m_pDoc->m_pMainWindowModel->m_strTitle; }
    wxString& TextB() const { return m_pDoc->m_pSceneSetModel->GetScenes()[0]->m_strImage; }
    wxString& TextC() const { return m_pDoc->m_pMapSetModel->GetMaps()[0]->m_strImage; }

    // An edit as the editor makes it in a window: one command, then the change reported.
    void Edit(wxCommandProcessor* history, wxString* text, const wxString& value)
    {
        m_pDoc->SetCommandProcessor(history);
        history->Submit(new SetTextCmd(text, value));
        m_pDoc->Modify(true);
    }
    // Undo or redo from the menu while the window of `history` is edited.
    void Step(wxCommandProcessor* history, int id)
    {
        m_pDoc->SetCommandProcessor(history);
        wxCommandEvent event(wxEVT_MENU, id);
        m_pFramework->m_manager.ProcessEvent(event);
    }

    std::unique_ptr<ProjectFramework> m_pFramework;
    QuillmereDoc* m_pDoc = nullptr;
};
} // namespace

TEST_F(DocHistoryTest, UndoInOneWindowNeverHidesAnotherWindowsEdits)
{
    const wxString savedA = TextA();
    Edit(HistoryA(), &TextA(), "Edited A");
    Edit(HistoryB(), &TextB(), "Scene/edited.jpg");
    Step(HistoryB(), wxID_UNDO);
    EXPECT_TRUE(m_pDoc->IsModified()) << "window A still holds an unsaved edit";

    ASSERT_TRUE(m_pDoc->Save());
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_NE(ReadFile(PathOf("Tour.qm")).find("<Title>Edited A</Title>"), std::string::npos);

    Step(HistoryA(), wxID_UNDO);
    EXPECT_EQ(TextA(), savedA);
    EXPECT_TRUE(m_pDoc->IsModified()) << "undone past the saved state";
    Step(HistoryA(), wxID_REDO);
    EXPECT_FALSE(m_pDoc->IsModified()) << "back at the saved state in every window";

    // B was saved with its edit undone: redoing it leaves the saved data, undoing returns.
    Step(HistoryB(), wxID_REDO);
    EXPECT_TRUE(m_pDoc->IsModified());
    Step(HistoryA(), wxID_UNDO);
    Step(HistoryB(), wxID_UNDO);
    EXPECT_TRUE(m_pDoc->IsModified()) << "window A is still off its saved state";
    Step(HistoryA(), wxID_REDO);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(DocHistoryTest, ChangeOutsideEveryHistoryStaysUntilSaved)
{
    // The change outside any history comes before, between and after undoable edits.
    const struct
    {
        const char* name;
        int nEditsBefore;
    } cases[] = {{"while every history is saved", 0}, {"while a history holds an edit", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.nEditsBefore; ++i)
            Edit(HistoryA(), &TextA(), "Before");
        TextC() = "Map/changed without undo.png";
        m_pDoc->Modify(true);
        Edit(HistoryA(), &TextA(), "After");

        for (int i = 0; i <= c.nEditsBefore; ++i)
        {
            Step(HistoryA(), wxID_UNDO);
            EXPECT_TRUE(m_pDoc->IsModified()) << "undo " << i;
        }
        Step(HistoryA(), wxID_REDO);
        EXPECT_TRUE(m_pDoc->IsModified());
        Step(HistoryB(), wxID_UNDO); // nothing to undo there
        EXPECT_TRUE(m_pDoc->IsModified());

        ASSERT_TRUE(m_pDoc->Save());
        EXPECT_FALSE(m_pDoc->IsModified());
        Step(HistoryA(), wxID_UNDO);
        EXPECT_TRUE(m_pDoc->IsModified());
        Step(HistoryA(), wxID_REDO);
        EXPECT_FALSE(m_pDoc->IsModified()) << "the save took the change along";
    }
}

TEST_F(DocHistoryTest, NewEditOverTheSavedRedoStaysModifiedBackToTheStart)
{
    Edit(HistoryA(), &TextA(), "One");
    Edit(HistoryA(), &TextA(), "Two");
    ASSERT_TRUE(m_pDoc->Save());
    Step(HistoryA(), wxID_UNDO);
    Edit(HistoryA(), &TextA(), "Three"); // takes the saved command "Two" off the history
    Step(HistoryA(), wxID_UNDO);
    EXPECT_EQ(TextA(), "One");
    EXPECT_TRUE(m_pDoc->IsModified());
    Step(HistoryA(), wxID_UNDO);
    EXPECT_TRUE(m_pDoc->IsModified()) << "the start of the history is not the saved \"Two\"";
}

TEST_F(DocHistoryTest, SavedProjectReopensClean)
{
    Edit(HistoryB(), &TextB(), "Scene/saved.jpg");
    TextC() = "Map/saved.png";
    m_pDoc->Modify(true);
    ASSERT_TRUE(m_pDoc->Save());
    EXPECT_FALSE(m_pDoc->IsModified());

    // Reopening closes the saved project without a question: no dialog is answered.
    QuillmereDoc* reopened = m_pFramework->Open(PathOf("Tour.qm"));
    ASSERT_NE(reopened, nullptr);
    m_pDoc = reopened;
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(TextB(), "Scene/saved.jpg");
    EXPECT_EQ(TextC(), "Map/saved.png");
    Step(HistoryB(), wxID_UNDO); // a fresh history: nothing to undo
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(TextB(), "Scene/saved.jpg");
}
