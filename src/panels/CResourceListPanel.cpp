/*
 * Puts the scene, map and popup-window lists on the tabs of one notebook and turns to the matching
 * tab when the project reports that such an item is being edited. Create builds the controls first
 * and attaches to the project's events second, because OnUpdate uses the notebook unchecked. The
 * destructor undoes the attachment.
 */
#include "panels/CResourceListPanel.h"

#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CMapListPage.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CSceneListPage.h"
#include "wxWidgetsEx/wxAuiSimpleExtTabArt.h"

#include <wx/aui/auibook.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CResourceListPanel, wxPanel);

namespace
{
// Tab positions, which must match the order of the AddPage calls in CreateControls.
enum
{
    PAGE_SCENE = 0,
    PAGE_MAP = 1,
    PAGE_POPUP_WINDOW = 2
};
} // namespace

CResourceListPanel::CResourceListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

CResourceListPanel::~CResourceListPanel()
{
    // A panel that was default-constructed and not created, or whose creation failed, was never
    // attached.
    if (!m_bAttached)
        return;
    DetachFromProjectAndLanguage(this);
}

bool CResourceListPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    AttachToProjectAndLanguage(this);
    m_bAttached = true;
    GetSizer()->SetSizeHints(this);
    return true;
}

void CResourceListPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_pNotebook = new wxAuiNotebook(this, wxID_ANY);
    // The notebook takes ownership of the art provider.
    m_pNotebook->SetArtProvider(new wxAuiSimpleExtTabArt);
    // Tabs that could be dragged, split off or closed would upset the fixed positions that
    // OnUpdate relies on.
    m_pNotebook->SetWindowStyleFlag(m_pNotebook->GetWindowStyleFlag() &
                                    ~(wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                                      wxAUI_NB_TAB_EXTERNAL_MOVE | wxAUI_NB_CLOSE_BUTTON |
                                      wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_CLOSE_ON_ALL_TABS));
    const long pageStyle = wxNO_BORDER | wxTAB_TRAVERSAL;
    m_pSceneListPage = new CSceneListPage(m_pNotebook, wxID_ANY, wxDefaultPosition,
                                          wxDefaultSize, pageStyle);
    m_pNotebook->AddPage(m_pSceneListPage, _("Scene"), true);
    m_pMapListPage =
        new CMapListPage(m_pNotebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, pageStyle);
    m_pNotebook->AddPage(m_pMapListPage, _("Map"), false);
    m_pPopupWindowListPage = new CPopupWindowListPage(m_pNotebook, wxID_ANY, wxDefaultPosition,
                                                      wxDefaultSize, pageStyle);
    m_pNotebook->AddPage(m_pPopupWindowListPage, _("Popupwindow"), false);
    top->Add(m_pNotebook, 1, wxEXPAND, 0);
    // The pages live as long as the frame: other parts keep their pointers.
    m_pNotebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [](wxAuiNotebookEvent& event) { event.Veto(); });
}

void CResourceListPanel::OnUpdate(Event_Type event)
{
    // Stays -1 for other events, which leave the current tab alone.
    int page = -1;
    if (event == EVENT_SCENE_EDITING)
        page = PAGE_SCENE;
    else if (event == EVENT_MAP_EDITING)
        page = PAGE_MAP;
    else if (event == EVENT_POPUP_WINDOW_ACTIVE)
        page = PAGE_POPUP_WINDOW;
    // A tab already in front is not selected again, so no needless page change is started.
    if (page >= 0 && m_pNotebook->GetSelection() != page)
        m_pNotebook->SetSelection(page);
}
