#pragma once

#include <wx/frame.h>

class wxWebView;
class wxWebViewEvent;

// A frame that shows one web page; the preview program's window.
class CPreviewFrm : public wxFrame
{
public:
    CPreviewFrm(wxWindow* parent, int id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);

    void CreateGUIControls();
    void Browse(const wxString& url);

    wxWebView* m_pWebView = nullptr;

private:
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNavigating(wxWebViewEvent& event);
    void AllowFileReads(bool allow);

    wxString m_strStartPage; // the page that may read the files of its own folder

    wxDECLARE_EVENT_TABLE();
};
