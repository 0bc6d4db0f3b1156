#include "CPreviewFrm.h"

#include "app/AppPaths.h"

#include <wx/sizer.h>
#include <wx/webview.h>

wxBEGIN_EVENT_TABLE(CPreviewFrm, wxFrame)
    EVT_CLOSE(CPreviewFrm::OnClose)
    EVT_SIZE(CPreviewFrm::OnSize)
wxEND_EVENT_TABLE()

CPreviewFrm::CPreviewFrm(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
    CreateGUIControls();
}

void CPreviewFrm::CreateGUIControls()
{
    SetIcon(LoadAppIcon());
    SetWindowStyle(GetWindowStyle() & ~wxHSCROLL);
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

void CPreviewFrm::Browse(const wxString& url)
{
    if (m_pWebView)
    {
        m_pWebView->LoadURL(url);
        return;
    }
    // Made on the page: a web view made without one loads a blank page first, which holds
    // the tour's page back by a good part of a second.
    m_pWebView = wxWebView::New(this, wxID_ANY, url, wxDefaultPosition, wxDefaultSize,
                                wxWebViewBackendDefault, 0, "webkitctrl");
    if (m_pWebView)
    {
        GetSizer()->Add(m_pWebView, 1, wxEXPAND | wxALL, 0);
        Layout();
    }
}

void CPreviewFrm::OnClose(wxCloseEvent& event)
{
    event.Skip();
}

void CPreviewFrm::OnSize(wxSizeEvent& event)
{
    if (m_pWebView)
        m_pWebView->Refresh(true);
    event.Skip();
}
