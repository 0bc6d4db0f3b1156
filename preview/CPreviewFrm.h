#pragma once

#include <wx/frame.h>

class wxWebView;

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

    wxDECLARE_EVENT_TABLE();
};
