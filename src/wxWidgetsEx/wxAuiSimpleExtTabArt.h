#pragma once

#include <wx/aui/tabart.h>

// Tab art of the editor's docking notebooks: slate-blue strip and inactive tabs, a white
// active tab, slanted right tab edges and captions in normal weight.
class wxAuiSimpleExtTabArt : public wxAuiSimpleTabArt
{
public:
    wxAuiSimpleExtTabArt();

    wxAuiTabArt* Clone() override;

    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& in_rect,
                 int close_button_state, wxRect* out_tab_rect, wxRect* out_button_rect,
                 int* x_extent) override;

    void DrawButtons(wxDC& dc, const wxRect& rect, const wxBitmap& bmp,
                     const wxColour& bkcolour, int button_state);
    void DrawFocusRect(wxWindow* win, wxDC& dc, const wxRect& rect, int flags);

    static const wxColour& StripColour();
};
