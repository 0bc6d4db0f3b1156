#include "pages/CBasePropertyPage.h"

#include "actions/CActionAddDlg.h"
#include "actions/EditedSelection.h"
#include "model/CWidget.h"
#include "model/CWidgetArray.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CButtonProPage.h"
#include "pages/CContainerProPage.h"
#include "pages/CFlashCommonProPage.h"
#include "pages/CFlashThumbnailProPage.h"
#include "pages/CGoogleMapViewerProPage.h"
#include "pages/CHotspotPolyProPage.h"
#include "pages/CHotspotProPage.h"
#include "pages/CImageCtrlProPage.h"
#include "pages/CLoadingWindowProPage.h"
#include "pages/CMainWindowProPage.h"
#include "pages/CMapImageProPage.h"
#include "pages/CMapViewerProPage.h"
#include "pages/CMediaFlashProPage.h"
#include "pages/CMediaVideoProPage.h"
#include "pages/CPopupWindowProPage.h"
#include "pages/CRadarProPage.h"
#include "pages/CSceneImageProPage.h"
#include "pages/CSceneViewerProPage.h"
#include "pages/CTextAreaProPage.h"
#include "pages/CTextProPage.h"
#include "pages/CThumbnailProPage.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBasePropertyPage, wxScrolledWindow);

namespace
{
const int ID_SEPARATOR = 5105;
const int ID_MANAGE_ACTIONS = 5101;

// The pages whose widgets or objects take actions.
bool ShowsActions(int id)
{
    switch (id)
    {
    case PROP_MAP:
    case PROP_BUTTON:
    case PROP_HOTSPOT:
    case PROP_RADAR:
    case PROP_VIDEO:
    case PROP_FLASH:
    case PROP_SPEED_CONTROLLER:
    case PROP_SOUND:
    case PROP_COMPASS:
    case PROP_LENS_FLARE:
    case PROP_TEXT:
    case PROP_POLYGON_HOTSPOT: return true;
    default: return false;
    }
}

// Builds a page hidden from its first moment. A text field sized to its widest text
// measures again once it is first on the screen, which a page built straight into the
// shown panel already is, before the toolkit has themed the field. The page's own Show
// expects its controls, so the hiding bypasses it.
template <class Page, class... Extra>
Page* BuildPageHidden(wxWindow* parent, Extra... extra)
{
    auto* page = new Page;
    page->wxPanel::Show(false);
    page->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                 extra...);
    return page;
}

// The page a remembered view event stands for; -1 for none.
int ViewEventPage(int event)
{
    switch (event)
    {
    case EVENT_LOADING_WINDOW_ACTIVE: return PROP_LOADING_WINDOW;
    case EVENT_MAIN_WINDOW_ACTIVE: return PROP_MAIN_WINDOW;
    case EVENT_POPUP_WINDOW_ACTIVE: return PROP_POPUP_WINDOW;
    case EVENT_SCENE_EDITING: return PROP_SCENE;
    case EVENT_MAP_EDITING: return PROP_MAP;
    case EVENT_ONLINE_MAP_EDITING: return PROP_ONLINE_MAP_VIEWER;
    default: return -1;
    }
}
} // namespace

CBasePropertyPage::CBasePropertyPage()
{
    Init();
}

CBasePropertyPage::CBasePropertyPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

CBasePropertyPage::~CBasePropertyPage()
{
    Singleton<QMSubject>::Get()->Detach(this);
}

// Attached before the pages exist: the host picks the page before that page hears the
// same notification.
void CBasePropertyPage::Init()
{
    Singleton<QMSubject>::Get()->Attach(this);
}

bool CBasePropertyPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, "panel");
    CreateControls();
    // A page wider or taller than the pane scrolls instead of being cut off.
    SetScrollRate(10, 10);
    FitInside();
    Centre(wxBOTH);
    return true;
}

void CBasePropertyPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    // The scroll moves this one panel, always shown, and the pages inside it: the toolkit
    // complains of every hidden control that a scroll moves.
    m_pPages = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxNO_BORDER);
    top->Add(m_pPages, 1, wxEXPAND, 0);
    m_pPages->SetSizer(new wxBoxSizer(wxVERTICAL));
    GetPage(PROP_MAIN_WINDOW)->Show();
}

