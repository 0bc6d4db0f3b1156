#pragma once

#include "model/Observer.h"

#include <wx/panel.h>

class CBaseActionPage;
class CBasePropertyPage;
class wxAuiNotebook;

// The "Properties & Actions" side panel: a notebook with the property pages host and,
// while exactly one action-capable widget is selected, the "Actions" tab.
class CPropertyActionPanel : public wxPanel, public Observer
{
public:
    CPropertyActionPanel();
    CPropertyActionPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize,
                         long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~CPropertyActionPanel() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    void DynamicLang() override;
    void OnUpdate(Event_Type event) override;

    wxAuiNotebook* GetNotebook() const { return m_pNotebook; }
    CBasePropertyPage* GetPropertyPage() const { return m_pPropertyPage; }
    // Kept while its tab is removed.
    CBaseActionPage* GetActionPage() const { return m_pActionPage; }

private:
    void CreateControls();
    void RemoveActionsTab();

    wxAuiNotebook* m_pNotebook = nullptr;
    CBasePropertyPage* m_pPropertyPage = nullptr;
    CBaseActionPage* m_pActionPage = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPropertyActionPanel);
};
