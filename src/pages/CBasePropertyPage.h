#pragma once

#include "model/Observer.h"
#include "model/Types.h"

#include <wx/scrolwin.h>

#include <array>

class CBaseActionPage;
class wxBoxSizer;
class wxStaticBoxSizer;

// The host's page numbers. A movie controller maps to 7, which no page has; 20 and 21 are
// unused.
enum PropPanelID
{
    PROP_MAIN_WINDOW = 0,
    PROP_SCENE_VIEWER = 1,
    PROP_SCENE = 2,
    PROP_MAP_VIEWER = 3,
    PROP_MAP = 4,
    PROP_ONLINE_MAP_VIEWER = 5,
    PROP_BUTTON = 6,
    PROP_MOVIE_CONTROLLER = 7,
    PROP_THUMBNAIL = 8,
    PROP_COMBO_BOX = 9,
    PROP_LIST_BOX = 10,
    PROP_FLASH_THUMBNAIL = 11,
    PROP_STATIC_IMAGE = 12,
    PROP_TEXT_AREA = 13,
    PROP_HOTSPOT = 14,
    PROP_RADAR = 15,
    PROP_VIDEO = 16,
    PROP_FLASH = 17,
    PROP_LOADING_WINDOW = 18,
    PROP_POPUP_WINDOW = 19,
    PROP_SPEED_CONTROLLER = 22,
    PROP_SOUND = 23,
    PROP_COMPASS = 24,
    PROP_LENS_FLARE = 25,
    PROP_TEXT = 26,
    PROP_POLYGON_HOTSPOT = 27,
    PROP_3D_MODEL = 28,
    PROP_PANEL_COUNT = 29
};

// The "Properties" tab: it shows the one property page that fits the edited window, the
// selected scene, map or popup window, or the selected widgets, building each page the
// first time it is asked for and keeping it, hidden, from then on. It also gives the pages
// their "Action:" group.
class CBasePropertyPage : public wxScrolledWindow, public QMObserver
{
public:
    CBasePropertyPage();
    CBasePropertyPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~CBasePropertyPage() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    // The page of a widget type; a type without one comes back unchanged.
    static int WidgetTypeToPropPanelID(int type);
    // Shows that page alone; a number no page has leaves every page hidden.
    void ShowPropPanel(int id);
    void OnUpdate(Event_Type event) override;

    // Appends the "Action:" group with its "Manage Actions" button to a page's top sizer;
    // the host keeps the last group made.
    void AddManagerActions(wxBoxSizer* sizer, wxWindow* page);
    // Opens the add-action dialog over this host and waits until it is closed.
    void OnActionEdit(wxCommandEvent& event);

    // The page with this number, built the first time it is asked for; null for a number no
    // page has.
    wxWindow* GetPage(int id);
    // Lays the shown page out again and scrolls over all of it.
    void FitPages();
    // The host of a page built in it; null for a page built elsewhere.
    static CBasePropertyPage* HostOf(const wxWindow* page);
    wxStaticBoxSizer* GetActionGroup() const { return m_pActionGroup; }

    CBaseActionPage* m_pActionPage = nullptr; // not owned

private:
    void Init();
    void CreateControls();
    wxWindow* MakePage(int id);
    void ChoosePage(Event_Type event);
    // Shows the page of the selection when it is of one kind, else of the remembered view.
    void ShowSelectionPage();

    // -1 until a view event arrives.
    int m_nViewEvent = -1;
    wxWindow* m_pPages = nullptr;                          // child window, holds the pages
    std::array<wxWindow*, PROP_PANEL_COUNT> m_arrPages{}; // its child windows, once built
    wxStaticBoxSizer* m_pActionGroup = nullptr;            // in a page's sizer tree
    bool m_bActionGroupShown = true;

    wxDECLARE_DYNAMIC_CLASS(CBasePropertyPage);
};
