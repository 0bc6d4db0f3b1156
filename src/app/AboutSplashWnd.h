#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

// The borderless window shown as the splash at start and as the About box. As the
// splash it closes itself after about four seconds; a click closes it either way.
class AboutSplashWnd : public wxDialog
{
public:
    AboutSplashWnd(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style, const wxString& name = wxDialogNameStr);

    // Prepares the window for use as the About box, which stays until clicked.
    void ReSetWnd();

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void Finish();

    wxTimer m_timer;
    wxString m_strVersion;
    bool m_bAutoClose = true;
};
