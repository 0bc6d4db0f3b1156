/*
 * Lets the user pick a colour from a drawn grid and previews it live on the picker that opened the
 * panel. StartFor remembers the picker and its colour; mouse moves then push the hovered colour to
 * the picker, and Dismiss puts the saved one back. A click first dismisses the panel and then
 * applies the choice. GetColourFromPoint is the hit test shared by moving and clicking, and its
 * button areas must match the positions used in OnPaint.
 */
#include "wxWidgetsEx/wxColourPanel.h"

#include "wxWidgetsEx/wxColourPicker.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/settings.h>

const wxSize wxColourPanel::kPanelSize(228, 173);

wxBEGIN_EVENT_TABLE(wxColourPanel, wxDialog)
    EVT_PAINT(wxColourPanel::OnPaint)
    EVT_MOTION(wxColourPanel::OnMouseMotion)
    EVT_LEAVE_WINDOW(wxColourPanel::OnMouseLeave)
    EVT_LEFT_DOWN(wxColourPanel::OnMouseDown)
wxEND_EVENT_TABLE()

namespace
{
const wxColour kIconOutline(133, 135, 140);

// Column 0 is a grey ramp; the other columns hold the 216 colours whose channels are
// multiples of 51.
std::vector<wxColourElement> BuildPalette()
{
    std::vector<wxColourElement> table(wxColourPanel::kRows * wxColourPanel::kColumns);
    for (int r = 0; r < wxColourPanel::kRows; ++r)
    {
        for (int c = 0; c < wxColourPanel::kColumns; ++c)
        {
            wxColour& colour = table[r * wxColourPanel::kColumns + c].m_colour;
            if (c == 0)
            {
                // Runs from 255 in row 0 down to 255 - 253 = 2 in row 11.
                const int grey = 255 - 23 * r;
                colour.Set(grey, grey, grey);
                continue;
            }
            // Within blocks of 6x6 cells, blue steps with the row and green with the column. The
            // block sets red: levels 0 to 2 in the upper half, 3 to 5 in the lower. Row 7, column
            // 9 gives m = 8 and the colour (51 * 4, 51 * 2, 51 * 1) = (204, 102, 51).
            const int m = c - 1;
            colour.Set(51 * (3 * (r / 6) + m / 6), 51 * (m % 6), 51 * (r % 6));
        }
    }
    return table;
}

const std::vector<wxColourElement>& Palette()
{
    static const std::vector<wxColourElement> table = BuildPalette();
    return table;
}

wxBitmap MakePaletteBitmap()
{
    const int k = wxColourPanel::kCell;
    wxImage image(wxColourPanel::kColumns * k, wxColourPanel::kRows * k);
    image.SetRGB(wxRect(image.GetSize()), 255, 255, 255);
    for (int r = 0; r < wxColourPanel::kRows; ++r)
    {
        for (int c = 0; c < wxColourPanel::kColumns; ++c)
        {
            const wxColour& colour = wxColourPanel::GetPaletteEntry(r, c).m_colour;
            image.SetRGB(wxRect(c * k, r * k, k, k), 0, 0, 0);
            image.SetRGB(wxRect(c * k + 1, r * k + 1, k - 2, k - 2), colour.Red(),
                         colour.Green(), colour.Blue());
        }
    }
    return wxBitmap(image);
}

// A 16x16 raised light-grey button face.
void DrawButtonFace(wxDC& dc)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
    dc.DrawRectangle(0, 0, 16, 16);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(0, 0, 15, 0);
    dc.DrawLine(0, 0, 0, 15);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(0, 15, 16, 15);
    dc.DrawLine(15, 0, 15, 16);
}

void DrawOutlinedSquare(wxDC& dc, const wxRect& rect, const wxColour& fill)
{
    dc.SetPen(wxPen(kIconOutline));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(rect);
}

wxBitmap MakeNullIcon()
{
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    DrawButtonFace(dc);
    DrawOutlinedSquare(dc, wxRect(3, 3, 10, 10), *wxWHITE);
    dc.SetPen(*wxRED_PEN);
    dc.DrawLine(4, 11, 12, 3);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap MakeMoreIcon()
{
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    DrawButtonFace(dc);
    DrawOutlinedSquare(dc, wxRect(2, 2, 7, 7), wxColour(255, 0, 0));
    DrawOutlinedSquare(dc, wxRect(5, 5, 7, 7), wxColour(0, 255, 0));
    DrawOutlinedSquare(dc, wxRect(8, 7, 6, 6), wxColour(255, 255, 0));
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

wxColourPanel::wxColourPanel(wxWindow* parent, bool allowNull)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxFRAME_NO_TASKBAR, wxT("dialog"))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_bmpPalette = MakePaletteBitmap();
    m_bmpNull = MakeNullIcon();
    m_bmpMore = MakeMoreIcon();
    m_bAllowNull = allowNull;
    SetWindowStyle(wxBORDER_THEME);
}

const wxColourElement& wxColourPanel::GetPaletteEntry(int row, int column)
{
    // No range check: row must be 0 to 11 and column 0 to 18.
    return Palette()[row * kColumns + column];
}

void wxColourPanel::StartFor(wxColourPicker* picker)
{
    m_pPicker = picker;
    // Dismiss gives this colour back, so it must be read before a preview changes the picker.
    m_clrSaved = m_bTextMode ? picker->GetTextColour() : picker->GetColour();
}

int wxColourPanel::ShowModal(wxColourPicker* picker)
{
    StartFor(picker);
    return wxDialog::ShowModal();
}

void wxColourPanel::Popup(wxWindow*, wxColourPicker* picker)
{
    StartFor(picker);
    Refresh();
    Show(true);
}

