#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

class wxWebView;

// A frame that shows one web page; the preview program's window.
class CPreviewFrm : public wxFrame
{
public:
    CPreviewFrm(wxWindow* parent, int id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);

    void CreateGUIControls();
    // Shows the page at `url`. A page on disk that is not there yet is loaded once it is:
    // the editor starts the program while it still writes the tour.
    void Browse(const wxString& url);

    wxWebView* m_pWebView = nullptr;

private:
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPageWatch(wxTimerEvent& event);

    wxTimer m_pageWatch;
    wxString m_strAwaitedUrl;
    wxString m_strAwaitedFile;

    wxDECLARE_EVENT_TABLE();
};
