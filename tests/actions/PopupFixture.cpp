/*
 * Opens a temporary copy of a sample project in a real main frame for each test, and afterwards
 * puts back the application's earlier top window.
 */
#include "PopupFixture.h"

#include "editor/MainWindowView.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "support/ProjectOpening.h"

#include <wx/app.h>
#include <wx/filefn.h>

void PopupFixture::SetUp()
{
    TempDirTest::SetUp();
    Singleton<Config>::Free();
    m_pManager = new QuillmereDocManager;
    // The template registers itself with the manager, which deletes it, so no pointer is kept.
    new wxDocTemplate(m_pManager, "Quillmere Project", "*.qm", wxString(), "qm",
                      "Quillmere Project Doc", "Quillmere View", wxCLASSINFO(QuillmereDoc),
                      wxCLASSINFO(MainWindowView), wxTEMPLATE_VISIBLE);
    m_pFrame = new QuillmereFrm(m_pManager, "Quillmere", wxDefaultPosition, wxSize(960, 720),
                                wxDEFAULT_FRAME_STYLE, "Main Frame");
    m_pOldTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(m_pFrame);
    const wxString name = ProjectName();
    const wxString path = PathOf(name + ".qm");
    ASSERT_TRUE(wxCopyFile(wxString(QM_TEST_DATA_DIR) + "/projects/" + name + ".qm", path));
    wxMkdir(PathOf(name));
    m_pDoc = wxDynamicCast(OpenSampleProject(*m_pManager, path), QuillmereDoc);
    ASSERT_NE(m_pDoc, nullptr);
}

void PopupFixture::TearDown()
{
    // An unmodified document closes without asking about saving. The pointer is null if SetUp
    // stopped early.
    if (m_pDoc)
        m_pDoc->Modify(false);
    m_pManager->Clear(true);
    wxTheApp->SetTopWindow(m_pOldTop);
    m_pFrame->Destroy();
    // Destroy only schedules the frame for deletion; idle processing carries it out while the
    // manager still exists.
    wxTheApp->ProcessIdle();
    delete m_pManager;
    Singleton<Config>::Free();
    TempDirTest::TearDown();
}

wxArrayString PopupFixture::WindowNames() const
{
    wxArrayString names;
    for (const CPopupWindowModel* window : m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows)
        names.Add(window->GetName());
    return names;
}
