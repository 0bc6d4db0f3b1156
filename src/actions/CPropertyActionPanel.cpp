/*
 * Hosts the property and action pages in a notebook and adds or removes the "Actions" tab as
 * notifications arrive. Both pages are created once; after that only the tab comes and goes, while
 * the action page lives on. The code addresses tabs by index, 0 for properties and 1 for actions,
 * and takes the page count as the sign of whether the second is present.
 */
#include "actions/CPropertyActionPanel.h"

#include "actions/CBaseActionPage.h"
#include "actions/EditedSelection.h"
#include "editor/ActionTypeText.h"
#include "model/CWidgetArray.h"
#include "model/CWidget.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "wxWidgetsEx/wxAuiSimpleExtTabArt.h"

#include <wx/aui/auibook.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPropertyActionPanel, wxPanel);

// Attached before the pages exist, so the panel hears every notification before them.
CPropertyActionPanel::CPropertyActionPanel()
{
    Singleton<LanguageSubject>::Get()->Attach(this);
    Singleton<QMSubject>::Get()->Attach(this);
}

CPropertyActionPanel::CPropertyActionPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : CPropertyActionPanel()
{
    // The delegated constructor has already attached the panel, so only the window and its
    // children remain to be made.
    Create(parent, id, pos, size, style);
}

CPropertyActionPanel::~CPropertyActionPanel()
{
    // Undoes both Attach calls so that no notification reaches a destroyed panel.
    Singleton<LanguageSubject>::Get()->Detach(this);
    Singleton<QMSubject>::Get()->Detach(this);
}

bool CPropertyActionPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    return true;
}

void CPropertyActionPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_pNotebook = new wxAuiNotebook(this, wxID_ANY);
    m_pNotebook->SetArtProvider(new wxAuiSimpleExtTabArt);
    // Clears just the close-button bits; the notebook's other default styles stay.
    m_pNotebook->SetWindowStyleFlag(m_pNotebook->GetWindowStyleFlag() &
                                    ~(wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                                      wxAUI_NB_CLOSE_ON_ALL_TABS));
    m_pNotebook->SetMinSize(wxSize(-1, 180));
    top->Add(m_pNotebook, 1, wxEXPAND | wxALL, 0);

    m_pPropertyPage = new CBasePropertyPage(m_pNotebook, wxID_ANY, wxDefaultPosition,
                                            wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_pNotebook->AddPage(m_pPropertyPage, _("Properties"), false);
    m_pActionPage = new CBaseActionPage(m_pNotebook, wxID_ANY, wxDefaultPosition,
                                        wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_pNotebook->AddPage(m_pActionPage, _("Actions"), false);
    // The property page keeps a direct pointer, which stays usable while the tab is removed
    // because the page itself is not destroyed.
    m_pPropertyPage->m_pActionPage = m_pActionPage;
}

void CPropertyActionPanel::DynamicLang()
{
    m_pNotebook->SetPageText(0, _("Properties"));
    // The second tab may be absent; when it is added again, AddPage translates its label afresh.
    if (m_pNotebook->GetPageCount() >= 2)
        m_pNotebook->SetPageText(1, _("Actions"));
}

void CPropertyActionPanel::RemoveActionsTab()
{
    if (m_pNotebook->GetPageCount() < 2)
        return;
    // Properties is brought to the front before the other tab goes.
    m_pNotebook->SetSelection(0);
    // RemovePage, unlike DeletePage, leaves the window alive, so OnUpdate can add the same page
    // again.
    m_pNotebook->RemovePage(1);
}

void CPropertyActionPanel::OnUpdate(Event_Type event)
{
    switch (event)
    {
    // These events drop the tab without looking at the selection.
    case EVENT_LOADING_WINDOW_ACTIVE:
    case EVENT_MAIN_WINDOW_ACTIVE:
    case EVENT_SCENE_SELECTED:
    case EVENT_MAP_SELECTED:
    case EVENT_MAP_CHANGED:
    case EVENT_POPUP_CHANGED:
    case EVENT_SCENE_FLAT_VIEW:
    case EVENT_SCENE_IMMERSIVE_VIEW:
        RemoveActionsTab();
        return;
    case EVENT_SELECTION_CHANGED:
    case EVENT_WIDGET_CREATED:
        break;
    default:
        return;
    }
    const CWidgetArray* selected = EditedSelection();
    // With no selection array to judge by, the tabs stay as they are.
    if (!selected)
        return;
    // The size test comes first, so front() is not called on an empty array; an empty or multiple
    // selection counts as not one.
    const bool one = selected->size() == 1 && IsActionWidgetType(selected->front()->GetType());
    if (!one)
        RemoveActionsTab();
    else if (m_pNotebook->GetPageCount() <= 1)
        m_pNotebook->AddPage(m_pActionPage, _("Actions"), false);
}
