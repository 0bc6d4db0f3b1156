#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/timer.h>

// The borderless window shown as the splash at start and as the About box: a picture,
// the version and two lines of credits scrolling up in a small box. As the splash it
// ends itself once the credits have risen 50 pixels; a left or right click ends it
// either way.
class AboutSplashWnd : public wxDialog
{
public:
    AboutSplashWnd(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style, const wxString& name = wxString());
    ~AboutSplashWnd() override;

    // The program's splash and About box, hidden.
    static AboutSplashWnd* Make();

    // Prepares the window for use as the About box, which stays until clicked.
    void ReSetWnd();
    // A closed window scrolls nothing: hiding it stops the timer.
    bool Show(bool show = true) override;

    // In the interface language in force, which the frame sets after the splash shows.
    wxString GetVersionText() const;
    int GetCreditsPos() const { return m_nCreditsPos; }
    bool IsAutoClose() const { return m_bAutoClose; }
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);

private:
    int m_nCreditsPos = 150;
    wxTimer m_timer;
    wxBitmap m_bmpPicture;
    wxString m_strProductVersion;
    wxFont m_font;
    bool m_bAutoClose = true;

    wxDECLARE_EVENT_TABLE();
};
