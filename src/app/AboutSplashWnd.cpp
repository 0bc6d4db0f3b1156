/*
 * Draws and animates the credits window. The constructor makes the picture once and starts a
 * timer; a tick moves the credits up one pixel and invalidates their box, and the paint handler
 * redraws from the stored position. A click, or in splash mode the scroll itself, ends the modal
 * loop; both close the window only while it is shown modally. ReSetWnd() rewinds the credits and
 * turns off the self-closing.
 */
#include "app/AboutSplashWnd.h"

#include "app/AppPaths.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace
{
const int kTickMilliseconds = 80;
const wxRect kCreditsBox(170, 80, 150, 150);

// The window's artwork, drawn once: a dark field with the product name.
wxBitmap MakePicture()
{
    wxBitmap picture(487, 299);
    wxMemoryDC dc(picture);
    dc.GradientFillLinear(wxRect(0, 0, 487, 299), wxColour(24, 48, 96), wxColour(72, 120, 176),
                          wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(20).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.DrawText("Quillmere", 30, 30);
    // The bitmap must leave the DC before it is returned and drawn elsewhere.
    dc.SelectObject(wxNullBitmap);
    return picture;
}
} // namespace

wxBEGIN_EVENT_TABLE(AboutSplashWnd, wxDialog)
    EVT_PAINT(AboutSplashWnd::OnPaint)
    EVT_ERASE_BACKGROUND(AboutSplashWnd::OnEraseBackground)
    EVT_MOUSE_EVENTS(AboutSplashWnd::OnMouse)
    EVT_TIMER(wxID_ANY, AboutSplashWnd::OnTimer)
wxEND_EVENT_TABLE()

AboutSplashWnd::AboutSplashWnd(wxWindow* parent, int id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name), m_timer(this),
      m_font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS))
{
    m_bmpPicture = MakePicture();
    m_strProductVersion = GetProductVersion("qm700macversion.ini");
    m_timer.Start(kTickMilliseconds);
    Centre(wxBOTH);
}

AboutSplashWnd* AboutSplashWnd::Make()
{
    return new AboutSplashWnd(nullptr, wxID_ANY, _("Lumidrax Quillmere"), wxDefaultPosition,
                              wxSize(481, 294), wxBORDER_NONE | wxSTAY_ON_TOP);
}

wxString AboutSplashWnd::GetVersionText() const
{
    return _("Version:") + m_strProductVersion;
}

AboutSplashWnd::~AboutSplashWnd()
{
    if (m_timer.IsRunning())
        m_timer.Stop();
}

void AboutSplashWnd::ReSetWnd()
{
    m_nCreditsPos = 150;
    m_bAutoClose = false;
    // An earlier click or hiding may have stopped the timer.
    if (!m_timer.IsRunning())
        m_timer.Start(kTickMilliseconds);
}

bool AboutSplashWnd::Show(bool show)
{
    if (!show && m_timer.IsRunning())
        m_timer.Stop();
    return wxDialog::Show(show);
}

void AboutSplashWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_bmpPicture.IsOk())
        dc.DrawBitmap(m_bmpPicture, 0, 0, true);
    dc.SetFont(m_font);
    dc.DrawText(GetVersionText(), 270, 104);
    // Clip first, in window coordinates; the origin then moves, so text position 150 lies just
    // below the 150-pixel box and the credits start hidden.
    dc.SetClippingRegion(kCreditsBox);
    dc.SetDeviceOrigin(kCreditsBox.x, kCreditsBox.y);
    const int lineHeight = dc.GetCharHeight();
    dc.DrawText(_("Quillmere tour authoring"), 0, m_nCreditsPos);
    dc.DrawText(_("Made by the Quillmere team"), 0, m_nCreditsPos + lineHeight);
    dc.SetDeviceOrigin(0, 0);
    dc.DestroyClippingRegion();
}

// Empty and without Skip(), so no default erase runs before the picture is drawn, which avoids
// flicker.
void AboutSplashWnd::OnEraseBackground(wxEraseEvent&)
{
}

void AboutSplashWnd::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown() || event.RightDown())
    {
        if (m_timer.IsRunning())
            m_timer.Stop();
        if (IsModal())
            EndModal(wxID_OK);
    }
    event.Skip();
}

void AboutSplashWnd::OnTimer(wxTimerEvent&)
{
    --m_nCreditsPos;
    // From 150 the splash closes at 99, after 51 ticks or about 4 seconds; if not yet modal, it
    // scrolls on and closes at a later tick. A full run wraps after 451 ticks, about 36 seconds.
    if (m_nCreditsPos < -300)
        m_nCreditsPos = 150;
    else if (m_nCreditsPos < 100 && m_bAutoClose && IsModal())
        EndModal(wxID_OK);
    RefreshRect(kCreditsBox, true);
}
