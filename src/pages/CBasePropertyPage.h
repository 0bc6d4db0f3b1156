#pragma once

#include <wx/panel.h>

class CBaseActionPage;

// The host of the selected widget's property pages. So far it holds only what the actions
// need: the actions page that the action panel stores here and the "Manage Actions" command.
class CBasePropertyPage : public wxPanel
{
public:
    CBasePropertyPage() = default;
    CBasePropertyPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // Opens the add-action dialog over this host and waits until it is closed.
    void OnActionEdit(wxCommandEvent& event);

    CBaseActionPage* m_pActionPage = nullptr; // not owned

    wxDECLARE_DYNAMIC_CLASS(CBasePropertyPage);
};
