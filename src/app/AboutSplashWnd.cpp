#include "app/AboutSplashWnd.h"

#include <wx/dcbuffer.h>

namespace
{
const int kSplashMilliseconds = 4000;
}

AboutSplashWnd::AboutSplashWnd(wxWindow* parent, int id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name), m_timer(this)
{
    m_strVersion = _("Version:") + "7.10." + wxDateTime::Now().Format("%y%m%d");
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &AboutSplashWnd::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &AboutSplashWnd::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &AboutSplashWnd::OnMouse, this);
    Bind(wxEVT_TIMER, &AboutSplashWnd::OnTimer, this);
    m_timer.StartOnce(kSplashMilliseconds);
}

void AboutSplashWnd::ReSetWnd()
{
    m_bAutoClose = false;
    m_timer.Stop();
}

void AboutSplashWnd::Finish()
{
    m_timer.Stop();
    if (IsModal())
        EndModal(wxID_OK);
}

void AboutSplashWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(32, 64, 112)));
    dc.Clear();
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(20).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.DrawText("Quillmere", 40, 60);
    dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
    dc.DrawText(m_strVersion, 270, 104);
}

void AboutSplashWnd::OnMouse(wxMouseEvent& event)
{
    Finish();
    event.Skip();
}

void AboutSplashWnd::OnTimer(wxTimerEvent&)
{
    if (m_bAutoClose)
        Finish();
}