void wxColourPanel::RestorePicker(const wxColour& colour)
{
    if (!m_pPicker)
        return;
    // ChangeColour sends no event, which keeps colour previews and their undoing quiet.
    if (m_bTextMode)
        m_pPicker->SetTextColour(colour);
    else
        m_pPicker->ChangeColour(colour);
}

void wxColourPanel::Dismiss()
{
    SetToolTip(wxEmptyString);
    // Once hidden, the panel no longer touches the picker, so a later call does not push the
    // cleared m_clrSaved to it.
    if (IsShown())
    {
        RestorePicker(m_clrSaved);
        m_clrSaved = wxNullColour;
    }
    // Ends the modal loop of ShowModal, or just hides a panel opened by Popup.
    EndDialog(wxID_OK);
}

// When no colour lies under the point, colour keeps the value passed in. A caller that must tell a
// hit from a miss passes an invalid colour, as OnMouseDown does.
void wxColourPanel::GetColourFromPoint(int x, int y, wxColour& colour, bool& overMore,
                                       bool& overNull, wxString& name) const
{
    overMore = false;
    name.clear();
    // The buttons are placed from the bottom right corner: in a 228x173 client area "More Colours"
    // takes x 206 to 221 and y 151 to 166, with "Null Colour" in the 16 pixels to its left.
    const wxSize client = GetClientSize();
    const int cw = client.x, ch = client.y;
    if (wxRect(m_bmpPalette.GetSize()).Contains(x, y))
    {
        // The grid covers x 0 to 227 and y 0 to 143; the point (100, 30) falls in column 8, row 2.
        const int column = x / kCell, row = y / kCell;
        if (column < kColumns && row < kRows)
        {
            colour = GetPaletteEntry(row, column).m_colour;
            name = GetPaletteEntry(row, column).m_strName;
        }
    }
    else if (x >= cw - 22 && x < cw - 6 && y >= ch - 22 && y < ch - 6)
    {
        overMore = true;
        name = _("More Colours");
    }
    else if (m_bAllowNull && x >= cw - 38 && x < cw - 22 && y >= ch - 22 && y < ch - 6)
    {
        overNull = true;
        colour = wxNullColour;
        name = _("Null Colour");
    }
}

void wxColourPanel::OnMouseMotion(wxMouseEvent& event)
{
    const wxColour oldHover = m_clrHover;
    const bool bOldMore = m_bOverMore, bOldNull = m_bOverNull;
    wxString name;
    const wxPoint pos = event.GetPosition();
    GetColourFromPoint(pos.x, pos.y, m_clrHover, m_bOverMore, m_bOverNull, name);

    const wxSize client = GetClientSize();
    // Outside the panel (only while something holds the mouse): close, or at least
    // put the picker's colour back.
    if (!GetScreenRect().Contains(ClientToScreen(pos)) && IsShown())
    {
        Dismiss();
        return;
    }
    if (pos.x < 0 || pos.y < 0 || pos.x > client.x || pos.y > client.y)
    {
        RestorePicker(m_clrSaved);
        return;
    }
    // Stop when the target is unchanged, so moving inside one cell causes no redraw.
    if (m_clrHover == oldHover && m_bOverMore == bOldMore && m_bOverNull == bOldNull)
        return;
    if (m_bTextMode)
        m_pPicker->SetTextColour(m_clrHover);
    else if (!m_bAllowNull && !m_clrHover.IsOk())
        return;
    else
        m_pPicker->ChangeColour(m_clrHover);
    SetToolTip(name);
    Refresh();
}

void wxColourPanel::OnMouseLeave(wxMouseEvent&)
{
    m_bOverMore = false;
    m_bOverNull = false;
    m_clrHover = wxNullColour;
    Dismiss();
    Refresh();
}

void wxColourPanel::OnMouseDown(wxMouseEvent& event)
{
    bool bOverMore = false, bOverNull = false;
    wxColour hit;
    wxString name;
    GetColourFromPoint(event.GetX(), event.GetY(), hit, bOverMore, bOverNull, name);
    // Close first: Dismiss writes the saved colour to the picker and would overwrite a choice
    // applied before it.
    Dismiss();
    if (bOverMore)
    {
        wxColourData data;
        data.SetColour(m_clrCurrent);
        wxColourDialog dialog(wxGetTopLevelParent(m_pPicker), &data);
        if (dialog.ShowModal() == wxID_OK)
            m_clrCurrent = dialog.GetColourData().GetColour();
    }
    else if (bOverNull)
        m_clrCurrent = wxNullColour;
    else if (hit.IsOk())
        m_clrCurrent = hit;
    // A miss or a cancelled colour dialog gets here too; in colour mode SetColour then reports the
    // unchanged m_clrCurrent.
    if (!m_pPicker)
        return;
    if (m_bTextMode)
        m_pPicker->SetTextColour(m_clrCurrent);
    else
        m_pPicker->SetColour(m_clrCurrent);
}

void wxColourPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC paintDC(this);
    // Drawing goes to a buffer that is copied to paintDC when dc is destroyed, so dc must be
    // declared after paintDC.
    wxBufferedDC dc(&paintDC, GetClientSize());
    const wxSize client = GetClientSize();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)));
    dc.SetBrush(wxBrush(wxColour(208, 208, 208)));
    dc.Clear();
    dc.DrawRectangle(0, 0, client.x, client.y);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.SetBrush(m_clrHover.IsOk() ? wxBrush(m_clrHover) : *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(6, 150, 100, client.y - 156);
    if (m_bAllowNull)
        dc.DrawBitmap(m_bmpNull, client.x - 38, client.y - 22, false);
    dc.DrawBitmap(m_bmpMore, client.x - 22, client.y - 22, false);
    dc.DrawBitmap(m_bmpPalette, 0, 0, true);
}
