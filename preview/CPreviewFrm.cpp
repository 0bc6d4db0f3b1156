#include "CPreviewFrm.h"

#include "app/AppPaths.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/webview.h>

namespace
{
// How often a page still to be written is looked for.
const int kPageWatchMs = 15;

// The file that a "file:" address names, or nothing for any other address.
wxString FileOfUrl(const wxString& url)
{
    return url.Lower().StartsWith("file:") ? wxFileSystem::URLToFileName(url).GetFullPath()
                                           : wxString();
}
} // namespace

wxBEGIN_EVENT_TABLE(CPreviewFrm, wxFrame)
    EVT_CLOSE(CPreviewFrm::OnClose)
    EVT_SIZE(CPreviewFrm::OnSize)
    EVT_TIMER(wxID_ANY, CPreviewFrm::OnPageWatch)
wxEND_EVENT_TABLE()

CPreviewFrm::CPreviewFrm(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name), m_pageWatch(this)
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
    m_pageWatch.Stop();
    const wxString file = FileOfUrl(url);
    const bool awaited = !file.empty() && !wxFileName::FileExists(file);
    if (awaited)
    {
        m_strAwaitedUrl = url;
        m_strAwaitedFile = file;
        m_pageWatch.Start(kPageWatchMs);
    }
    if (m_pWebView)
    {
        if (!awaited)
            m_pWebView->LoadURL(url);
        return;
    }
    // Made on the page: a web view made without one loads a blank page first, which holds
    // the tour's page back by a good part of a second. A page still to come finds the web
    // engine started on that blank page by the time it is there.
    m_pWebView = wxWebView::New(this, wxID_ANY, awaited ? wxString(wxWebViewDefaultURLStr) : url,
                                wxDefaultPosition, wxDefaultSize, wxWebViewBackendDefault, 0,
                                "webkitctrl");
    if (m_pWebView)
    {
        GetSizer()->Add(m_pWebView, 1, wxEXPAND | wxALL, 0);
        Layout();
    }
}

void CPreviewFrm::OnPageWatch(wxTimerEvent&)
{
    if (!wxFileName::FileExists(m_strAwaitedFile))
        return;
    m_pageWatch.Stop();
    if (m_pWebView)
        m_pWebView->LoadURL(m_strAwaitedUrl);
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