wxWindow* CBasePropertyPage::MakePage(int id)
{
    switch (id)
    {
    case PROP_LOADING_WINDOW: return BuildPageHidden<CLoadingWindowProPage>(m_pPages);
    case PROP_MAIN_WINDOW:
        return BuildPageHidden<CMainWindowProPage>(m_pPages,
                                                   CMainWindowProPage::DLG_PROPERTY_PANEL);
    case PROP_POPUP_WINDOW: return BuildPageHidden<CPopupWindowProPage>(m_pPages);
    case PROP_SCENE_VIEWER: return BuildPageHidden<CSceneViewerProPage>(m_pPages);
    case PROP_SCENE: return BuildPageHidden<CSceneImageProPage>(m_pPages);
    case PROP_MAP_VIEWER: return BuildPageHidden<CMapViewerProPage>(m_pPages);
    case PROP_MAP: return BuildPageHidden<CMapImageProPage>(m_pPages);
    case PROP_ONLINE_MAP_VIEWER: return BuildPageHidden<CGoogleMapViewerProPage>(m_pPages);
    case PROP_STATIC_IMAGE: return BuildPageHidden<CImageCtrlProPage>(m_pPages);
    case PROP_TEXT_AREA: return BuildPageHidden<CTextAreaProPage>(m_pPages);
    case PROP_VIDEO: return BuildPageHidden<CMediaVideoProPage>(m_pPages);
    case PROP_FLASH: return BuildPageHidden<CMediaFlashProPage>(m_pPages);
    case PROP_HOTSPOT: return BuildPageHidden<CHotspotProPage>(m_pPages);
    case PROP_RADAR: return BuildPageHidden<CRadarProPage>(m_pPages);
    case PROP_BUTTON: return BuildPageHidden<CButtonProPage>(m_pPages);
    case PROP_THUMBNAIL: return BuildPageHidden<CThumbnailProPage>(m_pPages);
    case PROP_COMBO_BOX:
    case PROP_LIST_BOX:
    {
        auto* page = BuildPageHidden<CContainerProPage>(m_pPages);
        page->m_nPanelID = id;
        return page;
    }
    case PROP_FLASH_THUMBNAIL: return BuildPageHidden<CFlashThumbnailProPage>(m_pPages);
    case PROP_SPEED_CONTROLLER:
    case PROP_SOUND:
    case PROP_COMPASS:
    case PROP_LENS_FLARE:
    case PROP_3D_MODEL:
    {
        auto* page = BuildPageHidden<CFlashCommonProPage>(m_pPages);
        page->SetWidgetType(id);
        return page;
    }
    case PROP_TEXT: return BuildPageHidden<CTextProPage>(m_pPages);
    case PROP_POLYGON_HOTSPOT: return BuildPageHidden<CHotspotPolyProPage>(m_pPages);
    default: return nullptr;
    }
}

int CBasePropertyPage::WidgetTypeToPropPanelID(int type)
{
    switch (type)
    {
    case WIDGET_SCENE_VIEWER: return PROP_SCENE_VIEWER;
    case WIDGET_MAP_VIEWER: return PROP_MAP_VIEWER;
    case WIDGET_ONLINE_MAP_VIEWER: return PROP_ONLINE_MAP_VIEWER;
    case WIDGET_BUTTON: return PROP_BUTTON;
    case WIDGET_MOVIE_CONTROLLER: return PROP_MOVIE_CONTROLLER;
    case WIDGET_THUMBNAIL_BAR: return PROP_THUMBNAIL;
    case WIDGET_COMBO_BOX: return PROP_COMBO_BOX;
    case WIDGET_LIST_BOX: return PROP_LIST_BOX;
    case WIDGET_FLASH_THUMBNAIL: return PROP_FLASH_THUMBNAIL;
    case WIDGET_STATIC_IMAGE: return PROP_STATIC_IMAGE;
    case WIDGET_TEXT_AREA: return PROP_TEXT_AREA;
    case WIDGET_HOTSPOT: return PROP_HOTSPOT;
    case WIDGET_RADAR: return PROP_RADAR;
    case WIDGET_VIDEO: return PROP_VIDEO;
    case WIDGET_FLASH: return PROP_FLASH;
    case WIDGET_PROGRESS_BAR: return PROP_LOADING_WINDOW;
    case WIDGET_POPUP_WINDOW_FRAME: return PROP_POPUP_WINDOW;
    case WIDGET_SPEED_CONTROLLER: return PROP_SPEED_CONTROLLER;
    case WIDGET_SOUND: return PROP_SOUND;
    case WIDGET_COMPASS: return PROP_COMPASS;
    case WIDGET_LENS_FLARE: return PROP_LENS_FLARE;
    case WIDGET_TEXT: return PROP_TEXT;
    case WIDGET_POLYGON_HOTSPOT: return PROP_POLYGON_HOTSPOT;
    case WIDGET_3D_MODEL: return PROP_3D_MODEL;
    default: return type;
    }
}

wxWindow* CBasePropertyPage::GetPage(int id)
{
    if (id < 0 || id >= PROP_PANEL_COUNT)
        return nullptr;
    if (m_arrPages[id])
        return m_arrPages[id];
    wxWindow* page = MakePage(id);
    if (!page)
        return nullptr;
    // Already hidden, but some pages set themselves up for their kind in their own Show.
    page->Show(false);
    m_pPages->GetSizer()->Add(page, 1, wxEXPAND, 0);
    m_arrPages[id] = page;
    // Pages hear a notification right after the host has chosen the page to show, as they
    // did when all were built with the host.
    Singleton<QMSubject>::Get()->MoveAfter(this, dynamic_cast<Observer*>(page));
    if (m_pActionGroup)
        m_pActionGroup->ShowItems(m_bActionGroupShown);
    return page;
}

