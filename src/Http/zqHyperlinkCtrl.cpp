/*
 * Draws a line of link text and turns presses on it into zqHyperlinkEvent. The foreground colour
 * carries the state: entering, leaving and clicking set it, and OnPaint draws with whatever is
 * current. Measure keeps the control's size equal to the text's extent, so it must run again after
 * the label changes.
 */
#include "Http/zqHyperlinkCtrl.h"

#include "Http/zqHyperlinkEvent.h"

#include <wx/dcclient.h>

wxDEFINE_EVENT(zqEVT_COMMAND_HYPERLINK, zqHyperlinkEvent);

wxIMPLEMENT_DYNAMIC_CLASS(zqHyperlinkCtrl, wxControl);

// A quick second press arrives as a double click, so both events are bound and each sends its own
// hyperlink event.
wxBEGIN_EVENT_TABLE(zqHyperlinkCtrl, wxControl)
    EVT_LEFT_DCLICK(zqHyperlinkCtrl::OnLinkActivate)
    EVT_LEFT_DOWN(zqHyperlinkCtrl::OnLinkActivate)
    EVT_PAINT(zqHyperlinkCtrl::OnPaint)
    EVT_ENTER_WINDOW(zqHyperlinkCtrl::OnWindowEnter)
    EVT_LEAVE_WINDOW(zqHyperlinkCtrl::OnWindowLeave)
wxEND_EVENT_TABLE()

zqHyperlinkCtrl::zqHyperlinkCtrl(wxWindow* parent, wxWindowID id, const wxString& label,
                                 const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
{
    Create(parent, id, label, pos, size, style, name);
}

bool zqHyperlinkCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                             const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    const bool created =
        wxControl::Create(parent, id, pos, size, style | wxNO_BORDER, wxDefaultValidator, name);
    wxASSERT_MSG(created, "Failed to create wxControl, needed by zqHyperlinkCtrl!");
    if (!created)
        return false;
    m_strLabel = label;
    m_bVisited = false;
    m_hoverCursor = wxCursor(wxCURSOR_HAND);
    m_hoverColour = wxColour("RED");
    m_normalColour = wxColour("BLUE");
    m_visitedColour = wxColour("PURPLE");
    SetForegroundColour(m_normalColour);
    wxFont font = GetFont();
    font.SetUnderlined(true);
    SetFont(font);
    // Remembered once here; OnPaint goes on using this colour even if the control's background is
    // changed later.
    m_backgroundColour = GetBackgroundColour();
    Measure();
    return true;
}

void zqHyperlinkCtrl::Measure()
{
    // Measured with the control's own font, underline included, which OnPaint also selects; Create
    // therefore sets the font before calling this.
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    dc.GetTextExtent(m_strLabel, &m_nBestWidth, &m_nBestHeight);
    SetInitialSize(wxSize(m_nBestWidth, m_nBestHeight));
}

void zqHyperlinkCtrl::SetLabel(const wxString& label)
{
    m_strLabel = label;
    Measure();
    Refresh();
}

void zqHyperlinkCtrl::SetNormalColour(const wxColour& colour)
{
    m_normalColour = colour;
    // A visited link only stores the new colour, because the normal one is not on show.
    if (!m_bVisited)
    {
        SetForegroundColour(m_normalColour);
        Refresh();
    }
}

void zqHyperlinkCtrl::SetVisitedColour(const wxColour& colour)
{
    m_visitedColour = colour;
    if (m_bVisited)
    {
        SetForegroundColour(m_visitedColour);
        Refresh();
    }
}

wxSize zqHyperlinkCtrl::DoGetBestSize() const
{
    return wxSize(m_nBestWidth, m_nBestHeight);
}

void zqHyperlinkCtrl::OnWindowEnter(wxMouseEvent&)
{
    SetCursor(m_hoverCursor);
    SetForegroundColour(m_hoverColour);
    Refresh();
}

void zqHyperlinkCtrl::OnWindowLeave(wxMouseEvent&)
{
    SetCursor(wxNullCursor);
    SetForegroundColour(m_bVisited ? m_visitedColour : m_normalColour);
    Refresh();
}

void zqHyperlinkCtrl::OnLinkActivate(wxMouseEvent&)
{
    // State and colour are updated before the event goes out, so a handler already sees
    // IsVisited() as true. Nothing touches the control after the handlers have run.
    m_bVisited = true;
    SetForegroundColour(m_visitedColour);
    Refresh();
    zqHyperlinkEvent event(zqEVT_COMMAND_HYPERLINK, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void zqHyperlinkCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.SetTextBackground(m_backgroundColour);
    dc.DrawText(m_strLabel, 0, 0);
}
