#include "CPreviewFrm.h"

#include "app/AppPaths.h"

#include <wx/sizer.h>
#include <wx/uri.h>
#include <wx/webview.h>

#ifdef __WXGTK__
#include <webkit2/webkit2.h>
#endif

namespace
{
// A page address without its fragment, so moving within the page keeps it the same page;
// a file's address by its path, however many slashes and escapes it was written with.
wxString PageOf(const wxString& url)
{
    const wxString page = url.BeforeFirst('#');
    if (page.Lower().StartsWith("file:"))
    {
        wxString path = wxURI::Unescape(page.Mid(5));
        while (path.StartsWith("//"))
            path.Remove(0, 1);
        return "file:" + path;
    }
    return page;
}
} // namespace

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
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_pWebView = wxWebView::New(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxWebViewBackendDefault, 0, "webkitctrl");
    if (m_pWebView)
    {
        sizer->Add(m_pWebView, 1, wxEXPAND | wxALL, 0);
        m_pWebView->Bind(wxEVT_WEBVIEW_NAVIGATING, &CPreviewFrm::OnNavigating, this);
    }
    Layout();
}

void CPreviewFrm::Browse(const wxString& url)
{
    if (!m_pWebView)
        return;
    // The tour's page reads its configuration and archives beside it, which a page from
    // disk may not do unless the web view allows it.
    m_strStartPage = PageOf(url);
    AllowFileReads(wxURI(url).GetScheme().IsSameAs("file", false));
    m_pWebView->LoadURL(url);
}

void CPreviewFrm::OnNavigating(wxWebViewEvent& event)
{
    // Only the page the preview was started on may read files; whatever it links to may not.
    if (PageOf(event.GetURL()) != m_strStartPage)
        AllowFileReads(false);
    event.Skip();
}

void CPreviewFrm::AllowFileReads(bool allow)
{
#ifdef __WXGTK__
    auto* view = static_cast<WebKitWebView*>(m_pWebView->GetNativeBackend());
    if (view && WEBKIT_IS_WEB_VIEW(view))
        webkit_settings_set_allow_file_access_from_file_urls(webkit_web_view_get_settings(view),
                                                             allow);
#else
    wxUnusedVar(allow);
#endif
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
