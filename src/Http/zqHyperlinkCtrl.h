#pragma once

#include <wx/control.h>
#include <wx/cursor.h>

class wxMouseEvent;
class wxPaintEvent;

// One line of underlined text in a link colour. The pointer over it shows the hover
// colour and cursor; a left press or double click marks it visited and sends a
// zqHyperlinkEvent. It opens nothing itself: the parent decides what a click does.
class zqHyperlinkCtrl : public wxControl
{
public:
    zqHyperlinkCtrl() = default;
    zqHyperlinkCtrl(wxWindow* parent, wxWindowID id, const wxString& label,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = 0, const wxString& name = "zqHyperlinkCtrl");

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style, const wxString& name);

    // Measures the new text and makes its extent the control's size.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override { return m_strLabel; }

    void SetNormalColour(const wxColour& colour);
    void SetVisitedColour(const wxColour& colour);
    // These two take effect at the pointer's next entry.
    void SetHoverColour(const wxColour& colour) { m_hoverColour = colour; }
    void SetHoverCursor(const wxCursor& cursor) { m_hoverCursor = cursor; }
    wxColour GetNormalColour() const { return m_normalColour; }
    wxColour GetVisitedColour() const { return m_visitedColour; }
    wxColour GetHoverColour() const { return m_hoverColour; }
    wxCursor GetHoverCursor() const { return m_hoverCursor; }
    bool IsVisited() const { return m_bVisited; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void Measure();
    void OnLinkActivate(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnWindowEnter(wxMouseEvent& event);
    void OnWindowLeave(wxMouseEvent& event);

    wxString m_strLabel;
    wxCursor m_hoverCursor;
    bool m_bVisited = false;
    wxColour m_hoverColour;
    wxColour m_normalColour;
    wxColour m_visitedColour;
    wxColour m_backgroundColour;
    int m_nBestWidth = 0;
    int m_nBestHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(zqHyperlinkCtrl);
    wxDECLARE_EVENT_TABLE();
};
