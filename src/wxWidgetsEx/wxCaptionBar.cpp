/*
 * Draws the title strip of a fold panel and reports clicks on it. A click folds nothing here: it
 * sends wxEVT_CAPTIONBAR with the present state, and the marker turns once SetCollapsed is called.
 * OnPaint reads m_bCollapsed afresh, so a change of state needs just a repaint.
 */
#include "wxWidgetsEx/wxCaptionBar.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

wxDEFINE_EVENT(wxEVT_CAPTIONBAR, wxCommandEvent);

wxCaptionBar::wxCaptionBar(wxWindow* parent, const wxString& caption, bool collapsed)
    : m_bCollapsed(collapsed)
{
    // The buffered paint DC in OnPaint needs this style; the whole strip is drawn there without a
    // separate erase.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    SetLabel(caption);
    Bind(wxEVT_PAINT, &wxCaptionBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &wxCaptionBar::OnLeftDown, this);
    SetInitialSize();
}

void wxCaptionBar::SetCollapsed(bool collapsed)
{
    m_bCollapsed = collapsed;
    Refresh();
}

wxSize wxCaptionBar::DoGetBestSize() const
{
    // An empty caption is measured as "X" so that the bar keeps the height of a text line. The 30
    // extra pixels hold the left margin of 6 and the marker, centred 12 from the right edge.
    const wxSize text = GetTextExtent(GetLabel().empty() ? wxString(wxT("X")) : GetLabel());
    return wxSize(text.x + 30, text.y + 8);
}

void wxCaptionBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect rect(GetClientSize());
    dc.GradientFillLinear(rect, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT),
                          wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), wxSOUTH);
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    const wxSize text = dc.GetTextExtent(GetLabel());
    dc.DrawText(GetLabel(), 6, (rect.height - text.y) / 2);
    // Fold marker at the right: pointing down while open, right while collapsed.
    const int cx = rect.width - 12, cy = rect.height / 2;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
    if (m_bCollapsed)
    {
        const wxPoint marker[] = {{cx - 2, cy - 4}, {cx + 2, cy}, {cx - 2, cy + 4}};
        dc.DrawPolygon(3, marker);
    }
    else
    {
        const wxPoint marker[] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
        dc.DrawPolygon(3, marker);
    }
}

void wxCaptionBar::OnLeftDown(wxMouseEvent&)
{
    wxCommandEvent event(wxEVT_CAPTIONBAR, GetId());
    event.SetEventObject(this);
    event.SetInt(m_bCollapsed ? 1 : 0);
    GetEventHandler()->ProcessEvent(event);
}
