#pragma once

#include <wx/control.h>

// Sent by a caption bar when it is clicked, and passed on by the fold panel bar to its
// parent with the bar's id after folding. GetInt(): 1 when the panel is now collapsed.
wxDECLARE_EVENT(wxEVT_CAPTIONBAR, wxCommandEvent);

// The clickable title of one fold panel, with a fold marker.
class wxCaptionBar : public wxControl
{
public:
    wxCaptionBar(wxWindow* parent, const wxString& caption, bool collapsed);

    bool IsCollapsed() const { return m_bCollapsed; }
    void SetCollapsed(bool collapsed);
    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    bool m_bCollapsed;
};