void CBasePropertyPage::ShowPropPanel(int id)
{
    const wxWindow* shown = GetPage(id);
    // No Freeze here: a multi-line text field of a page frozen and thawed while hidden
    // crashes the toolkit on its next change.
    for (wxWindow* page : m_arrPages)
    {
        if (page)
            page->Show(page == shown);
    }
    m_bActionGroupShown = ShowsActions(id);
    if (m_pActionGroup)
        m_pActionGroup->ShowItems(m_bActionGroupShown);
    FitPages();
}

void CBasePropertyPage::FitPages()
{
    m_pPages->InvalidateBestSize();
    m_pPages->Layout();
    FitInside();
    Layout();
}

CBasePropertyPage* CBasePropertyPage::HostOf(const wxWindow* page)
{
    const wxWindow* pages = page->GetParent();
    return pages ? dynamic_cast<CBasePropertyPage*>(pages->GetParent()) : nullptr;
}

void CBasePropertyPage::OnUpdate(Event_Type event)
{
    const std::array<wxWindow*, PROP_PANEL_COUNT> built = m_arrPages;
    ChoosePage(event);
    // A page built for this notification attached after it had begun, so it is given the
    // notification here; it reads everything else from the document as it loads.
    for (int id = 0; id < PROP_PANEL_COUNT; ++id)
    {
        if (!built[id] && m_arrPages[id])
            dynamic_cast<Observer*>(m_arrPages[id])->OnUpdate(event);
    }
}

void CBasePropertyPage::ChoosePage(Event_Type event)
{
    switch (event)
    {
    case EVENT_LOADING_WINDOW_ACTIVE:
    case EVENT_POPUP_WINDOW_ACTIVE:
    case EVENT_SCENE_EDITING:
    case EVENT_MAP_EDITING:
    case EVENT_ONLINE_MAP_EDITING:
        m_nViewEvent = event;
        ShowPropPanel(ViewEventPage(event));
        break;
    case EVENT_MAIN_WINDOW_ACTIVE:
        m_nViewEvent = event;
        ShowPropPanel(PROP_MAIN_WINDOW);
        // The main window's own selection may choose a widget page.
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
        break;
    case EVENT_SCENE_SELECTED:
    case EVENT_SCENE_CHANGED:
    case EVENT_SCENE_FLAT_VIEW:
    case EVENT_SCENE_IMMERSIVE_VIEW: ShowPropPanel(PROP_SCENE); break;
    case EVENT_MAP_SELECTED:
    case EVENT_MAP_CHANGED: ShowPropPanel(PROP_MAP); break;
    case EVENT_ONLINE_MAP_SELECTED:
    case EVENT_ONLINE_MAP_CHANGED: ShowPropPanel(PROP_ONLINE_MAP_VIEWER); break;
    case EVENT_POPUP_SELECTED:
    case EVENT_POPUP_CHANGED:
        m_nViewEvent = event;
        ShowPropPanel(PROP_POPUP_WINDOW);
        break;
    case EVENT_SELECTION_CHANGED:
    case EVENT_WIDGET_CREATED: ShowSelectionPage(); break;
    default: break;
    }
}

void CBasePropertyPage::ShowSelectionPage()
{
    const CWidgetArray* selection = EditedSelection();
    if (!selection)
        return;
    // Popup window frames at the head do not decide the kind.
    int running = 0;
    bool mixed = false;
    for (const CWidget* widget : *selection)
    {
        if (running == 0 || running == WIDGET_POPUP_WINDOW_FRAME)
            running = widget->GetType();
        if (widget->GetType() != running)
        {
            mixed = true;
            break;
        }
    }
    if (!selection->empty() && !mixed)
        ShowPropPanel(WidgetTypeToPropPanelID(running));
    else if (const int page = ViewEventPage(m_nViewEvent); page >= 0)
        ShowPropPanel(page);
}

void CBasePropertyPage::AddManagerActions(wxBoxSizer* sizer, wxWindow* page)
{
    auto* line = new wxStaticLine(page, ID_SEPARATOR, wxDefaultPosition, wxSize(4, -1),
                                  wxLI_VERTICAL);
    sizer->Add(line, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* box = new wxStaticBox(page, wxID_ANY, _("Action:"));
    auto* group = new wxStaticBoxSizer(box, wxHORIZONTAL);
    sizer->Add(group, 0, wxEXPAND | wxALL, 5);
    auto* button = new wxButton(page, ID_MANAGE_ACTIONS, _("Manage Actions"), wxDefaultPosition,
                                wxSize(-1, 40));
    group->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    button->Bind(wxEVT_BUTTON, &CBasePropertyPage::OnActionEdit, this);
    // The host switches the group of the polygon hotspot page, the last page with a group
    // in the page order, whichever order the pages are built in.
    if (dynamic_cast<CHotspotPolyProPage*>(page))
        m_pActionGroup = group;
}

void CBasePropertyPage::OnActionEdit(wxCommandEvent&)
{
    CActionAddDlg dialog(this, CActionAddDlg::ID_DIALOG, _("Manage Actions"), wxPoint(500, 500),
                         wxSize(400, 300),
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.CentreOnScreen(wxBOTH);
    dialog.ShowModal();
}
