/*
 * Draws a notebook's tab strip, its tabs with a slanted right side, their captions and their close
 * buttons. DrawTab works from the size GetTabSize gives: it fills and outlines the shape, fits the
 * caption through ChopText, draws the button through DrawButtons and hands both rectangles back to
 * the caller. The strip and the inactive tabs share StripColour, so an inactive tab stands out by
 * its outline and not by its fill.
 */
#include "wxWidgetsEx/wxAuiSimpleExtTabArt.h"

#include <wx/aui/auibook.h>
#include <wx/dc.h>
#include <wx/renderer.h>

namespace
{
// The longest start of `text` that, with an ellipsis, fits `maxWidth`; `text` itself
// when it fits whole.
wxString ChopText(wxDC& dc, const wxString& text, int maxWidth)
{
    if (dc.GetTextExtent(text).x <= maxWidth)
        return text;
    // Grows the start one character at a time, measured in the font already set on `dc`. When not
    // even one character fits beside the ellipsis, the ellipsis alone is returned, whatever its
    // width.
    size_t keep = 0;
    while (keep + 1 < text.length() &&
           dc.GetTextExtent(text.Left(keep + 1) + "...").x <= maxWidth)
        ++keep;
    return text.Left(keep) + "...";
}
} // namespace

const wxColour& wxAuiSimpleExtTabArt::StripColour()
{
    static const wxColour colour(123, 134, 154);
    return colour;
}

wxAuiSimpleExtTabArt::wxAuiSimpleExtTabArt()
{
    m_normalBkBrush = wxBrush(StripColour());
    m_normalBkPen = *wxWHITE_PEN;
}

wxAuiTabArt* wxAuiSimpleExtTabArt::Clone()
{
    // The new object starts from the constructor's colours; nothing set on this one is carried
    // over.
    return new wxAuiSimpleExtTabArt;
}

void wxAuiSimpleExtTabArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetBrush(wxBrush(StripColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Reaches one pixel past the strip on each side so that no edge stays unfilled. Only the size
    // of `rect` is used; the strip is drawn from (0, 0).
    dc.DrawRectangle(-1, -1, rect.width + 2, rect.height + 2);
    dc.SetPen(*wxGREY_PEN);
    dc.DrawLine(0, rect.height - 1, rect.width, rect.height - 1);
}

void wxAuiSimpleExtTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page,
                                   const wxRect& in_rect, int close_button_state,
                                   wxRect* out_tab_rect, wxRect* out_button_rect, int* x_extent)
{
    // An empty caption is measured as "Xj", so the text height used for placing is not zero.
    const wxString measured = page.caption.empty() ? wxString("Xj") : page.caption;
    wxCoord selectedWidth = 0, selectedHeight = 0, normalWidth = 0, normalHeight = 0;
    // Captions are never bold; the fonts keep the normal weight for later measuring.
    m_selectedFont.SetWeight(wxFONTWEIGHT_NORMAL);
    dc.SetFont(m_selectedFont);
    dc.GetTextExtent(measured, &selectedWidth, &selectedHeight);
    m_normalFont.SetWeight(wxFONTWEIGHT_NORMAL);
    dc.SetFont(m_normalFont);
    dc.GetTextExtent(measured, &normalWidth, &normalHeight);

    const wxSize tabSize = GetTabSize(dc, wnd, page.caption, page.bitmap, page.active,
                                      close_button_state, x_extent);
    const wxCoord tabWidth = tabSize.x;
    const wxCoord tabHeight = tabSize.y;
    const wxCoord tabX = in_rect.x;
    // Tabs stand on the bottom edge of `in_rect`; a lower tab leaves its gap above.
    const wxCoord tabY = in_rect.y + in_rect.height - tabHeight;

    wxCoord textWidth, textHeight;
    if (page.active)
    {
        dc.SetPen(m_selectedBkPen);
        dc.SetBrush(m_selectedBkBrush);
        dc.SetFont(m_selectedFont);
        textWidth = selectedWidth;
        textHeight = selectedHeight;
    }
    else
    {
        dc.SetPen(m_normalBkPen);
        dc.SetBrush(m_normalBkBrush);
        dc.SetFont(m_normalFont);
        textWidth = normalWidth;
        textHeight = normalHeight;
    }

    // For a tab at (0, 0) of 100 by 20 the corners are (0, 19), (0, 2), (2, 0), (77, 0), (83, 2)
    // and (100, 19): small cuts at the top and a slant about as wide as the tab is high. The
    // seventh point repeats the first because DrawLines does not close its path, while DrawPolygon
    // closes the first six itself.
    const wxPoint outline[7] = {
        wxPoint(tabX, tabY + tabHeight - 1),
        wxPoint(tabX, tabY + 2),
        wxPoint(tabX + 2, tabY),
        wxPoint(tabX + tabWidth - tabHeight - 3, tabY),
        wxPoint(tabX + tabWidth - tabHeight + 3, tabY + 2),
        wxPoint(tabX + tabWidth, tabY + tabHeight - 1),
        wxPoint(tabX, tabY + tabHeight - 1),
    };
    dc.SetClippingRegion(in_rect);
    dc.DrawPolygon(6, outline, 0, 0, wxODDEVEN_RULE);
    dc.SetPen(*wxGREY_PEN);
    dc.DrawLines(7, outline);

    const bool closeHidden = close_button_state == wxAUI_BUTTON_STATE_HIDDEN;
    const wxBitmap activeClose = m_activeCloseBmp.GetBitmapFor(wnd);
    const int closeWidth = closeHidden ? 0 : activeClose.GetWidth();
    // Centres the caption, nudged right by a part of the tab's height, but never starts it nearer
    // than tabHeight to the left edge. At 100 by 20 with no button, a 40 pixel text gets 6 + 50 -
    // 20 = 36, and a 90 pixel text gets 11, raised to 20.
    int textOffset;
    if (closeHidden)
        textOffset = tabX + tabHeight / 3 + tabWidth / 2 - textWidth / 2;
    else
        textOffset = tabX + tabHeight / 2 + (tabWidth - closeWidth) / 2 - textWidth / 2;
    if (textOffset < tabX + tabHeight)
        textOffset = tabX + tabHeight;

    // The room is counted from textOffset, though the text is drawn 12 pixels further left, so a
    // chopped caption keeps that much space before the button.
    const wxString caption =
        ChopText(dc, page.caption, tabWidth - (textOffset - tabX) - closeWidth);
    dc.SetTextForeground(page.active ? *wxBLACK : *wxWHITE);
    dc.DrawText(caption, textOffset - 12, (tabY + tabHeight) / 2 - textHeight / 2 + 1);

    if (!closeHidden)
    {
        // The button's width comes from the active picture for both states, so its rectangle does
        // not change width when the tab is selected. With the button hidden, `out_button_rect` is
        // left untouched.
        const wxBitmap bmp = page.active ? activeClose : m_disabledCloseBmp.GetBitmapFor(wnd);
        const wxRect rect(tabX + tabWidth - closeWidth - 1,
                          tabY + tabHeight / 2 - bmp.GetHeight() / 2 + 1, closeWidth,
                          tabHeight - 1);
        DrawButtons(dc, rect, bmp, *wxWHITE, close_button_state);
        *out_button_rect = rect;
    }

    *out_tab_rect = wxRect(tabX, tabY, tabWidth, tabHeight);
    dc.DestroyClippingRegion();
}

void wxAuiSimpleExtTabArt::DrawButtons(wxDC& dc, const wxRect& rect, const wxBitmap& bmp,
                                       const wxColour&, int button_state)
{
    // Only the corner of `rect` matters here: the frame is a fixed 15 by 15 and the picture keeps
    // its own size. A pressed button moves one pixel right and down, frame included.
    wxPoint at = rect.GetTopLeft();
    if (button_state == wxAUI_BUTTON_STATE_PRESSED)
        at += wxPoint(1, 1);
    // Hover and press frame the button in whatever pen and brush the tab left set.
    if (button_state == wxAUI_BUTTON_STATE_HOVER || button_state == wxAUI_BUTTON_STATE_PRESSED)
        dc.DrawRectangle(at.x, at.y, 15, 15);
    dc.DrawBitmap(bmp, at, true);
}

void wxAuiSimpleExtTabArt::DrawFocusRect(wxWindow* win, wxDC& dc, const wxRect& rect,
                                         int flags)
{
    // wxRect counts both corner points as inside, hence the - 1: x 10 and width 50 give corners 10
    // and 59, which is again 50 wide.
    const wxRect ring(wxPoint(rect.x, rect.y),
                      wxPoint(rect.x + rect.width - 1, rect.y + rect.height - 1));
    wxRendererNative::Get().DrawFocusRect(win, dc, ring, flags);
}
